#pragma once

#include <cstdint>

#include "core/byte_set.h"
#include "core/text.h"

namespace zorvik {

// The parameters of one page request, in the order the callers know them.
// Only `url` is required; every other one may be left as it is (0 or empty),
// which acts exactly like a given 0 or empty value. The request writes its
// results back into the marked members.
struct PageRequest {
    // in/out: "http://" is put in front when it does not begin with "http".
    Text url;
    // 0 sends GET, any other value POST.
    std::int32_t method = 0;
    // The body, sent as text when postBytes is empty.
    Text postText;
    // in/out: the cookie list to send; afterwards the stored cookies merged
    // with it and with the cookies that the response set.
    Text cookies;
    // out: the cookies that the response set, a list ending in ";" or empty.
    Text returnedCookies;
    // in/out: header lines separated by CR LF; when empty, the Referer line
    // and DefaultHeaderBlock, and that text is written back.
    Text headers;
    // out: the value of the last "Location:" line; when still empty after the
    // response, the whole response header text. Not cleared on entry.
    Text redirectTarget;
    // Non-zero: redirects are not followed.
    std::int32_t noRedirect = 0;
    // Seconds; 0 or less: 15.
    std::int32_t timeout = 0;
    // out: the response header lines, CR LF between them.
    Text responseHeaders;
    // When it holds a byte, the body, in place of postText.
    ByteSet postBytes;
    // When not empty, the request goes through this proxy ("host:port").
    Text proxy;
    // With a proxy and when not empty, the proxy credentials are set from
    // this and the next two.
    Text proxyUser;
    Text proxyPassword;
    Text proxyExtra;
};

}  // namespace zorvik
