// The Enter key of the keyword box in a real window: keys typed on the X
// server's keyboard, clicks injected through the server's input stream.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "app/keyword_key.h"
#include "app/main_window_services.h"
#include "platform/cookie_store/session_cookie_store.h"
#include "platform/input/program_pointer_input.h"
#include "platform/ui/listbox_view.h"
#include "platform/ui/main_window.h"
#include "x_server_input.h"
#include "x_server_view.h"

namespace zorvik::testing_support {
namespace {

using KeyEvent = std::pair<int, int>;  // key code, down flag

constexpr int kEnter = 13;
constexpr int kKeyA = 65;

template <class Condition>
bool Eventually(Condition condition) {
    return QTest::qWaitFor(condition, 10000);
}

bool PointerAt(int x, int y) {
    const ui::ServerPointer pointer = ui::PointerOnServer();
    return pointer.x == x && pointer.y == y;
}

// Every key event any widget of the program receives, before it is handled.
class KeyWatch final : public QObject {
public:
    KeyWatch() { qApp->installEventFilter(this); }
    ~KeyWatch() override { qApp->removeEventFilter(this); }

    bool sawRelease(int qtKey) const {
        return std::find(m_released.begin(), m_released.end(), qtKey) != m_released.end();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease) {
            m_released.push_back(static_cast<QKeyEvent*>(event)->key());
        }
        return false;
    }

private:
    std::vector<int> m_released;
};

// The main window moved away from its stored place, with the keyword box
// focused, its key events going to the Enter key's handler and the search
// button's clicks counted.
class KeywordKeyOnX : public ::testing::Test {
protected:
    // Away from the stored place, and wholly on a screen of 1280 x 1024
    // also when the desktop is scaled by 2.
    static constexpr int kLeft = 100;
    static constexpr int kTop = 150;

    void SetUp() override {
        ui::MainWindowEvents events;
        events.keywordKey = [this](int keyCode, int isDown) {
            OnKeywordKey(app, keyCode, isDown);
            keys.emplace_back(keyCode, isDown);
        };
        events.searchClicked = [this] { ++searchClicks; };
        events.titlePressed = [this](int index) { titlePresses.push_back(index); };
        window = ui::MainWindow::Create(controls, std::move(events));
        ASSERT_NE(window, nullptr);
        services = std::make_unique<MainWindowServices>(*window);
        pointer = input::OpenProgramPointerInput();
        ASSERT_NE(pointer, nullptr) << "the X server offers XTest";
        app.window = services.get();
        app.pointer = pointer.get();

        window->show();
        window->move(kLeft, kTop);
        // The server's pixels per pixel of the window's own, from the sizes
        // the server and the window give: 1, or the desktop's scale factor.
        ASSERT_TRUE(Eventually([&] {
            const std::vector<ui::ViewableWindow> shown = ui::ViewableTopLevelWindows();
            if (shown.size() != 1) {
                return false;
            }
            scale = static_cast<double>(shown[0].width) / window->width();
            onServer = shown[0];
            return onServer.x == Scaled(kLeft) && onServer.y == Scaled(kTop) &&
                   window->clientOrigin() == ui::Point{kLeft, kTop};
        }));
        keywordBox = child<QLineEdit>("编辑框EX1");
        window->activate();
        keywordBox->setFocus();
        ASSERT_TRUE(Eventually([&] {
            return window->widget()->isActiveWindow() && QApplication::focusWidget() == keywordBox;
        }));
    }

    void TearDown() override {
        if (ui::PointerOnServer().leftDown) {
            ui::ReleaseServerLeftButton();
        }
    }

    template <class Widget>
    Widget* child(const char* name) const {
        return window->widget()->findChild<Widget*>(QString::fromUtf8(name));
    }

    int Scaled(int pixels) const { return static_cast<int>(std::lround(pixels * scale)); }

    // Where the point (x, y) of the client area stands on the server.
    POINT OnServer(int x, int y) const {
        return POINT{onServer.x + Scaled(x), onServer.y + Scaled(y)};
    }

    bool PointerAtClient(int x, int y) const {
        const POINT at = OnServer(x, y);
        return PointerAt(at.x, at.y);
    }

    // Puts the pointer at (x, y) of the client area and waits until the
    // server has it there.
    void pointAt(int x, int y) {
        MoveCursorToClientPoint(*pointer, services.get(), x, y);
        ASSERT_TRUE(Eventually([&] { return PointerAtClient(x, y); }));
    }

    void typeKey(unsigned long keysym) {
        ui::FakeServerKey(keysym, true);
        ui::FakeServerKey(keysym, false);
    }

    SessionCookieStore cookieStore;
    ui::MainWindowControls controls;
    ProgramGlobals globals;
    WorkerThreads threads;
    AppContext app{controls, globals, threads, "127.0.0.1:9"_t, cookieStore};
    std::unique_ptr<ui::MainWindow> window;
    std::unique_ptr<MainWindowServices> services;
    std::unique_ptr<input::PointerInput> pointer;
    QLineEdit* keywordBox = nullptr;
    double scale = 1;
    ui::ViewableWindow onServer;

    std::vector<KeyEvent> keys;
    int searchClicks = 0;
    std::vector<int> titlePresses;
};

TEST_F(KeywordKeyOnX, EnterClicksTheSearchButtonTwiceThenTheTitleList) {
    for (int k = 1; k <= 30; ++k) {
        ui::AddItemPair(controls.列表框EX1, "标题"_t, controls.列表框EX2, "127.0.0.1/t.html"_t);
    }
    ASSERT_TRUE(
        Eventually([&] { return child<ui::ListboxView>("列表框EX1")->model()->rowCount() == 30; }));
    pointAt(100, 310);

    ui::FakeServerKey(XK_Return, true);
    ASSERT_TRUE(Eventually([&] { return searchClicks == 2 && titlePresses.size() == 1; }))
        << searchClicks << " search clicks, " << titlePresses.size() << " title presses";
    ui::FakeServerKey(XK_Return, false);

    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.front(), (KeyEvent{kEnter, 1}));
    const ui::ServerPointer at = ui::PointerOnServer();
    const POINT listCentre = OnServer(256, 176);
    EXPECT_EQ(at.x, listCentre.x);
    EXPECT_EQ(at.y, listCentre.y);
    EXPECT_FALSE(at.leftDown);
    const QWidget* under = QApplication::widgetAt(QCursor::pos());
    const QWidget* titles = child<QWidget>("列表框EX1");
    EXPECT_TRUE(under == titles || titles->isAncestorOf(under))
        << "the pointer is on the title list";
    EXPECT_EQ(GetCursorPoint(*pointer), listCentre);
}

// The run on a scaled desktop is scaled: the server shows the window larger
// by the factor that the environment asks of the toolkit.
TEST_F(KeywordKeyOnX, TheServerShowsTheWindowAtTheDesktopsScale) {
    double factor = 1;
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) {
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') {
            factor *= std::atof(value);
        }
    }
    EXPECT_EQ(onServer.width, static_cast<int>(std::lround(512 * factor)));
    EXPECT_EQ(onServer.height, static_cast<int>(std::lround(334 * factor)));
}

TEST_F(KeywordKeyOnX, AnotherKeyNeitherMovesThePointerNorClicks) {
    pointAt(392, 44);  // on the search button, where a stray click would count

    typeKey(XK_a);
    ASSERT_TRUE(Eventually([&] { return keys.size() == 2; }));

    EXPECT_EQ(keys, (std::vector<KeyEvent>{{kKeyA, 1}, {kKeyA, 0}}));
    EXPECT_TRUE(PointerAtClient(392, 44));
    // A left press of our own: once the button shows it down, any click
    // injected before it has arrived.
    MouseClick(*pointer, std::nullopt, std::nullopt, 3);
    auto* searchButton = child<QPushButton>("按钮EX1");
    ASSERT_TRUE(Eventually([&] { return searchButton->isDown(); }));
    EXPECT_EQ(searchClicks, 0);
    EXPECT_TRUE(titlePresses.empty());
}

TEST_F(KeywordKeyOnX, ADisabledBoxRaisesNothing) {
    KeyWatch watch;
    pointAt(100, 310);
    controls.编辑框EX1.setDisabled(true);
    ASSERT_TRUE(Eventually([&] { return !keywordBox->isEnabled(); }));

    typeKey(XK_Return);
    ASSERT_TRUE(Eventually([&] { return watch.sawRelease(Qt::Key_Return); }));

    EXPECT_TRUE(keys.empty());
    EXPECT_TRUE(PointerAtClient(100, 310));
    EXPECT_EQ(searchClicks, 0);
}

// X11 repeats a held key as release and press pairs; only the press of each
// pair is a key event, and the real release is the one key-up.
TEST_F(KeywordKeyOnX, AHeldKeyRepeatsItsKeyDownAndEndsWithOneKeyUp) {
    ui::FakeServerKey(XK_a, true);
    const bool repeated = Eventually([&] { return keys.size() >= 4; });
    ui::FakeServerKey(XK_a, false);
    ASSERT_TRUE(repeated) << "the server repeats a held key";
    ASSERT_TRUE(Eventually([&] { return !keys.empty() && keys.back().second == 0; }));

    std::vector<KeyEvent> expected(keys.size() - 1, KeyEvent{kKeyA, 1});
    expected.emplace_back(kKeyA, 0);
    EXPECT_EQ(keys, expected);
}

TEST_F(KeywordKeyOnX, ClickTypeThreeLeavesTheLeftButtonDown) {
    pointAt(392, 44);
    auto* searchButton = child<QPushButton>("按钮EX1");

    MouseClick(*pointer, 0, 0, 3);
    ASSERT_TRUE(Eventually([&] { return searchButton->isDown(); }));
    EXPECT_TRUE(ui::PointerOnServer().leftDown);
    EXPECT_TRUE(PointerAtClient(392, 44)) << "x and y move nothing";
    EXPECT_EQ(searchClicks, 0);

    pointer->release(input::PointerButton::Left);
    ASSERT_TRUE(Eventually([&] { return searchClicks == 1; }));
    EXPECT_FALSE(ui::PointerOnServer().leftDown);
}

TEST_F(KeywordKeyOnX, OtherClickTypesInjectNothing) {
    pointAt(392, 44);
    auto* searchButton = child<QPushButton>("按钮EX1");

    MouseClick(*pointer, std::nullopt, std::nullopt, 4);
    MouseClick(*pointer, std::nullopt, std::nullopt, -1);
    // A left press of our own: once the button shows it down, whatever the
    // two calls injected has arrived.
    MouseClick(*pointer, std::nullopt, std::nullopt, 3);
    ASSERT_TRUE(Eventually([&] { return searchButton->isDown(); }));
    EXPECT_EQ(searchClicks, 0);
    EXPECT_FALSE(ui::PointerOnServer().rightDown);
}

TEST_F(KeywordKeyOnX, WithoutAWindowThePointTakesScreenPixels) {
    MoveCursorToClientPoint(*pointer, nullptr, 123, 456);
    EXPECT_TRUE(Eventually([] { return PointerAt(123, 456); }));
    EXPECT_EQ(GetCursorPoint(*pointer), (POINT{123, 456}));
}

}  // namespace
}  // namespace zorvik::testing_support
