// Docking of the real main window on an X server, driven by real pointer
// and key input. Built three times: on the bare X server that the test run
// starts, on a bare server of its own, and on a server of its own where a
// window manager manages the windows, as on a user's desktop. The runs on
// servers of their own also run on a scaled desktop (QT_SCALE_FACTOR).
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "app/main_window_docking.h"
#include "app/program.h"
#include "docking/docking.h"
#include "own_display.h"
#include "platform/input/xtest_pointer_input.h"
#include "platform/ui/main_window.h"
#include "x_server_input.h"
#include "x_server_view.h"

namespace zorvik::docking {
namespace {

using namespace std::chrono_literals;

#ifdef ZORVIK_UNDER_WINDOW_MANAGER
constexpr bool kUnderWindowManager = true;
#define DOCKING_ON_X DockingUnderWindowManager
#define PROGRAM_ON_X ProgramUnderWindowManager
#else
constexpr bool kUnderWindowManager = false;
#define DOCKING_ON_X DockingOnBareX
#define PROGRAM_ON_X ProgramOnBareX
#endif

// Positions and sizes in these tests count the window's own pixels, as the
// docking does; the X server shows them larger by the desktop's scale. The
// window is 512 x 334; the screen at least 640 x 512 (1280 x 1024 at a scale
// of 2), so every place below fits on it.
constexpr int kWidth = 512;
// Where the window docks at the left and right edges, and along the top.
constexpr int kTop = 100;
constexpr int kAlongTop = 60;
// Where drags take hold of the caption.
constexpr QPoint kCaptionGrip(150, 12);

// The scale that the run asks of the toolkit: the X server's pixels per
// pixel of the window's own.
double DesktopScale() {
    const char* factor = std::getenv("QT_SCALE_FACTOR");
    return factor != nullptr && *factor != '\0' ? std::atof(factor) : 1.0;
}

// A length, or a coordinate on the servers' one screen (its corner at the
// origin), in the server's pixels.
int OnServer(int pixels) {
    return static_cast<int>(std::lround(pixels * DesktopScale()));
}

// How many times the window slides away and back at each edge: 2, or what
// ZORVIK_DOCKING_ROUNDS asks for in a longer run by hand.
int RoundsPerEdge() {
    const char* rounds = std::getenv("ZORVIK_DOCKING_ROUNDS");
    return rounds != nullptr && std::atoi(rounds) > 0 ? std::atoi(rounds) : 2;
}

QRect PrimaryScreen() {
    return QGuiApplication::primaryScreen()->geometry();
}

// Off every window of these tests.
QPoint FarOff() {
    return PrimaryScreen().bottomRight() - QPoint(10, 10);
}

// Real pointer and key input, through XTest on a connection of the test's
// own: the server delivers it as it would a user's. The pointer goes to
// points in the window's own pixels.
class XTestInput {
public:
    bool valid() const { return m_display && input::XTestPointerInput::Available(m_display.get()); }
    void moveTo(QPoint point) { m_pointer.moveTo(OnServer(point.x()), OnServer(point.y())); }
    void pressLeft() { m_pointer.press(input::PointerButton::Left); }
    void releaseLeft() { m_pointer.release(input::PointerButton::Left); }
    // Lower-case letters and digits, whose keysyms are their ASCII codes.
    void type(std::string_view text) {
        for (const char letter : text) {
            ui::FakeServerKey(static_cast<unsigned long>(letter), true);
            ui::FakeServerKey(static_cast<unsigned long>(letter), false);
        }
    }

private:
    ui::OwnDisplay m_display = ui::OpenOwnDisplay();
    input::XTestPointerInput m_pointer{m_display.get()};
};

// Waits generously: the machine may be loaded.
template <class Condition>
bool Eventually(Condition condition, std::chrono::milliseconds timeout = 20s) {
    return QTest::qWaitFor(condition, static_cast<int>(timeout.count()));
}

// Presses the left button at `start`, drags in steps to `end`, releases.
void DragWithPointer(XTestInput& input, QPoint start, QPoint end) {
    input.moveTo(start);
    QTest::qWait(50);
    input.pressLeft();
    QTest::qWait(50);
    for (int step = 1; step <= 4; ++step) {
        const QPoint at = start + (end - start) * step / 4;
        input.moveTo(at);
        QTest::qWait(40);
    }
    input.releaseLeft();
    QTest::qWait(50);
}

// Every value that the docking's hover count takes, read between the
// window's timer ticks (a tick changes it by one at most), until a slide
// starts. How many ticks the docking counted before it started the slide is
// its decision, whatever the time a loaded machine took for them.
class HoverCountWatch {
public:
    explicit HoverCountWatch(const DockingState& state) : m_state(state) {
        QObject::connect(&m_poll, &QTimer::timeout, [this] { read(); });
        read();
        m_poll.start(1);
    }

    bool slideStarted() const { return !m_poll.isActive(); }
    const std::vector<int>& counts() const { return m_counts; }
    // The last counts before the slide were 1, 2, ... 9: the slide started
    // on the tenth tick of one kind in a row.
    bool tenTicksInARow() const {
        if (m_counts.size() < kHoverThreshold - 1) {
            return false;
        }
        const auto from = m_counts.end() - (kHoverThreshold - 1);
        for (int count = 1; count < kHoverThreshold; ++count) {
            if (from[count - 1] != count) {
                return false;
            }
        }
        return true;
    }

private:
    void read() {
        if (m_state.SlideState != kNoSlide) {
            m_poll.stop();
        } else if (m_counts.empty() || m_counts.back() != m_state.HoverTicks) {
            m_counts.push_back(m_state.HoverTicks);
        }
    }

    const DockingState& m_state;
    QTimer m_poll;
    std::vector<int> m_counts;
};

std::string Listed(const std::vector<int>& counts) {
    std::string listed;
    for (const int count : counts) {
        listed += std::to_string(count) + " ";
    }
    return listed;
}

// The main window as the program's created event sets it up, shown; a
// procedure in front of the docking records where every move put it.
class DOCKING_ON_X : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(input.valid()) << "no XTest on DISPLAY";
        window = ui::MainWindow::Create(controls, {});
        ASSERT_NE(window, nullptr);
        dockedWindow = std::make_unique<MainWindowDocking>(*window);
        docking = std::make_unique<Docking>(*dockedWindow);
        SetUpDocking(*docking);
        auto next = std::make_shared<ui::WindowProcedure>();
        *next = window->setProcedure([this, next](ui::WindowMessage& message) {
            if (const auto* moved = std::get_if<ui::MovedMessage>(&message)) {
                leftmost = std::min(leftmost, moved->position.x);
            }
            const bool framePress = std::holds_alternative<ui::FramePressMessage>(message);
            (*next)(message);
            if (framePress) {
                framePresses.push_back(message);
            }
        });
        window->show();
        id = window->widget()->winId();
        ASSERT_TRUE(serverShowsAt(50, 50));
        if (kUnderWindowManager) {
            ASSERT_TRUE(Eventually([&] { return ui::ManagedByWindowManager(id); }));
        }
    }

    void TearDown() override {
        window.reset();  // before the docking, which its procedure calls
    }

    // The X server itself shows the whole window at (left, top).
    bool serverShowsAt(int left, int top) {
        const bool shown = Eventually([&] {
            const std::optional<ui::ViewableWindow> seen = ui::ViewableWindowOf(id);
            return seen && seen->x == OnServer(left) && seen->y == OnServer(top) &&
                   seen->width == OnServer(width()) && seen->height == OnServer(height());
        });
        if (!shown) {
            const std::optional<ui::ViewableWindow> seen = ui::ViewableWindowOf(id);
            std::cerr << "the server shows the window "
                      << (seen ? std::to_string(seen->x) + ", " + std::to_string(seen->y) + ", " +
                                     std::to_string(seen->width) + " x " +
                                     std::to_string(seen->height)
                               : std::string("nowhere"))
                      << "; wanted at " << OnServer(left) << ", " << OnServer(top) << "\n";
        }
        return shown;
    }

    // The window's own size: 512 x 334. At a fractional scale a window
    // manager may take a pixel off, rounding the window's device pixels to
    // the size steps that the toolkit asks of it.
    int width() const { return window->width(); }
    int height() const { return window->height(); }

    void pointerTo(QPoint point) { input.moveTo(point); }

    // Drags the caption in steps as far as would put the window at (left,
    // top) if nothing held it back; the pointer stays on the caption.
    void dragCaptionTowards(int left, int top) {
        DragWithPointer(input, QPoint(window->left(), window->top()) + kCaptionGrip,
                        QPoint(left, top) + kCaptionGrip);
    }

    void dockLeftAt(int top) {
        dragCaptionTowards(-30, top);
        ASSERT_TRUE(serverShowsAt(0, top));
        // The drag shows the window flush before its release has reached
        // the program; the docking decides at the release.
        ASSERT_TRUE(Eventually([&] { return docking->state.DockEdge == kLeftEdge; }));
    }

    void slideAwayLeft(int top) {
        pointerTo(FarOff());
        ASSERT_TRUE(serverShowsAt(3 - width(), top));
        ASSERT_TRUE(Eventually([&] { return docking->state.IsHidden == 1; }));
    }

    void slideBackLeft(int top) {
        pointerTo(QPoint(1, top + 150));
        ASSERT_TRUE(serverShowsAt(0, top));
        ASSERT_TRUE(Eventually([&] { return docking->state.SlideState == kNoSlide; }));
    }

    XTestInput input;
    ui::MainWindowControls controls;
    std::unique_ptr<MainWindowDocking> dockedWindow;
    std::unique_ptr<Docking> docking;
    std::unique_ptr<ui::MainWindow> window;
    unsigned long id = 0;
    int leftmost = 0;
    // Each press on the frame as the docking passed it on.
    std::vector<ui::WindowMessage> framePresses;
};

struct Snap {
    const char* edge;
    QPoint towards;
    QPoint flush;
    int dockEdge;
};

TEST_F(DOCKING_ON_X, ACaptionDragSnapsFlushToTheLeftTopAndRightEdges) {
    const int right = PrimaryScreen().width() - width();
    const Snap snaps[] = {
        {"left", {-30, 50}, {0, 50}, kLeftEdge},
        {"top", {kAlongTop, -10}, {kAlongTop, 0}, kTopEdge},
        {"right", {right + 30, kTop}, {right, kTop}, kRightEdge},
    };
    for (const Snap& snap : snaps) {
        SCOPED_TRACE(snap.edge);
        dragCaptionTowards(snap.towards.x(), snap.towards.y());
        EXPECT_TRUE(serverShowsAt(snap.flush.x(), snap.flush.y()));
        EXPECT_TRUE(Eventually([&] { return docking->state.DockEdge == snap.dockEdge; }))
            << "docked to " << docking->state.DockEdge;
        EXPECT_EQ(docking->state.DockTimerId, kDockTimerId);
    }
}

TEST_F(DOCKING_ON_X, SlidesAwayWithThePointerOffAndBackWithThePointerOnTheStrip) {
    EXPECT_EQ(docking->state.DockTimerId, 0) << "an undocked window runs no timer";
    dockLeftAt(kTop);

    HoverCountWatch away(docking->state);
    pointerTo(FarOff());
    ASSERT_TRUE(Eventually([&] { return away.slideStarted(); }));
    EXPECT_TRUE(away.tenTicksInARow()) << "counted " << Listed(away.counts());
    ASSERT_TRUE(serverShowsAt(3 - width(), kTop));
    ASSERT_TRUE(Eventually([&] { return docking->state.IsHidden == 1; }));

    // Once a tick has seen the pointer off the slid-away window, the count
    // towards the slide back starts from nothing.
    ASSERT_TRUE(Eventually([&] { return docking->state.HoverTicks == 0; }));
    HoverCountWatch back(docking->state);
    pointerTo(QPoint(1, kTop + 150));
    ASSERT_TRUE(Eventually([&] { return back.slideStarted(); }));
    EXPECT_TRUE(back.tenTicksInARow()) << "counted " << Listed(back.counts());
    ASSERT_TRUE(serverShowsAt(0, kTop));
    EXPECT_TRUE(Eventually([&] { return docking->state.SlideState == kNoSlide; }));
    EXPECT_EQ(docking->state.IsHidden, 0);
    if (kUnderWindowManager) {
        EXPECT_TRUE(Eventually([&] { return ui::ManagedByWindowManager(id); }))
            << "back in the window manager's care, with its taskbar entry";
    }
}

// Where the window stands docked and slid away at one edge, and a spot of
// its strip for the pointer.
struct EdgeRound {
    const char* edge;
    QPoint towards;
    QPoint flush;
    QPoint away;
    QPoint onStrip;
};

// Each round hands the window out of the window manager's care and back:
// every time, the strip stands on screen where the slide leaves it, and the
// window comes back flush with its edge.
TEST_F(DOCKING_ON_X, ShowsItsStripAtEachEdgeAndComesBackEveryTime) {
    const int screenWidth = PrimaryScreen().width();
    const EdgeRound rounds[] = {
        {"left", {-30, kTop}, {0, kTop}, {3 - width(), kTop}, {1, kTop + 150}},
        {"top", {kAlongTop, -10}, {kAlongTop, 0}, {kAlongTop, 3 - height()}, {kAlongTop + 150, 1}},
        {"right",
         {screenWidth - width() + 30, kTop},
         {screenWidth - width(), kTop},
         {screenWidth - 3, kTop},
         {screenWidth - 2, kTop + 150}},
    };
    for (const EdgeRound& round : rounds) {
        for (int time = 1; time <= RoundsPerEdge(); ++time) {
            SCOPED_TRACE(std::string(round.edge) + " edge, slide " + std::to_string(time));
            if (time == 1) {
                dragCaptionTowards(round.towards.x(), round.towards.y());
            }
            ASSERT_TRUE(serverShowsAt(round.flush.x(), round.flush.y()));
            pointerTo(FarOff());
            ASSERT_TRUE(serverShowsAt(round.away.x(), round.away.y())) << "the strip is on screen";
            ASSERT_TRUE(Eventually([&] {
                return docking->state.IsHidden == 1 && docking->state.SlideState == kNoSlide;
            }));
            pointerTo(round.onStrip);
            ASSERT_TRUE(serverShowsAt(round.flush.x(), round.flush.y())) << "back in full view";
            ASSERT_TRUE(Eventually([&] {
                return docking->state.IsHidden == 0 && docking->state.SlideState == kNoSlide;
            }));
        }
    }
}

TEST_F(DOCKING_ON_X, APointerComingOverTheWindowTurnsASlideAwayBack) {
    dockLeftAt(kTop);
    // Inside the slide's event processing: once the window is well on its
    // way, the pointer comes to a column that every step leaves it over.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (window->left() <= -100) {
            pointerTo(QPoint(2, kTop + 150));
            watch.stop();
        }
    });
    watch.start(5);
    pointerTo(FarOff());

    ASSERT_TRUE(Eventually([&] { return !watch.isActive(); }));
    ASSERT_TRUE(serverShowsAt(0, kTop));
    EXPECT_LT(leftmost, -100);
    EXPECT_GT(leftmost, 3 - width()) << "turned back before the end of the slide away";
    EXPECT_EQ(docking->state.IsHidden, 0);
    EXPECT_EQ(docking->state.SlideState, kNoSlide);
}

// At a fractional scale the toolkit's screen ends up to half a device pixel
// below the server's, and a window manager keeps the window on the server's:
// the bottom edge stands at the screen's within a pixel of the window's own.
TEST_F(DOCKING_ON_X, ADragPastTheBottomIsClampedToTheScreen) {
    const int screenHeight = PrimaryScreen().height();
    dragCaptionTowards(kAlongTop, screenHeight);  // the pointer stops at the last row
    std::optional<ui::ViewableWindow> seen;
    EXPECT_TRUE(Eventually([&] {
        seen = ui::ViewableWindowOf(id);
        return seen && seen->x == OnServer(kAlongTop) &&
               std::abs(seen->y + seen->height - OnServer(screenHeight)) < DesktopScale();
    })) << "the bottom edge at "
        << (seen ? seen->y + seen->height : -1);
    EXPECT_EQ(docking->state.DockEdge, kNotDocked);
    EXPECT_EQ(docking->state.DockTimerId, 0);
}

TEST_F(DOCKING_ON_X, ABorderPressWhileSlidAwayDoesNotSizeTheWindow) {
    dockLeftAt(kTop);
    slideAwayLeft(kTop);

    // The strip is the window's right border: pressing it and dragging
    // would size the window by 100 pixels. The press reaches the docking,
    // which passes it on as an empty message.
    framePresses.clear();
    pointerTo(QPoint(1, kTop + 150));
    input.pressLeft();
    ASSERT_TRUE(Eventually([&] {
        return QGuiApplication::mouseButtons() == Qt::LeftButton && framePresses.size() == 1;
    }));
    EXPECT_TRUE(std::holds_alternative<ui::NullMessage>(framePresses[0]));
    pointerTo(QPoint(50, kTop + 150));
    pointerTo(QPoint(101, kTop + 150));
    input.releaseLeft();
    // The release comes after the moves: once the program has it, it has
    // handled the moves as well.
    ASSERT_TRUE(Eventually([&] { return QGuiApplication::mouseButtons() == Qt::NoButton; }));

    EXPECT_EQ(window->width(), kWidth);
    EXPECT_TRUE(serverShowsAt(3 - width(), kTop));
    EXPECT_EQ(docking->state.IsHidden, 1);
}

// A window manager may let go of the slid-away window only after it stands
// on its own: unframing it, the manager unmaps it and puts it where the
// frame stood. Another client does the same here, and the window stays
// where the slide left it, shown.
TEST_F(DOCKING_ON_X, ALateUnmapOrMoveOfTheSlidAwayWindowIsUndone) {
    dockLeftAt(kTop);
    slideAwayLeft(kTop);
    const ui::OwnDisplay other = ui::OpenOwnDisplay();
    ASSERT_TRUE(other);

    XUnmapWindow(other.get(), id);
    XSync(other.get(), False);
    EXPECT_TRUE(serverShowsAt(3 - width(), kTop)) << "mapped again";

    XMoveWindow(other.get(), id, 100, 1800);
    XSync(other.get(), False);
    EXPECT_TRUE(serverShowsAt(3 - width(), kTop)) << "back where the slide left it";
    EXPECT_EQ(docking->state.IsHidden, 1);
}

#ifndef ZORVIK_UNDER_WINDOW_MANAGER
// A window manager that claims the window and then answers nothing: the
// slide away waits for it only a short while, and the strip shows.
TEST_F(DOCKING_ON_X, AWindowManagerThatNeverLetsGoDoesNotHoldTheSlideAway) {
    dockLeftAt(kTop);
    const ui::OwnDisplay manager = ui::OpenOwnDisplay();
    ASSERT_TRUE(manager);
    const Atom wmState = XInternAtom(manager.get(), "WM_STATE", False);
    const long normal[] = {1, 0};
    XChangeProperty(manager.get(), id, wmState, wmState, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(normal), 2);
    XSelectInput(manager.get(), DefaultRootWindow(manager.get()), SubstructureRedirectMask);
    XSync(manager.get(), False);

    pointerTo(FarOff());
    EXPECT_TRUE(serverShowsAt(3 - width(), kTop));
    EXPECT_TRUE(Eventually([&] { return docking->state.IsHidden == 1; }));
}

// A window manager of the test's own, on a thread of its own: it places
// every window it is asked to map 300 pixels lower than the window asked
// for, grants every other request as made, and drops a window's state when
// it is unmapped.
class WindowManagerThatPlacesLower {
public:
    static constexpr int kLower = 300;

    WindowManagerThatPlacesLower() : m_display(ui::OpenOwnDisplay()) {
        XSelectInput(m_display.get(), DefaultRootWindow(m_display.get()),
                     SubstructureRedirectMask | SubstructureNotifyMask);
        XSync(m_display.get(), False);
        m_thread = std::thread([this] { run(); });
    }
    ~WindowManagerThatPlacesLower() {
        m_stop = true;
        m_thread.join();
    }

private:
    void run() {
        Display* display = m_display.get();
        const Atom wmState = XInternAtom(display, "WM_STATE", False);
        while (!m_stop) {
            while (XPending(display) > 0) {
                XEvent event;
                XNextEvent(display, &event);
                if (event.type == MapRequest) {
                    const Window window = event.xmaprequest.window;
                    XWindowAttributes attributes;
                    XGetWindowAttributes(display, window, &attributes);
                    XMoveWindow(display, window, attributes.x, attributes.y + kLower);
                    const long normal[] = {1, 0};
                    XChangeProperty(display, window, wmState, wmState, 32, PropModeReplace,
                                    reinterpret_cast<const unsigned char*>(normal), 2);
                    XMapWindow(display, window);
                } else if (event.type == ConfigureRequest) {
                    const XConfigureRequestEvent& request = event.xconfigurerequest;
                    XWindowChanges changes{};
                    changes.x = request.x;
                    changes.y = request.y;
                    changes.width = request.width;
                    changes.height = request.height;
                    XConfigureWindow(display, request.window,
                                     static_cast<unsigned int>(request.value_mask) &
                                         (CWX | CWY | CWWidth | CWHeight),
                                     &changes);
                } else if (event.type == UnmapNotify) {
                    XDeleteProperty(display, event.xunmap.window, wmState);
                }
                XFlush(display);
            }
            std::this_thread::sleep_for(2ms);
        }
    }

    ui::OwnDisplay m_display;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Taking the window back, the window manager places it by its own rules;
// the window stays docked where the slide brought it.
TEST_F(DOCKING_ON_X, AWindowManagerPlacingTheReturningWindowDoesNotMoveIt) {
    WindowManagerThatPlacesLower manager;
    dragCaptionTowards(kAlongTop, -10);
    ASSERT_TRUE(serverShowsAt(kAlongTop, 0));
    pointerTo(FarOff());
    ASSERT_TRUE(serverShowsAt(kAlongTop, 3 - height()));
    ASSERT_TRUE(Eventually([&] { return docking->state.IsHidden == 1; }));

    pointerTo(QPoint(kAlongTop + 150, 1));
    EXPECT_TRUE(serverShowsAt(kAlongTop, 0));
    EXPECT_TRUE(Eventually([&] { return docking->state.SlideState == kNoSlide; }));
    EXPECT_EQ(docking->state.DockEdge, kTopEdge);
}
#endif

TEST_F(DOCKING_ON_X, IsTopmostAfterEachSlide) {
    dockLeftAt(kTop);
    // A window shown later covers the main window.
    QWidget other;
    other.setWindowTitle(QStringLiteral("other"));
    other.setGeometry(200, 150, 400, 300);
    other.show();
    const unsigned long otherId = other.winId();
    ASSERT_TRUE(Eventually([&] { return ui::ViewableWindowOf(otherId).has_value(); }));
    ASSERT_TRUE(
        Eventually([&] { return ui::StackingPosition(otherId) > ui::StackingPosition(id); }));

    slideAwayLeft(kTop);
    EXPECT_TRUE(
        Eventually([&] { return ui::StackingPosition(id) > ui::StackingPosition(otherId); }));

    slideBackLeft(kTop);
    EXPECT_TRUE(window->alwaysOnTop());
    EXPECT_TRUE(
        Eventually([&] { return ui::StackingPosition(id) > ui::StackingPosition(otherId); }));
    if (kUnderWindowManager) {
        EXPECT_TRUE(Eventually([&] {
            const std::vector<std::string> states = ui::NetWmStates(id);
            return std::find(states.begin(), states.end(), "_NET_WM_STATE_ABOVE") != states.end();
        })) << "the window manager keeps it above the others";
    }
}

TEST_F(DOCKING_ON_X, TheKeywordBoxTakesTypingAfterTheSlides) {
    dockLeftAt(kTop);
    slideAwayLeft(kTop);
    slideBackLeft(kTop);

    auto* keywordBox = window->widget()->findChild<QLineEdit*>(QStringLiteral("编辑框EX1"));
    ASSERT_NE(keywordBox, nullptr);
    const QPoint inBox = keywordBox->mapToGlobal(keywordBox->rect().center());
    pointerTo(inBox);
    input.pressLeft();
    input.releaseLeft();
    ASSERT_TRUE(Eventually([&] { return keywordBox->hasFocus(); }));
    input.type("zorvik7");
    EXPECT_TRUE(Eventually([&] { return keywordBox->text() == QStringLiteral("zorvik7"); }))
        << keywordBox->text().toStdString();
}

QWidget* ShownProgramWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("窗口") && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

// The whole program, against a forum that does not answer: its created
// event sets the docking up, so a caption drag to the left edge docks it.
TEST(PROGRAM_ON_X, ItsMainWindowDocks) {
    XTestInput input;
    ASSERT_TRUE(input.valid());
    std::optional<ui::ViewableWindow> afterDrag;
    QTimer::singleShot(0, [&] {
        QWidget* window = nullptr;
        const bool shown = Eventually([&] {
            window = ShownProgramWindow();
            return window != nullptr && ui::ViewableWindowOf(window->winId()).has_value();
        });
        if (window == nullptr) {
            return;
        }
        if (shown) {
            const unsigned long id = window->winId();
            DragWithPointer(input, window->pos() + kCaptionGrip, QPoint(-30, kTop) + kCaptionGrip);
            // The drag's last steps may still be on their way.
            Eventually([&] {
                afterDrag = ui::ViewableWindowOf(id);
                return afterDrag && afterDrag->x == 0 && afterDrag->y == OnServer(kTop);
            });
        }
        window->close();
    });
    EXPECT_EQ(RunProgram(Text::fromUtf8("127.0.0.1:9")), 0);
    ASSERT_TRUE(afterDrag.has_value());
    EXPECT_EQ(afterDrag->x, 0);
    EXPECT_EQ(afterDrag->y, OnServer(kTop));
}

}  // namespace
}  // namespace zorvik::docking
