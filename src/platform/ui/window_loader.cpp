#include "platform/ui/window_loader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>

#include "platform/ui/browser_pane.h"
#include "platform/ui/listbox_view.h"
#include "platform/ui/shown_text_combo_box.h"
#include "platform/ui/skin_frame.h"

// The description and the skin are compiled into this static library; their
// registration must be named, or the linker drops it.
static void registerWindowResources() {
    Q_INIT_RESOURCE(ui_resources);
}

namespace zorvik::ui {
namespace {

const char* const kDescription = ":/zorvik/ui/main_window.ui";
// The loader gives a top-level widget only its stored size; its place on the
// screen is stored beside it under this name.
const char* const kPlaceProperty = "place";

// The drop-downs ask for "微软雅黑"; where it is missing, the CJK font that
// setup installs stands in for it.
void substituteMissingFonts() {
    QFont::insertSubstitution(QStringLiteral("微软雅黑"), QStringLiteral("WenQuanYi Micro Hei"));
}

}  // namespace

QWidget* WindowLoader::createWidget(const QString& className, QWidget* parent,
                                    const QString& name) {
    QWidget* widget = nullptr;
    if (className == QLatin1String("SkinFrame")) {
        widget = new SkinFrame(parent);
    } else if (className == QLatin1String("BrowserPane")) {
        widget = new BrowserPane(parent);
    } else if (className == QLatin1String("ShownTextComboBox")) {
        widget = new ShownTextComboBox(parent);
    } else if (className == QLatin1String("ListboxView")) {
        widget = new ListboxView(parent);
    } else {
        return QUiLoader::createWidget(className, parent, name);
    }
    widget->setObjectName(name);
    return widget;
}

std::unique_ptr<QWidget> LoadWindowDescription() {
    registerWindowResources();
    substituteMissingFonts();
    QFile description(QString::fromLatin1(kDescription));
    if (!description.open(QIODevice::ReadOnly)) {
        return nullptr;
    }
    // The loader loads every designer plugin below the library paths as it
    // is made; with no library paths for that moment it finds none.
    const QStringList libraryPaths = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({});
    WindowLoader loader;
    QCoreApplication::setLibraryPaths(libraryPaths);
    std::unique_ptr<QWidget> window(loader.load(&description));
    if (window) {
        window->hide();
        const QVariant place = window->property(kPlaceProperty);
        if (place.canConvert<QPoint>()) {
            window->move(place.toPoint());
        }
    }
    return window;
}

}  // namespace zorvik::ui
