#pragma once

#include <QObject>
#include <functional>

#include "platform/ui/window_message.h"

class QWidget;

namespace zorvik::ui {

// Turns what happens to the top-level widget into the window's notices: its
// moves and resizes become messages of the procedure chain, delivered while
// the move is made; its closing is reported once it has happened.
class WindowWatcher final : public QObject {
public:
    WindowWatcher(QWidget& window, std::function<void(WindowMessage&)> send);
    ~WindowWatcher() override;

    void setClosedHandler(std::function<void()> closed) { m_closed = std::move(closed); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    std::function<void(WindowMessage&)> m_send;
    std::function<void()> m_closed;
};

}  // namespace zorvik::ui
