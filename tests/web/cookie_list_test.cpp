#include "web/cookie_list.h"

#include <gtest/gtest.h>

#include <algorithm>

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

TEST(MergeCookies, MatchesWholeNamesTrimmedAndIgnoringCaseAndReplacesOnlyThatPair) {
    const Case cases[] = {
        // the update's second name ' b' is the base's 'b'
        {"b=2; a=1", "a=3; b=4", "b=4; a=3;", "a=3; b=4;"},
        {"grid=1; id=2", "id=9", "grid=1; id=9;", "id=9;"},
        {"data=xyz", "a=1", "data=xyz; a=1;", "a=1;"},
        {"a=1; ba=1", "a=2", "a=2; ba=1;", "a=2;"},
        {"a=1; x=a=1", "a=2", "a=2; x=a=1;", "a=2;"},  // a value holding the old pair stays
        {"a=1; A=2", "a=3", "a=3; A=2;", "a=3;"},      // only the first pair of that name
        {"a=1; b=2", "=z", "a=1; b=2; =z;", "=z;"},    // an empty name is a name like any
        {"=y; a=1", " =z", "=z; a=1;", "=z;"},
        {"a=1", "a=2; a=3", "a=3;", "a=2; a=3;"},  // the update's later pair wins
    };
    for (const Case& c : cases) {
        expectMerge(c);
    }
}

TEST(MergeCookies, DropsOnlyPairsWithAnEmptyValueAndKeepsOtherPieces) {
    const Case cases[] = {
        {"a=1; b=2", "b=", "a=1;", "b=;"},
        {"", "token=YWJjZA==", "token=YWJjZA==;", "token=YWJjZA==;"},
        {"v=abc==; a=1", "", "v=abc==; a=1;", ""},
        {"v=abc==; a=1", "v=", "a=1;", "v=;"},
        {"v=abc==; a=1", "v=xyz=", "v=xyz=; a=1;", "v=xyz=;"},
        {"a=1", "b= ; c=3", "a=1; b=; c=3;", "b= ; c=3;"},
        {"a=1; flag; b=2", "", "a=1; flag; b=2;", ""},
        {"a=1;;b=2", "", "a=1; ; b=2;", ""},
        {"a=1", "x=1; y", "a=1; x=1;", "x=1; y;"},  // a piece of update without "=" is ignored
    };
    for (const Case& c : cases) {
        expectMerge(c);
    }
}

// Responses of a hostile server, each merged into the list the previous ones
// left, as page requests do: pairs whose names occur inside other names and
// values, with values that repeat those pairs.
TEST(MergeCookies, NeverGrowsBeyondBothListsWhateverTheNames) {
    const char* responses[] = {
        "a=1; ba=1; ca=1; x=a=1; y=a=1",
        "a=1 a=1 a=1 a=1 a=1 a=1 a=1 a=1",
        "A=1 a=1 a=1 a=1 a=1 a=1 a=1 a=1 a=1",
        "a=a; b=a; c=a",
        "a=aaaaaaaaaaaaaaaa; b=aaaaaaaaaaaaaaaa",
        "=a; a=aaaaaaaaaaaaaaaa",
        "b=bbbbbbbbbbbbbbbb; a=ab",
    };
    Text list;
    for (const char* response : responses) {
        SCOPED_TRACE(response);
        const int before = list.length();
        Text update = gbk(response);
        MergeCookies(list, update);
        // each piece of update replaces a pair or is appended, with "; "
        const auto pieces = std::count(update.bytes().begin(), update.bytes().end(), ';');
        EXPECT_LE(list.length(), before + update.length() + 2 * pieces);
    }
    EXPECT_EQ(list, gbk("a=ab; ba=1; ca=1; x=a=1; y=a=1; b=bbbbbbbbbbbbbbbb; c=a; =a;"));
}

}  // namespace
}  // namespace zorvik
