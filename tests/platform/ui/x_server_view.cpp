#include "x_server_view.h"

#include "own_display.h"

namespace zorvik::ui {

std::vector<ViewableWindow> ViewableTopLevelWindows() {
    std::vector<ViewableWindow> viewable;
    const OwnDisplay display = OpenOwnDisplay();
    if (!display) {
        return viewable;
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display.get(), DefaultRootWindow(display.get()), &root, &parent, &children,
                   &count) == 0) {
        return viewable;
    }
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display.get(), children[i], &attributes) != 0 &&
            attributes.map_state == IsViewable) {
            viewable.push_back({attributes.x, attributes.y, attributes.width, attributes.height});
        }
    }
    XFree(children);
    return viewable;
}

}  // namespace zorvik::ui
