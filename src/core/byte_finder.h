#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace zorvik::detail {

// Finds a byte string (not empty) in a text wherever it occurs, with no
// regard for units. ignoreCase folds the ASCII letters only.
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
    std::string m_folded;  // the sought text with its capitals in lower case
};

}  // namespace zorvik::detail
