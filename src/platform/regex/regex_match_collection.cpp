#include "platform/regex/regex_match_collection.h"

#include <cassert>

namespace zorvik {

RegexMatchCollection::RegexMatchCollection(Text executedText, int groupCount)
    : m_executedText(std::move(executedText)), m_groupCount(groupCount) {}

void RegexMatchCollection::addMatch(int firstIndex, std::span<const RegexCapture> captures) {
    assert(captures.size() == static_cast<std::size_t>(m_groupCount) + 1);
    m_firstIndexes.push_back(firstIndex);
    m_captures.insert(m_captures.end(), captures.begin(), captures.end());
}

std::optional<RegexMatch> RegexMatchCollection::item(int index) const {
    if (index < 0 || index >= count()) {
        return std::nullopt;
    }
    return RegexMatch(*this, index);
}

std::span<const RegexCapture> RegexMatchCollection::captures(int match) const {
    const std::size_t stride = static_cast<std::size_t>(m_groupCount) + 1;
    return std::span(m_captures).subspan(static_cast<std::size_t>(match) * stride, stride);
}

}  // namespace zorvik
