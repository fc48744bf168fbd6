// What the docking procedure does to each message before the window's own
// handling sees it.
#include <string>

#include "docking_fixture.h"

namespace zorvik::docking {
namespace {

// A docking state set directly, without moving the window: its edge, hidden flag and slide state.
struct Moment {
    int edge;
    int hidden;
    int slide;
};

std::ostream& operator<<(std::ostream& out, const Moment& moment) {
    return out << "edge " << moment.edge << ", hidden " << moment.hidden << ", slide "
               << moment.slide;
}

class DockWindowProcTest : public DockingTest {
protected:
    // Only the state changes here; the fake window keeps its rectangle.
    void at(const Moment& moment) {
        docking.state.DockEdge = moment.edge;
        docking.state.IsHidden = moment.hidden;
        docking.state.SlideState = moment.slide;
    }

    // The last message of type T that reached the window's own handling.
    template <class T>
    T lastReached() const {
        // Searches from the newest message back, so it finds the copy of the message last sent.
        for (auto it = window.reachedOwnHandling.rbegin(); it != window.reachedOwnHandling.rend();
             ++it) {
            if (const T* message = std::get_if<T>(&*it)) {
                return *message;
            }
        }
        // Returning a default T keeps the caller running after the failure is recorded.
        ADD_FAILURE() << "none reached";
        return T{};
    }

    // True when `message` reached the window's own handling as an empty one.
    bool swallowed(ui::WindowMessage message) {
        // The docking procedure swallows a message by handing the window's own handling a
        // NullMessage in its place.
        window.send(message);
        return std::holds_alternative<ui::NullMessage>(window.reachedOwnHandling.back());
    }
};

struct Press {
    Moment moment;
    ui::FramePart part;
    bool swallowed;
};

// Rows show that a frame press outside the caption is swallowed only when docked and either hidden
// or sliding; the caption always passes, and an undocked window never swallows.
const Press kPresses[] = {
    {{kLeftEdge, 1, kNoSlide}, ui::FramePart::Right, true},
    {{kLeftEdge, 1, kNoSlide}, ui::FramePart::Caption, false},
    {{kLeftEdge, 1, kNoSlide}, ui::FramePart::CloseButton, true},
    {{kTopEdge, 1, kNoSlide}, ui::FramePart::Bottom, true},
    {{kRightEdge, 0, kSlidingAway}, ui::FramePart::Left, true},
    {{kRightEdge, 0, kSlidingBack}, ui::FramePart::TopLeft, true},
    {{kRightEdge, 0, kSlidingBack}, ui::FramePart::Caption, false},
    {{kLeftEdge, 0, kNoSlide}, ui::FramePart::Right, false},  // docked, in view
    {{kNotDocked, 1, kNoSlide}, ui::FramePart::Right, false},
    {{kNotDocked, 0, kSlidingAway}, ui::FramePart::Left, false},
};

TEST_F(DockWindowProcTest, FramePressesOutsideTheCaptionAreSwallowedOnlyWhileDockedAndAway) {
    for (const Press& row : kPresses) {
        SCOPED_TRACE(testing::Message() << row.moment << ", part " << static_cast<int>(row.part));
        at(row.moment);
        EXPECT_EQ(swallowed(ui::FramePressMessage{row.part, ui::Point{1, 100}}), row.swallowed);
    }
}

struct Command {
    Moment moment;
    ui::SystemCommand command;
    bool swallowed;
};

// Rows show that the sizing command is swallowed whenever the window is hidden or a slide runs,
// docked or not, while move, minimise and close always pass.
const Command kCommands[] = {
    {{kLeftEdge, 1, kNoSlide}, ui::SystemCommand::Size, true},
    {{kNotDocked, 1, kNoSlide}, ui::SystemCommand::Size, true},
    {{kTopEdge, 0, kSlidingAway}, ui::SystemCommand::Size, true},
    {{kNotDocked, 0, kSlidingBack}, ui::SystemCommand::Size, true},
    {{kLeftEdge, 0, kNoSlide}, ui::SystemCommand::Size, false},
    {{kNotDocked, 0, kNoSlide}, ui::SystemCommand::Size, false},
    {{kLeftEdge, 1, kNoSlide}, ui::SystemCommand::Move, false},
    {{kLeftEdge, 1, kSlidingAway}, ui::SystemCommand::Minimize, false},
    {{kLeftEdge, 1, kNoSlide}, ui::SystemCommand::Close, false},
};

TEST_F(DockWindowProcTest, TheSizingCommandIsSwallowedWhileAwayOrSliding) {
    for (const Command& row : kCommands) {
        SCOPED_TRACE(testing::Message()
                     << row.moment << ", command " << static_cast<int>(row.command));
        at(row.moment);
        EXPECT_EQ(swallowed(ui::SystemCommandMessage{row.command, ui::SizingEdge::Left, {}}),
                  row.swallowed);
    }
}

// With no slide running, the query's minimum track size is raised to kMinimumTrackSize; during a
// slide it passes with the proposed 160 x 32, and the maximum is never touched.
TEST_F(DockWindowProcTest, TheMinimumTrackSizeIsSetOnlyWhileNoSlideRuns) {
    const ui::Size maximum{4000, 3000};
    for (const int slide : {kNoSlide, kSlidingAway, kSlidingBack}) {
        SCOPED_TRACE(slide);
        at({kLeftEdge, 0, slide});
        ui::WindowMessage query = ui::MinMaxQueryMessage{ui::Size{160, 32}, maximum};
        window.send(query);
        const auto reached = lastReached<ui::MinMaxQueryMessage>();
        EXPECT_EQ(reached.minimumTrackSize,
                  slide == kNoSlide ? kMinimumTrackSize : (ui::Size{160, 32}));
        EXPECT_EQ(reached.maximumTrackSize, maximum);
    }
}

// A sizing undocks and stops the slide but leaves IsHidden at 1, and its rectangle passes
// unchanged.
TEST_F(DockWindowProcTest, ADragOrSizingOfTheDockedWindowUndocksItAndStopsItsSlide) {
    window.place(WindowAt(60, 60));  // the sizing proposes no change
    at({kLeftEdge, 1, kSlidingBack});
    ui::WindowMessage sizing = ui::SizingMessage{WindowAt(60, 60), ui::SizingEdge::Right};
    window.send(sizing);
    EXPECT_EQ(state.DockEdge, kNotDocked);
    EXPECT_EQ(state.SlideState, kNoSlide);
    EXPECT_EQ(state.IsHidden, 1) << "left alone";
    EXPECT_EQ(lastReached<ui::SizingMessage>().rect, WindowAt(60, 60))
        << "the sizing rectangle passes unchanged";

    // A drag to top 1 is clamped to top 0 and stops the slide; the move notice that follows docks
    // the window to the top again.
    at({kTopEdge, 0, kSlidingAway});
    ui::WindowMessage moving = ui::MovingMessage{WindowAt(300, 1)};
    window.send(moving);
    EXPECT_EQ(lastReached<ui::MovingMessage>().rect, WindowAt(300, 0));
    EXPECT_EQ(state.SlideState, kNoSlide);
    EXPECT_EQ(state.DockEdge, kTopEdge) << "the move notice of the drag decided again";

    // Not docked, the sizing leaves the slide running.
    at({kNotDocked, 0, kSlidingAway});
    window.send(sizing);
    EXPECT_EQ(state.SlideState, kSlidingAway) << "not docked: nothing to stop";
}

// During a slide, the move notice at left 1 leaves the window undocked where it is.
TEST_F(DockWindowProcTest, DuringASlideMoveNoticesDecideNothingButSizeNoticesAndDragEndsDo) {
    window.place(WindowAt(1, 300));
    at({kNotDocked, 0, kSlidingAway});
    ui::WindowMessage moved = ui::MovedMessage{ui::Point{1, 300}};
    window.send(moved);
    EXPECT_EQ(state.DockEdge, kNotDocked);
    EXPECT_EQ(window.rect(), WindowAt(1, 300));

    // A size notice decides even during a slide, so left 1 docks to the left edge and is pulled to
    // 0.
    ui::WindowMessage resized = ui::ResizedMessage{ui::Size{kWidth, kHeight}};
    window.send(resized);
    EXPECT_EQ(state.DockEdge, kLeftEdge);
    EXPECT_EQ(window.rect(), WindowAt(0, 300));

    window.place(WindowAt(1500, 300));
    ui::WindowMessage exit = ui::ExitSizeMoveMessage{};
    // The end of the drag decides as well, so left 1500 docks to the right edge at 1408.
    window.send(exit);
    EXPECT_EQ(state.DockEdge, kRightEdge);
    EXPECT_EQ(window.rect(), WindowAt(1408, 300));
}

}  // namespace
}  // namespace zorvik::docking
