#include "app/backup_lists.h"

#include <optional>
#include <utility>

#include "app/search_backup.h"
#include "app/worker_start.h"

namespace zorvik {
namespace {

// Pair `index` of the title and link lists as {title, link}, read in one
// step with the lists' length: none once the lists hold fewer items.
std::optional<std::pair<Text, Text>> shownPairAt(ui::MainWindowControls& controls, int index) {
    return controls.hub.read([&]() -> std::optional<std::pair<Text, Text>> {
        if (index > controls.列表框EX1.count()) {
            return std::nullopt;
        }
        return ItemPairAt(controls.列表框EX1, controls.列表框EX2, index);
    });
}

}  // namespace

void BackupLists(AppContext& app, const StopSignal& stop) {
    ui::MainWindowControls& controls = app.controls;
    const ui::Writer writer = &stop;
    if (!controls.标签EX1.setText("开始备份,请耐心等待\r\n你知道吗?拖动窗口在屏幕边可以收缩哦!"_t,
                                  writer)) {
        return;
    }
    const int count = controls.列表框EX1.count();
    for (int i = 1; i <= count; ++i) {
        if (stop.requested()) {
            return;
        }
        // A read-back or a board switch may have emptied the lists since
        // the count was read: what they no longer hold is not backed up.
        const std::optional<std::pair<Text, Text>> pair = shownPairAt(controls, i);
        if (!pair) {
            break;
        }
        const auto& [title, link] = *pair;
        app.globals.Backup.addPair(link, title);
    }
    if (!controls.标签EX1.setText("备份完成,开始搜索"_t, writer)) {
        return;
    }
    StartThread(app, SearchBackupThread);
}

void BackupListsThread(AppContext& app, const StopSignal& stop) {
    BackupLists(app, stop);
}

}  // namespace zorvik
