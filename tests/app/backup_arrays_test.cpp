/*
 * Tests BackupArrays, which gathers title and link pairs once each in the order they were first
 * added and hands out Readings that are read by index from 1 to count. The helpers add pairs and
 * then read a Reading back. The tests cover empty texts, repeats, growth to thousands of pairs and
 * clear. They also check that a Reading keeps its pairs after later clears and additions to the
 * backup.
 */
#include "app/backup_arrays.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/text_printer.h"

namespace zorvik {
namespace {

using Pairs = std::vector<std::pair<Text, Text>>;

// Walks the Reading from index 1 through count inclusive; the test below checks 0 and count + 1
// separately, and both give an empty pair.
Pairs pairsOf(const BackupArrays::Reading& reading) {
    Pairs pairs;
    for (int i = 1; i <= reading.count(); ++i) {
        pairs.push_back(reading.pairAt(i));
    }
    return pairs;
}

// Pairs are kept as (title, link), but addPair takes the link first, so the call swaps the two
// bound names.
void add(BackupArrays& backup, const Pairs& pairs) {
    for (const auto& [title, link] : pairs) {
        backup.addPair(link, title);
    }
}

// kFirst holds an empty title and an empty link, to show that empty texts keep their places
// instead of being skipped.
const Pairs kFirst{{"中文 标题"_t, gbk("h/t1")}, {Text(), gbk("h/t2")}, {gbk("x"), Text()}};
const Pairs kSecond{{gbk("Linux news"), gbk("h/t3")}, {"西湖"_t, gbk("h/t4")}};

TEST(BackupArrays, GivesBackEveryPairWholeAndInOrderAndEmptyTextsOutsideThem) {
    BackupArrays backup;
    add(backup, kFirst);

    const BackupArrays::Reading reading = backup.read();
    EXPECT_EQ(pairsOf(reading), kFirst) << "empty titles and links keep their places";
    // Indices outside 1..count give an empty pair rather than failing: 0 lies below the range and
    // 4 is one past the three pairs added.
    EXPECT_EQ(reading.pairAt(0), (std::pair<Text, Text>{}));
    EXPECT_EQ(reading.pairAt(4), (std::pair<Text, Text>{}));
}

TEST(BackupArrays, AddsEachPairOnceInTheOrderOfItsFirstAddition) {
    const std::pair<Text, Text> a{gbk("Linux news"), gbk("h/t1")};
    const std::pair<Text, Text> sameTitle{gbk("Linux news"), gbk("h/t2")};
    const std::pair<Text, Text> sameLink{"西湖"_t, gbk("h/t1")};
    // The title and the link joined would be the same bytes.
    const std::pair<Text, Text> shiftedBytes{gbk("Linux newsh"), gbk("/t1")};
    const std::pair<Text, Text> empty{};
    // Each case lists the pairs added, what addPair returned for each one (true when the pair was
    // new), and what a later read holds.
    struct Case {
        const char* what;
        Pairs added;
        std::vector<bool> taken;
        Pairs held;
    };
    // Only a pair equal in both title and link is a repeat. The shifted case would collide if
    // title and link were compared as one run of bytes. The empty pair repeats only itself, so
    // only its second addition returns false.
    const Case cases[] = {
        {"the same pair again", {a, a}, {true, false}, {a}},
        {"the same title with another link",
         {a, sameTitle, a},
         {true, true, false},
         {a, sameTitle}},
        {"the same link with another title", {a, sameLink}, {true, true}, {a, sameLink}},
        {"bytes moved between title and link", {a, shiftedBytes}, {true, true}, {a, shiftedBytes}},
        {"empty texts", {empty, a, empty}, {true, true, false}, {empty, a}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BackupArrays backup;
        std::vector<bool> taken;
        for (const auto& [title, link] : c.added) {
            taken.push_back(backup.addPair(link, title));
        }
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(pairsOf(backup.read()), c.held);
    }
}

// Enough pairs for the index to grow many times over.
TEST(BackupArrays, KeepsEachOfManyPairsOnceThroughRepeatedBackups) {
    // Titles repeat every 1000 (i % 1000) but every link is distinct, so all 5000 pairs are new,
    // and adding them all a second time must return false for each.
    Pairs many;
    for (int i = 1; i <= 5000; ++i) {
        many.emplace_back(gbk("t") + Text::fromBytes(std::to_string(i % 1000)),
                          gbk("h/") + Text::fromBytes(std::to_string(i)));
    }
    BackupArrays backup;
    add(backup, many);
    int addedAgain = 0;
    for (const auto& [title, link] : many) {
        addedAgain += backup.addPair(link, title) ? 1 : 0;
    }

    EXPECT_EQ(addedAgain, 0);
    EXPECT_EQ(pairsOf(backup.read()), many);
}

TEST(BackupArrays, AClearWithNoReadingLeavesOnlyThePairsAddedAfterIt) {
    BackupArrays backup;
    add(backup, kFirst);
    backup.clear();
    EXPECT_EQ(backup.count(), 0);
    add(backup, kSecond);
    add(backup, kFirst);

    // After clear the count is 0 and the old pairs are forgotten, so kFirst is taken again after
    // kSecond, giving five pairs in that order.
    EXPECT_EQ(pairsOf(backup.read()),
              (Pairs{kSecond[0], kSecond[1], kFirst[0], kFirst[1], kFirst[2]}))
        << "the pairs cleared away are new again";
}

TEST(BackupArrays, AReadingKeepsThePairsItBeganWithThroughClearsAndAdditions) {
    BackupArrays backup;
    add(backup, kFirst);
    const BackupArrays::Reading before = backup.read();
    backup.clear();
    add(backup, kSecond);
    // The copy is made after another clear and addition, yet both it and the first Reading still
    // give kFirst, while the backup itself is empty after the second clear.
    const BackupArrays::Reading copy = before;
    backup.clear();

    EXPECT_EQ(pairsOf(before), kFirst);
    EXPECT_EQ(pairsOf(copy), kFirst);
    EXPECT_EQ(backup.count(), 0);
}

}  // namespace
}  // namespace zorvik
