// One listing page through the pattern object, as the harvest reads it
// (Create, MatchCount, every MatchText), against a raw PCRE2-JIT scan of the
// same page in UTF-8 with the same pattern and options.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <benchmark/benchmark.h>
#include <pcre2.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/code_page.h"
#include "core/text.h"
#include "pattern/pattern_object.h"

namespace zorvik {
namespace {

constexpr char kThreadPattern[] = ">(.*?)</a>";

// About 200 KiB of a board's listing page in UTF-8: a head, thread lines with
// Chinese and ASCII titles, the page links.
const std::string& utf8Page() {
    static const std::string page = [] {
        const char* titles[] = {"求助：如何在旧电脑上安装系统", "Weekly thread: show your maps",
                                "【分享】周末去西湖拍的照片 photos", "v2.3 released — 更新说明"};
        const char* authors[] = {"作者", "zorvik", "西湖边的猫", "admin"};
        std::string html =
            "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\" />\n"
            "<title>综合讨论 - 论坛</title>\n</head>\n<body>\n<div id=\"wp\">\n<table>\n";
        for (int i = 0; html.size() < 200 * 1024; ++i) {
            html += "<tr><th><a href=\"thread-" + std::to_string(1000 + i) +
                    "-1-1.html\" onclick=\"atarget(this)\" class=\"xst\" >" + titles[i % 4] + " #" +
                    std::to_string(i) + "</a></th><td>" + authors[i % 4] + "</td></tr>\n";
        }
        html +=
            "</table>\n<div class=\"pg\"><a href=\"forum-2-2.html\">2</a>"
            "<a href=\"forum-2-40.html\" class=\"last\">... 40</a></div>\n</body>\n</html>\n";
        return html;
    }();
    return page;
}

const Text& gbkPage() {
    static const Text page = Text::fromBytes(codepage::Utf8ToGbk(utf8Page()));
    return page;
}

void BM_PatternObjectPage(benchmark::State& state) {
    const Text& page = gbkPage();
    const Text pattern = Text::fromBytes(kThreadPattern);
    PatternObject object;  // one object for the whole harvest, as the worker keeps it
    int matches = 0;
    for (auto _ : state) {
        object.Create(pattern, page);
        matches = object.MatchCount();
        for (int i = 1; i <= matches; ++i) {
            benchmark::DoNotOptimize(object.MatchText(i));
        }
    }
    state.counters["matches"] = matches;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * page.length());
}
BENCHMARK(BM_PatternObjectPage)->Unit(benchmark::kMicrosecond);

struct CodeFree {
    void operator()(pcre2_code* code) const noexcept { pcre2_code_free(code); }
};
struct MatchDataFree {
    void operator()(pcre2_match_data* data) const noexcept { pcre2_match_data_free(data); }
};
struct ContextFree {
    void operator()(pcre2_compile_context* context) const noexcept {
        pcre2_compile_context_free(context);
    }
};

// The raw scan: every match of the pattern over the UTF-8 page with
// pcre2_jit_match, compiled once beforehand with the pattern object's
// default options (case ignored, multiline, line feed ends a line).
void BM_RawPcre2JitUtf8Page(benchmark::State& state) {
    const std::string& page = utf8Page();
    const std::unique_ptr<pcre2_compile_context, ContextFree> context(
        pcre2_compile_context_create(nullptr));
    pcre2_set_newline(context.get(), PCRE2_NEWLINE_LF);
    int error = 0;
    PCRE2_SIZE offset = 0;
    const std::unique_ptr<pcre2_code, CodeFree> code(
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(kThreadPattern), PCRE2_ZERO_TERMINATED,
                      PCRE2_UTF | PCRE2_CASELESS | PCRE2_MULTILINE | PCRE2_ALT_CIRCUMFLEX, &error,
                      &offset, context.get()));
    if (!code || pcre2_jit_compile(code.get(), PCRE2_JIT_COMPLETE) != 0) {
        state.SkipWithError("PCRE2 JIT is not available");
        return;
    }
    const std::unique_ptr<pcre2_match_data, MatchDataFree> data(
        pcre2_match_data_create_from_pattern(code.get(), nullptr));
    const auto subject = reinterpret_cast<PCRE2_SPTR>(page.data());
    int matches = 0;
    for (auto _ : state) {
        matches = 0;
        PCRE2_SIZE start = 0;
        while (pcre2_jit_match(code.get(), subject, page.size(), start, 0, data.get(), nullptr) >
               0) {
            const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data.get());
            benchmark::DoNotOptimize(ovector[2]);
            ++matches;
            start = ovector[1] > ovector[0] ? ovector[1] : ovector[1] + 1;
        }
    }
    state.counters["matches"] = matches;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * page.size());
}
BENCHMARK(BM_RawPcre2JitUtf8Page)->Unit(benchmark::kMicrosecond);

// The parts of the pattern object's cost that the raw scan does not have.
void BM_GbkToUtf16WithOffsets(benchmark::State& state) {
    const Text& page = gbkPage();
    GbkUnitOffsets offsets;
    for (auto _ : state) {
        benchmark::DoNotOptimize(codepage::GbkToUtf16(page.bytes(), offsets));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * page.length());
}
BENCHMARK(BM_GbkToUtf16WithOffsets)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorvik

BENCHMARK_MAIN();
