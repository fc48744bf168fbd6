#include <gtest/gtest.h>

#include <string>

#include "platform/regex/regex_engine.h"
#include "support/text_printer.h"

namespace zorvik {
namespace {

std::optional<Text> replaceIn(const std::string& subject, const std::string& pattern,
                              const std::string& replacement, bool global = true) {
    std::unique_ptr<RegexEngine> engine = CreateRegexEngine();
    engine->setGlobal(global);
    engine->setPattern(gbk(pattern));
    return engine->replace(gbk(subject), gbk(replacement));
}

const std::string kZhong = "\xD6\xD0";          // 中
const std::string kWen = "\xCE\xC4";            // 文
const std::string kTitle = "\xB1\xEA\xCC\xE2";  // 标题

TEST(Replace, FillsInGroupsInPcre2Syntax) {
    struct Case {
        std::string subject;
        std::string pattern;
        std::string replacement;
        std::string expected;
    };
    const Case cases[] = {
        {"<b>x</a> <b>y</a>", ">(.*?)</a>", "", "<b <b"},
        {"ab cd", "(\\w)(\\w)", "$2$1", "ba dc"},
        {"ab cd", "(\\w)(\\w)", "${2}-$0", "b-ab d-cd"},
        {"ab", "(?<first>a)", "[${first}$first]", "[aa]b"},
        {"a1", "a", "$$1", "$11"},
        {"ab", "(a)|(b)", "<$2>", "<><b>"},  // a group that took no part gives nothing
        // Chinese in the text, the pattern and the replacement
        {kZhong + "a" + kWen, "a", kTitle, kZhong + kTitle + kWen},
        {kZhong + kWen, "(" + kZhong + ")(" + kWen + ")", "$2$1", kWen + kZhong},
        // bytes outside the matches stay as they were, also those that decode to nothing
        {"\xFF" + std::string("a\x80"), "a", "b", "\xFF" + std::string("b\x80")},
        // empty matches: the replacement goes in at every character
        {kZhong + "b", "x*", "-", "-" + kZhong + "-b-"},
        {"abc", "zz", "-", "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.pattern << "' -> '" << c.replacement << "'");
        EXPECT_EQ(replaceIn(c.subject, c.pattern, c.replacement), gbk(c.expected));
    }
}

TEST(Replace, WithGlobalOffReplacesTheFirstMatchOnly) {
    EXPECT_EQ(replaceIn("a-a-a", "a", "b", false), gbk("b-a-a"));
}

// "$10" names group 10, as many digits as follow.
TEST(Replace, RefusesAReplacementThatNamesNoGroupOrBreaksTheSyntax) {
    for (const char* replacement :
         {"$2", "${2}", "$10", "$", "x$", "${1", "${}", "$name", "$*MARK", "$-"}) {
        SCOPED_TRACE(replacement);
        EXPECT_EQ(replaceIn("ab", "(a)", replacement), std::nullopt);
    }
}

}  // namespace
}  // namespace zorvik
