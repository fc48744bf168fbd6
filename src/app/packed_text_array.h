#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/text.h"

namespace zorvik {

// An array of texts with 1-based indexes that grows by one item at a time,
// like TextArray, but keeps its items end to end in one buffer: 100,000
// titles are one growing buffer, not 100,000 allocations. Every item is a
// copy of the text added; item() gives a new copy of it.
class PackedTextArray final {
public:
    void add(const Text& item) {
        m_bytes.append(item.bytes());
        m_ends.push_back(m_bytes.size());
    }
    // Keeps the storage for the next items.
    void clear() {
        m_bytes.clear();
        m_ends.clear();
    }
    int count() const { return static_cast<int>(m_ends.size()); }
    // Item `index` (1-based); the empty text when there is no such item.
    Text item(int index) const { return Text::fromBytes(view(index)); }
    // The bytes of item `index` in place, valid until the next add() or
    // clear(); empty when there is no such item.
    std::string_view view(int index) const {
        if (index < 1 || index > count()) {
            return {};
        }
        const std::size_t end = m_ends[static_cast<std::size_t>(index - 1)];
        const std::size_t begin = index == 1 ? 0 : m_ends[static_cast<std::size_t>(index - 2)];
        return std::string_view(m_bytes).substr(begin, end - begin);
    }

private:
    std::string m_bytes;              // the items, end to end
    std::vector<std::size_t> m_ends;  // where each item ends in m_bytes
};

}  // namespace zorvik
