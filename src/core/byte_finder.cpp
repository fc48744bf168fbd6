#include "core/byte_finder.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace zorvik::detail {
namespace {

constexpr std::array<unsigned char, 256> makeAsciiFold() {
    std::array<unsigned char, 256> fold{};
    for (int b = 0; b < 256; ++b) {
        fold[b] = static_cast<unsigned char>(b >= 'A' && b <= 'Z' ? b + ('a' - 'A') : b);
    }
    return fold;
}
constexpr std::array<unsigned char, 256> kFold = makeAsciiFold();

bool hasAsciiLetter(std::string_view bytes) {
    return std::any_of(bytes.begin(), bytes.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

}  // namespace

ByteFinder::ByteFinder(std::string_view text, std::string_view sought, bool ignoreCase)
    : m_text(text), m_sought(sought), m_ignoreCase(ignoreCase && hasAsciiLetter(sought)) {
    if (m_ignoreCase) {
        for (char c : sought) {
            m_folded.push_back(static_cast<char>(kFold[static_cast<unsigned char>(c)]));
        }
    }
}

std::size_t ByteFinder::nextFolded(std::size_t from) const {
    const auto* text = reinterpret_cast<const unsigned char*>(m_text.data());
    const auto* sought = reinterpret_cast<const unsigned char*>(m_folded.data());
    const std::size_t length = m_folded.size();
    if (m_text.size() < length) {
        return std::string_view::npos;
    }
    const std::size_t last = m_text.size() - length;
    for (std::size_t i = nextCandidate(from, last); i != std::string_view::npos;
         i = nextCandidate(i + 1, last)) {
        std::size_t k = 1;
        while (k < length && kFold[text[i + k]] == sought[k]) {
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
        if ((text[i] | 0x20) == first) {
            return i;
        }
    }
    return std::string_view::npos;
}

}  // namespace zorvik::detail
