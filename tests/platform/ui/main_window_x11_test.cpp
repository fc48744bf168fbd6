// The main window on a real X server: loaded in dialog mode, it comes on
// screen only once its created event has returned, where its description
// places it, and closing it ends the load.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/ui/gui_runtime.h"
#include "platform/ui/main_window.h"
#include "platform/ui/skin_frame.h"
#include "x_server_view.h"

namespace zorvik::ui {
namespace {

using namespace std::chrono_literals;

void clickCloseButton(MainWindow& window) {
    auto* frame = window.widget()->findChild<SkinFrame*>();
    const QPoint local = frame->buttonRect(FramePart::CloseButton).center();
    const QPoint global = frame->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(frame, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(frame, &release);
}

// Once the loop runs: waits for the window on the server, notes where it
// is, and closes it by its close button.
void closeWhenShown(MainWindow& window, std::vector<ViewableWindow>& shown,
                    std::chrono::steady_clock::time_point deadline) {
    shown = ViewableTopLevelWindows();
    if (shown.empty() && std::chrono::steady_clock::now() < deadline) {
        QTimer::singleShot(
            10, [&window, &shown, deadline] { closeWhenShown(window, shown, deadline); });
        return;
    }
    clickCloseButton(window);
    if (window.isVisible()) {
        window.widget()->close();  // so that a failing test still ends
    }
}

TEST(MainWindowOnX, ComesOnScreenOnlyAfterCreatedReturnsAndClosingEndsTheLoad) {
    MainWindowControls controls;
    std::vector<std::size_t> viewableDuringCreated;
    std::vector<ViewableWindow> shownAfter;
    bool created = false;

    MainWindowEvents events;
    events.created = [&](MainWindow& window) {
        created = true;
        // A slow created event, as board discovery's request can be.
        std::atomic<bool> busy{true};
        std::thread watcher([&] {
            while (busy) {
                viewableDuringCreated.push_back(ViewableTopLevelWindows().size());
                std::this_thread::sleep_for(100ms);
            }
        });
        std::this_thread::sleep_for(1s);
        busy = false;
        watcher.join();
        QTimer::singleShot(0, [&window, &shownAfter] {
            closeWhenShown(window, shownAfter, std::chrono::steady_clock::now() + 10s);
        });
    };

    EXPECT_TRUE(LoadMainWindow(controls, events));

    EXPECT_TRUE(created);
    ASSERT_GE(viewableDuringCreated.size(), 5u);
    EXPECT_EQ(viewableDuringCreated, std::vector<std::size_t>(viewableDuringCreated.size(), 0))
        << "nothing is on screen during the created event";
    ASSERT_EQ(shownAfter.size(), 1u);
    EXPECT_EQ(shownAfter[0].x, 50);
    EXPECT_EQ(shownAfter[0].y, 50);
    EXPECT_EQ(shownAfter[0].width, 512);
    EXPECT_EQ(shownAfter[0].height, 334);
    EXPECT_TRUE(ViewableTopLevelWindows().empty()) << "closed";
}

// Docking makes the window topmost at the end of every slide: nothing may
// move, and the window must not be made anew (which would unmap it).
TEST(MainWindowOnX, BecomesTopmostWithoutMovingOrBeingMadeAgain) {
    MainWindowControls controls;
    const std::unique_ptr<MainWindow> window = MainWindow::Create(controls, {});
    ASSERT_NE(window, nullptr);
    window->show();
    std::vector<ViewableWindow> shown;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (shown = ViewableTopLevelWindows()).size() == 1; }));
    const WId native = window->widget()->winId();

    window->setAlwaysOnTop(true);
    QTest::qWait(50);
    EXPECT_TRUE(window->alwaysOnTop());
    EXPECT_EQ(window->widget()->winId(), native);
    const std::vector<ViewableWindow> after = ViewableTopLevelWindows();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].x, shown[0].x);
    EXPECT_EQ(after[0].y, shown[0].y);
    EXPECT_EQ(window->rect(), (Rect{50, 50, 562, 384}));
}

}  // namespace
}  // namespace zorvik::ui
