/*
 * Tests the search (确定) and read-back (读回) handlers against the fixture's controls. A search first
 * backs up the listed title/link pairs into globals.Backup, then lists the backed-up pairs whose
 * title holds the keyword in any case; a read-back relists the whole backup. searchFor and
 * readBack call a handler and then waitForWorkers, so each assertion sees finished state. The
 * cases check that the backup holds each pair once across repeated clicks, board switches and
 * races between the two clicks on 20000-pair lists. They also check how an open preview or a
 * running harvest meets these clicks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <unordered_set>

#include "app/board_harvest.h"
#include "app/read_back.h"
#include "app/search_button.h"
#include "app/title_list.h"
#include "app_fixture.h"
#include "core/number_text.h"
#include "core/text_operations.h"
#include "support/text_printer.h"

namespace zorvik::testing_support {
namespace {

using Pairs = std::vector<std::pair<Text, Text>>;

const Text& kBackupStarted() {
    return "开始备份,请耐心等待\r\n你知道吗?拖动窗口在屏幕边可以收缩哦!"_t;
}

// The final status of a search that found `count` pairs; searchDone(3), for example, ends with
// 一共搜索到:3条目!
Text searchDone(int count) {
    return "搜索完成!\r\n一共搜索到:"_t + ToText(count) + "条目!"_t;
}

// Equal pairs in the same order; on a long list the message names the first
// pair that differs rather than every pair.
::testing::AssertionResult SamePairs(const Pairs& actual, const Pairs& expected) {
    // std::mismatch over both ranges stops at the first unequal pair or where the shorter list
    // runs out, so a difference in length is reported at that position.
    const auto differ =
        std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    if (differ.first == actual.end() && differ.second == expected.end()) {
        return ::testing::AssertionSuccess();
    }
    const auto at = differ.first - actual.begin();
    auto failure = ::testing::AssertionFailure()
                   << actual.size() << " pairs where " << expected.size() << " were expected; pair "
                   << at + 1 << " differs";
    // When the lists differ only in length, one side is at its end; only the side that still has a
    // pair is printed.
    if (differ.first != actual.end()) {
        failure << ": " << ::testing::PrintToString(*differ.first);
    }
    if (differ.second != expected.end()) {
        failure << " where " << ::testing::PrintToString(*differ.second) << " was expected";
    }
    return failure;
}

// The reading is indexed from 1 through count(), and the pairs are copied in that order.
Pairs backupOf(const ProgramGlobals& globals) {
    const BackupArrays::Reading backup = globals.Backup.read();
    Pairs pairs;
    for (int i = 1; i <= backup.count(); ++i) {
        pairs.push_back(backup.pairAt(i));
    }
    return pairs;
}

// A harvested board of five threads; the search button is enabled, as after
// the harvest's end.
class Search : public AppFixture {
protected:
    Search() {
        addPairs(harvested);
        // Read-back starts disabled, so the tests can see that a search enables it and that an
        // empty keyword leaves it off.
        controls.按钮EX2.setDisabled(true);
    }

    // Sets the keyword box, clicks 确定 and waits for the workers, so the lists and the status are
    // final when it returns.
    void searchFor(const Text& keyword) {
        controls.编辑框EX1.setText(keyword);
        OnSearchButtonClicked(app);
        waitForWorkers();
    }
    void readBack() {
        OnReadBackClicked(app);
        waitForWorkers();
    }

    // Indices 0, 2 and 4 hold linux in some case, 1 and 4 hold 中文, and 3 has no blank.
    const Pairs harvested{
        {gbk("Linux kernel news"), gbk("h/t1")}, {"中文 标题"_t, gbk("h/t2")},
        {gbk("LINUX on laptops"), gbk("h/t3")},  {gbk("no-blank"), gbk("h/t4")},
        {"linux 中文"_t, gbk("h/t5")},
    };
};

TEST_F(Search, FindsTheBackedUpTitlesThatHoldTheKeywordInEitherCase) {
    searchFor(gbk("linux"));

    EXPECT_EQ(backupOf(globals), harvested) << "the backup holds what the lists showed";
    EXPECT_EQ(pairs(), (Pairs{harvested[0], harvested[2], harvested[4]})) << "in backup order";
    // Four status texts in this order: the backup's start, its end, the search's start and the
    // result count.
    EXPECT_EQ(statuses(), (std::vector<Text>{kBackupStarted(), "备份完成,开始搜索"_t,
                                             "搜索开始......"_t, searchDone(3)}));
    EXPECT_FALSE(controls.编辑框EX1.disabled());
    EXPECT_FALSE(controls.按钮EX1.disabled());
    EXPECT_FALSE(controls.组合框EX1.disabled());
    EXPECT_FALSE(controls.按钮EX2.disabled()) << "a search enables the read-back";
    EXPECT_TRUE(services.messageBoxes.empty());
}

TEST_F(Search, KeywordsAreUsedAsTheyStand) {
    struct Case {
        const char* what;
        Text keyword;
        Pairs found;
    };
    // A single blank matches every title except no-blank; LAPTOP finds laptops in harvested[2].
    const Case cases[] = {
        {"one blank", gbk(" "), {harvested[0], harvested[1], harvested[2], harvested[4]}},
        {"capitals", gbk("LAPTOP"), {harvested[2]}},
        {"Chinese", "中文"_t, {harvested[1], harvested[4]}},
        // D0 CE would be the second byte of 中 (D6 D0) and the first of 文 (CE C4).
        {"the bytes across two characters", Text::fromBytes("\xD0\xCE"), {}},
        {"nothing matches", gbk("windows"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The lists are refilled for each case, but the backup carries over from one case to the
        // next.
        ClearBoth(controls.列表框EX1, controls.列表框EX2);
        addPairs(harvested);

        searchFor(c.keyword);

        EXPECT_EQ(pairs(), c.found);
        EXPECT_EQ(controls.标签EX1.text(), searchDone(static_cast<int>(c.found.size())));
    }
}

TEST_F(Search, AnEmptyKeywordOnlyShowsTheMessageBox) {
    controls.标签EX1.setText(gbk("before"));
    // An empty keyword stops before any backup: the backup stays at 0 pairs, the status keeps its
    // text and read-back stays disabled.
    searchFor(Text());

    EXPECT_EQ(services.messageBoxes, std::vector<Text>{"请输入要搜索的内容"_t});
    EXPECT_EQ(pairs(), harvested);
    EXPECT_EQ(globals.Backup.count(), 0);
    EXPECT_FALSE(controls.编辑框EX1.disabled());
    EXPECT_FALSE(controls.按钮EX1.disabled());
    EXPECT_FALSE(controls.组合框EX1.disabled());
    EXPECT_TRUE(controls.按钮EX2.disabled());
    EXPECT_EQ(controls.标签EX1.text(), gbk("before"));
}

TEST_F(Search, ReadBackBringsBackWhatTheListsShowedBeforeTheSearch) {
    // windows matches nothing, so the lists are empty before the read-back.
    searchFor(gbk("windows"));
    ASSERT_TRUE(pairs().empty());

    readBack();

    EXPECT_EQ(pairs(), harvested);
    EXPECT_EQ(controls.标签EX1.text(), "读回成功!"_t);
    EXPECT_TRUE(controls.按钮EX2.disabled());
    EXPECT_EQ(backupOf(globals), harvested) << "a read-back leaves the backup as it is";
}

// The backup keeps every pair it has seen, once: nothing a search does can
// lose a pair, and no title shows twice however searches and read-backs
// follow one another.
TEST_F(Search, SearchesAndReadBacksWorkOnEveryPairEverShown) {
    const Text kReadBack;  // a step with no keyword reads back
    struct Case {
        const char* what;
        std::vector<Text> steps;
        Pairs shown;
    };
    const Pairs all = harvested;
    const Case cases[] = {
        {"a search that found nothing, then another search",
         {gbk("windows"), gbk("linux")},
         {harvested[0], harvested[2], harvested[4]}},
        {"a search that found nothing, then a read-back", {gbk("windows"), kReadBack}, all},
        {"a second search searches every pair, not the first result",
         {gbk("linux"), "中文"_t},
         {harvested[1], harvested[4]}},
        // as when Enter clicks the search button twice on a short list
        {"the same search twice",
         {gbk("linux"), gbk("LINUX")},
         {harvested[0], harvested[2], harvested[4]}},
        {"a search after a read-back",
         {gbk("linux"), kReadBack, gbk("linux")},
         {harvested[0], harvested[2], harvested[4]}},
        {"a read-back after two searches", {gbk("windows"), gbk("linux"), kReadBack}, all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty backup and the harvested lists, so the backup must end
        // with the five pairs, once each, however many steps ran.
        globals.Backup.clear();
        ClearBoth(controls.列表框EX1, controls.列表框EX2);
        addPairs(harvested);

        for (const Text& step : c.steps) {
            step.empty() ? readBack() : searchFor(step);
        }

        EXPECT_EQ(pairs(), c.shown);
        EXPECT_EQ(backupOf(globals), harvested) << "each pair once, in list order";
    }
}

// After a board switch a search and a read-back also take in the pairs of
// the boards backed up before.
TEST_F(Search, ABoardSwitchKeepsTheBoardsBackedUpBefore) {
    // harvested[1] is on both boards, so a read-back must list it only once.
    const Pairs otherBoard{
        {gbk("other linux"), gbk("h/o1")}, {gbk("other"), gbk("h/o2")}, harvested[1]};
    searchFor(gbk("linux"));
    ClearBoth(controls.列表框EX1, controls.列表框EX2);  // the switch, then its harvest
    addPairs(otherBoard);

    searchFor(gbk("linux"));
    // The second search also backs up the other board; harvested[1] is already held, and other
    // linux is the only new match, listed after the first board's pairs.
    EXPECT_EQ(pairs(), (Pairs{harvested[0], harvested[2], harvested[4], otherBoard[0]}));

    readBack();
    Pairs both = harvested;
    // Only the first two pairs of otherBoard are new; the third equals harvested[1].
    both.insert(both.end(), otherBoard.begin(), otherBoard.begin() + 2);
    EXPECT_EQ(pairs(), both) << "a pair both boards showed comes back once";
}

// 确定 and 读回 clicked close together, on lists large enough for the two to
// overlap: as after a search on one board and a switch to another, the
// backup holds one board and the lists show the other.
class OverlappingClicks : public AppFixture {
protected:
    static constexpr int kPairs = 20000;

    enum class Click { Search, ReadBack };

    OverlappingClicks() {
        // backedUp holds board a's 20000 pairs and shown holds board b's, except that every tenth
        // pair is board a's and already held, so a full backup adds 18000 new pairs.
        for (int i = 1; i <= kPairs; ++i) {
            backedUp.push_back(pairOf("a", i));
            // Every tenth pair of this board is held by the backup already.
            shown.push_back(i % 10 == 0 ? pairOf("a", i) : pairOf("b", i));
        }
        // The keyword matches the " Key" suffix in any case.
        controls.编辑框EX1.setText(gbk("key"));
    }

    static std::pair<Text, Text> pairOf(const char* board, int i) {
        const Text name = gbk(board) + ToText(i);
        // Every third index gets a title ending in " Key": i = 3 on board a gives the title a3 Key
        // with the link h/a3; a link never has the suffix.
        return {i % 3 == 0 ? name + gbk(" Key") : name, gbk("h/") + name};
    }

    // Sets up what a search on board a followed by a switch to board b would leave: the backup
    // holds board a, the lists show board b, read-back is enabled and the status is blank.
    void showTheOtherBoard() {
        globals.Backup.clear();
        for (const auto& [title, link] : backedUp) {
            // addPair takes the link first, then the title, the reverse of the order in the pairs.
            globals.Backup.addPair(link, title);
        }
        ClearBoth(controls.列表框EX1, controls.列表框EX2);
        addPairs(shown);
        controls.标签EX1.setText(Text());
        controls.按钮EX2.setDisabled(false);
    }

    // Clicks `click`; a search's click also records what the lists showed.
    void clickOn(Click click) {
        if (click == Click::Search) {
            // Recorded before the click, because the search's backup takes in what the lists show
            // at that moment.
            shownAtSearch = pairs();
            OnSearchButtonClicked(app);
        } else {
            OnReadBackClicked(app);
        }
    }

    bool statusIs(const Text& status) const { return controls.标签EX1.text() == status; }
    bool searchShowing() const {
        return statusIs("搜索开始......"_t) && controls.列表框EX1.count() > 0;
    }
    // TextFind returns 1 when the text starts with the needle, so this holds once the status
    // begins with 搜索完成!
    bool searchEnded() const { return TextFind(controls.标签EX1.text(), "搜索完成!"_t) == 1; }
    // Partway through a read-back: some but not all backup pairs are listed, and the first one is
    // a1, which a read-back lists first and which a search for key would not list.
    bool readBackShowing() const {
        const int count = controls.列表框EX1.count();
        return count > 0 && count < globals.Backup.count() &&
               controls.列表框EX1.itemText(1) == backedUp.front().first;
    }

    Pairs backedUp;
    Pairs shown;
    Pairs shownAtSearch;
};

TEST_F(OverlappingClicks, KeepEveryPairShownAndShowWhatTheLastClickAsksFor) {
    // Board a's 20000 pairs plus the 18000 of board b that are not held already: 38000.
    const int fullBackup = kPairs + kPairs - kPairs / 10;
    struct Case {
        const char* what;
        Click first;
        // When the second click comes (checked under the controls' lock,
        // which serves the workers and this test in turn): none, once the
        // first click's workers have ended.
        std::function<bool()> secondNow;
        // The first click got past that point without it being seen.
        std::function<bool()> missed;
    };
    // Used where secondNow fires at once or is null, so the polling loop never calls it.
    const auto never = [] { return false; };
    const Case cases[] = {
        {"读回 right after 确定", Click::Search, [] { return true; }, never},
        {"读回 during the backup", Click::Search,
         [&] { return globals.Backup.count() > kPairs && globals.Backup.count() < fullBackup; },
         [&] { return globals.Backup.count() == fullBackup; }},
        {"读回 while the search fills the lists", Click::Search, [&] { return searchShowing(); },
         [&] { return searchEnded(); }},
        {"读回 after the search", Click::Search, nullptr, never},
        {"确定 right after 读回", Click::ReadBack, [] { return true; }, never},
        {"确定 while the read-back fills the lists", Click::ReadBack,
         [&] { return readBackShowing(); }, [&] { return statusIs("读回成功!"_t); }},
        {"确定 after the read-back", Click::ReadBack, nullptr, never},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Click second = c.first == Click::Search ? Click::ReadBack : Click::Search;
        bool overlapped = false;
        // Retries, up to 20 times, whenever the first click's work passed the chosen point before
        // a poll saw it.
        for (int attempt = 0; attempt < 20 && !overlapped; ++attempt) {
            showTheOtherBoard();
            bool clicked = false;
            // The first click and the check run under the controls' lock, so the first click's
            // workers cannot move on between the two.
            controls.hub.read([&] {
                clickOn(c.first);
                if (c.secondNow && c.secondNow()) {
                    clickOn(second);
                    clicked = overlapped = true;
                }
                return 0;
            });
            if (!c.secondNow) {
                waitForWorkers();
                clickOn(second);
                clicked = overlapped = true;
            }
            // Polls under the lock and clicks as soon as the point is reached; if missed() holds
            // first, this attempt ends without overlap and is retried.
            while (!clicked) {
                controls.hub.read([&] {
                    if (c.secondNow()) {
                        clickOn(second);
                        clicked = overlapped = true;
                    } else if (c.missed()) {
                        clicked = true;
                    }
                    return 0;
                });
            }
            waitForWorkers();
        }
        ASSERT_TRUE(overlapped) << "the first click's work always got past the point";

        // The expected backup is board a's pairs, then each pair shown at 确定 that is not held yet,
        // in list order: a10 is skipped and b1 is appended.
        Pairs backup = backedUp;
        std::unordered_set<std::string> held;
        // The title and the link, joined by a newline, form the key for spotting duplicates.
        const auto key = [](const std::pair<Text, Text>& pair) {
            return std::string(pair.first.bytes()) + '\n' + std::string(pair.second.bytes());
        };
        for (const auto& pair : backup) {
            held.insert(key(pair));
        }
        for (const auto& pair : shownAtSearch) {
            if (held.insert(key(pair)).second) {
                backup.push_back(pair);
            }
        }
        EXPECT_TRUE(SamePairs(backupOf(globals), backup)) << "every pair shown at 确定, each once";
        // When a read-back comes last, it lists the whole backup and disables 读回; when a search
        // comes last, it lists the backup's Key titles and leaves 读回 enabled.
        if (second == Click::ReadBack) {
            EXPECT_TRUE(SamePairs(pairs(), backup));
            EXPECT_EQ(controls.标签EX1.text(), "读回成功!"_t);
            EXPECT_TRUE(controls.按钮EX2.disabled());
        } else {
            Pairs found;
            std::copy_if(backup.begin(), backup.end(), std::back_inserter(found),
                         [](const auto& pair) { return TextFind(pair.first, gbk(" Key")) != -1; });
            EXPECT_TRUE(SamePairs(pairs(), found));
            EXPECT_EQ(controls.标签EX1.text(), searchDone(controls.列表框EX1.count()));
            EXPECT_FALSE(controls.按钮EX2.disabled());
        }
        EXPECT_FALSE(controls.编辑框EX1.disabled());
        EXPECT_FALSE(controls.按钮EX1.disabled());
        EXPECT_FALSE(controls.组合框EX1.disabled());
    }
}

TEST_F(Search, AClickWhileAPreviewIsShownOnlyClosesIt) {
    controls.列表框EX1.select(2);
    OnTitleRightClicked(app, 4);
    ASSERT_EQ(globals.PreviewShown, 1);
    controls.编辑框EX1.setText(gbk("linux"));

    // With the preview open, this click closes it, sets the caption back to 确定 and the status to
    // 准备就绪, and runs no backup or search.
    OnSearchButtonClicked(app);
    waitForWorkers();

    EXPECT_EQ(globals.PreviewShown, 0);
    EXPECT_FALSE(controls.超文本浏览框1.visible());
    EXPECT_EQ(controls.超文本浏览框1.lastNavigation().address, Text());
    EXPECT_EQ(controls.按钮EX1.caption(), "确定"_t);
    EXPECT_FALSE(controls.编辑框EX1.disabled());
    EXPECT_EQ(controls.标签EX1.text(), "准备就绪"_t);
    EXPECT_EQ(pairs(), harvested) << "no search ran";
    EXPECT_EQ(globals.Backup.count(), 0);
    EXPECT_TRUE(services.messageBoxes.empty());
}

TEST_F(Search, APreviewOpenedDuringASearchStaysUntilTheNextClick) {
    controls.编辑框EX1.setText(gbk("linux"));
    // Under the controls' lock the backup cannot write its first status
    // before the preview is open.
    controls.hub.read([&] {
        OnSearchButtonClicked(app);
        controls.列表框EX1.select(1);
        // The preview opens while the search's workers are held at the lock, so they run only
        // after it is open.
        OnTitleRightClicked(app, 1);
        return 0;
    });
    waitForWorkers();

    EXPECT_FALSE(controls.编辑框EX1.disabled());
    EXPECT_FALSE(controls.按钮EX1.disabled());
    // The caption 返回 shows the preview is still open after the search's workers have ended.
    EXPECT_EQ(controls.按钮EX1.caption(), "返回"_t);
    EXPECT_TRUE(controls.超文本浏览框1.visible());

    // This click closes the preview instead of searching again, so the lists keep the first
    // result.
    OnSearchButtonClicked(app);
    waitForWorkers();
    EXPECT_FALSE(controls.超文本浏览框1.visible());
    EXPECT_EQ(controls.标签EX1.text(), "准备就绪"_t);
    EXPECT_EQ(pairs(), (Pairs{harvested[0], harvested[2], harvested[4]})) << "no second search";
}

// The read-back button stays enabled across a board switch, so a read-back
// can empty and refill the lists while a harvest appends to them.
TEST_F(Search, AReadBackDuringAHarvestKeepsEveryTitleWithItsLink) {
    // The search enables 读回 and fills the backup with the five harvested pairs.
    searchFor(gbk("linux"));
    std::string page;
    // Pages 1 and 2 carry the same 20 thread lines; with page 2 stalled, the harvest waits in the
    // middle of the board.
    for (int t = 1; t <= 20; ++t) {
        page +=
            ThreadLine("thread-" + std::to_string(t) + ".html", "harvested " + std::to_string(t));
    }
    forum.setPage("/forum-9-1.html", page + LastPageLine(9, "2"));
    forum.setPage("/forum-9-2.html", page + LastPageLine(9, "2"));
    forum.stall("/forum-9-2.html");
    globals.CurrentBoardId.set(gbk("9"));
    // waitForRequest returns once page 2 has been asked for, by which time page 1 has been
    // fetched.
    globals.HarvestThreadHandle = StartHarvestThread(app);
    ASSERT_TRUE(forum.waitForRequest("/forum-9-2.html"));

    OnReadBackClicked(app);
    // Page 2 comes in once the read-back is over.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Waits up to 20 s for the read-back to finish before page 2 is released.
    while (controls.标签EX1.text() != "读回成功!"_t &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Releasing page 2 lets the harvest append its 20 titles after the backup.
    forum.release();
    waitForWorkers();

    const Pairs shown = pairs();
    // Page 1's titles are gone with the read-back: the 5 backed-up pairs plus the 20 from page 2
    // make 25.
    EXPECT_EQ(shown.size(), harvested.size() + 20u) << "the backup, then page 2";
    for (const auto& [title, link] : shown) {
        const Text harvestedTitle = gbk("harvested ");
        if (TextFind(title, harvestedTitle) == 1) {
            // TextMiddle takes up to 9 characters starting just after the prefix, counting from 1,
            // so harvested 12 gives 12.
            const Text number = TextMiddle(title, harvestedTitle.length() + 1, 9);
            // Each harvested title must keep the link of its own thread, host/thread-N.html.
            EXPECT_EQ(link, forum.host() + gbk("/thread-") + number + gbk(".html"));
        } else {
            // Any other title must be one of the backed-up pairs, link included.
            EXPECT_NE(std::find(harvested.begin(), harvested.end(), std::pair(title, link)),
                      harvested.end());
        }
    }
}

}  // namespace
}  // namespace zorvik::testing_support
