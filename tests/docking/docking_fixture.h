#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "docking/docking.h"
#include "fake_docking_window.h"

namespace zorvik::ui {
inline void PrintTo(const Point& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}
}  // namespace zorvik::ui

namespace zorvik::docking {

inline constexpr ui::Rect kScreen{0, 0, 1920, 1080};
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

// The same, on a 1920 x 1080 primary screen whose top-left corner is the
// parameter; other screens lie left of it and above it. Positions in the
// tests are given relative to that corner.
class OnAnyScreen : public DockingTest, public testing::WithParamInterface<ui::Point> {
protected:
    OnAnyScreen() {
        window.setScreen(ui::Rect{x(0), y(0), x(1920), y(1080)});
        window.place(at(50, 50));
    }

    // Screen coordinates from coordinates relative to the screen's corner.
    int x(int left) const { return GetParam().x + left; }
    int y(int top) const { return GetParam().y + top; }
    // The window's rectangle with its top-left corner at (left, top).
    ui::Rect at(int left, int top) const { return WindowAt(x(left), y(top)); }
    ui::Rect shifted(ui::Rect rect) const {
        return ui::Rect{x(rect.left), y(rect.top), x(rect.right), y(rect.bottom)};
    }
    void dragTo(int left, int top) { DockingTest::dragTo(x(left), y(top)); }
};

// A primary screen at (0, 0), and primary screens right of and below others.
inline const auto kScreenCorners =
    testing::Values(ui::Point{0, 0}, ui::Point{960, 0}, ui::Point{960, 200});

inline std::string ScreenCornerName(const testing::TestParamInfo<ui::Point>& info) {
    return "At" + std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
}

}  // namespace zorvik::docking
