/*
 * Tests DiscoverBoards and OnMainWindowCreated against a scripted forum home page. The page mixes
 * board links in h2 headings with links that are no board. The tests read the results back from
 * the name and id drop-downs, the status label and the requests the forum saw. On window creation
 * the first board is shown, selected and harvested. With no boards, or with a home page that
 * cannot be fetched, the drop-downs stay empty and the harvest still runs with an empty board id.
 */
#include "app/board_discovery.h"

#include <gtest/gtest.h>

#include "app_fixture.h"
#include "support/text_printer.h"

namespace zorvik::testing_support {
namespace {

// Four anchors count: the quoted forum-N-1.html links with a name on the same line, in either
// letter case and with attributes after the href. guide.html, the empty name, the unquoted href
// and the name split by a newline are skipped, and the second board 12 is kept.
const char* const kHomePage =
    "<html><head><title>论坛首页</title></head><body>\n"
    "<div><a href=\"login.php\">登录</a></div>\n"
    "<h2><a href=\"forum-12-1.html\">地图 Maps</a></h2>\n"
    "<H2><A HREF=\"FORUM-7-1.HTML\" title=\"x\">Help</A></H2>\n"
    "<h2><a href=\"guide.html\">Guide</a></h2>\n"
    "<h2><a href=\"forum-3-1.html\"></a></h2>\n"
    "<h2><a href=forum-4-1.html>Unquoted</a></h2>\n"
    "<h2><a href=\"forum-5-1.html\">\nSplit</a></h2>\n"
    "<h2><a href=\"forum-12-1.html\">地图 Maps</a></h2>\n"
    "<h2><a href=\"forum-9-1.html\" class=\"b\">Chat</a></h2>\n"
    "</body></html>\n";

// Reads the items from index 1 through count.
std::vector<Text> items(const ui::ComboboxEx& box) {
    std::vector<Text> result;
    for (int k = 1; k <= box.count(); ++k) {
        result.push_back(box.itemText(k));
    }
    return result;
}

class BoardDiscovery : public AppFixture {};

TEST_F(BoardDiscovery, FindsTheBoardsInPageOrderAndSkipsWhatIsNoBoard) {
    forum.setPage("/", kHomePage);

    DiscoverBoards(app);

    EXPECT_EQ(items(controls.组合框EX1),
              (std::vector<Text>{"地图 Maps"_t, gbk("Help"), "地图 Maps"_t, gbk("Chat")}));
    EXPECT_EQ(items(controls.组合框EX3),
              (std::vector<Text>{gbk("12"), gbk("7"), gbk("12"), gbk("9")}));
    // The label is left with the status written for the last board found.
    EXPECT_EQ(controls.标签EX1.text(), "找到版块:Chat"_t);
    EXPECT_EQ(statuses().size(), 4u) << "one status per board found";
    EXPECT_EQ(forum.requests(), std::vector<std::string>{"/"});
}

TEST_F(BoardDiscovery, TheCreatedWindowShowsTheFirstBoardAndHarvestsIt) {
    forum.setPage("/", kHomePage);

    OnMainWindowCreated(app);

    EXPECT_EQ(controls.组合框EX1.shownText(), "地图 Maps"_t);
    EXPECT_EQ(controls.组合框EX1.selection(), 0);
    EXPECT_EQ(globals.CurrentBoardId.get(), gbk("12"));
    ASSERT_TRUE(globals.HarvestThreadHandle);
    EXPECT_TRUE(forum.waitForRequest("/forum-12-1.html"));
}

TEST_F(BoardDiscovery, AHomePageWithoutBoardsLeavesEverythingEmptyAndStillHarvests) {
    const Text firstStatus = "准备就绪\r\n有什么建议或意见回贴给我哦!!!"_t;
    controls.标签EX1.setText(firstStatus);
    forum.setPage("/", "<html><h2>Nothing here</h2></html>");

    OnMainWindowCreated(app);

    EXPECT_EQ(controls.组合框EX1.count(), 0);
    EXPECT_EQ(controls.组合框EX3.count(), 0);
    EXPECT_EQ(controls.组合框EX1.shownText(), Text());
    EXPECT_EQ(globals.CurrentBoardId.get(), Text());
    // An empty id makes the harvest ask for /forum--1.html, which the forum does not serve, so
    // page 1 fails.
    EXPECT_TRUE(forum.waitForRequest("/forum--1.html"));
    waitForHarvest();
    EXPECT_EQ(statuses().at(1), "获取中断,第1页读取失败\r\n已搜寻: 0 条信息"_t)
        << "the first status stays until the harvest writes";
}

TEST_F(BoardDiscovery, WithAHomePageThatCannotBeReadTheFirstHarvestPageFailsAndSaysSo) {
    app.forumHost = gbk("127.0.0.1:1");  // nothing listens there

    OnMainWindowCreated(app);
    waitForHarvest();

    EXPECT_EQ(controls.组合框EX1.count(), 0);
    EXPECT_EQ(controls.组合框EX1.shownText(), Text());
    EXPECT_EQ(controls.标签EX1.text(), "获取中断,第1页读取失败\r\n已搜寻: 0 条信息"_t);
    // The search button is enabled again once the failed harvest has ended.
    EXPECT_FALSE(controls.按钮EX1.disabled());
}

TEST_F(BoardDiscovery, AHomePageThatCannotBeReadGivesNoBoard) {
    app.forumHost = gbk("127.0.0.1:1");  // nothing listens there
    controls.标签EX1.setText(gbk("first"));

    DiscoverBoards(app);

    EXPECT_EQ(controls.组合框EX1.count(), 0);
    // A home page that cannot be fetched writes no status, so the label keeps what it had.
    EXPECT_EQ(controls.标签EX1.text(), gbk("first"));
}

}  // namespace
}  // namespace zorvik::testing_support
