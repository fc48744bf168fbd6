#include "platform/cookie_store/cookie_name.h"

#include "core/text_operations.h"

namespace zorvik {

std::string TrimmedCookieName(std::string_view name) {
    return std::string(TextTrim(Text::fromBytes(name)).bytes());
}

std::string CookieNameKey(std::string_view name) {
    return std::string(TextToLower(TextTrim(Text::fromBytes(name))).bytes());
}

}  // namespace zorvik
