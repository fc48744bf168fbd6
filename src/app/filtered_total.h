#pragma once

#include <cstdint>
#include <mutex>

#include "platform/controls/controls.h"

namespace zorvik {

// `FilteredTotal`: the total from which taking away the titles shown leaves
// the number of titles the last search removed. While the title list shows
// a search's result, that is the number of backed-up pairs the search
// examined; whenever the list shows anything else (a harvest, a read-back)
// it is the number of titles shown, so nothing counts as removed.
class FilteredTotalState final {
public:
    // A search that examined `examined` pairs fills the title list in its
    // generation `listGeneration` (the one its clear began).
    void setSearchResult(int examined, std::uint64_t listGeneration) {
        std::lock_guard lock(m_mutex);
        m_examined = examined;
        m_generation = listGeneration;
        m_set = true;
    }

    // The total for the title list as it stands in `shown`.
    int value(const ui::ListShape& shown) const {
        std::lock_guard lock(m_mutex);
        return m_set && m_generation == shown.generation ? m_examined : shown.count;
    }

private:
    mutable std::mutex m_mutex;
    int m_examined = 0;
    std::uint64_t m_generation = 0;
    bool m_set = false;
};

}  // namespace zorvik
