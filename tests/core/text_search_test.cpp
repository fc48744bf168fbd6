/*
 * Tests TextFind, TextReplace and TextSplit on GBK text, where a byte 81..FE begins a two-byte
 * character. Positions count from 1, and -1 means not found. A match may begin only where a
 * character begins, found by stepping from the first byte, and ignoring case folds only ASCII
 * letters that are characters of their own. Fixed tables pin the edge cases, and a randomized test
 * checks TextFind and TextReplace against a simple reference built from characterStarts and
 * lowerAscii.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/text_operations.h"
#include "support/text_printer.h"

namespace zorvik {
namespace {

// "\xB0\x5D" is one double-byte character whose second byte is ']'.
// "\x81\x41" is one whose second byte is 'A'.
// "\x80" (the euro sign) and "\xFF" are single bytes: only 81 to FE lead.

TEST(TextFind, FollowsItsPositionRules) {
    struct Case {
        const char* text;
        const char* sought;
        int start;
        bool ignoreCase;
        int expected;
    };
    // Worked rules: a start of 1 or less searches from the first byte, so -7 still finds "c" at 3;
    // a start of 7 lies past the six bytes and gives -1. An empty sought text gives 1 for any
    // start up to the length, but -1 in empty text. In D6 < A the lead byte swallows '<', so "<a"
    // is missed, while after the one-byte 80 it is found at 2.
    const Case cases[] = {
        {"abcabc", "c", 0, false, 3},
        {"abcabc", "c", 1, false, 3},
        {"abcabc", "c", -7, false, 3},
        {"abcabc", "c", 4, false, 6},
        {"abcabc", "c", 6, false, 6},
        {"abcabc", "c", 7, false, -1},
        {"abcabc", "x", 0, false, -1},
        {"abc", "abcd", 0, false, -1},
        {"", "a", 0, false, -1},
        {"abc", "", 0, false, 1},
        {"abc", "", 3, false, 1},
        {"abc", "", 4, false, -1},
        {"", "", 0, false, -1},
        {"xABC", "bc", 0, false, -1},
        {"xABC", "bc", 0, true, 3},
        {"xabc", "BC", 0, true, 3},
        {"Set-Cookie: a", "set-cookie:", 0, true, 1},
        {"a<B<b", "<b", 0, true, 2},
        {"a<B<b", "<b", 3, true, 4},
        {"\xD6<A", "<a", 0, true, -1},
        {"\x80<A", "<a", 0, true, 2},
        // double-byte characters are stepped over as one unit
        {"\xB0\x5D]", "]", 0, false, 3},
        {"\xB0\x5D", "]", 0, false, -1},
        {"\xD6\xD0\xCE\xC4", "\xD0\xCE", 0, false, -1},
        {"\xD6\xD0\xCE\xC4", "\xCE\xC4", 0, false, 3},
        {"a\xD6\xD0\xCE\xC4", "\xCE\xC4", 2, false, 4},
        {"\x81\x41"
         "a",
         "a", 0, true, 3},
        {"\x81\x41", "a", 0, true, -1},
        // the euro sign and FF take no second byte
        {"100\x80</a>", "</a>", 0, false, 5},
        {"\xFF<", "<", 0, false, 2},
        {"\x80\xB0\x5D]", "]", 0, false, 4},
        {"\x80\x5D]", "]", 0, false, 2},
        {"\xFE\x5D]", "]", 0, false, 3},
        // characters are counted from the first byte, not from the start
        {"\xD6\x5D\x5D", "]", 2, false, 3},
        {"\xD6\x5D", "]", 2, false, -1},
        {"\xD6\xD0\xD6\xD0", "\xD0\xD6", 2, false, -1},
        {"\xD6\xD0\xD6\xD0", "\xD6", 2, false, 3},
        {"\x81\x41\x41", "a", 2, true, 3},
        // only the ASCII letters fold: full-width A and a stay apart
        {"\xA3\xC1", "\xA3\xE1", 0, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "text '" << c.text << "' sought '" << c.sought
                                        << "' start " << c.start << " ignoreCase " << c.ignoreCase);
        EXPECT_EQ(TextFind(gbk(c.text), gbk(c.sought), c.start, c.ignoreCase), c.expected);
    }
}

// Ignoring case folds only the letters that are characters of their own:
// the second byte of a double-byte character is compared exactly, even
// where it has the value of an ASCII letter.
TEST(TextFind, IgnoringCaseLeavesTheSecondByteOfACharacterAsItIs) {
    struct Case {
        const char* what;
        Text text;
        Text sought;
        int expected;
    };
    // Each pair must stay apart under case folding, per the rule above. The last case shows that a
    // sought text ending in a lone first byte still matches at a character start.
    const Case cases[] = {
        {"長 does not find 閘", "閘"_t, "長"_t, -1},
        {"閘 does not find 長", "長"_t, "閘"_t, -1},
        {"門 does not find 閠", "閠"_t, "門"_t, -1},
        {"說 does not find 誇", "誇"_t, "說"_t, -1},
        {"within a longer text", "关于閘门的问题"_t, "長"_t, -1},
        {"after an ASCII letter that folds", "x閘Linux"_t, "X長"_t, -1},
        {"a character finds itself", "x長Linux"_t, "X長l"_t, 1},
        {"the letters around a character still fold", "x長Linux"_t, "長LINUX"_t, 2},
        {"a sought text ending in a first byte", "AB長"_t, gbk("ab\xE9"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TextFind(c.text, c.sought, 0, true), c.expected);
    }
    // Only the second character is replaced, since the first differs from the sought one under the
    // same exact second-byte comparison.
    EXPECT_EQ(TextReplace("閘長"_t, "長"_t, gbk("-"), 1, std::nullopt, false), "閘-"_t)
        << "a replace that ignores case compares the same way";
}

TEST(TextFind, NeverMatchesInsideALongRunOfDoubleByteCharacters) {
    // 5000 two-byte characters fill bytes 1 to 10000, so 'x' sits at 10001 and the aligned A1 B0
    // at 10002.
    std::string page;
    for (int i = 0; i < 5000; ++i) {
        page += "\xB0\xA1";
    }
    const Text text = gbk(page + "x\xA1\xB0");
    EXPECT_EQ(TextFind(text, gbk("\xA1\xB0")), 10002);  // only the aligned one after 'x'
    EXPECT_EQ(TextFind(text, gbk("x")), 10001);
    // Inside the run, A1 B0 always straddles two characters and never starts at a boundary.
    EXPECT_EQ(TextFind(gbk(page), gbk("\xA1\xB0")), -1);
    // a start deep inside the run, on a second byte or on a first
    EXPECT_EQ(TextFind(gbk(page), gbk("\xA1\xB0"), 7778), -1);
    EXPECT_EQ(TextFind(gbk(page), gbk("\xB0"), 7778), 7779);
    EXPECT_EQ(TextFind(gbk(page), gbk("\xB0"), 7779), 7779);
}

TEST(TextReplace, ReplacesLeftToRightWithoutOverlap) {
    struct Case {
        const char* text;
        const char* sought;
        const char* replacement;
        int start;
        std::optional<int> count;
        bool caseSensitive;
        const char* expected;
    };
    // Start counts from 1 and an empty count means every match. Matches do not overlap ("aaa"
    // becomes "ba"), and the inserted text is not searched again ("aa" becomes "aaaa"). An empty
    // sought text or a start past the end leaves the text unchanged. A start on a second byte
    // resumes at the next character, so the straddling A1 B0 is not replaced.
    const Case cases[] = {
        {"aXbxc", "x", "-", 1, std::nullopt, false, "a-b-c"},
        {"aXbxc", "x", "-", 1, std::nullopt, true, "aXb-c"},
        {"xaxbx", "x", "-", 3, std::nullopt, false, "xa-b-"},
        {"xaxbx", "x", "-", 0, std::nullopt, false, "-a-b-"},
        {"xaxbx", "x", "-", 1, 2, false, "-a-bx"},
        {"xaxbx", "x", "-", 1, 0, false, "xaxbx"},
        {"xaxbx", "x", "", 1, std::nullopt, false, "ab"},
        {"aaa", "aa", "b", 1, std::nullopt, false, "ba"},
        {"aa", "a", "aa", 1, std::nullopt, false, "aaaa"},
        {"", "a", "b", 1, std::nullopt, false, ""},
        {"abc", "", "b", 1, std::nullopt, false, "abc"},
        {"abc", "c", "d", 4, std::nullopt, false, "abc"},
        {"\xB0\x5D]", "]", "x", 1, std::nullopt, false, "\xB0\x5Dx"},
        {"\x81\x41"
         "a",
         "A", "-", 1, std::nullopt, false, "\x81\x41-"},
        {"100\x80<\xFF<", "<", "-", 1, std::nullopt, false, "100\x80-\xFF-"},
        // a start on a second byte cuts no character in half
        {"\xD6\x5D\x5D", "]", "x", 2, std::nullopt, false, "\xD6\x5Dx"},
        {"\xB0\xA1\xB0\xA1", "\xA1\xB0", "x", 2, std::nullopt, false, "\xB0\xA1\xB0\xA1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "text '" << c.text << "' sought '" << c.sought << "'");
        EXPECT_EQ(TextReplace(gbk(c.text), gbk(c.sought), gbk(c.replacement), c.start, c.count,
                              c.caseSensitive),
                  gbk(c.expected));
    }
}

TEST(TextReplace, OmittedArgumentsReplaceEveryOccurrenceIgnoringCase) {
    // Defaults start at 1, replace every match and ignore case, so both "a=" and "A=" go.
    EXPECT_EQ(TextReplace(gbk("a=1; A=2"), gbk("a=")), gbk("1; 2"));
}

// The positions where characters begin, stepped one by one from the first
// byte: a lead byte 81..FE takes the byte after it.
std::vector<bool> characterStarts(const std::string& bytes) {
    // One slot past the last byte is included and stays false.
    std::vector<bool> starts(bytes.size() + 1, false);
    for (std::size_t i = 0; i < bytes.size();) {
        starts[i] = true;
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // A lead byte at the very end has no second byte and counts as one character, as the
        // lone-lead cases above require.
        i += byte >= 0x81 && byte <= 0xFE && i + 1 < bytes.size() ? 2 : 1;
    }
    return starts;
}

// Folds every byte from A to Z; used on both sides when case is ignored.
std::string lowerAscii(std::string bytes) {
    for (char& c : bytes) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
    }
    return bytes;
}

// Returns the first 0-based index at or after `from` where a character begins and `sought` fits,
// or npos.
std::size_t referenceFind(const std::string& text, const std::string& sought, std::size_t from,
                          bool ignoreCase) {
    const std::vector<bool> starts = characterStarts(text);
    const std::string searched = ignoreCase ? lowerAscii(text) : text;
    const std::string wanted = ignoreCase ? lowerAscii(sought) : sought;
    for (std::size_t i = from; i + wanted.size() <= searched.size(); ++i) {
        if (starts[i] && searched.compare(i, wanted.size(), wanted) == 0) {
            return i;
        }
    }
    return std::string::npos;
}

TEST(TextSearch, AgreesWithSteppingCharacterByCharacterFromTheFirstByte) {
    // Lone lead bytes join with the piece that follows, so character boundaries shift as the
    // pieces are concatenated; D6 then "a" becomes one character.
    const std::string pieces[] = {"a",        "A",        "]",    "<",    "\x80",     "\xFF",
                                  "\xD6\x5D", "\xD6\x41", "\xD6", "\xA1", "\xB0\xA1", "\xA1\xB0"};
    const std::string sought[] = {"]",  "\xA1\xB0", "\xB0",     "\x5D]", "a",
                                  "<A", "A]",       "\xD6\x5D", "\xFF]"};
    std::mt19937 random(936);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const int length = static_cast<int>(random() % 30);
        for (int i = 0; i < length; ++i) {
            text += pieces[random() % std::size(pieces)];
        }
        const std::string& what = sought[random() % std::size(sought)];
        // Starts range from 0 to two past the length, covering both ends.
        const int start = static_cast<int>(random() % (text.size() + 2));
        const bool ignoreCase = random() % 2 == 0;
        SCOPED_TRACE(testing::Message() << "text " << ::testing::PrintToString(gbk(text))
                                        << " sought " << ::testing::PrintToString(gbk(what))
                                        << " start " << start << " ignoreCase " << ignoreCase);

        // Turns the 1-based start into a 0-based index; 0 and 1 both mean the first byte, and a
        // start past the end finds nothing.
        const std::size_t from = start < 1 ? 0 : static_cast<std::size_t>(start - 1);
        const std::size_t hit =
            from >= text.size() ? std::string::npos : referenceFind(text, what, from, ignoreCase);
        // The reference's 0-based hit plus one is TextFind's position.
        ASSERT_EQ(TextFind(gbk(text), gbk(what), start, ignoreCase),
                  hit == std::string::npos ? -1 : static_cast<int>(hit) + 1);

        // Expected replacement: bytes before `from` are kept, each reference match found from the
        // current position becomes "-", the search resumes after the match, and the remainder is
        // appended.
        std::string replaced = text.substr(0, std::min(from, text.size()));
        std::size_t position = from;
        for (std::size_t at;
             position < text.size() &&
             (at = referenceFind(text, what, position, ignoreCase)) != std::string::npos;
             position = at + what.size()) {
            replaced += text.substr(position, at - position) + "-";
        }
        if (position < text.size()) {
            replaced += text.substr(position);
        }
        // TextReplace takes caseSensitive, the opposite of ignoreCase.
        ASSERT_EQ(TextReplace(gbk(text), gbk(what), gbk("-"), start, std::nullopt, !ignoreCase),
                  gbk(replaced));
    }
}

std::vector<Text> items(const TextArray& array) {
    return {array.begin(), array.end()};
}

TEST(TextSplit, KeepsEmptyPiecesButNoEmptyLastPiece) {
    struct Case {
        const char* text;
        const char* separator;
        int count;
        std::vector<const char*> expected;
    };
    // A trailing separator drops the empty last piece, and a lone separator gives one empty piece.
    // Empty text gives none, and an empty separator keeps the whole text. A count above 0 caps the
    // pieces, while 0 and -1 keep them all. The 5D inside B0 5D is a second byte, not a separator.
    const Case cases[] = {
        {"a,b,,c", ",", 0, {"a", "b", "", "c"}},
        {"a,b,", ",", 0, {"a", "b"}},
        {",a", ",", 0, {"", "a"}},
        {",", ",", 0, {""}},
        {"", ",", 0, {}},
        {"abc", "", 0, {"abc"}},
        {"abc", ";", 0, {"abc"}},
        {"a;b;c", ";", 2, {"a", "b"}},
        {"a;b;c", ";", -1, {"a", "b", "c"}},
        {"x\r\ny\r\n", "\r\n", 0, {"x", "y"}},
        {"\xB0\x5D]b", "]", 0, {"\xB0\x5D", "b"}},
        {"\x80,\xFF,b", ",", 0, {"\x80", "\xFF", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "text '" << c.text << "' separator '" << c.separator
                                        << "' count " << c.count);
        std::vector<Text> expected;
        for (const char* piece : c.expected) {
            expected.push_back(gbk(piece));
        }
        EXPECT_EQ(items(TextSplit(gbk(c.text), gbk(c.separator), c.count)), expected);
    }
}

TEST(TextSplit, SeparatesAtCommasByDefault) {
    // With no separator given, the text splits at commas.
    EXPECT_EQ(items(TextSplit(gbk("a,b"))), (std::vector<Text>{gbk("a"), gbk("b")}));
}

}  // namespace
}  // namespace zorvik
