#include "app/page_text.h"

#include "core/number_text.h"
#include "platform/http/curl_http_request.h"
#include "web/access_web_page.h"
#include "web/code_page_conversion.h"

namespace zorvik {

// Fetches a forum page by GET through curl, with the given cookie store, and converts its UTF-8
// body to ANSI text.
DownloadedPage DownloadPage(const Text& address, CookieStore& cookieStore, const StopSignal* stop) {
    PageRequest request;
    request.url = address;
    const FetchedPage page = FetchWebPage(request, cookieStore, &CurlHttpRequest::create, stop);
    // The failed flag passes through unchanged, so callers can tell an error body from a listing.
    return {.text = Utf8ToAnsi(ToText(page.body)), .failed = page.failed};
}

Text DownloadPageText(const Text& address, CookieStore& cookieStore, const StopSignal* stop) {
    return DownloadPage(address, cookieStore, stop).text;
}

}  // namespace zorvik
