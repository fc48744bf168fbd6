#include "platform/regex/pcre2_program.h"

#include <string>

namespace zorvik {
namespace {

// The JIT stack grows on demand up to the maximum; the default 32 KiB on the
// machine stack is too small for long lines with heavy backtracking.
constexpr std::size_t kJitStackStart = 32 * 1024;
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
    program->m_matchContext.reset(pcre2_match_context_create(nullptr));
    if (!program->m_matchData || !program->m_matchContext) {
        return nullptr;
    }
    // Without JIT (not built in, or out of executable memory) PCRE2 interprets
    // the pattern: slower, same results.
    if (pcre2_jit_compile(code, PCRE2_JIT_COMPLETE) == 0) {
        program->m_jitStack.reset(pcre2_jit_stack_create(kJitStackStart, kJitStackMax, nullptr));
        if (program->m_jitStack) {
            pcre2_jit_stack_assign(program->m_matchContext.get(), nullptr,
                                   program->m_jitStack.get());
        }
    }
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

Pcre2Program::Search Pcre2Program::find(std::u16string_view subject, std::size_t start,
                                        bool subjectChecked) {
    const int result = pcre2_match(m_code.get(), units(subject), subject.size(), start,
                                   subjectChecked ? PCRE2_NO_UTF_CHECK : 0, m_matchData.get(),
                                   m_matchContext.get());
    if (result == PCRE2_ERROR_NOMATCH) {
        return Search::NotFound;
    }
    return result > 0 ? Search::Found : Search::Failed;
}

}  // namespace zorvik
