/*
 * Checks the code-page conversions. Utf8ToAnsi turns UTF-8 text into code page 936 bytes.
 * TextToWide decodes text into UTF-16 little-endian bytes that end in a zero unit, and WideToText
 * encodes such bytes back, stopping at the first zero unit. One test ties Utf8ToAnsi to running
 * the other two in turn with kGbk.
 */
#include "web/code_page_conversion.h"

#include <gtest/gtest.h>

#include "support/text_printer.h"

namespace zorvik {
namespace {

TEST(Utf8ToAnsi, ConvertsPagesToCodePage936) {
    EXPECT_EQ(Utf8ToAnsi(gbk("\xE4\xB8\xAD\xE6\x96\x87")), gbk("\xD6\xD0\xCE\xC4"));
    EXPECT_EQ(Utf8ToAnsi(gbk("<a href=\"x\">ok</a>")), gbk("<a href=\"x\">ok</a>"));
    EXPECT_EQ(Utf8ToAnsi(Text()), Text());
}

TEST(Utf8ToAnsi, KeepsEverythingAroundInvalidBytes) {
    // Each undecodable stretch becomes one '?', and the valid sequences on both sides still
    // convert; the truncated sequence in the next case also gives a single '?'.
    EXPECT_EQ(Utf8ToAnsi(gbk("\xE4\xB8\xAD\xFF\xE6\x96\x87")), gbk("\xD6\xD0?\xCE\xC4"));
    EXPECT_EQ(Utf8ToAnsi(gbk("ab\xE4\xB8"
                             "cd")),
              gbk("ab?cd"));
    EXPECT_EQ(Utf8ToAnsi(gbk("\xD6\xD0\xCE\xC4")), gbk("????"));  // GBK bytes are no UTF-8
}

TEST(Utf8ToAnsi, GivesWhatTheTwoConversionsGive) {
    for (const char* page : {"\xE4\xB8\xAD x \xF0\x9F\x98\x80 \xFF\xE2\x82\xAC", "plain", ""}) {
        SCOPED_TRACE(page);
        EXPECT_EQ(Utf8ToAnsi(gbk(page)), WideToText(TextToWide(gbk(page)), kGbk));
    }
}

TEST(TextToWide, GivesLittleEndianUnitsAndAZeroUnit) {
    EXPECT_EQ(TextToWide(gbk("A")), (ByteSet{0x41, 0, 0, 0}));
    EXPECT_EQ(TextToWide(Text()), (ByteSet{0, 0}));
    EXPECT_EQ(TextToWide(gbk("\xE4\xB8\xAD")), (ByteSet{0x2D, 0x4E, 0, 0}));
    EXPECT_EQ(TextToWide(gbk("\xD6\xD0"), kGbk), (ByteSet{0x2D, 0x4E, 0, 0}));
    // An unknown code page gives an empty byte set, without even the zero unit.
    EXPECT_EQ(TextToWide(gbk("A"), 12345), ByteSet());
}

TEST(WideToText, StopsAtTheFirstZeroUnit) {
    EXPECT_EQ(WideToText(ByteSet{0x2D, 0x4E, 0x41, 0, 0, 0, 0x42, 0, 0, 0}, kGbk), gbk("\xD6\xD0"
                                                                                       "A"));
    EXPECT_EQ(WideToText(ByteSet{0x2D, 0x4E, 0, 0}), gbk("\xD6\xD0"));  // code page 0 is 936
    EXPECT_EQ(WideToText(ByteSet{0x2D, 0x4E, 0, 0}, kUtf8), gbk("\xE4\xB8\xAD"));
    EXPECT_EQ(WideToText(ByteSet{}), Text());
    EXPECT_EQ(WideToText(ByteSet{0x41, 0, 0, 0}, 12345), Text());
}

}  // namespace
}  // namespace zorvik
