#pragma once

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

}  // namespace zorvik::ui
