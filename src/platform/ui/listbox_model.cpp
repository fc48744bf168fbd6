/*
 * Serves a ListboxEx's items to a list view without copying them. rowCount and data answer from
 * the shown count and generation, which change only in catchUp, so the view learns of appended
 * rows only once catchUp reports them.
 */
#include "platform/ui/listbox_model.h"

#include "platform/ui/qt_text.h"

namespace zorvik::ui {

ListboxModel::ListboxModel(const ListboxEx& list, QObject* parent)
    : QAbstractListModel(parent), m_list(list), m_generation(list.shape().generation) {}

int ListboxModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_shownCount;
}

QVariant ListboxModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_shownCount) {
        return {};
    }
    // Rows are 0-based and items 1-based. The shown generation goes along with the index.
    return TextToQString(m_list.itemText(index.row() + 1, m_generation));
}

void ListboxModel::catchUp(const ListShape& shape) {
    if (shape.generation != m_generation) {
        beginResetModel();
        m_generation = shape.generation;
        m_shownCount = shape.count;
        endResetModel();
        return;
    }
    // A smaller count in the same generation changes nothing. Example: shown 3, shape 5 inserts
    // rows 3 to 4.
    if (shape.count > m_shownCount) {
        beginInsertRows(QModelIndex(), m_shownCount, shape.count - 1);
        m_shownCount = shape.count;
        endInsertRows();
    }
}

}  // namespace zorvik::ui
