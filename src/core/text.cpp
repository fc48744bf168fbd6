/*
 * Builds Texts from raw bytes cut at the first zero byte, or from UTF-8 converted to GBK.
 */
#include "core/text.h"

#include "core/code_page.h"

namespace zorvik {

Text Text::fromBytes(std::string_view bytes) {
    return Text(std::string(bytes.substr(0, bytes.find('\0'))));
}

Text Text::fromUtf8(std::string_view utf8) {
    return fromBytes(codepage::Utf8ToGbk(utf8));
}

}  // namespace zorvik
