#include "app/page_text.h"

#include "core/number_text.h"
#include "platform/http/curl_http_request.h"
#include "web/access_web_page.h"
#include "web/code_page_conversion.h"

namespace zorvik {

Text DownloadPageText(const Text& address, CookieStore& cookieStore, const StopSignal* stop) {
    PageRequest request;
    request.url = address;
    return Utf8ToAnsi(ToText(AccessWebPage(request, cookieStore, &CurlHttpRequest::create, stop)));
}

}  // namespace zorvik
