/*
 * Tests the title list's handlers on ten title/link pairs. `press` selects an item in the list box
 * and fires the select handler. Each test then checks what the handlers leave behind: the
 * selection line in the label, the address opened or previewed, and the preview state. Searches
 * and read-backs run on workers, so a test waits for them before it presses again.
 */
#include "app/title_list.h"

#include <gtest/gtest.h>

#include "app/read_back.h"
#include "app/search_button.h"
#include "app_fixture.h"
#include "core/number_text.h"
#include "support/text_printer.h"

namespace zorvik::testing_support {
namespace {

// Builds the whole expected label line from the three numbers, line break and spacing included, so
// each check compares the line exactly.
Text selectionLine(const char* selected, const char* count, const char* filtered) {
    return Text::fromUtf8(
        std::string("左键双击打开选中页面,右键单击预览选中页面\r\n你当前选中第  {") + selected +
        "}  条信息     总共有  {" + count + "}  条信息     过滤了   {" + filtered + "}  信息");
}

// Ten titles t1..t10 with links h/l1..h/l10.
class TitleList : public AppFixture {
protected:
    TitleList() {
        for (int k = 1; k <= 10; ++k) {
            // One pair per call, in order, so item k has title t k and link h/l k.
            addPairs({{gbk("t") + ToText(k), gbk("h/l") + ToText(k)}});
        }
    }
    // Sets the control's selection before calling the handler, as a real click does, so handlers
    // that read the selection from the list box see the pressed item.
    void press(int index) {
        controls.列表框EX1.select(index);
        OnTitleSelected(app, index);
    }
};

TEST_F(TitleList, ALeftPressTellsTheSelectionAndTheCount) {
    press(3);
    EXPECT_EQ(controls.标签EX1.text(), selectionLine("3", "10", "0"));

    // Overwriting the label shows that pressing the same item again still rewrites the line, not
    // only a change of selection.
    controls.标签EX1.setText(gbk("other"));
    press(3);
    EXPECT_EQ(controls.标签EX1.text(), selectionLine("3", "10", "0")) << "the same item again";
}

// The filtered count is what the last search removed, while its result shows.
TEST_F(TitleList, TheFilteredCountFollowsWhatTheListShows) {
    // Only t1 and t10 contain "t1", so the line reads 2 of 2 with 8 filtered, which is 10 minus 2.
    controls.编辑框EX1.setText(gbk("t1"));  // t1 and t10
    OnSearchButtonClicked(app);
    waitForWorkers();
    press(2);
    EXPECT_EQ(controls.标签EX1.text(), selectionLine("2", "2", "8"));

    // Once the read-back restores all ten titles, the filtered count drops back to 0.
    OnReadBackClicked(app);
    waitForWorkers();
    press(1);
    EXPECT_EQ(controls.标签EX1.text(), selectionLine("1", "10", "0"));
}

TEST_F(TitleList, ADoubleClickOpensTheSelectedLinkAndEndsWithTheSelectionLine) {
    press(4);
    // The link opened is that of the selected item 4, h/l4, whatever numbers are passed to the
    // handler.
    OnTitleDoubleClicked(app, 10, 20, 1);

    EXPECT_EQ(services.openedAddresses, std::vector<Text>{gbk("h/l4")});
    // The success status is the second to last one written, so exactly one status follows it.
    EXPECT_EQ(statuses().end()[-2], "打开网页成功!"_t);
    EXPECT_EQ(controls.标签EX1.text(), selectionLine("4", "10", "0"));
}

TEST_F(TitleList, ADoubleClickInAnEmptyListOpensTheEmptyAddress) {
    // With both lists emptied nothing is selected, yet the handler still opens once, with an empty
    // address, and the line shows all zeros.
    ClearBoth(controls.列表框EX1, controls.列表框EX2);
    OnTitleDoubleClicked(app, 0, 0, 1);

    EXPECT_EQ(services.openedAddresses, std::vector<Text>{Text()});
    EXPECT_EQ(controls.标签EX1.text(), selectionLine("0", "0", "0"));
}

TEST_F(TitleList, ARightClickPreviewsTheSelectedItemNotTheClickedOne) {
    press(2);
    // The clicked index 5 plays no part: the preview uses selection 2, shows the browser, disables
    // the search box and sets PreviewShown.
    OnTitleRightClicked(app, 5);

    EXPECT_EQ(controls.列表框EX1.selection(), 2);
    EXPECT_EQ(controls.超文本浏览框1.lastNavigation().address, gbk("h/l2"));
    EXPECT_TRUE(controls.超文本浏览框1.visible());
    EXPECT_EQ(controls.标签EX1.text(), "你正在预览 {t2} \r\n点击(返回)按钮即可返回!"_t);
    EXPECT_EQ(controls.按钮EX1.caption(), "返回"_t);
    EXPECT_EQ(globals.PreviewShown, 1);
    EXPECT_TRUE(controls.编辑框EX1.disabled());

    press(7);
    // A second preview while one already shows navigates again (sequence 2) and keeps the caption.
    OnTitleRightClicked(app, 7);
    EXPECT_EQ(controls.超文本浏览框1.lastNavigation().address, gbk("h/l7"));
    EXPECT_EQ(controls.超文本浏览框1.lastNavigation().sequence, 2u);
    EXPECT_EQ(controls.按钮EX1.caption(), "返回"_t);
}

TEST_F(TitleList, ARightClickWithNothingSelectedPreviewsTheEmptyAddress) {
    // Nothing was pressed, so the preview navigates to the empty address but still enters the full
    // preview state.
    OnTitleRightClicked(app, 5);

    EXPECT_EQ(controls.超文本浏览框1.lastNavigation().address, Text());
    EXPECT_TRUE(controls.超文本浏览框1.visible());
    EXPECT_EQ(controls.标签EX1.text(), "你正在预览 {} \r\n点击(返回)按钮即可返回!"_t);
    EXPECT_EQ(controls.按钮EX1.caption(), "返回"_t);
    EXPECT_EQ(globals.PreviewShown, 1);
    EXPECT_TRUE(controls.编辑框EX1.disabled());
}

}  // namespace
}  // namespace zorvik::testing_support
