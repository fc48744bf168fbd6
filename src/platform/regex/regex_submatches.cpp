#include "platform/regex/regex_submatches.h"

#include "platform/regex/regex_match_collection.h"

namespace zorvik {
namespace {

// The capture of group `index` (counted from 0), or an unset one when the
// pattern has no such group.
RegexCapture captureOf(const RegexMatchCollection& collection, int match, int index) {
    if (index < 0 || index >= collection.groupCount()) {
        return {};
    }
    return collection.captures(match)[static_cast<std::size_t>(index) + 1];  // after the whole
}

}  // namespace

int RegexSubmatches::count() const {
    return m_collection->groupCount();
}

Text RegexSubmatches::item(int index) const {
    const RegexCapture capture = captureOf(*m_collection, m_match, index);
    if (!capture.isSet()) {
        return {};
    }
    return Text::fromBytes(
        m_collection->executedText().bytes().substr(capture.begin, capture.end - capture.begin));
}

std::optional<int> RegexSubmatches::byteOffset(int index) const {
    const RegexCapture capture = captureOf(*m_collection, m_match, index);
    if (!capture.isSet()) {
        return std::nullopt;
    }
    return capture.begin;
}

}  // namespace zorvik
