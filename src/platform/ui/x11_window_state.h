#pragma once

#include <xcb/xcb.h>

#include <cstdint>

class QWidget;

namespace zorvik::ui {

// What the X server and the window manager say of a window, asked on the
// program's own connection to the server.

// ICCCM's WM_STATE values.
inline constexpr uint32_t kWithdrawnState = 0;
inline constexpr uint32_t kNormalState = 1;
inline constexpr uint32_t kIconicState = 3;

// The program's connection; null when it does not run on X11.
xcb_connection_t* XcbConnection();
xcb_atom_t Atom(xcb_connection_t* connection, const char* name);
// The window's WM_STATE; withdrawn when the window manager left none.
uint32_t WmStateOf(xcb_connection_t* connection, xcb_window_t window);
uint8_t MapStateOf(xcb_connection_t* connection, xcb_window_t window);

// Whether the window stands iconified: its window manager says so
// (WM_STATE Iconic), or the server does not show it. Asking to be minimised
// is not enough: with no window manager nobody iconifies the window, and it
// stays in view. Off X11, what the toolkit says.
bool Iconified(const QWidget& window);

}  // namespace zorvik::ui
