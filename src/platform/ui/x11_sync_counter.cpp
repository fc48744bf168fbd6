/*
 * Wraps the XSync extension for an Xlib display. CreateSyncCounter checks for and initialises the
 * extension, then creates a counter at zero. SetSyncCounter later writes a 64-bit value to it.
 * Both flush, so the server gets the request without waiting for other traffic.
 */
#include "platform/ui/x11_sync_counter.h"

#include <X11/Xlib.h>
#include <X11/extensions/sync.h>

namespace zorvik::ui {

unsigned long CreateSyncCounter(void* display) {
    auto* xlib = static_cast<Display*>(display);
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XSyncQueryExtension(xlib, &eventBase, &errorBase) ||
        !XSyncInitialize(xlib, &major, &minor)) {
        return 0;
    }
    XSyncValue zero;
    XSyncIntToValue(&zero, 0);
    const XSyncCounter counter = XSyncCreateCounter(xlib, zero);
    XFlush(xlib);
    return counter;
}

void SetSyncCounter(void* display, unsigned long counter, std::uint64_t value) {
    auto* xlib = static_cast<Display*>(display);
    XSyncValue next;
    // XSync splits a value into an unsigned low and a signed high 32-bit half; 0x100000002 gives
    // low 2 and high 1.
    XSyncIntsToValue(&next, static_cast<unsigned int>(value & 0xffffffffU),
                     static_cast<int>(value >> 32));
    XSyncSetCounter(xlib, counter, next);
    XFlush(xlib);
}

}  // namespace zorvik::ui
