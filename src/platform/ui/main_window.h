#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/controls/main_window_controls.h"
#include "platform/ui/main_window_events.h"
#include "platform/ui/window_message.h"

class QWidget;

namespace zorvik::ui {

class FrameDrag;

// The program's main window, loaded from its stored description, with its
// ten controls bound to `MainWindowControls`. The window has no system frame:
// its frame control 窗口EX1 draws the caption and the border, and moving and
// sizing it by the mouse run through the window's procedure chain, so that a
// procedure in front can see and change every step before the window moves.
//
// Every member runs on the GUI thread only.
class MainWindow final {
public:
    // Creates the window and its controls from the stored description and
    // reads their first states into `controls`; the window stays hidden. Null
    // when the description cannot be loaded. `controls` must outlive the
    // window; workers may go on writing them after the window has gone.
    static std::unique_ptr<MainWindow> Create(MainWindowControls& controls,
                                              MainWindowEvents events);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // The window's rectangle on the screen at this moment.
    int left() const;
    int top() const;
    int width() const;
    int height() const;
    Rect rect() const;
    // Minimised: asked to be, and iconified (shown by no one but the
    // taskbar). With no window manager nobody iconifies it.
    bool minimized() const;
    // Sets any of left, top, width and height; an omitted one keeps its value.
    // A window moved partly off the desktop stands outside the window
    // manager's care until it is wholly on it again (WindowManagerBypass).
    void move(std::optional<int> left, std::optional<int> top = std::nullopt,
              std::optional<int> width = std::nullopt, std::optional<int> height = std::nullopt);
    // Topmost or a normal window; nothing is moved, sized or activated.
    void setAlwaysOnTop(bool onTop);
    bool alwaysOnTop() const;
    // Puts the window at the top of its band of the Z order, not activating it.
    void raise();
    void activate();
    // The screen position of the client area's top-left corner.
    Point clientOrigin() const;
    // Where the point `client` of the client area stands on the screen in
    // device pixels, the pixels of the display server and of its pointer.
    // All other positions and sizes here count the window's own pixels,
    // which on a scaled desktop are larger by the device pixel ratio.
    Point clientToDevicePixels(Point client) const;
    // The primary screen's rectangle in screen pixels (it need not start at
    // (0, 0)), and the pointer.
    Rect screenRect() const;
    Point pointerPosition() const;

    // Installs `procedure` in front of the chain and gives back the procedure
    // it replaced, which the new one must call to pass each message on.
    WindowProcedure setProcedure(WindowProcedure procedure);
    // Sends `message` through the whole chain, front first.
    void send(WindowMessage& message);

    // Runs `routine` about every `periodMs` on the GUI thread until killTimer.
    // A tick also comes while an earlier tick's routine dispatches events, so
    // a routine may run nested inside itself. Setting an existing id
    // restarts it. False when the timer cannot be started.
    bool setTimer(int id, int periodMs, std::function<void()> routine);
    void killTimer(int id);

    void show();
    // Runs the window's events until the window is closed.
    void runUntilClosed();
    bool isVisible() const;

    // The top-level widget, for the runtime and for tests.
    QWidget* widget() const;

private:
    struct Parts;
    MainWindow(std::unique_ptr<Parts> parts, MainWindowControls& controls, MainWindowEvents events);
    void ownHandling(WindowMessage& message);

    std::unique_ptr<Parts> m_parts;
    std::unique_ptr<FrameDrag> m_drag;
    WindowProcedure m_procedure;
};

}  // namespace zorvik::ui
