/*
 * Watches the top-level widget through an event filter installed for the watcher's lifetime. Move
 * and Resize events become MovedMessage and ResizedMessage records handed to `send` at once. Close
 * only schedules a queued check that calls the closed handler.
 */
#include "platform/ui/window_watcher.h"

#include <QMoveEvent>
#include <QResizeEvent>
#include <QWidget>

namespace zorvik::ui {

WindowWatcher::WindowWatcher(QWidget& window, std::function<void(WindowMessage&)> send)
    : m_window(window), m_send(std::move(send)) {
    m_window.installEventFilter(this);
}

WindowWatcher::~WindowWatcher() {
    m_window.removeEventFilter(this);
}

bool WindowWatcher::eventFilter(QObject* watched, QEvent* event) {
    // Events of any other object pass through untouched.
    if (watched != &m_window) {
        return false;
    }
    switch (event->type()) {
        case QEvent::Move: {
            const QPoint position = static_cast<QMoveEvent*>(event)->pos();
            WindowMessage moved = MovedMessage{Point{position.x(), position.y()}};
            m_send(moved);
            break;
        }
        case QEvent::Resize: {
            const QSize size = static_cast<QResizeEvent*>(event)->size();
            WindowMessage resized = ResizedMessage{Size{size.width(), size.height()}};
            m_send(resized);
            break;
        }
        case QEvent::Close:
            // The widget accepts and hides after the filters have run.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // If the close was ignored and the window still shows, or no handler is set,
                    // nothing is reported; a queued call whose watcher is already destroyed is
                    // dropped by Qt.
                    if (m_window.isHidden() && m_closed) {
                        m_closed();
                    }
                },
                Qt::QueuedConnection);
            break;
        default:
            break;
    }
    // Always false, so the widget handles every event itself and the filter only observes.
    return false;
}

}  // namespace zorvik::ui
