// The Enter key's clicks, against recorded pointer input: where the pointer
// goes, which buttons act, and in which order.
#include "app/keyword_key.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "recording_pointer_input.h"

namespace zorvik::testing_support {
namespace {

using Events = std::vector<std::string>;

// One run of the sequence with the client area at (300, 200).
const Events kOneRun{
    "move 692,244", "press left",   "release left", "press left",
    "release left", "move 556,376", "press left",   "release left",
};

// Places the client area at (300, 200) and sends pointer input to a recorder, so tests compare the
// injected events as text.
class KeywordKeyTest : public AppFixture {
protected:
    KeywordKeyTest() {
        services.origin = {300, 200};
        app.pointer = &pointer;
    }

    RecordingPointerInput pointer;
};

// Both Enter down (1) and Enter up (0) run the whole sequence. 692,244 is (300 + 392, 200 + 44) on
// the search button, and 556,376 is (300 + 256, 200 + 176) on the list.
TEST_F(KeywordKeyTest, EnterDownAndUpEachClickTheButtonTwiceThenTheList) {
    OnKeywordKey(app, 13, 1);
    EXPECT_EQ(pointer.events, kOneRun);

    OnKeywordKey(app, 13, 0);
    Events twice = kOneRun;
    twice.insert(twice.end(), kOneRun.begin(), kOneRun.end());
    EXPECT_EQ(pointer.events, twice);
    // The cursor is left at the list point of the last run.
    EXPECT_EQ(GetCursorPoint(pointer), (POINT{556, 376}));
}

TEST_F(KeywordKeyTest, PointsFollowTheWindowAtEachMove) {
    OnKeywordKey(app, 13, 1);
    services.origin = {0, 0};
    OnKeywordKey(app, 13, 1);
    ASSERT_EQ(pointer.events.size(), 16u);
    // The origin is read again on each run: moved to (0, 0), the second run's moves (events 8 and
    // 13 of 16) fall on the client points themselves.
    EXPECT_EQ(pointer.events[8], "move 392,44");
    EXPECT_EQ(pointer.events[13], "move 256,176");
}

TEST_F(KeywordKeyTest, OtherKeysDoNothing) {
    // Key codes other than 13, including 10, inject nothing, whether down or up.
    for (const int key : {0, 9, 10, 27, 32, 65, 108}) {
        OnKeywordKey(app, key, 1);
        OnKeywordKey(app, key, 0);
    }
    EXPECT_THAT(pointer.events, ::testing::IsEmpty());
}

// Enter needs both the window services and the pointer input; missing either one, it injects
// nothing.
TEST_F(KeywordKeyTest, EnterWithoutPointerInputOrWindowDoesNothing) {
    app.window = nullptr;
    OnKeywordKey(app, 13, 1);
    app.window = &services;
    app.pointer = nullptr;
    OnKeywordKey(app, 13, 1);
    EXPECT_THAT(pointer.events, ::testing::IsEmpty());
}

TEST(MouseClick, InjectsEachClickTypeWithoutMovingThePointer) {
    struct Case {
        std::optional<int> clickType;
        Events injected;
    };
    const Events left{"press left", "release left"};
    // No type, 0 and 1 give a left click, 2 a right click and 3 only a left press; 4, -1 and 100
    // inject nothing. No case moves the pointer, although 10, 20 is passed.
    const std::vector<Case> cases{
        {std::nullopt, left}, {0, left}, {1, left}, {2, {"press right", "release right"}},
        {3, {"press left"}},  {4, {}},   {-1, {}},  {100, {}},
    };
    for (const Case& c : cases) {
        RecordingPointerInput pointer;
        MouseClick(pointer, 10, 20, c.clickType);
        EXPECT_EQ(pointer.events, c.injected) << "click type " << c.clickType.value_or(-99);
    }
}

// With no window services the point gets no offset and is used as a screen point as given.
TEST(MoveCursorToClientPoint, WithoutWindowTakesScreenPoints) {
    RecordingPointerInput pointer;
    MoveCursorToClientPoint(pointer, nullptr, 123, 45);
    EXPECT_EQ(pointer.events, Events{"move 123,45"});
}

}  // namespace
}  // namespace zorvik::testing_support
