#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zorvik::ui {

// A top-level window that the X server shows, as the server has it.
struct ViewableWindow {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Every viewable top-level window of the server named by DISPLAY, seen
// through a connection of the caller's own (no window manager runs there).
std::vector<ViewableWindow> ViewableTopLevelWindows();

// The window `id` in root coordinates, whoever's child it is (a window
// manager may have put a frame around it); none unless it is viewable.
std::optional<ViewableWindow> ViewableWindowOf(unsigned long id);
// Where the top-level window that holds `id` stands among the root's
// children, bottom first; -1 when it is not there.
int StackingPosition(unsigned long id);
// Whether the window manager lists `id` among the windows it manages
// (_NET_CLIENT_LIST): those have a taskbar entry and take part in Alt+Tab.
bool ManagedByWindowManager(unsigned long id);
// The names of the states in `id`'s _NET_WM_STATE.
std::vector<std::string> NetWmStates(unsigned long id);
// Pixels in which the screen at the top-level window `id`'s place (what a
// compositing window manager put there) differs from the window's own
// content; -1 when either cannot be read.
long ScreenDiffersFromWindow(unsigned long id);

}  // namespace zorvik::ui
