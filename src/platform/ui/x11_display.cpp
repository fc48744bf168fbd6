/*
 * Probes the display by opening a fresh Xlib connection and closing it again at once.
 */
#include "platform/ui/x11_display.h"

#include <X11/Xlib.h>

namespace zorvik::ui {

bool CanOpenX11Display() {
    Display* const display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return false;
    }
    XCloseDisplay(display);
    return true;
}

}  // namespace zorvik::ui
