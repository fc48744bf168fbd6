#pragma once

#include <optional>

#include "core/text.h"

namespace zorvik {

class RegexMatchCollection;

// The captures of the pattern's groups in one match, read in place; valid
// while the collection lives. Groups are counted from 0 here.
class RegexSubmatches final {
public:
    RegexSubmatches(const RegexMatchCollection& collection, int match)
        : m_collection(&collection), m_match(match) {}

    // The number of groups in the pattern, whether or not they took part.
    int count() const;
    // The bytes that group `index` captured; the empty text when the group
    // took no part in the match or there is no such group.
    Text item(int index) const;
    // Where that capture begins, in bytes of the executed text; nothing when
    // the group took no part in the match or there is no such group.
    std::optional<int> byteOffset(int index) const;

private:
    const RegexMatchCollection* m_collection;
    int m_match;
};

}  // namespace zorvik
