#pragma once

#include "core/text.h"
#include "platform/regex/regex_submatches.h"

namespace zorvik {

class RegexMatchCollection;

// One match of a collection, read in place; valid while the collection lives.
class RegexMatch final {
public:
    RegexMatch(const RegexMatchCollection& collection, int index)
        : m_collection(&collection), m_index(index) {}

    // The bytes of the executed text that matched.
    Text value() const;
    // Where the match begins, counted from 0 in UTF-16 code units.
    int firstIndex() const;
    // Where the match begins, counted from 0 in bytes of the executed text.
    int byteOffset() const;
    // What the pattern's groups captured in this match.
    RegexSubmatches submatches() const { return RegexSubmatches(*m_collection, m_index); }

private:
    const RegexMatchCollection* m_collection;
    int m_index;
};

}  // namespace zorvik
