#pragma once

namespace zorvik::input {

enum class PointerButton { Left, Right };

// A position in screen pixels.
struct PointerPosition {
    int x = 0;
    int y = 0;
    friend bool operator==(const PointerPosition&, const PointerPosition&) = default;
};

// The pointer and its buttons, driven through the display's input stream as
// if the user had moved and pressed them: the events reach whatever lies
// under the pointer. Each call reaches the display before it returns, in
// order, so a button event acts where the last move put the pointer. GUI
// thread only.
class PointerInput {
public:
    virtual ~PointerInput() = default;

    // Puts the pointer at (x, y) on the screen.
    virtual void moveTo(int x, int y) = 0;
    virtual void press(PointerButton button) = 0;
    virtual void release(PointerButton button) = 0;
    // Where the pointer is now.
    virtual PointerPosition position() = 0;

protected:
    PointerInput() = default;
    PointerInput(const PointerInput&) = default;
    PointerInput& operator=(const PointerInput&) = default;
};

}  // namespace zorvik::input
