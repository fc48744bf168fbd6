// The page request with the program's own platform services.
#include "platform/cookie_store/session_cookie_store.h"
#include "platform/http/curl_http_request.h"
#include "web/access_web_page.h"

namespace zorvik {
namespace {

// The cookies of this run: every request made through the functions below
// shares them, and they are gone when the process ends.
CookieStore& RunCookieStore() {
    static SessionCookieStore store;
    return store;
}

}  // namespace

ByteSet AccessWebPage(PageRequest& request, const StopSignal* stop) {
    return AccessWebPage(request, RunCookieStore(), &CurlHttpRequest::create, stop);
}

ByteSet AccessWebPage(Text url, const StopSignal* stop) {
    PageRequest request;
    request.url = std::move(url);
    return AccessWebPage(request, stop);
}

}  // namespace zorvik
