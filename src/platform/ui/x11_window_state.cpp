/*
 * Queries the program's own windows with blocking XCB round trips on Qt's connection. Atom interns
 * a name, WmStateOf reads the state word of WM_STATE, and MapStateOf reads the server's map state.
 * Iconified combines the two. XCB allocates each reply with malloc, so it is released with free; a
 * failed request yields the default value instead of an error.
 */
#include "platform/ui/x11_window_state.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>

namespace zorvik::ui {

xcb_connection_t* XcbConnection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // nativeInterface gives null on any other platform, hence a null connection.
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr);
    // only_if_exists is 0, so the server creates an unknown name and NONE comes only from a failed
    // request.
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

uint32_t WmStateOf(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_atom_t wmState = Atom(connection, "WM_STATE");
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, wmState, wmState, 0, 1), nullptr);
    uint32_t state = kWithdrawnState;
    // A missing property comes back with format 0 and no value, so the state stays withdrawn.
    if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) >= 4) {
        std::memcpy(&state, xcb_get_property_value(reply), sizeof state);
    }
    std::free(reply);
    return state;
}

uint8_t MapStateOf(xcb_connection_t* connection, xcb_window_t window) {
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr);
    const uint8_t state =
        attributes != nullptr ? attributes->map_state : uint8_t{XCB_MAP_STATE_UNMAPPED};
    std::free(attributes);
    return state;
}

bool Iconified(const QWidget& window) {
    xcb_connection_t* connection = XcbConnection();
    if (connection == nullptr || window.windowHandle() == nullptr) {
        // Checking windowHandle first keeps winId() from creating a native window for a widget
        // that has none yet.
        return window.isMinimized();
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    // WM_STATE Normal with a map state of Unviewable, as under an unmapped parent, counts as
    // iconified; only Normal and Viewable together do not. A failed map-state query also counts as
    // iconified.
    return WmStateOf(connection, id) == kIconicState ||
           MapStateOf(connection, id) != XCB_MAP_STATE_VIEWABLE;
}

}  // namespace zorvik::ui
