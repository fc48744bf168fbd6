// How fluid the GUI thread stays while a worker streams 100,000 title and
// link pairs into the bound main window: a 1 ms timer on the GUI thread
// records the gaps between its ticks, and the worst and the 99th percentile
// gap are the longest stalls a user could feel.
//
//   ui_stream_bench          (offscreen unless QT_QPA_PLATFORM says otherwise)
//
// It also times every pair's insertion on the worker's side (the lock, the
// append and the change notices): mean, median and 99th percentile.
//
// Two workers: one that appends as fast as it can, and one paced like a
// harvest (50 pairs a page, a page every millisecond). A third run adds no
// pairs at all: the timer's own jitter on this machine, for comparison.
#include <QApplication>
#include <QListView>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "core/number_text.h"
#include "gui_gaps.h"
#include "platform/ui/main_window.h"

namespace zorvik::ui {
namespace {

constexpr int kPairs = 100000;
constexpr std::chrono::milliseconds kIdleRun{500};

struct Figures {
    double streamMs = 0;
    double caughtUpMs = 0;  // from the worker's last pair to all rows shown
    double worstGapMs = 0;
    double p99GapMs = 0;
    double medianGapMs = 0;
    std::size_t ticks = 0;
    double insertMeanUs = 0;
    double insertMedianUs = 0;
    double insertP99Us = 0;
};

// Mean, median and 99th percentile of `durations` (ns), in µs.
void insertionFigures(std::vector<std::int64_t> durations, Figures& figures) {
    if (durations.empty()) {
        return;
    }
    std::int64_t total = 0;
    for (std::int64_t duration : durations) {
        total += duration;
    }
    std::sort(durations.begin(), durations.end());
    const auto at = [&](double fraction) {
        return static_cast<double>(durations[static_cast<std::size_t>(
                   fraction * static_cast<double>(durations.size() - 1))]) /
               1e3;
    };
    figures.insertMeanUs = static_cast<double>(total) / static_cast<double>(durations.size()) / 1e3;
    figures.insertMedianUs = at(0.5);
    figures.insertP99Us = at(0.99);
}

// pairs 0: no worker; the run lasts kIdleRun.
Figures stream(int pairs, int pagePairs, std::chrono::microseconds pagePause) {
    MainWindowControls controls;
    const std::unique_ptr<MainWindow> window = MainWindow::Create(controls, {});
    window->show();
    auto* titles = window->widget()->findChild<QListView*>(QString::fromUtf8("列表框EX1"));
    QApplication::processEvents();

    bench::GuiGaps gaps;
    std::atomic<qint64> workerDone{-1};
    std::vector<std::int64_t> insertions;
    insertions.reserve(static_cast<std::size_t>(pairs));
    gaps.start();
    const qint64 start = gaps.elapsedNs();
    std::thread worker([&] {
        const Text title = "【分享】周末去西湖拍的照片 #"_t;
        const Text link = "127.0.0.1:8808/thread-"_t;
        if (pairs == 0) {
            std::this_thread::sleep_for(kIdleRun);
        }
        for (int i = 1; i <= pairs; ++i) {
            const Text number = ToText(i);
            const Text pairTitle = title + number;
            const Text pairLink = link + number;
            const auto before = std::chrono::steady_clock::now();
            AddItemPair(controls.列表框EX1, pairTitle, controls.列表框EX2, pairLink);
            insertions.push_back((std::chrono::steady_clock::now() - before).count());
            if (i % pagePairs == 0 && pagePause.count() > 0) {
                std::this_thread::sleep_for(pagePause);
            }
        }
        workerDone = gaps.elapsedNs();
    });

    qint64 caughtUp = -1;
    while (caughtUp < 0) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (workerDone >= 0 && titles->model()->rowCount() == pairs) {
            caughtUp = gaps.elapsedNs();
        }
    }
    worker.join();
    gaps.stop();

    Figures figures;
    figures.streamMs = static_cast<double>(workerDone - start) / 1e6;
    figures.caughtUpMs = static_cast<double>(caughtUp - workerDone) / 1e6;
    figures.worstGapMs = gaps.worstMs();
    figures.p99GapMs = gaps.percentileMs(0.99);
    figures.medianGapMs = gaps.percentileMs(0.5);
    figures.ticks = gaps.ticks();
    insertionFigures(std::move(insertions), figures);
    return figures;
}

void print(const char* name, const Figures& figures) {
    std::printf(
        "%-28s stream %7.1f ms  caught up %5.1f ms after  ticks %6zu  gap: median %5.2f ms  "
        "p99 %6.2f ms  worst %6.2f ms  insertion: mean %5.2f µs  median %5.2f µs  p99 %6.2f "
        "µs\n",
        name, figures.streamMs, figures.caughtUpMs, figures.ticks, figures.medianGapMs,
        figures.p99GapMs, figures.worstGapMs, figures.insertMeanUs, figures.insertMedianUs,
        figures.insertP99Us);
}

}  // namespace
}  // namespace zorvik::ui

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    using namespace std::chrono_literals;
    std::printf("%d title and link pairs from one worker into the shown main window\n",
                zorvik::ui::kPairs);
    using zorvik::ui::kPairs;
    zorvik::ui::print("as fast as it can", zorvik::ui::stream(kPairs, kPairs, 0us));
    zorvik::ui::print("50 a page, a page each ms", zorvik::ui::stream(kPairs, 50, 1000us));
    zorvik::ui::print("no worker (timer jitter)", zorvik::ui::stream(0, 1, 0us));
    return 0;
}
