#include "docking/docking.h"

namespace zorvik::docking {
namespace {

// One slide step: events are dispatched first (ticks among them, so a
// reversal, a drag or a minimise can happen here); the slide goes on only if
// it is still the running slide, the window still docked and not minimised.
// Then, after the pause, the slide's own position advances and the window
// moves there. False when the slide must stop, with no further move.
bool OneSlideStep(Docking& docking, int ownSlideState, int& position, int advance,
                  void (DockingWindow::*move)(int)) {
    DockingWindow& window = docking.window;
    window.processEvents();
    if (window.minimized()) {
        docking.state.SlideState = kNoSlide;
    }
    if (docking.state.SlideState != ownSlideState || docking.state.DockEdge == kNotDocked) {
        return false;
    }
    window.sleepMs(kStepPauseMs);
    position += advance;
    (window.*move)(position);
    return true;
}

// What every completed slide ends with.
void MakeTopmost(DockingWindow& window) {
    window.setAlwaysOnTop(true);
    window.raise();
    window.makeTopmost();
}

}  // namespace

// Each slide reads its moving coordinate and the screen's rectangle once and
// from then on only advances its own copy; a stopped slide returns without
// its final steps.
void SlideAway(Docking& docking) {
    DockingWindow& window = docking.window;
    DockingState& state = docking.state;
    state.SlideState = kSlidingAway;
    const ui::Rect screen = window.screenRect();
    switch (state.DockEdge) {
        case kLeftEdge: {
            int x = window.left();
            while (x > screen.left + kSlideMargin - window.width()) {
                if (!OneSlideStep(docking, kSlidingAway, x, -state.SlideStep,
                                  &DockingWindow::moveLeft)) {
                    return;
                }
            }
            window.moveLeft(screen.left + state.VisibleStrip - window.width());
            break;
        }
        case kRightEdge: {
            int x = window.left();
            while (x < screen.right - kSlideMargin) {
                if (!OneSlideStep(docking, kSlidingAway, x, state.SlideStep,
                                  &DockingWindow::moveLeft)) {
                    return;
                }
            }
            window.moveLeft(screen.right - state.VisibleStrip);
            break;
        }
        case kTopEdge: {
            int y = window.top();
            while (y > screen.top + kSlideMargin - window.height()) {
                if (!OneSlideStep(docking, kSlidingAway, y, -state.SlideStep,
                                  &DockingWindow::moveTop)) {
                    return;
                }
            }
            window.moveTop(screen.top + state.VisibleStrip - window.height());
            break;
        }
        default:
            break;
    }
    state.IsHidden = 1;
    state.SlideState = kNoSlide;
    // Ticks that came in while the slide ran counted the pointer off the
    // window; the count towards the slide back starts from nothing.
    state.HoverTicks = 0;
    MakeTopmost(window);
}

// The window rises above the other normal windows and slides back as a
// normal window; it is topmost again once it stands in full view.
void SlideBack(Docking& docking) {
    DockingWindow& window = docking.window;
    DockingState& state = docking.state;
    state.SlideState = kSlidingBack;
    state.IsHidden = 0;
    window.setAlwaysOnTop(true);
    window.setAlwaysOnTop(false);
    const ui::Rect screen = window.screenRect();
    switch (state.DockEdge) {
        case kTopEdge: {
            int y = window.top();
            while (y < screen.top - kSlideMargin) {
                if (!OneSlideStep(docking, kSlidingBack, y, state.SlideStep,
                                  &DockingWindow::moveTop)) {
                    return;
                }
            }
            window.moveTop(screen.top);
            break;
        }
        case kLeftEdge: {
            int x = window.left();
            while (x < screen.left - kSlideMargin) {
                if (!OneSlideStep(docking, kSlidingBack, x, state.SlideStep,
                                  &DockingWindow::moveLeft)) {
                    return;
                }
            }
            window.moveLeft(screen.left);
            break;
        }
        case kRightEdge: {
            int x = window.left();
            while (x > screen.right - window.width() + kSlideMargin) {
                if (!OneSlideStep(docking, kSlidingBack, x, -state.SlideStep,
                                  &DockingWindow::moveLeft)) {
                    return;
                }
            }
            window.moveLeft(screen.right - window.width());
            break;
        }
        default:
            break;
    }
    state.SlideState = kNoSlide;
    state.HoverTicks = 0;
    window.activate();
    MakeTopmost(window);
}

}  // namespace zorvik::docking
