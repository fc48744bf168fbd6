#pragma once

#include <cstddef>
#include <string_view>

namespace zorvik::detail {

// Tells whether positions of a text start a unit, the units counted from the
// first byte. A byte that is no lead byte always ends a unit (it stands alone
// or is the second byte of a pair), so only the run of lead bytes right before
// a position matters: the position starts a unit when that run has an even
// length. What one question learns is kept, so questions about rising
// positions read every byte of the text about once in all.
class UnitBoundaries final {
public:
    explicit UnitBoundaries(std::string_view text)
        : m_bytes(reinterpret_cast<const unsigned char*>(text.data())) {}

    // `position` is an index into the text (0-based).
    bool startsUnit(std::size_t position);

private:
    const unsigned char* m_bytes;
    std::size_t m_known = 0;  // a position known to start a unit
};

}  // namespace zorvik::detail
