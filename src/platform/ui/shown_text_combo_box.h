#pragma once

#include <QComboBox>

namespace zorvik::ui {

// A drop-down whose closed face shows a text of its own, apart from its
// selection: the program may show a board's name before any is picked.
class ShownTextComboBox final : public QComboBox {
    Q_OBJECT

public:
    explicit ShownTextComboBox(QWidget* parent = nullptr) : QComboBox(parent) {}

    QString shownText() const { return m_shownText; }
    void setShownText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_shownText;
};

}  // namespace zorvik::ui
