/*
 * Carries one frame drag at a time through its steps. A begin call records the mode and the start
 * pointer; moves and sizings also record the window's rectangle and its size limits. Each
 * pointerMoved turns the pointer's offset from the start into a Moving or Sizing message for the
 * window's chain. pointerReleased sends ExitSizeMove, or, for a caption button, a Close or
 * Minimize command. The mode is the state these calls share, and a release always returns it to
 * None, so moves without a begin send nothing.
 */
#include "platform/ui/frame_drag.h"

#include <algorithm>
#include <utility>

#include "platform/ui/main_window.h"

namespace zorvik::ui {
namespace {

// A corner moves two sides, so TopLeft answers true both here and in movesTop.
bool movesLeft(SizingEdge edge) {
    return edge == SizingEdge::Left || edge == SizingEdge::TopLeft ||
           edge == SizingEdge::BottomLeft;
}
bool movesRight(SizingEdge edge) {
    return edge == SizingEdge::Right || edge == SizingEdge::TopRight ||
           edge == SizingEdge::BottomRight;
}
bool movesTop(SizingEdge edge) {
    return edge == SizingEdge::Top || edge == SizingEdge::TopLeft || edge == SizingEdge::TopRight;
}
bool movesBottom(SizingEdge edge) {
    return edge == SizingEdge::Bottom || edge == SizingEdge::BottomLeft ||
           edge == SizingEdge::BottomRight;
}

// The maximum is first raised to the minimum, which keeps std::clamp's bounds in order when a
// procedure sets a maximum below the minimum: minimum 160 and maximum 100 give 160.
int clampedLength(int length, int minimum, int maximum) {
    return std::clamp(length, minimum, std::max(minimum, maximum));
}

}  // namespace

std::optional<SizingEdge> SizingEdgeOf(FramePart part) {
    switch (part) {
        case FramePart::Left:
            return SizingEdge::Left;
        case FramePart::Right:
            return SizingEdge::Right;
        case FramePart::Top:
            return SizingEdge::Top;
        case FramePart::TopLeft:
            return SizingEdge::TopLeft;
        case FramePart::TopRight:
            return SizingEdge::TopRight;
        case FramePart::Bottom:
            return SizingEdge::Bottom;
        case FramePart::BottomLeft:
            return SizingEdge::BottomLeft;
        case FramePart::BottomRight:
            return SizingEdge::BottomRight;
        case FramePart::Caption:
        case FramePart::MinimizeButton:
        case FramePart::CloseButton:
            return std::nullopt;
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer.
    return std::nullopt;
}

void FrameDrag::beginMove(Point pointer) {
    begin(Mode::Move, pointer);
}

void FrameDrag::beginSizing(SizingEdge edge, Point pointer) {
    // Stored before begin, since proposedSizing reads it on every later move.
    m_edge = edge;
    begin(Mode::Sizing, pointer);
}

// Every drag first asks the chain for the size limits, so that a procedure
// in front sets them before the window changes.
void FrameDrag::begin(Mode mode, Point pointer) {
    // The query starts with the defaults, so a chain that leaves it alone keeps them; if a
    // procedure replaces it with another kind of message, get_if fails and the defaults are used.
    WindowMessage query = MinMaxQueryMessage{kDefaultMinimumTrackSize, kDefaultMaximumTrackSize};
    m_window.send(query);
    const auto* answer = std::get_if<MinMaxQueryMessage>(&query);
    m_limits =
        answer ? *answer : MinMaxQueryMessage{kDefaultMinimumTrackSize, kDefaultMaximumTrackSize};
    m_mode = mode;
    m_startPointer = pointer;
    // Later offsets are measured from this start, not added up move by move, so a skipped pointer
    // event causes no drift.
    m_startRect = m_window.rect();
}

void FrameDrag::beginButton(FramePart button) {
    m_mode = Mode::Button;
    m_button = button;
}

void FrameDrag::pointerMoved(Point pointer) {
    if (m_mode == Mode::Move) {
        const int dx = pointer.x - m_startPointer.x;
        const int dy = pointer.y - m_startPointer.y;
        // Example: start (100,100)-(500,400), pointer from (120,110) to (150,90) gives dx 30, dy
        // -20 and the rectangle (130,80)-(530,380), same size.
        WindowMessage moving = MovingMessage{Rect{m_startRect.left + dx, m_startRect.top + dy,
                                                  m_startRect.right + dx, m_startRect.bottom + dy}};
        m_window.send(moving);
    } else if (m_mode == Mode::Sizing) {
        WindowMessage sizing = SizingMessage{proposedSizing(pointer), m_edge};
        m_window.send(sizing);
    }
}

// The start rectangle with the dragged edges following the pointer, kept
// within the size limits by holding the opposite edges still.
Rect FrameDrag::proposedSizing(Point pointer) const {
    const int dx = pointer.x - m_startPointer.x;
    const int dy = pointer.y - m_startPointer.y;
    Rect rect = m_startRect;
    if (movesLeft(m_edge)) {
        rect.left += dx;
    }
    if (movesRight(m_edge)) {
        rect.right += dx;
    }
    if (movesTop(m_edge)) {
        rect.top += dy;
    }
    if (movesBottom(m_edge)) {
        rect.bottom += dy;
    }
    // Example: a Left drag of (100,100)-(500,400) by dx 300 gives left 400 and width 100; the
    // minimum width of 160 then sets left to 500 - 160 = 340, keeping right still.
    const int width = clampedLength(rect.width(), m_limits.minimumTrackSize.width,
                                    m_limits.maximumTrackSize.width);
    const int height = clampedLength(rect.height(), m_limits.minimumTrackSize.height,
                                     m_limits.maximumTrackSize.height);
    if (movesLeft(m_edge)) {
        rect.left = rect.right - width;
    } else {
        rect.right = rect.left + width;
    }
    if (movesTop(m_edge)) {
        rect.top = rect.bottom - height;
    } else {
        rect.bottom = rect.top + height;
    }
    return rect;
}

void FrameDrag::pointerReleased(std::optional<FramePart> over) {
    // The mode is cleared before any message goes out, so a procedure that begins a new drag while
    // handling ExitSizeMove keeps it.
    const Mode mode = std::exchange(m_mode, Mode::None);
    if (mode == Mode::Move || mode == Mode::Sizing) {
        WindowMessage exit = ExitSizeMoveMessage{};
        m_window.send(exit);
    } else if (mode == Mode::Button && over == m_button) {
        WindowMessage command = SystemCommandMessage{
            m_button == FramePart::CloseButton ? SystemCommand::Close : SystemCommand::Minimize,
            SizingEdge::Right, Point{}};
        m_window.send(command);
    }
}

std::optional<FramePart> FrameDrag::pressedButton() const {
    if (m_mode != Mode::Button) {
        return std::nullopt;
    }
    return m_button;
}

}  // namespace zorvik::ui
