/*
 * Tests WorkerThreads and the handlers that start workers. A thread factory that always throws
 * makes every start fail; the tests check that a failed start runs nothing, which controls and
 * lists the handlers then leave locked or unchanged, and that a read-back on the working context
 * does not wait for a backup that never began. Other tests stop a running worker from inside the
 * control hub once a condition holds and check that it writes nothing more, with no final status.
 */
#include "app/worker_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <system_error>

#include "app/backup_lists.h"
#include "app/board_harvest.h"
#include "app/read_back.h"
#include "app/search_backup.h"
#include "app/search_button.h"
#include "app_fixture.h"
#include "core/number_text.h"
#include "support/text_printer.h"

namespace zorvik::testing_support {
namespace {

// Always throws the error std::thread raises when no thread can be created, so WorkerThreads sees
// every start fail.
std::thread noThreadToBeHad(std::function<void()>) {
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
}

TEST(WorkerThreads, AFailedStartGivesAnEmptyHandleAndRunsNothing) {
    WorkerThreads threads(noThreadToBeHad);
    bool ran = false;
    // A failed start returns a null handle, and waiting afterwards returns with nothing to join.
    EXPECT_EQ(threads.start([&](const StopSignal&) { ran = true; }), nullptr);
    threads.waitUntilAllEnded();
    EXPECT_FALSE(ran);
}

// A worker that starts another while the program ends: the second one must
// not outlive the end of all workers.
TEST(WorkerThreads, AWorkerStartedByAWorkerDuringTheEndIsRefused) {
    WorkerThreads threads;
    std::promise<void> firstRuns;
    std::atomic<bool> secondRan{false};
    std::atomic<bool> secondRefused{false};
    // The first worker spins until stop is requested and only then tries to start a second, so
    // that second start happens inside stopAndJoinAll.
    threads.start([&](const StopSignal& stop) {
        firstRuns.set_value();
        while (!stop.requested()) {
            std::this_thread::yield();
        }
        const ThreadHandle second = threads.start([&](const StopSignal&) { secondRan = true; });
        secondRefused = second == nullptr;
    });
    // Waits until the first worker runs, so the stop request reaches a started worker.
    firstRuns.get_future().wait();

    // Requests stop on every worker and joins them. The inner start made during this call must
    // return null; otherwise the second worker could still run after this call returns.
    threads.stopAndJoinAll([](StopSignal& stop) { stop.request(); });

    EXPECT_TRUE(secondRefused);
    EXPECT_FALSE(secondRan);
}

class FailedStarts : public AppFixture {
protected:
    FailedStarts() {
        // One board entry and one title/link pair, so each test can see whether a failed start
        // emptied or kept the lists.
        AddItemPair(controls.组合框EX1, gbk("One"), controls.组合框EX3, gbk("1"));
        addPairs({{gbk("t"), gbk("l")}});
    }
    // Declared before `starved`, so it is constructed first.
    WorkerThreads noThreads{noThreadToBeHad};
    // Shares controls, globals and services with the fixture's app, but every worker start through
    // it fails.
    AppContext starved{controls, globals, noThreads, forum.host(), cookieStore, &services};
};

TEST_F(FailedStarts, ABoardSwitchLeavesTheListsEmptyAndTheButtonDisabled) {
    controls.组合框EX1.pick(1);
    // With the harvest unable to start, the handle stays null, the lists are emptied, the button
    // stays disabled and no request is sent.
    OnBoardPicked(starved);

    EXPECT_EQ(globals.HarvestThreadHandle, nullptr);
    EXPECT_EQ(pairs().size(), 0u);
    EXPECT_TRUE(controls.按钮EX1.disabled());
    EXPECT_TRUE(forum.requests().empty());
}

TEST_F(FailedStarts, ASearchLeavesItsControlsLockedAndTheStatusAsItWas) {
    controls.标签EX1.setText(gbk("before"));
    controls.编辑框EX1.setText(gbk("t"));
    // The search locks its controls before it starts the worker; when the start fails they stay
    // locked, the status is untouched and the one pair remains.
    OnSearchButtonClicked(starved);

    EXPECT_TRUE(controls.编辑框EX1.disabled());
    EXPECT_TRUE(controls.按钮EX1.disabled());
    EXPECT_TRUE(controls.组合框EX1.disabled());
    EXPECT_EQ(controls.标签EX1.text(), gbk("before"));
    EXPECT_EQ(pairs().size(), 1u);
}

// A read-back clicked after a search whose backup could not start does not
// wait for that backup.
TEST_F(FailedStarts, AReadBackAfterASearchThatCouldNotStartRunsAtOnce) {
    globals.Backup.addPair(gbk("l0"), gbk("t0"));
    controls.编辑框EX1.setText(gbk("t"));
    OnSearchButtonClicked(starved);

    // Runs on the fixture's working app; it must not wait for the backup that never started, and
    // it fills the lists from the one backed-up pair.
    OnReadBackClicked(app);
    waitForWorkers();

    EXPECT_EQ(pairs(), (std::vector<std::pair<Text, Text>>{{gbk("t0"), gbk("l0")}}));
    EXPECT_EQ(controls.标签EX1.text(), "读回成功!"_t);
}

// A stopped worker writes nothing more and ends at once, without walking
// the rest of its items (the program's end does not wait for a full pass).
class StoppedWorkers : public AppFixture {
protected:
    // Large enough that a worker walking every pair would write far past the ten items at which
    // the tests stop it.
    static constexpr int kPairs = 100000;

    StoppedWorkers() {
        for (int i = 1; i <= kPairs; ++i) {
            globals.Backup.addPair(gbk("l") + ToText(i), gbk("t") + ToText(i));
        }
        // "t" matches every backed-up title, and the edit box is disabled the way a running worker
        // leaves it; the tests check it stays disabled.
        controls.编辑框EX1.setText(gbk("t"));
        controls.编辑框EX1.setDisabled(true);
    }

    // Stops `stop` from inside the hub as soon as `when` holds.
    void stopWhen(StopSignal& stop, std::function<bool()> when) {
        // The listener runs on each control change, so the stop lands between two of the worker's
        // writes.
        controls.hub.setChangeListener([this, &stop, when = std::move(when)](ui::ControlId) {
            if (when()) {
                controls.hub.stop(stop);
            }
        });
    }
};

TEST_F(StoppedWorkers, ASearchOrReadBackStopsAtTheFirstRefusedWrite) {
    struct Case {
        void (*worker)(AppContext&, const std::shared_ptr<ListTurn>&, const StopSignal&);
        ListTurn::Kind kind;
        Text lastStatus;
    };
    for (const Case& c : {Case{SearchBackup, ListTurn::Kind::Search, "搜索开始......"_t},
                          Case{ReadBack, ListTurn::Kind::ReadBack, Text()}}) {
        controls.标签EX1.setText(Text());
        StopSignal stop;
        // Stops as the tenth item enters the first list.
        stopWhen(stop, [this] { return controls.列表框EX1.count() == 10; });
        const std::shared_ptr<ListTurn> turn = globals.Turns.take(controls.hub, c.kind);
        turn->listsRead();  // as a search's backup does before its search starts

        // Runs the worker directly on this thread, so it has returned before the checks below.
        c.worker(app, turn, stop);

        // Both lists hold exactly ten items: the write after the stop was refused and the worker
        // returned at once.
        EXPECT_EQ(controls.列表框EX1.count(), 10);
        EXPECT_EQ(controls.列表框EX2.count(), 10);
        EXPECT_TRUE(controls.编辑框EX1.disabled());
        EXPECT_EQ(controls.标签EX1.text(), c.lastStatus) << "no final status";
        // The listener holds `stop` by reference, so it must be cleared before `stop` is destroyed
        // at the end of the iteration.
        controls.hub.setChangeListener(nullptr);  // before `stop` goes
    }
}

TEST_F(StoppedWorkers, AStoppedBackupStartsNoSearch) {
    // A title missing from the backup, so a backup that ran to the end would have added it.
    addPairs({{gbk("a title not backed up"), gbk("its link")}});
    StopSignal stop;
    // Stops as soon as the backup writes any status.
    stopWhen(stop, [this] { return !controls.标签EX1.text().empty(); });

    // Taken as a Search turn, a finished backup would go on to start the search; a stopped one
    // must not.
    BackupLists(app, globals.Turns.take(controls.hub, ListTurn::Kind::Search), stop);
    waitForWorkers();
    controls.hub.setChangeListener(nullptr);

    EXPECT_EQ(globals.Backup.count(), kPairs) << "the stopped backup added nothing";
    EXPECT_EQ(pairs().size(), 1u) << "no search emptied the lists";
}

}  // namespace
}  // namespace zorvik::testing_support
