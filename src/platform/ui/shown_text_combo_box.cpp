#include "platform/ui/shown_text_combo_box.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace zorvik::ui {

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

}  // namespace zorvik::ui
