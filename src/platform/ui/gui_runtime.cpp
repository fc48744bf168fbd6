#include "platform/ui/gui_runtime.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

#include "platform/ui/main_window.h"
#include "platform/ui/qt_text.h"

namespace zorvik::ui {
GuiRuntime::GuiRuntime(int& argc, char** argv) {
    m_application = std::make_unique<QApplication>(argc, argv);
    // The main window's load ends its own event loop; closing the last
    // window must not end loops of the program's own.
    QApplication::setQuitOnLastWindowClosed(false);
}

GuiRuntime::~GuiRuntime() = default;

bool LoadMainWindow(MainWindowControls& controls, const MainWindowEvents& events) {
    const std::unique_ptr<MainWindow> window = MainWindow::Create(controls, events);
    if (!window) {
        return false;
    }
    if (events.created) {
        events.created(*window);
    }
    window->show();
    window->runUntilClosed();
    return true;
}

void ShowMessageBox(const Text& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("信息："), ShownText(text),
                    QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void OpenUrl(const Text& address) {
    QDesktopServices::openUrl(QUrl::fromUserInput(TextToQString(address)));
}

void ProcessPendingEvents() {
    QCoreApplication::processEvents();
}

}  // namespace zorvik::ui
