#pragma once

#include "core/stop_signal.h"
#include "core/text.h"

namespace zorvik {

// Downloads a forum page and gives it as code page 936 text; the empty text
// when the request fails or is stopped.
Text DownloadPageText(const Text& address, const StopSignal* stop = nullptr);

}  // namespace zorvik
