#include "app/search_button.h"

#include "app/backup_lists.h"
#include "app/worker_start.h"

namespace zorvik {

void OnSearchButtonClicked(AppContext& app) {
    ui::MainWindowControls& controls = app.controls;
    ProgramGlobals& globals = app.globals;

    // Search role.
    if (globals.PreviewShown == 0) {
        if (controls.编辑框EX1.text().empty() && app.window != nullptr) {
            app.window->showMessageBox("请输入要搜索的内容"_t);
        }
        if (!controls.编辑框EX1.text().empty()) {
            controls.编辑框EX1.setDisabled(true);
            controls.按钮EX1.setDisabled(true);
            controls.组合框EX1.setDisabled(true);
            controls.按钮EX2.setDisabled(false);
            // From here on only this search fills the lists, and a read-back
            // clicked next waits until the backup has read them.
            const std::shared_ptr<ListTurn> turn =
                globals.Turns.take(controls.hub, ListTurn::Kind::Search);
            if (!StartThread(app, BackupListsThread, turn)) {
                turn->listsRead();
            }
        }
    }

    // Back role: the search role leaves the flag as it was, so one click
    // runs one role.
    if (globals.PreviewShown == 1) {
        controls.超文本浏览框1.setVisible(false);
        controls.按钮EX1.setCaption("确定"_t);
        globals.PreviewShown = 0;
        controls.超文本浏览框1.navigate(Text());
        controls.编辑框EX1.setDisabled(false);
        controls.标签EX1.setText("准备就绪"_t);
    }
}

}  // namespace zorvik
