#include <variant>

#include "docking/docking.h"

namespace zorvik::docking {
namespace {

bool SlidAwayOrSliding(const DockingState& state) {
    return state.IsHidden != 0 || state.SlideState != kNoSlide;
}

// A drag or a sizing of the docked window undocks it and stops a slide.
void Undock(DockingState& state) {
    if (state.DockEdge != kNotDocked) {
        state.DockEdge = kNotDocked;
        state.SlideState = kNoSlide;
    }
}

}  // namespace

// The docking work happens first; then the message, or the empty message
// that replaces it, goes on to the previous procedure.
void DockWindowProc(Docking& docking, ui::WindowMessage& message) {
    DockingState& state = docking.state;
    if (auto* moving = std::get_if<ui::MovingMessage>(&message)) {
        ClampWindowRect(docking, moving->rect);
        Undock(state);
    } else if (auto* limits = std::get_if<ui::MinMaxQueryMessage>(&message)) {
        if (state.SlideState == kNoSlide) {
            ClampWindowRect(*limits);
        }
    } else if (std::holds_alternative<ui::SizingMessage>(message)) {
        Undock(state);
    } else if (std::holds_alternative<ui::ResizedMessage>(message)) {
        DecideDockEdge(docking);
    } else if (std::holds_alternative<ui::MovedMessage>(message)) {
        if (state.SlideState == kNoSlide) {
            DecideDockEdge(docking);
        }
    } else if (std::holds_alternative<ui::ExitSizeMoveMessage>(message)) {
        DecideDockEdge(docking);
    } else if (std::holds_alternative<ui::DisplayChangedMessage>(message)) {
        FollowScreenChange(docking);
    } else if (const auto* press = std::get_if<ui::FramePressMessage>(&message)) {
        if (state.DockEdge != kNotDocked && SlidAwayOrSliding(state) &&
            press->part != ui::FramePart::Caption) {
            message = ui::NullMessage{};
        }
    } else if (const auto* command = std::get_if<ui::SystemCommandMessage>(&message)) {
        if (SlidAwayOrSliding(state) && command->command == ui::SystemCommand::Size) {
            message = ui::NullMessage{};
        }
    }
    state.PreviousWindowProc(message);
}

}  // namespace zorvik::docking
