#pragma once

#include "platform/ui/window_message.h"

namespace zorvik::docking {

// DockEdge values; there is no bottom docking.
inline constexpr int kNotDocked = 0;
inline constexpr int kLeftEdge = 1;
inline constexpr int kTopEdge = 2;
inline constexpr int kRightEdge = 3;

// SlideState values.
inline constexpr int kNoSlide = 0;
inline constexpr int kSlidingAway = 1;
inline constexpr int kSlidingBack = 2;

inline constexpr int kDockTimerId = 1036;
inline constexpr int kDockTimerPeriodMs = 100;
// Ticks of one kind in a row before a slide starts.
inline constexpr int kHoverThreshold = 10;
inline constexpr int kStepPauseMs = 10;
// A slide steps while more than this many pixels remain to go.
inline constexpr int kSlideMargin = 7;
// The main window's designed size, the least a sizing may give it.
inline constexpr ui::Size kMinimumTrackSize{512, 334};

// The docking state of the main window, all 0 until the set-up.
struct DockingState {
    // The window's procedure before docking; every message goes on to it.
    ui::WindowProcedure PreviousWindowProc;
    // Pixels per slide step.
    int SlideStep = 0;
    // Pixels of the window left on screen once it has slid away.
    int VisibleStrip = 0;
    int DockEdge = kNotDocked;
    int SlideState = kNoSlide;
    // 1 while the window stands slid away.
    int IsHidden = 0;
    // kDockTimerId while the docking timer runs, else 0.
    int DockTimerId = 0;
    // Consecutive ticks counted towards a slide, 0 to 9 between ticks.
    int HoverTicks = 0;
};

}  // namespace zorvik::docking
