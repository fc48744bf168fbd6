#pragma once

#include <cstddef>
#include <string_view>

#include "core/byte_finder.h"
#include "core/unit_boundaries.h"

namespace zorvik::detail {

// Finds a byte string (not empty) only where it begins a unit, so never on
// the second byte of a double-byte character, the units counted from the
// first byte of the text whatever the start of a search. One finder serves a
// whole run of searches from left to right over one text (a replace or a
// split), and such a run stays linear in the length of the text.
class AlignedFinder final {
public:
    AlignedFinder(std::string_view text, std::string_view sought, bool ignoreCase)
        : m_bytes(text, sought, ignoreCase), m_boundaries(text) {}

    // 0-based index of the first such occurrence at or after `from`, or npos.
    std::size_t next(std::size_t from) {
        for (std::size_t hit = m_bytes.next(from); hit != std::string_view::npos;
             hit = m_bytes.next(hit + 1)) {
            if (m_boundaries.startsUnit(hit)) {
                return hit;
            }
        }
        return std::string_view::npos;
    }

private:
    ByteFinder m_bytes;
    UnitBoundaries m_boundaries;
};

}  // namespace zorvik::detail
