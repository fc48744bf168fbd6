#pragma once

#include <QAbstractListModel>
#include <cstdint>

#include "platform/controls/controls.h"

namespace zorvik::ui {

// The rows a list view shows of a ListboxEx. It holds no texts: data() reads
// the item from the control when the view draws it and converts it then.
// catchUp() brings the rows in step with a shape of the control, read by
// the caller: rows are inserted for items appended since, and a clear (a
// new generation) resets the view.
class ListboxModel final : public QAbstractListModel {
public:
    ListboxModel(const ListboxEx& list, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // GUI thread.
    void catchUp(const ListShape& shape);
    // The list as the rows show it now.
    ListShape shown() const { return ListShape{m_shownCount, m_generation}; }

private:
    const ListboxEx& m_list;
    int m_shownCount = 0;
    std::uint64_t m_generation = 0;
};

}  // namespace zorvik::ui
