#pragma once

#include <gtest/gtest.h>

#include "docking/docking.h"
#include "fake_docking_window.h"

namespace zorvik::docking {

inline constexpr ui::Size kScreen{1920, 1080};
inline constexpr int kWidth = 512;
inline constexpr int kHeight = 334;

// The main window's rectangle with its top-left corner at (left, top).
inline ui::Rect WindowAt(int left, int top) {
    return ui::Rect{left, top, left + kWidth, top + kHeight};
}

// A 512 x 334 window at (50, 50) on a 1920 x 1080 screen, docking set up.
class DockingTest : public testing::Test {
protected:
    DockingTest() { SetUpDocking(docking); }

    // Puts the window at (left, top) and lets the docking decide there, as a
    // drag that ends there would.
    void dragTo(int left, int top) {
        ui::WindowMessage moving = ui::MovingMessage{WindowAt(left, top)};
        window.send(moving);
        ui::WindowMessage exit = ui::ExitSizeMoveMessage{};
        window.send(exit);
    }

    // The operations asked for from now on.
    void forgetOperations() { window.operations.clear(); }

    FakeDockingWindow window{WindowAt(50, 50), kScreen};
    Docking docking{window};
    const DockingState& state = docking.state;
};

}  // namespace zorvik::docking
