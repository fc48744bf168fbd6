/*
 * Walks the current board's listing pages on a worker thread and appends each thread's title and
 * link to 列表框EX1 and 列表框EX2; picking a board stops that worker and starts a new one. Each control
 * write passes through a writer tied to the worker's stop signal, so once StopThread stops that
 * signal through the hub, the worker's writes are dropped.
 */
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
std::int32_t pagesLeft(std::int32_t lastPage, std::int32_t pageRead) {
    // Example: lastPage 10 and pageRead 3 give 7. The subtraction runs unsigned, so any two values
    // give a defined result.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(lastPage) -
                                     static_cast<std::uint32_t>(pageRead));
}

Text finalStatus(std::int32_t failedPage, int titles) {
    const Text found = "\r\n已搜寻: "_t + ToText(titles) + " 条信息"_t;
    if (failedPage != 0) {
        return "获取中断,第"_t + ToText(failedPage) + "页读取失败"_t + found;
    }
    return "获取完成"_t + found;
}

}  // namespace

void HarvestBoard(AppContext& app, const StopSignal& stop) {
    ui::MainWindowControls& controls = app.controls;
    const ui::Writer writer = &stop;
    PatternObject pattern;
    controls.按钮EX1.setDisabled(true, writer);

    std::int32_t page = 0;  // the page read last
    std::int32_t lastPage = 0;
    std::int32_t failedPage = 0;  // none
    // Each pass reads the last page number again from the page just read, so the walk ends once
    // the page just read reaches the number that page names.
    do {
        page = page + 1;
        const Text address =
            ListingPageAddress(app.forumHost, app.globals.CurrentBoardId.get(), page);
        const DownloadedPage downloaded = DownloadPage(address, app.cookieStore, &stop);
        // This is checked before the result is used: a stopped request is cut short, and its
        // partial body must not be read as a listing.
        if (stop.requested()) {
            return;
        }
        if (downloaded.failed) {
            // What an error answer holds is no listing of the board.
            failedPage = page;
            break;
        }
        const Text& pageText = downloaded.text;
        pattern.Create(">(.*?)</a>"_t, pageText);
        const int matches = pattern.MatchCount();
        for (int i = 1; i <= matches; ++i) {
            const Text match = pattern.MatchText(i);
            const Text title = TextBetween(match, "class=\"xst\" >"_t, "</a>"_t);
            if (title.empty()) {
                continue;
            }
            const Text link = TextBetween(match, "<a href=\""_t, "\""_t);
            // AddItemPair returns false once the writer's stop signal has been requested; the
            // worker then ends without a final status.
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

    controls.标签EX1.setText(finalStatus(failedPage, controls.列表框EX1.count()), writer);
    // A stopped worker returns before this line and leaves 按钮EX1 disabled, which is the state
    // OnBoardPicked sets while its new harvest runs.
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
    // The old harvest is stopped before the lists are cleared, so no pending write of it can
    // refill them with the old board's titles.
    StopThread(app, app.globals.HarvestThreadHandle);
    app.globals.CurrentBoardId.set(controls.组合框EX3.itemText(controls.组合框EX1.selection()));
    ClearBoth(controls.列表框EX1, controls.列表框EX2);
    controls.按钮EX1.setDisabled(true);
    app.globals.HarvestThreadHandle = StartHarvestThread(app);
}

}  // namespace zorvik
