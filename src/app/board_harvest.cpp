#include "app/board_harvest.h"

#include <cstdint>

#include "app/forum_address.h"
#include "app/page_text.h"
#include "core/number_text.h"
#include "pattern/pattern_object.h"
#include "web/text_between.h"

namespace zorvik {
namespace {

// Pages left after the one just read, as the status line shows it; 32-bit
// arithmetic that wraps instead of overflowing.
std::int32_t pagesLeft(std::int32_t lastPage, std::int32_t nextPage) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(lastPage) -
                                     static_cast<std::uint32_t>(nextPage));
}

}  // namespace

void HarvestBoard(AppContext& app, const StopSignal& stop) {
    ui::MainWindowControls& controls = app.controls;
    const ui::Writer writer = &stop;
    PatternObject pattern;
    controls.按钮EX1.setDisabled(true, writer);

    std::int32_t page = 1;
    std::int32_t lastPage = 0;
    do {
        const Text address =
            ListingPageAddress(app.forumHost, app.globals.CurrentBoardId.get(), page);
        page = page + 1;
        const Text pageText = DownloadPageText(address, app.cookieStore, &stop);
        if (stop.requested()) {
            return;
        }
        pattern.Create(">(.*?)</a>"_t, pageText);
        const int matches = pattern.MatchCount();
        for (int i = 1; i <= matches; ++i) {
            const Text match = pattern.MatchText(i);
            const Text title = TextBetween(match, "class=\"xst\" >"_t, "</a>"_t);
            if (title.empty()) {
                continue;
            }
            const Text link = TextBetween(match, "<a href=\""_t, "\""_t);
            if (!AddItemPair(controls.列表框EX1, title, controls.列表框EX2,
                             LinkItem(app.forumHost, link), writer)) {
                return;  // stopped
            }
        }
        const Text lastPageText = TextBetween(pageText, " class=\"last\">..."_t, "</a>"_t);
        if (stop.requested()) {
            return;
        }
        app.globals.LastPageText.set(lastPageText);
        lastPage = ToInteger(lastPageText);
        controls.标签EX1.setText(
            "正在获取中,请稍后......\r\n拖动窗口在屏幕边可以收缩哦!    剩下获取页数:"_t +
                ToText(pagesLeft(lastPage, page)),
            writer);
    } while (page < lastPage);

    controls.标签EX1.setText(
        "获取完成\r\n已搜寻: "_t + ToText(controls.列表框EX1.count()) + " 条信息"_t, writer);
    controls.按钮EX1.setDisabled(false, writer);
}

ThreadHandle StartHarvestThread(AppContext& app) {
    return app.threads.start([&app](const StopSignal& stop) { HarvestBoard(app, stop); });
}

bool StopThread(AppContext& app, const ThreadHandle& handle) {
    if (!handle || handle->finished()) {
        return false;
    }
    app.controls.hub.stop(handle->stopSignal());
    return true;
}

void OnBoardPicked(AppContext& app) {
    ui::MainWindowControls& controls = app.controls;
    StopThread(app, app.globals.HarvestThreadHandle);
    app.globals.CurrentBoardId.set(controls.组合框EX3.itemText(controls.组合框EX1.selection()));
    ClearBoth(controls.列表框EX1, controls.列表框EX2);
    controls.按钮EX1.setDisabled(true);
    app.globals.HarvestThreadHandle = StartHarvestThread(app);
}

}  // namespace zorvik
