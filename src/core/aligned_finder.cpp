/*
 * Tests each byte hit against UnitBoundaries and resumes one byte past any hit that falls inside a
 * double-byte character.
 */
#include "core/aligned_finder.h"

namespace zorvik::detail {

std::size_t AlignedFinder::next(std::size_t from) {
    for (std::size_t hit = m_bytes.next(from); hit != std::string_view::npos;
         hit = m_bytes.next(hit + 1)) {
        if (m_boundaries.startsUnit(hit)) {
            return hit;
        }
    }
    return std::string_view::npos;
}

}  // namespace zorvik::detail
