#pragma once

#include <cstdint>

namespace zorvik::ui {

// XSync counters through an Xlib display (kept apart from Qt's headers,
// which Xlib's macros break). `display` is an Xlib Display*.

// A new counter at 0, or 0 when the server has no XSync extension.
unsigned long CreateSyncCounter(void* display);
// Sets the counter and sends the request at once.
void SetSyncCounter(void* display, unsigned long counter, std::uint64_t value);

}  // namespace zorvik::ui
