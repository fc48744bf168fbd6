#pragma once

#include <functional>

namespace zorvik::ui {

class MainWindow;

// The program's handlers of the main window's events. Each runs on the GUI
// thread; an empty one is skipped. A disabled control raises none of them.
// Indexes are 1-based, as the controls count their items.
struct MainWindowEvents {
    // The window and its controls exist; the window is not on screen yet and
    // comes on screen only when this returns.
    std::function<void(MainWindow&)> created;
    // 组合框EX1: an item was picked from the drop list; the selection is set.
    std::function<void()> boardPicked;
    // 按钮EX1 and 按钮EX2: clicked.
    std::function<void()> searchClicked;
    std::function<void()> readBackClicked;
    // 编辑框EX1: a key went down (isDown 1, auto-repeats included) or came up
    // (isDown 0); keyCode is the Windows virtual-key code (Enter is 13).
    std::function<void(int keyCode, int isDown)> keywordKey;
    // 列表框EX1: left press on an item, which is now the selection.
    std::function<void(int index)> titlePressed;
    // 列表框EX1: right button released over the item it was pressed on; the
    // selection does not move.
    std::function<void(int index)> titleRightClicked;
    // 列表框EX1: left double click; the pointer in the list's pixels and the
    // Windows mouse-key flags (MK_LBUTTON 1, MK_RBUTTON 2, MK_SHIFT 4,
    // MK_CONTROL 8, MK_MBUTTON 16).
    std::function<void(int x, int y, int buttons)> titleDoubleClicked;
};

}  // namespace zorvik::ui
