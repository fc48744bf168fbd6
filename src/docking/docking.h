#pragma once

#include "docking/docking_state.h"
#include "docking/docking_window.h"

namespace zorvik::docking {

// The docking of one window: the window's operations and its docking state.
// Its routines run on the GUI thread, nested in one another through the
// window's events; it must stay where it is from the set-up on, as long as
// the window lives.
struct Docking {
    explicit Docking(DockingWindow& dockedWindow) : window(dockedWindow) {}
    Docking(const Docking&) = delete;
    Docking& operator=(const Docking&) = delete;

    DockingWindow& window;
    DockingState state;
};

// Puts DockWindowProc in front of the window's procedure and sets the slide
// step and the visible strip. The first thing the created event does.
void SetUpDocking(Docking& docking);

// Every message of the window passes here before the window's own handling.
void DockWindowProc(Docking& docking, ui::WindowMessage& message);

// Keeps a dragged window on the primary screen, flush with the left, top or
// right edge once it comes within a pixel of it.
void ClampWindowRect(const Docking& docking, ui::Rect& rect);
// Sets the least size a sizing may give the window.
void ClampWindowRect(ui::MinMaxQueryMessage& limits);

// Decides the edge from the window's position, moves the window flush with
// it and starts or stops the docking timer.
void DecideDockEdge(Docking& docking);
// IsHidden from whether the window stands where a completed slide away
// leaves it.
void UpdateHiddenFlag(Docking& docking);
// Takes the docked window to its edge of the primary screen's new rectangle.
void FollowScreenChange(Docking& docking);

// The docking timer's routine.
void DockTimerProc(Docking& docking);
void DockTimerTick(Docking& docking);

// Slide the docked window out of view across its edge, and back.
void SlideAway(Docking& docking);
void SlideBack(Docking& docking);

}  // namespace zorvik::docking
