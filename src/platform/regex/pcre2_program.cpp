#include "platform/regex/pcre2_program.h"

#include <string>

namespace zorvik {
namespace {

// A JIT stack of its own, for searches that the default 32 KiB on the machine
// stack is too small for; it grows on demand up to the maximum.
constexpr std::size_t kJitStackStart = 64 * 1024;
constexpr std::size_t kJitStackMax = 1024 * 1024;

PCRE2_SPTR units(std::u16string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.data());
}

}  // namespace

std::unique_ptr<Pcre2Program> Pcre2Program::compile(std::u16string_view pattern,
                                                    std::uint32_t options) {
    const pcre2::CompileContext context(pcre2_compile_context_create(nullptr));
    if (!context || pcre2_set_newline(context.get(), PCRE2_NEWLINE_LF) != 0) {
        return nullptr;
    }
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    std::unique_ptr<Pcre2Program> program(new Pcre2Program);
    program->m_code.reset(pcre2_compile(units(pattern), pattern.size(), options, &error,
                                        &errorOffset, context.get()));
    if (!program->m_code) {
        return nullptr;
    }
    pcre2_code* code = program->m_code.get();
    program->m_matchData.reset(pcre2_match_data_create_from_pattern(code, nullptr));
    if (!program->m_matchData) {
        return nullptr;
    }
    // Without JIT (not built in, or out of executable memory) PCRE2 interprets
    // the pattern: slower, same results.
    pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);
    std::uint32_t groups = 0;
    pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &groups);
    program->m_groupCount = static_cast<int>(groups);
    program->m_ovector = pcre2_get_ovector_pointer(program->m_matchData.get());
    return program;
}

int Pcre2Program::groupNumber(std::string_view name) const {
    // Group names are ASCII, so the name widens unit by unit.
    const std::u16string wide(name.begin(), name.end());
    const int number = pcre2_substring_number_from_name(m_code.get(), units(wide));
    return number > 0 ? number : -1;
}

Pcre2Program::Search Pcre2Program::find(std::u16string_view subject, std::size_t start) {
    int result = search(subject, start);
    if (result == PCRE2_ERROR_JIT_STACKLIMIT && !m_jitStack && useOwnJitStack()) {
        result = search(subject, start);
    }
    if (result == PCRE2_ERROR_NOMATCH) {
        return Search::NotFound;
    }
    return result > 0 ? Search::Found : Search::Failed;
}

int Pcre2Program::search(std::u16string_view subject, std::size_t start) {
    return pcre2_match(m_code.get(), units(subject), subject.size(), start, PCRE2_NO_UTF_CHECK,
                       m_matchData.get(), m_matchContext.get());
}

bool Pcre2Program::useOwnJitStack() {
    m_matchContext.reset(pcre2_match_context_create(nullptr));
    m_jitStack.reset(pcre2_jit_stack_create(kJitStackStart, kJitStackMax, nullptr));
    if (!m_matchContext || !m_jitStack) {
        return false;
    }
    pcre2_jit_stack_assign(m_matchContext.get(), nullptr, m_jitStack.get());
    return true;
}

}  // namespace zorvik
