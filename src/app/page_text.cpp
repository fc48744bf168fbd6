#include "app/page_text.h"

#include "core/number_text.h"
#include "web/access_web_page.h"
#include "web/code_page_conversion.h"

namespace zorvik {

Text DownloadPageText(const Text& address, const StopSignal* stop) {
    return Utf8ToAnsi(ToText(AccessWebPage(address, stop)));
}

}  // namespace zorvik
