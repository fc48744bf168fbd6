#pragma once

#include <Qt>

// The program's handlers take keys and mouse states as Windows codes them.
namespace zorvik::ui {

// The Windows virtual-key code of a Qt key (Enter and Return are 13); 0 for
// a key Windows has no code for. `keypad`: the key is on the number pad.
int WindowsVirtualKey(int qtKey, bool keypad);

// The MK_ flags of a mouse message: MK_LBUTTON 1, MK_RBUTTON 2, MK_SHIFT 4,
// MK_CONTROL 8, MK_MBUTTON 16.
int WindowsMouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

}  // namespace zorvik::ui
