/*
 * Puts WindowServices on the real main window: message boxes and links go to the GUI runtime, and
 * client points become device pixels for OnKeywordKey's pointer moves.
 */
#include "app/main_window_services.h"

#include "platform/ui/gui_runtime.h"
#include "platform/ui/main_window.h"

namespace zorvik {

void MainWindowServices::showMessageBox(const Text& text) {
    ui::ShowMessageBox(text);
}

void MainWindowServices::openUrl(const Text& address) {
    ui::OpenUrl(address);
}

ScreenPoint MainWindowServices::clientToScreen(int x, int y) const {
    const ui::Point point = m_window.clientToDevicePixels(ui::Point{x, y});
    return ScreenPoint{point.x, point.y};
}

}  // namespace zorvik
