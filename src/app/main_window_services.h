#pragma once

#include "app/window_services.h"

namespace zorvik::ui {
class MainWindow;
}

namespace zorvik {

// The window's services on the real main window and desktop.
class MainWindowServices final : public WindowServices {
public:
    explicit MainWindowServices(ui::MainWindow& window) : m_window(window) {}

    void showMessageBox(const Text& text) override;
    void openUrl(const Text& address) override;
    ScreenPoint clientToScreen(int x, int y) const override;

private:
    ui::MainWindow& m_window;
};

}  // namespace zorvik
