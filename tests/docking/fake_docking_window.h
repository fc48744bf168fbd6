#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "docking/docking_window.h"

namespace zorvik::docking {

// A window with its own geometry and its own clock, for the docking logic.
// Time passes only in sleeps, in runFor and, on a busy machine, in event
// processing. Event processing dispatches what is due by then: timer ticks
// (a tick restarts its timer before its routine runs, so ticks nest) and the
// test's scheduled actions. Every move passes a
// move notice through the procedure chain before it returns; the window's
// own handling, last in the chain, moves or sizes it as drags propose.
class FakeDockingWindow final : public DockingWindow {
public:
    FakeDockingWindow(ui::Rect rect, ui::Rect screen);

    int left() const override { return m_rect.left; }
    int top() const override { return m_rect.top; }
    int width() const override { return m_rect.width(); }
    int height() const override { return m_rect.height(); }
    bool minimized() const override { return m_minimized; }
    void moveLeft(int left) override;
    void moveTop(int top) override;
    ui::Rect screenRect() const override { return m_screen; }
    ui::Point pointer() const override { return m_pointer; }
    bool setTimer(int id, int periodMs, std::function<void()> routine) override;
    void killTimer(int id) override;
    void processEvents() override;
    void sleepMs(int ms) override;
    void setAlwaysOnTop(bool onTop) override;
    void raise() override;
    void makeTopmost() override;
    void activate() override;
    ui::WindowProcedure setProcedure(ui::WindowProcedure procedure) override;

    // The test's side.
    void setPointer(ui::Point pointer) { m_pointer = pointer; }
    void setMinimized(bool minimized) { m_minimized = minimized; }
    void failTimers() { m_timersFail = true; }
    // The primary screen becomes `screen`, without any notice.
    void setScreen(ui::Rect screen) { m_screen = screen; }
    // The same, with the notice of the change through the procedure chain.
    void changeScreen(ui::Rect screen);
    // As on a busy machine: every event processing the docking asks for
    // takes `ms` before it dispatches anything.
    void setEventProcessingCost(int ms) { m_eventProcessingCost = ms; }
    // Runs `action` from the event processing once the clock reads `atMs`.
    void at(long atMs, std::function<void()> action);
    // The main loop for `ms`: everything due meanwhile is dispatched.
    void runFor(long ms);
    long now() const { return m_now; }
    // Sends `message` through the whole chain, front first.
    void send(ui::WindowMessage& message);
    // Places the window without any notice, as if it had always stood there.
    void place(ui::Rect rect) { m_rect = rect; }
    ui::Rect rect() const { return m_rect; }
    bool alwaysOnTop() const { return m_alwaysOnTop; }
    bool timerRuns(int id) const { return m_timers.count(id) != 0; }
    // How many timer ticks have been dispatched so far.
    int ticks() const { return m_ticks; }

    // Every operation the docking asked for, in order: "left -15", "top 0",
    // "sleep 10", "on top 1", "raise", "topmost", "activate", "set timer",
    // "kill timer".
    std::vector<std::string> operations;
    // The messages as the window's own handling received them.
    std::vector<ui::WindowMessage> reachedOwnHandling;

private:
    struct Timer {
        int periodMs = 0;
        long due = 0;
        std::function<void()> routine;
    };
    struct Action {
        long due = 0;
        std::function<void()> run;
    };

    void moveTo(ui::Rect rect);
    void ownHandling(ui::WindowMessage& message);
    void dispatchDue();
    // The earliest tick or action due by `until`, taken from its queue.
    std::function<void()> takeDue(long until);
    bool anythingDueBy(long until, long& when) const;

    ui::Rect m_rect;
    ui::Rect m_screen;
    ui::Point m_pointer{-1000, -1000};
    long m_now = 0;
    int m_eventProcessingCost = 0;
    int m_ticks = 0;
    bool m_timersFail = false;
    bool m_alwaysOnTop = false;
    bool m_minimized = false;
    std::map<int, Timer> m_timers;
    std::vector<Action> m_actions;
    ui::WindowProcedure m_procedure;
};

}  // namespace zorvik::docking
