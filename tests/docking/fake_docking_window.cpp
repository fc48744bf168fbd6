/*
 * Simulates a docking window for tests. Its geometry, screen rectangle and millisecond clock live
 * in fields, and each request from the docking is logged as a string in operations. Geometry
 * changes go through moveTo, which sends notices through the procedure chain whose last link is
 * ownHandling. Timers and test actions share one clock: runFor and processEvents advance it, and
 * dispatchDue runs whatever takeDue hands out, earliest first.
 */
#include "fake_docking_window.h"

#include <algorithm>
#include <utility>

namespace zorvik::docking {

FakeDockingWindow::FakeDockingWindow(ui::Rect rect, ui::Rect screen)
    : m_rect(rect),
      m_screen(screen),
      m_procedure([this](ui::WindowMessage& message) { ownHandling(message); }) {}

void FakeDockingWindow::moveLeft(int left) {
    operations.push_back("left " + std::to_string(left));
    moveTo(ui::Rect{left, m_rect.top, left + width(), m_rect.bottom});
}

void FakeDockingWindow::moveTop(int top) {
    operations.push_back("top " + std::to_string(top));
    moveTo(ui::Rect{m_rect.left, top, m_rect.right, top + height()});
}

void FakeDockingWindow::changeScreen(ui::Rect screen) {
    m_screen = screen;
    ui::WindowMessage changed = ui::DisplayChangedMessage{screen};
    send(changed);
}

void FakeDockingWindow::moveTo(ui::Rect rect) {
    // An unchanged rect sends no notice at all.
    if (rect == m_rect) {
        return;
    }
    const bool sized = rect.width() != m_rect.width() || rect.height() != m_rect.height();
    // The rect is stored before the notices go out, so a procedure reading left() or rect() sees
    // the new geometry.
    m_rect = rect;
    ui::WindowMessage moved = ui::MovedMessage{ui::Point{rect.left, rect.top}};
    send(moved);
    if (sized) {
        ui::WindowMessage resized = ui::ResizedMessage{ui::Size{rect.width(), rect.height()}};
        send(resized);
    }
}

bool FakeDockingWindow::setTimer(int id, int periodMs, std::function<void()> routine) {
    operations.push_back("set timer");
    // A failing timer is still logged as asked for, but nothing is stored.
    if (m_timersFail) {
        return false;
    }
    // The first tick falls one period after the current clock; reusing an id replaces that timer
    // and restarts its schedule.
    m_timers[id] = Timer{periodMs, m_now + periodMs, std::move(routine)};
    return true;
}

void FakeDockingWindow::killTimer(int id) {
    operations.push_back("kill timer");
    m_timers.erase(id);
}

void FakeDockingWindow::processEvents() {
    // The cost passes before dispatch, so with a cost of 10 a processEvents at 500 dispatches what
    // is due by 510.
    m_now += m_eventProcessingCost;
    dispatchDue();
}

void FakeDockingWindow::dispatchDue() {
    // Each taken item runs before the next is looked for, so a routine that sleeps shifts what
    // comes next; a routine may call processEvents and dispatch nested items.
    while (const std::function<void()> due = takeDue(m_now)) {
        due();
    }
}

void FakeDockingWindow::sleepMs(int ms) {
    operations.push_back("sleep " + std::to_string(ms));
    m_now += ms;
}

void FakeDockingWindow::setAlwaysOnTop(bool onTop) {
    operations.push_back(onTop ? "on top 1" : "on top 0");
    m_alwaysOnTop = onTop;
}

void FakeDockingWindow::raise() {
    operations.push_back("raise");
}

void FakeDockingWindow::makeTopmost() {
    operations.push_back("topmost");
}

void FakeDockingWindow::activate() {
    operations.push_back("activate");
}

ui::WindowProcedure FakeDockingWindow::setProcedure(ui::WindowProcedure procedure) {
    return std::exchange(m_procedure, std::move(procedure));
}

void FakeDockingWindow::send(ui::WindowMessage& message) {
    // The front is copied first, so a procedure that replaces itself through setProcedure while
    // running keeps its own callable alive.
    const ui::WindowProcedure front = m_procedure;
    front(message);
}

void FakeDockingWindow::ownHandling(ui::WindowMessage& message) {
    reachedOwnHandling.push_back(message);
    if (const auto* moving = std::get_if<ui::MovingMessage>(&message)) {
        moveTo(moving->rect);
    } else if (const auto* sizing = std::get_if<ui::SizingMessage>(&message)) {
        moveTo(sizing->rect);
    }
}

void FakeDockingWindow::at(long atMs, std::function<void()> action) {
    m_actions.push_back(Action{atMs, std::move(action)});
}

void FakeDockingWindow::runFor(long ms) {
    const long end = m_now + ms;
    long when = 0;
    // The clock jumps to each due time in turn but never goes back: if a routine's sleeps carried
    // it past `when`, it stays there.
    while (anythingDueBy(end, when)) {
        m_now = std::max(m_now, when);
        dispatchDue();
    }
    m_now = std::max(m_now, end);
}

bool FakeDockingWindow::anythingDueBy(long until, long& when) const {
    bool found = false;
    for (const auto& [id, timer] : m_timers) {
        // On equal due times the entry met first stays, and actions replace a timer only when
        // strictly earlier.
        if (timer.due <= until && (!found || timer.due < when)) {
            when = timer.due;
            found = true;
        }
    }
    for (const Action& action : m_actions) {
        if (action.due <= until && (!found || action.due < when)) {
            when = action.due;
            found = true;
        }
    }
    return found;
}

// Actions before ticks that fall due at the same time.
std::function<void()> FakeDockingWindow::takeDue(long until) {
    long when = 0;
    if (!anythingDueBy(until, when)) {
        return nullptr;
    }
    // An action runs once: its callable is moved out and its entry erased before it runs.
    for (auto it = m_actions.begin(); it != m_actions.end(); ++it) {
        if (it->due == when) {
            std::function<void()> run = std::move(it->run);
            m_actions.erase(it);
            return run;
        }
    }
    for (auto& [id, timer] : m_timers) {
        if (timer.due == when) {
            // The tick restarts from the current clock, not from its old due time: due at 1000 and
            // taken at 1000 gives 1100; taken late at 1340 it would give 1440.
            timer.due = m_now + timer.periodMs;
            ++m_ticks;
            // Returned by value, so killing this timer during its own tick leaves the running copy
            // intact.
            return timer.routine;
        }
    }
    return nullptr;
}

}  // namespace zorvik::docking
