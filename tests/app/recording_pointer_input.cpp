/*
 * Records each pointer call as a text event, in call order, and injects nothing; moveTo also keeps
 * the position that position() reports.
 */
#include "recording_pointer_input.h"

namespace zorvik::testing_support {
namespace {

std::string NameOf(input::PointerButton button) {
    // Any button other than Left is named right.
    return button == input::PointerButton::Left ? "left" : "right";
}

}  // namespace

void RecordingPointerInput::moveTo(int x, int y) {
    m_position = {x, y};
    events.push_back("move " + std::to_string(x) + "," + std::to_string(y));
}

void RecordingPointerInput::press(input::PointerButton button) {
    events.push_back("press " + NameOf(button));
}

void RecordingPointerInput::release(input::PointerButton button) {
    events.push_back("release " + NameOf(button));
}

}  // namespace zorvik::testing_support
