/*
 * Reads the pointer and fakes key and button events on the X server named by DISPLAY, each call
 * through a connection it opens itself and closes on return. With no server, calls do nothing and
 * PointerOnServer returns a zeroed ServerPointer. XSync holds each fake until the server has
 * handled it.
 */
#include "x_server_input.h"

#include <X11/extensions/XTest.h>

#include "own_display.h"
#include "platform/input/xtest_pointer_input.h"

namespace zorvik::ui {

ServerPointer PointerOnServer() {
    const OwnDisplay display = OpenOwnDisplay();
    if (!display) {
        return {};
    }
    const input::XPointerState state = input::QueryXPointer(display.get());
    return ServerPointer{state.position.x, state.position.y, state.leftDown, state.rightDown};
}

void FakeServerKey(unsigned long keysym, bool down) {
    const OwnDisplay display = OpenOwnDisplay();
    if (!display) {
        return;
    }
    const KeyCode code = XKeysymToKeycode(display.get(), keysym);
    XTestFakeKeyEvent(display.get(), code, down ? True : False, CurrentTime);
    XSync(display.get(), False);
}

void ReleaseServerLeftButton() {
    const OwnDisplay display = OpenOwnDisplay();
    if (!display) {
        return;
    }
    XTestFakeButtonEvent(display.get(), Button1, False, CurrentTime);
    XSync(display.get(), False);
}

}  // namespace zorvik::ui
