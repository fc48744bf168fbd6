// How fast the sample forum makes and serves listing pages at the size of a
// large board: 500 pages of 50 titles.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <string>
#include <thread>

#include "forum_pages.h"
#include "forum_server.h"

namespace zorvik::sample_forum {
namespace {

constexpr ForumSize kLargeBoard{.boards = 4, .pages = 500, .titlesPerPage = 50};

void BM_MakeListingPage(benchmark::State& state) {
    const ForumPages pages(kLargeBoard);
    const int boardId = pages.boards()[0].id;
    int page = 0;
    std::int64_t bytes = 0;
    for (auto _ : state) {
        const auto html = pages.listingPage(boardId, page % kLargeBoard.pages + 1);
        bytes += static_cast<std::int64_t>(html->size());
        ++page;
    }
    state.SetBytesProcessed(bytes);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MakeListingPage);

// One page per iteration over one kept-alive loopback connection, as a
// harvest reads them: one after another.
void BM_ServeListingPage(benchmark::State& state) {
    ForumServer server(kLargeBoard);
    const auto port = server.bind(0);
    if (!port) {
        state.SkipWithError("cannot listen on loopback");
        return;
    }
    std::thread serving([&] { server.serve(); });
    httplib::Client client("127.0.0.1", *port);
    client.set_keep_alive(true);
    const std::string prefix = "/forum-" + std::to_string(server.pages().boards()[0].id) + "-";
    int page = 0;
    for (auto _ : state) {
        const auto response =
            client.Get(prefix + std::to_string(page % kLargeBoard.pages + 1) + ".html");
        if (!response || response->status != 200) {
            state.SkipWithError("request failed");
            break;
        }
        ++page;
    }
    state.SetItemsProcessed(state.iterations());
    client.stop();
    server.stop();
    serving.join();
}
BENCHMARK(BM_ServeListingPage)->UseRealTime();

}  // namespace
}  // namespace zorvik::sample_forum

BENCHMARK_MAIN();
