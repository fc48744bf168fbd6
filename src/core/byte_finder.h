#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace zorvik::detail {

// Finds a byte string (not empty) in a text wherever it occurs, with no
// regard for units. ignoreCase folds the ASCII letters that are characters
// of their own in the sought text; the second byte of a double-byte
// character is always compared exactly. A hit that begins a unit of the text
// therefore folds exactly the text's single-byte characters.
class ByteFinder final {
public:
    ByteFinder(std::string_view text, std::string_view sought, bool ignoreCase);

    // 0-based index of the next occurrence at or after `from`, or npos.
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
    std::size_t nextFolded(std::size_t from) const;
    // The next index from `from` to `last` whose byte folds to the first
    // sought byte, or npos.
    std::size_t nextCandidate(std::size_t from, std::size_t last) const;

    std::string_view m_text;
    std::string_view m_sought;
    bool m_ignoreCase;
    std::string m_folded;  // the sought text, its single-byte capitals in lower case
    // Per sought byte: 0x20 where it is a small letter standing alone (a text
    // byte matches it when the byte ORed with 0x20 equals it), 0 elsewhere.
    std::string m_foldBits;
};

}  // namespace zorvik::detail
