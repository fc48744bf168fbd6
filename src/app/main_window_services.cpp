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

ScreenPoint MainWindowServices::clientOrigin() const {
    const ui::Point origin = m_window.clientOrigin();
    return ScreenPoint{origin.x, origin.y};
}

}  // namespace zorvik
