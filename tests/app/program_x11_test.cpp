// The program against a scripted forum, in a real window: it comes on screen
// only once board discovery is over, and closing it ends the program while
// a harvest is still waiting for a page.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <thread>

#include "app/program.h"
#include "platform/ui/gui_runtime.h"
#include "scripted_forum.h"
#include "x_server_input.h"
#include "x_server_view.h"

namespace zorvik::testing_support {
namespace {

using namespace std::chrono_literals;

const char* const kHomePage =
    "<html><body>\n"
    "<h2><a href=\"forum-1-1.html\">地图 Maps</a></h2>\n"
    "<h2><a href=\"forum-2-1.html\">Help</a></h2>\n"
    "</body></html>\n";

QWidget* mainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("窗口")) {
            return widget;
        }
    }
    return nullptr;
}

// Runs on the GUI thread once the window shows: notes where it is, waits
// until the harvest is held at page 2, then closes the window.
void closeOnceHarvesting(ScriptedForum& forum, std::vector<ui::ViewableWindow>& shown) {
    shown = ui::ViewableTopLevelWindows();
    if (shown.empty() || forum.requests().size() < 3) {
        QTimer::singleShot(20, [&] { closeOnceHarvesting(forum, shown); });
        return;
    }
    mainWindow()->close();
}

TEST(ProgramOnX, ShowsTheWindowAfterDiscoveryAndEndsPromptlyWhileAHarvestWaits) {
    ScriptedForum forum;
    forum.setPage("/", kHomePage);
    forum.setPage("/forum-1-1.html",
                  ThreadLine("thread-1-1-1.html", "第一") + LastPageLine(1, "3"));
    forum.stall("/");                // a slow home page
    forum.stall("/forum-1-2.html");  // a harvest that waits for its page

    // While the home page is held back, nothing may be on screen.
    std::vector<std::size_t> viewableDuringDiscovery;
    std::thread homePage([&] {
        ASSERT_TRUE(forum.waitForRequest("/"));
        for (int i = 0; i < 10; ++i) {
            viewableDuringDiscovery.push_back(ui::ViewableTopLevelWindows().size());
            std::this_thread::sleep_for(100ms);
        }
        forum.release("/");
    });
    std::vector<ui::ViewableWindow> shown;
    QTimer::singleShot(0, [&] { closeOnceHarvesting(forum, shown); });

    EXPECT_EQ(RunProgram(forum.host()), 0);
    homePage.join();

    EXPECT_EQ(viewableDuringDiscovery, std::vector<std::size_t>(10, 0));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].x, 50);
    EXPECT_EQ(shown[0].y, 50);
    EXPECT_EQ(shown[0].width, 512);
    EXPECT_EQ(shown[0].height, 334);
    EXPECT_EQ(forum.requests(),
              (std::vector<std::string>{"/", "/forum-1-1.html", "/forum-1-2.html"}));
    EXPECT_FALSE(forum.stallRanOut()) << "the program waited for the held-back page";
    EXPECT_TRUE(ui::ViewableTopLevelWindows().empty());
}

template <class Widget>
Widget* control(const char* name) {
    return mainWindow()->findChild<Widget*>(QString::fromUtf8(name));
}

bool statusHolds(const char* text) {
    return control<QLabel>("标签EX1")->text().contains(QString::fromUtf8(text));
}

// The handlers are wired to the window: a search by the button, a preview by
// a right click, its close and a read-back, all through the window's own
// widgets, until the window is closed.
TEST(ProgramOnX, SearchesPreviewsAndReadsBackThroughTheWindow) {
    ScriptedForum forum;
    forum.setPage("/", kHomePage);
    forum.setPage("/forum-1-1.html", ThreadLine("thread-1-1-1.html", "第一 apple") +
                                         ThreadLine("thread-2-1-1.html", "第二 pear") +
                                         ThreadLine("thread-3-1-1.html", "第三 APPLE") +
                                         LastPageLine(1, "1"));
    const auto click = [](const char* button) {
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
    };
    const auto titles = [] { return control<QListView>("列表框EX1"); };
    struct Step {
        const char* status;  // what the status line must hold first
        std::function<void()> action;
    };
    const std::vector<Step> script = {
        {"获取完成",
         [&] {
             QTest::keyClicks(control<QLineEdit>("编辑框EX1"), "apple");
             click("按钮EX1");
         }},
        {"一共搜索到:2条目!",
         [&] {
             QListView* list = titles();
             const QPoint first = list->visualRect(list->model()->index(0, 0)).center();
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first);
             QTest::mouseClick(list->viewport(), Qt::RightButton, {}, first);
         }},
        {"你正在预览 {第一 apple}", [&] { click("按钮EX1"); }},
        {"准备就绪", [&] { click("按钮EX2"); }},
        {"读回成功!", [&] { mainWindow()->close(); }},
    };
    std::vector<std::string> steps;
    std::size_t at = 0;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    std::function<void()> poll = [&] {
        if (std::chrono::steady_clock::now() > deadline) {
            mainWindow()->close();
            return;
        }
        if (statusHolds(script[at].status)) {
            steps.push_back(script[at].status);
            if (at + 1 == script.size()) {
                steps.push_back(std::to_string(titles()->model()->rowCount()));
            }
            script[at++].action();
        }
        if (at < script.size()) {
            QTimer::singleShot(10, poll);
        }
    };
    QTimer::singleShot(0, poll);

    EXPECT_EQ(RunProgram(forum.host()), 0);

    EXPECT_EQ(steps,
              (std::vector<std::string>{"获取完成", "一共搜索到:2条目!", "你正在预览 {第一 apple}",
                                        "准备就绪", "读回成功!", "3"}));
}

// Where the point (x, y) of the main window's client area stands on the
// server: the server shows the window larger than its own 512 pixels of
// width on a scaled desktop.
ui::ServerPointer ClientPointOnServer(int x, int y) {
    const std::vector<ui::ViewableWindow> shown = ui::ViewableTopLevelWindows();
    if (shown.size() != 1) {
        return {-1, -1};
    }
    const double scale = static_cast<double>(shown[0].width) / 512;
    return {shown[0].x + static_cast<int>(std::lround(x * scale)),
            shown[0].y + static_cast<int>(std::lround(y * scale))};
}

// Runs on the GUI thread once the loop runs: once the harvest has ended,
// types a keyword and Enter in the keyword box, and tells whether the
// pointer ended on the centre of the title list, at client (256, 176), with
// the search done.
bool enterSearches() {
    auto* keywordBox = control<QLineEdit>("编辑框EX1");
    mainWindow()->activateWindow();
    keywordBox->setFocus();
    if (!QTest::qWaitFor(
            [&] { return QApplication::focusWidget() == keywordBox && statusHolds("获取完成"); },
            10000)) {
        return false;
    }
    QTest::keyClicks(keywordBox, "apple");
    ui::FakeServerKey(XK_Return, true);
    ui::FakeServerKey(XK_Return, false);
    return QTest::qWaitFor([&] {
        const ui::ServerPointer pointer = ui::PointerOnServer();
        const ui::ServerPointer listCentre = ClientPointOnServer(256, 176);
        return pointer.x == listCentre.x && pointer.y == listCentre.y &&
               statusHolds("一共搜索到:2条目!");
    });
}

// Enter in the keyword box clicks the search button through the program's
// own pointer input.
TEST(ProgramOnX, EnterInTheKeywordBoxSearchesThroughInjectedClicks) {
    ScriptedForum forum;
    forum.setPage("/", kHomePage);
    forum.setPage("/forum-1-1.html", ThreadLine("thread-1-1-1.html", "第一 apple") +
                                         ThreadLine("thread-2-1-1.html", "第二 APPLE") +
                                         LastPageLine(1, "1"));
    bool searched = false;
    std::function<void()> start = [&] {
        if (mainWindow() == nullptr || ui::ViewableTopLevelWindows().empty()) {
            QTimer::singleShot(10, start);
            return;
        }
        searched = enterSearches();
        mainWindow()->close();
    };
    QTimer::singleShot(0, start);

    EXPECT_EQ(RunProgram(forum.host()), 0);

    EXPECT_TRUE(searched);
}

}  // namespace
}  // namespace zorvik::testing_support
