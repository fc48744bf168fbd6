#include "core/unit_boundaries.h"

#include <gtest/gtest.h>

namespace zorvik::detail {
namespace {

TEST(UnitBoundaries, CountsFromTheFirstByteInWhateverOrderItIsAsked) {
    // 中 a 中 €: D6 D0 | 61 | D6 D0 | 80
    UnitBoundaries boundaries(
        "\xD6\xD0"
        "a\xD6\xD0\x80");
    const std::pair<std::size_t, bool> questions[] = {
        {3, true}, {4, false}, {5, true}, {1, false}, {0, true}, {2, true}, {4, false},
    };
    for (const auto& [position, starts] : questions) {
        EXPECT_EQ(boundaries.startsUnit(position), starts) << "position " << position;
    }
}

}  // namespace
}  // namespace zorvik::detail
