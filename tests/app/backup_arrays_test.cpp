#include "app/backup_arrays.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/text_printer.h"

namespace zorvik {
namespace {

using Pairs = std::vector<std::pair<Text, Text>>;

Pairs pairsOf(const BackupArrays::Reading& reading) {
    Pairs pairs;
    for (int i = 1; i <= reading.count(); ++i) {
        pairs.push_back(reading.pairAt(i));
    }
    return pairs;
}

void add(BackupArrays& backup, const Pairs& pairs) {
    for (const auto& [title, link] : pairs) {
        backup.addPair(link, title);
    }
}

const Pairs kFirst{{"中文 标题"_t, gbk("h/t1")}, {Text(), gbk("h/t2")}, {gbk("x"), Text()}};
const Pairs kSecond{{gbk("Linux news"), gbk("h/t3")}, {"西湖"_t, gbk("h/t4")}};

TEST(BackupArrays, GivesBackEveryPairWholeAndInOrderAndEmptyTextsOutsideThem) {
    BackupArrays backup;
    add(backup, kFirst);

    const BackupArrays::Reading reading = backup.read();
    EXPECT_EQ(pairsOf(reading), kFirst) << "empty titles and links keep their places";
    EXPECT_EQ(reading.pairAt(0), (std::pair<Text, Text>{}));
    EXPECT_EQ(reading.pairAt(4), (std::pair<Text, Text>{}));
}

TEST(BackupArrays, AClearWithNoReadingLeavesOnlyThePairsAddedAfterIt) {
    BackupArrays backup;
    add(backup, kFirst);
    backup.clear();
    EXPECT_EQ(backup.count(), 0);
    add(backup, kSecond);

    EXPECT_EQ(pairsOf(backup.read()), kSecond);
}

TEST(BackupArrays, AReadingKeepsThePairsItBeganWithThroughClearsAndAdditions) {
    BackupArrays backup;
    add(backup, kFirst);
    const BackupArrays::Reading before = backup.read();
    backup.clear();
    add(backup, kSecond);
    const BackupArrays::Reading copy = before;
    backup.clear();

    EXPECT_EQ(pairsOf(before), kFirst);
    EXPECT_EQ(pairsOf(copy), kFirst);
    EXPECT_EQ(backup.count(), 0);
}

}  // namespace
}  // namespace zorvik
