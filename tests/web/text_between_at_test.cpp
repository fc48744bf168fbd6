/*
 * Checks TextBetweenAt, which looks for a start marker from a given position, optionally an inner
 * marker after it, and cuts up to an end marker or the text's end, reporting through its reference
 * arguments where the cut began and which marker it used.
 */
#include "web/text_between_at.h"

#include <gtest/gtest.h>

#include "support/text_printer.h"

namespace zorvik {
namespace {

// One call's arguments and its expected results; the last two fields are what position and the
// inner marker hold after the call.
struct Case {
    const char* text;
    int position;
    const char* startMarker;
    const char* innerMarker;
    bool findInner;
    const char* endMarker;
    bool includeStart;
    const char* result;
    int positionAfter;
    const char* innerAfter;
};

TEST(TextBetweenAt, CutsFromTheStartMarkerToTheEndMarker) {
    const Case cases[] = {
        {"k=1; x=2; y=3", 0, "x", "", false, ";", true, "x=2", 6, "x"},
        {"k=1; x=2; y=3", 0, "x", "=", true, ";", false, "2", 8, "="},
        {"k=1; x=2; y=3", 0, "q", "", false, ";", true, "", -1, ""},
        {"k=1; x=2", 0, "x", "", false, ";", true, "x=2", 6, "x"},  // no end marker: to the end
        {"k=1; x=2", 0, "X", "", false, ";", true, "x=2", 6, "X"},  // case ignored
        {"k=1; x=2; x=3", 7, "x", "", false, ";", true, "x=3", 11, "x"},
        {"k=1; x=2", 0, "x", "#", true, ";", true, "", -1, "#"},  // inner marker missing
        {"k=1; x=2; y=3", 0, "k", "x", true, ";", true, "k=1; x=2", 1, "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.text << "' from " << c.position << " '"
                                        << c.startMarker << "' '" << c.innerMarker << "'");
        // After a hit, position is the cut's first byte counted from one: 6 for "x=2", and 8 for
        // "2", whose inner marker "=" sits at 7. On a miss it becomes -1.
        int position = c.position;
        // Without findInner, a hit copies the start marker as passed into inner ("X", not the
        // text's "x"); otherwise inner keeps what was passed.
        Text inner = gbk(c.innerMarker);
        EXPECT_EQ(TextBetweenAt(gbk(c.text), position, gbk(c.startMarker), inner, c.findInner,
                                gbk(c.endMarker), true, c.includeStart),
                  gbk(c.result));
        EXPECT_EQ(position, c.positionAfter);
        EXPECT_EQ(inner, gbk(c.innerAfter));
    }
}

TEST(TextBetweenAt, ComparesCaseWhenAsked) {
    int position = 0;
    Text inner;
    // A false seventh argument makes "b" miss "B"; the first test passes true there.
    EXPECT_EQ(TextBetweenAt(gbk("a=1; B=2"), position, gbk("b"), inner, false, gbk(";"), false),
              Text());
    EXPECT_EQ(position, -1);
}

}  // namespace
}  // namespace zorvik
