#pragma once

#include "core/text.h"

namespace zorvik {

// A position in screen pixels.
struct ScreenPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// What the program's handlers need of the main window and the desktop beyond
// the controls. The real one stands on the toolkit and is set in the main
// window's created event; tests use a fake. Every member runs on the GUI
// thread.
class WindowServices {
public:
    virtual ~WindowServices() = default;

    // A modal message box with `text` and an OK button alone; returns when
    // the user has closed it.
    virtual void showMessageBox(const Text& text) = 0;
    // Hands `address` to the desktop's opener of web addresses; the outcome
    // is not reported.
    virtual void openUrl(const Text& address) = 0;
    // Where the point (x, y) of the main window's client area stands on the
    // screen now, in the pointer's pixels. x and y count the window's own
    // pixels, which on a scaled desktop are larger than the screen's.
    virtual ScreenPoint clientToScreen(int x, int y) const = 0;

protected:
    WindowServices() = default;
    WindowServices(const WindowServices&) = default;
    WindowServices& operator=(const WindowServices&) = default;
};

}  // namespace zorvik
