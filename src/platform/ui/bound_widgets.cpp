/*
 * Binds the ten controls of a loaded main window to their widgets, found by the controls' names
 * among the window's direct children, and copies the widgets' first states into the controls.
 * ReadFirstStates dereferences every pointer, so it needs a successful FindBoundWidgets first;
 * widgetOf maps each ControlId to its field.
 */
#include "platform/ui/bound_widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/browser_pane.h"
#include "platform/ui/listbox_view.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/shown_text_combo_box.h"
#include "platform/ui/skin_frame.h"

namespace zorvik::ui {
namespace {

// Searches only direct children, and findChild matches by type too, so a child with the right name
// but another class leaves the pointer null.
template <class Widget>
bool find(QWidget& window, const char* name, Widget*& widget) {
    widget = window.findChild<Widget*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
    return widget != nullptr;
}

}  // namespace

QWidget* BoundWidgets::widgetOf(ControlId id) const {
    switch (id) {
        case ControlId::KeywordBox:
            return keywordBox;
        case ControlId::BoardNames:
            return boardNames;
        case ControlId::SearchButton:
            return searchButton;
        case ControlId::ReadBackButton:
            return readBackButton;
        case ControlId::Titles:
            return titles;
        case ControlId::Browser:
            return browser;
        case ControlId::Status:
            return status;
        case ControlId::BoardIds:
            return boardIds;
        case ControlId::Links:
            return links;
        case ControlId::Frame:
            return frame;
    }
    // Reached only for a value outside the enumeration, since each enumerator returns above.
    return nullptr;
}

std::optional<BoundWidgets> FindBoundWidgets(QWidget& window) {
    BoundWidgets widgets;
    // The && chain stops at the first missing control and leaves the later pointers null; the
    // result is then dropped.
    const bool found =
        find(window, "编辑框EX1", widgets.keywordBox) &&
        find(window, "组合框EX1", widgets.boardNames) &&
        find(window, "按钮EX1", widgets.searchButton) &&
        find(window, "按钮EX2", widgets.readBackButton) &&
        find(window, "列表框EX1", widgets.titles) &&
        find(window, "超文本浏览框1", widgets.browser) && find(window, "标签EX1", widgets.status) &&
        find(window, "组合框EX3", widgets.boardIds) && find(window, "列表框EX2", widgets.links) &&
        find(window, "窗口EX1", widgets.frame);
    if (!found) {
        return std::nullopt;
    }
    return widgets;
}

void ReadFirstStates(const BoundWidgets& widgets, MainWindowControls& controls) {
    for (ControlId id : kAllControlIds) {
        const QWidget* widget = widgets.widgetOf(id);
        Control& control = controls.control(id);
        control.setDisabled(!widget->isEnabled());
        // isHidden reports an explicit hide, which holds before the window is shown, whereas
        // isVisible would be false for every widget then.
        control.setVisible(!widget->isHidden());
    }
    // Only widgets that carry a text copy it; the two lists and the browser take just the enabled
    // and shown states above.
    controls.编辑框EX1.setText(QStringToText(widgets.keywordBox->text()));
    controls.组合框EX1.setShownText(QStringToText(widgets.boardNames->shownText()));
    controls.组合框EX3.setShownText(QStringToText(widgets.boardIds->shownText()));
    controls.按钮EX1.setCaption(QStringToText(widgets.searchButton->text()));
    controls.按钮EX2.setCaption(QStringToText(widgets.readBackButton->text()));
    controls.标签EX1.setText(QStringToText(widgets.status->text()));
    controls.窗口EX1.setTitle(QStringToText(widgets.frame->title()));
}

}  // namespace zorvik::ui
