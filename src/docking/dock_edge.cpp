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
    if (window.top() < 2) {
        window.moveTop(0);
        state.DockEdge = kTopEdge;
        StartDockTimer(docking);
    } else if (window.left() < 2) {
        state.DockEdge = kLeftEdge;
        window.moveLeft(0);
        StartDockTimer(docking);
    } else if (window.left() > window.screenSize().width - window.width() - 2) {
        state.DockEdge = kRightEdge;
        window.moveLeft(window.screenSize().width - window.width());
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
    const bool slidAway = window.top() == state.VisibleStrip - window.height() ||
                          window.left() == state.VisibleStrip - window.width() ||
                          window.left() == window.screenSize().width - state.VisibleStrip;
    state.IsHidden = slidAway ? 1 : 0;
}

}  // namespace zorvik::docking
