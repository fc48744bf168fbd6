#pragma once

#include <X11/Xlib.h>

#include <memory>

namespace zorvik::ui {

struct DisplayCloser {
    void operator()(Display* display) const noexcept { XCloseDisplay(display); }
};

// A connection of the test's own to the server named by DISPLAY; null when
// there is none.
using OwnDisplay = std::unique_ptr<Display, DisplayCloser>;

inline OwnDisplay OpenOwnDisplay() {
    return OwnDisplay(XOpenDisplay(nullptr));
}

}  // namespace zorvik::ui
