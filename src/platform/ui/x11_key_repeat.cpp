#include "platform/ui/x11_key_repeat.h"

#include <QGuiApplication>

// After the toolkit's headers: X11's macros would clash with their names.
#include <X11/XKBlib.h>

namespace zorvik::ui {

void SendKeyRepeatsAsKeyDownsAlone() {
    const auto* x11 = qGuiApp == nullptr
                          ? nullptr
                          : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 == nullptr ? nullptr : x11->display();
    if (display == nullptr) {
        return;
    }
    // Without XKB the toolkit's own pairing is all there is.
    Bool supported = False;
    XkbSetDetectableAutoRepeat(display, True, &supported);
    XFlush(display);
}

}  // namespace zorvik::ui
