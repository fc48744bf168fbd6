// A whole board harvested by the program's own code into the shown main
// window (offscreen): wall time of the harvest, how long the GUI thread
// stalled while the titles streamed in (gaps of a 1 ms timer), and the
// process's peak memory. Run by harvest_bench.sh, which also times curl.
//
//   harvest_bench HOST:PORT
#include <sys/resource.h>

#include <QApplication>
#include <QListView>
#include <cstdio>

#include "app/board_discovery.h"
#include "app/board_harvest.h"
#include "gui_gaps.h"
#include "platform/cookie_store/session_cookie_store.h"
#include "platform/ui/gui_runtime.h"
#include "platform/ui/main_window.h"

namespace zorvik {
namespace {

int run(const Text& host) {
    ui::MainWindowControls controls;
    const std::unique_ptr<ui::MainWindow> window = ui::MainWindow::Create(controls, {});
    window->show();
    const auto* titles = window->widget()->findChild<QListView*>(QString::fromUtf8("列表框EX1"));
    ProgramGlobals globals;
    WorkerThreads threads;
    SessionCookieStore cookieStore;
    AppContext app{controls, globals, threads, host, cookieStore};

    DiscoverBoards(app);
    globals.CurrentBoardId.set(controls.组合框EX3.itemText(1));
    ui::ProcessPendingEvents();

    bench::GuiGaps gaps;
    gaps.start();
    globals.HarvestThreadHandle = StartHarvestThread(app);
    qint64 harvested = -1;
    while (harvested < 0 || titles->model()->rowCount() < controls.列表框EX1.count()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (harvested < 0 && globals.HarvestThreadHandle->finished()) {
            harvested = gaps.elapsedNs();
        }
    }
    gaps.stop();
    threads.stopAndJoinAll([&](StopSignal& stop) { controls.hub.stop(stop); });

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("board %s\n", globals.CurrentBoardId.get().c_str());
    std::printf("titles %d\n", controls.列表框EX1.count());
    std::printf("harvest_seconds %.3f\n", static_cast<double>(harvested) / 1e9);
    std::printf("gui_gap_p99_ms %.2f\n", gaps.percentileMs(0.99));
    std::printf("gui_gap_worst_ms %.2f\n", gaps.worstMs());
    std::printf("peak_memory_mib %.1f\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    return controls.列表框EX1.count() > 0 ? 0 : 1;
}

}  // namespace
}  // namespace zorvik

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: harvest_bench HOST:PORT\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    zorvik::ui::GuiRuntime runtime(argc, argv);
    return zorvik::run(zorvik::Text::fromBytes(argv[1]));
}
