/*
 * Drives the X server in DISPLAY with fake pointer moves, left-button presses and key taps through
 * XTest; each call ends with XSync, so it returns only after the server has handled its requests.
 */
#include "x_test_input.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <string>

namespace zorvik::docking {

XTestInput::XTestInput() : m_display(XOpenDisplay(nullptr)) {
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    // Without the XTest extension the connection is closed and left null, so valid() reports
    // false.
    if (m_display != nullptr &&
        !XTestQueryExtension(m_display, &eventBase, &errorBase, &major, &minor)) {
        XCloseDisplay(m_display);
        m_display = nullptr;
    }
}

XTestInput::~XTestInput() {
    if (m_display != nullptr) {
        XCloseDisplay(m_display);
    }
}

void XTestInput::moveTo(int x, int y) {
    XTestFakeMotionEvent(m_display, -1, x, y, CurrentTime);
    XSync(m_display, False);
}

void XTestInput::pressLeft() {
    XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
    XSync(m_display, False);
}

void XTestInput::releaseLeft() {
    XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
    XSync(m_display, False);
}

void XTestInput::type(std::string_view text) {
    for (const char letter : text) {
        const std::string name(1, letter);
        // For lower-case letters and digits a one-character keysym name is the character itself.
        const KeyCode code = XKeysymToKeycode(m_display, XStringToKeysym(name.c_str()));
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    }
    XSync(m_display, False);
}

}  // namespace zorvik::docking
