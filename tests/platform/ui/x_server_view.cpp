/*
 * Reads what the X server named by DISPLAY shows: a window's place and mapping, its position in
 * the root's stacking order, root and window list properties, and a pixel comparison between a
 * window and the screen beneath it. Each public call opens its own connection and returns plain
 * values, so no X handle outlives the call. TopLevelOf climbs from a window to the root's child
 * that holds it, and ListProperty turns a 32-bit list property into a vector; the public queries
 * build on these two.
 */
#include "x_server_view.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include "own_display.h"

namespace zorvik::ui {
namespace {

// The child of the root that holds `window`; 0 when there is none.
Window TopLevelOf(Display* display, Window window) {
    const Window rootWindow = DefaultRootWindow(display);
    // Climbs one parent per pass until the parent is the root; a failed query, or reaching window
    // 0, yields 0.
    while (window != 0) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) {
            return 0;
        }
        // Only the parent is needed, so the child list that XQueryTree allocates is released at
        // once.
        XFree(children);
        if (parent == rootWindow) {
            return window;
        }
        window = parent;
    }
    return 0;
}

// The items of a 32-bit list property of `window`.
std::vector<unsigned long> ListProperty(Display* display, Window window, const char* name,
                                        Atom type) {
    std::vector<unsigned long> items;
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // Requests up to 4096 items of the given type from offset 0, leaving the property in place.
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4096, False, type,
                           &actualType, &format, &count, &after, &data) == Success &&
        data != nullptr) {
        // Xlib hands back 32-bit items as longs in memory, so they are read as unsigned long; any
        // other format gives an empty list.
        if (format == 32) {
            const auto* values = reinterpret_cast<const unsigned long*>(data);
            items.assign(values, values + count);
        }
        XFree(data);
    }
    return items;
}

}  // namespace

std::optional<ViewableWindow> ViewableWindowOf(unsigned long id) {
    const OwnDisplay display = OpenOwnDisplay();
    XWindowAttributes attributes;
    if (!display || XGetWindowAttributes(display.get(), id, &attributes) == 0 ||
        attributes.map_state != IsViewable) {
        return std::nullopt;
    }
    int x = 0;
    int y = 0;
    Window child = 0;
    // Translating the window's origin to the root gives its screen place even when a window
    // manager has reparented it into a frame.
    XTranslateCoordinates(display.get(), id, DefaultRootWindow(display.get()), 0, 0, &x, &y,
                          &child);
    return ViewableWindow{x, y, attributes.width, attributes.height};
}

int StackingPosition(unsigned long id) {
    const OwnDisplay display = OpenOwnDisplay();
    if (!display) {
        return -1;
    }
    const Window topLevel = TopLevelOf(display.get(), id);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // XQueryTree lists the root's children bottom to top, so the index found is the stacking
    // position.
    if (topLevel == 0 || XQueryTree(display.get(), DefaultRootWindow(display.get()), &root, &parent,
                                    &children, &count) == 0) {
        return -1;
    }
    int position = -1;
    for (unsigned int i = 0; i < count; ++i) {
        if (children[i] == topLevel) {
            position = static_cast<int>(i);
        }
    }
    XFree(children);
    return position;
}

bool ManagedByWindowManager(unsigned long id) {
    const OwnDisplay display = OpenOwnDisplay();
    if (!display) {
        return false;
    }
    for (const unsigned long client : ListProperty(display.get(), DefaultRootWindow(display.get()),
                                                   "_NET_CLIENT_LIST", XA_WINDOW)) {
        if (client == id) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> NetWmStates(unsigned long id) {
    std::vector<std::string> names;
    const OwnDisplay display = OpenOwnDisplay();
    if (!display) {
        return names;
    }
    for (const unsigned long atom : ListProperty(display.get(), id, "_NET_WM_STATE", XA_ATOM)) {
        // An atom the server cannot name is skipped.
        if (char* name = XGetAtomName(display.get(), atom)) {
            names.emplace_back(name);
            XFree(name);
        }
    }
    return names;
}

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
            // The x and y of a root child are relative to the root, so they are already screen
            // coordinates.
            viewable.push_back({attributes.x, attributes.y, attributes.width, attributes.height});
        }
    }
    XFree(children);
    return viewable;
}

long ScreenDiffersFromWindow(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return -1;
    }
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    // The window's own content and the root's pixels over the same screen rectangle, fetched at
    // the same size.
    XImage* own = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    XImage* screen = XGetImage(display, DefaultRootWindow(display), x, y,
                               static_cast<unsigned>(attributes.width),
                               static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    long differing = -1;
    if (own != nullptr && screen != nullptr) {
        differing = 0;
        for (int row = 0; row < attributes.height; ++row) {
            for (int column = 0; column < attributes.width; ++column) {
                // Only the low 24 bits of each pixel are compared.
                const unsigned long mask = 0xffffff;
                // Counts the differing pixels, so for a 512 by 334 window the result lies between
                // 0 and 171008.
                differing +=
                    (XGetPixel(own, column, row) & mask) != (XGetPixel(screen, column, row) & mask)
                        ? 1
                        : 0;
            }
        }
    }
    if (own != nullptr) {
        XDestroyImage(own);
    }
    if (screen != nullptr) {
        XDestroyImage(screen);
    }
    XCloseDisplay(display);
    return differing;
}

}  // namespace zorvik::ui
