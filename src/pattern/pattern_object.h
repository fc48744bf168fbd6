#pragma once

#include <memory>
#include <optional>

#include "core/text.h"
#include "platform/regex/regex_engine.h"

namespace zorvik {

// The system's regular-expression object: runs one pattern over one text and
// answers questions about the matches by 1-based index.
//
// No operation reports an error: when the engine cannot be made, refuses the
// pattern or is asked about a match that does not exist, the answer is 0 or
// the empty text, and a requested position reads 0 (-2 when the executed
// text is empty). An object is built, used and destroyed on one thread.
class PatternObject final {
public:
    // `createEngine` makes the engine for each Create; it may fail.
    explicit PatternObject(RegexEngineFactory createEngine = CreateRegexEngine);
    ~PatternObject();
    PatternObject(const PatternObject&) = delete;
    PatternObject& operator=(const PatternObject&) = delete;

    // Releases the engine, the matches and the text and ends the object's use
    // of the platform; the object is not used afterwards. The destructor runs
    // it when it has not run.
    void DestroyPatternObject();
    // A new object sharing this one's engine and matches, with its own copy
    // of the executed text; either can be destroyed first.
    PatternObject CopyPatternObject() const;
    // Makes a new engine with the options (omitted: case ignored, multiline,
    // global) and the pattern, executes it on `text` and keeps the matches and
    // a copy of `text`. True when the engine gave a match collection, also an
    // empty one.
    bool Create(const Text& pattern, const Text& text, std::optional<bool> caseSensitive = {},
                std::optional<bool> multiline = {}, std::optional<bool> global = {});
    void NoOperation() const;
    // The engine's pattern; the empty text when there is no engine.
    Text GetPattern() const;
    // The executed text with the matches replaced in the engine's syntax
    // ("$1", "${name}", "$$"); the object does not change.
    Text Replace(const Text& replacement = {}) const;
    int MatchCount() const;
    // The text of match `index` (from 1). A given `position` receives the
    // 0-based byte offset in the executed text where the match begins.
    Text MatchText(int index, int* position = nullptr) const;
    // What group `submatchIndex` (from 1) captured in match `matchIndex` (from
    // 1); a given `position` receives the byte offset where that begins.
    Text SubmatchText(int matchIndex, int submatchIndex, int* position = nullptr) const;
    // The number of groups of the first match; 0 when there is no match.
    int SubmatchCount() const;

private:
    struct CopyOf {};
    PatternObject(CopyOf, const PatternObject& source);

    void ReleaseEngine();
    std::optional<RegexMatch> matchAt(int index) const;
    // What a position reads when there is no match or capture to point at.
    int missingPosition() const;

    RegexEngineFactory m_createEngine;
    std::shared_ptr<RegexEngine> m_engine;
    std::shared_ptr<const RegexMatchCollection> m_matchCollection;
    Text m_executedText;
    bool m_destroyed = false;
};

}  // namespace zorvik
