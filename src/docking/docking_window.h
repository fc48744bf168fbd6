#pragma once

#include <functional>

#include "platform/ui/window_message.h"

namespace zorvik::docking {

// What docking needs of the window it docks, on the GUI thread. Every move
// passes the window's move notice through its procedure chain before it
// returns; processing events dispatches timer ticks, input and notices, so
// the docking routines can run nested inside one another; sleeping
// dispatches nothing.
class DockingWindow {
public:
    virtual ~DockingWindow() = default;

    // The window's rectangle on the screen at this moment.
    virtual int left() const = 0;
    virtual int top() const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Minimised by the user or the window manager: not shown, only listed.
    virtual bool minimized() const = 0;
    // Moves the window to one new coordinate, keeping its size and the other
    // coordinate; nothing happens when it already stands there.
    virtual void moveLeft(int left) = 0;
    virtual void moveTop(int top) = 0;

    // The primary screen's rectangle, which need not start at (0, 0), and
    // the pointer, in screen pixels.
    virtual ui::Rect screenRect() const = 0;
    virtual ui::Point pointer() const = 0;

    // Runs `routine` about every `periodMs` until killTimer; false when the
    // timer cannot be started.
    virtual bool setTimer(int id, int periodMs, std::function<void()> routine) = 0;
    virtual void killTimer(int id) = 0;

    virtual void processEvents() = 0;
    virtual void sleepMs(int ms) = 0;

    // None of these moves or sizes the window, and only activate activates it.
    virtual void setAlwaysOnTop(bool onTop) = 0;
    // Top of the Z order within the window's band.
    virtual void raise() = 0;
    // Topmost, above the normal windows.
    virtual void makeTopmost() = 0;
    virtual void activate() = 0;

    // Installs `procedure` in front of the window's procedure chain and gives
    // back the one it replaced.
    virtual ui::WindowProcedure setProcedure(ui::WindowProcedure procedure) = 0;
};

}  // namespace zorvik::docking
