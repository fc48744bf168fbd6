/*
 * Tests HarvestBoard, which fetches a board's listing pages from page 1 up to the last page named
 * on each page. It adds title and link pairs to the lists and reports progress and the outcome in
 * the status label. listingPage and path build the scripted pages and their addresses, and
 * progress, finished and failedOn build the exact status texts. The fixture runs a harvest on the
 * calling thread with a fresh StopSignal, while several cases build their own window, globals and
 * forum. BoardSwitch checks that picking a board stops the running harvest thread and starts a new
 * one from page 1.
 */
#include "app/board_harvest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "app_fixture.h"
#include "core/number_text.h"
#include "core/text_operations.h"
#include "support/text_printer.h"

namespace zorvik::testing_support {
namespace {

using Pairs = std::vector<std::pair<Text, Text>>;

// Each title's id is board*1000 + page*10 + t; for example, board 7, page 5, title 2 gives 7052.
// The home link above them is no thread. The marker text is passed as given, so cases can put
// blanks or letters in it, and it is left out when last is empty.
std::string listingPage(int board, int page, int titles, const std::optional<std::string>& last) {
    std::string html = "<html><body><table>\n<tr><td><a href=\"index.php\">首页</a></td></tr>\n";
    for (int t = 1; t <= titles; ++t) {
        const std::string id = std::to_string(board * 1000 + page * 10 + t);
        html += ThreadLine("thread-" + id + "-1-1.html", "帖子 " + id);
    }
    html += "</table>\n";
    if (last) {
        html += LastPageLine(board, *last);
    }
    return html + "</body></html>\n";
}

std::string path(int board, int page) {
    return "/forum-" + std::to_string(board) + "-" + std::to_string(page) + ".html";
}

// The count is the bound minus the page just read, so it can be negative in the cases below.
Text progress(int left) {
    return "正在获取中,请稍后......\r\n拖动窗口在屏幕边可以收缩哦!    剩下获取页数:"_t +
           ToText(left);
}

Text finished(int count) {
    return "获取完成\r\n已搜寻: "_t + ToText(count) + " 条信息"_t;
}

Text failedOn(int page, int count) {
    return "获取中断,第"_t + ToText(page) + "页读取失败\r\n已搜寻: "_t + ToText(count) +
           " 条信息"_t;
}

class BoardHarvest : public AppFixture {
protected:
    void harvest(const std::string& board) {
        globals.CurrentBoardId.set(Text::fromBytes(board));
        StopSignal stop;
        HarvestBoard(app, stop);
    }
    std::vector<std::string> listingRequests() const { return forum.requests(); }
};

TEST_F(BoardHarvest, FetchesEveryPageUpToTheLastAndCountsDown) {
    for (int page = 1; page <= 5; ++page) {
        forum.setPage(path(7, page), listingPage(7, page, 2, "5"));
    }
    controls.按钮EX1.setDisabled(true);

    harvest("7");

    EXPECT_EQ(listingRequests(), (std::vector<std::string>{path(7, 1), path(7, 2), path(7, 3),
                                                           path(7, 4), path(7, 5)}));
    // With last page 5, page 1 leaves 4 and page 5 leaves 0; five pages of two titles each give
    // the ten pairs reported.
    EXPECT_EQ(statuses(), (std::vector<Text>{progress(4), progress(3), progress(2), progress(1),
                                             progress(0), finished(10)}));
    ASSERT_EQ(pairs().size(), 10u);
    // A link is the forum host, a slash and the href.
    EXPECT_EQ(pairs().front(), std::pair("帖子 7011"_t, forum.host() + "/thread-7011-1-1.html"_t));
    EXPECT_EQ(pairs().back(), std::pair("帖子 7052"_t, forum.host() + "/thread-7052-1-1.html"_t));
    EXPECT_FALSE(controls.按钮EX1.disabled());
}

TEST_F(BoardHarvest, ReadsTheBoundAfreshFromEveryPage) {
    struct Case {
        const char* what;
        std::vector<std::optional<std::string>> lastPageOnPage;  // page 1, 2, ...
        int pagesFetched;
        int lastProgress;
    };
    // The bound is read again on every page and fetching goes on while the page read is below it.
    // A missing or zero marker on page 1 gives 0 - 1 = -1; a marker gone on page 3 gives 0 - 3 =
    // -3; a bound of 2 read on page 3 gives 2 - 3 = -1. Leading blanks with letters after still
    // read as 3.
    const Case cases[] = {
        {"no marker on page 1", {std::nullopt, "9"}, 1, -1},
        {"last page 0", {"0", "9"}, 1, -1},
        {"last page 1", {"1", "9"}, 1, 0},
        {"last page 2", {"2", "2", "9"}, 2, 0},
        {"marker gone on page 3", {"9", "9", std::nullopt, "9"}, 3, -3},
        {"blanks before the number, letters after it", {"  3x", "  3x", "  3x", "9"}, 3, 0},
        {"the bound shrinks on page 2", {"9", "3", "3", "9"}, 3, 0},
        {"the bound falls below the page read", {"9", "9", "2", "9"}, 3, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedForum board;
        for (std::size_t i = 0; i < c.lastPageOnPage.size(); ++i) {
            const int page = static_cast<int>(i) + 1;
            board.setPage(path(3, page), listingPage(3, page, 1, c.lastPageOnPage[i]));
        }
        ui::MainWindowControls window;
        ProgramGlobals shared;
        WorkerThreads workers;
        AppContext context{window, shared, workers, board.host(), cookieStore};
        shared.CurrentBoardId.set(gbk("3"));
        StopSignal stop;
        Text lastProgress;
        // Keeps only the latest status holding the pages-left text, so the final status does not
        // overwrite it.
        window.hub.setChangeListener([&](ui::ControlId id) {
            const Text status = window.标签EX1.text();
            if (id == ui::ControlId::Status && TextFind(status, "剩下获取页数:"_t) != -1) {
                lastProgress = status;
            }
        });

        HarvestBoard(context, stop);

        EXPECT_EQ(static_cast<int>(board.requests().size()), c.pagesFetched);
        EXPECT_EQ(lastProgress, progress(c.lastProgress));
        // Each page carries one title, so the count reported equals the pages fetched.
        EXPECT_EQ(window.标签EX1.text(), finished(c.pagesFetched));
    }
}

TEST_F(BoardHarvest, APageThatFailsEndsTheHarvestAfterItAndSaysWhichPage) {
    forum.setPage(path(4, 1), listingPage(4, 1, 3, "5"));
    forum.setPage(path(4, 3), listingPage(4, 3, 3, "5"));  // never reached: page 2 is missing
    controls.按钮EX1.setDisabled(true);

    harvest("4");

    // Page 2 has no scripted page and fails, so no third request is made; the status names page 2
    // and counts page 1's three titles.
    EXPECT_EQ(listingRequests(), (std::vector<std::string>{path(4, 1), path(4, 2)}));
    EXPECT_EQ(statuses().back(), failedOn(2, 3));
    EXPECT_FALSE(controls.按钮EX1.disabled());
}

// A forum that stops answering part-way, a page with an error status (even
// one that holds a listing), and no forum at all.
TEST_F(BoardHarvest, SaysOnWhichPageTheHarvestBrokeOff) {
    struct Case {
        const char* what;
        int failingPage;
        int errorStatus;  // 0: the server is gone from that page on
    };
    const Case cases[] = {
        {"the server dies after page 4", 5, 0},
        {"page 3 answers 404", 3, 404},
        {"page 3 answers 500", 3, 500},
        {"page 1 answers 503", 1, 503},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedForum board;
        for (int page = 1; page <= 20; ++page) {
            const int status = page == c.failingPage ? c.errorStatus : 200;
            // An error status makes a page fail even though it holds a listing. For status 0 the
            // page is scripted with 200, and the forum dies after the page before it instead.
            board.setPage(path(5, page), listingPage(5, page, 2, "20"), status == 0 ? 200 : status);
        }
        if (c.errorStatus == 0) {
            board.dieAfter(path(5, c.failingPage - 1));
        }
        ui::MainWindowControls window;
        ProgramGlobals shared;
        WorkerThreads workers;
        AppContext context{window, shared, workers, board.host(), cookieStore};
        shared.CurrentBoardId.set(gbk("5"));
        window.按钮EX1.setDisabled(true);
        StopSignal stop;

        HarvestBoard(context, stop);

        // When the server is gone, the failing page's request never arrives, so one request fewer
        // is seen. Only the titles of the pages before the failure are counted.
        const int served = c.errorStatus == 0 ? c.failingPage - 1 : c.failingPage;
        EXPECT_EQ(static_cast<int>(board.requests().size()), served);
        const int titlesBefore = 2 * (c.failingPage - 1);  // nothing of the failed page
        EXPECT_EQ(window.列表框EX1.count(), titlesBefore);
        EXPECT_EQ(window.标签EX1.text(), failedOn(c.failingPage, titlesBefore));
        EXPECT_FALSE(window.按钮EX1.disabled());
    }
}

TEST_F(BoardHarvest, SaysThatTheFirstPageFailedWhenThereIsNoForum) {
    // The forum is destroyed at the end of this block, so the harvest is given the host of a forum
    // that no longer runs.
    Text noForum;
    {
        const ScriptedForum gone;
        noForum = gone.host();
    }
    ui::MainWindowControls window;
    ProgramGlobals shared;
    WorkerThreads workers;
    AppContext context{window, shared, workers, noForum, cookieStore};
    shared.CurrentBoardId.set(gbk("5"));
    StopSignal stop;

    HarvestBoard(context, stop);

    EXPECT_EQ(window.标签EX1.text(), failedOn(1, 0));
    EXPECT_EQ(window.列表框EX1.count(), 0);
    EXPECT_FALSE(window.按钮EX1.disabled());
}

TEST_F(BoardHarvest, AddsAPairOnlyForAMatchWithATitle) {
    std::string html = "<table>\n";
    html +=
        "<tr><td><a href=\"thread-1-1-1.html\" class=\"other\" >no title marker</a></td></tr>\n";
    html += ThreadLine("thread-2-1-1.html", "");
    html += "<tr><th><a class=\"xst\" >no link</a></th></tr>\n";
    html += "<tr><th><A HREF=\"thread-4-1-1.html\" CLASS=\"XST\" >capitals</A></th></tr>\n";
    html += "<tr><th><a href=\"thread-5-1-1.html\" class=\"xst\">no blank</a></th></tr>\n";
    html += ThreadLine("thread-6-1-1.html", "中文 title");
    forum.setPage(path(1, 1), html + "</table>\n");

    harvest("1");

    const Text host = forum.host();
    // Only title-class anchors with a blank before the closing bracket give pairs. The line
    // without the class, the empty title and the one without the blank give none. Capitals still
    // match, and an anchor with no href gives the host and a bare slash as its link.
    EXPECT_EQ(pairs(), (Pairs{{gbk("no link"), host + "/"_t},
                              {gbk("capitals"), host + "/thread-4-1-1.html"_t},
                              {"中文 title"_t, host + "/thread-6-1-1.html"_t}}));
}

TEST_F(BoardHarvest, KeepsTitlesThatEndInAEuroSign) {
    std::string html = "<table>\n";
    html += ThreadLine("thread-1-1-1.html", "Price 100€");
    html += ThreadLine("thread-2-1-1.html", "价格 €");
    forum.setPage(path(1, 1), html + "</table>\n");

    harvest("1");

    const Text host = forum.host();
    // Both titles keep their final euro sign; the expected texts are written in gbk bytes.
    EXPECT_EQ(pairs(), (Pairs{{gbk("Price 100\x80"), host + "/thread-1-1-1.html"_t},
                              {gbk("\xBC\xDB\xB8\xF1 \x80"), host + "/thread-2-1-1.html"_t}}));
}

TEST_F(BoardHarvest, AnEmptyBoardIdentifierIsNotRefused) {
    harvest("");
    // An empty id is used as it is, giving /forum--1.html, which fails as page 1.
    EXPECT_EQ(listingRequests(), (std::vector<std::string>{"/forum--1.html"}));
    EXPECT_EQ(statuses().back(), failedOn(1, 0));  // no such page
}

// Boards 1 and 2 in the drop-downs; board 1 is being harvested.
class BoardSwitch : public AppFixture {
protected:
    BoardSwitch() {
        AddItemPair(controls.组合框EX1, gbk("One"), controls.组合框EX3, gbk("1"));
        AddItemPair(controls.组合框EX1, gbk("Two"), controls.组合框EX3, gbk("2"));
        for (int page = 1; page <= 3; ++page) {
            forum.setPage(path(1, page), listingPage(1, page, 4, "3"));
            forum.setPage(path(2, page), listingPage(2, page, 2, "3"));
        }
    }

    // Chooses the item in the board drop-down and then runs the pick handler, as a user's choice
    // would.
    void pick(int index) {
        controls.组合框EX1.pick(index);
        OnBoardPicked(app);
    }
};

TEST_F(BoardSwitch, APickDuringADownloadEmptiesTheListsAtOnceAndNothingOldComesBack) {
    // Holding back page 2 catches board 1's harvest mid-run, with page 1's four pairs listed.
    // Board 2's page 2 is held too, so the state right after the pick can be checked.
    forum.stall(path(1, 2));
    globals.CurrentBoardId.set(gbk("1"));
    globals.HarvestThreadHandle = StartHarvestThread(app);
    ASSERT_TRUE(forum.waitForRequest(path(1, 2)));
    ASSERT_EQ(pairs().size(), 4u);
    const ThreadHandle old = globals.HarvestThreadHandle;
    forum.stall(path(2, 2));

    pick(2);

    // At once, while the old download is still held back by the server.
    EXPECT_EQ(controls.列表框EX1.count(), 0);
    EXPECT_EQ(controls.列表框EX2.count(), 0);
    EXPECT_TRUE(controls.按钮EX1.disabled());
    EXPECT_EQ(globals.CurrentBoardId.get(), gbk("2"));
    EXPECT_NE(globals.HarvestThreadHandle, old);

    // The new harvest starts at page 1 and keeps the button disabled while it runs.
    ASSERT_TRUE(forum.waitForRequest(path(2, 2)));
    EXPECT_TRUE(controls.按钮EX1.disabled());
    old->join();  // the stopped worker's request was cut short
    // The stall never ran out, so the old request ended because its worker was stopped, not
    // because the server let it through.
    EXPECT_FALSE(forum.stallRanOut());

    forum.release();
    waitForHarvest();
    for (const auto& [title, link] : pairs()) {
        EXPECT_EQ(TextFind(title, "帖子 2"_t), 1) << "only board 2's titles";
    }
    EXPECT_EQ(pairs().size(), 6u);
    EXPECT_EQ(controls.标签EX1.text(), finished(6));
    EXPECT_FALSE(controls.按钮EX1.disabled());
    const auto requests = forum.requests();
    // Board 1's page 3 was never asked for, so the stopped harvest fetched nothing after the pick.
    EXPECT_EQ(std::count(requests.begin(), requests.end(), path(1, 3)), 0);
}

TEST_F(BoardSwitch, PickingTheSameBoardAgainRestartsItFromPageOne) {
    globals.CurrentBoardId.set(gbk("1"));
    globals.HarvestThreadHandle = StartHarvestThread(app);
    waitForHarvest();
    ASSERT_EQ(pairs().size(), 12u);
    EXPECT_FALSE(StopThread(app, globals.HarvestThreadHandle)) << "it has ended";

    pick(1);
    waitForHarvest();

    // Picking the same board fetches pages 1 to 3 again, and the count stays at 12, not 24.
    EXPECT_EQ(forum.requests(), (std::vector<std::string>{path(1, 1), path(1, 2), path(1, 3),
                                                          path(1, 1), path(1, 2), path(1, 3)}));
    EXPECT_EQ(pairs().size(), 12u);
    EXPECT_EQ(controls.标签EX1.text(), finished(12));
}

}  // namespace
}  // namespace zorvik::testing_support
