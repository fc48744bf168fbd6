/*
 * Checks how Text keeps bytes, converts literals and UTF-8 into code page 936, compares and joins,
 * and that TextArray counts from one.
 */
#include "core/text.h"

#include <gtest/gtest.h>

#include "core/text_array.h"
#include "support/text_printer.h"

namespace zorvik {
namespace {

// Both gbk on a literal and fromBytes given an explicit length stop at the first zero byte, so a
// leading zero gives an empty Text.
TEST(Text, FromBytesKeepsBytesUpToTheFirstZero) {
    EXPECT_EQ(gbk("ab\0cd").bytes(), "ab");
    EXPECT_EQ(Text::fromBytes(std::string_view("ab\0cd", 5)).length(), 2);
    EXPECT_TRUE(Text::fromBytes(std::string_view("\0x", 2)).empty());
}

TEST(Text, LiteralIsConvertedToCodePage936) {
    EXPECT_EQ("中文"_t, gbk("\xD6\xD0\xCE\xC4"));
    EXPECT_EQ("ZORVIK搜索器"_t, gbk("ZORVIK\xCB\xD1\xCB\xF7\xC6\xF7"));
    EXPECT_EQ("#引号"_t.length(), 5);
    // Taking the address twice shows that both uses of one literal yield the same object.
    EXPECT_EQ(&"中文"_t, &"中文"_t) << "a literal is converted once";
}

TEST(Text, FromUtf8ReplacesWhatCodePage936Lacks) {
    // The one four-byte sequence comes out as two question marks.
    EXPECT_EQ(Text::fromUtf8("a\xF0\x9F\x98\x80z"), gbk("a??z"));  // U+1F600
    EXPECT_EQ(Text::fromUtf8("\xE2\x82\xAC"), gbk("\x80"));        // euro sign
}

TEST(Text, EqualityIsByteWiseAndJoiningConcatenates) {
    EXPECT_NE(gbk("a"), gbk("A"));
    EXPECT_EQ(Text(), gbk(""));
    Text joined = gbk("ab") + "中"_t;
    joined += gbk("c");
    EXPECT_EQ(joined, gbk("ab\xD6\xD0"
                          "c"));
}

TEST(TextArray, IsOneBasedAndGivesEmptyOutsideItsRange) {
    TextArray array;
    array.add(gbk("first"));
    array.add(gbk("second"));
    EXPECT_EQ(array.count(), 2);
    EXPECT_EQ(array.item(1), gbk("first"));
    EXPECT_EQ(array.item(2), gbk("second"));
    // Positions 0 and count() + 1 both give an empty Text rather than failing.
    EXPECT_EQ(array.item(0), Text());
    EXPECT_EQ(array.item(3), Text());
}

}  // namespace
}  // namespace zorvik
