#include "docking/docking.h"

namespace zorvik::docking {

// The rules run in this order, each on the rectangle as the one before left
// it; the window's size comes from the window, not from the rectangle.
void ClampWindowRect(const Docking& docking, ui::Rect& rect) {
    const DockingWindow& window = docking.window;
    const int w = window.width();
    const int h = window.height();
    const ui::Size screen = window.screenSize();
    if (rect.left < 2) {
        rect.left = 0;
        rect.right = w;
    }
    if (rect.top < 2) {
        rect.top = 0;
        rect.bottom = h;
    }
    if (rect.right > screen.width - 2) {
        rect.left = screen.width - w;
        rect.right = screen.width;
    }
    // No zone at the bottom: only a rectangle beyond it is pulled back.
    if (rect.bottom > screen.height) {
        rect.top = screen.height - h;
        rect.bottom = screen.height;
    }
}

void ClampWindowRect(ui::MinMaxQueryMessage& limits) {
    limits.minimumTrackSize = kMinimumTrackSize;
}

}  // namespace zorvik::docking
