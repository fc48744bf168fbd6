/*
 * Generates each page of a sample forum as HTML on request from a ForumSize, keeping only the list
 * of boards. pageAt maps a request path to the home page, a board's listing page or a thread page,
 * and answers with a 404 page for any other path or for a number outside the forum. Board ids are
 * 12, 19, 26 and so on. A thread id packs its board id and its number within the board, and
 * threadPage takes it apart again by division. Titles, names, sentences and the listing's extra
 * cells come from the vocabulary functions, keyed by board and thread numbers.
 */
#include "forum_pages.h"

#include <charconv>

#include "forum_vocabulary.h"

namespace zorvik::sample_forum {
namespace {

constexpr std::string_view kSiteName = "示例论坛 Sample Forum";
constexpr int kFirstBoardId = 12;
constexpr int kBoardIdStep = 7;
constexpr int kPostsPerThread = 3;

// Opens the title element, which appendPageStart and the 404 page each close.
constexpr std::string_view kPageStart =
    "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>";
constexpr std::string_view kPageEnd =
    "<div id=\"ft\"><p>Powered by sample-forum</p><p><a href=\"about.html\">关于 About</a> | "
    "<a href=\"contact.html\">联系我们</a></p></div>\n</body>\n</html>\n";
// The header bar that every page of the forum begins with.
constexpr std::string_view kHeaderBar =
    "<div id=\"hd\"><a href=\"./\">示例论坛</a> | <a href=\"search.html\">搜索 Search</a> | "
    "<a href=\"member.html?mod=register\">注册</a> | <a href=\"member.html?mod=login\">登录 "
    "Login</a></div>\n";

// 24 bytes hold any int64 in decimal (at most 20 characters with the sign), so to_chars cannot run
// out of room.
void appendNumber(std::string& html, std::int64_t number) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    html.append(digits, end);
}

// Writes only the last two decimal digits, zero-padded: 7 gives "07". The callers pass months 1 to
// 12 and days 1 to 28.
void appendTwoDigits(std::string& html, std::uint64_t number) {
    html += static_cast<char>('0' + number / 10 % 10);
    html += static_cast<char>('0' + number % 10);
}

void appendBoardLink(std::string& html, int boardId, int page) {
    html += "forum-";
    appendNumber(html, boardId);
    html += '-';
    appendNumber(html, page);
    html += ".html";
}

void appendPageStart(std::string& html, std::string_view title) {
    html += kPageStart;
    html += title;
    html += " - ";
    html += kSiteName;
    html += "</title>\n</head>\n<body>\n";
    html += kHeaderBar;
}

// Widened to 64 bits before multiplying. threadPage reads the board id back as the quotient and
// the number as the remainder.
std::int64_t threadIdOf(int boardId, int number) {
    return std::int64_t{boardId} * ForumSize::kMaxThreadsPerBoard + number;
}

std::string threadLink(std::int64_t threadId) {
    std::string link = "thread-";
    appendNumber(link, threadId);
    link += "-1-1.html";
    return link;
}

// A decimal number as an address writes it: digits only, no leading zero, and
// short enough for an int (every id and page number of the forum is).
std::optional<int> readNumber(std::string_view digits) {
    // Rejecting leading zeros gives each page a single address, so "/forum-012-1.html" is a 404.
    // Nine digits fit a 32-bit int, so from_chars cannot overflow.
    if (digits.empty() || digits.size() > 9 || (digits.size() > 1 && digits.front() == '0')) {
        return std::nullopt;
    }
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return number;
}

// Removes `prefix` and `suffix` from `text`; false (text unchanged) unless it has both.
bool stripAround(std::string_view& text, std::string_view prefix, std::string_view suffix) {
    // The length test stops prefix and suffix from sharing bytes. "/thread-1-1.html" starts with
    // "/thread-" and ends with "-1-1.html" through the same dash, yet is 16 bytes against their
    // 17, so it is refused.
    if (text.size() < prefix.size() + suffix.size() || !text.starts_with(prefix) ||
        !text.ends_with(suffix)) {
        return false;
    }
    text = text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
    return true;
}

// The 404 body reuses kPageStart but has no header bar or footer.
ServedPage found(std::optional<std::string> page) {
    if (!page) {
        return {404, std::string(kPageStart) +
                         "404 Not Found</title>\n</head>\n<body>\n<h1>404 Not Found</h1>\n"
                         "<p>没有找到这个页面。 The page does not exist.</p>\n</body>\n</html>\n"};
    }
    return {200, std::move(*page)};
}

}  // namespace

bool ForumSize::isValid() const {
    return boards >= 1 && boards <= kMaxBoards && pages >= 1 && titlesPerPage >= 1 &&
           std::int64_t{pages} * titlesPerPage <= kMaxThreadsPerBoard;
}

ForumPages::ForumPages(ForumSize size) : m_size(size) {
    for (int index = 0; index < m_size.boards; ++index) {
        m_boards.push_back({kFirstBoardId + index * kBoardIdStep, BoardName(index)});
    }
}

ServedPage ForumPages::pageAt(std::string_view path) const {
    if (path == "/") {
        return found(homePage());
    }
    std::string_view rest = path;
    // On failure rest stays the whole path, so the thread test below sees it unchanged. "37-1"
    // splits at its first dash into board 37 and page 1. With no dash, or with "1-2" after it, the
    // page is unreadable and the answer is a 404.
    if (stripAround(rest, "/forum-", ".html")) {
        const std::size_t dash = rest.find('-');
        const auto boardId = readNumber(rest.substr(0, dash));
        const auto page =
            dash == std::string_view::npos ? std::nullopt : readNumber(rest.substr(dash + 1));
        return found(boardId && page ? listingPage(*boardId, *page) : std::nullopt);
    }
    if (stripAround(rest, "/thread-", "-1-1.html")) {
        const auto threadId = readNumber(rest);
        return found(threadId ? threadPage(*threadId) : std::nullopt);
    }
    return found(std::nullopt);
}

std::string ForumPages::homePage() const {
    std::string html;
    appendPageStart(html, "首页");
    html +=
        "<div id=\"an\"><h2><a href=\"announcement-1.html\">站务公告 Announcements</a></h2>"
        "<p><a href=\"announcement-1.html\">论坛规则已更新，请大家遵守。</a></p></div>\n";
    for (std::size_t index = 0; index < m_boards.size(); ++index) {
        const Board& board = m_boards[index];
        html += "<div class=\"bm\">\n<h2><a href=\"";
        appendBoardLink(html, board.id, 1);
        // Some headings carry a further quoted attribute after the address.
        html += index % 2 == 1 ? "\" style=\"color: #2B7ACD;\">" : "\">";
        html += board.name;
        html += "</a></h2>\n<p class=\"xg2\">主题 Threads: ";
        appendNumber(html, std::int64_t{m_size.pages} * m_size.titlesPerPage);
        html += ", 最后发表: <a href=\"";
        appendBoardLink(html, board.id, 1);
        html += "\">今天 Today</a></p>\n</div>\n";
    }
    html += "<h2>友情链接 Links</h2>\n<p><a href=\"links.html\">更多 More</a></p>\n";
    html += kPageEnd;
    return html;
}

std::optional<std::string> ForumPages::listingPage(int boardId, int page) const {
    const Board* board = findBoard(boardId);
    if (board == nullptr || page < 1 || page > m_size.pages) {
        return std::nullopt;
    }
    std::string html;
    // Only a capacity estimate, about 480 bytes per thread line plus the page frame; a longer page
    // still grows as usual.
    html.reserve(static_cast<std::size_t>(m_size.titlesPerPage) * 480 + 2048);
    appendPageStart(html, board->name);
    html += "<div id=\"pt\"><a href=\"./\">首页</a> &rsaquo; <a href=\"";
    appendBoardLink(html, boardId, 1);
    html += "\">";
    html += board->name;
    html += "</a></div>\n<table id=\"threadlist\">\n";
    // Thread numbers run on across pages: with 20 titles, page 3 lists 41 to 60.
    const int firstNumber = (page - 1) * m_size.titlesPerPage + 1;
    for (int index = 0; index < m_size.titlesPerPage; ++index) {
        appendThreadLine(html, boardId, firstNumber + index);
    }
    html += "</table>\n";
    appendPageLinks(html, boardId, page);
    html += kPageEnd;
    return html;
}

std::optional<std::string> ForumPages::threadPage(std::int64_t threadId) const {
    const Board* board = findBoard(threadId / ForumSize::kMaxThreadsPerBoard);
    const auto number = static_cast<int>(threadId % ForumSize::kMaxThreadsPerBoard);
    // A remainder of 0, or one beyond pages * titlesPerPage, names no listed thread, so it gives a
    // 404 like an unknown board.
    if (board == nullptr || number < 1 || number > m_size.pages * m_size.titlesPerPage) {
        return std::nullopt;
    }
    const std::string title = ThreadTitle(board->id, number);
    std::string html;
    appendPageStart(html, title);
    html += "<div id=\"pt\"><a href=\"./\">首页</a> &rsaquo; <a href=\"";
    appendBoardLink(html, board->id, 1);
    html += "\">";
    html += board->name;
    html += "</a></div>\n<h1 class=\"ts\">";
    html += title;
    html += "</h1>\n";
    for (int post = 0; post < kPostsPerThread; ++post) {
        // The key for post 0 is threadId, the same key as the listing line's AuthorName(threadId),
        // so the author shown in the list is the first post's author. Post 1 of one thread uses
        // the key of post 0 of the next thread.
        const auto key = static_cast<std::uint64_t>(threadId) + static_cast<std::uint64_t>(post);
        html += "<div class=\"post\"><p class=\"author\">";
        html += AuthorName(key);
        html += "</p><p>";
        html += PostSentence(key);
        html += "</p></div>\n";
    }
    html += kPageEnd;
    return html;
}

ListedThread ForumPages::listedThread(int boardId, int page, int index) const {
    // Here index counts from 1, unlike listingPage's loop: listedThread(b, p, 1) is the first line
    // of page p.
    const int number = (page - 1) * m_size.titlesPerPage + index;
    return {ThreadTitle(boardId, number), threadLink(threadIdOf(boardId, number))};
}

// Takes a 64-bit id because threadPage passes a quotient that can exceed int. The returned pointer
// refers into m_boards, which only the constructor fills.
const Board* ForumPages::findBoard(std::int64_t boardId) const {
    for (const Board& board : m_boards) {
        if (board.id == boardId) {
            return &board;
        }
    }
    return nullptr;
}

// One thread per line, with the cells a real listing has around the title:
// an icon link before it, the author and a reply count after it.
void ForumPages::appendThreadLine(std::string& html, int boardId, int number) const {
    const std::int64_t threadId = threadIdOf(boardId, number);
    const std::string link = threadLink(threadId);
    // One mixed value feeds four cells through divisors that are products of the earlier moduli
    // (5000, 5000*12, 5000*12*28). For example, bits 1234567 gives uid 4568, month 07, day 21 and
    // 0 replies. Days stop at 28 so that every month has them.
    const std::uint64_t bits = MixBits(static_cast<std::uint64_t>(threadId));
    html += "<tr><td class=\"icn\"><a href=\"";
    html += link;
    html +=
        "\" title=\"新窗口打开\" target=\"_blank\"><img src=\"folder_common.gif\" /></a></td>"
        "<th class=\"common\"><a href=\"";
    html += link;
    html += "\" onclick=\"atarget(this)\" class=\"xst\" >";
    html += ThreadTitle(boardId, number);
    html += "</a></th><td class=\"by\"><cite><a href=\"space-uid-";
    appendNumber(html, static_cast<std::int64_t>(bits % 5000 + 1));
    html += ".html\">";
    html += AuthorName(static_cast<std::uint64_t>(threadId));
    html += "</a></cite><em>2024-";
    appendTwoDigits(html, bits / 5000 % 12 + 1);
    html += '-';
    appendTwoDigits(html, bits / 60000 % 28 + 1);
    html += "</em></td><td class=\"num\"><a href=\"";
    html += link;
    html += "\" class=\"xi2\">";
    appendNumber(html, static_cast<std::int64_t>(bits / 1680000 % 200));
    html += "</a></td></tr>\n";
}

// The page bar: previous, this page, a few next ones, the last page (on every
// page, the last one included) and next.
void ForumPages::appendPageLinks(std::string& html, int boardId, int page) const {
    const int lastPage = m_size.pages;
    html += "<div class=\"pg\">";
    if (page > 1) {
        html += "<a href=\"";
        appendBoardLink(html, boardId, page - 1);
        html += "\" class=\"prev\">上一页</a>";
    }
    html += "<strong>";
    appendNumber(html, page);
    html += "</strong>";
    // At most four links follow this page, stopping before the last page, which always gets its
    // own link. With 10 pages, page 3 shows prev, 3, 4 to 7, "... 10" and next; page 10 shows
    // prev, 10 and "... 10".
    for (int next = page + 1; next < lastPage && next <= page + 4; ++next) {
        html += "<a href=\"";
        appendBoardLink(html, boardId, next);
        html += "\">";
        appendNumber(html, next);
        html += "</a>";
    }
    html += "<a href=\"";
    appendBoardLink(html, boardId, lastPage);
    html += "\" class=\"last\">... ";
    appendNumber(html, lastPage);
    html += "</a>";
    if (page < lastPage) {
        html += "<a href=\"";
        appendBoardLink(html, boardId, page + 1);
        html += "\" class=\"nxt\">下一页</a>";
    }
    html += "</div>\n";
}

}  // namespace zorvik::sample_forum
