#include "docking/docking.h"

namespace zorvik::docking {
namespace {

// The column right of the window and the row below it count as over it.
bool PointerOverWindow(const DockingWindow& window) {
    const ui::Point pointer = window.pointer();
    return window.left() <= pointer.x && pointer.x <= window.left() + window.width() &&
           window.top() <= pointer.y && pointer.y <= window.top() + window.height();
}

// Pointer off the window: a running SlideBack turns round at once; otherwise
// the ticks off the shown docked window are counted towards a SlideAway.
void PointerOff(Docking& docking) {
    DockingState& state = docking.state;
    if (state.SlideState == kSlidingBack) {
        state.SlideState = kNoSlide;
        docking.window.sleepMs(kStepPauseMs);
        if (state.DockEdge != kNotDocked) {
            SlideAway(docking);
        }
    }
    if (state.IsHidden != 0) {
        state.HoverTicks = 0;
        return;
    }
    state.HoverTicks = state.DockEdge == kNotDocked ? 0 : state.HoverTicks + 1;
    if (state.HoverTicks == kHoverThreshold) {
        state.HoverTicks = 0;
        if (state.SlideState != kSlidingAway) {
            SlideAway(docking);
        }
    }
}

// Pointer over the window: the ticks over the slid-away window are counted
// towards a SlideBack; a running SlideAway turns round at once.
void PointerOver(Docking& docking) {
    DockingState& state = docking.state;
    if (state.IsHidden != 0) {
        state.HoverTicks += 1;
        if (state.HoverTicks == kHoverThreshold) {
            state.HoverTicks = 0;
            if (state.SlideState != kSlidingBack && state.DockEdge != kNotDocked) {
                SlideBack(docking);
            }
        }
    } else {
        state.HoverTicks = 0;
    }
    if (state.SlideState == kSlidingAway) {
        state.SlideState = kNoSlide;
        docking.window.sleepMs(kStepPauseMs);
        if (state.SlideState != kSlidingBack && state.DockEdge != kNotDocked) {
            SlideBack(docking);
        }
    }
}

}  // namespace

void DockTimerProc(Docking& docking) {
    DockTimerTick(docking);
}

// A minimised window stays as the user left it: no slide runs and nothing
// is counted until it is shown again.
void DockTimerTick(Docking& docking) {
    if (docking.window.minimized()) {
        docking.state.SlideState = kNoSlide;
        docking.state.HoverTicks = 0;
        return;
    }
    if (PointerOverWindow(docking.window)) {
        PointerOver(docking);
    } else {
        PointerOff(docking);
    }
}

}  // namespace zorvik::docking
