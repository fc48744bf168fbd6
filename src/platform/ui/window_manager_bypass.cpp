#include "platform/ui/window_manager_bypass.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>

namespace zorvik::ui {
namespace {

constexpr int kReleasePollMs = 50;

bool OnDesktop(const QRect& rect) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen == nullptr || screen->virtualGeometry().contains(rect);
}

xcb_connection_t* XcbConnection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// A window manager reads the states of a window it starts to manage from
// this property; Qt writes it only while the window is unmapped.
void WriteNetWmState(xcb_connection_t* connection, xcb_window_t window, bool above) {
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    if (above) {
        const xcb_atom_t aboveAtom = Atom(connection, "_NET_WM_STATE_ABOVE");
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32, 1,
                            &aboveAtom);
    } else {
        xcb_delete_property(connection, window, state);
    }
}

// Unmapping withdraws the window from the window manager (with the
// synthetic notice to the root that the conventions ask for); mapping it
// again either bypasses the manager or asks it to manage the window anew.
void Remap(xcb_connection_t* connection, xcb_window_t window, bool overrideRedirect) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_unmap_window(connection, window);
    xcb_unmap_notify_event_t notice;
    std::memset(&notice, 0, sizeof notice);
    notice.response_type = XCB_UNMAP_NOTIFY;
    notice.event = root;
    notice.window = window;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&notice));
    const uint32_t value = overrideRedirect ? 1 : 0;
    xcb_change_window_attributes(connection, window, XCB_CW_OVERRIDE_REDIRECT, &value);
    xcb_map_window(connection, window);
    xcb_flush(connection);
}

}  // namespace

WindowManagerBypass::WindowManagerBypass(QWidget& window)
    : m_window(window), m_onX11(QGuiApplication::platformName() == QStringLiteral("xcb")) {}

// Not while a button pressed on the window is held: mapping the window anew
// would end the pointer grab of the drag under way.
void WindowManagerBypass::beforeMove(const QRect& target) {
    if (m_onX11 && !m_bypassing && m_window.isVisible() && !OnDesktop(target) &&
        QGuiApplication::mouseButtons() == Qt::NoButton) {
        setBypass(true);
    }
}

void WindowManagerBypass::afterMove() {
    if (m_bypassing && !m_returnPending && OnDesktop(m_window.geometry())) {
        returnOnceReleased();
    }
}

void WindowManagerBypass::returnOnceReleased() {
    m_returnPending = false;
    if (!m_bypassing || !OnDesktop(m_window.geometry())) {
        return;
    }
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        m_returnPending = true;
        QTimer::singleShot(kReleasePollMs, this, [this] { returnOnceReleased(); });
        return;
    }
    setBypass(false);
}

// Qt keeps the window it has (hiding and showing it would make a new one
// once its flags have changed); the flag only tells Qt how to stack and
// activate it meanwhile.
void WindowManagerBypass::setBypass(bool bypass) {
    xcb_connection_t* connection = XcbConnection();
    QWindow* native = m_window.windowHandle();
    if (connection == nullptr || native == nullptr) {
        return;
    }
    m_bypassing = bypass;
    Qt::WindowFlags flags = m_window.windowFlags();
    flags.setFlag(Qt::X11BypassWindowManagerHint, bypass);
    m_window.overrideWindowFlags(flags);
    native->setFlags(flags);
    const auto window = static_cast<xcb_window_t>(m_window.winId());
    if (!bypass) {
        WriteNetWmState(connection, window, flags.testFlag(Qt::WindowStaysOnTopHint));
    }
    Remap(connection, window, bypass);
}

}  // namespace zorvik::ui
