#pragma once

#include <functional>
#include <variant>

// The messages of the main window's procedure chain. A procedure installed in
// front of the window's own handling sees every message first, may read and
// rewrite its record in place, or turn it into a NullMessage, and then passes
// it on to the procedure it replaced. The window's own handling is last; it
// acts on the record as the procedures in front have left it.
namespace zorvik::ui {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// Screen pixels; right and bottom are one past the last pixel.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Where on the window's frame a press lands.
enum class FramePart {
    Caption,
    MinimizeButton,
    CloseButton,
    Left,
    Right,
    Top,
    TopLeft,
    TopRight,
    Bottom,
    BottomLeft,
    BottomRight,
};

// The edge or corner that a sizing drags.
enum class SizingEdge { Left, Right, Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight };

// A message that no one acts on: what a swallowed message becomes.
struct NullMessage {};

// The left button went down on the frame outside the client area. The
// window's own handling starts a move (caption), a sizing (border, through a
// SizingCommand) or tracks a caption button.
struct FramePressMessage {
    FramePart part = FramePart::Caption;
    Point pointer;  // screen pixels
};

// The window's system commands. The window's own handling of Size starts a
// sizing drag on `edge`; Move starts a move drag; Minimize and Close act.
enum class SystemCommand { Move, Size, Minimize, Close };
struct SystemCommandMessage {
    SystemCommand command = SystemCommand::Move;
    SizingEdge edge = SizingEdge::Right;  // for Size
    Point pointer;                        // where the drag starts
};

// Asked at the start of every drag: the smallest and largest size a sizing
// may give the window. Procedures in front may rewrite both.
struct MinMaxQueryMessage {
    Size minimumTrackSize;
    Size maximumTrackSize;
};

// A drag proposes to move the window to `rect` (its size unchanged). The
// window goes where the rectangle says once the message has passed the chain.
struct MovingMessage {
    Rect rect;
};

// A sizing drag proposes `rect`; the window takes it once the message has
// passed the chain.
struct SizingMessage {
    Rect rect;
    SizingEdge edge = SizingEdge::Right;
};

// Notices after the fact: the window has moved (its new top-left corner) or
// has been resized (its new size), whoever moved it, nested inside the move.
struct MovedMessage {
    Point position;
};
struct ResizedMessage {
    Size size;
};

// A move or sizing drag has ended.
struct ExitSizeMoveMessage {};

// The primary screen has changed its size or its place, or another screen
// has become the primary one; `screen` is its rectangle now.
struct DisplayChangedMessage {
    Rect screen;
};

using WindowMessage = std::variant<NullMessage, FramePressMessage, SystemCommandMessage,
                                   MinMaxQueryMessage, MovingMessage, SizingMessage, MovedMessage,
                                   ResizedMessage, ExitSizeMoveMessage, DisplayChangedMessage>;

// One link of the chain. It passes the message on by calling the procedure it
// replaced, which MainWindow::setProcedure gave back when it was installed.
using WindowProcedure = std::function<void(WindowMessage&)>;

}  // namespace zorvik::ui
