/*
 * Fills the board drop-downs from the forum's home page, then shows the first board and starts its
 * harvest. Every `<h2><a...</a>` heading gives a name and the identifier from its forum link.
 */
#include "app/board_discovery.h"

#include "app/board_harvest.h"
#include "app/forum_address.h"
#include "app/page_text.h"
#include "pattern/pattern_object.h"
#include "web/text_between.h"

namespace zorvik {

void OnMainWindowCreated(AppContext& app) {
    ui::MainWindowControls& controls = app.controls;
    DiscoverBoards(app);
    controls.组合框EX1.setShownText(controls.组合框EX1.itemText(1));
    app.globals.CurrentBoardId.set(controls.组合框EX3.itemText(1));
    app.globals.HarvestThreadHandle = StartHarvestThread(app);
}

void DiscoverBoards(AppContext& app) {
    ui::MainWindowControls& controls = app.controls;
    PatternObject pattern;
    const Text page = DownloadPageText(HomePageAddress(app.forumHost), app.cookieStore);
    pattern.Create("<h2><a(.*?)</a>"_t, page);
    const int headings = pattern.MatchCount();
    for (int i = 1; i <= headings; ++i) {
        const Text heading = pattern.MatchText(i);
        const Text name = TextBetween(heading, "\">"_t, "</a>"_t);
        const Text identifier = TextBetween(heading, "forum-"_t, "-1.html"_t);
        // Skipping a heading that lacks either part keeps 组合框EX1 and 组合框EX3 the same length, so
        // one index picks a name and its identifier.
        if (name.empty() || identifier.empty()) {
            continue;
        }
        AddItemPair(controls.组合框EX1, name, controls.组合框EX3, identifier);
        controls.标签EX1.setText("找到版块:"_t + name);
    }
}

}  // namespace zorvik
