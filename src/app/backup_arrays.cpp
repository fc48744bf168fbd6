#include "app/backup_arrays.h"

namespace zorvik {

BackupArrays::BackupArrays() : m_arrays(std::make_shared<Arrays>()) {}

std::pair<Text, Text> BackupArrays::Reading::pairAt(int index) const {
    if (index < 1 || index > m_count) {
        return {};
    }
    std::lock_guard lock(m_arrays->mutex);
    return {m_arrays->BackupTitles.item(index), m_arrays->BackupLinks.item(index)};
}

void BackupArrays::addPair(const Text& link, const Text& title) {
    std::lock_guard lock(m_mutex);
    std::lock_guard arraysLock(m_arrays->mutex);
    m_arrays->BackupLinks.add(link);
    m_arrays->BackupTitles.add(title);
}

// A reading is made only under m_mutex, from the current arrays: when this
// object holds the only reference, no reading has them or can get them.
void BackupArrays::clear() {
    std::lock_guard lock(m_mutex);
    if (m_arrays.use_count() == 1) {
        std::lock_guard arraysLock(m_arrays->mutex);
        m_arrays->BackupLinks.clear();
        m_arrays->BackupTitles.clear();
    } else {
        m_arrays = std::make_shared<Arrays>();
    }
}

BackupArrays::Reading BackupArrays::read() const {
    std::lock_guard lock(m_mutex);
    std::lock_guard arraysLock(m_arrays->mutex);
    return Reading(m_arrays, m_arrays->BackupTitles.count());
}

int BackupArrays::count() const {
    std::lock_guard lock(m_mutex);
    std::lock_guard arraysLock(m_arrays->mutex);
    return m_arrays->BackupTitles.count();
}

}  // namespace zorvik
