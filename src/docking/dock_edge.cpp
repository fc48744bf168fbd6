#include "docking/docking.h"

namespace zorvik::docking {
namespace {

// One docking timer at most: a change of edge keeps the running one.
void StartDockTimer(Docking& docking) {
    DockingState& state = docking.state;
    if (state.DockTimerId == 0) {
        const bool started = docking.window.setTimer(kDockTimerId, kDockTimerPeriodMs,
                                                     [&docking] { DockTimerProc(docking); });
        state.DockTimerId = started ? kDockTimerId : 0;
    }
}

void StopDockTimer(Docking& docking) {
    DockingState& state = docking.state;
    if (state.DockTimerId != 0) {
        docking.window.killTimer(kDockTimerId);
        state.DockTimerId = 0;
    }
}

}  // namespace

// Each move delivers a move notice that runs this once more, nested; the
// nested run finds the window flush already and decides the same edge. The
// top edge is tested first, so a window in a top corner docks to the top.
void DecideDockEdge(Docking& docking) {
    DockingWindow& window = docking.window;
    DockingState& state = docking.state;
    const ui::Rect screen = window.screenRect();
    if (window.top() < screen.top + 2) {
        window.moveTop(screen.top);
        state.DockEdge = kTopEdge;
        StartDockTimer(docking);
    } else if (window.left() < screen.left + 2) {
        state.DockEdge = kLeftEdge;
        window.moveLeft(screen.left);
        StartDockTimer(docking);
    } else if (window.left() > screen.right - window.width() - 2) {
        state.DockEdge = kRightEdge;
        window.moveLeft(screen.right - window.width());
        StartDockTimer(docking);
    } else {
        state.DockEdge = kNotDocked;
        StopDockTimer(docking);
    }
    if (state.IsHidden != 0) {
        UpdateHiddenFlag(docking);
    }
}

void UpdateHiddenFlag(Docking& docking) {
    const DockingWindow& window = docking.window;
    DockingState& state = docking.state;
    const ui::Rect screen = window.screenRect();
    const bool slidAway = window.top() == screen.top + state.VisibleStrip - window.height() ||
                          window.left() == screen.left + state.VisibleStrip - window.width() ||
                          window.left() == screen.right - state.VisibleStrip;
    state.IsHidden = slidAway ? 1 : 0;
}

}  // namespace zorvik::docking
