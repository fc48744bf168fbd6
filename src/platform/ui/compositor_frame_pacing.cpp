#include "platform/ui/compositor_frame_pacing.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/ui/x11_sync_counter.h"
#include "platform/ui/x11_window_state.h"

namespace zorvik::ui {
namespace {

const QNativeInterface::QX11Application* X11() {
    return qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                              : nullptr;
}

// The 32-bit items of a window's property.
std::vector<uint32_t> Property(xcb_connection_t* connection, xcb_window_t window,
                               xcb_atom_t property) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ANY, 0, 1024),
        nullptr);
    std::vector<uint32_t> items;
    if (reply != nullptr && reply->format == 32) {
        const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        items.assign(values, values + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return items;
}

bool WindowManagerDrawsFrames(xcb_connection_t* connection, xcb_atom_t frameDrawn) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    for (const uint32_t atom : Property(connection, root, Atom(connection, "_NET_SUPPORTED"))) {
        if (atom == frameDrawn) {
            return true;
        }
    }
    return false;
}

}  // namespace

CompositorFramePacing::CompositorFramePacing(QWidget& window) : m_window(window) {
    m_answerBound.setSingleShot(true);
    m_answerBound.setInterval(kAnswerBoundMs);
    connect(&m_answerBound, &QTimer::timeout, this, [this] {
        m_answersCome = false;
        answered();
    });
    m_window.installEventFilter(this);
    if (m_window.internalWinId() != 0) {
        attach();
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
}

CompositorFramePacing::~CompositorFramePacing() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

std::uint64_t CompositorFramePacing::lastFrame() const {
    return m_lastFrame;
}

bool CompositorFramePacing::answerAwaited() const {
    return m_awaited;
}

bool CompositorFramePacing::updateHeld() const {
    return m_held;
}

// Once the native window exists and before it is mapped: the window's sync
// counters become Qt's basic one and an extended one of our own.
void CompositorFramePacing::attach() {
    const auto* x11 = X11();
    const auto native = static_cast<xcb_window_t>(m_window.internalWinId());
    if (x11 == nullptr || native == 0 || native == m_nativeWindow) {
        return;
    }
    m_nativeWindow = native;
    m_counter = 0;
    xcb_connection_t* connection = x11->connection();
    void* display = x11->display();
    if (connection == nullptr || display == nullptr) {
        return;  // not on X11 (an offscreen or Wayland platform)
    }
    m_frameDrawnAtom = Atom(connection, "_NET_WM_FRAME_DRAWN");
    m_frameTimingsAtom = Atom(connection, "_NET_WM_FRAME_TIMINGS");
    m_protocolsAtom = Atom(connection, "WM_PROTOCOLS");
    m_syncRequestAtom = Atom(connection, "_NET_WM_SYNC_REQUEST");
    if (!WindowManagerDrawsFrames(connection, m_frameDrawnAtom)) {
        return;
    }
    const xcb_atom_t counters = Atom(connection, "_NET_WM_SYNC_REQUEST_COUNTER");
    const std::vector<uint32_t> basic = Property(connection, native, counters);
    if (basic.empty()) {
        return;  // no frame sync at all (Qt found no XSync)
    }
    m_lastFrame = 0;
    m_counter = CreateSyncCounter(display);
    if (m_counter == 0) {
        return;
    }
    const uint32_t both[] = {basic.front(), static_cast<uint32_t>(m_counter)};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, native, counters, XCB_ATOM_CARDINAL, 32,
                        2, both);
    xcb_flush(connection);
    if (QWindow* handle = m_window.windowHandle(); handle != m_watchedWindow) {
        if (m_watchedWindow != nullptr) {
            m_watchedWindow->removeEventFilter(this);
        }
        m_watchedWindow = handle;
        m_watchedWindow->installEventFilter(this);
    }
}

bool CompositorFramePacing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window &&
        (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange)) {
        attach();
        return false;
    }
    if (m_counter == 0) {
        return false;
    }
    const bool update = watched == &m_window && event->type() == QEvent::UpdateRequest;
    const bool expose = watched == m_watchedWindow && event->type() == QEvent::Expose;
    if (update && m_awaited && m_answersCome) {
        m_held = true;  // the answer posts it again
        return true;
    }
    if (update || expose) {
        // The frame is put while the event is handled; the counter follows it.
        const bool earlierUnanswered = m_awaited;
        QMetaObject::invokeMethod(
            this, [this, earlierUnanswered] { frameDone(earlierUnanswered); },
            Qt::QueuedConnection);
    }
    return false;
}

void CompositorFramePacing::frameDone(bool mayHaveBeenDropped) {
    if (mayHaveBeenDropped || m_awaited) {
        m_drawAgain = true;
    }
    // The next even value, or the one a window manager's resize waits for.
    m_lastFrame = std::max(m_lastFrame + 2, m_requestedFrame + (m_requestedFrame & 1));
    setCounter(m_lastFrame);
    m_awaited = true;
    m_answerBound.start();
}

bool CompositorFramePacing::nativeEventFilter(const QByteArray& eventType, void* message,
                                              qintptr*) {
    if (m_counter == 0 || eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) {
        return false;
    }
    const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event);
    if (client->window != m_nativeWindow || client->format != 32) {
        return false;
    }
    if (client->type == m_protocolsAtom && client->data.data32[0] == m_syncRequestAtom &&
        client->data.data32[4] != 0) {
        // A resize that the window manager runs itself: it holds the window's
        // drawing until the extended counter reaches this value, which the
        // frame after the resize sets. Qt still answers on its basic counter.
        m_requestedFrame =
            client->data.data32[2] | (static_cast<std::uint64_t>(client->data.data32[3]) << 32);
        return false;
    }
    if (client->type == m_frameDrawnAtom) {
        frameDrawn(client->data.data32[0] |
                   (static_cast<std::uint64_t>(client->data.data32[1]) << 32));
        return true;
    }
    // The timings that follow each answer are not needed; Qt would only
    // report them as unhandled.
    return client->type == m_frameTimingsAtom;
}

void CompositorFramePacing::frameDrawn(std::uint64_t serial) {
    if (!m_awaited || serial < m_lastFrame) {
        return;
    }
    m_answersCome = true;
    answered();
}

// The last frame is on screen, or its answer is overdue: what waited goes out.
void CompositorFramePacing::answered() {
    m_awaited = false;
    m_answerBound.stop();
    if (m_drawAgain) {
        m_drawAgain = false;
        m_window.update();  // posts an update unless one is held
    }
    if (m_held) {
        m_held = false;
        QCoreApplication::postEvent(&m_window, new QEvent(QEvent::UpdateRequest),
                                    Qt::LowEventPriority);
    }
}

void CompositorFramePacing::setCounter(std::uint64_t value) {
    if (const auto* x11 = X11(); x11 != nullptr && x11->display() != nullptr) {
        SetSyncCounter(x11->display(), m_counter, value);
    }
}

}  // namespace zorvik::ui
