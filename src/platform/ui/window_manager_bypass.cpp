#include "platform/ui/window_manager_bypass.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/ui/device_pixels.h"
#include "platform/ui/x11_window_state.h"

namespace zorvik::ui {
namespace {

using namespace std::chrono_literals;

constexpr int kReleasePollMs = 50;
// How long a hand-over waits at most for the window manager to let go of
// the window or to take it, and how often it asks meanwhile.
constexpr auto kWindowManagerAnswerBound = 1000ms;
constexpr auto kServerPollPause = 2ms;

// A drag never takes the window off the primary screen; a slide does, also
// where it crosses onto another monitor.
bool OnPrimaryScreen(const QRect& rect) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen == nullptr || screen->geometry().contains(rect);
}

xcb_window_t RootOf(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// A window manager is the one client that redirects the root's children.
bool WindowManagerRuns(xcb_connection_t* connection) {
    xcb_get_window_attributes_reply_t* root = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, RootOf(connection)), nullptr);
    const bool runs =
        root != nullptr && (root->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT) != 0;
    std::free(root);
    return runs;
}

xcb_window_t ParentOf(xcb_connection_t* connection, xcb_window_t window) {
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    const xcb_window_t parent = tree != nullptr ? tree->parent : xcb_window_t{XCB_WINDOW_NONE};
    std::free(tree);
    return parent;
}

// Where the server shows the window, in root coordinates, whoever's child
// it is.
QPoint ServerPositionOf(xcb_connection_t* connection, xcb_window_t window) {
    xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, RootOf(connection), 0, 0),
        nullptr);
    const QPoint position = reply != nullptr ? QPoint(reply->dst_x, reply->dst_y) : QPoint();
    std::free(reply);
    return position;
}

void MoveTo(xcb_connection_t* connection, xcb_window_t window, QPoint position) {
    const uint32_t values[] = {static_cast<uint32_t>(position.x()),
                               static_cast<uint32_t>(position.y())};
    xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
}

// Asks the server until `answered` holds or the bound is reached. A plain
// loop of requests on the program's connection: it dispatches none of the
// program's events (they wait in the queue for the event loop), so nothing
// of the window's own handling, the docking included, runs during the wait.
template <class Condition>
bool WaitForWindowManager(Condition answered) {
    const auto deadline = std::chrono::steady_clock::now() + kWindowManagerAnswerBound;
    while (!answered()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(kServerPollPause);
    }
    return true;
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

// Unmapping withdraws the window from the window manager, with the
// synthetic notice to the root that the conventions ask for.
void Withdraw(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_window_t root = RootOf(connection);
    xcb_unmap_window(connection, window);
    xcb_unmap_notify_event_t notice;
    std::memset(&notice, 0, sizeof notice);
    notice.response_type = XCB_UNMAP_NOTIFY;
    notice.event = root;
    notice.window = window;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&notice));
}

// Mapping the window either bypasses the window manager or asks it to
// manage the window anew.
void MapWithOverrideRedirect(xcb_connection_t* connection, xcb_window_t window,
                             bool overrideRedirect) {
    const uint32_t value = overrideRedirect ? 1 : 0;
    xcb_change_window_attributes(connection, window, XCB_CW_OVERRIDE_REDIRECT, &value);
    xcb_map_window(connection, window);
    xcb_flush(connection);
}

// The window manager has unframed the window (it is the root's child again)
// and given up its state.
bool LetGo(xcb_connection_t* connection, xcb_window_t window) {
    return ParentOf(connection, window) == RootOf(connection) &&
           WmStateOf(connection, window) == kWithdrawnState;
}

// The window manager manages the window and shows it.
bool Taken(xcb_connection_t* connection, xcb_window_t window) {
    return WmStateOf(connection, window) == kNormalState &&
           MapStateOf(connection, window) == XCB_MAP_STATE_VIEWABLE;
}

// Moves the window to `position` when the server shows it elsewhere; true
// when it did.
bool MoveBackTo(xcb_connection_t* connection, xcb_window_t window, QPoint position) {
    if (ServerPositionOf(connection, window) == position) {
        return false;
    }
    MoveTo(connection, window, position);
    xcb_flush(connection);
    return true;
}

}  // namespace

WindowManagerBypass::WindowManagerBypass(QWidget& window)
    : m_window(window), m_onX11(QGuiApplication::platformName() == QStringLiteral("xcb")) {
    if (m_onX11) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

WindowManagerBypass::~WindowManagerBypass() = default;

// Not while a button pressed on the window is held: mapping the window anew
// would end the pointer grab of the drag under way.
void WindowManagerBypass::beforeMove(const QRect& target) {
    if (m_onX11 && !m_bypassing && m_window.isVisible() && !OnPrimaryScreen(target) &&
        QGuiApplication::mouseButtons() == Qt::NoButton) {
        setBypass(true);
    }
}

void WindowManagerBypass::afterMove() {
    if (m_bypassing && !m_returnPending && OnPrimaryScreen(m_window.geometry())) {
        returnOnceReleased();
    }
}

void WindowManagerBypass::returnOnceReleased() {
    m_returnPending = false;
    if (!m_bypassing || !OnPrimaryScreen(m_window.geometry())) {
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
// activate it meanwhile. A window manager that does not answer within the
// bound leaves the window to the corrections of the event filter.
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
    const QPoint position = positionOnServer();
    const bool managed = WindowManagerRuns(connection);
    if (bypass) {
        Withdraw(connection, window);
        xcb_flush(connection);
        if (managed) {
            WaitForWindowManager([&] { return LetGo(connection, window); });
        }
        MoveTo(connection, window, position);
        MapWithOverrideRedirect(connection, window, true);
    } else {
        WriteNetWmState(connection, window, flags.testFlag(Qt::WindowStaysOnTopHint));
        Withdraw(connection, window);
        MapWithOverrideRedirect(connection, window, false);
        // A window manager places a window it takes by its own rules; the
        // program's position stands.
        if (managed && WaitForWindowManager([&] { return Taken(connection, window); }) &&
            MoveBackTo(connection, window, position)) {
            WaitForWindowManager([&] { return ServerPositionOf(connection, window) == position; });
        }
    }
}

// While the window is away, nobody but the program unmaps or moves it: a
// window manager that lets go of it only after the hand-over (unframing it
// unmaps it and puts it where the frame was) is undone here.
bool WindowManagerBypass::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (!m_bypassing || !m_window.isVisible() || eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const auto window = static_cast<xcb_window_t>(m_window.winId());
    xcb_connection_t* connection = XcbConnection();
    if (connection == nullptr) {
        return false;
    }
    switch (event->response_type & 0x7F) {
        case XCB_UNMAP_NOTIFY:
            if (reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window == window &&
                MapStateOf(connection, window) == XCB_MAP_STATE_UNMAPPED) {
                xcb_map_window(connection, window);
                xcb_flush(connection);
            }
            break;
        case XCB_REPARENT_NOTIFY:
            if (reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window == window) {
                keepPosition();
            }
            break;
        case XCB_CONFIGURE_NOTIFY:
            if (reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window == window) {
                keepPosition();
            }
            break;
        default:
            break;
    }
    return false;
}

void WindowManagerBypass::keepPosition() {
    MoveBackTo(XcbConnection(), static_cast<xcb_window_t>(m_window.winId()), positionOnServer());
}

QPoint WindowManagerBypass::positionOnServer() const {
    return ToDevicePixels(m_window, m_window.geometry().topLeft());
}

}  // namespace zorvik::ui
