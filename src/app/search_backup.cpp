#include "app/search_backup.h"

#include <utility>

#include "core/number_text.h"
#include "core/text_operations.h"

namespace zorvik {

void SearchBackup(AppContext& app, const StopSignal& stop) {
    ui::MainWindowControls& controls = app.controls;
    const ui::Writer writer = &stop;
    if (!ClearBoth(controls.列表框EX1, controls.列表框EX2, writer)) {
        return;
    }
    const std::uint64_t resultGeneration = controls.列表框EX1.shape().generation;
    if (!controls.标签EX1.setText("搜索开始......"_t, writer)) {
        return;
    }
    const BackupArrays::Reading backup = app.globals.Backup.read();
    const int count = backup.count();
    for (int i = 1; i <= count; ++i) {
        const Text keyword = controls.编辑框EX1.text();
        auto [title, link] = backup.pairAt(i);
        if (TextFind(title, keyword, 0, true) != -1) {
            if (!AddItemPair(controls.列表框EX1, std::move(title), controls.列表框EX2,
                             std::move(link), writer)) {
                return;
            }
        } else if (stop.requested()) {
            return;
        }
    }
    app.globals.FilteredTotal.setSearchResult(count, resultGeneration);

    controls.编辑框EX1.setDisabled(false, writer);
    controls.按钮EX1.setDisabled(false, writer);
    controls.组合框EX1.setDisabled(false, writer);
    controls.标签EX1.setText(
        "搜索完成!\r\n一共搜索到:"_t + ToText(controls.列表框EX1.count()) + "条目!"_t, writer);
}

void SearchBackupThread(AppContext& app, const StopSignal& stop) {
    SearchBackup(app, stop);
}

}  // namespace zorvik
