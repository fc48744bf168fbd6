/*
 * Exact searches go to memmem. A folding search lowers the sought text's standalone ASCII
 * capitals, finds text bytes that fold to its first byte, then checks the remaining bytes by ORing
 * each text byte with that position's fold bit.
 */
#include "core/byte_finder.h"

#include <algorithm>
#include <cstring>

#include "core/unit_scan.h"

namespace zorvik::detail {
namespace {

bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

// Folding stays off unless the sought text has a standalone letter, so a keyword of digits or of
// double-byte characters takes the exact path.
ByteFinder::ByteFinder(std::string_view text, std::string_view sought, bool ignoreCase)
    : m_text(text), m_sought(sought), m_ignoreCase(false) {
    if (!ignoreCase) {
        return;
    }
    m_folded.assign(sought);
    m_foldBits.assign(sought.size(), '\0');
    for (std::size_t i = 0; i < sought.size(); i += unitWidth(sought, i)) {
        if (isAsciiLetter(sought[i])) {
            m_folded[i] = static_cast<char>(sought[i] | 0x20);
            m_foldBits[i] = 0x20;
            m_ignoreCase = true;
        }
    }
}

std::size_t ByteFinder::nextFolded(std::size_t from) const {
    const auto* text = reinterpret_cast<const unsigned char*>(m_text.data());
    const auto* sought = reinterpret_cast<const unsigned char*>(m_folded.data());
    const auto* foldBits = reinterpret_cast<const unsigned char*>(m_foldBits.data());
    const std::size_t length = m_folded.size();
    if (m_text.size() < length) {
        return std::string_view::npos;
    }
    const std::size_t last = m_text.size() - length;
    for (std::size_t i = nextCandidate(from, last); i != std::string_view::npos;
         i = nextCandidate(i + 1, last)) {
        // k starts at 1 because nextCandidate has matched the first byte. Sought "Ab" folds to
        // "ab" with bits 0x20 and 0x20; in "xAB" the candidate is 1, and 'B' ORed with 0x20 is
        // 'b', so the hit is 1.
        std::size_t k = 1;
        while (k < length && (text[i + k] | foldBits[k]) == sought[k]) {
            ++k;
        }
        if (k == length) {
            return i;
        }
    }
    return std::string_view::npos;
}

std::size_t ByteFinder::nextCandidate(std::size_t from, std::size_t last) const {
    if (from > last) {
        return std::string_view::npos;
    }
    const auto* text = reinterpret_cast<const unsigned char*>(m_text.data());
    const auto first = static_cast<unsigned char>(m_folded[0]);
    if (first < 'a' || first > 'z') {
        // No letter: it matches itself only.
        const void* hit = std::memchr(text + from, first, last - from + 1);
        return hit ? static_cast<std::size_t>(static_cast<const unsigned char*>(hit) - text)
                   : std::string_view::npos;
    }
    // A small letter: it and its capital differ in bit 0x20 only.
    for (std::size_t i = from; i <= last; ++i) {
        // Only the small and the capital form of that letter give it when ORed with 0x20.
        if ((text[i] | 0x20) == first) {
            return i;
        }
    }
    return std::string_view::npos;
}

}  // namespace zorvik::detail
