#include "platform/ui/control_binding.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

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
    m_titles.id = ControlId::Titles;
    m_titles.view = widgets.titles;
    m_titles.list = &controls.列表框EX1;
    m_links.id = ControlId::Links;
    m_links.view = widgets.links;
    m_links.list = &controls.列表框EX2;
    for (BoundList* bound : {&m_titles, &m_links}) {
        bound->model = new ListboxModel(*bound->list, bound->view);
        bound->view->setModel(bound->model);
    }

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

std::uint64_t ControlBinding::shownTitlesGeneration() const {
    return m_titles.model->shown().generation;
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
            syncList(m_titles);
            break;
        case ControlId::Links:
            syncList(m_links);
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

void ControlBinding::syncList(BoundList& bound) {
    const ListShape shown = bound.model->shown();
    const ListShape shape = bound.list->shape();
    if (shape.generation != shown.generation) {
        bound.model->catchUp();  // a clear shows at once
    } else if (shape.count > shown.count && !postponeInsert(bound)) {
        bound.model->catchUp();
        bound.sinceInsert.start();
    }
    const int selection = bound.list->selection();
    QItemSelectionModel& selected = *bound.view->selectionModel();
    if (selection >= 1 && selection <= bound.model->rowCount()) {
        const QModelIndex item = bound.model->index(selection - 1);
        if (!selected.isSelected(item) || selected.selectedIndexes().size() != 1) {
            selected.select(item, QItemSelectionModel::ClearAndSelect);
        }
    } else if (selected.hasSelection()) {
        selected.clearSelection();
    }
}

// True when rows were inserted too recently: a sync of the list is then
// queued for when the next insertion is due.
bool ControlBinding::postponeInsert(BoundList& bound) {
    const auto elapsed = std::chrono::milliseconds(bound.sinceInsert.elapsed());
    if (!bound.sinceInsert.isValid() || elapsed >= kRowInsertInterval) {
        return false;
    }
    if (!bound.insertQueued) {
        bound.insertQueued = true;
        QTimer::singleShot(kRowInsertInterval - elapsed, this, [this, &bound] {
            bound.insertQueued = false;
            m_pending[indexOf(bound.id)].store(true);
            syncPending();
        });
    }
    return true;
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
