#include "core/gbk_unit_offsets.h"

namespace zorvik {

void GbkUnitOffsets::reset(std::size_t units) {
    // One word more than the units need, for the unit after the last.
    const std::size_t words = units / 64 + 1;
    m_pairs.assign(words, 0);
    m_pairsBefore.assign(words, 0);
}

void GbkUnitOffsets::finish() {
    std::uint32_t pairs = 0;
    for (std::size_t word = 0; word < m_pairs.size(); ++word) {
        m_pairsBefore[word] = pairs;
        pairs += static_cast<std::uint32_t>(countBits(m_pairs[word]));
    }
}

}  // namespace zorvik
