#pragma once

#include "core/stop_signal.h"
#include "core/text.h"
#include "platform/cookie_store/cookie_store.h"

namespace zorvik {

// A forum page as code page 936 text, and whether it failed to come (see
// FetchWebPage); a failed page's text is whatever body came, often none.
struct DownloadedPage {
    Text text;
    bool failed = false;
};

// Downloads a forum page: a GET with the default headers, its cookies kept in
// `cookieStore`.
DownloadedPage DownloadPage(const Text& address, CookieStore& cookieStore,
                            const StopSignal* stop = nullptr);

// The text of DownloadPage alone; the empty text when no response came or the
// request was stopped.
Text DownloadPageText(const Text& address, CookieStore& cookieStore,
                      const StopSignal* stop = nullptr);

}  // namespace zorvik
