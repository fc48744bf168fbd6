#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/unit_scan.h"

namespace zorvik::detail {

// Tells whether positions of a text start a unit, the units counted from the
// first byte. A byte that is no lead byte always ends a unit (it stands alone
// or is the second byte of a pair), so only the run of lead bytes right before
// a position matters: the position starts a unit when that run has an even
// length. What one question learns is kept, so questions about rising
// positions read every byte of the text about once in all. Asked once per
// candidate of a search, so it stays inline.
class UnitBoundaries final {
public:
    explicit UnitBoundaries(std::string_view text)
        : m_bytes(reinterpret_cast<const unsigned char*>(text.data())) {}

    // `position` is an index into the text (0-based).
    bool startsUnit(std::size_t position) {
        if (position < m_known) {
            m_known = 0;  // a question about an earlier position: count again from the start
        }
        const bool starts = leadRunBefore(position) % 2 == 0;
        // Inside a pair, the next position starts a unit.
        m_known = starts ? position : position + 1;
        return starts;
    }

private:
    // The number of lead bytes right before `position`, back to m_known at
    // most. Long runs (a page of Chinese text) are read eight bytes at a time.
    std::size_t leadRunBefore(std::size_t position) const {
        std::size_t run = 0;
        while (position - run >= m_known + 8 && eightLeadBytes(m_bytes + position - run - 8)) {
            run += 8;
        }
        while (position - run > m_known && isLeadByte(m_bytes[position - run - 1])) {
            ++run;
        }
        return run;
    }

    // Whether all eight bytes from `bytes` on are lead bytes: each has its
    // high bit set and is neither 80 nor FF.
    static bool eightLeadBytes(const unsigned char* bytes) {
        constexpr std::uint64_t kHighBits = 0x8080808080808080u;
        std::uint64_t word;
        std::memcpy(&word, bytes, sizeof word);
        return (word & kHighBits) == kHighBits && !hasZeroByte(word ^ kHighBits) &&
               !hasZeroByte(~word);
    }

    static bool hasZeroByte(std::uint64_t word) {
        return ((word - 0x0101010101010101u) & ~word & 0x8080808080808080u) != 0;
    }

    const unsigned char* m_bytes;
    std::size_t m_known = 0;  // a position known to start a unit
};

}  // namespace zorvik::detail
