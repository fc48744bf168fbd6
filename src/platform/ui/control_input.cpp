#include "platform/ui/control_input.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/control_binding.h"
#include "platform/ui/listbox_view.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/shown_text_combo_box.h"
#include "platform/ui/windows_input_codes.h"

namespace zorvik::ui {
namespace {

template <class Handler, class... Arguments>
void raise(const Handler& handler, Arguments... arguments) {
    if (handler) {
        handler(arguments...);
    }
}

}  // namespace

ControlInput::ControlInput(MainWindowControls& controls, const BoundWidgets& widgets,
                           ControlBinding& binding, MainWindowEvents events)
    : m_controls(controls), m_widgets(widgets), m_binding(binding), m_events(std::move(events)) {
    connectKeywordBox();
    connectBoards();
    connectButtons();
    connectTitles();
}

void ControlInput::connectKeywordBox() {
    connect(m_widgets.keywordBox, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_controls.编辑框EX1.setText(QStringToText(text)); });
    m_widgets.keywordBox->installEventFilter(this);
}

// Key events of the keyword box, before the box handles them. Windows sends
// repeated key-downs while a key is held and one key-up at the end; the
// runtime asks X11 for the same, and where the server cannot oblige, the
// key-ups that the toolkit marks as repeats are left out.
bool ControlInput::eventFilter(QObject* watched, QEvent* event) {
    const bool down = event->type() == QEvent::KeyPress;
    if (watched != m_widgets.keywordBox || (!down && event->type() != QEvent::KeyRelease)) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if ((!down && key.isAutoRepeat()) || m_controls.编辑框EX1.disabled()) {
        return false;
    }
    raise(m_events.keywordKey,
          WindowsVirtualKey(key.key(), key.modifiers().testFlag(Qt::KeypadModifier)), down ? 1 : 0);
    return false;
}

void ControlInput::connectBoards() {
    connect(m_widgets.boardNames, &QComboBox::activated, this, [this](int index) {
        if (m_controls.组合框EX1.disabled()) {
            return;
        }
        m_controls.组合框EX1.pick(index + 1);
        m_binding.syncPending();
        raise(m_events.boardPicked);
    });
}

void ControlInput::connectButtons() {
    connect(m_widgets.searchButton, &QPushButton::clicked, this, [this] {
        if (!m_controls.按钮EX1.disabled()) {
            raise(m_events.searchClicked);
        }
    });
    connect(m_widgets.readBackButton, &QPushButton::clicked, this, [this] {
        if (!m_controls.按钮EX2.disabled()) {
            raise(m_events.readBackClicked);
        }
    });
}

void ControlInput::connectTitles() {
    ListboxView* titles = m_widgets.titles;
    connect(titles, &ListboxView::leftPressed, this, [this](int row) {
        // A press on a row of a list cleared since the view drew it (the
        // view has not caught up yet) is no press on an item.
        if (m_controls.列表框EX1.disabled() ||
            !m_controls.列表框EX1.select(row + 1, m_binding.shownTitlesGeneration())) {
            return;
        }
        m_binding.syncPending();
        raise(m_events.titlePressed, row + 1);
    });
    connect(titles, &ListboxView::rightClicked, this, [this](int row) {
        if (!m_controls.列表框EX1.disabled()) {
            raise(m_events.titleRightClicked, row + 1);
        }
    });
    connect(titles, &ListboxView::leftDoubleClicked, this,
            [this](QPoint position, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
                if (!m_controls.列表框EX1.disabled()) {
                    raise(m_events.titleDoubleClicked, position.x(), position.y(),
                          WindowsMouseKeyFlags(buttons, modifiers));
                }
            });
}

}  // namespace zorvik::ui
