#pragma once

namespace zorvik::ui {

// Whether the X11 display that DISPLAY names can be opened now.
bool CanOpenX11Display();

}  // namespace zorvik::ui
