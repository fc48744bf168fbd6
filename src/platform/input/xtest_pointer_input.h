#pragma once

#include "platform/input/pointer_input.h"

using Display = struct _XDisplay;

namespace zorvik::input {

// The pointer and its two buttons as the server behind a connection has
// them now.
struct XPointerState {
    PointerPosition position;
    bool leftDown = false;
    bool rightDown = false;
};
XPointerState QueryXPointer(Display* display);

// The pointer driven with the XTest extension on one X connection, flushed
// after every event: the server takes a move before any button event sent
// after it, so each click lands where the pointer was just put. The
// connection stays the owner's and must outlive this object.
class XTestPointerInput final : public PointerInput {
public:
    explicit XTestPointerInput(Display* display) : m_display(display) {}

    // Whether the server behind `display` offers XTest.
    static bool Available(Display* display);

    void moveTo(int x, int y) override;
    void press(PointerButton button) override;
    void release(PointerButton button) override;
    PointerPosition position() override;

private:
    void button(PointerButton button, bool down);

    Display* m_display;
};

}  // namespace zorvik::input
