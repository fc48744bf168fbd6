/*
 * Builds the main window from its stored description and passes all of its window handling through
 * one procedure chain. Create loads the widget tree and finds the bound widgets, returning null
 * when either fails. The constructor makes the window frameless and turns the skin frame's
 * presses, moves and releases into messages and FrameDrag calls. send hands every message to the
 * front procedure; ownHandling, installed first, ends the chain and turns presses into commands,
 * commands into drags, minimizing or closing, and Moving and Sizing messages into geometry
 * changes.
 */
#include "platform/ui/main_window.h"

#include <QCursor>
#include <QEventLoop>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "platform/ui/bound_widgets.h"
#include "platform/ui/compositor_frame_pacing.h"
#include "platform/ui/control_binding.h"
#include "platform/ui/control_input.h"
#include "platform/ui/device_pixels.h"
#include "platform/ui/frame_drag.h"
#include "platform/ui/screen_watcher.h"
#include "platform/ui/skin_frame.h"
#include "platform/ui/window_loader.h"
#include "platform/ui/window_manager_bypass.h"
#include "platform/ui/window_timers.h"
#include "platform/ui/window_watcher.h"
#include "platform/ui/x11_window_state.h"

namespace zorvik::ui {

// Destroyed bottom-up: the watcher, timers and input first, then the
// binding (which lets go of the hub), last the widgets.
struct MainWindow::Parts {
    std::unique_ptr<QWidget> window;
    std::unique_ptr<WindowManagerBypass> bypass;
    std::unique_ptr<CompositorFramePacing> pacing;
    BoundWidgets widgets;
    std::unique_ptr<ControlBinding> binding;
    std::unique_ptr<ControlInput> input;
    std::unique_ptr<WindowTimers> timers;
    std::unique_ptr<WindowWatcher> watcher;
    std::unique_ptr<ScreenWatcher> screens;
};

// The parts are owned before the MainWindow exists, so on either failure the loaded window is
// freed with them.
std::unique_ptr<MainWindow> MainWindow::Create(MainWindowControls& controls,
                                               MainWindowEvents events) {
    auto parts = std::make_unique<Parts>();
    parts->window = LoadWindowDescription();
    if (!parts->window) {
        return nullptr;
    }
    const std::optional<BoundWidgets> widgets = FindBoundWidgets(*parts->window);
    if (!widgets) {
        return nullptr;
    }
    parts->widgets = *widgets;
    return std::unique_ptr<MainWindow>(
        new MainWindow(std::move(parts), controls, std::move(events)));
}

MainWindow::MainWindow(std::unique_ptr<Parts> parts, MainWindowControls& controls,
                       MainWindowEvents events)
    : m_parts(std::move(parts)),
      m_drag(std::make_unique<FrameDrag>(*this)),
      m_procedure([this](WindowMessage& message) { ownHandling(message); }) {
    QWidget& window = *m_parts->window;
    // The frame is the skin's own: SkinFrame draws it, and FrameDrag moves and sizes the window in
    // place of the window manager.
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    m_parts->bypass = std::make_unique<WindowManagerBypass>(window);
    m_parts->pacing = std::make_unique<CompositorFramePacing>(window);

    SkinFrame& frame = *m_parts->widgets.frame;
    frame.attachToWindow();
    frame.setInput(FrameInput{
        .pressed =
            [this, &frame](FramePart part, Point pointer) {
                // The press passes the chain first; only after it has passed can pressedButton
                // report a button drag that ownHandling began, so the frame draws that button
                // pressed.
                WindowMessage press = FramePressMessage{part, pointer};
                send(press);
                frame.setPressedButton(m_drag->pressedButton());
            },
        .moved = [this](Point pointer) { m_drag->pointerMoved(pointer); },
        .released =
            [this, &frame](Point, std::optional<FramePart> over) {
                // After the release the mode is None, so pressedButton is empty and the button is
                // drawn raised again.
                m_drag->pointerReleased(over);
                frame.setPressedButton(m_drag->pressedButton());
            },
    });

    // The controls take their first states from the loaded widgets before the binding and input
    // are attached to them.
    ReadFirstStates(m_parts->widgets, controls);
    m_parts->binding = std::make_unique<ControlBinding>(controls, m_parts->widgets);
    m_parts->input = std::make_unique<ControlInput>(controls, m_parts->widgets, *m_parts->binding,
                                                    std::move(events));
    m_parts->timers = std::make_unique<WindowTimers>();
    // Window and screen notices enter the same chain as frame drags, so a procedure in front sees
    // all of them.
    m_parts->watcher =
        std::make_unique<WindowWatcher>(window, [this](WindowMessage& message) { send(message); });
    m_parts->screens =
        std::make_unique<ScreenWatcher>([this](WindowMessage& message) { send(message); });
}

MainWindow::~MainWindow() = default;

int MainWindow::left() const {
    return m_parts->window->geometry().x();
}
int MainWindow::top() const {
    return m_parts->window->geometry().y();
}
int MainWindow::width() const {
    return m_parts->window->geometry().width();
}
int MainWindow::height() const {
    return m_parts->window->geometry().height();
}
bool MainWindow::minimized() const {
    // The toolkit's minimized flag and Iconified must both hold.
    return m_parts->window->isMinimized() && Iconified(*m_parts->window);
}

Rect MainWindow::rect() const {
    const QRect geometry = m_parts->window->geometry();
    // right and bottom are exclusive, x + width, unlike QRect::right(), which is x + width - 1.
    return Rect{geometry.x(), geometry.y(), geometry.x() + geometry.width(),
                geometry.y() + geometry.height()};
}

// A missing argument keeps the current value: a Moving message calls move(left, top) and keeps the
// size. A request of the same size goes through QWidget::move alone. The bypass is told before and
// after each change.
void MainWindow::move(std::optional<int> left, std::optional<int> top, std::optional<int> width,
                      std::optional<int> height) {
    QWidget& window = *m_parts->window;
    const QRect now = window.geometry();
    const QRect wanted(left.value_or(now.x()), top.value_or(now.y()), width.value_or(now.width()),
                       height.value_or(now.height()));
    m_parts->bypass->beforeMove(wanted);
    if (wanted.size() == now.size()) {
        window.move(wanted.topLeft());
    } else {
        window.setGeometry(wanted);
    }
    m_parts->bypass->afterMove();
}

// Through the native window alone: QWidget::setWindowFlags would hide and
// re-create a shown window.
void MainWindow::setAlwaysOnTop(bool onTop) {
    QWidget& window = *m_parts->window;
    Qt::WindowFlags flags = window.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (flags == window.windowFlags()) {
        return;
    }
    // With no native window yet there is nothing to re-create, so setWindowFlags is used then.
    if (QWindow* native = window.windowHandle()) {
        window.overrideWindowFlags(flags);
        native->setFlags(flags);
    } else {
        window.setWindowFlags(flags);
    }
}

bool MainWindow::alwaysOnTop() const {
    return m_parts->window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void MainWindow::raise() {
    m_parts->window->raise();
}

void MainWindow::activate() {
    m_parts->window->activateWindow();
}

Point MainWindow::clientOrigin() const {
    const QPoint origin = m_parts->window->mapToGlobal(QPoint(0, 0));
    return Point{origin.x(), origin.y()};
}

Point MainWindow::clientToDevicePixels(Point client) const {
    const QWidget& window = *m_parts->window;
    // mapToGlobal gives the point in the window's own pixels; ToDevicePixels then scales it about
    // the screen's top-left corner.
    const QPoint device = ToDevicePixels(window, window.mapToGlobal(QPoint(client.x, client.y)));
    return Point{device.x(), device.y()};
}

Rect MainWindow::screenRect() const {
    return PrimaryScreenRect();
}

Point MainWindow::pointerPosition() const {
    const QPoint pointer = QCursor::pos();
    return Point{pointer.x(), pointer.y()};
}

WindowProcedure MainWindow::setProcedure(WindowProcedure procedure) {
    return std::exchange(m_procedure, std::move(procedure));
}

// Only the front procedure is called; setProcedure returns the one it replaces, and ownHandling
// runs only when each procedure in front passes the message on.
void MainWindow::send(WindowMessage& message) {
    // A copy, so that a procedure may install another while it runs.
    const WindowProcedure front = m_procedure;
    if (front) {
        front(message);
    }
}

// The window's own handling, last in the chain: it acts on each record as
// the procedures in front have left it.
void MainWindow::ownHandling(WindowMessage& message) {
    // A press on the caption or a border goes back through the chain as a Move or Size command, so
    // a procedure in front can change or drop it before any drag begins. A press on a button
    // starts a button drag directly.
    if (const auto* press = std::get_if<FramePressMessage>(&message)) {
        if (press->part == FramePart::Caption) {
            WindowMessage command = SystemCommandMessage{SystemCommand::Move, {}, press->pointer};
            send(command);
        } else if (const std::optional<SizingEdge> edge = SizingEdgeOf(press->part)) {
            WindowMessage command =
                SystemCommandMessage{SystemCommand::Size, *edge, press->pointer};
            send(command);
        } else {
            m_drag->beginButton(press->part);
        }
    } else if (const auto* command = std::get_if<SystemCommandMessage>(&message)) {
        switch (command->command) {
            case SystemCommand::Move:
                m_drag->beginMove(command->pointer);
                break;
            case SystemCommand::Size:
                m_drag->beginSizing(command->edge, command->pointer);
                break;
            case SystemCommand::Minimize:
                m_parts->window->showMinimized();
                break;
            case SystemCommand::Close:
                m_parts->window->close();
                break;
        }
    } else if (const auto* moving = std::get_if<MovingMessage>(&message)) {
        // Moving carries only the new corner; Sizing carries the whole rectangle as the procedures
        // in front left it.
        move(moving->rect.left, moving->rect.top);
    } else if (const auto* sizing = std::get_if<SizingMessage>(&message)) {
        move(sizing->rect.left, sizing->rect.top, sizing->rect.width(), sizing->rect.height());
    }
    // Queries, notices and empty messages need nothing more here.
}

bool MainWindow::setTimer(int id, int periodMs, std::function<void()> routine) {
    return m_parts->timers->set(id, periodMs, std::move(routine));
}

void MainWindow::killTimer(int id) {
    m_parts->timers->kill(id);
}

void MainWindow::show() {
    m_parts->window->show();
}

// A hidden window returns at once, since no close would ever end the loop.
void MainWindow::runUntilClosed() {
    if (m_parts->window->isHidden()) {
        return;
    }
    QEventLoop loop;
    // The handler refers to this local loop, so it is cleared after exec returns, and a later
    // close reaches no loop that is gone.
    m_parts->watcher->setClosedHandler([&loop] { loop.quit(); });
    loop.exec();
    m_parts->watcher->setClosedHandler(nullptr);
}

bool MainWindow::isVisible() const {
    return m_parts->window->isVisible();
}

QWidget* MainWindow::widget() const {
    return m_parts->window.get();
}

}  // namespace zorvik::ui
