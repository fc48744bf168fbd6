// The frame pacing on an X server of its own under GNOME's mutter, which
// answers each frame with _NET_WM_FRAME_DRAWN: a frame asked for while mutter
// draws the one before waits for the answer, and once everything has been
// answered the screen shows what the window holds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <iostream>
#include <memory>
#include <string>

#include "platform/ui/compositor_frame_pacing.h"
#include "ui_test_support.h"
#include "window_manager_session.h"
#include "x_server_view.h"

namespace zorvik::ui {
namespace {

struct PacedWindow {
    PacedWindow() {
        window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        window.setGeometry(40, 40, 240, 120);
        auto* layout = new QVBoxLayout(&window);
        label = new QLabel(QStringLiteral("zero"), &window);
        layout->addWidget(label);
        pacing = std::make_unique<CompositorFramePacing>(window);
        window.show();
    }
    // Until mutter has answered the frames so far and none waits.
    bool settled() const {
        return pacing->lastFrame() > 0 && !pacing->answerAwaited() && !pacing->updateHeld();
    }

    QWidget window;
    QLabel* label = nullptr;
    std::unique_ptr<CompositorFramePacing> pacing;
};

TEST(CompositorFramePacing, UnderMutterAFrameWaitsUntilTheOneBeforeIsDrawn) {
    PacedWindow paced;
    ASSERT_TRUE(EventuallyTrue([&] { return paced.settled(); })) << "mutter answers frames";

    // One frame out: only its update and the step after it run, no X event.
    paced.label->setText(QStringLiteral("one"));
    QCoreApplication::sendPostedEvents(&paced.window, QEvent::UpdateRequest);
    QCoreApplication::sendPostedEvents(paced.pacing.get(), QEvent::MetaCall);
    ASSERT_TRUE(paced.pacing->answerAwaited());
    const std::uint64_t first = paced.pacing->lastFrame();

    // The next one waits for mutter's answer to the first.
    paced.label->setText(QStringLiteral("two"));
    QCoreApplication::sendPostedEvents(&paced.window, QEvent::UpdateRequest);
    QCoreApplication::sendPostedEvents(paced.pacing.get(), QEvent::MetaCall);
    EXPECT_TRUE(paced.pacing->updateHeld());
    EXPECT_EQ(paced.pacing->lastFrame(), first);

    ASSERT_TRUE(EventuallyTrue([&] {
        return paced.pacing->lastFrame() > first && paced.settled();
    })) << "the held frame goes out after the answer";
    EXPECT_TRUE(EventuallyTrue([&] { return ScreenDiffersFromWindow(paced.window.winId()) == 0; }))
        << "the screen shows the window's last frame";
}

// Frames in quick succession, each asked for at once: every one reaches the
// screen in the end.
TEST(CompositorFramePacing, UnderMutterTheLastOfQuickFramesReachesTheScreen) {
    PacedWindow paced;
    ASSERT_TRUE(EventuallyTrue([&] { return paced.settled(); }));
    for (int frame = 1; frame <= 30; ++frame) {
        paced.label->setText(QString::number(frame));
        paced.label->repaint();
    }
    ASSERT_TRUE(EventuallyTrue([&] { return paced.settled(); }));
    EXPECT_TRUE(EventuallyTrue([&] { return ScreenDiffersFromWindow(paced.window.winId()) == 0; }));
}

}  // namespace
}  // namespace zorvik::ui

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    std::string error;
    const auto session = zorvik::docking::WindowManagerSession::Start(error);
    if (!session) {
        std::cerr << error << "\n";
        return 1;
    }
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
