#pragma once

#include "core/stop_signal.h"
#include "core/text.h"
#include "platform/cookie_store/cookie_store.h"

namespace zorvik {

// Downloads a forum page (a GET with the default headers, its cookies kept in
// `cookieStore`) and gives it as code page 936 text; the empty text when the
// request fails or is stopped.
Text DownloadPageText(const Text& address, CookieStore& cookieStore,
                      const StopSignal* stop = nullptr);

}  // namespace zorvik
