// The controls' state shown in the widgets, and the user's input going back
// into the state and out as events.
#include "platform/ui/control_binding.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QWheelEvent>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/number_text.h"
#include "platform/ui/browser_module.h"
#include "platform/ui/browser_pane.h"
#include "platform/ui/qt_text.h"
#include "support/text_printer.h"
#include "ui_test_support.h"

namespace zorvik::ui {
namespace {

// The text the list's Qt model gives for `row`, read from the model rather than the controls, so
// it shows only what the view has caught up to.
QString shown(const QListView& view, int row) {
    return view.model()->index(row, 0).data().toString();
}

// Zero-based rows held by the view's selection model. A control's 1-based selection n shows here
// as row n-1, so select(3) gives {2}.
std::vector<int> selectedRows(const QListView& view) {
    std::vector<int> rows;
    for (const QModelIndex& index : view.selectionModel()->selectedIndexes()) {
        rows.push_back(index.row());
    }
    return rows;
}

// Appends `count` pairs numbered from 1: title "标题 i" to 列表框EX1 and "host/i" to 列表框EX2. With count
// 5 the last title is "标题 5".
void fill(MainWindowControls& controls, int count) {
    for (int i = 1; i <= count; ++i) {
        AddItemPair(controls.列表框EX1, "标题 "_t + ToText(i), controls.列表框EX2,
                    "host/"_t + ToText(i));
    }
}

TEST(ControlBinding, WritesFromSeveralWorkerThreadsShowInTheWidgets) {
    LoadedWindow loaded;
    MainWindowControls& controls = loaded.controls;
    // Fatal mode aborts the test on the first signal or row count of the list's model that breaks
    // Qt's model rules while the workers append.
    QAbstractItemModelTester checked(loaded.child<QListView>("列表框EX1")->model(),
                                     QAbstractItemModelTester::FailureReportingMode::Fatal);
    std::vector<std::thread> workers;
    // Three workers of 400 pairs each give 1200 rows. Adding w * 1000 keeps each worker's numbers
    // apart, so worker 2 writes 2000 to 2399.
    for (int w = 0; w < 3; ++w) {
        workers.emplace_back([&controls, w] {
            for (int i = 0; i < 400; ++i) {
                AddItemPair(controls.列表框EX1, "标题"_t + ToText(w * 1000 + i), controls.列表框EX2,
                            "link"_t + ToText(w * 1000 + i));
            }
        });
    }
    // A fourth worker writes the button, label, edit box and combo boxes at the same time, so
    // those writes also cross threads.
    workers.emplace_back([&controls] {
        controls.按钮EX1.setDisabled(true);
        controls.按钮EX1.setCaption("返回"_t);
        controls.标签EX1.setText("正在获取中,请稍后......\r\n剩下获取页数:3"_t);
        AddItemPair(controls.组合框EX1, "综合讨论区"_t, controls.组合框EX3, "2"_t);
        AddItemPair(controls.组合框EX1, "Maps"_t, controls.组合框EX3, "12"_t);
        controls.组合框EX1.setShownText("综合讨论区"_t);
        controls.编辑框EX1.setDisabled(true);
    });
    for (std::thread& worker : workers) {
        worker.join();
    }

    auto* titles = loaded.child<QListView>("列表框EX1");
    auto* links = loaded.child<QListView>("列表框EX2");
    // The widgets take the writes in after the joins, so the row count is waited for rather than
    // read once.
    ASSERT_TRUE(EventuallyTrue([&] { return titles->model()->rowCount() == 1200; }));
    EXPECT_EQ(links->model()->rowCount(), 1200);
    // First, middle and last rows. The controls number items from 1, so view row 599 holds item
    // 600.
    for (int row : {0, 599, 1199}) {
        EXPECT_EQ(shown(*titles, row), TextToQString(controls.列表框EX1.itemText(row + 1)));
        EXPECT_EQ(shown(*links, row), TextToQString(controls.列表框EX2.itemText(row + 1)));
    }
    // Which worker's pair landed first depends on scheduling, so only the title prefix is checked.
    EXPECT_TRUE(shown(*titles, 0).startsWith(QString::fromUtf8("标题")));

    auto* search = loaded.child<QPushButton>("按钮EX1");
    EXPECT_FALSE(search->isEnabled());
    EXPECT_EQ(search->text(), QString::fromUtf8("返回"));
    EXPECT_FALSE(loaded.child<QLineEdit>("编辑框EX1")->isEnabled());
    // The stored "\r\n" is shown as a single "\n".
    EXPECT_EQ(loaded.child<QLabel>("标签EX1")->text(),
              QString::fromUtf8("正在获取中,请稍后......\n剩下获取页数:3"));
    auto* boards = loaded.child<QComboBox>("组合框EX1");
    ASSERT_EQ(boards->count(), 2);
    EXPECT_EQ(boards->itemText(1), QStringLiteral("Maps"));
    EXPECT_EQ(boards->currentIndex(), -1) << "showing a name selects nothing";
    EXPECT_EQ(loaded.child<QComboBox>("组合框EX3")->itemText(1), QStringLiteral("12"));
}

TEST(ControlBinding, AClearResetsTheViewAndDropsTheSelection) {
    LoadedWindow loaded;
    fill(loaded.controls, 5);
    loaded.controls.列表框EX1.select(3);
    auto* titles = loaded.child<QListView>("列表框EX1");
    ASSERT_TRUE(EventuallyTrue([&] { return titles->model()->rowCount() == 5; }));
    EXPECT_EQ(selectedRows(*titles), std::vector<int>{2});

    // The tester is attached only after the fill, so it checks the clear and the append that
    // follows it.
    QAbstractItemModelTester checked(titles->model(),
                                     QAbstractItemModelTester::FailureReportingMode::Fatal);
    // A clear must reach the view as exactly one model reset, not as row removals.
    QSignalSpy resets(titles->model(), &QAbstractItemModel::modelReset);
    // The clear and a fresh append come from another thread, and no events are processed between
    // them and the read below.
    std::thread worker([&] {
        ClearBoth(loaded.controls.列表框EX1, loaded.controls.列表框EX2);
        AddItemPair(loaded.controls.列表框EX1, "new"_t, loaded.controls.列表框EX2, "l"_t);
    });
    worker.join();
    // Until the view catches up, its rows of the old generation read empty.
    EXPECT_EQ(shown(*titles, 0), QString());

    // Once the view catches up, the five old rows are replaced by the one new row, and the reset
    // drops the selection of row 2.
    ASSERT_TRUE(EventuallyTrue([&] { return titles->model()->rowCount() == 1; }));
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(shown(*titles, 0), QStringLiteral("new"));
    EXPECT_TRUE(selectedRows(*titles).empty());
}

// Rows are inserted at most every kRowInsertInterval, and appends that come
// while an insertion waits queue nothing of their own: none may be lost, and
// a clear among them still resets the view.
TEST(ControlBinding, PairsStreamedInPagesAllShowAcrossAClear) {
    LoadedWindow loaded;
    loaded.window->show();
    MainWindowControls& controls = loaded.controls;
    auto* titles = loaded.child<QListView>("列表框EX1");
    auto* links = loaded.child<QListView>("列表框EX2");
    QAbstractItemModelTester checked(titles->model(),
                                     QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(titles->model(), &QAbstractItemModel::modelReset);

    // The main thread keeps the event loop running until the worker ends, so insertions and the
    // clear are applied while appends still arrive.
    std::atomic<bool> done{false};
    std::thread worker([&] {
        // 20 pages of 50 pairs numbered page * 100 + i, so page 11 item 1 is 1101. The clear after
        // page 10 drops pages 1 to 10, leaving 10 * 50 = 500 rows.
        for (int page = 1; page <= 20; ++page) {
            for (int i = 1; i <= 50; ++i) {
                const Text number = ToText(page * 100 + i);
                AddItemPair(controls.列表框EX1, "标题 "_t + number, controls.列表框EX2, number);
            }
            if (page == 10) {
                ClearBoth(controls.列表框EX1, controls.列表框EX2);
            }
            // Sleeps of 0, 1 or 2 ms vary whether appends land while an insertion is waiting.
            std::this_thread::sleep_for(std::chrono::milliseconds(page % 3));
        }
        done = true;
    });
    while (!done) {
        QApplication::processEvents();
    }
    worker.join();

    ASSERT_TRUE(EventuallyTrue([&] { return titles->model()->rowCount() == 500; }));
    ASSERT_TRUE(EventuallyTrue([&] { return links->model()->rowCount() == 500; }));
    // The number of resets depends on where the clear falls among the queued syncs, so only at
    // least one is required.
    EXPECT_GE(resets.count(), 1);
    // Row 0 is the first pair after the clear (page 11, item 1) and row 499 the last (page 20,
    // item 50).
    EXPECT_EQ(shown(*titles, 0), QString::fromUtf8("标题 1101"));
    EXPECT_EQ(shown(*titles, 499), QString::fromUtf8("标题 2050"));
    EXPECT_EQ(shown(*links, 499), QStringLiteral("2050"));
}

// Pixels of `widget` as it paints itself now, darker than the list's white.
int DarkPixels(QWidget& widget) {
    // grab() renders the widget as it is now. A pixel counts as dark when its gray level is below
    // 128, the middle of 0 to 255.
    const QImage picture = widget.grab().toImage();
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            dark += qGray(picture.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    return dark;
}

// The rows a sync inserts are in place for the very next paint of the list,
// whatever the event loop runs first: a compositing window manager may keep
// that paint on screen and drop the ones after it.
TEST(ControlBinding, ThePaintRightAfterAnInsertionShowsTheRows) {
    LoadedWindow loaded;
    loaded.window->show();
    auto* titles = loaded.child<QListView>("列表框EX1");
    fill(loaded.controls, 5);
    ASSERT_TRUE(EventuallyTrue([&] { return titles->model()->rowCount() == 5; }));
    // Past the interval between insertions, the next sync inserts at once.
    std::this_thread::sleep_for(ControlBinding::kRowInsertInterval * 2);

    // Items 6 to 30 are appended from the test thread after the pause, with no loop run between
    // them.
    for (int i = 6; i <= 30; ++i) {
        AddItemPair(loaded.controls.列表框EX1, "标题 "_t + ToText(i), loaded.controls.列表框EX2,
                    "host/"_t + ToText(i));
    }
    // The binding's queued sync alone: no timer of the view runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    ASSERT_EQ(titles->model()->rowCount(), 30);

    // The viewport is where the rows are painted: dark text pixels show rows were drawn, and the
    // top-left corner hits row 0.
    QWidget& rows = *titles->viewport();
    EXPECT_GT(DarkPixels(rows), 0) << "the rows are drawn";
    EXPECT_EQ(titles->indexAt(QPoint(5, 5)).row(), 0);
}

TEST(ControlBinding, AHundredThousandItemsNeedNoWidgetPerRow) {
    LoadedWindow loaded;
    auto* titles = loaded.child<QListView>("列表框EX1");
    loaded.window->show();
    // The view's child widgets before any row exists, compared after 100000 rows to show that rows
    // add none.
    const qsizetype widgetsBefore = titles->findChildren<QWidget*>().size();

    std::thread worker([&] { fill(loaded.controls, 100000); });
    worker.join();
    ASSERT_TRUE(EventuallyTrue([&] { return titles->model()->rowCount() == 100000; }));

    const QModelIndex last = titles->model()->index(99999, 0);
    // scrollToBottom is retried inside the wait, since rows may still arrive after the first call
    // and the last row must end up inside the viewport.
    ASSERT_TRUE(EventuallyTrue([&] {
        titles->scrollToBottom();
        return titles->viewport()->rect().contains(titles->visualRect(last));
    }));
    EXPECT_EQ(titles->indexAt(titles->visualRect(last).center()), last);
    EXPECT_FALSE(titles->grab().isNull());
    // Item 100000 sits at row 99999.
    EXPECT_EQ(last.data().toString(), QString::fromUtf8("标题 100000"));
    EXPECT_EQ(titles->findChildren<QWidget*>().size(), widgetsBefore);
    EXPECT_EQ(titles->indexWidget(last), nullptr);
}

// What the events saw of the state when they were raised.
struct Recorder {
    // Each event appends one line to log. The board and title handlers read the control's
    // selection inside the handler, so the log shows whether the state was set before the event
    // was raised.
    MainWindowEvents events(MainWindowControls& controls) {
        MainWindowEvents events;
        events.boardPicked = [this, &controls] {
            log.push_back("picked " + std::to_string(controls.组合框EX1.selection()));
        };
        events.searchClicked = [this] { log.push_back("search"); };
        events.readBackClicked = [this] { log.push_back("read back"); };
        // `down` is 1 for a press and 0 for a release, as the key test expects.
        events.keywordKey = [this](int key, int down) {
            log.push_back("key " + std::to_string(key) + " " + std::to_string(down));
        };
        events.titlePressed = [this, &controls](int index) {
            log.push_back("pressed " + std::to_string(index) + " selection " +
                          std::to_string(controls.列表框EX1.selection()));
        };
        events.titleRightClicked = [this, &controls](int index) {
            log.push_back("right " + std::to_string(index) + " selection " +
                          std::to_string(controls.列表框EX1.selection()));
        };
        // The double-click test expects the click point in viewport coordinates and 1 for the left
        // button.
        events.titleDoubleClicked = [this](int x, int y, int buttons) {
            log.push_back("double " + std::to_string(x) + "," + std::to_string(y) + " " +
                          std::to_string(buttons));
        };
        return events;
    }
    std::vector<std::string> log;
};

class UserInput : public testing::Test {
protected:
    // Every case sends mouse or key input to the window's widgets, so it is shown first. Members
    // are destroyed in reverse order, so recorder outlives loaded.
    UserInput() : loaded(recorder.events(controls())) { loaded.window->show(); }

    // The recorder must exist before the window whose events point at it.
    MainWindowControls& controls() { return loaded.controls; }

    // Boards "A" and "B", "A" shown and none picked.
    QComboBox* twoBoards() {
        AddItemPair(controls().组合框EX1, "A"_t, controls().组合框EX3, "1"_t);
        AddItemPair(controls().组合框EX1, "B"_t, controls().组合框EX3, "2"_t);
        // Setting the shown text leaves the control's selection at 0; the wheel test relies on
        // this.
        controls().组合框EX1.setShownText("A"_t);
        return loaded.child<QComboBox>("组合框EX1");
    }

    Recorder recorder;
    LoadedWindow loaded;
};

TEST_F(UserInput, TypedTextReachesTheKeywordAsGbk) {
    auto* box = loaded.child<QLineEdit>("编辑框EX1");
    box->setFocus();
    // keyClicks types "ab"; the commit event brings input-method text in as one event.
    QTest::keyClicks(box, "ab");
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("中文"));
    QApplication::sendEvent(box, &commit);
    // Read without running the loop: typed text reaches the state at once, stored as GBK Text.
    EXPECT_EQ(controls().编辑框EX1.text(), "ab中文"_t);

    // Lets any pending sync run. It must not rewrite the box or move the cursor, which stands at 4
    // after four characters.
    QApplication::processEvents();
    EXPECT_EQ(box->text(), QString::fromUtf8("ab中文")) << "the sync leaves typed text alone";
    EXPECT_EQ(box->cursorPosition(), 4);
}

TEST_F(UserInput, KeysRaiseWindowsKeyCodesOnTheWayDownAndUp) {
    auto* box = loaded.child<QLineEdit>("编辑框EX1");
    // Return gives 13 down then 13 up; A is 65, F5 116, keypad 5 gives 101 (the Windows
    // numeric-pad code) and Enter gives 13. Enter gets only a press, so the log ends on a single
    // down.
    QTest::keyPress(box, Qt::Key_Return);
    QTest::keyRelease(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_A);
    QTest::keyClick(box, Qt::Key_F5);
    QTest::keyClick(box, Qt::Key_5, Qt::KeypadModifier);
    QTest::keyPress(box, Qt::Key_Enter);
    EXPECT_EQ(recorder.log,
              (std::vector<std::string>{"key 13 1", "key 13 0", "key 65 1", "key 65 0", "key 116 1",
                                        "key 116 0", "key 101 1", "key 101 0", "key 13 1"}));
}

TEST_F(UserInput, ALeftPressSelectsTheItemBeforeTheEvent) {
    fill(controls(), 10);
    auto* titles = loaded.child<QListView>("列表框EX1");
    ASSERT_TRUE(EventuallyTrue([&] { return titles->model()->rowCount() == 10; }));
    const auto centre = [&](int row) {
        return titles->visualRect(titles->model()->index(row, 0)).center();
    };

    // Row 2 is item 3. The log line "pressed 3 selection 3" shows the selection was already set
    // when the event ran.
    QTest::mousePress(titles->viewport(), Qt::LeftButton, {}, centre(2));
    QTest::mouseRelease(titles->viewport(), Qt::LeftButton, {}, centre(2));
    EXPECT_EQ(controls().列表框EX1.selection(), 3);
    EXPECT_EQ(selectedRows(*titles), std::vector<int>{2});

    // Right click on item 5: the selection stays on 3. A right press that is
    // released over another item raises nothing.
    QTest::mousePress(titles->viewport(), Qt::RightButton, {}, centre(4));
    QTest::mouseRelease(titles->viewport(), Qt::RightButton, {}, centre(4));
    QTest::mousePress(titles->viewport(), Qt::RightButton, {}, centre(4));
    QTest::mouseRelease(titles->viewport(), Qt::RightButton, {}, centre(6));
    EXPECT_EQ(controls().列表框EX1.selection(), 3);

    // A double click: press, release, then the double click in place of
    // the second press.
    const QPoint item4 = centre(3);
    QTest::mousePress(titles->viewport(), Qt::LeftButton, {}, item4);
    QTest::mouseRelease(titles->viewport(), Qt::LeftButton, {}, item4);
    // Only the first press logs "pressed 4". The double click adds one line with its point and
    // button, and the releases add nothing.
    QTest::mouseDClick(titles->viewport(), Qt::LeftButton, {}, item4);
    EXPECT_EQ(recorder.log,
              (std::vector<std::string>{
                  "pressed 3 selection 3", "right 5 selection 3", "pressed 4 selection 4",
                  "double " + std::to_string(item4.x()) + "," + std::to_string(item4.y()) + " 1"}));
}

TEST_F(UserInput, APickFromTheDropListSetsTheSelectionBeforeTheEvent) {
    QComboBox* boards = twoBoards();
    ASSERT_TRUE(EventuallyTrue([&] { return boards->count() == 2; }));

    // Opens the popup and clicks the second entry of its list, as a user's pick would.
    boards->showPopup();
    QAbstractItemView* list = boards->view();
    ASSERT_TRUE(EventuallyTrue([&] { return list->isVisible(); }));
    const QPoint itemB = list->visualRect(list->model()->index(1, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, itemB);

    // The handler read selection 2, the 1-based "B", so the selection was set before boardPicked
    // ran; the widget's index is 1.
    EXPECT_EQ(recorder.log, std::vector<std::string>{"picked 2"});
    EXPECT_EQ(controls().组合框EX1.shownText(), "B"_t);
    EXPECT_EQ(boards->currentIndex(), 1);
}

// Only a pick from the open drop list changes the board: the closed
// drop-down neither steps through its items nor searches them by letter.
TEST_F(UserInput, TheClosedDropDownIgnoresTheWheelArrowsAndLetters) {
    QComboBox* boards = twoBoards();
    ASSERT_TRUE(EventuallyTrue([&] { return boards->count() == 2; }));
    boards->setFocus();

    const QPoint centre = boards->rect().center();
    // One wheel notch (120) down, up and down again, sent straight to the closed combo box.
    for (const int delta : {-120, 120, -120}) {
        QWheelEvent wheel(centre, boards->mapToGlobal(centre), {}, QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(boards, &wheel);
    }
    // Arrow, page, End and letter keys, which a closed QComboBox normally uses to change or search
    // its current item.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_End, Qt::Key_B}) {
        QTest::keyClick(boards, key);
    }
    QApplication::processEvents();

    EXPECT_TRUE(recorder.log.empty());
    EXPECT_EQ(controls().组合框EX1.selection(), 0);
    EXPECT_EQ(controls().组合框EX1.shownText(), "A"_t);

    // Alt+Down opens a QComboBox's popup. The popup is hidden afterwards so it does not stay open
    // past the test.
    QTest::keyClick(boards, Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(EventuallyTrue([&] { return boards->view()->isVisible(); }))
        << "the keys that open the list still do";
    boards->hidePopup();
}

// Until the view catches up with a clear, it shows the old rows: a press on
// one of them is no press on the new item in that row.
TEST_F(UserInput, APressOnARowOfAClearedListIsNoPress) {
    fill(controls(), 10);
    auto* titles = loaded.child<QListView>("列表框EX1");
    ASSERT_TRUE(EventuallyTrue([&] { return titles->model()->rowCount() == 10; }));
    // Centre of row 2 while the view still holds the first ten rows.
    const QPoint row3 = titles->visualRect(titles->model()->index(2, 0)).center();

    // Clear and refill without running the loop, so the view still shows the old generation.
    ClearBoth(controls().列表框EX1, controls().列表框EX2);
    fill(controls(), 10);
    QTest::mousePress(titles->viewport(), Qt::LeftButton, {}, row3);
    QTest::mouseRelease(titles->viewport(), Qt::LeftButton, {}, row3);
    // The press lands on an old-generation row, so the selection stays 0 and no event is logged.
    EXPECT_EQ(controls().列表框EX1.selection(), 0);
    EXPECT_TRUE(recorder.log.empty());

    // After the view catches up, the same point is row 2 of the new items, which is item 3.
    QApplication::processEvents();
    QTest::mousePress(titles->viewport(), Qt::LeftButton, {}, row3);
    EXPECT_EQ(controls().列表框EX1.selection(), 3);
    EXPECT_EQ(recorder.log, std::vector<std::string>{"pressed 3 selection 3"});
}

TEST_F(UserInput, ADisabledControlRaisesNoEvent) {
    auto* search = loaded.child<QPushButton>("按钮EX1");
    auto* readBack = loaded.child<QPushButton>("按钮EX2");
    QTest::mouseClick(readBack, Qt::LeftButton);  // disabled as stored
    // The search button starts enabled, so this click logs "search".
    QTest::mouseClick(search, Qt::LeftButton);
    EXPECT_EQ(recorder.log, std::vector<std::string>{"search"});

    // Disabled in the state, before the widget has been shown so.
    controls().按钮EX1.setDisabled(true);
    controls().编辑框EX1.setDisabled(true);
    // The widget still shows enabled and gets the click, yet neither the click nor Return in the
    // edit box adds to the log.
    ASSERT_TRUE(search->isEnabled());
    QTest::mouseClick(search, Qt::LeftButton);
    QTest::keyClick(loaded.child<QLineEdit>("编辑框EX1"), Qt::Key_Return);
    EXPECT_EQ(recorder.log, std::vector<std::string>{"search"});

    // Enabling goes the other way: wait until the widget shows it, then the click raises
    // readBackClicked.
    controls().按钮EX2.setDisabled(false);
    ASSERT_TRUE(EventuallyTrue([&] { return readBack->isEnabled(); }));
    QTest::mouseClick(readBack, Qt::LeftButton);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"search", "read back"}));
}

// Workers may outlive the window: once it is gone their writes reach no
// widget, and a new window shows everything they wrote.
TEST(ControlBinding, TheWindowLetsGoOfTheControlsWhenItGoes) {
    MainWindowControls controls;
    // Created with no events. The controls outlive the window made over them.
    auto window = MainWindow::Create(controls, {});
    fill(controls, 3);
    window.reset();

    // After the window is gone: two more pairs and a label text.
    std::thread worker([&] {
        fill(controls, 2);
        controls.标签EX1.setText("done"_t);
    });
    worker.join();
    QApplication::processEvents();

    // The new window over the same controls shows all 3 + 2 = 5 pairs, while the label text the
    // worker set is replaced when the window is created.
    window = MainWindow::Create(controls, {});
    auto* titles = window->widget()->findChild<QListView*>(QString::fromUtf8("列表框EX1"));
    EXPECT_EQ(titles->model()->rowCount(), 5);
    EXPECT_EQ(controls.标签EX1.text(), "准备就绪\r\n有什么建议或意见回贴给我哦!!!"_t)
        << "a new window starts from its description again";
}

TEST(ControlBinding, TheBrowserEngineStartsOnlyForARealAddress) {
    // Set before any window, so the engine runs without Chromium's sandbox once it starts.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
    LoadedWindow loaded;
    auto* browser = loaded.child<BrowserPane>("超文本浏览框1");

    // Neither an empty address nor showing the pane starts the engine.
    loaded.controls.超文本浏览框1.navigate(Text());
    loaded.controls.超文本浏览框1.setVisible(true);
    ASSERT_TRUE(EventuallyTrue([&] { return !browser->isHidden(); }));
    EXPECT_FALSE(browser->engineStarted());

    loaded.controls.超文本浏览框1.navigate("127.0.0.1:9/thread-1-1-1.html"_t);
    ASSERT_TRUE(EventuallyTrue([&] { return browser->engineStarted(); }));
    EXPECT_EQ(browser->url(), QUrl(QStringLiteral("http://127.0.0.1:9/thread-1-1-1.html")));

    // Once the engine has started, empty text loads about:blank.
    loaded.controls.超文本浏览框1.navigate(Text());
    ASSERT_TRUE(
        EventuallyTrue([&] { return browser->url() == QUrl(QStringLiteral("about:blank")); }));
}

TEST(ControlBinding, TheBrowserModuleIsLookedForBesideTheProgramThenWhereTheBuildPutsIt) {
    // Only the first place is checked: the program's own folder.
    const QStringList places = BrowserModulePlaces();
    ASSERT_FALSE(places.isEmpty());
    EXPECT_EQ(places.front(),
              QCoreApplication::applicationDirPath() + QStringLiteral("/zorvik-browser.so"));

    // A second load returns the same engine pointer.
    const LoadedBrowserEngine first = LoadBrowserEngine(places);
    ASSERT_NE(first.engine, nullptr) << first.failure.toStdString();
    EXPECT_EQ(LoadBrowserEngine(places).engine, first.engine) << "loaded once for the run";
}

TEST(ControlBinding, ABrowserModuleThatCannotBeLoadedIsNamedInPlaceOfThePage) {
    const QString missing = QStringLiteral("/nonexistent/zorvik-browser.so");
    const QString notAModule = QCoreApplication::applicationFilePath();  // not a plugin
    struct Case {
        QStringList places;
        QString named;
    };
    // One case is a path that does not exist; the other is a file that exists but is no module. In
    // each, the failing path must appear in the pane's text.
    for (const Case& c : {Case{{missing}, missing}, Case{{notAModule}, notAModule}}) {
        BrowserPane pane(nullptr, c.places);
        pane.resize(464, 224);
        pane.show();
        pane.navigate(QStringLiteral("127.0.0.1:9/thread-1-1-1.html"));
        EXPECT_FALSE(pane.engineStarted());
        EXPECT_TRUE(pane.unavailableText().contains(c.named))
            << pane.unavailableText().toStdString();

        // A blank page needs no engine; the next page tries again.
        pane.navigate(QString());
        EXPECT_TRUE(pane.unavailableText().isEmpty());
        // The failure text comes back for the next page because the load is tried again.
        pane.navigate(QStringLiteral("127.0.0.1:9/thread-1-1-2.html"));
        EXPECT_FALSE(pane.unavailableText().isEmpty());
    }
}

}  // namespace
}  // namespace zorvik::ui
