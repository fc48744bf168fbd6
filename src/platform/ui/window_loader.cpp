#include "platform/ui/window_loader.h"

#include <QFont>
#include <QLabel>

#include "platform/ui/browser_pane.h"
#include "platform/ui/listbox_view.h"
#include "platform/ui/shown_text_combo_box.h"
#include "platform/ui/skin_frame.h"

// The description names our classes without their namespace.
using zorvik::ui::BrowserPane;
using zorvik::ui::ListboxView;
using zorvik::ui::ShownTextComboBox;
using zorvik::ui::SkinFrame;

#include "ui_main_window.h"

// The skin is compiled into this static library; its registration must be
// named, or the linker drops it.
static void registerWindowResources() {
    Q_INIT_RESOURCE(ui_resources);
}

namespace zorvik::ui {
namespace {

// The compiler of descriptions gives a top-level widget only its stored
// size; its place on the screen is stored beside it under this name.
const char* const kPlaceProperty = "place";

// The drop-downs ask for "微软雅黑"; where it is missing, the CJK font that
// setup installs stands in for it.
void substituteMissingFonts() {
    QFont::insertSubstitution(QStringLiteral("微软雅黑"), QStringLiteral("WenQuanYi Micro Hei"));
}

// The description's texts break their lines with CR LF, as the controls'
// texts do; the compiled description keeps only the LF.
void restoreLineBreaks(QWidget& window) {
    for (QLabel* label : window.findChildren<QLabel*>()) {
        QString text = label->text();
        label->setText(text.replace(u'\n', QStringLiteral("\r\n")));
    }
}

}  // namespace

// The description is compiled at build time rather than read at run time:
// a loader at run time first loads every designer plugin installed on the
// system, the browser engine's among them.
std::unique_ptr<QWidget> LoadWindowDescription() {
    registerWindowResources();
    substituteMissingFonts();
    auto window = std::make_unique<QWidget>();
    Ui::窗口 description;
    description.setupUi(window.get());
    restoreLineBreaks(*window);
    const QVariant place = window->property(kPlaceProperty);
    if (place.canConvert<QPoint>()) {
        window->move(place.toPoint());
    }
    return window;
}

}  // namespace zorvik::ui
