/*
 * Stores title and link pairs without duplicates and hands out readings that are fixed when they
 * are made. addPair looks for an equal pair through the hash index and appends only when none is
 * found. read captures the current arrays with their count. clear empties the arrays in place when
 * no reading shares them; otherwise it swaps in new ones. Every method takes m_mutex before the
 * arrays' mutex.
 */
#include "app/backup_arrays.h"

#include <functional>
#include <string_view>

namespace zorvik {
namespace {

std::size_t hashOfPair(std::string_view title, std::string_view link) {
    const std::size_t titleHash = std::hash<std::string_view>{}(title);
    const std::size_t linkHash = std::hash<std::string_view>{}(link);
    // Mixes the two hashes unevenly, so a pair and its swap usually hash apart. Equal hashes are
    // settled in addPair by comparing the texts.
    return titleHash ^ (linkHash + 0x9e3779b97f4a7c15u + (titleHash << 6) + (titleHash >> 2));
}

}  // namespace

BackupArrays::BackupArrays() : m_arrays(std::make_shared<Arrays>()) {}

std::pair<Text, Text> BackupArrays::Reading::pairAt(int index) const {
    // The count is fixed when the reading is made, so pairs added later fall outside it.
    if (index < 1 || index > m_count) {
        return {};
    }
    std::lock_guard lock(m_arrays->mutex);
    return {m_arrays->BackupTitles.item(index), m_arrays->BackupLinks.item(index)};
}

bool BackupArrays::addPair(const Text& link, const Text& title) {
    const std::size_t hash = hashOfPair(title.bytes(), link.bytes());
    std::lock_guard lock(m_mutex);
    Arrays& arrays = *m_arrays;
    std::lock_guard arraysLock(arrays.mutex);
    const bool held = arrays.pairs.holds(hash, [&](int index) {
        return arrays.BackupTitles.view(index) == title.bytes() &&
               arrays.BackupLinks.view(index) == link.bytes();
    });
    if (held) {
        return false;
    }
    arrays.BackupLinks.add(link);
    arrays.BackupTitles.add(title);
    // Indexes the new pair by its 1-based position, which is the count after adding.
    arrays.pairs.add(hash, arrays.BackupTitles.count());
    return true;
}

// A reading is made only under m_mutex, from the current arrays: when this
// object holds the only reference, no reading has them or can get them.
void BackupArrays::clear() {
    std::lock_guard lock(m_mutex);
    if (m_arrays.use_count() == 1) {
        std::lock_guard arraysLock(m_arrays->mutex);
        m_arrays->BackupLinks.clear();
        m_arrays->BackupTitles.clear();
        m_arrays->pairs.clear();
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
