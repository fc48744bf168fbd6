#include "core/unit_boundaries.h"

#include "core/unit_scan.h"

namespace zorvik::detail {

bool UnitBoundaries::startsUnit(std::size_t position) {
    if (position < m_known) {
        m_known = 0;  // a question about an earlier position: count again from the start
    }
    std::size_t run = 0;
    while (position - run > m_known && isLeadByte(m_bytes[position - run - 1])) {
        ++run;
    }
    const bool starts = run % 2 == 0;
    // Inside a pair, the next position starts a unit.
    m_known = starts ? position : position + 1;
    return starts;
}

}  // namespace zorvik::detail
