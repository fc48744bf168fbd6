// The docking timer and the slides, on the fake window's clock: the timer
// ticks every 100 ms, and every slide step sleeps 10 ms.
#include <algorithm>
#include <string>
#include <vector>

#include "docking_fixture.h"

namespace zorvik::docking {
namespace {

// The window's moves among `operations`, as "left x" or "top y".
std::vector<std::string> Moves(const std::vector<std::string>& operations) {
    // Order is kept while sleeps, timers and on-top changes are dropped, so moves[i] is the i-th
    // position the docking asked for.
    std::vector<std::string> moves;
    std::copy_if(
        operations.begin(), operations.end(), std::back_inserter(moves),
        [](const std::string& op) { return op.starts_with("left ") || op.starts_with("top "); });
    return moves;
}

long Count(const std::vector<std::string>& operations, const std::string& op) {
    return std::count(operations.begin(), operations.end(), op);
}

// The operations after the last occurrence of `op`.
std::vector<std::string> After(const std::vector<std::string>& operations, const std::string& op) {
    // The reverse search finds the last occurrence, and base() points just after it, so the result
    // starts right after `op`. With no occurrence, rend().base() is begin() and every operation
    // comes back.
    const auto last = std::find(operations.rbegin(), operations.rend(), op);
    return std::vector<std::string>(last.base(), operations.end());
}

// One row of kSlides gives the slide function, the dock edge, the start rectangle, the number of
// steps of 15 pixels, the coordinate the last step reaches and the exact end.
struct Slide {
    const char* what;
    void (*slide)(Docking&);
    int edge;
    ui::Rect from;
    int steps;
    int lastStep;  // the moving coordinate; unused when no step is made
    int end;
};

// Relative to the screen's corner; the top edge moves the top, the others
// the left.
const Slide kSlides[] = {
    {"left away", &SlideAway, kLeftEdge, WindowAt(0, 300), 34, -510, -509},
    {"left back", &SlideBack, kLeftEdge, WindowAt(-509, 300), 34, 1, 0},
    {"top away", &SlideAway, kTopEdge, WindowAt(300, 0), 22, -330, -331},
    {"top back", &SlideBack, kTopEdge, WindowAt(300, -331), 22, -1, 0},
    {"right away", &SlideAway, kRightEdge, WindowAt(1408, 300), 34, 1918, 1917},
    {"right back", &SlideBack, kRightEdge, WindowAt(1917, 300), 34, 1407, 1408},
    // The margin of 7 pixels.
    {"away with 7 on screen", &SlideAway, kLeftEdge, WindowAt(-505, 300), 0, 0, -509},
    {"away with 8 on screen", &SlideAway, kLeftEdge, WindowAt(-504, 300), 1, -519, -509},
    {"back with 7 off screen", &SlideBack, kLeftEdge, WindowAt(-7, 300), 0, 0, 0},
    {"back with 8 off screen", &SlideBack, kTopEdge, WindowAt(300, -8), 1, 7, 0},
    {"right away with 7 on", &SlideAway, kRightEdge, WindowAt(1913, 300), 0, 0, 1917},
    {"right back with 7 off", &SlideBack, kRightEdge, WindowAt(1401, 300), 0, 0, 1408},
};

using SlidesOnAnyScreen = OnAnyScreen;
// Each TEST_P below runs once per entry of kScreenCorners, and the tables' numbers are relative to
// that corner.
INSTANTIATE_TEST_SUITE_P(Primary, SlidesOnAnyScreen, kScreenCorners, ScreenCornerName);

TEST_P(SlidesOnAnyScreen, StepBy15AfterA10MsSleepAndEndAtTheExactPosition) {
    // For example, "left away" starts at 0 and steps to -15, -30, ... -510 in 34 steps, and one
    // more move puts it at exactly -509. "top away" needs 22 steps to -330 before its -331.
    for (const Slide& row : kSlides) {
        SCOPED_TRACE(row.what);
        // Only DockEdge is set per row; other docking state stays as the previous row's slide left
        // it.
        window.place(shifted(row.from));
        docking.state.DockEdge = row.edge;
        forgetOperations();
        row.slide(docking);

        const auto move = [&](int coordinate) {
            return row.edge == kTopEdge ? "top " + std::to_string(y(coordinate))
                                        : "left " + std::to_string(x(coordinate));
        };
        const std::vector<std::string> moves = Moves(window.operations);
        // One move per step plus the final exact move, so a 0-step row inside the 7-pixel margin
        // shows a single move straight to its end.
        ASSERT_EQ(moves.size(), static_cast<std::size_t>(row.steps + 1));
        EXPECT_EQ(moves.back(), move(row.end));
        // At -504, with 8 pixels on screen, one step overshoots to -519 before the final -509, so
        // the last step can lie beyond the end.
        if (row.steps > 0) {
            EXPECT_EQ(moves[moves.size() - 2], move(row.lastStep));
        }
        EXPECT_EQ(Count(window.operations, "sleep 10"), row.steps);
        EXPECT_EQ(state.SlideState, kNoSlide);
        EXPECT_EQ(state.IsHidden, row.slide == &SlideAway ? 1 : 0);
        EXPECT_TRUE(window.alwaysOnTop());
        // A slide away ends with on top, raise and topmost; a slide back activates the window
        // first and then does the same.
        EXPECT_EQ(After(window.operations, move(row.end)),
                  row.slide == &SlideAway
                      ? (std::vector<std::string>{"on top 1", "raise", "topmost"})
                      : (std::vector<std::string>{"activate", "on top 1", "raise", "topmost"}));
    }
}

TEST_F(DockingTest, SlideBackStartsAsANormalWindowRaisedAboveTheOthers) {
    window.place(WindowAt(-509, 300));
    docking.state.DockEdge = kLeftEdge;
    docking.state.IsHidden = 1;
    forgetOperations();
    SlideBack(docking);
    // The window goes on top and straight back to normal before the first 10 ms step, with no
    // other operation in between.
    ASSERT_GE(window.operations.size(), 3u);
    EXPECT_EQ(window.operations[0], "on top 1");
    EXPECT_EQ(window.operations[1], "on top 0");
    EXPECT_EQ(window.operations[2], "sleep 10") << "IsHidden was cleared before any step";
}

// One row gives where the slid-away window stands, the pointer, and whether a single tick counts
// the pointer as over it (1) or not (0).
struct PointerBound {
    const char* what;
    ui::Rect slidAway;
    int edge;
    ui::Point pointer;
    int hoverTicks;
};

// Relative to the screen's corner. A window slid away to the left reacts to
// columns 0 to 3; to the top, rows 0 to 3; to the right, columns W - 3 to
// W - 1.
const PointerBound kPointerBounds[] = {
    {"left, column 0", WindowAt(-509, 300), kLeftEdge, {0, 400}, 1},
    {"left, column 3", WindowAt(-509, 300), kLeftEdge, {3, 400}, 1},
    {"left, column 4", WindowAt(-509, 300), kLeftEdge, {4, 400}, 0},
    {"left, row below", WindowAt(-509, 300), kLeftEdge, {1, 634}, 1},
    {"left, two rows below", WindowAt(-509, 300), kLeftEdge, {1, 635}, 0},
    {"top, row 3", WindowAt(300, -331), kTopEdge, {400, 3}, 1},
    {"top, row 4", WindowAt(300, -331), kTopEdge, {400, 4}, 0},
    {"right, column W - 3", WindowAt(1917, 300), kRightEdge, {1917, 400}, 1},
    {"right, column W - 4", WindowAt(1917, 300), kRightEdge, {1916, 400}, 0},
    {"right, column W - 1", WindowAt(1917, 300), kRightEdge, {1919, 400}, 1},
};

TEST_P(SlidesOnAnyScreen, ThePointerCountsAsOverTheSlidAwayWindowUpToOnePastItsLastPixel) {
    // The same rule holds vertically: for the window at row 300, row 634 counts and row 635 does
    // not.
    for (const PointerBound& row : kPointerBounds) {
        SCOPED_TRACE(row.what);
        window.place(shifted(row.slidAway));
        docking.state.DockEdge = row.edge;
        // IsHidden and a zero HoverTicks are set by hand, so the single direct tick decides from
        // the pointer alone, with no clock involved.
        docking.state.IsHidden = 1;
        docking.state.HoverTicks = 0;
        window.setPointer(ui::Point{x(row.pointer.x), y(row.pointer.y)});
        DockTimerTick(docking);
        EXPECT_EQ(state.HoverTicks, row.hoverTicks);
    }
}

// Docked to the left at (0, 300) at time 0: the timer ticks at 100, 200...
class TimedDockingTest : public DockingTest {
protected:
    TimedDockingTest() {
        // The pointer starts off the window, so every tick counts towards a slide away.
        window.setPointer(kOff);
        dragTo(0, 300);
        forgetOperations();
    }

    // Lets the pointer stay off the window until it has slid away, and for
    // one tick more, which starts the count afresh. Ends 40 ms after a tick.
    void slideAwayByTicks() {
        // The tenth tick, at 1000, slides the window away, and its 34 sleeps of 10 ms carry the
        // clock to 1340.
        window.runFor(1000);
        ASSERT_EQ(window.rect(), WindowAt(-509, 300));
        ASSERT_EQ(state.IsHidden, 1);
        window.runFor(100);
        ASSERT_EQ(state.HoverTicks, 0);
        forgetOperations();
    }

    // Any 10 ms sleep in the log means a slide step was taken since the log was last cleared.
    bool sliding() const { return Count(window.operations, "sleep 10") > 0; }

    static constexpr ui::Point kOff{1000, 900};
    static constexpr ui::Point kOnStrip{1, 400};
};

TEST_F(TimedDockingTest, TenTicksOffTheDockedWindowSlideItAway) {
    // Ticks at 100 through 900 make nine; the tenth, at 1000, lies one millisecond beyond.
    window.runFor(999);
    EXPECT_EQ(state.HoverTicks, 9);
    EXPECT_FALSE(sliding());
    window.runFor(1);
    EXPECT_EQ(window.rect(), WindowAt(-509, 300));
    EXPECT_EQ(state.IsHidden, 1);
    EXPECT_EQ(window.now(), 1000 + 34 * 10) << "the slide ran inside the tenth tick";

    window.runFor(3000);
    // The 34 steps and the final move make 35, and later ticks with the pointer off move nothing.
    EXPECT_EQ(Moves(window.operations).size(), 35u) << "a slid-away window stays";
}

TEST_F(TimedDockingTest, ATickOverTheWindowStartsTheCountAgain) {
    // The tick at 500 sees the pointer over the window and restarts the count. Ticks 600 through
    // 1500 make ten off it, so the slide starts at 1500.
    window.at(450, [&] { window.setPointer({100, 400}); });
    window.at(550, [&] { window.setPointer(kOff); });
    window.runFor(1499);
    EXPECT_FALSE(sliding());
    window.runFor(1);
    EXPECT_TRUE(sliding());
    EXPECT_EQ(state.IsHidden, 1);
}

TEST_F(TimedDockingTest, NothingIsCountedWhileNotDocked) {
    dragTo(600, 300);
    ASSERT_EQ(state.DockEdge, kNotDocked);
    EXPECT_FALSE(window.timerRuns(kDockTimerId)) << "an undocked window runs no timer";
    // A tick while undocked clears a count left over from before.
    docking.state.HoverTicks = 5;
    DockTimerTick(docking);
    EXPECT_EQ(state.HoverTicks, 0);
    window.runFor(3000);
    EXPECT_FALSE(sliding());
}

TEST_F(TimedDockingTest, TenTicksOnTheStripSlideTheWindowBackAndATickOffStartsAgain) {
    slideAwayByTicks();
    const long start = window.now();
    window.at(start + 1, [&] { window.setPointer(kOnStrip); });
    window.at(start + 450, [&] { window.setPointer(kOff); });  // one tick off the strip
    window.at(start + 550, [&] { window.setPointer(kOnStrip); });
    // The ticks come at start + 60, + 160...; the one at + 460 is off.
    window.runFor(1459);
    // The reset tick is at + 460, and ticks + 560 through + 1460 make ten on the strip, so
    // runFor(1459) stops one millisecond before the slide back.
    EXPECT_FALSE(sliding());
    window.runFor(1);
    EXPECT_EQ(window.rect(), WindowAt(0, 300));
    EXPECT_EQ(state.IsHidden, 0);
    // Exactly one activate comes, from the end of the completed slide back.
    EXPECT_EQ(Count(window.operations, "activate"), 1);
}

// On a busy machine a slide away takes long, and ticks with the pointer still
// off the window come in while it runs. The pointer reaches the strip just as
// the slide ends: the count towards the slide back starts from nothing.
TEST_F(TimedDockingTest, AfterASlowSlideAwayTheSlideBackWaitsTenTicksOnTheStrip) {
    window.setEventProcessingCost(10);  // a step takes 20 ms, the slide 680 ms
    int ticksAtFirstStep = -1;
    int ticksAtStrip = -1;
    int ticksAtSlideBack = -1;
    ui::WindowProcedure next;
    // A front procedure watches the move notices and passes every message to the previous chain,
    // so own handling still moves the window. `next` is set by the assignment before any message
    // arrives, because setProcedure sends none.
    next = window.setProcedure([&](ui::WindowMessage& message) {
        if (const auto* moved = std::get_if<ui::MovedMessage>(&message)) {
            if (ticksAtFirstStep < 0) {
                ticksAtFirstStep = window.ticks();
            } else if (moved->position.x == 3 - kWidth && ticksAtStrip < 0) {
                window.setPointer(kOnStrip);
                ticksAtStrip = window.ticks();
            } else if (ticksAtStrip >= 0 && ticksAtSlideBack < 0) {
                ticksAtSlideBack = window.ticks();
            }
        }
        next(message);
    });
    window.runFor(4000);

    ASSERT_GE(ticksAtStrip, 0) << "the slide away ended";
    EXPECT_GE(ticksAtStrip - ticksAtFirstStep, 5) << "ticks came in during the slide away";
    ASSERT_GE(ticksAtSlideBack, 0) << "the window slid back";
    // Ticks taken during the slow slide away must not count towards the slide back: exactly the
    // threshold of ticks passes after the pointer reached the strip.
    EXPECT_EQ(ticksAtSlideBack - ticksAtStrip, kHoverThreshold);
    EXPECT_EQ(window.rect(), WindowAt(0, 300));
}

TEST_F(TimedDockingTest, AfterTheScreenNarrowedTheStripOfTheNewRightEdgeBringsTheWindowBack) {
    dragTo(1408, 300);
    window.runFor(1000);
    ASSERT_EQ(window.rect(), WindowAt(1917, 300));
    // Narrowing the screen to 1280 makes the docking bring the strip onto the new right edge, 3
    // pixels in at 1277.
    window.changeScreen(ui::Rect{0, 0, 1280, 1024});
    ASSERT_EQ(window.rect(), WindowAt(1277, 300)) << "its strip on the screen";

    window.setPointer({1279, 400});
    window.runFor(3000);
    EXPECT_EQ(window.rect(), WindowAt(768, 300));
    EXPECT_EQ(state.IsHidden, 0);
    EXPECT_EQ(state.DockEdge, kRightEdge);
}

TEST_F(TimedDockingTest, AScreenChangeStopsASlideAndTheNextSlideEndsOnTheNewRectangle) {
    // At 1100 the slide away that began at 1000 is still under way, and the change moves the
    // screen's left edge to 960.
    window.at(1100, [&] { window.changeScreen(ui::Rect{960, 0, 2880, 1080}); });
    int movesAtChange = 0;
    // Any move logged after this count would have come from the stopped slide.
    window.at(1101, [&] { movesAtChange = static_cast<int>(Moves(window.operations).size()); });
    window.runFor(1102);
    EXPECT_EQ(window.rect(), WindowAt(960, 300)) << "flush with the new left edge";
    EXPECT_EQ(state.IsHidden, 0);
    EXPECT_EQ(state.SlideState, kNoSlide);
    EXPECT_EQ(static_cast<int>(Moves(window.operations).size()), movesAtChange)
        << "the stopped slide made no further move";

    window.runFor(3000);
    // The next slide away ends 509 left of the new left edge: 960 - 509 = 451.
    EXPECT_EQ(window.rect(), WindowAt(451, 300)) << "slid away across the new left edge";
    EXPECT_EQ(state.IsHidden, 1);
}

TEST_F(TimedDockingTest, AMinimisedWindowDoesNotSlideUntilItIsShownAgain) {
    window.setMinimized(true);
    window.runFor(4550);  // 45 ticks
    EXPECT_EQ(Moves(window.operations), std::vector<std::string>{});
    EXPECT_EQ(state.HoverTicks, 0) << "nothing counted";
    EXPECT_TRUE(window.timerRuns(kDockTimerId)) << "still docked";

    window.setMinimized(false);
    // The count restarts on being shown at 4550. Ticks 4600 through 5400 make nine by 5499, and
    // the tenth, at 5500, falls in the next runFor.
    window.runFor(949);
    EXPECT_FALSE(sliding()) << "the count started when it was shown";
    window.runFor(1000);
    EXPECT_EQ(window.rect(), WindowAt(-509, 300));
    EXPECT_EQ(state.IsHidden, 1);
}

TEST_F(TimedDockingTest, ASlideAwayStopsWhenTheWindowIsMinimised) {
    std::size_t operationsAtMinimise = 0;
    // At 1100 the slide away that began at 1000 is still stepping.
    window.at(1100, [&] {
        window.setMinimized(true);
        operationsAtMinimise = window.operations.size();
    });
    window.runFor(5000);
    EXPECT_EQ(Moves(std::vector<std::string>(window.operations.begin() + operationsAtMinimise,
                                             window.operations.end())),
              std::vector<std::string>{})
        << "no move after the minimise";
    EXPECT_EQ(state.SlideState, kNoSlide);
    EXPECT_EQ(state.IsHidden, 0);
}

TEST_F(TimedDockingTest, APointerOverTheWindowTurnsASlideAwayBackNested) {
    // The slide away starts at 1000 and steps every 10 ms; at 1100 the
    // window stands at -150, and the pointer is over it.
    window.at(1050, [&] { window.setPointer({5, 400}); });
    window.runFor(2000);

    EXPECT_EQ(window.rect(), WindowAt(0, 300));
    EXPECT_EQ(state.IsHidden, 0);
    EXPECT_EQ(state.SlideState, kNoSlide);
    // The outer slide stops once the nested slide back has ended, so -509 is never reached.
    EXPECT_EQ(Count(window.operations, "left -509"), 0) << "the slide away never ended";
    EXPECT_EQ(Moves(window.operations).back(), "left 0");
    EXPECT_EQ(After(window.operations, "left 0"),
              (std::vector<std::string>{"activate", "on top 1", "raise", "topmost"}))
        << "the outer slide returned without its final steps";
    // Only the nested slide's end made the window topmost.
    EXPECT_EQ(Count(window.operations, "topmost"), 1);
    EXPECT_TRUE(window.alwaysOnTop());
}

TEST_F(TimedDockingTest, APointerLeavingTheWindowTurnsASlideBackAwayNested) {
    slideAwayByTicks();
    const long start = window.now();
    window.at(start + 1, [&] { window.setPointer(kOnStrip); });
    // The slide back starts at the tenth tick on the strip and steps every
    // 10 ms; the pointer leaves soon after.
    window.at(start + 1050, [&] { window.setPointer(kOff); });
    // Ten ticks on the strip, from start + 60, start the slide back at start + 960. The tick at
    // start + 1060 finds the pointer gone while it is still stepping.
    window.runFor(3000);

    EXPECT_EQ(window.rect(), WindowAt(-509, 300));
    EXPECT_EQ(state.IsHidden, 1);
    EXPECT_EQ(state.SlideState, kNoSlide);
    EXPECT_EQ(Count(window.operations, "activate"), 0) << "the slide back never ended";
    EXPECT_EQ(Count(window.operations, "left 0"), 0);
    EXPECT_EQ(After(window.operations, "left -509"),
              (std::vector<std::string>{"on top 1", "raise", "topmost"}));
}

TEST_F(TimedDockingTest, ADragDuringASlideAwayStopsItWithoutItsFinalSteps) {
    std::size_t operationsAtDrag = 0;
    window.at(1100, [&] {
        // A drag proposes (400, 500). Own handling moves the window there, and that move's notice
        // through the chain makes the docking undock.
        ui::WindowMessage moving = ui::MovingMessage{WindowAt(400, 500)};
        window.send(moving);
        operationsAtDrag = window.operations.size();
    });
    window.runFor(2000);

    EXPECT_EQ(window.rect(), WindowAt(400, 500));
    EXPECT_EQ(state.DockEdge, kNotDocked);
    EXPECT_EQ(state.IsHidden, 0);
    EXPECT_FALSE(window.alwaysOnTop());
    const std::vector<std::string> afterDrag(window.operations.begin() + operationsAtDrag,
                                             window.operations.end());
    // An empty log after the send means the timer kill happened inside it, and the interrupted
    // slide logged nothing more.
    EXPECT_EQ(afterDrag, std::vector<std::string>{}) << "no step, no final move, no topmost";
    EXPECT_FALSE(window.timerRuns(kDockTimerId)) << "the drag's move notice found no edge";
}

TEST_F(TimedDockingTest, ASizingDuringASlideBackLeavesTheWindowANormalWindow) {
    slideAwayByTicks();
    ASSERT_TRUE(window.alwaysOnTop());
    const long start = window.now();
    window.at(start + 1, [&] { window.setPointer(kOnStrip); });
    window.at(start + 1050, [&] {
        // A sizing from the right edge during the slide back; own handling applies the proposed
        // rect.
        ui::WindowMessage sizing = ui::SizingMessage{WindowAt(-300, 300), ui::SizingEdge::Right};
        window.send(sizing);
    });
    window.runFor(1100);

    EXPECT_EQ(state.SlideState, kNoSlide);
    EXPECT_EQ(Count(window.operations, "activate"), 0);
    // On top was switched off at the start of the slide back, and only a completed slide turns it
    // on again.
    EXPECT_FALSE(window.alwaysOnTop()) << "not topmost until a later slide completes";
    EXPECT_EQ(state.IsHidden, 0);
}

}  // namespace
}  // namespace zorvik::docking
