#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/text.h"
#include "platform/regex/regex_capture.h"
#include "platform/regex/regex_match.h"

namespace zorvik {

// The matches of one execution, left to right, over the text it executed.
// Match texts are cut from that text byte for byte, never converted back.
class RegexMatchCollection final {
public:
    RegexMatchCollection(Text executedText, int groupCount);

    // Records a match: its start in UTF-16 units and groupCount() + 1
    // captures, the whole match first.
    void addMatch(int firstIndex, std::span<const RegexCapture> captures);

    int count() const { return static_cast<int>(m_firstIndexes.size()); }
    // Match `index`, counted from 0; nothing when there is no such match.
    std::optional<RegexMatch> item(int index) const;

    const Text& executedText() const { return m_executedText; }
    int groupCount() const { return m_groupCount; }
    int firstIndex(int match) const { return m_firstIndexes[static_cast<std::size_t>(match)]; }
    // The captures of match `match`, the whole match first.
    std::span<const RegexCapture> captures(int match) const;

private:
    Text m_executedText;
    int m_groupCount;
    std::vector<int> m_firstIndexes;
    std::vector<RegexCapture> m_captures;  // groupCount + 1 per match
};

}  // namespace zorvik
