#include "platform/ui/listbox_view.h"

#include <QMouseEvent>
#include <utility>

namespace zorvik::ui {

namespace {

int rowAt(const QListView& view, const QMouseEvent& event) {
    const QModelIndex index = view.indexAt(event.position().toPoint());
    return index.isValid() ? index.row() : -1;
}

}  // namespace

ListboxView::ListboxView(QWidget* parent) : QListView(parent) {
    // The user's clicks and keys move no selection here; see the class.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void ListboxView::reset() {
    QListView::reset();
    layOutIfShown();
}

void ListboxView::rowsInserted(const QModelIndex& parent, int start, int end) {
    QListView::rowsInserted(parent, start, end);
    layOutIfShown();
}

// A hidden view is laid out when it is shown, before its first paint.
void ListboxView::layOutIfShown() {
    if (isVisible()) {
        executeDelayedItemsLayout();
    }
}

void ListboxView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    const int row = rowAt(*this, *event);
    if (event->button() == Qt::LeftButton && row >= 0) {
        emit leftPressed(row);
    } else if (event->button() == Qt::RightButton) {
        m_rightPressedRow = row;
    }
    event->accept();
}

// No drag selection: a held button only scrolls with the wheel.
void ListboxView::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() != Qt::NoButton) {
        event->accept();
        return;
    }
    QListView::mouseMoveEvent(event);
}

void ListboxView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        const int pressed = std::exchange(m_rightPressedRow, -1);
        if (pressed >= 0 && rowAt(*this, *event) == pressed) {
            emit rightClicked(pressed);
        }
    }
    event->accept();
}

void ListboxView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit leftDoubleClicked(event->position().toPoint(), event->buttons(), event->modifiers());
    }
    event->accept();
}

}  // namespace zorvik::ui
