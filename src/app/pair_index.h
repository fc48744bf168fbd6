#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zorvik {

// Which pairs the backup arrays hold: an open-addressing hash table of their
// 1-based indexes, each with 32 bits of its pair's hash. A pair is looked up
// by its hash and compared in place, and the table is one block of memory
// (2 MiB for 100,000 pairs), at most half full.
class PairIndex final {
public:
    // Whether an index added under `hash` is one for which `isPair(index)`
    // holds.
    template <class IsPair>
    bool holds(std::size_t hash, IsPair&& isPair) const {
        if (m_slots.empty()) {
            return false;
        }
        const std::uint32_t key = keyOf(hash);
        for (std::size_t at = key & mask();; at = (at + 1) & mask()) {
            const Slot& slot = m_slots[at];
            if (slot.index == 0) {
                return false;
            }
            if (slot.key == key && isPair(slot.index)) {
                return true;
            }
        }
    }

    void add(std::size_t hash, int index) {
        if (2 * (m_count + 1) > m_slots.size()) {
            grow();
        }
        place(Slot{keyOf(hash), index});
        ++m_count;
    }

    // Keeps the table's storage for the next pairs.
    void clear() {
        std::fill(m_slots.begin(), m_slots.end(), Slot{});
        m_count = 0;
    }

private:
    struct Slot {
        std::uint32_t key = 0;
        int index = 0;  // 0: an empty slot
    };

    static std::uint32_t keyOf(std::size_t hash) {
        return static_cast<std::uint32_t>(static_cast<std::uint64_t>(hash) ^
                                          (static_cast<std::uint64_t>(hash) >> 32));
    }
    std::size_t mask() const { return m_slots.size() - 1; }

    void place(Slot slot) {
        std::size_t at = slot.key & mask();
        while (m_slots[at].index != 0) {
            at = (at + 1) & mask();
        }
        m_slots[at] = slot;
    }

    void grow() {
        std::vector<Slot> old(std::max<std::size_t>(16, 2 * m_slots.size()));
        old.swap(m_slots);
        for (const Slot& slot : old) {
            if (slot.index != 0) {
                place(slot);
            }
        }
    }

    std::vector<Slot> m_slots;  // a power of two in number, or none
    std::size_t m_count = 0;
};

}  // namespace zorvik
