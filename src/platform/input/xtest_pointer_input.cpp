#include "platform/input/xtest_pointer_input.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace zorvik::input {
namespace {

// The screen the pointer is on.
constexpr int kPointerScreen = -1;

unsigned int XButtonOf(PointerButton button) {
    return button == PointerButton::Left ? Button1 : Button3;
}

}  // namespace

bool XTestPointerInput::Available(Display* display) {
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    return display != nullptr &&
           XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor) != False;
}

void XTestPointerInput::moveTo(int x, int y) {
    XTestFakeMotionEvent(m_display, kPointerScreen, x, y, CurrentTime);
    XFlush(m_display);
}

void XTestPointerInput::press(PointerButton button) {
    this->button(button, true);
}

void XTestPointerInput::release(PointerButton button) {
    this->button(button, false);
}

void XTestPointerInput::button(PointerButton button, bool down) {
    XTestFakeButtonEvent(m_display, XButtonOf(button), down ? True : False, CurrentTime);
    XFlush(m_display);
}

PointerPosition XTestPointerInput::position() {
    return QueryXPointer(m_display).position;
}

XPointerState QueryXPointer(Display* display) {
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned int mask = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &windowX,
                  &windowY, &mask);
    return XPointerState{{rootX, rootY}, (mask & Button1Mask) != 0, (mask & Button3Mask) != 0};
}

}  // namespace zorvik::input
