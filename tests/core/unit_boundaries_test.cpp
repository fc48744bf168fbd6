#include "core/unit_boundaries.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvik::detail {
namespace {

std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

TEST(UnitBoundaries, CountsFromTheFirstByteInWhateverOrderItIsAsked) {
    // a, then nine times 中 (bytes 1 to 18), the euro sign, nine times 中
    // (bytes 20 to 37), FF, nine times 中 (bytes 39 to 56), a lone lead byte.
    // The runs of lead bytes are long enough to be read eight at a time, and
    // taking 80 or FF for a lead byte would turn the answers at 37 and 56.
    const std::string characters = repeated("\xD6\xD0", 9);
    const std::string text = "a" + characters + "\x80" + characters + "\xFF" + characters + "\xD6";
    UnitBoundaries boundaries(text);
    const std::pair<std::size_t, bool> questions[] = {
        {56, false}, {37, false}, {36, true}, {19, true}, {20, true},  {38, true},
        {2, false},  {1, true},   {57, true}, {0, true},  {18, false},
    };
    for (const auto& [position, starts] : questions) {
        EXPECT_EQ(boundaries.startsUnit(position), starts) << "position " << position;
    }
}

}  // namespace
}  // namespace zorvik::detail
