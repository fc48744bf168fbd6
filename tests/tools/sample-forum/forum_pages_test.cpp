/*
 * Tests the sample forum's page generator by reading its pages the way the client program does.
 * Each UTF-8 body is converted to code page 936, links are found with a lazy search that stays
 * within one line, and the pieces are taken with TextBetween. The board names, thread titles,
 * links and last-page numbers found this way are compared with what ForumPages reports it
 * generated. Its address routing is checked for 200 and 404 answers.
 */
#include "forum_pages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "core/number_text.h"
#include "core/text_operations.h"
#include "support/text_printer.h"
#include "web/code_page_conversion.h"
#include "web/text_between.h"

namespace zorvik::sample_forum {
namespace {

using testing::HasSubstr;
using Pairs = std::vector<std::pair<Text, Text>>;

// The program's view of a page: the UTF-8 body converted to code page 936.
Text asProgramReadsIt(const std::string& page) {
    return Utf8ToAnsi(Text::fromBytes(page));
}

// The matches of the pattern `opening` + "(.*?)</a>" as the program's pattern
// object finds them: letters in either case, leftmost first, none across a
// line end, each search going on after the previous match.
std::vector<Text> lazyLinkMatches(const Text& page, const Text& opening) {
    const Text& closing = "</a>"_t;
    std::vector<Text> matches;
    // Positions count from 1 and -1 means not found. One past the last byte is therefore length()
    // + 1.
    int from = 1;
    for (;;) {
        const int begin = TextFind(page, opening, from, true);
        if (begin == -1) {
            return matches;
        }
        // The closing is sought only after the whole opening, so the two never overlap.
        const int end = TextFind(page, closing, begin + opening.length(), true);
        int lineEnd = TextFind(page, "\n"_t, begin);
        if (lineEnd == -1) {
            lineEnd = page.length() + 1;
        }
        // A match may not cross a line end. When the first "</a>" after the opening lies beyond
        // the line end, or there is none, there is no match on this line.
        if (end == -1 || end > lineEnd) {
            from = lineEnd + 1;  // no later start on this line can match either
            continue;
        }
        // The match runs from the opening through the closing. For example, begin 10 and end 30
        // with the 4-byte closing give 24 bytes.
        matches.push_back(TextMiddle(page, begin, end + closing.length() - begin));
        // The next search starts just after this match's closing, so matches never overlap.
        from = end + closing.length();
    }
}

TEST(ForumPages, HomePageHeadingsGiveTheBoardsInOrderWithTheirIdentifiers) {
    const ForumPages pages(ForumSize{.boards = 10, .pages = 3, .titlesPerPage = 2});
    const std::vector<Text> headings =
        lazyLinkMatches(asProgramReadsIt(pages.homePage()), "<h2><a"_t);

    Pairs boardsFound;
    for (const Text& heading : headings) {
        const Text name = TextBetween(heading, "\">"_t, "</a>"_t);
        const Text id = TextBetween(heading, "forum-"_t, "-1.html"_t);
        // A heading that lacks either the name or the identifier is not a board and is skipped.
        if (!name.empty() && !id.empty()) {
            boardsFound.emplace_back(name, id);
        }
    }

    Pairs expected;
    std::set<int> ids;
    for (const Board& board : pages.boards()) {
        expected.emplace_back(Text::fromUtf8(board.name), ToText(board.id));
        ids.insert(board.id);
    }
    EXPECT_EQ(boardsFound, expected);
    // The set catches repeated identifiers: ten boards need ten distinct ids.
    EXPECT_EQ(ids.size(), 10u);
    EXPECT_GT(headings.size(), expected.size()) << "a heading that is no board is skipped";
}

TEST(ForumPages, ListingPageThreadLinesGiveTitlesLinksAndTheLastPage) {
    const ForumPages pages(ForumSize{.boards = 3, .pages = 7, .titlesPerPage = 6});
    const int boardId = pages.boards()[1].id;
    for (const int page : {1, 4, 7}) {
        SCOPED_TRACE(page);
        const Text text = asProgramReadsIt(pages.listingPage(boardId, page).value());
        // With ">" as the opening, each match is the shortest span from a ">" to the next "</a>"
        // on the same line.
        const std::vector<Text> matches = lazyLinkMatches(text, ">"_t);

        Pairs harvested;
        for (const Text& match : matches) {
            // Only anchors carrying the thread-title class give a title. The other matches are
            // skipped, which the check on extra matches below needs.
            const Text title = TextBetween(match, "class=\"xst\" >"_t, "</a>"_t);
            if (!title.empty()) {
                harvested.emplace_back(title, TextBetween(match, "<a href=\""_t, "\""_t));
            }
        }

        Pairs expected;
        for (int index = 1; index <= 6; ++index) {
            const ListedThread thread = pages.listedThread(boardId, page, index);
            expected.emplace_back(Text::fromUtf8(thread.title), Text::fromUtf8(thread.link));
            // The link leads to that thread's own page.
            const ServedPage threadPage = pages.pageAt("/" + thread.link);
            EXPECT_EQ(threadPage.status, 200);
            EXPECT_THAT(threadPage.body, HasSubstr(">" + thread.title + "</h1>"));
        }
        EXPECT_EQ(harvested, expected);
        EXPECT_GT(matches.size(), harvested.size()) << "links that are no thread are skipped";
        // The last-page link shows "..." before the number of the final page, here 7.
        EXPECT_EQ(ToInteger(TextBetween(text, " class=\"last\">..."_t, "</a>"_t)), 7);
    }
}

TEST(ForumPages, TitlesAreUniqueInABoardMixChineseAndAsciiAndFitCodePage936) {
    const ForumSize size{.boards = 2, .pages = 40, .titlesPerPage = 50};
    const ForumPages pages(size);
    for (const Board& board : pages.boards()) {
        std::set<std::string> titles;
        int chinese = 0;
        for (int page = 1; page <= size.pages; ++page) {
            for (int index = 1; index <= size.titlesPerPage; ++index) {
                const std::string title = pages.listedThread(board.id, page, index).title;
                titles.insert(title);
                const Text converted = Text::fromUtf8(title);
                // A character that code page 936 lacks would come out as '?'.
                EXPECT_EQ(converted.bytes().find('?'), std::string_view::npos) << title;
                // A title whose converted byte count differs from its UTF-8 count holds a
                // non-ASCII character. An ASCII-only title keeps its length.
                chinese += converted.bytes().size() != title.size() ? 1 : 0;
            }
        }
        // 40 pages of 50 titles make 2000, so every title in a board must differ.
        EXPECT_EQ(titles.size(), 2000u);
        EXPECT_GT(chinese, 0);
        // A count between 1 and 1999 shows that both kinds of title appear.
        EXPECT_LT(chinese, 2000);
    }
    // The same options give the same forum.
    EXPECT_EQ(ForumPages(size).listingPage(pages.boards()[0].id, 9),
              pages.listingPage(pages.boards()[0].id, 9));
}

TEST(ForumPages, AnswersItsOwnAddressesAndGives404ForAnyOther) {
    const ForumPages pages(ForumSize{.boards = 2, .pages = 5, .titlesPerPage = 3});
    const int boardId = pages.boards()[1].id;
    const std::string board = std::to_string(boardId);
    // The id after a real board's id stands for an unknown board; the rows below expect 404 for
    // it.
    const std::string unknownBoard = std::to_string(boardId + 1);
    // The address of the thread listed at `index` of page `page`.
    const auto thread = [&](int id, int page, int index) {
        return "/" + pages.listedThread(id, page, index).link;
    };
    // The rows probe page bounds (0 and 6 for five pages), a leading zero, a number too big for an
    // integer, missing parts, a wrong suffix, a thread beyond its page or board, and the empty
    // path.
    const std::pair<std::string, int> cases[] = {
        {"/", 200},
        {"/forum-" + board + "-1.html", 200},
        {"/forum-" + board + "-5.html", 200},
        {"/forum-" + board + "-6.html", 404},
        {"/forum-" + board + "-0.html", 404},
        {"/forum-" + board + "-01.html", 404},
        {"/forum-" + board + "-99999999999999999999.html", 404},
        {"/forum-" + unknownBoard + "-1.html", 404},
        {"/forum-" + board + ".html", 404},
        {"/forum--1.html", 404},
        {"/forum-" + board + "-1.htm", 404},
        {thread(boardId, 1, 1), 200},
        {thread(boardId, 5, 3), 200},
        {thread(boardId, 6, 1), 404},
        {thread(boardId, 1, 0), 404},
        {thread(boardId + 1, 1, 1), 404},
        {"/thread-" + board + "-1-1.html", 404},
        {"/index.html", 404},
        {"", 404},
    };
    for (const auto& [path, status] : cases) {
        SCOPED_TRACE(path);
        const ServedPage page = pages.pageAt(path);
        EXPECT_EQ(page.status, status);
        // A 404 must carry the not-found heading, and a 200 must be a whole HTML document.
        EXPECT_THAT(page.body, HasSubstr(status == 404 ? "<h1>404 Not Found</h1>" : "</html>"));
    }
}

}  // namespace
}  // namespace zorvik::sample_forum
