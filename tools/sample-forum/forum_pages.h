#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The pages of the sample forum, made on request from a few numbers: a home
// page naming the boards, each board's listing pages and a page per thread.
// Pure text generation (UTF-8 HTML), no networking, so tests and benchmarks
// can call it directly; ForumServer serves it over HTTP.
namespace zorvik::sample_forum {

// How big the forum is. Every board has the same number of pages, and every
// listing page the same number of threads.
struct ForumSize {
    static constexpr int kMaxBoards = 50;
    // A thread's number is unique within its board only; its id puts the
    // board's id in front, kMaxThreadsPerBoard apart.
    static constexpr int kMaxThreadsPerBoard = 1'000'000;

    int boards = 4;
    int pages = 20;  // the last page's number, written on every listing page
    int titlesPerPage = 30;

    // Every count at least 1, boards at most kMaxBoards, pages × titlesPerPage
    // at most kMaxThreadsPerBoard.
    bool isValid() const;
};

struct Board {
    int id = 0;
    std::string name;
};

// A thread as a listing page names it: its title and its relative link.
struct ListedThread {
    std::string title;
    std::string link;  // e.g. "thread-12001203-1-1.html"
};

struct ServedPage {
    int status = 0;  // 200, or 404 with a short error page
    std::string body;
};

class ForumPages final {
public:
    // `size` must be valid (ForumSize::isValid).
    explicit ForumPages(ForumSize size);

    const ForumSize& size() const { return m_size; }
    // In the order in which the home page names them.
    const std::vector<Board>& boards() const { return m_boards; }

    // The page at an address path: "/", "/forum-<board>-<page>.html" or
    // "/thread-<thread>-1-1.html". Anything else, an unknown board or thread,
    // or a page number outside 1 to the last page gives 404.
    ServedPage pageAt(std::string_view path) const;

    std::string homePage() const;
    std::optional<std::string> listingPage(int boardId, int page) const;
    std::optional<std::string> threadPage(std::int64_t threadId) const;

    // Thread `index` (1-based) of listing page `page` of the board.
    ListedThread listedThread(int boardId, int page, int index) const;

private:
    const Board* findBoard(std::int64_t boardId) const;
    void appendThreadLine(std::string& html, int boardId, int number) const;
    void appendPageLinks(std::string& html, int boardId, int page) const;

    ForumSize m_size;
    std::vector<Board> m_boards;
};

}  // namespace zorvik::sample_forum
