#pragma once

#include <QPoint>

class QWidget;

namespace zorvik::ui {

// The one boundary between the toolkit's pixels and the display server's.
// Qt counts a window's positions and sizes in the window's own pixels, which
// on a scaled desktop are larger by the window's device pixel ratio; the X
// server, its pointer and every X request count device pixels.
//
// Where the screen point `point`, in `window`'s own pixels, stands in device
// pixels.
QPoint ToDevicePixels(const QWidget& window, QPoint point);

}  // namespace zorvik::ui
