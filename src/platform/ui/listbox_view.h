#pragma once

#include <QListView>

namespace zorvik::ui {

// 列表框EX1 and 列表框EX2: a list whose selection is the program's, not the
// view's. The view never moves the selection by itself; it reports the
// user's presses, and the binding shows the selection the controls hold.
class ListboxView final : public QListView {
    Q_OBJECT

public:
    explicit ListboxView(QWidget* parent = nullptr);

    // Rows inserted or a reset are laid out at once, not on the view's next
    // turn of the event loop: an insertion throws the layout away, and a
    // paint of the rows alone before it is redone shows none of them. A
    // compositing window manager can keep such a picture on screen when it
    // misses the paint that follows a few milliseconds later.
    void reset() override;

signals:
    // The left button went down on the item in `row` (0-based).
    void leftPressed(int row);
    // The right button came up over the item it went down on.
    void rightClicked(int row);
    // A left double click anywhere in the list; `position` in the list's
    // pixels.
    void leftDoubleClicked(QPoint position, Qt::MouseButtons buttons,
                           Qt::KeyboardModifiers modifiers);

protected:
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void layOutIfShown();

    int m_rightPressedRow = -1;
};

}  // namespace zorvik::ui
