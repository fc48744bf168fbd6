#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

class QPoint;
class QRect;
class QWidget;

namespace zorvik::ui {

// Window managers keep the windows they manage on the screen: asked to move
// one partly off it, they put it back; and they carry out each move of a
// window they manage themselves, late, so a quick run of moves, as a slide
// makes, lags behind and ends in stale notices. A window that stands partly
// off the primary screen, as a docked window sliding or slid away across the
// screen's edge does (also where another monitor lies beyond that edge),
// leaves the window manager's care for that time and comes back to it once
// it stands wholly on the primary screen again. While away it has no taskbar
// entry and no keyboard focus from the window manager; it is stacked by its
// own raises. Only on X11; elsewhere nothing changes.
//
// Each hand-over waits, for a short while at most, until the window manager
// has let go of the window or taken it, and then puts the window where the
// program has it: the window manager's own placement never moves it. While
// the window is away, a late unmap or move by the window manager is undone.
class WindowManagerBypass final : public QObject, public QAbstractNativeEventFilter {
public:
    explicit WindowManagerBypass(QWidget& window);
    ~WindowManagerBypass() override;

    // Before the window moves to `target` (in the window's own pixels, as its
    // geometry counts them). After every move.
    // Neither step is taken while a mouse button pressed on the window is
    // held, so that a drag keeps its pointer; the return then waits for the
    // release.
    void beforeMove(const QRect& target);
    void afterMove();

    bool bypassing() const { return m_bypassing; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void returnOnceReleased();
    // The window is unmapped and mapped again: the window manager notices a
    // change of override-redirect only when the window is mapped.
    void setBypass(bool bypass);
    // Moves the window back to where the program has it, when something else
    // moved it.
    void keepPosition();
    // Where the program has the window, in the X server's pixels: every X
    // request here counts those, the window's geometry its own pixels.
    QPoint positionOnServer() const;

    QWidget& m_window;
    bool m_onX11 = false;
    bool m_bypassing = false;
    bool m_returnPending = false;
};

}  // namespace zorvik::ui
