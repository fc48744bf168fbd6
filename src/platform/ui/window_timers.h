#pragma once

#include <QBasicTimer>
#include <QObject>
#include <functional>
#include <map>

namespace zorvik::ui {

// Timers of the main window, each identified by the caller's id, whose
// routines run on the GUI thread. Unlike a plain Qt timer, a tick is also
// delivered while an earlier tick's routine dispatches events, as window
// timers of other systems are: the timer is started anew before each
// routine runs, and Qt blocks only a timer that is inside its own handler.
class WindowTimers final : public QObject {
public:
    WindowTimers() = default;

    bool set(int id, int periodMs, std::function<void()> routine);
    void kill(int id);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    struct Timer {
        QBasicTimer basic;
        int periodMs = 0;
        std::function<void()> routine;
    };
    std::map<int, Timer> m_timers;
};

}  // namespace zorvik::ui
