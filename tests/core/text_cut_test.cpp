/*
 * Tests GBK-aware trimming, lowering and cutting. TextTrim removes ASCII spaces and two-byte
 * full-width spaces only where they begin a character, stepping from the first byte. TextToLower
 * folds only ASCII capitals that are characters of their own. TextLeft, TextRight and TextMiddle
 * count bytes, with TextMiddle starting at 1, and may split a double-byte character.
 */
#include <gtest/gtest.h>

#include "core/text_operations.h"
#include "support/text_printer.h"

namespace zorvik {
namespace {

TEST(TextTrim, RemovesOnlySpacesAndFullWidthSpacesAtBothEnds) {
    // Worked cases: in B0 A1 A1 A1 the first two bytes form one character, so the A1 A1 after it
    // is a full-width space and goes. In A1 A1 A1 x only the first pair is a space, leaving A1 x.
    const std::pair<const char*, const char*> cases[] = {
        {"  a b  ", "a b"},
        {"\xA1\xA1"
         "a\xA1\xA1",
         "a"},
        {" \xA1\xA1 a", "a"},
        {"\ta\r\n", "\ta\r\n"},
        {"   ", ""},
        {"", ""},
        {"\xB0\xA1\xA1\xA1", "\xB0\xA1"},
        // A1 A1 straddling two characters is no full-width space
        {"a\xB0\xA1\xA1", "a\xB0\xA1\xA1"},
        {"\xA1\xA1\xA1x", "\xA1x"},
        // the euro sign and FF are single bytes, so the full-width spaces after them go
        {"\x80\xA1\xA1", "\x80"},
        {"\xA1\xA1\xFF\xA1\xA1", "\xFF"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TextTrim(gbk(text)), gbk(expected));
    }
}

TEST(TextToLower, ChangesOnlyAsciiCapitals) {
    EXPECT_EQ(TextToLower(gbk("ABC xyz \xD6\xD0")), gbk("abc xyz \xD6\xD0"));
    // 0x41 here is the second byte of a character, so it stays a capital; the B after it folds.
    EXPECT_EQ(TextToLower(gbk("\x81\x41"
                              "B")),
              gbk("\x81\x41"
                  "b"));
    // A two-byte letter is not ASCII and stays as it is.
    EXPECT_EQ(TextToLower(gbk("\xA3\xC1")), gbk("\xA3\xC1"));
    EXPECT_EQ(TextToLower(gbk("\x80"
                              "A\xFF"
                              "B")),
              gbk("\x80"
                  "a\xFF"
                  "b"));
}

TEST(TextCut, LeftRightAndMiddleCountBytes) {
    const Text text =
        gbk("ab\xD6\xD0"
            "c");
    EXPECT_EQ(TextLength(text), 5);
    // Three bytes keep "ab" and only the first byte of the two-byte character.
    EXPECT_EQ(TextLeft(text, 3), gbk("ab\xD6"));
    EXPECT_EQ(TextLeft(text, 0), Text());
    EXPECT_EQ(TextLeft(text, -1), Text());
    EXPECT_EQ(TextLeft(text, 9), text);
    EXPECT_EQ(TextRight(text, 2), gbk("\xD0"
                                      "c"));
    EXPECT_EQ(TextRight(text, 0), Text());
    EXPECT_EQ(TextRight(text, 9), text);
    // Starts at byte 2, counting from 1, and takes "b" and the character's first byte.
    EXPECT_EQ(TextMiddle(text, 2, 2), gbk("b\xD6"));
    EXPECT_EQ(TextMiddle(text, 4, 9), gbk("\xD0"
                                          "c"));
    // A start of 0 or past the end, or a length of 0, gives empty text.
    EXPECT_EQ(TextMiddle(text, 0, 2), Text());
    EXPECT_EQ(TextMiddle(text, 6, 1), Text());
    EXPECT_EQ(TextMiddle(text, 1, 0), Text());
}

}  // namespace
}  // namespace zorvik
