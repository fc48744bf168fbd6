// The edge decision, the clamp of a drag, the hidden flag and the one
// docking timer.
#include <algorithm>
#include <string>

#include "docking_fixture.h"

namespace zorvik::docking {
namespace {

// One row of the edge decision: the window's top-left corner relative to the screen's corner, the
// edge expected, and where the window must end up.
struct Decision {
    int left;
    int top;
    int edge;
    ui::Point placed;
};

// Relative to the screen's corner. Screen 1920 wide; the window is 512 wide,
// so W - width = 1408.
const Decision kDecisions[] = {
    {50, 50, kNotDocked, {50, 50}},     {50, 1, kTopEdge, {50, 0}},
    {50, -40, kTopEdge, {50, 0}},       {50, 2, kNotDocked, {50, 2}},
    {1, 50, kLeftEdge, {0, 50}},        {-30, 50, kLeftEdge, {0, 50}},
    {2, 50, kNotDocked, {2, 50}},       {1407, 50, kRightEdge, {1408, 50}},  // right edge at W - 1
    {1500, 50, kRightEdge, {1408, 50}}, {1406, 50, kNotDocked, {1406, 50}},  // right edge at W - 2
    {0, 0, kTopEdge, {0, 0}},  // the top edge is tested first
    {1, 1, kTopEdge, {1, 0}},           {1407, 1, kTopEdge, {1407, 0}},
};

using EdgeOnAnyScreen = OnAnyScreen;
// Each test below runs once per corner in kScreenCorners, so every expected position is checked at
// offsets (0, 0), (960, 0) and (960, 200).
INSTANTIATE_TEST_SUITE_P(Primary, EdgeOnAnyScreen, kScreenCorners, ScreenCornerName);

// The rows show a zone of one pixel: top at 1 or less is the top edge, left at 1 or less the left
// edge, and left at 1407 or more the right edge, since 1920 - 512 - 1 = 1407. A docked window is
// pulled flush, for example left 1500 to 1408.
TEST_P(EdgeOnAnyScreen, DecidesTheEdgeAtItsBoundsAndPlacesTheWindowFlush) {
    for (const Decision& row : kDecisions) {
        SCOPED_TRACE(testing::Message() << "left " << row.left << ", top " << row.top);
        window.place(at(row.left, row.top));
        DecideDockEdge(docking);
        EXPECT_EQ(state.DockEdge, row.edge);
        EXPECT_EQ(window.rect(), at(row.placed.x, row.placed.y));
        // DockTimerId is kDockTimerId exactly while docked and 0 otherwise, and the fake window
        // must agree that the timer really runs.
        EXPECT_EQ(state.DockTimerId, row.edge == kNotDocked ? 0 : kDockTimerId);
        EXPECT_EQ(window.timerRuns(kDockTimerId), row.edge != kNotDocked);
    }
}

// Placing at top 1 moves the window to top 0, and that move's notice runs the decision again
// inside the first one; the expectation is two moves to the same top and a single "set timer".
TEST_P(EdgeOnAnyScreen, TheNestedDecisionOfTheMoveNoticeStartsNoSecondTimer) {
    window.place(at(300, 1));
    DecideDockEdge(docking);
    const std::string flush = "top " + std::to_string(y(0));
    EXPECT_EQ(window.operations, (std::vector<std::string>{flush, flush, "set timer"}))
        << "the notice of the first move decides again, nested; its own move does nothing";
}

// Docking left, then top, then right sets the timer only once, because it is kept across a change
// of edge.
TEST_P(EdgeOnAnyScreen, OneTimerAcrossEdgesStoppedWhenNoEdgeIsFound) {
    dragTo(0, 300);
    dragTo(300, 0);
    dragTo(1408, 300);
    EXPECT_EQ(std::count(window.operations.begin(), window.operations.end(), "set timer"), 1);
    EXPECT_EQ(state.DockEdge, kRightEdge);

    forgetOperations();
    // At (600, 300) no clamp applies and no edge is found, so killing the timer is the only
    // operation.
    dragTo(600, 300);
    EXPECT_EQ(window.operations, std::vector<std::string>{"kill timer"});
    EXPECT_EQ(state.DockTimerId, 0);
    EXPECT_FALSE(window.timerRuns(kDockTimerId));

    dragTo(0, 300);
    EXPECT_EQ(state.DockTimerId, kDockTimerId);
    EXPECT_TRUE(window.timerRuns(kDockTimerId));
}

// failTimers makes every setTimer fail, so the window still docks but DockTimerId stays 0 and each
// later docking tries to start the timer again.
TEST_P(EdgeOnAnyScreen, ATimerThatCannotStartIsTriedAgainAtTheNextDocking) {
    window.failTimers();
    dragTo(0, 300);
    EXPECT_EQ(state.DockEdge, kLeftEdge);
    EXPECT_EQ(state.DockTimerId, 0);
    forgetOperations();
    dragTo(0, 400);
    // dragTo sends a moving message and then the end of the drag, and each of the two decides and
    // tries.
    EXPECT_EQ(std::count(window.operations.begin(), window.operations.end(), "set timer"), 2)
        << "the move and the end of the drag each try";
}

// One row of the clamp: a label, the rectangle a drag proposes, and the rectangle ClampWindowRect
// must leave.
struct Clamp {
    const char* what;
    ui::Rect proposed;
    ui::Rect clamped;
};

// Relative to the screen's corner. W 1920, H 1080; the window 512 x 334.
const Clamp kClamps[] = {
    {"left 1 pulled to 0", WindowAt(1, 300), WindowAt(0, 300)},
    {"left beyond the screen", WindowAt(-200, 300), WindowAt(0, 300)},
    {"left 2 stays", WindowAt(2, 300), WindowAt(2, 300)},
    {"top 1 pulled to 0", WindowAt(300, 1), WindowAt(300, 0)},
    {"top 2 stays", WindowAt(300, 2), WindowAt(300, 2)},
    {"right at W - 1 pulled flush", WindowAt(1407, 300), WindowAt(1408, 300)},
    {"right beyond the screen", WindowAt(1800, 300), WindowAt(1408, 300)},
    {"right at W - 2 stays", WindowAt(1406, 300), WindowAt(1406, 300)},
    {"bottom beyond H pulled back", WindowAt(300, 747), WindowAt(300, 746)},
    {"bottom at H stays", WindowAt(300, 746), WindowAt(300, 746)},
    {"bottom H - 1 stays: no zone", WindowAt(300, 745), WindowAt(300, 745)},
    {"a top-left corner", WindowAt(-50, -50), WindowAt(0, 0)},
    {"a bottom-right corner", WindowAt(1900, 1000), WindowAt(1408, 746)},
};

// Rows show the bottom limit at 1080 - 334 = 746 with no snap zone there, unlike the one-pixel
// zone at the left, top and right edges.
TEST_P(EdgeOnAnyScreen, ADragStaysOnTheScreenAndSnapsWithinAPixelOfAnEdge) {
    for (const Clamp& row : kClamps) {
        SCOPED_TRACE(row.what);
        ui::Rect rect = shifted(row.proposed);
        ClampWindowRect(docking, rect);
        EXPECT_EQ(rect, shifted(row.clamped));
    }
}

// The proposed rectangle is 100 x 700; the result is 512 x 334 with its left pulled to 0.
TEST_P(EdgeOnAnyScreen, TheClampTakesTheSizeFromTheWindowNotFromTheRectangle) {
    ui::Rect rect = shifted(ui::Rect{-10, 500, 90, 1200});  // 100 x 700 proposed
    ClampWindowRect(docking, rect);
    EXPECT_EQ(rect, shifted(ui::Rect{0, 746, 512, 1080}));
}

// The drag proposes (-80, 900); the clamp gives (0, 746), and left 0 then docks at the left edge
// while top 746 docks nowhere.
TEST_P(EdgeOnAnyScreen, ADraggedWindowMovesWhereTheClampPutsIt) {
    dragTo(-80, 900);
    EXPECT_EQ(window.rect(), at(0, 746));
    EXPECT_EQ(state.DockEdge, kLeftEdge);
}

// One row of the return: the edge named, where a finished slide away leaves the window, and where
// it shows again.
struct SlidAway {
    const char* edge;
    ui::Rect at;
    ui::Rect back;
};

// Three pixels stay on the screen: left 3 - 512 = -509, top 3 - 334 = -331, right 1920 - 3 = 1917.
const SlidAway kSlidAway[] = {
    {"left", WindowAt(3 - kWidth, 300), WindowAt(0, 300)},
    {"top", WindowAt(300, 3 - kHeight), WindowAt(300, 0)},
    {"right", WindowAt(1920 - 3, 300), WindowAt(1408, 300)},
};

// The window docks first, then stands at its slid-away place with IsHidden set; a move notice
// there must bring it back in one step, with no "sleep 10" operation of a slide.
TEST_P(EdgeOnAnyScreen, AMoveNoticeWhileSlidAwayBringsTheWindowBackAtOnce) {
    for (const SlidAway& row : kSlidAway) {
        SCOPED_TRACE(row.edge);
        window.place(shifted(row.back));
        DecideDockEdge(docking);
        window.place(shifted(row.at));  // where a completed slide away leaves it
        docking.state.IsHidden = 1;
        forgetOperations();

        ui::WindowMessage moved = ui::MovedMessage{ui::Point{x(row.at.left), y(row.at.top)}};
        window.send(moved);
        EXPECT_EQ(window.rect(), shifted(row.back));
        EXPECT_EQ(state.IsHidden, 0);
        EXPECT_EQ(std::count(window.operations.begin(), window.operations.end(), "sleep 10"), 0)
            << "no slide";
    }
}

// UpdateHiddenFlag gives 1 only at the exact slid-away positions -509, -331 and 1917; one pixel
// further into view, the flag is 0.
TEST_P(EdgeOnAnyScreen, TheHiddenFlagHoldsOnlyAtTheEndPositionsOfASlideAway) {
    struct Row {
        ui::Rect at;
        int hidden;
    };
    const Row rows[] = {
        {WindowAt(-509, 300), 1}, {WindowAt(-508, 300), 0}, {WindowAt(300, -331), 1},
        {WindowAt(300, -330), 0}, {WindowAt(1917, 300), 1}, {WindowAt(1916, 300), 0},
    };
    for (const Row& row : rows) {
        window.place(shifted(row.at));
        UpdateHiddenFlag(docking);
        EXPECT_EQ(state.IsHidden, row.hidden) << row.at.left << ", " << row.at.top;
    }
}

// One row of a screen change: the old screen, the window and docking state on it, the new screen,
// and the window's expected place there.
struct ScreenChange {
    const char* what;
    ui::Rect before;  // the screen, and the window as it stands there
    ui::Rect window;
    int edge;
    int hidden;
    ui::Rect after;  // the new screen, and the window's place on it
    ui::Rect placed;
};

// kRightOfAnother and kRightOfAndBelow are 1920 x 1080 like kWide but start at (960, 0) and (960,
// 200).
const ui::Rect kWide{0, 0, 1920, 1080};
const ui::Rect kNarrow{0, 0, 1280, 1024};
const ui::Rect kRightOfAnother{960, 0, 2880, 1080};
const ui::Rect kRightOfAndBelow{960, 200, 2880, 1280};

// Rows show the window keeping its distance to its docked edge: a right strip at 1917 goes to 1280
// - 3 = 1277, a left one at -509 to 960 - 509 = 451, a top one at -331 to 200 - 331 = -131, a top
// 900 is pulled up to 1024 - 334 = 690, and an undocked window stays put.
const ScreenChange kScreenChanges[] = {
    {"slid away right, narrower", kWide, WindowAt(1917, 300), kRightEdge, 1, kNarrow,
     WindowAt(1277, 300)},
    {"shown right, narrower", kWide, WindowAt(1408, 300), kRightEdge, 0, kNarrow,
     WindowAt(768, 300)},
    {"shown right, wider", kNarrow, WindowAt(768, 300), kRightEdge, 0, kWide, WindowAt(1408, 300)},
    {"slid away right, lower, pulled up", kWide, WindowAt(1917, 900), kRightEdge, 1, kNarrow,
     WindowAt(1277, 690)},
    {"slid away left, moved right", kWide, WindowAt(-509, 300), kLeftEdge, 1, kRightOfAnother,
     WindowAt(451, 300)},
    {"shown left, moved right", kWide, WindowAt(0, 300), kLeftEdge, 0, kRightOfAnother,
     WindowAt(960, 300)},
    {"slid away top, moved right and down", kWide, WindowAt(300, -331), kTopEdge, 1,
     kRightOfAndBelow, WindowAt(960, -131)},
    {"shown top, moved right and down", kWide, WindowAt(300, 0), kTopEdge, 0, kRightOfAndBelow,
     WindowAt(960, 200)},
    {"slid away left, moved back", kRightOfAnother, WindowAt(451, 300), kLeftEdge, 1, kWide,
     WindowAt(-509, 300)},
    {"not docked", kWide, WindowAt(1500, 300), kNotDocked, 0, kNarrow, WindowAt(1500, 300)},
};

// After each change the edge and hidden flag are kept, no slide is running, and no slide steps
// were taken.
TEST_F(DockingTest, AScreenChangeTakesTheDockedWindowToItsEdgeOfTheNewRectangle) {
    for (const ScreenChange& row : kScreenChanges) {
        SCOPED_TRACE(row.what);
        window.setScreen(row.before);
        window.place(row.window);
        docking.state.DockEdge = row.edge;
        docking.state.IsHidden = row.hidden;
        forgetOperations();

        window.changeScreen(row.after);
        EXPECT_EQ(window.rect(), row.placed);
        EXPECT_EQ(state.DockEdge, row.edge);
        EXPECT_EQ(state.IsHidden, row.hidden);
        EXPECT_EQ(state.SlideState, kNoSlide);
        EXPECT_EQ(std::count(window.operations.begin(), window.operations.end(), "sleep 10"), 0)
            << "no slide";
    }
}

// Though the new screen is narrower, a minimised window is neither moved nor undocked.
TEST_F(DockingTest, AScreenChangeLeavesAMinimisedWindowWhereItIs) {
    window.setScreen(kWide);
    window.place(WindowAt(1408, 300));
    docking.state.DockEdge = kRightEdge;
    window.setMinimized(true);

    window.changeScreen(kNarrow);
    EXPECT_EQ(window.rect(), WindowAt(1408, 300));
    EXPECT_EQ(state.DockEdge, kRightEdge);
}

}  // namespace
}  // namespace zorvik::docking
