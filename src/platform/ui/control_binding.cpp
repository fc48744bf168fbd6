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
// so a mark set after that read always queues the next sync. Items appended
// to a list whose insertion waits for its turn are left to that turn.
void ControlBinding::notice(ControlId id) {
    m_pending[indexOf(id)].store(true);
    const BoundList* bound = boundList(id);
    if (bound != nullptr && onlyAppendedWhileInsertQueued(*bound)) {
        return;
    }
    if (!m_syncQueued.exchange(true)) {
        QMetaObject::invokeMethod(
            this, [this] { syncPending(); }, Qt::QueuedConnection);
    }
}

// Under the hub's lock (re-entrant: the list's reads do not wait).
bool ControlBinding::onlyAppendedWhileInsertQueued(const BoundList& bound) const {
    return bound.insertQueued.load() &&
           bound.list->shape().generation == bound.shownGeneration.load() &&
           bound.list->selection() == bound.shownSelection.load();
}

ControlBinding::BoundList* ControlBinding::boundList(ControlId id) {
    if (id == ControlId::Titles) {
        return &m_titles;
    }
    if (id == ControlId::Links) {
        return &m_links;
    }
    return nullptr;
}

void ControlBinding::syncPending() {
    m_syncQueued.store(false);
    std::vector<ControlId> marked;
    for (ControlId id : kAllControlIds) {
        if (m_pending[indexOf(id)].exchange(false)) {
            marked.push_back(id);
        }
    }
    if (marked.empty()) {
        return;
    }
    std::array<ControlState, kControlCount> states;
    m_controls.hub.read([&] {
        for (ControlId id : marked) {
            states[indexOf(id)] = copyState(id);
        }
    });
    for (ControlId id : marked) {
        show(id, states[indexOf(id)]);
    }
}

std::uint64_t ControlBinding::shownTitlesGeneration() const {
    return m_titles.model->shown().generation;
}

// Under the hub's lock: copies, nothing more.
ControlBinding::ControlState ControlBinding::copyState(ControlId id) {
    ControlState state;
    const Control& control = m_controls.control(id);
    state.enabled = !control.disabled();
    state.visible = control.visible();
    const auto copyBoards = [&](const ComboboxEx& boards, const ShownTextComboBox& box) {
        for (int index = box.count() + 1; index <= boards.count(); ++index) {
            state.newItems.push_back(boards.itemText(index));
        }
        state.shownText = boards.shownText();
        state.selection = boards.selection();
    };
    switch (id) {
        case ControlId::KeywordBox:
            state.text = m_controls.编辑框EX1.text();
            break;
        case ControlId::BoardNames:
            copyBoards(m_controls.组合框EX1, *m_widgets.boardNames);
            break;
        case ControlId::BoardIds:
            copyBoards(m_controls.组合框EX3, *m_widgets.boardIds);
            break;
        case ControlId::SearchButton:
            state.text = m_controls.按钮EX1.caption();
            break;
        case ControlId::ReadBackButton:
            state.text = m_controls.按钮EX2.caption();
            break;
        case ControlId::Titles:
        case ControlId::Links:
            state.shape = boundList(id)->list->shape();
            state.selection = boundList(id)->list->selection();
            break;
        case ControlId::Browser:
            state.navigation = m_controls.超文本浏览框1.lastNavigation();
            break;
        case ControlId::Status:
            state.text = m_controls.标签EX1.text();
            break;
        case ControlId::Frame:
            state.text = m_controls.窗口EX1.title();
            break;
    }
    return state;
}

void ControlBinding::show(ControlId id, const ControlState& state) {
    showShownState(id, state);
    switch (id) {
        case ControlId::KeywordBox:
            // Only a different text is set, so the user's typing (mirrored
            // into the state as it happens) keeps its cursor.
            if (QStringToText(m_widgets.keywordBox->text()) != state.text) {
                m_widgets.keywordBox->setText(TextToQString(state.text));
            }
            break;
        case ControlId::BoardNames:
            showBoards(*m_widgets.boardNames, state);
            break;
        case ControlId::BoardIds:
            showBoards(*m_widgets.boardIds, state);
            break;
        case ControlId::SearchButton:
            m_widgets.searchButton->setText(TextToQString(state.text));
            break;
        case ControlId::ReadBackButton:
            m_widgets.readBackButton->setText(TextToQString(state.text));
            break;
        case ControlId::Titles:
        case ControlId::Links:
            showList(*boundList(id), state);
            break;
        case ControlId::Browser:
            showNavigation(state.navigation);
            break;
        case ControlId::Status:
            m_widgets.status->setText(ShownText(state.text));
            break;
        case ControlId::Frame:
            m_widgets.frame->setTitle(TextToQString(state.text));
            break;
    }
}

void ControlBinding::showShownState(ControlId id, const ControlState& state) {
    QWidget* widget = m_widgets.widgetOf(id);
    if (widget->isEnabled() != state.enabled) {
        widget->setEnabled(state.enabled);
    }
    if (widget->isHidden() == state.visible) {
        widget->setVisible(state.visible);
    }
}

void ControlBinding::showList(BoundList& bound, const ControlState& state) {
    const ListShape shown = bound.model->shown();
    if (state.shape.generation != shown.generation) {
        bound.model->catchUp(state.shape);  // a clear shows at once
    } else if (state.shape.count > shown.count && !postponeInsert(bound)) {
        bound.model->catchUp(state.shape);
        bound.sinceInsert.start();
    }
    bound.shownGeneration.store(bound.model->shown().generation);
    const int selection = state.selection;
    QItemSelectionModel& selected = *bound.view->selectionModel();
    if (selection >= 1 && selection <= bound.model->rowCount()) {
        const QModelIndex item = bound.model->index(selection - 1);
        if (!selected.isSelected(item) || selected.selectedIndexes().size() != 1) {
            selected.select(item, QItemSelectionModel::ClearAndSelect);
        }
    } else if (selected.hasSelection()) {
        selected.clearSelection();
    }
    bound.shownSelection.store(selection);
}

// True when rows were inserted too recently: a sync of the list is then
// queued for when the next insertion is due.
bool ControlBinding::postponeInsert(BoundList& bound) {
    const auto elapsed = std::chrono::milliseconds(bound.sinceInsert.elapsed());
    if (!bound.sinceInsert.isValid() || elapsed >= kRowInsertInterval) {
        return false;
    }
    if (!bound.insertQueued.exchange(true)) {
        QTimer::singleShot(kRowInsertInterval - elapsed, this, [this, &bound] {
            m_controls.hub.read([&] { bound.insertQueued.store(false); });
            m_pending[indexOf(bound.id)].store(true);
            syncPending();
        });
    }
    return true;
}

// Drop-downs only ever gain items. The face shows the shown text; the drop
// list marks the selection.
void ControlBinding::showBoards(ShownTextComboBox& box, const ControlState& state) {
    for (const Text& item : state.newItems) {
        box.addItem(TextToQString(item));
    }
    const int selection = state.selection;
    const int current = selection >= 1 && selection <= box.count() ? selection - 1 : -1;
    if (box.currentIndex() != current) {
        box.setCurrentIndex(current);
    }
    box.setShownText(TextToQString(state.shownText));
}

// Every navigation counts, also one to the address already shown.
void ControlBinding::showNavigation(const Navigation& navigation) {
    if (navigation.sequence != m_shownNavigation) {
        m_shownNavigation = navigation.sequence;
        m_widgets.browser->navigate(TextToQString(navigation.address));
    }
}

}  // namespace zorvik::ui
