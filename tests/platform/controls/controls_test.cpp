/*
 * Tests MainWindowControls: one-based item lists kept in pairs, generations that void stale rows
 * after a clear, combo picks, and the hub that drops the writes of stopped StopSignals and reports
 * applied changes. Several tests run threads to check that paired lists stay aligned, that
 * FairMutex lets one thread in at a time, and that nothing of a stopped writer lands after stop()
 * returns.
 */
#include "platform/controls/controls.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/number_text.h"
#include "core/text_operations.h"
#include "platform/controls/fair_mutex.h"
#include "platform/controls/main_window_controls.h"
#include "support/text_printer.h"

namespace zorvik::ui {
namespace {

TEST(Controls, ItemsAreOneBasedAndOutsideIndexesGiveTheEmptyText) {
    MainWindowControls window;
    AddItemPair(window.列表框EX1, gbk("one"), window.列表框EX2, gbk("l1"));
    AddItemPair(window.列表框EX1, "二"_t, window.列表框EX2, gbk("l2"));
    EXPECT_EQ(window.列表框EX1.count(), 2);
    EXPECT_EQ(window.列表框EX1.itemText(1), gbk("one"));
    EXPECT_EQ(window.列表框EX1.itemText(2), "二"_t);
    // Index 0 and one past the count fall outside and read as empty; a pair outside gives two
    // empty texts.
    EXPECT_EQ(window.列表框EX1.itemText(0), Text());
    EXPECT_EQ(window.列表框EX1.itemText(3), Text());
    EXPECT_EQ(ItemPairAt(window.列表框EX1, window.列表框EX2, 2), std::pair("二"_t, gbk("l2")));
    EXPECT_EQ(ItemPairAt(window.列表框EX1, window.列表框EX2, 3), std::pair(Text(), Text()));
    EXPECT_EQ(window.组合框EX1.itemText(1), Text());
}

TEST(Controls, ClearingAListDropsItsSelectionAndStartsANewGeneration) {
    MainWindowControls window;
    AddItemPair(window.列表框EX1, gbk("a"), window.列表框EX2, gbk("la"));
    AddItemPair(window.列表框EX1, gbk("b"), window.列表框EX2, gbk("lb"));
    window.列表框EX1.select(2);
    EXPECT_EQ(window.列表框EX1.selection(), 2);
    const ListShape before = window.列表框EX1.shape();

    ClearBoth(window.列表框EX1, window.列表框EX2);
    EXPECT_EQ(window.列表框EX1.selection(), 0);
    EXPECT_EQ(window.列表框EX1.count(), 0);
    EXPECT_EQ(window.列表框EX2.count(), 0);
    // The generation grows on a clear, so a reader holding the old one can tell.
    EXPECT_GT(window.列表框EX1.shape().generation, before.generation);

    window.列表框EX1.select(5);  // no such item
    EXPECT_EQ(window.列表框EX1.selection(), 0);

    // Item 1 exists again, but asked with the old generation it reads as empty.
    AddItemPair(window.列表框EX1, gbk("c"), window.列表框EX2, gbk("lc"));
    EXPECT_EQ(window.列表框EX1.itemText(1, before.generation), Text()) << "an old generation";
    EXPECT_EQ(window.列表框EX1.itemText(1, window.列表框EX1.shape().generation), gbk("c"));
}

// For one turn of the event loop after a clear the view still shows the old
// rows: a press there must not select the new item at that row.
TEST(Controls, APressOnARowOfAClearedListSelectsNothing) {
    MainWindowControls window;
    AddItemPair(window.列表框EX1, gbk("old"), window.列表框EX2, gbk("lo"));
    const std::uint64_t shown = window.列表框EX1.shape().generation;
    ClearBoth(window.列表框EX1, window.列表框EX2);
    AddItemPair(window.列表框EX1, gbk("new"), window.列表框EX2, gbk("ln"));

    // A press carrying the generation shown before the clear is refused and leaves the selection
    // at 0.
    EXPECT_FALSE(window.列表框EX1.select(1, shown));
    EXPECT_EQ(window.列表框EX1.selection(), 0);

    EXPECT_TRUE(window.列表框EX1.select(1, window.列表框EX1.shape().generation));
    EXPECT_EQ(window.列表框EX1.selection(), 1);
}

TEST(Controls, PickingABoardSetsSelectionAndShownText) {
    MainWindowControls window;
    AddItemPair(window.组合框EX1, gbk("Maps"), window.组合框EX3, gbk("12"));
    AddItemPair(window.组合框EX1, gbk("Help"), window.组合框EX3, gbk("7"));
    window.组合框EX1.setShownText(gbk("Maps"));
    EXPECT_EQ(window.组合框EX1.selection(), 0) << "showing a text selects nothing";

    // pick sets both the selection and the shown text; the item of 组合框EX3 at the same index is the
    // one paired with it.
    window.组合框EX1.pick(2);
    EXPECT_EQ(window.组合框EX1.selection(), 2);
    EXPECT_EQ(window.组合框EX1.shownText(), gbk("Help"));
    EXPECT_EQ(window.组合框EX3.itemText(window.组合框EX1.selection()), gbk("7"));
}

TEST(Controls, AStoppedWritersWritesAreDroppedAndOthersStillApply) {
    MainWindowControls window;
    StopSignal worker;
    EXPECT_TRUE(window.标签EX1.setText(gbk("page 1"), &worker));
    EXPECT_TRUE(AddItemPair(window.列表框EX1, gbk("t"), window.列表框EX2, gbk("l"), &worker));

    // After stop, each write given this signal returns false and changes nothing; writes without a
    // signal still apply.
    window.hub.stop(worker);
    EXPECT_TRUE(worker.requested());
    EXPECT_FALSE(window.标签EX1.setText(gbk("page 2"), &worker));
    EXPECT_FALSE(window.按钮EX1.setDisabled(false, &worker));
    EXPECT_FALSE(AddItemPair(window.列表框EX1, gbk("t2"), window.列表框EX2, gbk("l2"), &worker));
    EXPECT_EQ(window.标签EX1.text(), gbk("page 1"));
    EXPECT_EQ(window.列表框EX1.count(), 1);

    EXPECT_TRUE(window.标签EX1.setText(gbk("user")));
    EXPECT_EQ(window.标签EX1.text(), gbk("user"));
}

TEST(Controls, AWriterWithTwoSignalsIsDroppedOnceEitherIsStopped) {
    for (const bool stopFirst : {true, false}) {
        SCOPED_TRACE(stopFirst ? "the first stopped" : "the second stopped");
        MainWindowControls window;
        StopSignal first;
        StopSignal second;
        // A Writer made of two signals is refused as soon as either one is stopped, for clears as
        // well as adds.
        const Writer both(first, second);
        EXPECT_TRUE(AddItemPair(window.列表框EX1, gbk("t"), window.列表框EX2, gbk("l"), both));

        window.hub.stop(stopFirst ? first : second);
        EXPECT_FALSE(AddItemPair(window.列表框EX1, gbk("t2"), window.列表框EX2, gbk("l2"), both));
        EXPECT_FALSE(ClearBoth(window.列表框EX1, window.列表框EX2, both));
        EXPECT_EQ(window.列表框EX1.count(), 1);
        EXPECT_TRUE(window.标签EX1.setText(gbk("other"), stopFirst ? &second : &first))
            << "the signal not stopped still lets its own writes through";
    }
}

TEST(Controls, TheListenerHearsOfEveryAppliedChangeOnly) {
    MainWindowControls window;
    std::vector<ControlId> heard;
    window.hub.setChangeListener([&](ControlId id) { heard.push_back(id); });
    StopSignal stopped;
    window.hub.stop(stopped);

    window.标签EX1.setText(gbk("x"));
    ClearBoth(window.列表框EX1, window.列表框EX2);
    window.按钮EX1.setDisabled(true, &stopped);
    // The clear of empty lists still counts, once per list; the disabled change made through the
    // stopped signal is not heard.
    EXPECT_EQ(heard,
              (std::vector<ControlId>{ControlId::Status, ControlId::Titles, ControlId::Links}));
}

TEST(Controls, BrowserCountsEveryNavigation) {
    MainWindowControls window;
    window.超文本浏览框1.navigate(gbk("h/t.html"));
    const Navigation first = window.超文本浏览框1.lastNavigation();
    // The same address twice still raises the sequence, so each navigation can be told apart.
    window.超文本浏览框1.navigate(gbk("h/t.html"));
    EXPECT_EQ(window.超文本浏览框1.lastNavigation().address, gbk("h/t.html"));
    EXPECT_GT(window.超文本浏览框1.lastNavigation().sequence, first.sequence);
}

// Several workers append pairs while another clears and a reader checks that
// item k of one list always belongs with item k of the other.
TEST(Controls, PairedListsStayAlignedUnderConcurrentWritersAndClears) {
    MainWindowControls window;
    std::atomic<bool> done{false};
    std::atomic<int> misaligned{0};
    std::atomic<int> checks{0};

    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w) {
        writers.emplace_back([&, w] {
            for (int i = 0; i < 5000; ++i) {
                // Keys differ across writers since i stays below 100000, so a title and a link
                // from different writers never compare equal.
                const Text key = ToText(w * 100000 + i);
                AddItemPair(window.列表框EX1, gbk("title ") + key, window.列表框EX2,
                            gbk("link ") + key);
            }
        });
    }
    std::thread clearer([&] {
        while (!done) {
            ClearBoth(window.列表框EX1, window.列表框EX2);
            std::this_thread::yield();
        }
    });
    std::thread reader([&] {
        while (!done) {
            const int count = window.列表框EX1.count();
            // Only the last 20 items are checked each pass, counting down from the count read just
            // before; a clear in between empties them.
            for (int k = count; k >= 1 && k > count - 20; --k) {
                const auto [title, link] = ItemPairAt(window.列表框EX1, window.列表框EX2, k);
                if (title.empty() && link.empty()) {
                    continue;  // cleared in between
                }
                ++checks;
                // Dropping "title " (6 bytes) and "link " (5) leaves the key; the two keys differ
                // only if the pair was split.
                if (TextRight(title, title.length() - 6) != TextRight(link, link.length() - 5)) {
                    ++misaligned;
                }
            }
        }
    });
    for (std::thread& writer : writers) {
        writer.join();
    }
    // The clearer and the reader run until every writer has finished, so clears overlap the whole
    // writing phase.
    done = true;
    clearer.join();
    reader.join();

    EXPECT_GT(checks.load(), 0);
    EXPECT_EQ(misaligned.load(), 0);
    // Whatever the last clear left, both lists end with the same count.
    EXPECT_EQ(window.列表框EX1.count(), window.列表框EX2.count());
}

TEST(FairMutex, LetsOneThreadInAtATime) {
    FairMutex mutex;
    int counter = 0;  // guarded by mutex only
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 20000; ++i) {
                std::lock_guard lock(mutex);
                // Read and write are separate steps, so any two threads inside at once would lose
                // increments and fall short of 4 × 20000 = 80000.
                counter = counter + 1;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(counter, 80000);
}

// A writer stopped while it streams pairs: once stop() has returned, the
// lists never grow again through it.
TEST(Controls, NothingOfAStoppedWriterLandsAfterTheStop) {
    MainWindowControls window;
    StopSignal worker;
    std::atomic<bool> started{false};
    std::thread harvest([&] {
        for (int i = 0; i < 200000; ++i) {
            // Set inside the loop so the stop below comes after at least one add has begun.
            started = true;
            // The loop ends at the first add refused after the stop.
            if (!AddItemPair(window.列表框EX1, gbk("t"), window.列表框EX2, gbk("l"), &worker)) {
                break;
            }
        }
    });
    while (!started) {
        std::this_thread::yield();
    }
    window.hub.stop(worker);
    // Clearing after stop() leaves both lists empty only if no add of the stopped writer lands
    // afterwards.
    ClearBoth(window.列表框EX1, window.列表框EX2);
    harvest.join();
    EXPECT_EQ(window.列表框EX1.count(), 0);
    EXPECT_EQ(window.列表框EX2.count(), 0);
}

}  // namespace
}  // namespace zorvik::ui
