#include "web/access_web_page.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/text_operations.h"
#include "web/code_page_conversion.h"
#include "web/cookie_list.h"
#include "web/stored_cookies.h"
#include "web/text_between.h"
#include "web/url_parts.h"

namespace zorvik {
namespace {

constexpr int kDefaultTimeoutMs = 15000;

// Seconds to milliseconds. 0 or less means the default; 1 counts as one
// second like every other positive value; beyond what 32 bits hold, as much
// as they hold.
int timeoutMilliseconds(std::int32_t timeout) {
    if (timeout <= 0) {
        return kDefaultTimeoutMs;
    }
    const std::int64_t milliseconds = std::int64_t{timeout} * 1000;
    return static_cast<int>(
        std::min<std::int64_t>(milliseconds, std::numeric_limits<std::int32_t>::max()));
}

// Anything that does not begin with "http" (exact case) gets "http://".
void normaliseAddress(Text& url) {
    if (TextLeft(url, 4) != "http"_t) {
        url = "http://"_t + url;
    }
}

void setUpConnection(HttpRequest& http, const PageRequest& request) {
    const int timeout = timeoutMilliseconds(request.timeout);
    http.setTimeouts(timeout, timeout, timeout, timeout);
    if (!request.proxy.empty()) {
        http.setProxy(request.proxy.bytes());
        if (!request.proxyUser.empty()) {
            http.setProxyCredentials(request.proxyUser.bytes(), request.proxyPassword.bytes(),
                                     request.proxyExtra.bytes());
        }
    }
    http.open(request.method == 0 ? "GET" : "POST", request.url.bytes());
    if (request.noRedirect != 0) {
        http.disableRedirects();
    }
}

// Every line that holds ":" goes as a header: the name before the first
// colon, the value all after it, nothing trimmed. Other lines are skipped.
void setHeaderLines(HttpRequest& http, const Text& headers) {
    for (const Text& line : TextSplit(headers, "\r\n"_t)) {
        const int colon = TextFind(line, ":"_t);
        if (colon == -1) {
            continue;
        }
        http.setRequestHeader(TextLeft(line, colon - 1).bytes(),
                              TextRight(line, line.length() - colon).bytes());
    }
}

// False when the exchange failed.
bool send(HttpRequest& http, const PageRequest& request) {
    if (!request.postBytes.empty()) {
        return http.sendBytes(request.postBytes);
    }
    return http.sendText(request.postText.bytes());
}

bool isErrorStatus(int statusCode) {
    return statusCode >= 400;
}

// The lines of a header text: it is cut at every CR LF, and at every CR or LF
// that stands alone, so that no line holds a line break.
TextArray headerLines(const Text& headers) {
    const Text lineFeeds = TextReplace(TextReplace(headers, "\r\n"_t, "\n"_t), "\r"_t, "\n"_t);
    return TextSplit(lineFeeds, "\n"_t);
}

// The last "Location:" line (exact case, at the line's start) gives the
// redirect target; every line that holds "Set-Cookie" (exact case) adds the
// first pair after "Set-Cookie:" (any case) and "; ".
void scanResponseHeaders(PageRequest& request) {
    const Text& location = "Location:"_t;
    request.returnedCookies = {};
    for (const Text& line : headerLines(request.responseHeaders)) {
        if (TextLeft(line, location.length()) == location) {
            request.redirectTarget = TextTrim(TextRight(line, line.length() - location.length()));
        }
        if (TextFind(line, "Set-Cookie"_t) != -1) {
            request.returnedCookies += TextTrim(TextBetween(line, "Set-Cookie:"_t, ";"_t)) + "; "_t;
        }
    }
}

}  // namespace

const Text& DefaultHeaderBlock() {
    return "\r\nAccept-Language: zh-cn"
           "\r\nUser-Agent: Mozilla/4.0 (compatible; MSIE 8.0; Windows NT 5.1)"
           "\r\nAccept: image/jpeg, application/x-ms-application, image/gif, "
           "application/xaml+xml, image/pjpeg, application/x-ms-xbap, "
           "application/x-shockwave-flash, application/vnd.ms-excel, "
           "application/vnd.ms-powerpoint, application/msword, */*"
           "\r\nContent-Type: application/x-www-form-urlencoded"_t;
}

ByteSet AccessWebPage(PageRequest& request, CookieStore& cookieStore,
                      const HttpRequestFactory& createRequest, const StopSignal* stop) {
    return FetchWebPage(request, cookieStore, createRequest, stop).body;
}

FetchedPage FetchWebPage(PageRequest& request, CookieStore& cookieStore,
                         const HttpRequestFactory& createRequest, const StopSignal* stop) {
    normaliseAddress(request.url);
    const std::unique_ptr<HttpRequest> http = createRequest ? createRequest() : nullptr;
    if (!http) {
        return {.body = {}, .failed = true};
    }
    setUpConnection(*http, request);
    if (request.headers.empty()) {
        request.headers = "Referer: "_t + request.url + DefaultHeaderBlock();
    }

    Text stored = ReadStoredCookies(cookieStore, DomainOfUrl(request.url, true));
    request.cookies = MergeCookies(stored, request.cookies);
    if (!request.cookies.empty()) {
        http->setRequestHeader("Cookie", request.cookies.bytes());
    }
    setHeaderLines(*http, request.headers);
    http->setStopSignal(stop);
    const bool exchanged = send(*http, request);

    FetchedPage page{.body = http->responseBody(),
                     .failed = !exchanged || isErrorStatus(http->statusCode())};
    // Header values come in UTF-8 like the pages, so they are converted the
    // same way before any line or pair is cut out of them.
    request.responseHeaders = Utf8ToAnsi(Text::fromBytes(http->allResponseHeaders()));
    scanResponseHeaders(request);
    MergeCookies(request.cookies, request.returnedCookies);
    // A stopped request's list is older than what the store may hold by now.
    if (stop == nullptr || !stop->requested()) {
        StoreMergedCookies(cookieStore, DomainOfUrl(request.url, true), request.cookies,
                           request.returnedCookies);
    }
    if (request.redirectTarget.empty()) {
        request.redirectTarget = request.responseHeaders;
    }
    return page;
}

}  // namespace zorvik
