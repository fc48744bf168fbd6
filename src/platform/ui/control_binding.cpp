#include "platform/ui/control_binding.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/browser_pane.h"
#include "platform/ui/listbox_model.h"
#include "platform/ui/listbox_view.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/shown_text_combo_box.h"
#include "platform/ui/skin_frame.h"

namespace zorvik::ui {
namespace {

std::size_t indexOf(ControlId id) {
    return static_cast<std::size_t>(id);
}

}  // namespace

ControlBinding::ControlBinding(MainWindowControls& controls, const BoundWidgets& widgets)
    : m_controls(controls), m_widgets(widgets) {
    m_titlesModel = new ListboxModel(controls.列表框EX1, widgets.titles);
    widgets.titles->setModel(m_titlesModel);
    m_linksModel = new ListboxModel(controls.列表框EX2, widgets.links);
    widgets.links->setModel(m_linksModel);

    for (std::atomic<bool>& pending : m_pending) {
        pending = true;
    }
    m_controls.hub.setChangeListener([this](ControlId id) { notice(id); });
    syncPending();
}

// Once the hub has dropped the listener no notice is running or can come;
// a sync already queued goes with this object.
ControlBinding::~ControlBinding() {
    m_controls.hub.setChangeListener(nullptr);
}

// Any thread, under the hub's lock: mark, and queue one sync unless one is
// queued already. The sync clears the queued flag before it reads the marks,
// so a mark set after that read always queues the next sync.
void ControlBinding::notice(ControlId id) {
    m_pending[indexOf(id)].store(true);
    if (!m_syncQueued.exchange(true)) {
        QMetaObject::invokeMethod(
            this, [this] { syncPending(); }, Qt::QueuedConnection);
    }
}

void ControlBinding::syncPending() {
    m_syncQueued.store(false);
    for (ControlId id : kAllControlIds) {
        if (m_pending[indexOf(id)].exchange(false)) {
            sync(id);
        }
    }
}

void ControlBinding::sync(ControlId id) {
    syncShownState(id);
    switch (id) {
        case ControlId::KeywordBox: {
            // Only a different text is set, so the user's typing (mirrored
            // into the state as it happens) keeps its cursor.
            const Text text = m_controls.编辑框EX1.text();
            if (QStringToText(m_widgets.keywordBox->text()) != text) {
                m_widgets.keywordBox->setText(TextToQString(text));
            }
            break;
        }
        case ControlId::BoardNames:
            syncBoards(*m_widgets.boardNames, m_controls.组合框EX1);
            break;
        case ControlId::BoardIds:
            syncBoards(*m_widgets.boardIds, m_controls.组合框EX3);
            break;
        case ControlId::SearchButton:
            m_widgets.searchButton->setText(TextToQString(m_controls.按钮EX1.caption()));
            break;
        case ControlId::ReadBackButton:
            m_widgets.readBackButton->setText(TextToQString(m_controls.按钮EX2.caption()));
            break;
        case ControlId::Titles:
            syncList(*m_widgets.titles, *m_titlesModel, m_controls.列表框EX1);
            break;
        case ControlId::Links:
            syncList(*m_widgets.links, *m_linksModel, m_controls.列表框EX2);
            break;
        case ControlId::Browser:
            syncNavigation();
            break;
        case ControlId::Status:
            m_widgets.status->setText(ShownText(m_controls.标签EX1.text()));
            break;
        case ControlId::Frame:
            m_widgets.frame->setTitle(TextToQString(m_controls.窗口EX1.title()));
            break;
    }
}

void ControlBinding::syncShownState(ControlId id) {
    const Control& control = m_controls.control(id);
    QWidget* widget = m_widgets.widgetOf(id);
    const bool enabled = !control.disabled();
    if (widget->isEnabled() != enabled) {
        widget->setEnabled(enabled);
    }
    const bool visible = control.visible();
    if (widget->isHidden() == visible) {
        widget->setVisible(visible);
    }
}

void ControlBinding::syncList(ListboxView& view, ListboxModel& model, const ListboxEx& list) {
    model.catchUp();
    const int selection = list.selection();
    QItemSelectionModel& selected = *view.selectionModel();
    if (selection >= 1 && selection <= model.rowCount()) {
        const QModelIndex item = model.index(selection - 1);
        if (!selected.isSelected(item) || selected.selectedIndexes().size() != 1) {
            selected.select(item, QItemSelectionModel::ClearAndSelect);
        }
    } else if (selected.hasSelection()) {
        selected.clearSelection();
    }
}

// Drop-downs only ever gain items. The face shows the shown text; the drop
// list marks the selection.
void ControlBinding::syncBoards(ShownTextComboBox& box, const ComboboxEx& boards) {
    const int count = boards.count();
    while (box.count() < count) {
        box.addItem(TextToQString(boards.itemText(box.count() + 1)));
    }
    const int selection = boards.selection();
    const int current = selection >= 1 && selection <= box.count() ? selection - 1 : -1;
    if (box.currentIndex() != current) {
        box.setCurrentIndex(current);
    }
    box.setShownText(TextToQString(boards.shownText()));
}

// Every navigation counts, also one to the address already shown.
void ControlBinding::syncNavigation() {
    const Navigation navigation = m_controls.超文本浏览框1.lastNavigation();
    if (navigation.sequence != m_shownNavigation) {
        m_shownNavigation = navigation.sequence;
        m_widgets.browser->navigate(TextToQString(navigation.address));
    }
}

}  // namespace zorvik::ui
