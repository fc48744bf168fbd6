#pragma once

#include <QComboBox>

namespace zorvik::ui {

// A drop-down whose closed face shows a text of its own, apart from its
// selection: the program may show a board's name before any is picked. An
// item is picked only from the open drop list: the closed drop-down does not
// step through its items on the wheel, arrow keys or typed letters; those
// keys only open the list.
class ShownTextComboBox final : public QComboBox {
    Q_OBJECT

public:
    explicit ShownTextComboBox(QWidget* parent = nullptr) : QComboBox(parent) {}

    QString shownText() const { return m_shownText; }
    void setShownText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_shownText;
};

}  // namespace zorvik::ui
