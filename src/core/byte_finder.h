#pragma once

#include <cstddef>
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
    std::size_t nextExact(std::size_t from) const;
    std::size_t nextFolded(std::size_t from) const;

    std::string_view m_text;
    std::string_view m_sought;
    bool m_ignoreCase;
    std::string m_folded;  // the sought text with its capitals in lower case
};

}  // namespace zorvik::detail
