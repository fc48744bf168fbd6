#include "core/code_page.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace zorvik::codepage {
namespace {

TEST(CodePage, ConvertsBetweenUtf8Utf16AndGbk) {
    EXPECT_EQ(Utf8ToGbk("\xE4\xB8\xAD\xE6\x96\x87 ok"), "\xD6\xD0\xCE\xC4 ok");
    EXPECT_EQ(GbkToUtf16("\xD6\xD0\xCE\xC4 ok"), u"中文 ok");
    EXPECT_EQ(Utf16ToGbk(u"中文 ok"), "\xD6\xD0\xCE\xC4 ok");
    EXPECT_EQ(Utf16ToUtf8(u"中文 ok"), "中文 ok");
    EXPECT_EQ(Utf8ToUtf16("中文 ok"), u"中文 ok");
    EXPECT_EQ(Utf8ToGbk("\xE3\x80\x80"), "\xA1\xA1");  // full-width space
    EXPECT_EQ(GbkToUtf16("\x80"), u"\u20AC");          // euro sign, one byte
}

TEST(CodePage, ReplacesEachMaximalIllFormedUtf8SubpartOnce) {
    const std::pair<const char*, std::u16string> cases[] = {
        {"a\xFF"
         "b",
         u"a\uFFFDb"},
        {"\xE4\xB8"
         "A",
         u"\uFFFDA"},                             // truncated three-byte sequence
        {"\xE4\xB8", u"\uFFFD"},                  // truncated at the end
        {"\xC0\xAF", u"\uFFFD\uFFFD"},            // overlong: two invalid bytes
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // an encoded surrogate
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
    };
    for (const auto& [utf8, expected] : cases) {
        SCOPED_TRACE(utf8);
        EXPECT_EQ(Utf8ToUtf16(utf8), expected);
    }
}

TEST(CodePage, MarksWhatCodePage936CannotHold) {
    EXPECT_EQ(Utf16ToGbk(u"a\uFFFDb"), "a?b");
    EXPECT_EQ(Utf16ToGbk(u"\U0001F600"), "??");
    EXPECT_EQ(GbkToUtf16("\xFF"
                         "a"),
              u"\uFFFDa");
    EXPECT_EQ(GbkToUtf16("\xD6"), u"\uFFFD");  // lead byte at the end
    EXPECT_EQ(GbkToUtf16("\xD6"
                         "1"),
              u"\uFFFD"
              "1");  // '1' is no second byte
}

// As iconv's CP936 has them: 80 is the euro sign, one byte, both ways; FF is
// no character and no character becomes FF. Neither takes the byte after it.
TEST(CodePage, TheEuroSignAndFFAreSingleBytesBothWays) {
    EXPECT_EQ(GbkToUtf16("\x80<"), u"\u20AC<");
    EXPECT_EQ(Utf16ToGbk(u"\u20AC<"), "\x80<");
    EXPECT_EQ(Utf8ToGbk("100\xE2\x82\xAC</a>"), "100\x80</a>");
    EXPECT_EQ(GbkToUtf16("\xFF<"), u"\uFFFD<");
    EXPECT_EQ(GbkToUtf16("\x80\xA1\xA1"), u"\u20AC\u3000");
    EXPECT_EQ(GbkToUtf16("\xFF\xA1\xA1"), u"\uFFFD\u3000");
    EXPECT_EQ(Utf16ToGbk(u"\uF8F5"), "?");  // the private-use character some tables give FF
}

TEST(CodePage, DirectUtf8ToGbkMatchesTheWayThroughUtf16) {
    std::mt19937 random(936);
    const std::string pieces[] = {"a",
                                  "Z",
                                  " ",
                                  "<a href=",
                                  "\xE4\xB8\xAD",
                                  "\xE6\x96\x87",
                                  "\xF0\x9F\x98\x80",
                                  "\xE2\x82\xAC",
                                  "\xC3\xA9",
                                  "\xFF",
                                  "\xE4",
                                  "\x80",
                                  "\xED\xA0\x80",
                                  "\xEF\xBB\xBF"};
    for (int round = 0; round < 2000; ++round) {
        std::string utf8;
        const int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i) {
            utf8 += pieces[random() % std::size(pieces)];
        }
        SCOPED_TRACE(utf8);
        ASSERT_EQ(Utf8ToGbk(utf8), Utf16ToGbk(Utf8ToUtf16(utf8)));
    }
}

TEST(CodePage, TellsTheByteOffsetOfEveryUtf16Unit) {
    struct Case {
        std::string gbk;
        std::u16string utf16;
        std::vector<std::uint32_t> offsets;
    };
    const Case cases[] = {
        {"", u"", {0}},
        {"ab", u"ab", {0, 1, 2}},
        {"\xD6\xD0"
         "a"
         "\xCE\xC4",
         u"\u4E2D"
         "a"
         "\u6587",
         {0, 2, 3, 5}},                    // 中a文
        {"\x80x", u"\u20ACx", {0, 1, 2}},  // one-byte euro sign
        {"\x80<\xFF<", u"\u20AC<\uFFFD<", {0, 1, 2, 3, 4}},
        {"\xFF\xD6", u"\uFFFD\uFFFD", {0, 1, 2}},  // invalid byte, then a lead at the end
        {"\xD6"
         "1",
         u"\uFFFD"
         "1",
         {0, 1, 2}},  // '1' is no second byte
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gbk);
        GbkUnitOffsets offsets;
        offsets.reset(1000);  // whatever was there goes
        offsets.markPair(0);
        EXPECT_EQ(GbkToUtf16(c.gbk, offsets), c.utf16);
        for (std::size_t unit = 0; unit < c.offsets.size(); ++unit) {
            EXPECT_EQ(offsets.byteOffset(unit), c.offsets[unit]) << "unit " << unit;
        }
        EXPECT_EQ(GbkToUtf16(c.gbk), c.utf16);
    }
}

TEST(CodePage, KeepsTheByteOffsetsOfLongMixedTexts) {
    // characters whose width does not depend on their neighbours
    const std::string pieces[] = {"a", "\xD6\xD0", "\x80", "\xFF", "0123456789abcdefghij"};
    std::mt19937 random(936);
    for (int round = 0; round < 50; ++round) {
        std::string gbk;
        std::vector<std::size_t> expected;  // the offset of every unit, then the length
        const int length = static_cast<int>(random() % 400);
        for (int i = 0; i < length; ++i) {
            const std::string& piece = pieces[random() % std::size(pieces)];
            const std::size_t characters = piece.size() == 2 ? 1 : piece.size();
            for (std::size_t c = 0; c < characters; ++c) {
                expected.push_back(gbk.size() + c);
            }
            gbk += piece;
        }
        expected.push_back(gbk.size());
        GbkUnitOffsets offsets;
        const std::u16string units = GbkToUtf16(gbk, offsets);
        ASSERT_EQ(units.size() + 1, expected.size());
        for (std::size_t unit = 0; unit < expected.size(); ++unit) {
            ASSERT_EQ(offsets.byteOffset(unit), expected[unit]) << "unit " << unit;
        }
    }
}

TEST(CodePage, EveryGbkCharacterRoundTripsThroughUtf16) {
    int characters = 0;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
            const std::u16string unicode = GbkToUtf16(pair);
            if (trail == 0x7F || unicode == u"\uFFFD") {
                continue;
            }
            ++characters;
            ASSERT_EQ(unicode.size(), 1u) << std::hex << lead << ' ' << trail;
            ASSERT_FALSE(unicode[0] >= 0xD800 && unicode[0] <= 0xDFFF)  // never a surrogate
                << std::hex << lead << ' ' << trail;
            // several codes can share a character; the one chosen decodes to it again
            ASSERT_EQ(GbkToUtf16(Utf16ToGbk(unicode)), unicode) << std::hex << lead << ' ' << trail;
        }
    }
    EXPECT_GT(characters, 21000);  // GBK holds 21,886 characters
}

}  // namespace
}  // namespace zorvik::codepage
