/*
 * Runs the read-back of the backed-up lists. The click takes the lists' turn as a read-back and
 * starts a worker, which waits for an earlier search's backup, empties both lists, refills them
 * pair by pair and reports success. Every write goes through a Writer tied to the stop signal and
 * the turn, and the first refused write ends the worker.
 */
#include "app/read_back.h"

#include <utility>

#include "app/worker_start.h"

namespace zorvik {

void OnReadBackClicked(AppContext& app) {
    StartThread(app, ReadBackThread,
                app.globals.Turns.take(app.controls.hub, ListTurn::Kind::ReadBack));
    app.controls.按钮EX2.setDisabled(true);
}

void ReadBack(AppContext& app, const std::shared_ptr<ListTurn>& turn, const StopSignal& stop) {
    ui::MainWindowControls& controls = app.controls;
    const ui::Writer writer(stop, turn->taken());
    // A search clicked before this read-back backs up the lists first.
    turn->waitUntilEarlierBackupsReadLists();
    if (!ClearBoth(controls.列表框EX1, controls.列表框EX2, writer)) {
        return;
    }
    const BackupArrays::Reading backup = app.globals.Backup.read();
    const int count = backup.count();
    for (int i = 1; i <= count; ++i) {
        auto [title, link] = backup.pairAt(i);
        if (!AddItemPair(controls.列表框EX1, std::move(title), controls.列表框EX2, std::move(link),
                         writer)) {
            return;
        }
    }
    controls.标签EX1.setText("读回成功!"_t, writer);
}

void ReadBackThread(AppContext& app, const std::shared_ptr<ListTurn>& turn,
                    const StopSignal& stop) {
    ReadBack(app, turn, stop);
}

}  // namespace zorvik
