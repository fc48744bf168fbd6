/*
 * Forwards the docking's window operations to the main window and adds only small steps of its
 * own. A move is skipped when the window already has that position, each move changes one axis
 * only, and makeTopmost sets always-on-top before it raises the window.
 */
#include "app/main_window_docking.h"

#include <chrono>
#include <thread>

#include "platform/ui/gui_runtime.h"
#include "platform/ui/main_window.h"

namespace zorvik {

int MainWindowDocking::left() const {
    return m_window.left();
}
int MainWindowDocking::top() const {
    return m_window.top();
}
int MainWindowDocking::width() const {
    return m_window.width();
}
int MainWindowDocking::height() const {
    return m_window.height();
}
bool MainWindowDocking::minimized() const {
    return m_window.minimized();
}

void MainWindowDocking::moveLeft(int left) {
    // The comparison skips a move request when the window already sits at that left edge.
    if (left != m_window.left()) {
        m_window.move(left);
    }
}

void MainWindowDocking::moveTop(int top) {
    if (top != m_window.top()) {
        m_window.move(std::nullopt, top);
    }
}

ui::Rect MainWindowDocking::screenRect() const {
    return m_window.screenRect();
}

ui::Point MainWindowDocking::pointer() const {
    return m_window.pointerPosition();
}

bool MainWindowDocking::setTimer(int id, int periodMs, std::function<void()> routine) {
    return m_window.setTimer(id, periodMs, std::move(routine));
}

void MainWindowDocking::killTimer(int id) {
    m_window.killTimer(id);
}

void MainWindowDocking::processEvents() {
    ui::ProcessPendingEvents();
}

void MainWindowDocking::sleepMs(int ms) {
    // This blocks the calling thread; when that is the user-interface thread, no events run during
    // the wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void MainWindowDocking::setAlwaysOnTop(bool onTop) {
    m_window.setAlwaysOnTop(onTop);
}

void MainWindowDocking::raise() {
    m_window.raise();
}

void MainWindowDocking::makeTopmost() {
    m_window.setAlwaysOnTop(true);
    m_window.raise();
}

void MainWindowDocking::activate() {
    m_window.activate();
}

ui::WindowProcedure MainWindowDocking::setProcedure(ui::WindowProcedure procedure) {
    // It returns the procedure it replaces, so the caller can restore that procedure or pass calls
    // on to it.
    return m_window.setProcedure(std::move(procedure));
}

}  // namespace zorvik
