// Moving and sizing the frameless main window by its frame, through the
// window's procedure chain; and the window operations that docking uses.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <string>
#include <thread>
#include <vector>

#include "platform/ui/gui_runtime.h"
#include "platform/ui/skin_frame.h"
#include "ui_test_support.h"

namespace zorvik::ui {
namespace {

// True when the variant holds the alternative `Message`; its address also serves as the matcher in
// each kSwallowed row.
template <class Message>
bool is(const WindowMessage& message) {
    return std::holds_alternative<Message>(message);
}

// Each test gets a fresh, shown main window whose frame 窗口EX1 receives every synthetic mouse
// event; `inFront` stacks test procedures ahead of the window's own, so they can watch, rewrite or
// swallow each message before the window acts on it.
class MessageChain : public testing::Test {
protected:
    MessageChain() {
        loaded.window->show();
        frame = loaded.child<SkinFrame>("窗口EX1");
    }

    MainWindow& window() { return *loaded.window; }

    // Screen position of a point of the frame, at the window's place now.
    QPoint onScreen(QPoint local) const { return frame->mapToGlobal(local); }

    // The event carries both coordinates: the local one is worked out from the frame's current
    // place, so a screen point keeps its meaning after the window has moved. The event's button is
    // always left, and `buttons` is the state held during it.
    void mouse(QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(frame->mapFromGlobal(global)), QPointF(global),
                          Qt::LeftButton, buttons, Qt::NoModifier);
        // sendEvent delivers synchronously, so the whole procedure chain has run by the time it
        // returns.
        QApplication::sendEvent(frame, &event);
    }

    // Presses the left button at `from` (screen), moves it by `by`, releases.
    void drag(QPoint from, QPoint by) {
        // Two moves, halfway and then the rest, give each drag two moving or sizing steps; with
        // `by` (100, 40) they land at from + (50, 20) and from + (100, 40).
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        mouse(QEvent::MouseMove, from + by / 2, Qt::LeftButton);
        mouse(QEvent::MouseMove, from + by, Qt::LeftButton);
        // Releasing with no buttons held ends the drag, which the chain reports as
        // ExitSizeMoveMessage.
        mouse(QEvent::MouseButtonRelease, from + by, Qt::NoButton);
    }

    // The caption point is 100 px in and 10 px down; rightBorder is 2 px inside the right edge and
    // leftBorder 1 px inside the left edge, both 150 px down.
    QPoint caption() const { return onScreen(QPoint(100, 10)); }
    QPoint rightBorder() const { return onScreen(QPoint(frame->width() - 2, 150)); }
    QPoint leftBorder() const { return onScreen(QPoint(1, 150)); }

    // Installs `procedure` in front; it passes every message on afterwards.
    void inFront(std::function<void(WindowMessage&)> procedure) {
        // The procedure that setProcedure returns exists only after the new lambda is made, so the
        // lambda captures a shared slot that is filled on return; the shared_ptr keeps that slot
        // alive as long as the installed lambda.
        auto previous = std::make_shared<WindowProcedure>();
        *previous = window().setProcedure([procedure, previous](WindowMessage& message) {
            procedure(message);
            (*previous)(message);
        });
    }

    // Declared before `frame`, which points into this window.
    LoadedWindow loaded;
    SkinFrame* frame = nullptr;
};

TEST_F(MessageChain, ACaptionDragMovesTheWindowWithThePointer) {
    std::vector<std::size_t> seen;
    // Records only each message's variant index, in arrival order.
    inFront([&](WindowMessage& message) { seen.push_back(message.index()); });

    drag(caption(), QPoint(100, 40));
    // Rect holds left, top, right, bottom: the stored 50, 50, 562, 384 shifted by (100, 40).
    EXPECT_EQ(window().rect(), (Rect{150, 90, 662, 424}));

    // One press, the move command and one size query, then a Moving and a Moved for each of the
    // two pointer moves, and the exit at release.
    const std::vector<std::size_t> expected = {
        WindowMessage(FramePressMessage{}).index(),  WindowMessage(SystemCommandMessage{}).index(),
        WindowMessage(MinMaxQueryMessage{}).index(), WindowMessage(MovingMessage{}).index(),
        WindowMessage(MovedMessage{}).index(),       WindowMessage(MovingMessage{}).index(),
        WindowMessage(MovedMessage{}).index(),       WindowMessage(ExitSizeMoveMessage{}).index(),
    };
    EXPECT_EQ(seen, expected);
}

// What docking does: pull a drag flush against the screen's left edge once
// it comes within a pixel of it, before the window moves there.
TEST_F(MessageChain, AProcedureInFrontRewritesTheDragRectangleBeforeTheWindowMoves) {
    std::vector<int> leftWhenAsked;
    inFront([&](WindowMessage& message) {
        // Moving carries the proposed rectangle, and editing it here changes where the window
        // goes.
        if (auto* moving = std::get_if<MovingMessage>(&message)) {
            leftWhenAsked.push_back(window().left());
            // The second step proposes left 50 - 49 = 1 and right 513; shifting both by 1 gives
            // left 0 and right 512, so the width is kept.
            if (moving->rect.left < 2) {
                moving->rect.right -= moving->rect.left;
                moving->rect.left = 0;
            }
        }
    });

    drag(caption(), QPoint(-49, 0));  // the drag proposes left 1
    EXPECT_EQ(window().rect(), (Rect{0, 50, 512, 384}));
    // Left was still 50 at the first step and 25 at the second, so each Moving comes before its
    // own move is made.
    EXPECT_EQ(leftWhenAsked, (std::vector<int>{50, 25})) << "asked before each move";
}

TEST_F(MessageChain, AProcedureInFrontSetsTheMinimumSizeBeforeTheSizing) {
    // The arguments are left, top, width, height; only the size changes, to 600 by 400, which
    // gives 50, 50, 650, 450.
    window().move(std::nullopt, std::nullopt, 600, 400);
    std::vector<int> widthWhenAsked;
    inFront([&](WindowMessage& message) {
        if (auto* query = std::get_if<MinMaxQueryMessage>(&message)) {
            widthWhenAsked.push_back(window().width());
            // The minimum is set to the stored size on every query.
            query->minimumTrackSize = Size{512, 334};
        }
    });

    // A width of 600 - 200 = 400 is below 512, so the right edge stops at 50 + 512 = 562, and the
    // height of 400 stays.
    drag(rightBorder(), QPoint(-200, 0));
    EXPECT_EQ(window().rect(), (Rect{50, 50, 562, 450}));
    drag(leftBorder(), QPoint(300, 0));  // the right edge holds still
    // The width is already the minimum, so moving the left edge right by 300 cannot shrink it, and
    // nothing changes.
    EXPECT_EQ(window().rect(), (Rect{50, 50, 562, 450}));
    // Growing has no limit here: 562 + 40 = 602.
    drag(rightBorder(), QPoint(40, 0));
    EXPECT_EQ(window().rect(), (Rect{50, 50, 602, 450}));
    // There is one query per drag, at its start before any sizing, and the width then was 600,
    // then 512 twice.
    EXPECT_EQ(widthWhenAsked, (std::vector<int>{600, 512, 512}));
}

TEST_F(MessageChain, WithoutAProcedureASizingFollowsThePointer) {
    // Sizing by the right border ignores the vertical part: right becomes 562 - 200 = 362 and
    // bottom stays 384. No minimum applies without a procedure that sets one.
    drag(rightBorder(), QPoint(-200, -30));
    EXPECT_EQ(window().rect(), (Rect{50, 50, 362, 384}));
    drag(onScreen(QPoint(1, 1)), QPoint(-20, -10));  // top-left corner
    // The corner moves left and top by (-20, -10) while right and bottom stay.
    EXPECT_EQ(window().rect(), (Rect{30, 40, 362, 384}));
}

// One row of the swallow test: which message to replace, and whether the drag starts on the right
// border or on the caption.
struct Swallowed {
    const char* name;
    bool (*matches)(const WindowMessage&);
    bool onBorder;  // else on the caption
};

// Each row blocks a single step of a sizing or a move, and any one of them is enough to keep the
// window where it is.
const Swallowed kSwallowed[] = {
    {"a press on the border", &is<FramePressMessage>, true},
    {"the sizing command", &is<SystemCommandMessage>, true},
    {"each sizing step", &is<SizingMessage>, true},
    {"a press on the caption", &is<FramePressMessage>, false},
    {"the move command", &is<SystemCommandMessage>, false},
    {"each moving step", &is<MovingMessage>, false},
};

TEST_F(MessageChain, ASwallowedMessageChangesNothing) {
    for (const Swallowed& swallowed : kSwallowed) {
        SCOPED_TRACE(swallowed.name);
        // setProcedure returns the procedure it replaces, so clearing it and reinstalling it at
        // once reads the current procedure without changing it.
        const WindowProcedure own = window().setProcedure(nullptr);
        window().setProcedure(own);
        inFront([&](WindowMessage& message) {
            if (swallowed.matches(message)) {
                // The rest of the chain, down to the window's own procedure, sees a NullMessage
                // instead.
                message = NullMessage{};
            }
        });
        const Rect before = window().rect();
        drag(swallowed.onBorder ? rightBorder() : caption(), QPoint(-60, 30));
        EXPECT_EQ(window().rect(), before);
        // Restoring the saved procedure drops this row's wrapper, so wrappers do not pile up
        // across rows.
        window().setProcedure(own);
    }
}

TEST_F(MessageChain, TheCloseButtonClosesOnlyWhenReleasedOverIt) {
    const WindowProcedure own = window().setProcedure(nullptr);
    window().setProcedure(own);
    // The screen point at the centre of the close button, taken from the frame's own layout.
    const QPoint close = onScreen(frame->buttonRect(FramePart::CloseButton).center());
    drag(close, QPoint(0, 60));  // released off the button
    EXPECT_TRUE(window().isVisible());

    // With its press swallowed, the release has nothing to finish.
    inFront([](WindowMessage& message) {
        if (is<FramePressMessage>(message)) {
            message = NullMessage{};
        }
    });
    drag(close, QPoint(1, 1));
    EXPECT_TRUE(window().isVisible()) << "its press was swallowed";

    // Drops the swallowing wrapper before the next drag.
    window().setProcedure(own);
    std::vector<SystemCommand> commands;
    inFront([&](WindowMessage& message) {
        if (const auto* command = std::get_if<SystemCommandMessage>(&message)) {
            commands.push_back(command->command);
        }
    });
    drag(close, QPoint(1, 1));
    EXPECT_FALSE(window().isVisible());
    // The release over the button sends exactly one system command, Close.
    EXPECT_EQ(commands, std::vector<SystemCommand>{SystemCommand::Close});
}

TEST_F(MessageChain, TheLastProcedureInstalledSeesEachMessageFirst) {
    std::string order;
    inFront([&](WindowMessage& message) {
        if (is<MovedMessage>(message)) {
            order += "first ";
        }
    });
    // Installed last, so it wraps the first one and runs before it.
    inFront([&](WindowMessage& message) {
        if (is<MovedMessage>(message)) {
            order += "second ";
        }
    });
    window().move(70);
    EXPECT_EQ(order, "second first ");
}

// Docking decides again inside every move it makes: the notice arrives
// while the move is being made.
TEST_F(MessageChain, AMoveNoticeArrivesInsideTheMove) {
    std::vector<Point> moved;
    inFront([&](WindowMessage& message) {
        if (const auto* notice = std::get_if<MovedMessage>(&message)) {
            moved.push_back(notice->position);
            // The outer notice, at x 1, moves the window to 0, which raises a nested notice at x
            // 0; the left() != 0 test keeps that nested notice from moving again.
            if (notice->position.x < 2 && window().left() != 0) {
                window().move(0);
            }
        }
    });
    window().move(1, 7);
    // The outer notice is recorded first because its push runs before it calls move.
    EXPECT_EQ(moved, (std::vector<Point>{{1, 7}, {0, 7}}));
    // Left 0 and top 7, with the stored size of 512 by 334.
    EXPECT_EQ(window().rect(), (Rect{0, 7, 512, 341}));
}

TEST_F(MessageChain, WindowOperations) {
    // Only the top changes and the height of 334 is kept, so bottom = 80 + 334 = 414.
    window().move(std::nullopt, 80);
    EXPECT_EQ(window().rect(), (Rect{50, 80, 562, 414}));
    // Left 10 and height 300 with the width kept: right = 10 + 512 = 522 and bottom = 80 + 300 =
    // 380.
    window().move(10, std::nullopt, std::nullopt, 300);
    EXPECT_EQ(window().rect(), (Rect{10, 80, 522, 380}));
    EXPECT_EQ(window().clientOrigin(), (Point{10, 80}));

    window().setAlwaysOnTop(true);
    EXPECT_TRUE(window().alwaysOnTop());
    EXPECT_TRUE(window().isVisible());
    // Changing the on-top flag neither hides the window nor moves it.
    EXPECT_EQ(window().rect(), (Rect{10, 80, 522, 380}));
    window().setAlwaysOnTop(false);
    EXPECT_FALSE(window().alwaysOnTop());
    EXPECT_TRUE(window().isVisible());

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // screenRect gives right and bottom as origin plus size, the same form Rect has elsewhere.
    EXPECT_EQ(window().screenRect(), (Rect{screen.x(), screen.y(), screen.x() + screen.width(),
                                           screen.y() + screen.height()}));
    QCursor::setPos(123, 45);
    EXPECT_EQ(window().pointerPosition(), (Point{123, 45}));
}

// A slide runs inside a timer tick and dispatches events between its steps;
// the next ticks must come in there, nested.
TEST_F(MessageChain, ATimerTicksAlsoInsideItsOwnRoutine) {
    int depth = 0;
    int deepest = 0;
    int ticks = 0;
    ASSERT_TRUE(window().setTimer(1036, 5, [&] {
        ++ticks;
        ++depth;
        deepest = std::max(deepest, depth);
        // Only the outermost tick pumps events, at most 20 times with 5 ms sleeps, until a tick
        // runs inside it and deepest reaches 2.
        if (depth == 1) {
            for (int step = 0; step < 20 && deepest < 2; ++step) {
                ProcessPendingEvents();
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
        --depth;
    }));
    // Fails when no tick has nested within 2 s.
    ASSERT_TRUE(EventuallyTrue([&] { return deepest >= 2; }, std::chrono::seconds(2)));

    // Once killTimer has run, no further tick may arrive; the 30 ms wait gives any late tick the
    // chance to show.
    window().killTimer(1036);
    const int ticksAtKill = ticks;
    QTest::qWait(30);
    EXPECT_EQ(ticks, ticksAtKill);
}

}  // namespace
}  // namespace zorvik::ui
