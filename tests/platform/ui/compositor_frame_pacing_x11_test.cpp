// The frame pacing on an X server of its own under GNOME's mutter, which
// answers each frame with _NET_WM_FRAME_DRAWN: a frame asked for while mutter
// draws the one before waits for the answer, and once everything has been
// answered the screen shows what the window holds.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "platform/ui/compositor_frame_pacing.h"
#include "platform/ui/x11_window_state.h"
#include "ui_test_support.h"
#include "window_manager_session.h"
#include "x_server_view.h"

namespace zorvik::ui {
namespace {

// Sends _NET_WM_SYNC_REQUEST for `value` to `window`, as a window manager
// does before a resize of its own, over a connection of its own.
bool SendSyncRequest(xcb_window_t window, std::uint64_t value, bool extended) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return false;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = Atom(connection, "_NET_WM_SYNC_REQUEST");
    message.data.data32[1] = XCB_CURRENT_TIME;
    message.data.data32[2] = static_cast<std::uint32_t>(value & 0xffffffffU);
    message.data.data32[3] = static_cast<std::uint32_t>(value >> 32);
    message.data.data32[4] = extended ? 1 : 0;
    xcb_generic_error_t* error = xcb_request_check(
        connection, xcb_send_event_checked(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                           reinterpret_cast<const char*>(&message)));
    const bool sent = error == nullptr;
    std::free(error);
    xcb_disconnect(connection);
    return sent;
}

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

// A resize that the window manager runs itself asks, by _NET_WM_SYNC_REQUEST
// on the extended counter, for a value well ahead of the last frame, and
// holds the window's drawing until the counter reaches it: the frame after
// the request sets that value.
TEST(CompositorFramePacing, TheFrameAfterAWindowManagersSyncRequestReachesTheValueAskedFor) {
    PacedWindow paced;
    ASSERT_TRUE(EventuallyTrue([&] { return paced.settled(); }));
    const std::uint64_t asked = paced.pacing->lastFrame() + 240;

    const auto window = static_cast<xcb_window_t>(paced.window.winId());
    ASSERT_TRUE(SendSyncRequest(window, asked, /*extended=*/true));
    paced.label->setText(QStringLiteral("resized"));

    ASSERT_TRUE(EventuallyTrue([&] { return paced.pacing->lastFrame() >= asked; }))
        << "the counter stays at " << paced.pacing->lastFrame() << ", below " << asked;
    EXPECT_EQ(paced.pacing->lastFrame(), asked);
    EXPECT_TRUE(EventuallyTrue([&] { return paced.settled(); })) << "mutter answers it";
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
