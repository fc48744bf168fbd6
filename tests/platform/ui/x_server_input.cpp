#include "x_server_input.h"

#include <X11/extensions/XTest.h>

#include "own_display.h"

namespace zorvik::ui {

ServerPointer PointerOnServer() {
    const OwnDisplay display = OpenOwnDisplay();
    if (!display) {
        return {};
    }
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned int mask = 0;
    XQueryPointer(display.get(), DefaultRootWindow(display.get()), &root, &child, &rootX, &rootY,
                  &windowX, &windowY, &mask);
    return ServerPointer{rootX, rootY, (mask & Button1Mask) != 0, (mask & Button3Mask) != 0};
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
