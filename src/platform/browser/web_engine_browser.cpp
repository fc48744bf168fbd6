#include "platform/browser/web_engine_browser.h"

#include <unistd.h>

#include "platform/browser/web_engine_view.h"

namespace zorvik::ui {
namespace {

// The engine refuses to start its sandbox as root; it may run without it
// there, and only there. The engine reads its flags when it starts, at the
// first view.
void allowEngineAsRoot() {
    if (geteuid() != 0) {
        return;
    }
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--no-sandbox")) {
        flags += flags.isEmpty() ? "--no-sandbox" : " --no-sandbox";
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    }
}

}  // namespace

BrowserView* WebEngineBrowser::createView(QWidget* parent) {
    allowEngineAsRoot();
    return new WebEngineView(parent);
}

}  // namespace zorvik::ui
