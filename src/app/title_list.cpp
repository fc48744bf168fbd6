/*
 * Builds the title list's status line and handles its mouse events. 列表框EX2 holds each title's link
 * at the same index, so opening and previewing both read the link at the title list's selection.
 */
#include "app/title_list.h"

#include "core/number_text.h"

namespace zorvik {

Text SelectionStatusLine(AppContext& app) {
    const ui::ListboxEx& titles = app.controls.列表框EX1;
    const int selection = titles.selection();
    const int count = titles.count();
    const ui::ListShape shown = titles.shape();
    // Filtered is the total that FilteredTotal reports for the list's current shape, less the
    // items shown: a total of 120 with 45 shown gives 75.
    const int filtered = app.globals.FilteredTotal.value(shown) - shown.count;
    return "左键双击打开选中页面,右键单击预览选中页面\r\n你当前选中第  {"_t + ToText(selection) +
           "}  条信息     总共有  {"_t + ToText(count) + "}  条信息     过滤了   {"_t +
           ToText(filtered) + "}  信息"_t;
}

void OnTitleSelected(AppContext& app, int /*index*/) {
    app.controls.标签EX1.setText(SelectionStatusLine(app));
}

void OnTitleDoubleClicked(AppContext& app, int /*x*/, int /*y*/, int /*buttons*/) {
    ui::MainWindowControls& controls = app.controls;
    const int selection = controls.列表框EX1.selection();
    controls.标签EX1.setText("打开网页成功!"_t);
    const Text address = controls.列表框EX2.itemText(selection);
    if (app.window != nullptr) {
        app.window->openUrl(address);
    }
    controls.标签EX1.setText(SelectionStatusLine(app));
}

void OnTitleRightClicked(AppContext& app, int /*index*/) {
    ui::MainWindowControls& controls = app.controls;
    controls.按钮EX1.setCaption("返回"_t);
    const Text address = controls.列表框EX2.itemText(controls.列表框EX1.selection());
    controls.超文本浏览框1.navigate(address);
    controls.超文本浏览框1.setVisible(true);
    const Text title = controls.列表框EX1.itemText(controls.列表框EX1.selection());
    controls.标签EX1.setText("你正在预览 {"_t + title + "} \r\n点击(返回)按钮即可返回!"_t);
    // With the flag at 1, the next 按钮EX1 click runs its back role, which hides the browser and
    // unlocks 编辑框EX1 again.
    app.globals.PreviewShown = 1;
    controls.编辑框EX1.setDisabled(true);
}

}  // namespace zorvik
