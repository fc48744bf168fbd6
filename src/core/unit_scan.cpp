#include "core/unit_scan.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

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

// Tells whether candidate positions start a unit. Every byte below 0x80 ends
// a unit (it is a single-byte character or the second byte of a pair), so
// only the run of high bytes right before a candidate matters: the candidate
// starts a unit when that run has an even length. Positions already judged
// are remembered so that the work stays linear over one search.
class UnitBoundaries {
public:
    UnitBoundaries(std::string_view text, std::size_t from)
        : m_bytes(reinterpret_cast<const unsigned char*>(text.data())), m_known(from) {}

    bool startsUnit(std::size_t position) {
        std::size_t run = 0;
        while (position - run > m_known && isLeadByte(m_bytes[position - run - 1])) {
            ++run;
        }
        const bool aligned = run % 2 == 0;
        m_known = aligned ? position : position + 1;
        return aligned;
    }

private:
    const unsigned char* m_bytes;
    std::size_t m_known;  // a position known to start a unit
};

// Next occurrence at or after `from`, ignoring alignment.
class RawFinder {
public:
    RawFinder(std::string_view text, std::string_view sought, bool ignoreCase)
        : m_text(text), m_sought(sought), m_ignoreCase(ignoreCase && hasAsciiLetter(sought)) {
        if (m_ignoreCase) {
            for (char c : sought) {
                m_folded.push_back(static_cast<char>(kFold[static_cast<unsigned char>(c)]));
            }
        }
    }

    std::size_t next(std::size_t from) const {
        return m_ignoreCase ? nextFolded(from) : nextExact(from);
    }

private:
    std::size_t nextExact(std::size_t from) const {
        if (from > m_text.size()) {
            return std::string_view::npos;
        }
        const void* hit =
            memmem(m_text.data() + from, m_text.size() - from, m_sought.data(), m_sought.size());
        return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - m_text.data())
                   : std::string_view::npos;
    }

    std::size_t nextFolded(std::size_t from) const {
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

    std::string_view m_text;
    std::string_view m_sought;
    bool m_ignoreCase;
    std::string m_folded;
};

}  // namespace

std::size_t findAligned(std::string_view text, std::string_view sought, std::size_t from,
                        bool ignoreCase) {
    const RawFinder finder(text, sought, ignoreCase);
    UnitBoundaries boundaries(text, from);
    for (std::size_t hit = finder.next(from); hit != std::string_view::npos;
         hit = finder.next(hit + 1)) {
        if (boundaries.startsUnit(hit)) {
            return hit;
        }
    }
    return std::string_view::npos;
}

}  // namespace zorvik::detail
