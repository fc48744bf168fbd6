#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/text.h"
#include "platform/regex/regex_match_collection.h"

namespace zorvik {

// A regular-expression engine working on texts of the system. Its options and
// pattern are written first, then it executes the pattern on a text.
//
// The pattern language is that of the engine behind it; whatever it is, "."
// does not match a line feed, only a line feed ends a line for "^" and "$"
// with multiline on, "$" without multiline matches only at the very end, and
// ignoring case folds letters beyond ASCII as well.
class RegexEngine {
public:
    virtual ~RegexEngine() = default;

    virtual void setIgnoreCase(bool on) = 0;
    virtual bool ignoreCase() const = 0;
    virtual void setMultiline(bool on) = 0;
    virtual bool multiline() const = 0;
    // On: every match, left to right, without overlap; off: the first only.
    virtual void setGlobal(bool on) = 0;
    virtual bool global() const = 0;
    virtual void setPattern(const Text& pattern) = 0;
    virtual Text pattern() const = 0;

    // The matches of the pattern in `text`; nothing when the engine refuses
    // the pattern or fails while matching.
    virtual std::shared_ptr<const RegexMatchCollection> execute(const Text& text) = 0;
    // `text` with its matches (the first only when global is off) replaced by
    // `replacement`, read in the engine's replacement syntax; nothing when the
    // engine refuses the pattern or the replacement.
    virtual std::optional<Text> replace(const Text& text, const Text& replacement) = 0;
};

// Makes a new engine; an empty result means that none could be made.
using RegexEngineFactory = std::function<std::unique_ptr<RegexEngine>()>;

// The system's engine (PCRE2).
std::unique_ptr<RegexEngine> CreateRegexEngine();

}  // namespace zorvik
