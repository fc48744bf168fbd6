#pragma once

#include <cstdint>
#include <optional>

#include "app/app_context.h"
#include "platform/input/pointer_input.h"

namespace zorvik {

// A point in screen pixels.
struct POINT {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const POINT&, const POINT&) = default;
};

// 编辑框EX1, a key went down (isDown 1) or up (isDown 0): Enter clicks the
// search button twice and the title list once, through real pointer input.
// Does nothing without pointer input or before the window exists.
void OnKeywordKey(AppContext& app, int keyCode, int isDown);

// Puts the pointer at (x, y) of the client area of `window`, counted in the
// window's own pixels, or at (x, y) of the screen in the pointer's pixels
// when `window` is null.
void MoveCursorToClientPoint(input::PointerInput& pointer, const WindowServices* window, int x,
                             int y);

// Injects `clickType` where the pointer is: 1, 0 or omitted a left click,
// 2 a right click, 3 the left button down alone, any other nothing. x and y
// never move the pointer.
void MouseClick(input::PointerInput& pointer, std::optional<int> x = std::nullopt,
                std::optional<int> y = std::nullopt, std::optional<int> clickType = std::nullopt);

// Where the pointer is, in screen pixels.
POINT GetCursorPoint(input::PointerInput& pointer);

}  // namespace zorvik
