#include "platform/regex/regex_match.h"

#include "platform/regex/regex_match_collection.h"

namespace zorvik {

Text RegexMatch::value() const {
    const RegexCapture whole = m_collection->captures(m_index).front();
    return Text::fromBytes(
        m_collection->executedText().bytes().substr(whole.begin, whole.end - whole.begin));
}

int RegexMatch::firstIndex() const {
    return m_collection->firstIndex(m_index);
}

int RegexMatch::byteOffset() const {
    return m_collection->captures(m_index).front().begin;
}

}  // namespace zorvik
