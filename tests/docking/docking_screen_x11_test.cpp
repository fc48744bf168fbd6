// Docking of the real main window on X servers of the tests' own, driven by
// real pointer input. Built twice: on a bare 1920 x 1080 server whose
// primary screen the tests rearrange with RandR monitors (xrandr), and on a
// server where a window manager (mutter, xfwm4 or openbox) manages the windows,
// for a minimised window and for two monitors side by side.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window_docking.h"
#include "docking/docking.h"
#include "platform/ui/main_window.h"

// Xlib's macros after the program's own headers.
#include "own_display.h"
#include "platform/input/xtest_pointer_input.h"
#include "x_server_view.h"

namespace zorvik::docking {
namespace {

using namespace std::chrono_literals;

constexpr int kWidth = 512;
constexpr int kHeight = 334;
// Where drags take hold of the caption, in the window's pixels.
constexpr QPoint kCaptionGrip(150, 12);

// Waits generously: the machine may be loaded.
template <class Condition>
bool Eventually(Condition condition, std::chrono::milliseconds timeout = 30s) {
    return QTest::qWaitFor(condition, static_cast<int>(timeout.count()));
}

// The docking's window operations on the main window, counting the docking
// timer's ticks: the tests wait for ticks, not for time.
class TickCountingWindow final : public DockingWindow {
public:
    explicit TickCountingWindow(ui::MainWindow& window) : m_window(window) {}

    int ticks() const { return m_ticks; }

    int left() const override { return m_window.left(); }
    int top() const override { return m_window.top(); }
    int width() const override { return m_window.width(); }
    int height() const override { return m_window.height(); }
    bool minimized() const override { return m_window.minimized(); }
    void moveLeft(int left) override { m_window.moveLeft(left); }
    void moveTop(int top) override { m_window.moveTop(top); }
    ui::Rect screenRect() const override { return m_window.screenRect(); }
    ui::Point pointer() const override { return m_window.pointer(); }
    bool setTimer(int id, int periodMs, std::function<void()> routine) override {
        return m_window.setTimer(id, periodMs, [this, routine = std::move(routine)] {
            ++m_ticks;
            routine();
        });
    }
    void killTimer(int id) override { m_window.killTimer(id); }
    void processEvents() override { m_window.processEvents(); }
    void sleepMs(int ms) override { m_window.sleepMs(ms); }
    void setAlwaysOnTop(bool onTop) override { m_window.setAlwaysOnTop(onTop); }
    void raise() override { m_window.raise(); }
    void makeTopmost() override { m_window.makeTopmost(); }
    void activate() override { m_window.activate(); }
    ui::WindowProcedure setProcedure(ui::WindowProcedure procedure) override {
        return m_window.setProcedure(std::move(procedure));
    }

private:
    MainWindowDocking m_window;
    int m_ticks = 0;
};

// The main window with the docking set up as the created event sets it up,
// shown at (50, 50); real pointer input through XTest.
class DockingOnScreens : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_display && input::XTestPointerInput::Available(m_display.get()));
        window = ui::MainWindow::Create(controls, {});
        ASSERT_NE(window, nullptr);
        dockedWindow = std::make_unique<TickCountingWindow>(*window);
        docking = std::make_unique<Docking>(*dockedWindow);
        SetUpDocking(*docking);
        window->show();
        id = window->widget()->winId();
        ASSERT_TRUE(serverShowsAt(50, 50));
    }

    void TearDown() override {
        window.reset();  // before the docking, which its procedure calls
    }

    // The X server itself shows the whole window at (left, top).
    bool serverShowsAt(int left, int top) {
        std::optional<ui::ViewableWindow> seen;
        const bool shown = Eventually([&] {
            seen = ui::ViewableWindowOf(id);
            return seen && seen->x == left && seen->y == top && seen->width == kWidth &&
                   seen->height == kHeight;
        });
        if (!shown) {
            std::cerr << "wanted at " << left << ", " << top << "; the server shows the window "
                      << (seen ? std::to_string(seen->x) + ", " + std::to_string(seen->y)
                               : std::string("nowhere"))
                      << "\n";
        }
        return shown;
    }

    void pointerTo(int x, int y) { m_pointer.moveTo(x, y); }

    // Drags the caption in steps as far as would put the window at (left,
    // top) if nothing held it back.
    void dragCaptionTowards(int left, int top) {
        const QPoint start = QPoint(window->left(), window->top()) + kCaptionGrip;
        const QPoint end = QPoint(left, top) + kCaptionGrip;
        pointerTo(start.x(), start.y());
        QTest::qWait(50);
        m_pointer.press(input::PointerButton::Left);
        QTest::qWait(50);
        for (int step = 1; step <= 4; ++step) {
            const QPoint at = start + (end - start) * step / 4;
            pointerTo(at.x(), at.y());
            QTest::qWait(40);
        }
        m_pointer.release(input::PointerButton::Left);
        QTest::qWait(50);
    }

    // Waits until the docking has seen `count` more ticks of its timer.
    bool ticksPass(int count) {
        const int until = dockedWindow->ticks() + count;
        return Eventually([&] { return dockedWindow->ticks() >= until; }, 60s);
    }

    const DockingState& state() const { return docking->state; }

    // The server shows the window flush before the drag's release, or the
    // screen change, has reached the docking; it decides then.
    bool dockedTo(int edge) {
        const bool docked = Eventually([&] { return state().DockEdge == edge; });
        if (!docked) {
            std::cerr << "docked to " << state().DockEdge << ", not " << edge << "\n";
        }
        return docked;
    }

    ui::MainWindowControls controls;
    std::unique_ptr<ui::MainWindow> window;
    std::unique_ptr<TickCountingWindow> dockedWindow;
    std::unique_ptr<Docking> docking;
    unsigned long id = 0;

private:
    ui::OwnDisplay m_display = ui::OpenOwnDisplay();
    input::XTestPointerInput m_pointer{m_display.get()};
};

#ifndef ZORVIK_UNDER_WINDOW_MANAGER

// The bare server's one screen is 1920 x 1080. RandR monitors split it: the
// one marked with '*' is the primary screen.
constexpr QRect kWholeScreen(0, 0, 1920, 1080);

bool Xrandr(const std::string& arguments) {
    return std::system(("xrandr " + arguments + " >/dev/null 2>&1").c_str()) == 0;
}

bool PrimaryScreenIs(const QRect& geometry) {
    return Eventually([&] {
        const QScreen* primary = QGuiApplication::primaryScreen();
        return primary != nullptr && primary->geometry() == geometry;
    });
}

// The tests add RandR monitors, their geometry in xrandr's notation
// ("960/254x1080/286+960+0"); they are taken away again at the end.
class DockingOnRearrangedScreens : public DockingOnScreens {
protected:
    void SetUp() override {
        ASSERT_TRUE(Xrandr("--version")) << "no xrandr (Debian package x11-xserver-utils)";
        DockingOnScreens::SetUp();
    }

    void TearDown() override {
        DockingOnScreens::TearDown();
        for (const std::string& name : m_monitors) {
            Xrandr("--delmonitor " + name);
        }
        EXPECT_TRUE(PrimaryScreenIs(kWholeScreen));
    }

    bool addMonitor(const std::string& name, const std::string& geometry) {
        m_monitors.push_back(name);
        return Xrandr("--setmonitor '*" + name + "' " + geometry + " none");
    }
    bool addSecondaryMonitor(const std::string& name, const std::string& geometry) {
        m_monitors.push_back(name);
        return Xrandr("--setmonitor " + name + " " + geometry + " none");
    }

private:
    std::vector<std::string> m_monitors;
};

TEST_F(DockingOnRearrangedScreens, APrimaryScreenRightOfAnotherHoldsTheDragsAndTheSlides) {
    ASSERT_TRUE(addSecondaryMonitor("left", "960/254x1080/286+0+0"));
    ASSERT_TRUE(addMonitor("right", "960/254x1080/286+960+0"));
    ASSERT_TRUE(PrimaryScreenIs(QRect(960, 0, 960, 1080)));

    // From the other screen a drag pulls the window onto the primary one,
    // flush with its left edge.
    dragCaptionTowards(700, 300);
    ASSERT_TRUE(serverShowsAt(960, 300));
    EXPECT_TRUE(dockedTo(kLeftEdge));

    pointerTo(300, 900);
    ASSERT_TRUE(serverShowsAt(960 + 3 - kWidth, 300)) << "slid away across the left edge";
    EXPECT_TRUE(Eventually([&] { return state().IsHidden == 1; }));

    pointerTo(961, 450);
    ASSERT_TRUE(serverShowsAt(960, 300)) << "back from the strip";
    EXPECT_EQ(state().IsHidden, 0);

    dragCaptionTowards(1920, 300);
    ASSERT_TRUE(serverShowsAt(1920 - kWidth, 300));
    EXPECT_TRUE(dockedTo(kRightEdge));
}

TEST_F(DockingOnRearrangedScreens, ANarrowerScreenBringsTheSlidAwayWindowsStripOnScreen) {
    dragCaptionTowards(1920, 300);
    ASSERT_TRUE(serverShowsAt(1920 - kWidth, 300));
    pointerTo(300, 900);
    ASSERT_TRUE(serverShowsAt(1920 - 3, 300));
    ASSERT_TRUE(Eventually([&] { return state().IsHidden == 1; }));

    ASSERT_TRUE(addMonitor("narrow", "1280/254x1024/286+0+0"));
    ASSERT_TRUE(PrimaryScreenIs(QRect(0, 0, 1280, 1024)));
    EXPECT_TRUE(serverShowsAt(1280 - 3, 300)) << "its strip at the new right edge";
    EXPECT_EQ(state().IsHidden, 1);

    pointerTo(1279, 450);
    EXPECT_TRUE(serverShowsAt(1280 - kWidth, 300)) << "back from the strip";

    // A wider screen again: the shown window goes to the new right edge.
    ASSERT_TRUE(Xrandr("--delmonitor narrow"));
    ASSERT_TRUE(PrimaryScreenIs(kWholeScreen));
    EXPECT_TRUE(serverShowsAt(1920 - kWidth, 300));
    EXPECT_TRUE(dockedTo(kRightEdge));
}

// With no window manager nobody iconifies the window: the minimise button
// leaves it in view, and the docking goes on as before.
TEST_F(DockingOnScreens, TheMinimiseButtonWithNoWindowManagerLeavesTheDockingOn) {
    dragCaptionTowards(-30, 300);
    ASSERT_TRUE(serverShowsAt(0, 300));
    ASSERT_TRUE(dockedTo(kLeftEdge));

    ui::WindowMessage minimise = ui::SystemCommandMessage{ui::SystemCommand::Minimize, {}, {}};
    window->send(minimise);
    ASSERT_TRUE(window->widget()->isMinimized()) << "the toolkit was asked to minimise it";
    EXPECT_FALSE(window->minimized()) << "still in view";

    pointerTo(1000, 950);
    EXPECT_TRUE(serverShowsAt(3 - kWidth, 300)) << "slid away";
    EXPECT_TRUE(Eventually([&] { return state().IsHidden == 1; }));
    pointerTo(1, 450);
    EXPECT_TRUE(serverShowsAt(0, 300)) << "back from the strip";
}

#else

// Two monitors side by side on the window manager's 1280 x 1024 server,
// one of them primary. The window docks at the primary's inner edge, the
// one it shares with the other monitor, and slides across it onto the other
// monitor, leaving its strip on the primary.
struct InnerEdge {
    const char* name;
    const char* primary;    // xrandr geometry
    const char* secondary;  // xrandr geometry
    QRect primaryRect;
    QPoint towards;
    QPoint flush;
    QPoint away;
    QPoint onStrip;
    QPoint farOff;
    int dockEdge;
};

void PrintTo(const InnerEdge& edge, std::ostream* out) {
    *out << edge.name;
}

class DockingAtAnInnerEdge : public DockingOnScreens,
                             public testing::WithParamInterface<InnerEdge> {};

constexpr int kSlidesAtTheInnerEdge = 10;

TEST_P(DockingAtAnInnerEdge, SlidesAwayAndBackTenTimes) {
    const InnerEdge& edge = GetParam();
    ASSERT_TRUE(Eventually([&] { return ui::ManagedByWindowManager(id); }));
    ASSERT_EQ(std::system(("xrandr --setmonitor '*primary' " + std::string(edge.primary) +
                           " none >/dev/null 2>&1 && xrandr --setmonitor other " + edge.secondary +
                           " none >/dev/null 2>&1")
                              .c_str()),
              0)
        << "no xrandr (Debian package x11-xserver-utils)";
    ASSERT_TRUE(Eventually([&] {
        const QScreen* primary = QGuiApplication::primaryScreen();
        return primary != nullptr && primary->geometry() == edge.primaryRect;
    })) << "the primary screen is "
        << (QGuiApplication::primaryScreen() != nullptr
                ? QGuiApplication::primaryScreen()->name().toStdString() + " " +
                      std::to_string(QGuiApplication::primaryScreen()->geometry().x()) + " " +
                      std::to_string(QGuiApplication::primaryScreen()->geometry().width())
                : std::string("none"));

    dragCaptionTowards(edge.towards.x(), edge.towards.y());
    ASSERT_TRUE(serverShowsAt(edge.flush.x(), edge.flush.y()));
    ASSERT_TRUE(dockedTo(edge.dockEdge));
    for (int slide = 1; slide <= kSlidesAtTheInnerEdge; ++slide) {
        SCOPED_TRACE("slide " + std::to_string(slide));
        pointerTo(edge.farOff.x(), edge.farOff.y());
        ASSERT_TRUE(serverShowsAt(edge.away.x(), edge.away.y())) << "slid away";
        ASSERT_TRUE(
            Eventually([&] { return state().IsHidden == 1 && state().SlideState == kNoSlide; }));
        // Where it stays: the docking sees a few more ticks with the pointer
        // off the window, and the notices of the slide's last moves are in.
        ASSERT_TRUE(ticksPass(3));
        ASSERT_TRUE(serverShowsAt(edge.away.x(), edge.away.y())) << "stays slid away";
        ASSERT_EQ(state().IsHidden, 1);
        ASSERT_EQ(state().DockEdge, edge.dockEdge);
        // As at an outer edge, the window manager neither carries out the
        // slide's moves nor lists the slid-away window.
        ASSERT_FALSE(ui::ManagedByWindowManager(id));

        pointerTo(edge.onStrip.x(), edge.onStrip.y());
        ASSERT_TRUE(serverShowsAt(edge.flush.x(), edge.flush.y())) << "back in full view";
        ASSERT_TRUE(
            Eventually([&] { return state().IsHidden == 0 && state().SlideState == kNoSlide; }));
        ASSERT_TRUE(Eventually([&] { return ui::ManagedByWindowManager(id); }))
            << "back in the window manager's care";
    }
}

INSTANTIATE_TEST_SUITE_P(
    TwoMonitors, DockingAtAnInnerEdge,
    testing::Values(InnerEdge{"PrimaryOnTheLeft", "640/169x1024/270+0+0", "640/169x1024/270+640+0",
                              QRect(0, 0, 640, 1024), QPoint(700, 300), QPoint(128, 300),
                              QPoint(640 - 3, 300), QPoint(638, 450), QPoint(20, 900), kRightEdge},
                    InnerEdge{"PrimaryOnTheRight", "640/169x1024/270+640+0", "640/169x1024/270+0+0",
                              QRect(640, 0, 640, 1024), QPoint(560, 300), QPoint(640, 300),
                              QPoint(640 + 3 - kWidth, 300), QPoint(641, 450), QPoint(1260, 900),
                              kLeftEdge}),
    [](const testing::TestParamInfo<InnerEdge>& layout) { return std::string(layout.param.name); });

bool Hidden(unsigned long id) {
    const std::vector<std::string> states = ui::NetWmStates(id);
    return std::find(states.begin(), states.end(), "_NET_WM_STATE_HIDDEN") != states.end();
}

// Under a compositing window manager a minimised window may stay mapped,
// unpainted; what shows it again is the window manager letting go of it.
TEST_F(DockingOnScreens, AMinimisedDockedWindowStaysMinimised) {
    ASSERT_TRUE(Eventually([&] { return ui::ManagedByWindowManager(id); }));
    dragCaptionTowards(-30, 300);
    ASSERT_TRUE(serverShowsAt(0, 300));
    ASSERT_TRUE(dockedTo(kLeftEdge));

    ui::WindowMessage minimise = ui::SystemCommandMessage{ui::SystemCommand::Minimize, {}, {}};
    window->send(minimise);
    ASSERT_TRUE(Eventually([&] { return window->minimized() && Hidden(id); }));

    pointerTo(1000, 950);
    ASSERT_TRUE(ticksPass(25)) << "more than twice the ticks that start a slide";
    EXPECT_TRUE(window->minimized());
    EXPECT_TRUE(Hidden(id));
    EXPECT_TRUE(ui::ManagedByWindowManager(id)) << "still in the window manager's care";
    EXPECT_EQ(window->left(), 0) << "no slide moved it";
    EXPECT_EQ(state().IsHidden, 0);
    EXPECT_EQ(state().SlideState, kNoSlide);

    // Shown again, it slides away as before.
    window->widget()->showNormal();
    ASSERT_TRUE(Eventually([&] { return !window->minimized() && !Hidden(id); }));
    EXPECT_TRUE(serverShowsAt(3 - kWidth, 300));
}

#endif

}  // namespace
}  // namespace zorvik::docking
