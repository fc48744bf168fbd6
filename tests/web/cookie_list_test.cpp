#include "web/cookie_list.h"

#include <gtest/gtest.h>

#include "support/text_printer.h"

namespace zorvik {
namespace {

struct Case {
    const char* base;
    const char* update;
    const char* merged;
    const char* updateAfter;
};

void expectMerge(const Case& c) {
    SCOPED_TRACE(testing::Message() << "base '" << c.base << "' update '" << c.update << "'");
    Text base = gbk(c.base);
    Text update = gbk(c.update);
    EXPECT_EQ(MergeCookies(base, update), gbk(c.merged));
    EXPECT_EQ(base, gbk(c.merged));
    EXPECT_EQ(update, gbk(c.updateAfter));
}

TEST(MergeCookies, ReplacesPairsOfTheSameNameAndAppendsNewOnes) {
    const Case cases[] = {
        {"", "", "", ""},
        {"a=1", "", "a=1;", ""},
        {"", "a=1", "a=1;", "a=1;"},
        {"a=1; b=2", "b=3", "a=1; b=3;", "b=3;"},
        {"a=1; b=2", "c=3", "a=1; b=2; c=3;", "c=3;"},
        {"a=1; b=2", "B=7", "a=1; B=7;", "B=7;"},
        {"a=1; b=2;", "a=5; ", "a=5; b=2;", "a=5;"},
        {"  a=1 ;  b=2  ", "", "a=1; b=2;", ""},
    };
    for (const Case& c : cases) {
        expectMerge(c);
    }
}

// Names are untrimmed and found by a substring search ignoring case: the
// quirks callers meet.
TEST(MergeCookies, MatchesUntrimmedNamesAnywhereInTheBase) {
    const Case cases[] = {
        // the update's second name is ' b', which a base beginning 'b=2' lacks
        {"b=2; a=1", "a=3; b=4", "b=2; a=3; b=4;", "a=3; b=4;"},
        {"grid=1; id=2", "id=9", "grid=9; id=2;", "id=9;"},
        {"data=xyz", "a=1", "da=1;", "a=1;"},
        {"a=1; ba=1", "a=2", "a=2; ba=2;", "a=2;"},  // every occurrence is replaced
        {"a=1; b=2", "=z", "=z; b=2;", "=z;"},       // an empty name is found at once
        {"", "=z", "=z;", "=z;"},
    };
    for (const Case& c : cases) {
        expectMerge(c);
    }
}

TEST(MergeCookies, DropsPiecesEndingInEqualsAndKeepsOtherPieces) {
    const Case cases[] = {
        {"a=1; b=2", "b=", "a=1;", "b=;"},
        {"v=abc==; a=1", "", "a=1;", ""},
        {"a=1", "b= ; c=3", "a=1; b=; c=3;", "b= ; c=3;"},
        {"a=1; flag; b=2", "", "a=1; flag; b=2;", ""},
        {"a=1;;b=2", "", "a=1; ; b=2;", ""},
        {"a=1", "x=1; y", "a=1; x=1;", "x=1; y;"},  // a piece of update without "=" is ignored
    };
    for (const Case& c : cases) {
        expectMerge(c);
    }
}

}  // namespace
}  // namespace zorvik
