#include "core/byte_finder.h"

#include <algorithm>
#include <array>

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
    for (std::size_t i = from; i <= last; ++i) {
        if (kFold[text[i]] != sought[0]) {
            continue;
        }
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

}  // namespace zorvik::detail
