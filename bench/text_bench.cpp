// Throughput of the page conversion and of the text searches on a converted
// page.
#include <benchmark/benchmark.h>

#include <string>

#include "core/text_operations.h"
#include "web/code_page_conversion.h"

namespace zorvik {
namespace {

// About 1 MiB of a UTF-8 listing page: markup with Chinese and ASCII titles.
const Text& utf8Page() {
    static const Text page = [] {
        const char* titles[] = {"求助：如何在旧电脑上安装系统", "Weekly thread: show your maps",
                                "【分享】周末去西湖拍的照片", "v2.3 released — changelog inside"};
        std::string html = "<html><head><title>论坛</title></head><body>\n";
        for (int i = 0; html.size() < (1u << 20); ++i) {
            html += "<tr><td class=\"icn\"><img src=\"folder.gif\"/></td><th><a href=\"thread-";
            html += std::to_string(1000 + i);
            html += "-1-1.html\" onclick=\"atarget(this)\" class=\"xst\" >";
            html += titles[i % 4];
            html += " #" + std::to_string(i) + "</a></th><td class=\"by\">作者</td></tr>\n";
        }
        return Text::fromBytes(html);
    }();
    return page;
}

const Text& gbkPage() {
    static const Text page = Utf8ToAnsi(utf8Page());
    return page;
}

void BM_Utf8ToAnsi(benchmark::State& state) {
    const Text& page = utf8Page();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Utf8ToAnsi(page));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * page.length());
}
BENCHMARK(BM_Utf8ToAnsi);

// The sought text is absent, so every call scans the whole page.
void findThroughPage(benchmark::State& state, const Text& sought, bool ignoreCase) {
    const Text& page = gbkPage();
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextFind(page, sought, 1, ignoreCase));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * page.length());
}

void BM_TextFindExact(benchmark::State& state) {
    findThroughPage(state, Text::fromUtf8("class=\"last\">"), false);
}
BENCHMARK(BM_TextFindExact);

void BM_TextFindExactChinese(benchmark::State& state) {
    findThroughPage(state, "尾页"_t, false);
}
BENCHMARK(BM_TextFindExactChinese);

void BM_TextFindIgnoreCase(benchmark::State& state) {
    findThroughPage(state, Text::fromUtf8("CLASS=\"LAST\">"), true);
}
BENCHMARK(BM_TextFindIgnoreCase);

// A start in the middle of the page: the search begins there.
void BM_TextFindFromTheMiddle(benchmark::State& state) {
    const Text& page = gbkPage();
    const Text sought = Text::fromUtf8("class=\"last\">");
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextFind(page, sought, page.length() / 2));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * page.length() / 2);
}
BENCHMARK(BM_TextFindFromTheMiddle);

// 1 MiB of double-byte characters only, searched from the middle for a pair
// that occurs at every other byte but never on a character: every candidate
// is judged and refused.
void BM_TextFindInsideDoubleByteRun(benchmark::State& state) {
    std::string run;
    while (run.size() < (1u << 20)) {
        run += "\xD6\xD0\xCE\xC4";
    }
    const Text text = Text::fromBytes(run);
    const Text sought = Text::fromBytes("\xD0\xCE");
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextFind(text, sought, text.length() / 2 + 1));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * text.length() / 2);
}
BENCHMARK(BM_TextFindInsideDoubleByteRun);

// Every link end of the page replaced: one search per occurrence.
void BM_TextReplaceEveryLinkEnd(benchmark::State& state) {
    const Text& page = gbkPage();
    const Text sought = Text::fromBytes("</a>");
    const Text replacement = Text::fromBytes("</A>");
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextReplace(page, sought, replacement, 1, std::nullopt, true));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * page.length());
}
BENCHMARK(BM_TextReplaceEveryLinkEnd);

}  // namespace
}  // namespace zorvik

BENCHMARK_MAIN();
