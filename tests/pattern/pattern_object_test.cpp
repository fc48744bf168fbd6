/*
 * Tests PatternObject on GBK pages: the matches and capture groups a Create finds, their byte
 * offsets, option defaults, replacement, failures that leave the object empty, and copies that
 * share one engine. allMatches and placed turn actual and expected matches into comparable lists
 * of text and byte offset, the expected offsets found by searching the page bytes. CountedEngine
 * factories let tests see when an engine is made and released.
 */
#include "pattern/pattern_object.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "counted_engine.h"
#include "support/text_printer.h"

namespace zorvik {
namespace {

// GBK texts of the fixtures.
const std::string kGeneral = "\xD7\xDB\xBA\xCF\xCC\xD6\xC2\xDB";    // 综合讨论
const std::string kMaps = "\xB5\xD8\xCD\xBC\xB7\xD6\xCF\xED";       // 地图分享
const std::string kNewcomers = "\xD0\xC2\xCA\xD6\xB1\xA8\xB5\xBD";  // 新手报到
const std::string kHelp = "\xC7\xF3\xD6\xFA";                       // 求助
const std::string kTitle = "\xB1\xEA\xCC\xE2";                      // 标题
const std::string kAuthor = "\xD7\xF7\xD5\xDF";                     // 作者
const std::string kZhong = "\xD6\xD0";                              // 中

// The tests below expect .*? to stop at the first "</a>" after the start and . not to cross a line
// break, so each match lies on one line.
const Text kHeadingPattern = gbk("<h2><a(.*?)</a>");
const Text kThreadPattern = gbk(">(.*?)</a>");

// clang-format off
// Board headings of a home page: one in capitals, one broken over two lines.
const std::string kHomePage =
    "<div class=\"fl_g\">\n"
    "<h2><a href=\"forum-2-1.html\">" + kGeneral + "</a><em> (3)</em></h2>\n"
    "<H2><A HREF=\"forum-37-1.html\">" + kMaps + "</A></H2>\n"
    "<h2><a href=\"forum-41-1.html\"\n>" + kNewcomers + "</a></h2>\n"
    "<h2><a href=\"forum-5-1.html\">" + kHelp + "</a></h2>\n"
    "</div>\n";

// Thread lines of a listing page, one in capitals, and its page links.
const std::string kListingPage =
    "<table>\n"
    "<tr><th><a href=\"thread-101-1-1.html\" onclick=\"atarget(this)\" class=\"xst\" >" +
        kTitle + " title</a></th><td>" + kAuthor + "</td></tr>\n"
    "<TR><TH><A HREF=\"thread-102-1-1.html\" CLASS=\"xst\" >" + kHelp + "</A></TH></TR>\n"
    "<td>>no end on this line\n"
    "</a></td>\n"
    "<div class=\"pg\"><a href=\"forum-2-2.html\">2</a>"
    "<a href=\"forum-2-9.html\" class=\"last\">... 9</a></div>\n";
// clang-format on

// Every match: its text and the byte offset MatchText gives for it.
std::vector<std::pair<Text, int>> allMatches(const PatternObject& object) {
    std::vector<std::pair<Text, int>> matches;
    const int count = object.MatchCount();
    for (int i = 1; i <= count; ++i) {
        // A start of -99 makes a MatchText that left the position unset show up in the comparison.
        int position = -99;
        Text text = object.MatchText(i, &position);
        matches.emplace_back(std::move(text), position);
    }
    return matches;
}

// The expected matches: each text with the place it has in `page`.
std::vector<std::pair<Text, int>> placed(const std::string& page,
                                         const std::vector<std::string>& texts) {
    std::vector<std::pair<Text, int>> matches;
    for (const std::string& text : texts) {
        // find gives the byte offset of the first occurrence, so each expected text must first
        // appear where it should match.
        matches.emplace_back(gbk(text), static_cast<int>(page.find(text)));
    }
    return matches;
}

TEST(PatternObject, FindsTheBoardHeadingsOfAHomePage) {
    PatternObject object;
    ASSERT_TRUE(object.Create(kHeadingPattern, gbk(kHomePage)));
    // The third heading has a line break between its href and ">", so no match spans it; the one
    // in capitals matches because case is ignored by default.
    EXPECT_EQ(allMatches(object),
              placed(kHomePage, {"<h2><a href=\"forum-2-1.html\">" + kGeneral + "</a>",
                                 "<H2><A HREF=\"forum-37-1.html\">" + kMaps + "</A>",
                                 "<h2><a href=\"forum-5-1.html\">" + kHelp + "</a>"}));
}

TEST(PatternObject, FindsTheThreadLinesOfAListingPage) {
    // each match begins at the first ">" of its line that a "</a>" follows on
    // that line, ends at the first "</a>", and the next one begins after it
    PatternObject object;
    ASSERT_TRUE(object.Create(kThreadPattern, gbk(kListingPage)));
    // In the "<td>>no end" line no "</a>" follows on the same line, so no match starts there; the
    // page-link line gives two matches, the second starting at the ">" that closes the "last"
    // link.
    EXPECT_EQ(allMatches(object),
              placed(kListingPage,
                     {"><th><a href=\"thread-101-1-1.html\" onclick=\"atarget(this)\" "
                      "class=\"xst\" >" +
                          kTitle + " title</a>",
                      "><TH><A HREF=\"thread-102-1-1.html\" CLASS=\"xst\" >" + kHelp + "</A>",
                      "><a href=\"forum-2-2.html\">2</a>", ">... 9</a>"}));
}

TEST(PatternObject, FindsNothingWhereThePatternDoesNotOccur) {
    PatternObject object;
    // The first line has ">" but no "</a>" after it and the last has nothing after its ">", so
    // Create succeeds with no matches; the pattern's one group is then not counted either.
    EXPECT_TRUE(object.Create(kThreadPattern, gbk("<p>no link</p>\n<a>\n</a>")));
    EXPECT_EQ(object.MatchCount(), 0);
    EXPECT_EQ(object.SubmatchCount(), 0);
}

TEST(PatternObject, GivesTheEmptyTextForAnIndexThatNamesNoMatch) {
    PatternObject executed;
    ASSERT_TRUE(executed.Create(kThreadPattern, gbk("<b>x</a><b>y</a>")));
    ASSERT_EQ(executed.MatchCount(), 2);
    PatternObject onEmptyText;
    ASSERT_TRUE(onEmptyText.Create(kThreadPattern, Text{}));
    const PatternObject neverCreated;

    struct Case {
        const PatternObject* object;
        int index;
        int position;
    };
    // Where an executed text exists the position is expected back as 0; with an empty or no
    // executed text it is expected as -2.
    const Case cases[] = {
        {&executed, 0, 0},       {&executed, 3, 0},       {&executed, -1, 0},
        {&executed, INT_MIN, 0}, {&executed, INT_MAX, 0}, {&onEmptyText, 1, -2},
        {&onEmptyText, 0, -2},   {&neverCreated, 1, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.index);
        EXPECT_EQ(c.object->MatchText(c.index), Text{});
        // Reset to 99 before each call, so a call that leaves the position untouched fails.
        int position = 99;
        EXPECT_EQ(c.object->MatchText(c.index, &position), Text{});
        EXPECT_EQ(position, c.position);
        position = 99;
        EXPECT_EQ(c.object->SubmatchText(c.index, 1, &position), Text{});
        EXPECT_EQ(position, c.position);
    }
}

TEST(PatternObject, GivesEveryReadingZeroOrEmptyBeforeTheFirstCreate) {
    const PatternObject object;
    EXPECT_EQ(object.MatchCount(), 0);
    EXPECT_EQ(object.SubmatchCount(), 0);
    EXPECT_EQ(object.GetPattern(), Text{});
    EXPECT_EQ(object.Replace(gbk("x")), Text{});
    EXPECT_EQ(object.MatchText(1), Text{});
    // NoOperation must be callable on a const object.
    object.NoOperation();
}

TEST(PatternObject, CountsPositionsInBytesOfTheExecutedText) {
    struct Case {
        std::string text;
        std::vector<int> positions;  // of the matches of "ab"
    };
    // Offsets count bytes: kZhong is two bytes, so in the second case "ab" lies at 2 + 2 = 4 and,
    // after another kZhong, at 4 + 2 + 2 = 8; in the last the lone byte adds one, giving 2 + 2 + 1
    // = 5.
    const Case cases[] = {
        {kZhong + "ab", {2}},
        {kZhong + kZhong + "ab" + kZhong + "ab", {4, 8}},
        {"aab" + kZhong + "aab", {1, 6}},         // an equal text beginning just before
        {"ab" + kZhong + "\xFF" + "ab", {0, 5}},  // a byte that is no character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PatternObject object;
        ASSERT_TRUE(object.Create(gbk("ab"), gbk(c.text)));
        std::vector<int> positions;
        for (const auto& [text, position] : allMatches(object)) {
            EXPECT_EQ(text, gbk("ab"));
            positions.push_back(position);
        }
        EXPECT_EQ(positions, c.positions);
    }
}

TEST(PatternObject, TakesTheDefaultForEveryOmittedOption) {
    struct Case {
        const char* pattern;
        const char* text;
        std::optional<bool> caseSensitive;
        std::optional<bool> multiline;
        std::optional<bool> global;
        int count;
    };
    // An empty optional takes the default: case ignored, multiline on, every match. The third
    // field is case sensitivity, so true makes "</A>" miss; without multiline "^x$" cannot match
    // "x\nx" as a whole, and global false stops at the first match.
    const Case cases[] = {
        {"</a>", "</A></a>", {}, {}, {}, 2},  // case ignored, every match
        {"</a>", "</A></a>", true, {}, {}, 1}, {"</a>", "</A></a>", false, {}, false, 1},
        {"^x$", "x\nx", {}, {}, {}, 2},  // per line
        {"^x$", "x\nx", {}, false, {}, 0},     {"^x$", "x\nx", {}, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pattern << " on " << c.text);
        PatternObject object;
        ASSERT_TRUE(
            object.Create(gbk(c.pattern), gbk(c.text), c.caseSensitive, c.multiline, c.global));
        EXPECT_EQ(object.MatchCount(), c.count);
    }
}

TEST(PatternObject, ASecondCreateDescribesOnlyTheSecondExecution) {
    CountedEngine::Counts engines;
    PatternObject object(CountedEngine::factory(engines));
    // Each Create asks the factory for a new engine, so two Creates make two.
    ASSERT_TRUE(object.Create(kThreadPattern, gbk("<b>x</a><b>y</a><b>z</a>")));
    ASSERT_TRUE(object.Create(gbk("[0-9]+"), gbk(kZhong + "12 345")));
    EXPECT_EQ(engines.made, 2);
    EXPECT_EQ(engines.alive, 1);  // the first engine was released
    EXPECT_EQ(object.GetPattern(), gbk("[0-9]+"));
    // "12" starts after the two bytes of kZhong, at 2, and "345" after "12 ", at 5; "[0-9]+" has
    // no group, hence SubmatchCount 0.
    EXPECT_EQ(allMatches(object), placed(kZhong + "12 345", {"12", "345"}));
    EXPECT_EQ(object.MatchText(3), Text{});
    EXPECT_EQ(object.SubmatchCount(), 0);

    // a refused pattern leaves no matches of the execution before
    EXPECT_FALSE(object.Create(gbk("(x"), gbk("12")));
    EXPECT_EQ(object.MatchCount(), 0);
    EXPECT_EQ(object.GetPattern(), gbk("(x"));
}

TEST(PatternObject, GivesTheSubmatchesOfEachMatch) {
    PatternObject object;
    ASSERT_TRUE(object.Create(kThreadPattern, gbk(kListingPage)));
    EXPECT_EQ(object.SubmatchCount(), 1);

    int position = -99;
    const std::string firstTitle =
        "<th><a href=\"thread-101-1-1.html\" onclick=\"atarget(this)\" "
        "class=\"xst\" >" +
        kTitle + " title";
    // Group 1 runs from just after the first ">" of the line to just before "</a>", so its offset
    // is that of "<th>".
    EXPECT_EQ(object.SubmatchText(1, 1, &position), gbk(firstTitle));
    EXPECT_EQ(position, static_cast<int>(kListingPage.find(firstTitle)));
    EXPECT_EQ(object.SubmatchText(4, 1, &position), gbk("... 9"));
    EXPECT_EQ(position, static_cast<int>(kListingPage.find("... 9")));

    // no such group
    for (int submatch : {0, 2, INT_MIN, INT_MAX}) {
        position = -99;
        EXPECT_EQ(object.SubmatchText(1, submatch, &position), Text{});
        EXPECT_EQ(position, 0);
    }
}

TEST(PatternObject, PlacesEmptyAndMissingCapturesSoundly) {
    PatternObject object;
    // (x*) takes part with nothing; (y) takes no part
    ASSERT_TRUE(object.Create(gbk("<b>(x*)</b>|(y)"), gbk(kZhong + "<b></b>")));
    ASSERT_EQ(object.SubmatchCount(), 2);
    int position = -99;
    // The match is "<b></b>" at byte 2; the empty group 1 sits after "<b>", at 2 + 3 = 5, while
    // the unused group 2 gives 0, so the position tells the two empty results apart.
    EXPECT_EQ(object.SubmatchText(1, 1, &position), Text{});
    EXPECT_EQ(position, 5);  // where the empty capture stands
    EXPECT_EQ(object.SubmatchText(1, 2, &position), Text{});
    EXPECT_EQ(position, 0);  // as for a missing match
}

TEST(PatternObject, ReplacesTheMatchesOfTheExecutedText) {
    const Text page = gbk("<b>x</a> and <b>" + kZhong + "</a>.");
    PatternObject object;
    ASSERT_TRUE(object.Create(kThreadPattern, page));
    // Replace with no argument puts nothing in place of each match, so both ">...</a>" runs
    // vanish; "$1" inserts group 1 of each match.
    EXPECT_EQ(object.Replace(), gbk("<b and <b."));
    EXPECT_EQ(object.Replace(gbk("[$1]")), gbk("<b[x] and <b[" + kZhong + "]."));
    EXPECT_EQ(object.Replace(gbk("$2")), Text{});  // refused: there is no group 2
    EXPECT_EQ(object.MatchCount(), 2);             // the object did not change
    EXPECT_EQ(object.MatchText(2), gbk(">" + kZhong + "</a>"));

    // With global off only the first match is replaced.
    ASSERT_TRUE(object.Create(kThreadPattern, page, {}, {}, false));
    EXPECT_EQ(object.Replace(), gbk("<b and <b>" + kZhong + "</a>."));
}

TEST(PatternObject, FailsQuietlyWhenNoEngineCanBeMade) {
    int calls = 0;
    // the first engine can be made, the ones after cannot
    PatternObject object([&calls]() -> std::unique_ptr<RegexEngine> {
        // The factory is called once for each Create: the first gets an engine, the second
        // nullptr.
        return ++calls == 1 ? CreateRegexEngine() : nullptr;
    });
    ASSERT_TRUE(object.Create(kThreadPattern, gbk("<b>x</a>")));
    ASSERT_EQ(object.MatchCount(), 1);

    EXPECT_FALSE(object.Create(kThreadPattern, gbk("<b>y</a>")));
    EXPECT_EQ(object.MatchCount(), 0);
    EXPECT_EQ(object.SubmatchCount(), 0);
    // Unlike a refused pattern, an engine that cannot be made leaves GetPattern empty too.
    EXPECT_EQ(object.GetPattern(), Text{});
    EXPECT_EQ(object.Replace(), Text{});
    int position = -99;
    EXPECT_EQ(object.MatchText(1, &position), Text{});
    EXPECT_EQ(position, 0);  // the executed text is the new one, not empty
    EXPECT_EQ(object.SubmatchText(1, 1), Text{});
}

TEST(PatternObject, FailsQuietlyWhenTheEngineRefusesThePattern) {
    PatternObject object;
    // The unclosed group makes the engine refuse the pattern; Create returns false but keeps the
    // pattern for GetPattern.
    EXPECT_FALSE(object.Create(gbk(">(.*?</a>"), gbk("<b>x</a>")));
    EXPECT_EQ(object.GetPattern(), gbk(">(.*?</a>"));
    EXPECT_EQ(object.MatchCount(), 0);
    EXPECT_EQ(object.SubmatchCount(), 0);
    EXPECT_EQ(object.MatchText(1), Text{});
    EXPECT_EQ(object.Replace(gbk("y")), Text{});
}

TEST(PatternObject, CopiesShareEngineAndMatchesAndCanBeDestroyedInEitherOrder) {
    // Both orders run with fresh counts, so each shows the engine outliving the first holder
    // destroyed and going with the second.
    for (const bool originalFirst : {true, false}) {
        SCOPED_TRACE(originalFirst ? "original destroyed first" : "copy destroyed first");
        CountedEngine::Counts engines;
        PatternObject original(CountedEngine::factory(engines));
        ASSERT_TRUE(original.Create(kThreadPattern, gbk(kListingPage)));
        PatternObject copy = original.CopyPatternObject();
        EXPECT_EQ(engines.made, 1);  // shared, not made again
        EXPECT_EQ(allMatches(copy), allMatches(original));
        EXPECT_EQ(copy.GetPattern(), kThreadPattern);

        PatternObject& first = originalFirst ? original : copy;
        PatternObject& second = originalFirst ? copy : original;
        first.DestroyPatternObject();
        EXPECT_EQ(engines.alive, 1);
        EXPECT_EQ(second.MatchCount(), 4);
        int position = -99;
        EXPECT_EQ(second.MatchText(4, &position), gbk(">... 9</a>"));
        EXPECT_EQ(position, static_cast<int>(kListingPage.find(">... 9</a>")));
        EXPECT_EQ(second.SubmatchText(4, 1), gbk("... 9"));
        // each of the four matches loses its ">" and its "</a>"
        EXPECT_EQ(second.Replace(gbk("$1")).length(),
                  static_cast<int>(kListingPage.size()) - 4 * 5);
        second.DestroyPatternObject();
        EXPECT_EQ(engines.alive, 0);
    }
}

TEST(PatternObject, ACopyExecutesOnItsOwn) {
    PatternObject original;
    ASSERT_TRUE(original.Create(kThreadPattern, gbk("<b>x</a>")));
    PatternObject copy = original.CopyPatternObject();
    // Create on the copy gives it its own pattern and matches and leaves the original's as they
    // were.
    ASSERT_TRUE(copy.Create(gbk("y"), gbk("yy")));
    EXPECT_EQ(copy.MatchCount(), 2);
    EXPECT_EQ(original.MatchCount(), 1);
    EXPECT_EQ(original.GetPattern(), kThreadPattern);
    EXPECT_EQ(original.MatchText(1), gbk(">x</a>"));
}

TEST(PatternObject, MatchesChineseAndFoldsTheCaseOfNonAsciiLetters) {
    PatternObject object;
    // >(标题.*?)</a> finds the title of the first thread line only
    ASSERT_TRUE(object.Create(gbk(">(" + kTitle + ".*?)</a>"), gbk(kListingPage)));
    ASSERT_EQ(object.MatchCount(), 1);
    EXPECT_EQ(object.SubmatchText(1, 1), gbk(kTitle + " title"));

    const Text upper = gbk("\xA3\xDA\xA3\xCF\xA3\xD2\xA3\xD6\xA3\xC9\xA3\xCB");  // ＺＯＲＶＩＫ
    const Text lower = gbk("\xA3\xFA\xA3\xEF\xA3\xF2\xA3\xF6\xA3\xE9\xA3\xEB");  // ｚｏｒｖｉｋ
    // The default ignores case for these letters too; true for case sensitivity finds nothing.
    ASSERT_TRUE(object.Create(lower, upper));
    EXPECT_EQ(object.MatchText(1), upper);
    ASSERT_TRUE(object.Create(lower, upper, true));
    EXPECT_EQ(object.MatchCount(), 0);
}

}  // namespace
}  // namespace zorvik
