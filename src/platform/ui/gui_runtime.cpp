#include "platform/ui/gui_runtime.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <cstdio>

#include "platform/ui/main_window.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/web_address.h"
#include "platform/ui/x11_display.h"
#include "platform/ui/x11_key_repeat.h"

namespace zorvik::ui {
namespace {

bool inWaylandSession() {
    return qgetenv("XDG_SESSION_TYPE") == "wayland" ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Pointer warping and injected input exist only on X11, so in a Wayland
// session the program asks for X11 (XWayland) first, unless the user has
// named a platform; Wayland itself stays as the fallback.
void askForX11InWaylandSession() {
    if (inWaylandSession() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    }
}

// Qt's own choice on Linux is X11; a named platform is taken as named, and
// a list of them ("xcb;wayland") has a fallback behind X11.
bool onlyX11WillDo() {
    const QByteArray named = qgetenv("QT_QPA_PLATFORM");
    if (named.isEmpty()) {
        return !inWaylandSession();
    }
    return !named.contains(';') && named.split(':').front() == "xcb";
}

void reportMissingX11() {
    if (inWaylandSession() && QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fputs(
            "zorvik-search: no X11 display (XWayland) in this Wayland session; the Enter key "
            "in the keyword box will not click the search button.\n",
            stderr);
    }
}

}  // namespace

bool DisplayReachable() {
    if (!onlyX11WillDo()) {
        return true;
    }
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        std::fputs("zorvik-search: needs an X11 display, and DISPLAY is not set.\n", stderr);
        return false;
    }
    if (!CanOpenX11Display()) {
        std::fprintf(stderr, "zorvik-search: needs an X11 display, and cannot open DISPLAY %s.\n",
                     display.constData());
        return false;
    }
    return true;
}

GuiRuntime::GuiRuntime(int& argc, char** argv) {
    askForX11InWaylandSession();
    m_application = std::make_unique<QApplication>(argc, argv);
    // The main window's load ends its own event loop; closing the last
    // window must not end loops of the program's own.
    QApplication::setQuitOnLastWindowClosed(false);
    SendKeyRepeatsAsKeyDownsAlone();
    reportMissingX11();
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

// No shell stands between the address and the opener: the desktop's opener
// is started with the address as its one argument. It is started here, not
// through QDesktopServices, because that hands on the address as QUrl
// encodes it, and QUrl rewrites a "%" without two hex digits after it.
void OpenUrl(const Text& address) {
    if (address.empty()) {
        return;
    }
    QProcess::startDetached(QStringLiteral("xdg-open"), {WebAddress(TextToQString(address))});
}

void ProcessPendingEvents() {
    QCoreApplication::processEvents();
}

}  // namespace zorvik::ui
