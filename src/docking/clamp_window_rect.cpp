#include "docking/docking.h"

namespace zorvik::docking {

// The rules run in this order, each on the rectangle as the one before left
// it; the window's size comes from the window, not from the rectangle.
void ClampWindowRect(const Docking& docking, ui::Rect& rect) {
    const DockingWindow& window = docking.window;
    const int w = window.width();
    const int h = window.height();
    const ui::Rect screen = window.screenRect();
    if (rect.left < screen.left + 2) {
        rect.left = screen.left;
        rect.right = screen.left + w;
    }
    if (rect.top < screen.top + 2) {
        rect.top = screen.top;
        rect.bottom = screen.top + h;
    }
    if (rect.right > screen.right - 2) {
        rect.left = screen.right - w;
        rect.right = screen.right;
    }
    // No zone at the bottom: only a rectangle beyond it is pulled back.
    if (rect.bottom > screen.bottom) {
        rect.top = screen.bottom - h;
        rect.bottom = screen.bottom;
    }
}

void ClampWindowRect(ui::MinMaxQueryMessage& limits) {
    limits.minimumTrackSize = kMinimumTrackSize;
}

}  // namespace zorvik::docking
