/*
 * Maps Qt key codes and mouse and modifier states to the Windows codes the handlers take. Digits,
 * letters, keypad digits and function keys go by range arithmetic; other keys go by a linear
 * search of two small pair tables.
 */
#include "platform/ui/windows_input_codes.h"

#include <utility>

namespace zorvik::ui {
namespace {

// Searched front to back. Tab and Backtab share a code, and so do Return and Enter. Minus, Period
// and Slash also stand here for the main keyboard; on the keypad the keypad table is tried first.
constexpr std::pair<int, int> kNamedKeys[] = {
    {Qt::Key_Backspace, 0x08},    {Qt::Key_Tab, 0x09},         {Qt::Key_Backtab, 0x09},
    {Qt::Key_Return, 0x0D},       {Qt::Key_Enter, 0x0D},       {Qt::Key_Shift, 0x10},
    {Qt::Key_Control, 0x11},      {Qt::Key_Alt, 0x12},         {Qt::Key_Pause, 0x13},
    {Qt::Key_CapsLock, 0x14},     {Qt::Key_Escape, 0x1B},      {Qt::Key_Space, 0x20},
    {Qt::Key_PageUp, 0x21},       {Qt::Key_PageDown, 0x22},    {Qt::Key_End, 0x23},
    {Qt::Key_Home, 0x24},         {Qt::Key_Left, 0x25},        {Qt::Key_Up, 0x26},
    {Qt::Key_Right, 0x27},        {Qt::Key_Down, 0x28},        {Qt::Key_Print, 0x2C},
    {Qt::Key_Insert, 0x2D},       {Qt::Key_Delete, 0x2E},      {Qt::Key_Meta, 0x5B},
    {Qt::Key_Menu, 0x5D},         {Qt::Key_NumLock, 0x90},     {Qt::Key_ScrollLock, 0x91},
    {Qt::Key_Semicolon, 0xBA},    {Qt::Key_Equal, 0xBB},       {Qt::Key_Comma, 0xBC},
    {Qt::Key_Minus, 0xBD},        {Qt::Key_Period, 0xBE},      {Qt::Key_Slash, 0xBF},
    {Qt::Key_QuoteLeft, 0xC0},    {Qt::Key_BracketLeft, 0xDB}, {Qt::Key_Backslash, 0xDC},
    {Qt::Key_BracketRight, 0xDD}, {Qt::Key_Apostrophe, 0xDE},
};

// Consulted only when `keypad` is set. A keypad key missing here falls through to the ordinary
// mapping, so keypad Enter still gets 13.
constexpr std::pair<int, int> kKeypadKeys[] = {
    {Qt::Key_Asterisk, 0x6A}, {Qt::Key_Plus, 0x6B},  {Qt::Key_Minus, 0x6D},
    {Qt::Key_Period, 0x6E},   {Qt::Key_Slash, 0x6F},
};

}  // namespace

int WindowsVirtualKey(int qtKey, bool keypad) {
    // Keypad Key_5 gives 0x60 + 5 = 0x65; digits off the keypad fall to the ASCII branch below.
    if (keypad && qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        return 0x60 + (qtKey - Qt::Key_0);  // VK_NUMPAD0 ...
    }
    if (keypad) {
        for (const auto& [key, code] : kKeypadKeys) {
            if (key == qtKey) {
                return code;
            }
        }
    }
    // Qt codes digits and capital letters as ASCII, as Windows does.
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) {
        return qtKey;
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
        // Qt numbers F1 to F24 consecutively, so F1 gives 0x70, F12 gives 0x70 + 11 = 0x7B and F24
        // gives 0x87.
        return 0x70 + (qtKey - Qt::Key_F1);
    }
    for (const auto& [key, code] : kNamedKeys) {
        if (key == qtKey) {
            return code;
        }
    }
    // Any key found in no range and no table, Key_unknown among them.
    return 0;
}

int WindowsMouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    // Each set bit is added on its own; Alt and any other buttons add nothing. The left button
    // with Control held gives 0x01 | 0x08 = 9.
    int flags = 0;
    if (buttons & Qt::LeftButton) {
        flags |= 0x01;
    }
    if (buttons & Qt::RightButton) {
        flags |= 0x02;
    }
    if (modifiers & Qt::ShiftModifier) {
        flags |= 0x04;
    }
    if (modifiers & Qt::ControlModifier) {
        flags |= 0x08;
    }
    if (buttons & Qt::MiddleButton) {
        flags |= 0x10;
    }
    return flags;
}

}  // namespace zorvik::ui
