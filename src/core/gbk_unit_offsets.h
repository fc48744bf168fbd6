#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zorvik {

// Where each unit of a GBK text converted to UTF-16 came from. Every GBK
// character, one byte or a pair (valid or not), gives exactly one unit, so
// the byte offset of unit k is k plus the number of pairs before it. The map
// keeps one bit per unit (from a pair or not) and the pairs before every
// 64 units: small next to the text, built while converting, read in O(1).
class GbkUnitOffsets final {
public:
    // Starts the map for up to `units` units, none of them from a pair.
    void reset(std::size_t units);
    // Unit `unit` came from a pair of bytes.
    void markPair(std::size_t unit) { m_pairs[unit / 64] |= std::uint64_t{1} << (unit % 64); }
    // Counts the pairs; runs once every pair is marked, before byteOffset.
    void finish();

    // The offset in the GBK text of the character that gave unit `unit`; for
    // the unit after the last, the length of the text.
    std::size_t byteOffset(std::size_t unit) const {
        const std::size_t word = unit / 64;
        const std::uint64_t pairsBelow = m_pairs[word] & ((std::uint64_t{1} << (unit % 64)) - 1);
        return unit + m_pairsBefore[word] + countBits(pairsBelow);
    }

private:
    // std::popcount without a popcount instruction in the target is a library
    // call; this stays inline.
    static std::size_t countBits(std::uint64_t bits) {
        bits = bits - ((bits >> 1) & 0x5555555555555555u);
        bits = (bits & 0x3333333333333333u) + ((bits >> 2) & 0x3333333333333333u);
        bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
        return static_cast<std::size_t>((bits * 0x0101010101010101u) >> 56);
    }

    std::vector<std::uint64_t> m_pairs;        // bit k % 64 of word k / 64: unit k
    std::vector<std::uint32_t> m_pairsBefore;  // pairs in the words before each word
};

}  // namespace zorvik
