#pragma once

namespace zorvik::ui {

// The pointer as the X server named by DISPLAY has it.
struct ServerPointer {
    int x = 0;
    int y = 0;
    bool leftDown = false;
    bool rightDown = false;
};

ServerPointer PointerOnServer();

// A key of the server's keyboard goes down or up, as if typed, through a
// connection of the caller's own; the server has taken it on return.
// `keysym` is an X keysym (XK_Return, XK_a ...).
void FakeServerKey(unsigned long keysym, bool down);

// The left button goes up, whoever pressed it.
void ReleaseServerLeftButton();

}  // namespace zorvik::ui
