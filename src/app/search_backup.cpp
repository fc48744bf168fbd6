#include "app/search_backup.h"

#include <utility>

#include "core/number_text.h"
#include "core/text_operations.h"

namespace zorvik {
namespace {

// Steps 1 to 4: empties the lists and fills them with the backed-up pairs
// whose title holds the keyword. False when a later click took the lists
// over or the worker was stopped first.
bool showMatches(AppContext& app, const ListTurn& turn, const StopSignal& stop) {
    ui::MainWindowControls& controls = app.controls;
    const ui::Writer writer(stop, turn.taken());
    turn.waitUntilEarlierBackupsReadLists();
    if (!ClearBoth(controls.列表框EX1, controls.列表框EX2, writer)) {
        return false;
    }
    const std::uint64_t resultGeneration = controls.列表框EX1.shape().generation;
    if (!controls.标签EX1.setText("搜索开始......"_t, writer)) {
        return false;
    }
    const BackupArrays::Reading backup = app.globals.Backup.read();
    const int count = backup.count();
    for (int i = 1; i <= count; ++i) {
        const Text keyword = controls.编辑框EX1.text();
        auto [title, link] = backup.pairAt(i);
        if (TextFind(title, keyword, 0, true) != -1) {
            if (!AddItemPair(controls.列表框EX1, std::move(title), controls.列表框EX2,
                             std::move(link), writer)) {
                return false;
            }
        } else if (writer.stopped()) {
            return false;
        }
    }
    app.globals.FilteredTotal.setSearchResult(count, resultGeneration);
    return true;
}

}  // namespace

void SearchBackup(AppContext& app, const std::shared_ptr<ListTurn>& turn, const StopSignal& stop) {
    ui::MainWindowControls& controls = app.controls;
    const bool shown = showMatches(app, *turn, stop);
    // The search unlocks what its click locked, also when a read-back has
    // taken the lists over.
    controls.编辑框EX1.setDisabled(false, &stop);
    controls.按钮EX1.setDisabled(false, &stop);
    controls.组合框EX1.setDisabled(false, &stop);
    if (shown) {
        controls.标签EX1.setText(
            "搜索完成!\r\n一共搜索到:"_t + ToText(controls.列表框EX1.count()) + "条目!"_t,
            ui::Writer(stop, turn->taken()));
    }
}

void SearchBackupThread(AppContext& app, const std::shared_ptr<ListTurn>& turn,
                        const StopSignal& stop) {
    SearchBackup(app, turn, stop);
}

}  // namespace zorvik
