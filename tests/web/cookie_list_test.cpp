#include "web/cookie_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

// `count` pairs named k<first> on, each written as 48 bytes and "; ": a
// list of 150 of them is 7499 bytes long, as long as a list that is read
// back whole may be.
std::string pairs(int first, int count) {
    std::string list;
    for (int i = first; i < first + count; ++i) {
        const std::string number = std::to_string(10000 + i).substr(1);
        list += "k" + number + "=" + std::string(42, 'v') + "; ";
    }
    return list;
}

// The written form of the pieces: the last blank trimmed off.
std::string written(const std::string& pieces) {
    return pieces.substr(0, pieces.size() - 1);
}

TEST(MergeCookies, LeavesOutTheOldestPiecesWhenTheListWouldNotBeReadBackWhole) {
    struct LongCase {
        std::string base;
        std::string update;
        std::string merged;
    };
    const LongCase cases[] = {
        {pairs(0, 150), "", written(pairs(0, 150))},
        {pairs(0, 149), "n=1", written(pairs(0, 149) + "n=1; ")},
        {pairs(0, 150), "n=1", written(pairs(1, 149) + "n=1; ")},
        // a fresh value in place of an old one stays where it is, and stays
        {"sid=0; " + pairs(0, 150), "sid=1", written("sid=1; " + pairs(1, 149))},
        {pairs(0, 150), pairs(150, 3), written(pairs(3, 150))},
        // a piece without "=" is as old as its place; the oldest pair does
        // not fit beside the newer ones, the older, shorter piece does
        {"flag; " + pairs(0, 150), "n=1", written("flag; " + pairs(1, 149) + "n=1; ")},
        {"flag=" + std::string(50, 'f') + "; " + pairs(0, 150), "n=1",
         written(pairs(1, 149) + "n=1; ")},
        // update alone is too long: its own oldest pairs go
        {"a=1", pairs(0, 152), written(pairs(2, 150))},
    };
    for (const LongCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "base of " << c.base.size() << " bytes, update of "
                                        << c.update.size() << " bytes");
        Text base = gbk(c.base);
        Text update = gbk(c.update);
        EXPECT_EQ(MergeCookies(base, update), gbk(c.merged));
        EXPECT_EQ(base, gbk(c.merged));
        EXPECT_LE(base.length(), 7500);
    }
}

// A list is cut to what a store keeps of a host: its pairs joined by "; " and
// a zero byte within 7500 bytes, which is the written form's length.
TEST(MergeCookies, KeepsAListWhoseStoredTextFillsTheReadBufferWhole) {
    // 149 pairs of 48 bytes and one of 49: a stored text of 7499 bytes
    const std::string stored = "k0000=" + std::string(43, 'v') + "; " + pairs(1, 149);
    Text base = gbk(stored.substr(0, stored.size() - 2));
    Text update;
    EXPECT_EQ(MergeCookies(base, update), gbk(written(stored)));
    EXPECT_EQ(base.length(), 7500);

    Text longer = gbk("k0000=" + std::string(44, 'v') + "; " + pairs(1, 149));
    EXPECT_EQ(MergeCookies(longer, update), gbk(written(pairs(1, 149))));
}

// When the list does not fit, what the update set last is kept first, then
// what it set before, then base from its back; each piece that does not fit
// beside the newer ones is left out, and no other.
TEST(MergeCookies, KeepsTheNewestPairsThatFitWhenTheListWouldNotBeReadBackWhole) {
    const std::string big(3800, 'b');
    const std::string huge(7500, 'h');
    const std::string session(60, 's');
    struct LongCase {
        std::string base;
        std::string update;
        std::string merged;
    };
    const LongCase cases[] = {
        // the update's own pairs: the fresh session stays, one big pair goes
        {"sid=old; token=t1; state=s1", "token=" + big + "; state=" + big + "; sid=new",
         "sid=new; state=" + big + ";"},
        {"sid=old; token=t1; state=s1", "sid=new; token=" + big + "; state=" + big,
         "sid=new; state=" + big + ";"},
        {"sid=old; token=t1; state=s1", "state=" + big + "; token=" + big + "; sid=new",
         "sid=new; token=" + big + ";"},
        // a pair too long to fit alone goes, the small ones beside it stay
        {"sid122=old", "sid122=; f=" + huge + "; sid122=" + session, "sid122=" + session + ";"},
        {"a=1; b=2", "c=" + huge + "; d=4", "a=1; b=2; d=4;"},
        {"a=1", "sid=" + huge, "a=1;"},
        // base from its back: the newer pieces of base stay
        {"old=" + big + "; mid=" + big + "; new=1", "n=" + std::string(200, 'n'),
         "mid=" + big + "; new=1; n=" + std::string(200, 'n') + ";"},
    };
    for (const LongCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "base '" << c.base.substr(0, 40) << "' update '"
                                        << c.update.substr(0, 40) << "'");
        Text base = gbk(c.base);
        Text update = gbk(c.update);
        EXPECT_EQ(MergeCookies(base, update), gbk(c.merged));
    }
}

TEST(NamesLeftOut, NamesEachCookieOfTheUpdateThatTheMergedListHoldsNoValueOf) {
    struct NamesCase {
        const char* update;
        const char* merged;
        std::vector<const char*> names;
    };
    const NamesCase cases[] = {
        {"a=1; b=2;", "a=1; b=2;", {}},
        {"a=1; b=2;", "a=1;", {" b"}},
        {"a=1; b=;", "a=1;", {" b"}},
        {"b= ;", "a=1; b=;", {"b"}},  // written with an empty value: no value kept
        {"SID=1; sid=2; x;", "a=1;", {"SID"}},
        {" Sid=1;", "\xA1\xA1sID =1;", {}},
        {"\tsid=1;", "sid=1;", {"\tsid"}},  // a tab belongs to the name
        {"", "a=1;", {}},
    };
    for (const NamesCase& c : cases) {
        TextArray names;
        for (const char* name : c.names) {
            names.add(gbk(name));
        }
        EXPECT_EQ(NamesLeftOut(gbk(c.update), gbk(c.merged)), names)
            << "update '" << c.update << "' merged '" << c.merged << "'";
    }
}

}  // namespace
}  // namespace zorvik
