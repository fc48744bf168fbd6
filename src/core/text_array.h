#pragma once

#include <vector>

#include "core/text.h"

namespace zorvik {

// An array of texts with 1-based indexes that grows by one item at a time.
class TextArray final {
public:
    void add(Text item) { m_items.push_back(std::move(item)); }
    void clear() { m_items.clear(); }
    int count() const { return static_cast<int>(m_items.size()); }
    bool empty() const { return m_items.empty(); }
    // Item `index` (1-based); the empty text when there is no such item.
    Text item(int index) const {
        if (index < 1 || index > count()) {
            return {};
        }
        return m_items[static_cast<std::size_t>(index - 1)];
    }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    friend bool operator==(const TextArray&, const TextArray&) = default;

private:
    std::vector<Text> m_items;
};

}  // namespace zorvik
