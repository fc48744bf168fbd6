#include <algorithm>

#include "docking/docking.h"

namespace zorvik::docking {
namespace {

// Along its edge the window keeps its place, pulled in only as far as it
// must be to stand on the screen, as a drag would pull it.
int Along(int position, int size, int screenStart, int screenEnd) {
    return std::max(screenStart, std::min(position, screenEnd - size));
}

}  // namespace

// A slid-away window goes where a slide away would leave it on the new
// rectangle; its moves are made as that slide's final move is, so their
// notices decide nothing. A shown window goes flush with its edge, and the
// notices of its moves decide the edge as after a drag. A running slide
// stops, and the window counts as shown. A minimised window stays where it
// is: some window managers show a window again as soon as it moves.
void FollowScreenChange(Docking& docking) {
    DockingWindow& window = docking.window;
    DockingState& state = docking.state;
    if (state.DockEdge == kNotDocked || window.minimized()) {
        return;
    }
    const ui::Rect screen = window.screenRect();
    const bool slidAway = state.IsHidden != 0;
    state.SlideState = slidAway ? kSlidingAway : kNoSlide;
    switch (state.DockEdge) {
        case kLeftEdge:
            window.moveTop(Along(window.top(), window.height(), screen.top, screen.bottom));
            window.moveLeft(slidAway ? screen.left + state.VisibleStrip - window.width()
                                     : screen.left);
            break;
        case kTopEdge:
            window.moveLeft(Along(window.left(), window.width(), screen.left, screen.right));
            window.moveTop(slidAway ? screen.top + state.VisibleStrip - window.height()
                                    : screen.top);
            break;
        case kRightEdge:
            window.moveTop(Along(window.top(), window.height(), screen.top, screen.bottom));
            window.moveLeft(slidAway ? screen.right - state.VisibleStrip
                                     : screen.right - window.width());
            break;
        default:
            break;
    }
    state.SlideState = kNoSlide;
}

}  // namespace zorvik::docking
