#include "app/keyword_key.h"

namespace zorvik {
namespace {

constexpr int kEnterKey = 13;

// Centres of 按钮EX1 and 列表框EX1 in the main window's client area, in the
// window's own pixels (as the controls' places are given).
constexpr POINT kSearchButtonPoint{392, 44};
constexpr POINT kTitleListPoint{256, 176};

constexpr int kLeftClick = 1;
constexpr int kRightClick = 2;
constexpr int kLeftDown = 3;

}  // namespace

// Runs for every key event the box raises for Enter, down and up alike: the
// clicks start a search through the search button's own click handler once
// this has returned.
void OnKeywordKey(AppContext& app, int keyCode, int /*isDown*/) {
    if (keyCode != kEnterKey || app.pointer == nullptr || app.window == nullptr) {
        return;
    }
    input::PointerInput& pointer = *app.pointer;
    MoveCursorToClientPoint(pointer, app.window, kSearchButtonPoint.x, kSearchButtonPoint.y);
    MouseClick(pointer);
    MouseClick(pointer);
    MoveCursorToClientPoint(pointer, app.window, kTitleListPoint.x, kTitleListPoint.y);
    MouseClick(pointer);
    // The pointer stays on the title list.
}

void MoveCursorToClientPoint(input::PointerInput& pointer, const WindowServices* window, int x,
                             int y) {
    POINT point{x, y};
    if (window != nullptr) {
        const ScreenPoint onScreen = window->clientToScreen(x, y);
        point = POINT{onScreen.x, onScreen.y};
    }
    pointer.moveTo(point.x, point.y);
}

// The buttons act where the pointer is, so x and y are not needed.
void MouseClick(input::PointerInput& pointer, std::optional<int> /*x*/, std::optional<int> /*y*/,
                std::optional<int> clickType) {
    const int type = clickType.value_or(0) == 0 ? kLeftClick : *clickType;
    switch (type) {
        case kLeftClick:
            pointer.press(input::PointerButton::Left);
            pointer.release(input::PointerButton::Left);
            break;
        case kRightClick:
            pointer.press(input::PointerButton::Right);
            pointer.release(input::PointerButton::Right);
            break;
        case kLeftDown:
            pointer.press(input::PointerButton::Left);
            break;
        default:
            break;
    }
}

POINT GetCursorPoint(input::PointerInput& pointer) {
    const input::PointerPosition position = pointer.position();
    return POINT{position.x, position.y};
}

}  // namespace zorvik
