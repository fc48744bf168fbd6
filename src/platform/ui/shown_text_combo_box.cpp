#include "platform/ui/shown_text_combo_box.h"

#include <QKeyEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace zorvik::ui {
namespace {

// The keys with which a closed drop-down opens its list.
bool opensList(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Space:
        case Qt::Key_F4:
        case Qt::Key_Select:
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            return event.modifiers().testFlag(Qt::AltModifier);
        default:
            return false;
    }
}

}  // namespace

void ShownTextComboBox::setShownText(const QString& text) {
    if (m_shownText != text) {
        m_shownText = text;
        update();
    }
}

// QComboBox's own painting, with the shown text in place of the current item.
void ShownTextComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = m_shownText;
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void ShownTextComboBox::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

void ShownTextComboBox::keyPressEvent(QKeyEvent* event) {
    if (opensList(*event)) {
        QComboBox::keyPressEvent(event);
    } else {
        event->ignore();
    }
}

}  // namespace zorvik::ui
