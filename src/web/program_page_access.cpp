// The page request with the program's own platform services.
#include "platform/cookie_store/cookie_store_location.h"
#include "platform/cookie_store/sqlite_cookie_store.h"
#include "platform/http/curl_http_request.h"
#include "web/access_web_page.h"

namespace zorvik {

ByteSet AccessWebPage(PageRequest& request, const StopSignal* stop) {
    SqliteCookieStore cookieStore(DefaultCookieStoreLocation());
    return AccessWebPage(request, cookieStore, &CurlHttpRequest::create, stop);
}

ByteSet AccessWebPage(Text url, const StopSignal* stop) {
    PageRequest request;
    request.url = std::move(url);
    return AccessWebPage(request, stop);
}

}  // namespace zorvik
