#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/regex/pcre2_handles.h"

namespace zorvik {

// One pattern compiled by PCRE2 for UTF-16 text, JIT-compiled where the
// platform allows, with the match data and the stack that searching needs.
class Pcre2Program final {
public:
    // `options` are PCRE2 compile options; only a line feed ends a line.
    // Nothing when PCRE2 refuses the pattern.
    static std::unique_ptr<Pcre2Program> compile(std::u16string_view pattern,
                                                 std::uint32_t options);

    int groupCount() const { return m_groupCount; }
    // The number of the group named `name`, or -1 when there is none.
    int groupNumber(std::string_view name) const;

    enum class Search { Found, NotFound, Failed };
    // Searches `subject` for the next match at or after unit `start`. The
    // subject must be valid UTF-16: PCRE2 does not check it again.
    Search find(std::u16string_view subject, std::size_t start);

    // After a search that found a match: whether group `group` (0 is the
    // whole match) took part, and the units it spans, [groupStart, groupEnd).
    bool groupIsSet(int group) const { return m_ovector[2 * group] != PCRE2_UNSET; }
    std::size_t groupStart(int group) const { return m_ovector[2 * group]; }
    std::size_t groupEnd(int group) const { return m_ovector[2 * group + 1]; }

private:
    Pcre2Program() = default;

    int search(std::u16string_view subject, std::size_t start);
    // Gives the searches a JIT stack of their own, made only once one runs
    // out of the default stack; false when it cannot be made.
    bool useOwnJitStack();

    pcre2::Code m_code;
    pcre2::MatchData m_matchData;
    pcre2::MatchContext m_matchContext;  // with m_jitStack, once it is needed
    pcre2::JitStack m_jitStack;
    const PCRE2_SIZE* m_ovector = nullptr;
    int m_groupCount = 0;
};

}  // namespace zorvik
