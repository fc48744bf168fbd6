#include "web/text_between.h"

#include <gtest/gtest.h>

#include "support/text_printer.h"

namespace zorvik {
namespace {

TEST(TextBetween, CutsBetweenTheFirstLeftMarkerAndTheNextRightMarker) {
    struct Case {
        const char* text;
        const char* left;
        const char* right;
        int start;
        bool caseSensitive;
        const char* expected;
    };
    const Case cases[] = {
        {"<h2><a href=forum-37-1.html>Maps</a>", "forum-", "-1.html", 0, false, "37"},
        {"<h2><a href=forum-37-1.html>Maps</a>", ">", "</a>", 0, false,
         "<a href=forum-37-1.html>Maps"},
        {"Set-Cookie: lang=en; path=/", "set-cookie:", ";", 0, false, " lang=en"},
        {"Set-Cookie: lang=en; path=/", "set-cookie:", ";", 0, true, ""},
        {"a[1", "[", "]", 0, false, ""},
        {"]x[", "[", "]", 0, false, ""},
        {"a[]b", "[", "]", 0, false, ""},
        {"a[", "[", "]", 0, false, ""},
        {"", "[", "]", 0, false, ""},
        {"", "", "]", 0, false, ""},
        {"ab]c", "", "]", 0, false, "ab"},
        {"ab]c", "", "]", 4, false, ""},  // the right search skips 3 bytes of 'ab]c'
        {"a[1]", "[", "", 0, false, ""},
        // the same start applies to the rest after the left marker
        {"ab[c]d]", "[", "]", 3, false, "c]d"},
        {"ab[c]d]", "[", "]", 1, false, "c"},
        {"a[1]b[2]", "[", "]", 4, false, ""},
        // never a marker on the second byte of a double-byte character
        {"[\xB0]x]", "[", "]", 0, false, "\xB0]x"},
        {"\xB0[a]", "[", "]", 0, false, ""},  // '\xB0[' is one character
        // the euro sign and FF are single bytes and keep the marker after them
        {"<a>Price 100\x80</a>", ">", "</a>", 0, false, "Price 100\x80"},
        {"<a>x\xFF</a>", ">", "</a>", 0, false, "x\xFF"},
        // a start on a second byte: characters count from the first byte
        {"\xD6[[a]", "[", "]", 2, false, "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "text '" << c.text << "' markers '" << c.left << "' '"
                                        << c.right << "' start " << c.start);
        Text left = gbk(c.left);
        Text right = gbk(c.right);
        EXPECT_EQ(TextBetween(gbk(c.text), left, right, c.start, c.caseSensitive), gbk(c.expected));
        EXPECT_EQ(left, gbk(c.left));
        EXPECT_EQ(right, gbk(c.right));
    }
}

TEST(TextBetween, QuoteTokenStandsForADoubleQuoteAndRewritesTheMarkers) {
    Text left = "href=#引号"_t;
    Text right = "#引号"_t;
    EXPECT_EQ(TextBetween(gbk("<a href=\"t.html\">x</a>"), left, right), gbk("t.html"));
    EXPECT_EQ(left, gbk("href=\""));
    EXPECT_EQ(right, gbk("\""));

    Text twice = "#引号a#引号"_t;
    Text end = gbk("x");
    EXPECT_EQ(TextBetween(gbk("\"a\"bx"), twice, end), gbk("b"));
    EXPECT_EQ(twice, gbk("\"a\""));
}

TEST(TextBetween, ConstantMarkersAreLeftAlone) {
    const Text left = gbk("[");
    const Text right = gbk("]");
    EXPECT_EQ(TextBetween(gbk("x[y]"), left, right), gbk("y"));
}

}  // namespace
}  // namespace zorvik
