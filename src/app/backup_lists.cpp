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

// Adds every shown pair that the backup does not hold yet, in list order;
// false when stopped first.
bool backUpShownPairs(AppContext& app, const StopSignal& stop) {
    ui::MainWindowControls& controls = app.controls;
    const int count = controls.列表框EX1.count();
    for (int i = 1; i <= count; ++i) {
        if (stop.requested()) {
            return false;
        }
        // No later search or read-back empties the lists before this turn
        // has read them; only a board switch could, and none happens while
        // a search locks the board drop-down.
        const std::optional<std::pair<Text, Text>> pair = shownPairAt(controls, i);
        if (!pair) {
            break;
        }
        const auto& [title, link] = *pair;
        app.globals.Backup.addPair(link, title);
    }
    return true;
}

}  // namespace

void BackupLists(AppContext& app, const std::shared_ptr<ListTurn>& turn, const StopSignal& stop) {
    ui::MainWindowControls& controls = app.controls;
    // The statuses belong to the search: once a later click has taken the
    // lists over, that click's worker tells what goes on.
    const ui::Writer writer(stop, turn->taken());
    controls.标签EX1.setText("开始备份,请耐心等待\r\n你知道吗?拖动窗口在屏幕边可以收缩哦!"_t,
                             writer);
    const bool backedUp = backUpShownPairs(app, stop);
    turn->listsRead();
    if (!backedUp) {
        return;
    }
    controls.标签EX1.setText("备份完成,开始搜索"_t, writer);
    StartThread(app, SearchBackupThread, turn);
}

void BackupListsThread(AppContext& app, const std::shared_ptr<ListTurn>& turn,
                       const StopSignal& stop) {
    BackupLists(app, turn, stop);
}

}  // namespace zorvik
