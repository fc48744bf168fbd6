#include "platform/ui/screen_watcher.h"

#include <QGuiApplication>
#include <QScreen>

namespace zorvik::ui {

Rect PrimaryScreenRect() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {};
    }
    const QRect geometry = screen->geometry();
    return Rect{geometry.x(), geometry.y(), geometry.x() + geometry.width(),
                geometry.y() + geometry.height()};
}

ScreenWatcher::ScreenWatcher(std::function<void(WindowMessage&)> send)
    : m_send(std::move(send)), m_reported(PrimaryScreenRect()) {
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, [this] {
        watchPrimaryScreen();
        reportChange();
    });
    watchPrimaryScreen();
}

void ScreenWatcher::watchPrimaryScreen() {
    disconnect(m_geometryChanges);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        m_geometryChanges =
            connect(screen, &QScreen::geometryChanged, this, [this] { reportChange(); });
    }
}

// A new primary screen with the old one's rectangle changes nothing.
void ScreenWatcher::reportChange() {
    const Rect now = PrimaryScreenRect();
    if (now == m_reported) {
        return;
    }
    m_reported = now;
    WindowMessage changed = DisplayChangedMessage{now};
    m_send(changed);
}

}  // namespace zorvik::ui
