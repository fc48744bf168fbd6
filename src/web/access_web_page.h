#pragma once

#include "core/byte_set.h"
#include "core/stop_signal.h"
#include "core/text.h"
#include "platform/cookie_store/cookie_store.h"
#include "platform/http/http_request.h"
#include "web/page_request.h"

namespace zorvik {

// The request header lines that follow the Referer line when a caller gives
// no headers: Accept-Language, User-Agent, Accept and Content-Type, each
// preceded by CR LF (369 bytes).
const Text& DefaultHeaderBlock();

// Performs one HTTP exchange and returns the body of the response, whatever
// its status; empty when no request can be made or the exchange fails.
//
// The cookies that `cookieStore` keeps for the address's domain (its last two
// labels) are merged with the request's own and sent first, as the Cookie
// header; the header lines follow in their order. After the response, the
// cookies it set are merged in and the whole list is stored back for the
// domain, also when the exchange failed; a cookie that the response set but
// the list could not keep (its value empty, or too long to fit) is forgotten
// by the store, so that an older value of it is not sent again. A `stop`
// requested from another thread ends an exchange in flight as a failed one,
// and then nothing is stored. The response header text is converted from UTF-8 to code page 936,
// as pages are, and its lines are cut at CR LF and at a lone CR or LF.
ByteSet AccessWebPage(PageRequest& request, CookieStore& cookieStore,
                      const HttpRequestFactory& createRequest, const StopSignal* stop = nullptr);

// The body of a response, and whether the page failed to come.
struct FetchedPage {
    ByteSet body;
    // No request could be made, the exchange failed (no connection, the name
    // not found, a time-out, the connection cut, a stop) or the server
    // answered with a status of 400 or above.
    bool failed = false;
};

// AccessWebPage that also tells whether the page failed; the request and the
// cookie store come out of it exactly as out of AccessWebPage.
FetchedPage FetchWebPage(PageRequest& request, CookieStore& cookieStore,
                         const HttpRequestFactory& createRequest, const StopSignal* stop = nullptr);

// The same with the cookie store of the run, shared by every call, and the
// program's own HTTP client.
ByteSet AccessWebPage(PageRequest& request, const StopSignal* stop = nullptr);

// A GET of `url` with every other parameter left empty; only the body.
ByteSet AccessWebPage(Text url, const StopSignal* stop = nullptr);

}  // namespace zorvik
