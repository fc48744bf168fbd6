/*
 * Declares the adapter that lets the docking code drive the real main window through
 * docking::DockingWindow. It keeps only a reference to the window, so the window must outlive it.
 */
#pragma once

#include "docking/docking_window.h"

namespace zorvik::ui {
class MainWindow;
}

namespace zorvik {

// The docking's window operations on the real main window.
class MainWindowDocking final : public docking::DockingWindow {
public:
    explicit MainWindowDocking(ui::MainWindow& window) : m_window(window) {}

    int left() const override;
    int top() const override;
    int width() const override;
    int height() const override;
    bool minimized() const override;
    void moveLeft(int left) override;
    void moveTop(int top) override;
    ui::Rect screenRect() const override;
    ui::Point pointer() const override;
    bool setTimer(int id, int periodMs, std::function<void()> routine) override;
    void killTimer(int id) override;
    void processEvents() override;
    void sleepMs(int ms) override;
    void setAlwaysOnTop(bool onTop) override;
    void raise() override;
    void makeTopmost() override;
    void activate() override;
    ui::WindowProcedure setProcedure(ui::WindowProcedure procedure) override;

private:
    // The adapter does not own the window. It is built in the window's created event and must not
    // be used after the window is gone.
    ui::MainWindow& m_window;
};

}  // namespace zorvik
