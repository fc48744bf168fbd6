// The program against a scripted forum, in a real window: it comes on screen
// only once board discovery is over, and closing it ends the program while
// a harvest is still waiting for a page.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <thread>

#include "app/program.h"
#include "platform/ui/gui_runtime.h"
#include "scripted_forum.h"
#include "support/temporary_folder.h"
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

// Runs on the GUI thread once the loop runs: waits for the window, types a
// keyword and Enter in its keyword box, and tells whether the pointer ended
// on the title list with a search started (the read-back button enabled).
bool enterStartsASearch() {
    QWidget* window = nullptr;
    if (!QTest::qWaitFor(
            [&] {
                window = mainWindow();
                return window != nullptr && ui::ViewableTopLevelWindows().size() == 1;
            },
            10000)) {
        return false;
    }
    auto* keywordBox = window->findChild<QLineEdit*>(QStringLiteral("编辑框EX1"));
    auto* searchButton = window->findChild<QPushButton*>(QStringLiteral("按钮EX1"));
    auto* readBackButton = window->findChild<QPushButton*>(QStringLiteral("按钮EX2"));
    window->activateWindow();
    keywordBox->setFocus();
    // The search button stays disabled until the first harvest has ended.
    if (!QTest::qWaitFor([&] {
            return QApplication::focusWidget() == keywordBox && searchButton->isEnabled();
        })) {
        return false;
    }
    QTest::keyClicks(keywordBox, QStringLiteral("map"));
    ui::FakeServerKey(XK_Return, true);
    ui::FakeServerKey(XK_Return, false);
    return QTest::qWaitFor([&] {
        const ui::ServerPointer pointer = ui::PointerOnServer();
        return pointer.x == 50 + 256 && pointer.y == 50 + 176 && readBackButton->isEnabled();
    });
}

// Enter in the keyword box clicks the search button through the program's
// own pointer input and leaves the pointer on the centre of the title list,
// at client (256, 176).
TEST(ProgramOnX, EnterInTheKeywordBoxStartsASearchThroughInjectedClicks) {
    ScriptedForum forum;
    forum.setPage("/", kHomePage);
    bool searched = false;
    QTimer::singleShot(0, [&] {
        searched = enterStartsASearch();
        if (QWidget* window = mainWindow()) {
            window->close();
        }
    });

    EXPECT_EQ(RunProgram(forum.host()), 0);

    EXPECT_TRUE(searched);
}

}  // namespace
}  // namespace zorvik::testing_support

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    const auto data =
        std::filesystem::temp_directory_path() / ("zorvik-x11-tests-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    zorvik::ui::GuiRuntime runtime(argc, argv);
    const int result = RUN_ALL_TESTS();
    std::filesystem::remove_all(data);
    return result;
}
