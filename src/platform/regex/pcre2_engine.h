#pragma once

#include <memory>

#include "platform/regex/regex_engine.h"

namespace zorvik {

class Pcre2Program;

// The regular-expression engine on PCRE2. Texts are converted from GBK to
// UTF-16 for it, one unit per GBK character, so a match's first index in
// units is its place in characters; match texts and byte offsets are taken
// from the GBK text itself through the offset of every unit.
//
// After an empty match a global execution goes on one character further, and
// a match there may begin right at the end of the empty one: "x*" finds four
// empty matches in "abc" and "b*" finds "", "b", "", "" in "abc".
class Pcre2Engine final : public RegexEngine {
public:
    Pcre2Engine();
    ~Pcre2Engine() override;
    Pcre2Engine(const Pcre2Engine&) = delete;
    Pcre2Engine& operator=(const Pcre2Engine&) = delete;

    void setIgnoreCase(bool on) override;
    bool ignoreCase() const override { return m_ignoreCase; }
    void setMultiline(bool on) override;
    bool multiline() const override { return m_multiline; }
    void setGlobal(bool on) override { m_global = on; }
    bool global() const override { return m_global; }
    void setPattern(const Text& pattern) override;
    Text pattern() const override { return m_pattern; }

    std::shared_ptr<const RegexMatchCollection> execute(const Text& text) override;
    std::optional<Text> replace(const Text& text, const Text& replacement) override;

private:
    // The pattern compiled with the current options, compiled on first use
    // after a change; null when PCRE2 refuses it.
    Pcre2Program* program();

    Text m_pattern;
    bool m_ignoreCase = false;
    bool m_multiline = false;
    bool m_global = false;
    bool m_compiled = false;  // m_program belongs to the current settings
    std::unique_ptr<Pcre2Program> m_program;
};

}  // namespace zorvik
