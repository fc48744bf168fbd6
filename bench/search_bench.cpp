// The keyword search and the read-back on 100,000 harvested title and link
// pairs in the shown main window (offscreen), driven through the window's
// own buttons and the program's handlers and workers:
//
//   - the search: from the click until the status line shows "搜索完成!…",
//     against `grep -i -F` over the same titles in a UTF-8 file (median of
//     its runs); the first search (nothing backed up yet), a second search
//     right after it (on its result) and a search after a read-back;
//   - the read-back: from the click until it shows "读回成功!";
//   - what the backup's duplicate check costs: the backup step of a first
//     search (every pair new) against that of a search after a read-back
//     (no pair new), and 100,000 pairs added to the backup arrays against
//     the same pairs added to two plain arrays with no check;
//   - 确定 and 读回 clicked at once, in either order: from the clicks until
//     the last one's final status;
//   - the GUI thread's worst and p99 stall (gaps of a 1 ms timer) from each
//     click until the view shows every row of the result;
//   - resident memory with the titles harvested and backed up, against the
//     idle window before the pairs.
//
//   search_bench            (offscreen unless QT_QPA_PLATFORM says otherwise)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/backup_arrays.h"
#include "app/main_window_services.h"
#include "app/packed_text_array.h"
#include "app/read_back.h"
#include "app/search_button.h"
#include "gui_gaps.h"
#include "platform/cookie_store/session_cookie_store.h"
#include "platform/ui/gui_runtime.h"
#include "platform/ui/main_window.h"

namespace zorvik {
namespace {

constexpr int kPairs = 100000;
constexpr int kRounds = 5;
constexpr int kGrepRuns = 7;

// Goals.
constexpr double kSearchGoalMs = 200;
constexpr double kGrepRatioGoal = 10;
constexpr double kWorstGapGoalMs = 50;
constexpr double kP99GapGoalMs = 16;
constexpr double kMemoryGoalMiB = 40;

// ---- The titles -------------------------------------------------------------

// Forum thread titles of 20 to 40 GBK bytes: Chinese phrases, some ASCII
// words and numbers. About 3 % hold "西湖", about 2 % hold "linux" in some
// letter case; no other piece holds either.
const std::vector<std::string> kTags = {"【分享】", "[原创]", "求助：", "【讨论】", "[转帖]"};
const std::vector<std::string> kPhrases = {
    "周末去",   "拍的照片", "求推荐",   "一款好用的", "笔记本电脑", "无法启动", "怎么办",
    "入门教程", "第三篇",   "新手请教", "关于",       "的问题",     "资源下载", "最新版",
    "更新说明", "攻略",     "心得体会", "终于搞定了", "大家看看",   "这个配置", "如何设置",
    "显卡驱动", "手机",     "游戏",     "几本好书",   "学习笔记",   "上海",     "北京",
    "杭州",     "租房经验", "装机",     "散热",       "二手",       "出售",     "收购"};
const std::vector<std::string> kWords = {"Windows 10", "Python", "iPhone 15", "PS5",    "4K",
                                         "Win11",      "Ubuntu", "C++",       "Java",   "2024",
                                         "v2.3",       "HDR",    "RTX 4060",  "MacBook"};
const std::vector<std::string> kChineseHits = {"西湖边的秋天", "游西湖", "西湖断桥"};
const std::vector<std::string> kAsciiHits = {"Linux", "LINUX", "linux"};

template <class Rng>
const std::string& pick(const std::vector<std::string>& pieces, Rng& rng) {
    return pieces[rng() % pieces.size()];
}

int gbkLength(const std::string& utf8) {
    return Text::fromUtf8(utf8).length();
}

// Title n, in UTF-8; the same n always gives the same title.
std::string titleAt(int n) {
    std::mt19937 rng(static_cast<std::uint32_t>(n));
    for (;;) {
        std::vector<std::string> pieces;
        if (rng() % 3 == 0) {
            pieces.push_back(pick(kTags, rng));
        }
        if (rng() % 1000 < 30) {
            pieces.push_back(pick(kChineseHits, rng));
        }
        if (rng() % 1000 < 20) {
            pieces.push_back(pick(kAsciiHits, rng) + " ");
        }
        std::string title;
        for (const std::string& piece : pieces) {
            title += piece;
        }
        while (gbkLength(title) < 20) {
            title += rng() % 4 == 0 ? pick(kWords, rng) + " " : pick(kPhrases, rng);
        }
        if (gbkLength(title) <= 40) {
            return title;
        }
    }
}

Text linkAt(int n) {
    return Text::fromBytes("127.0.0.1:8808/thread-" + std::to_string(n) + "-1-1.html");
}

void writeTitles(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    for (int n = 1; n <= kPairs; ++n) {
        out << titleAt(n) << '\n';
    }
}

// ---- Measures ---------------------------------------------------------------

double medianOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double bestOf(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

double worstOf(const std::vector<double>& values) {
    return *std::max_element(values.begin(), values.end());
}

// VmRSS of this process, in MiB.
double residentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:")) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0;
}

// Wall time of one `grep -i -F -e keyword titles > output` in a UTF-8
// locale, in milliseconds; -1 when it did not run.
double timeGrep(const std::string& keyword, const std::filesystem::path& titles,
                const std::filesystem::path& output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> arguments = {"grep", "-i", "-F", "-e", keyword, titles.string()};
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    std::string locale = "LC_ALL=C.UTF-8";
    std::vector<char*> environment = {locale.data(), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned =
        posix_spawnp(&child, "grep", &actions, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) > 1) {
        return -1;
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// The first three figures of /proc/loadavg.
std::string loadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

int lineCount(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    int count = 0;
    while (std::getline(in, line)) {
        ++count;
    }
    return count;
}

// ---- The window -------------------------------------------------------------

// The main window with its buttons wired to the program's handlers, as the
// program wires them, and the program's shared state.
class Bench final {
public:
    Bench() {
        ui::MainWindowEvents events;
        events.searchClicked = [this] { OnSearchButtonClicked(m_app); };
        events.readBackClicked = [this] { OnReadBackClicked(m_app); };
        m_window = ui::MainWindow::Create(m_controls, events);
        m_services = std::make_unique<MainWindowServices>(*m_window);
        m_app.window = m_services.get();
        m_window->show();
        m_titles = child<QListView>("列表框EX1");
        m_status = child<QLabel>("标签EX1");
        m_searchButton = child<QPushButton>("按钮EX1");
        m_readBackButton = child<QPushButton>("按钮EX2");
        QApplication::processEvents();
    }

    ~Bench() {
        m_threads.stopAndJoinAll([this](StopSignal& stop) { m_controls.hub.stop(stop); });
    }

    struct Run {
        std::vector<double> stepsMs;  // from the click to each step's status
        double doneMs = 0;            // from the click to the last step's status
        double shownMs = 0;           // from the click to every row shown
        double worstGapMs = 0;
        double p99GapMs = 0;
        int count = 0;
    };

    // A worker adds the pairs one at a time, as a harvest does.
    Run harvest() {
        const char* harvested = "harvested";
        return timed(
            [&] {
                m_threads.start([this, harvested](const StopSignal& stop) {
                    for (int n = 1; n <= kPairs; ++n) {
                        AddItemPair(m_controls.列表框EX1, Text::fromUtf8(titleAt(n)),
                                    m_controls.列表框EX2, linkAt(n), &stop);
                    }
                    m_controls.标签EX1.setText(Text::fromBytes(harvested), &stop);
                });
            },
            {harvested});
    }

    // The steps are the backup, the emptying of the lists and the search.
    // The status line is blanked first, so that a search right after a
    // search is not taken as done by the status the first one left.
    Run search(const std::string& keyword) {
        m_controls.编辑框EX1.setText(Text::fromUtf8(keyword));
        blankStatus();
        return timed([this] { m_searchButton->click(); },
                     {"备份完成,开始搜索", "搜索开始......", "搜索完成!"});
    }

    Run readBack() {
        return timed([this] { m_readBackButton->click(); }, {"读回成功!"});
    }

    // 确定, then 读回 in the same turn of the event loop (the handlers are
    // called directly: the read-back button's widget is enabled only when
    // the search's change reaches it). The read-back waits until the backup
    // has read the lists, then shows the whole backup.
    Run searchThenReadBack(const std::string& keyword) {
        m_controls.编辑框EX1.setText(Text::fromUtf8(keyword));
        blankStatus();
        return timed(
            [this] {
                OnSearchButtonClicked(m_app);
                OnReadBackClicked(m_app);
            },
            {"读回成功!"});
    }

    // 读回, then 确定 in the same turn: the search stops the read-back's
    // writes and shows only its own result.
    Run readBackThenSearch(const std::string& keyword) {
        m_controls.编辑框EX1.setText(Text::fromUtf8(keyword));
        blankStatus();
        return timed(
            [this] {
                OnReadBackClicked(m_app);
                OnSearchButtonClicked(m_app);
            },
            {"搜索完成!"});
    }

    // The GUI thread with nothing to do: the timer's own jitter.
    Run idle(std::chrono::milliseconds length) {
        bench::GuiGaps gaps;
        gaps.start();
        while (gaps.elapsedNs() < std::chrono::nanoseconds(length).count()) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        gaps.stop();
        Run run;
        run.worstGapMs = gaps.worstMs();
        run.p99GapMs = gaps.percentileMs(0.99);
        return run;
    }

    // As at the program's start: nothing backed up yet.
    void clearBackup() { m_globals.Backup.clear(); }

    bool buttonsAsExpected(bool searchEnabled, bool readBackEnabled) const {
        return m_searchButton->isEnabled() == searchEnabled &&
               m_readBackButton->isEnabled() == readBackEnabled;
    }

private:
    // So that a status left by the run before is not taken as this run's.
    void blankStatus() {
        m_controls.标签EX1.setText(Text());
        while (!m_status->text().isEmpty()) {
            QApplication::processEvents();
        }
    }

    template <class Widget>
    Widget* child(const char* name) const {
        return m_window->widget()->findChild<Widget*>(QString::fromUtf8(name));
    }

    // Runs `click` on the GUI thread, then the event loop until the status
    // line has shown the beginning of each of `steps` (UTF-8) in turn and the
    // view shows every row of the title list. It watches the widgets, so
    // that it takes no turn at the controls' lock from the workers.
    Run timed(const std::function<void()>& click, const std::vector<const char*>& steps) {
        bench::GuiGaps gaps;
        gaps.start();
        const qint64 start = gaps.elapsedNs();
        click();
        Run run;
        while (run.stepsMs.size() < steps.size()) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            // A step whose status was overwritten before this turn ends
            // with the next one.
            const QString status = m_status->text();
            for (std::size_t step = run.stepsMs.size(); step < steps.size(); ++step) {
                if (status.startsWith(QString::fromUtf8(steps[step]))) {
                    const double now = static_cast<double>(gaps.elapsedNs() - start) / 1e6;
                    run.stepsMs.resize(step + 1, now);
                    break;
                }
            }
        }
        while (m_titles->model()->rowCount() != m_controls.列表框EX1.count()) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        run.shownMs = static_cast<double>(gaps.elapsedNs() - start) / 1e6;
        gaps.stop();
        m_threads.waitUntilAllEnded();
        QApplication::processEvents();
        run.doneMs = run.stepsMs.back();
        run.worstGapMs = gaps.worstMs();
        run.p99GapMs = gaps.percentileMs(0.99);
        run.count = m_controls.列表框EX1.count();
        return run;
    }

    ui::MainWindowControls m_controls;
    ProgramGlobals m_globals;
    WorkerThreads m_threads;
    SessionCookieStore m_cookieStore;
    AppContext m_app{m_controls, m_globals, m_threads, Text::fromBytes("127.0.0.1:8808"),
                     m_cookieStore};
    std::unique_ptr<ui::MainWindow> m_window;
    std::unique_ptr<MainWindowServices> m_services;
    QListView* m_titles = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_searchButton = nullptr;
    QPushButton* m_readBackButton = nullptr;
};

// ---- The report -------------------------------------------------------------

const char* verdict(bool met) {
    return met ? "met" : "MISSED";
}

struct Series {
    std::vector<double> doneMs, shownMs, worstGapMs, p99GapMs;
    std::vector<std::vector<double>> stepMs;  // each step's own time
    void add(const Bench::Run& run) {
        stepMs.resize(run.stepsMs.size());
        for (std::size_t step = 0; step < run.stepsMs.size(); ++step) {
            stepMs[step].push_back(run.stepsMs[step] - (step == 0 ? 0 : run.stepsMs[step - 1]));
        }
        doneMs.push_back(run.doneMs);
        shownMs.push_back(run.shownMs);
        worstGapMs.push_back(run.worstGapMs);
        p99GapMs.push_back(run.p99GapMs);
    }
};

void printGaps(const Series& series) {
    const double worst = worstOf(series.worstGapMs);
    const double p99 = worstOf(series.p99GapMs);
    std::printf(
        "    GUI thread stall: worst %6.2f ms (goal <= %.0f ms: %s), "
        "p99 %5.2f ms (goal <= %.0f ms: %s)\n",
        worst, kWorstGapGoalMs, verdict(worst <= kWorstGapGoalMs), p99, kP99GapGoalMs,
        verdict(p99 <= kP99GapGoalMs));
}

void printSearch(const char* what, const Series& searches, double grep) {
    const double search = medianOf(searches.doneMs);
    std::printf(
        "  %s, click to final status: median %6.1f ms, worst %6.1f ms "
        "(goal <= %.0f ms: %s); all rows shown: median %6.1f ms\n",
        what, search, worstOf(searches.doneMs), kSearchGoalMs, verdict(search <= kSearchGoalMs),
        medianOf(searches.shownMs));
    std::printf("    against grep -i -F: ratio %.1f (goal <= %.0f: %s)\n", search / grep,
                kGrepRatioGoal, verdict(search / grep <= kGrepRatioGoal));
    std::printf(
        "    by steps (medians): backup %.1f ms, emptying the lists %.1f ms, search %.1f ms\n",
        medianOf(searches.stepMs[0]), medianOf(searches.stepMs[1]), medianOf(searches.stepMs[2]));
    printGaps(searches);
}

// kRounds times: a first search for `keyword`, a second one right after it,
// a read-back, a search after it and a read-back that shows the harvest
// again. False when a run went wrong (a count that grep does not confirm,
// a button left disabled).
bool benchKeyword(Bench& bench, const std::string& keyword, const std::filesystem::path& folder) {
    const std::filesystem::path titles = folder / "titles.txt";
    const std::filesystem::path found = folder / "grep.out";
    std::vector<double> grepMs;
    for (int run = 0; run < kGrepRuns; ++run) {
        grepMs.push_back(timeGrep(keyword, titles, found));
    }
    const int grepCount = lineCount(found);
    if (*std::min_element(grepMs.begin(), grepMs.end()) < 0) {
        std::fprintf(stderr, "grep did not run\n");
        return false;
    }

    Series firsts, seconds, afterReadBacks, readBacks, searchesThenReadBacks, readBacksThenSearches;
    const auto searched = [&](Series& series) {
        const Bench::Run run = bench.search(keyword);
        series.add(run);
        if (run.count != grepCount || !bench.buttonsAsExpected(true, true)) {
            std::fprintf(stderr, "search found %d, grep %d\n", run.count, grepCount);
            return false;
        }
        return true;
    };
    const auto readBack = [&] {
        const Bench::Run run = bench.readBack();
        readBacks.add(run);
        if (run.count != kPairs || !bench.buttonsAsExpected(true, false)) {
            std::fprintf(stderr, "read back %d pairs\n", run.count);
            return false;
        }
        return true;
    };
    for (int round = 0; round < kRounds; ++round) {
        if (!bench.buttonsAsExpected(true, false)) {
            std::fprintf(stderr, "the buttons are not as a search needs them\n");
            return false;
        }
        bench.clearBackup();
        if (!searched(firsts) || !searched(seconds) || !readBack() || !searched(afterReadBacks) ||
            !readBack()) {
            return false;
        }
    }

    // The clicks overlapping: 确定 then 读回 with nothing backed up yet (the
    // read-back waits for a backup of every pair), and 读回 then 确定.
    for (int round = 0; round < kRounds; ++round) {
        bench.clearBackup();
        const Bench::Run shownBack = bench.searchThenReadBack(keyword);
        searchesThenReadBacks.add(shownBack);
        if (shownBack.count != kPairs || !bench.buttonsAsExpected(true, false)) {
            std::fprintf(stderr, "确定 then 读回 showed %d pairs\n", shownBack.count);
            return false;
        }
        const Bench::Run result = bench.readBackThenSearch(keyword);
        readBacksThenSearches.add(result);
        if (result.count != grepCount || !bench.buttonsAsExpected(true, true) || !readBack()) {
            std::fprintf(stderr, "读回 then 确定 found %d, grep %d\n", result.count, grepCount);
            return false;
        }
    }

    const double grep = medianOf(grepMs);
    std::printf(
        "keyword \"%s\": %d of %d titles (%.1f %%), grep -i -F finds %d; grep -i -F (UTF-8 "
        "file, %d runs): median %5.1f ms\n",
        keyword.c_str(), grepCount, kPairs, 100.0 * grepCount / kPairs, grepCount, kGrepRuns, grep);
    printSearch("first search", firsts, grep);
    printSearch("second search right after it", seconds, grep);
    printSearch("search after a read-back", afterReadBacks, grep);
    std::printf(
        "  read-back, click to \"读回成功!\": median %6.1f ms, worst %6.1f ms; "
        "all rows shown: median %6.1f ms\n",
        medianOf(readBacks.doneMs), worstOf(readBacks.doneMs), medianOf(readBacks.shownMs));
    printGaps(readBacks);
    std::printf(
        "  确定 then 读回 at once (nothing backed up before), click to \"读回成功!\": median "
        "%6.1f ms, worst %6.1f ms; all rows shown: median %6.1f ms\n",
        medianOf(searchesThenReadBacks.doneMs), worstOf(searchesThenReadBacks.doneMs),
        medianOf(searchesThenReadBacks.shownMs));
    printGaps(searchesThenReadBacks);
    std::printf(
        "  读回 then 确定 at once, click to final status: median %6.1f ms, worst %6.1f ms; all "
        "rows shown: median %6.1f ms\n",
        medianOf(readBacksThenSearches.doneMs), worstOf(readBacksThenSearches.doneMs),
        medianOf(readBacksThenSearches.shownMs));
    printGaps(readBacksThenSearches);
    return true;
}

// The duplicate check alone, off the window: kPairs pairs added to the
// backup arrays when none is held yet and when all are, against the same
// pairs added to two plain arrays.
void benchDuplicateCheck() {
    std::vector<Text> titles, links;
    for (int n = 1; n <= kPairs; ++n) {
        titles.push_back(Text::fromUtf8(titleAt(n)));
        links.push_back(linkAt(n));
    }
    const auto timedMs = [](const std::function<void()>& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    };
    std::vector<double> plainMs, newMs, heldMs;
    for (int round = 0; round < kRounds; ++round) {
        PackedTextArray plainTitles, plainLinks;
        plainMs.push_back(timedMs([&] {
            for (int i = 0; i < kPairs; ++i) {
                plainLinks.add(links[i]);
                plainTitles.add(titles[i]);
            }
        }));
        BackupArrays backup;
        newMs.push_back(timedMs([&] {
            for (int i = 0; i < kPairs; ++i) {
                backup.addPair(links[i], titles[i]);
            }
        }));
        heldMs.push_back(timedMs([&] {
            for (int i = 0; i < kPairs; ++i) {
                backup.addPair(links[i], titles[i]);
            }
        }));
    }
    std::printf(
        "duplicate check, %d pairs into the backup arrays (best of %d): every pair new %.1f ms, "
        "every pair held already %.1f ms; into two plain arrays with no check %.1f ms\n",
        kPairs, kRounds, bestOf(newMs), bestOf(heldMs), bestOf(plainMs));
}

int run() {
    char folderTemplate[] = "/tmp/zorvik-search-bench-XXXXXX";
    if (mkdtemp(folderTemplate) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path folder(folderTemplate);
    writeTitles(folder / "titles.txt");
    int result = 0;
    {
        Bench bench;
        const double idle = residentMiB();
        const Bench::Run harvested = bench.harvest();
        const double afterHarvest = residentMiB();

        const Bench::Run idleGui = bench.idle(std::chrono::milliseconds(500));
        std::printf(
            "%d title and link pairs in the shown main window; %ld cores, load average %s\n",
            kPairs, sysconf(_SC_NPROCESSORS_ONLN), loadAverage().c_str());
        std::printf(
            "  idle GUI thread (the 1 ms timer's own jitter, 500 ms): worst %.2f ms, p99 %.2f ms\n",
            idleGui.worstGapMs, idleGui.p99GapMs);
        std::printf(
            "  harvest worker: all rows shown after %.1f ms; GUI stall worst %.2f ms, "
            "p99 %.2f ms\n",
            harvested.shownMs, harvested.worstGapMs, harvested.p99GapMs);
        double backedUp = 0;
        for (const std::string keyword : {"西湖", "linux"}) {
            if (!benchKeyword(bench, keyword, folder)) {
                result = 1;
                break;
            }
            backedUp = std::max(backedUp, residentMiB());
        }
        const double grown = backedUp - idle;
        std::printf(
            "resident memory: idle window %.1f MiB, harvested %.1f MiB, harvested and "
            "backed up %.1f MiB: %.1f MiB more than idle (goal <= %.0f MiB: %s)\n",
            idle, afterHarvest, backedUp, grown, kMemoryGoalMiB, verdict(grown <= kMemoryGoalMiB));
    }
    if (result == 0) {
        benchDuplicateCheck();
    }
    std::filesystem::remove_all(folder);
    return result;
}

}  // namespace
}  // namespace zorvik

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    zorvik::ui::GuiRuntime runtime(argc, argv);
    return zorvik::run();
}
