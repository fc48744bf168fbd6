#include "platform/ui/device_pixels.h"

#include <QScreen>
#include <QWidget>

namespace zorvik::ui {

// Qt scales each screen from its top-left corner, which stands at the same
// place in both kinds of pixels, and rounds as QPoint does.
QPoint ToDevicePixels(const QWidget& window, QPoint point) {
    const QScreen* screen = window.screen();
    const QPoint screenOrigin = screen != nullptr ? screen->geometry().topLeft() : QPoint();
    return screenOrigin + (point - screenOrigin) * window.devicePixelRatioF();
}

}  // namespace zorvik::ui
