#include "platform/regex/pcre2_engine.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/code_page.h"
#include "platform/regex/pcre2_program.h"
#include "platform/regex/replacement_template.h"

namespace zorvik {
namespace {

// PCRE2 compile options for the engine's settings.
// - UTF: characters, not code units, and case folding beyond ASCII. UCP is
//   left off, so \w, \d and \b stay ASCII as in the classic script engines.
// - Without multiline, "$" matches only at the very end, not before a final
//   line feed; with it, "^" also matches after a line feed that ends the text.
std::uint32_t compileOptions(bool ignoreCase, bool multiline) {
    std::uint32_t options = PCRE2_UTF;
    if (ignoreCase) {
        options |= PCRE2_CASELESS;
    }
    options |= multiline ? PCRE2_MULTILINE | PCRE2_ALT_CIRCUMFLEX : PCRE2_DOLLAR_ENDONLY;
    return options;
}

// Where group `group` of the match just found lies in the GBK text.
RegexCapture captureOf(const Pcre2Program& program, int group, const GbkUnitOffsets& offsets) {
    if (!program.groupIsSet(group)) {
        return {};
    }
    return {static_cast<std::int32_t>(offsets.byteOffset(program.groupStart(group))),
            static_cast<std::int32_t>(offsets.byteOffset(program.groupEnd(group)))};
}

}  // namespace

Pcre2Engine::Pcre2Engine() = default;
Pcre2Engine::~Pcre2Engine() = default;

void Pcre2Engine::setIgnoreCase(bool on) {
    m_ignoreCase = on;
    m_compiled = false;
}

void Pcre2Engine::setMultiline(bool on) {
    m_multiline = on;
    m_compiled = false;
}

void Pcre2Engine::setPattern(const Text& pattern) {
    m_pattern = pattern;
    m_compiled = false;
}

Pcre2Program* Pcre2Engine::program() {
    if (!m_compiled) {
        m_program = Pcre2Program::compile(codepage::GbkToUtf16(m_pattern.bytes()),
                                          compileOptions(m_ignoreCase, m_multiline));
        m_compiled = true;
    }
    return m_program.get();
}

std::shared_ptr<const RegexMatchCollection> Pcre2Engine::execute(const Text& text) {
    Pcre2Program* const compiled = program();
    if (!compiled) {
        return nullptr;
    }
    // The conversion gives valid UTF-16 (no surrogates), so PCRE2 need not
    // check the subject again on every search.
    GbkUnitOffsets byteOffsets;
    const std::u16string units = codepage::GbkToUtf16(text.bytes(), byteOffsets);
    const int groups = compiled->groupCount();
    auto matches = std::make_shared<RegexMatchCollection>(text, groups);
    std::vector<RegexCapture> captures(static_cast<std::size_t>(groups) + 1);
    for (std::size_t start = 0; start <= units.size();) {
        const Pcre2Program::Search search = compiled->find(units, start);
        if (search == Pcre2Program::Search::NotFound) {
            break;
        }
        if (search == Pcre2Program::Search::Failed) {
            return nullptr;
        }
        for (int group = 0; group <= groups; ++group) {
            captures[static_cast<std::size_t>(group)] = captureOf(*compiled, group, byteOffsets);
        }
        const std::size_t matchStart = compiled->groupStart(0);
        const std::size_t matchEnd = compiled->groupEnd(0);
        matches->addMatch(static_cast<int>(matchStart), captures);
        if (!m_global) {
            break;
        }
        // Go on where the match ended; after an empty match, one character on.
        start = matchEnd > matchStart ? matchEnd : matchEnd + 1;
    }
    return matches;
}

std::optional<Text> Pcre2Engine::replace(const Text& text, const Text& replacement) {
    const std::shared_ptr<const RegexMatchCollection> matches = execute(text);
    if (!matches) {
        return std::nullopt;
    }
    const auto filler = ReplacementTemplate::parse(
        replacement.bytes(), matches->groupCount(),
        [this](std::string_view name) { return m_program->groupNumber(name); });
    if (!filler) {
        return std::nullopt;
    }
    const std::string_view bytes = text.bytes();
    std::string result;
    std::size_t copied = 0;
    for (int i = 0; i < matches->count(); ++i) {
        const std::span<const RegexCapture> captures = matches->captures(i);
        const auto begin = static_cast<std::size_t>(captures.front().begin);
        result.append(bytes.substr(copied, begin - copied));
        filler->fillIn(bytes, captures, result);
        copied = static_cast<std::size_t>(captures.front().end);
    }
    result.append(bytes.substr(copied));
    return Text::fromBytes(result);
}

std::unique_ptr<RegexEngine> CreateRegexEngine() {
    return std::make_unique<Pcre2Engine>();
}

}  // namespace zorvik
