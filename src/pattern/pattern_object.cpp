/*
 * Wraps a regex engine made by a factory: Create builds a fresh engine, executes it once, and
 * keeps its match collection and the executed text for every later query. Copies share the engine
 * and collection through shared pointers, and each constructor begins its own platform use.
 * DestroyPatternObject, called directly or by the destructor, releases everything and ends that
 * use once.
 */
#include "pattern/pattern_object.h"

#include "pattern/com_use.h"

namespace zorvik {

PatternObject::PatternObject(RegexEngineFactory createEngine)
    : m_createEngine(std::move(createEngine)) {
    InitializeCom();
}

PatternObject::PatternObject(CopyOf, const PatternObject& source)
    : m_createEngine(source.m_createEngine),
      m_engine(source.m_engine),
      m_matchCollection(source.m_matchCollection),
      m_executedText(source.m_executedText) {
    // This copy's DestroyPatternObject ends a use of its own.
    InitializeCom();
}

PatternObject::~PatternObject() {
    DestroyPatternObject();
}

void PatternObject::DestroyPatternObject() {
    // The guard lets an explicit call be followed by the destructor while ending the platform use
    // only once.
    if (m_destroyed) {
        return;
    }
    ReleaseEngine();
    m_matchCollection.reset();
    m_destroyed = true;
}

PatternObject PatternObject::CopyPatternObject() const {
    return PatternObject(CopyOf{}, *this);
}

bool PatternObject::Create(const Text& pattern, const Text& text, std::optional<bool> caseSensitive,
                           std::optional<bool> multiline, std::optional<bool> global) {
    // The old engine goes first, so if the factory is empty or gives null, the object has no
    // engine and Create returns false.
    m_engine.reset();
    if (m_createEngine) {
        m_engine = m_createEngine();
    }
    std::shared_ptr<const RegexMatchCollection> matches;
    if (m_engine) {
        // An omitted caseSensitive reads as false, so matching ignores case by default.
        m_engine->setIgnoreCase(!caseSensitive.value_or(false));
        m_engine->setMultiline(multiline.value_or(true));
        m_engine->setGlobal(global.value_or(true));
        m_engine->setPattern(pattern);
        matches = m_engine->execute(text);
    }
    m_matchCollection = std::move(matches);
    // The text is kept even when no collection came back, so missingPosition still sees whether it
    // is empty.
    m_executedText = text;
    return m_matchCollection != nullptr;
}

void PatternObject::NoOperation() const {}

Text PatternObject::GetPattern() const {
    return m_engine ? m_engine->pattern() : Text{};
}

Text PatternObject::Replace(const Text& replacement) const {
    if (!m_engine) {
        return {};
    }
    // A failed replace gives the empty text, as a missing engine does.
    return m_engine->replace(m_executedText, replacement).value_or(Text{});
}

int PatternObject::MatchCount() const {
    return m_matchCollection ? m_matchCollection->count() : 0;
}

Text PatternObject::MatchText(int index, int* position) const {
    const std::optional<RegexMatch> match = matchAt(index);
    if (position) {
        *position = match ? match->byteOffset() : missingPosition();
    }
    return match ? match->value() : Text{};
}

Text PatternObject::SubmatchText(int matchIndex, int submatchIndex, int* position) const {
    const std::optional<RegexMatch> match = matchAt(matchIndex);
    // Submatch indices start at 1; 0 or below is handled like a missing match.
    if (!match || submatchIndex < 1) {
        if (position) {
            *position = missingPosition();
        }
        return {};
    }
    const RegexSubmatches submatches = match->submatches();
    // A group with no offset reads as the missing position.
    if (position) {
        *position = submatches.byteOffset(submatchIndex - 1).value_or(missingPosition());
    }
    return submatches.item(submatchIndex - 1);
}

int PatternObject::SubmatchCount() const {
    const std::optional<RegexMatch> first = matchAt(1);
    return first ? first->submatches().count() : 0;
}

void PatternObject::ReleaseEngine() {
    m_engine.reset();
    // This ends the platform use, so it is reached only through DestroyPatternObject's guarded
    // path.
    m_executedText = Text{};
    UninitializeCom();
}

std::optional<RegexMatch> PatternObject::matchAt(int index) const {
    if (!m_matchCollection || index < 1) {
        return std::nullopt;
    }
    // Index 1 reads item 0 of the collection.
    return m_matchCollection->item(index - 1);
}

int PatternObject::missingPosition() const {
    // A missing match reads as one found at character 0 whose (empty) text is
    // then looked for in the executed text: found at 1 in a non-empty text,
    // not found (-1) in an empty one; the position is one less.
    return m_executedText.empty() ? -2 : 0;
}

}  // namespace zorvik
