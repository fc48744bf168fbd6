#include "platform/regex/pcre2_engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/text_printer.h"

namespace zorvik {
namespace {

struct Options {
    bool ignoreCase = false;
    bool multiline = false;
    bool global = true;
};

// One match as the collection reports it.
struct Found {
    std::string value;  // GBK bytes
    int firstIndex;     // UTF-16 units
    int byteOffset;
    friend bool operator==(const Found&, const Found&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Found& found) {
        PrintTo(gbk(found.value), &out);
        return out << " at unit " << found.firstIndex << ", byte " << found.byteOffset;
    }
};

std::unique_ptr<RegexEngine> engineWith(const std::string& pattern, Options options) {
    std::unique_ptr<RegexEngine> engine = CreateRegexEngine();
    engine->setIgnoreCase(options.ignoreCase);
    engine->setMultiline(options.multiline);
    engine->setGlobal(options.global);
    engine->setPattern(gbk(pattern));
    return engine;
}

std::vector<Found> matchesOf(const std::string& pattern, const std::string& subject,
                             Options options = {}) {
    const auto collection = engineWith(pattern, options)->execute(gbk(subject));
    std::vector<Found> found;
    if (!collection) {
        ADD_FAILURE() << "refused: " << pattern;
        return found;
    }
    for (int i = 0; i < collection->count(); ++i) {
        const RegexMatch match = *collection->item(i);
        found.push_back(
            {std::string(match.value().bytes()), match.firstIndex(), match.byteOffset()});
    }
    return found;
}

using Matches = std::vector<Found>;

// GBK characters of the cases.
const std::string kZhong = "\xD6\xD0";           // 中
const std::string kWen = "\xCE\xC4";             // 文
const std::string kTitle = "\xB1\xEA\xCC\xE2";   // 标题
const std::string kAuthor = "\xD7\xF7\xD5\xDF";  // 作者

TEST(Pcre2Engine, ReadsThePatternLanguageOfTheSystem) {
    struct Case {
        std::string pattern;
        std::string subject;
        Options options;
        Matches expected;
    };
    const Options multiline{.multiline = true};
    const Options caseless{.ignoreCase = true};
    const Case cases[] = {
        // the thread-line pattern: lazy, ends at the first "</a>", stays on its line
        {">(.*?)</a>", "<b>x</a>y</a>", {}, {{">x</a>", 2, 2}}},
        {">(.*?)</a>", "<b>x</a><i>y</a>", {}, {{">x</a>", 2, 2}, {">y</a>", 10, 10}}},
        {">(.*?)</a>", "<b>x\ny</a>", {}, {}},
        {">(.*?)</a>", "<b>x\n<i>y</a>", {}, {{">y</a>", 7, 7}}},
        {">(.*?)</a>", "<b>x</A>", caseless, {{">x</A>", 2, 2}}},
        {">(.*?)</a>", "<b>x</A>", {}, {}},
        // "." takes a carriage return; only a line feed stops it
        {"a.c", "a\rc a\nc", {}, {{"a\rc", 0, 0}}},
        // "$" without multiline: the very end only, not before a final line feed
        {"a$", "a\n", {}, {}},
        {"a$", "xa", {}, {{"a", 1, 1}}},
        // multiline: "^" and "$" at every line feed, and only there
        {"a$", "a\n", multiline, {{"a", 0, 0}}},
        {"a$", "a\r\nb", multiline, {}},
        {"^b", "a\nb", multiline, {{"b", 2, 2}}},
        {"^b", "a\nb", {}, {}},
        {"^", "a\n", multiline, {{"", 0, 0}, {"", 2, 2}}},
        {"^", "a\rb", multiline, {{"", 0, 0}}},
        // global off: the first match only
        {"b", "abcb", {.global = false}, {{"b", 1, 1}}},
        // after an empty match the search goes on one character further
        {"x*", "abc", {}, {{"", 0, 0}, {"", 1, 1}, {"", 2, 2}, {"", 3, 3}}},
        {"b*", "abc", {}, {{"", 0, 0}, {"b", 1, 1}, {"", 2, 2}, {"", 3, 3}}},
        {"x*", kZhong + kWen, {}, {{"", 0, 0}, {"", 1, 2}, {"", 2, 4}}},
        {"x*", "", {}, {{"", 0, 0}}},
        // double-byte characters before a match: units and bytes part ways
        {"ab", kZhong + "ab", {}, {{"ab", 1, 2}}},
        {"b", kZhong + "a" + kWen + "b", {}, {{"b", 3, 5}}},
        // Chinese in the pattern and in the subject
        {kTitle + "(.*?)" + kAuthor,
         "<td>" + kTitle + " x</td><td>" + kAuthor + "</td>",
         {},
         {{kTitle + " x</td><td>" + kAuthor, 4, 4}}},
        // "." is one character, whether it takes one byte or two
        {kZhong + "." + kZhong, kZhong + kWen + kZhong, {}, {{kZhong + kWen + kZhong, 0, 0}}},
        // D6 61 is one double-byte character: no match begins on its second byte
        {"a", "\xD6" + std::string("a"), {}, {}},
        {"a", "\xD6" + std::string("1a"), {}, {{"a", 2, 2}}},  // "1" is no second byte
        // match texts are the executed bytes themselves, also where they decode to nothing
        {"a.b", "xa\xFF" + std::string("b"), {}, {{"a\xFF" + std::string("b"), 1, 1}}},
        {"a.b", "a\x80" + std::string("b"), {}, {{"a\x80" + std::string("b"), 0, 0}}},  // euro sign
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "pattern '" << c.pattern << "' on '" << c.subject << "'");
        EXPECT_EQ(matchesOf(c.pattern, c.subject, c.options), c.expected);
    }
}

TEST(Pcre2Engine, IgnoringCaseFoldsLettersBeyondAscii) {
    struct Case {
        const char* pattern;
        const char* subject;
    };
    const Case cases[] = {
        {"\xA3\xFA\xA3\xEF\xA3\xF2\xA3\xF6\xA3\xE9\xA3\xEB",   // full-width ｚｏｒｖｉｋ
         "\xA3\xDA\xA3\xCF\xA3\xD2\xA3\xD6\xA3\xC9\xA3\xCB"},  // ＺＯＲＶＩＫ
        {"\xA7\xE1\xA7\xE2\xA7\xDA\xA7\xD3\xA7\xD6\xA7\xE4",   // привет
         "\xA7\xB1\xA7\xB2\xA7\xAA\xA7\xA3\xA7\xA6\xA7\xB4"},  // ПРИВЕТ
        {"\xA6\xD2\xA6\xCF\xA6\xD5\xA6\xC9\xA6\xC1",           // σοφια
         "\xA6\xB2\xA6\xAF\xA6\xB5\xA6\xA9\xA6\xA1"},          // ΣΟΦΙΑ
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subject);
        EXPECT_EQ(matchesOf(c.pattern, c.subject, Options{.ignoreCase = true}),
                  (Matches{{c.subject, 0, 0}}));
        EXPECT_EQ(matchesOf(c.pattern, c.subject, Options{}), Matches{});
    }
}

TEST(Pcre2Engine, CapturesEveryGroupOfTheMatch) {
    // (a)|(b)|(c) on "b": the second group takes part, the others do not
    const auto matches = engineWith("(a)|(b)|(c)", {})->execute(gbk(kZhong + "b"));
    ASSERT_TRUE(matches);
    ASSERT_EQ(matches->count(), 1);
    const RegexSubmatches submatches = matches->item(0)->submatches();
    EXPECT_EQ(submatches.count(), 3);
    EXPECT_EQ(submatches.item(0), Text{});
    EXPECT_EQ(submatches.byteOffset(0), std::nullopt);
    EXPECT_EQ(submatches.item(1), gbk("b"));
    EXPECT_EQ(submatches.byteOffset(1), 2);
    EXPECT_EQ(submatches.byteOffset(2), std::nullopt);
    EXPECT_EQ(submatches.item(3), Text{});  // no fourth group
    EXPECT_EQ(submatches.item(-1), Text{});
    EXPECT_EQ(submatches.byteOffset(3), std::nullopt);
    EXPECT_FALSE(matches->item(1));
    EXPECT_FALSE(matches->item(-1));
}

TEST(Pcre2Engine, KeepsItsSettingsAndRecompilesWhenTheyChange) {
    std::unique_ptr<RegexEngine> engine = CreateRegexEngine();
    EXPECT_FALSE(engine->ignoreCase());
    EXPECT_FALSE(engine->multiline());
    EXPECT_FALSE(engine->global());
    EXPECT_EQ(engine->pattern(), Text{});

    engine->setPattern(gbk("A"));
    EXPECT_EQ(engine->execute(gbk("a"))->count(), 0);
    engine->setIgnoreCase(true);
    EXPECT_TRUE(engine->ignoreCase());
    EXPECT_EQ(engine->execute(gbk("aa"))->count(), 1);
    engine->setGlobal(true);
    EXPECT_EQ(engine->execute(gbk("aa"))->count(), 2);
    engine->setPattern(gbk("A$"));
    EXPECT_EQ(engine->execute(gbk("a\nb"))->count(), 0);
    engine->setMultiline(true);
    EXPECT_EQ(engine->execute(gbk("a\nb"))->count(), 1);
    EXPECT_EQ(engine->pattern(), gbk("A$"));
}

TEST(Pcre2Engine, RefusesABrokenPatternButKeepsIt) {
    for (const char* pattern : {"(", "a)", "[b", "x{2,1}", "\\"}) {
        SCOPED_TRACE(pattern);
        std::unique_ptr<RegexEngine> engine = engineWith(pattern, {});
        EXPECT_EQ(engine->execute(gbk("a(b)")), nullptr);
        EXPECT_EQ(engine->replace(gbk("a(b)"), gbk("x")), std::nullopt);
        EXPECT_EQ(engine->pattern(), gbk(pattern));
    }
}

TEST(Pcre2Engine, SearchesDeeperThanTheDefaultJitStackAllows) {
    // each repetition of the group keeps a backtracking frame: thousands of
    // them overflow the default stack of a JIT search
    std::string subject;
    for (int i = 0; i < 5000; ++i) {
        subject += "ab";
    }
    const auto matches = engineWith("(a|b)*c", {})->execute(gbk(subject + "c"));
    ASSERT_TRUE(matches);
    EXPECT_EQ(matches->count(), 1);
    EXPECT_EQ(matches->item(0)->submatches().item(0), gbk("b"));
}

TEST(Pcre2Engine, FailsQuietlyWhenMatchingRunsOutOfBounds) {
    // nested quantifiers on a long line without a match: catastrophic backtracking
    const std::string subject(4000, 'a');
    std::unique_ptr<RegexEngine> engine = engineWith("(a*)*[bc]", {});
    EXPECT_EQ(engine->execute(gbk(subject)), nullptr);
}

TEST(Pcre2Engine, MatchesOutliveTheEngine) {
    std::shared_ptr<const RegexMatchCollection> matches;
    {
        std::unique_ptr<RegexEngine> engine = engineWith(">(.*?)</a>", {});
        matches = engine->execute(gbk("<b>" + kZhong + "</a>"));
    }
    ASSERT_TRUE(matches);
    EXPECT_EQ(matches->item(0)->value(), gbk(">" + kZhong + "</a>"));
    EXPECT_EQ(matches->item(0)->submatches().item(0), gbk(kZhong));
}

}  // namespace
}  // namespace zorvik
