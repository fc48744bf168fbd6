#pragma once

#include <string>
#include <vector>

#include "platform/input/pointer_input.h"

namespace zorvik::testing_support {

// Pointer input that injects nothing and notes every call in order, as
// "move X,Y", "press left", "release right" ... The pointer is where the
// last move put it.
class RecordingPointerInput final : public input::PointerInput {
public:
    void moveTo(int x, int y) override;
    void press(input::PointerButton button) override;
    void release(input::PointerButton button) override;
    input::PointerPosition position() override { return m_position; }

    std::vector<std::string> events;

private:
    input::PointerPosition m_position;
};

}  // namespace zorvik::testing_support
