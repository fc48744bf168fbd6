/*
 * Keeps one QBasicTimer per caller id in a map and runs that id's routine on each tick. `set`
 * creates or replaces the entry, `kill` drops it, and timerEvent finds the entry whose Qt timer id
 * matches.
 */
#include "platform/ui/window_timers.h"

#include <QTimerEvent>

namespace zorvik::ui {

bool WindowTimers::set(int id, int periodMs, std::function<void()> routine) {
    if (periodMs < 0 || !routine) {
        return false;
    }
    // operator[] creates the entry on a new id; on a known id, start() restarts the running timer
    // with the new period.
    Timer& timer = m_timers[id];
    timer.periodMs = periodMs;
    timer.routine = std::move(routine);
    timer.basic.start(periodMs, this);
    return timer.basic.isActive();
}

void WindowTimers::kill(int id) {
    // Destroying the QBasicTimer stops it; an unknown id erases nothing.
    m_timers.erase(id);
}

void WindowTimers::timerEvent(QTimerEvent* event) {
    for (auto& [id, timer] : m_timers) {
        if (timer.basic.timerId() == event->timerId()) {
            timer.basic.start(timer.periodMs, this);
            // A copy: the routine may kill or replace its own timer.
            const std::function<void()> routine = timer.routine;
            routine();
            return;
        }
    }
}

}  // namespace zorvik::ui
