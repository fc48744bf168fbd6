#pragma once

#include <optional>

#include "platform/ui/window_message.h"

namespace zorvik::ui {

class MainWindow;

// The window's own handling of mouse drags on its frame: moving by the
// caption, sizing by a border, and pressing a caption button. Every step goes
// through the window's procedure chain as a message; the window moves only as
// the message says once it has passed the chain.
class FrameDrag final {
public:
    // Sizes a sizing drag keeps to when no procedure says otherwise.
    static constexpr Size kDefaultMinimumTrackSize{160, 32};
    static constexpr Size kDefaultMaximumTrackSize{32767, 32767};

    explicit FrameDrag(MainWindow& window) : m_window(window) {}
    FrameDrag(const FrameDrag&) = delete;
    FrameDrag& operator=(const FrameDrag&) = delete;

    void beginMove(Point pointer);
    void beginSizing(SizingEdge edge, Point pointer);
    void beginButton(FramePart button);
    void pointerMoved(Point pointer);
    // `over`: the frame part under the pointer, none over the client area.
    void pointerReleased(std::optional<FramePart> over);

    // The caption button held down, to draw it pressed.
    std::optional<FramePart> pressedButton() const;

private:
    enum class Mode { None, Move, Sizing, Button };

    void begin(Mode mode, Point pointer);
    Rect proposedSizing(Point pointer) const;

    MainWindow& m_window;
    Mode m_mode = Mode::None;
    SizingEdge m_edge = SizingEdge::Right;
    FramePart m_button = FramePart::CloseButton;
    Point m_startPointer;
    Rect m_startRect;
    MinMaxQueryMessage m_limits;
};

// The edge that a press on `part` sizes; none for the caption and buttons.
std::optional<SizingEdge> SizingEdgeOf(FramePart part);

}  // namespace zorvik::ui
