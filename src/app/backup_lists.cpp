#include "app/backup_lists.h"

#include "app/search_backup.h"
#include "app/worker_start.h"

namespace zorvik {

void BackupLists(AppContext& app, const StopSignal& stop) {
    ui::MainWindowControls& controls = app.controls;
    const ui::Writer writer = &stop;
    if (!controls.标签EX1.setText("开始备份,请耐心等待\r\n你知道吗?拖动窗口在屏幕边可以收缩哦!"_t,
                                  writer)) {
        return;
    }
    // The backup holds what the lists show now, nothing of earlier backups.
    app.globals.Backup.clear();
    const int count = controls.列表框EX1.count();
    for (int i = 1; i <= count; ++i) {
        if (stop.requested()) {
            return;
        }
        const auto [title, link] = ItemPairAt(controls.列表框EX1, controls.列表框EX2, i);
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
