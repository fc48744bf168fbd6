#pragma once

#include <QMetaObject>
#include <QObject>
#include <functional>

#include "platform/ui/window_message.h"

namespace zorvik::ui {

// The primary screen's rectangle in screen pixels; it need not start at
// (0, 0). Empty when there is no screen.
Rect PrimaryScreenRect();

// Turns changes of the primary screen into the window's notices: when its
// size or place changes, or another screen becomes the primary one, a
// DisplayChangedMessage goes through the procedure chain, once per new
// rectangle.
class ScreenWatcher final : public QObject {
public:
    explicit ScreenWatcher(std::function<void(WindowMessage&)> send);

private:
    void watchPrimaryScreen();
    void reportChange();

    std::function<void(WindowMessage&)> m_send;
    QMetaObject::Connection m_geometryChanges;
    Rect m_reported;
};

}  // namespace zorvik::ui
