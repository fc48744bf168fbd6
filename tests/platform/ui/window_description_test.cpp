// The stored description of the main window, as loaded, and the first
// states it gives the controls.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include "platform/ui/browser_pane.h"
#include "platform/ui/main_window.h"
#include "platform/ui/skin_frame.h"
#include "platform/ui/window_loader.h"
#include "support/text_printer.h"

namespace zorvik::ui {
namespace {

// The expected state of one direct child of the loaded window: its object name, its class name as
// the meta-object knows it, its geometry relative to the window, and its enabled and shown flags.
struct StoredControl {
    const char* name;
    const char* type;
    QRect place;
    bool enabled;
    bool shown;
};

// Ten rows, one per direct child, with geometry as stored; loading a MainWindow later spreads
// 窗口EX1 over the whole window.
const StoredControl kStoredControls[] = {
    {"编辑框EX1", "QLineEdit", {24, 32, 192, 24}, true, true},
    {"组合框EX1", "QComboBox", {216, 32, 128, 24}, true, true},
    {"按钮EX1", "QPushButton", {360, 32, 64, 24}, true, true},
    {"按钮EX2", "QPushButton", {424, 32, 64, 24}, false, true},
    {"列表框EX1", "QListView", {24, 64, 464, 224}, true, true},
    {"超文本浏览框1", "zorvik::ui::BrowserPane", {24, 64, 464, 224}, true, false},
    {"标签EX1", "QLabel", {8, 296, 496, 32}, true, true},
    {"组合框EX3", "QComboBox", {488, 80, 128, 24}, true, false},
    {"列表框EX2", "QListView", {78, 117, 328, 112}, true, false},
    {"窗口EX1", "zorvik::ui::SkinFrame", {0, -16, 60, 60}, true, true},
};

// Finds a descendant by object name at any depth; null when no descendant has that name or it is
// not a `Widget`.
template <class Widget>
Widget* child(QWidget& window, const char* name) {
    return window.findChild<Widget*>(QString::fromUtf8(name));
}

TEST(WindowDescription, HoldsTheWindowAndItsTenControlsWhereTheyAreStored) {
    const std::unique_ptr<QWidget> window = LoadWindowDescription();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), QString::fromUtf8("窗口"));
    EXPECT_EQ(window->geometry(), QRect(50, 50, 512, 334));
    // The description loads hidden, and showing is left to the caller.
    EXPECT_TRUE(window->isHidden());

    for (const StoredControl& stored : kStoredControls) {
        SCOPED_TRACE(stored.name);
        QWidget* widget = child<QWidget>(*window, stored.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget(), window.get());
        // inherits matches the full class name, namespace included, which is why rows name
        // zorvik::ui types in full.
        EXPECT_TRUE(widget->inherits(stored.type)) << widget->metaObject()->className();
        EXPECT_EQ(widget->geometry(), stored.place);
        EXPECT_EQ(widget->isEnabled(), stored.enabled);
        // isHidden reads the widget's own flag, whereas isVisible would be false for every child
        // while the window is hidden.
        EXPECT_EQ(!widget->isHidden(), stored.shown);
    }
    // Counts direct children only, so a control added to the description without a row here fails
    // this check.
    EXPECT_EQ(window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 10);
}

TEST(WindowDescription, GivesTheStoredTextsFontsAndPictures) {
    const std::unique_ptr<QWidget> window = LoadWindowDescription();
    ASSERT_NE(window, nullptr);

    EXPECT_EQ(child<QPushButton>(*window, "按钮EX1")->text(), QString::fromUtf8("确定"));
    EXPECT_EQ(child<QPushButton>(*window, "按钮EX2")->text(), QString::fromUtf8("读回"));
    EXPECT_EQ(child<QLabel>(*window, "标签EX1")->text(),
              QString::fromUtf8("准备就绪\r\n有什么建议或意见回贴给我哦!!!"));
    EXPECT_EQ(child<QLabel>(*window, "标签EX1")->textFormat(), Qt::PlainText);
    EXPECT_TRUE(child<QLineEdit>(*window, "编辑框EX1")->text().isEmpty());

    for (const char* name : {"组合框EX1", "组合框EX3"}) {
        SCOPED_TRACE(name);
        const QComboBox* box = child<QComboBox>(*window, name);
        EXPECT_EQ(box->font().family(), QString::fromUtf8("微软雅黑"));
        EXPECT_EQ(box->font().pointSize(), 12);
        EXPECT_EQ(box->count(), 0);
    }
    for (const char* name : {"列表框EX1", "列表框EX2"}) {
        EXPECT_TRUE(child<QListView>(*window, name)->uniformItemSizes()) << name;
    }

    const SkinFrame* frame = child<SkinFrame>(*window, "窗口EX1");
    EXPECT_EQ(frame->title(), QString::fromUtf8("ZORVIK搜索器"));
    // Picture sizes in pixels; the three button pictures share 39 by 20.
    EXPECT_EQ(frame->background().size(), QSize(665, 420));
    EXPECT_EQ(frame->minimizeButton().size(), QSize(39, 20));
    EXPECT_EQ(frame->closeButton().size(), QSize(39, 20));
    EXPECT_EQ(frame->buttonHighlight().size(), QSize(39, 20));
}

TEST(WindowDescription, TheMissingDropDownFontIsReplacedByAnInstalledOne) {
    const std::unique_ptr<QWidget> window = LoadWindowDescription();
    ASSERT_NE(window, nullptr);
    // QFontInfo reports the family actually resolved, which differs from the requested one when
    // that font is not installed.
    const QFontInfo shown(child<QComboBox>(*window, "组合框EX1")->font());
    EXPECT_TRUE(shown.family() == QString::fromUtf8("微软雅黑") ||
                shown.family().contains(QStringLiteral("WenQuanYi")))
        << shown.family().toStdString();
}

// The description is the one source of the first states: loading the window
// writes them into the controls.
TEST(WindowDescription, TheFirstStatesReachTheControls) {
    // Declared before the window, so the controls are destroyed after it.
    MainWindowControls controls;
    const std::unique_ptr<MainWindow> window = MainWindow::Create(controls, {});
    ASSERT_NE(window, nullptr);

    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->widget()->windowFlags().testFlag(Qt::FramelessWindowHint));
    // The stored geometry 50, 50 with size 512 by 334, written as left, top, right, bottom.
    EXPECT_EQ(window->rect(), (Rect{50, 50, 562, 384}));

    EXPECT_EQ(controls.按钮EX1.caption(), "确定"_t);
    EXPECT_EQ(controls.按钮EX2.caption(), "读回"_t);
    EXPECT_EQ(controls.标签EX1.text(), "准备就绪\r\n有什么建议或意见回贴给我哦!!!"_t);
    EXPECT_EQ(controls.窗口EX1.title(), "ZORVIK搜索器"_t);
    EXPECT_EQ(controls.编辑框EX1.text(), Text());
    EXPECT_EQ(controls.组合框EX1.shownText(), Text());

    for (ControlId id : kAllControlIds) {
        const Control& control = controls.control(id);
        // Exactly one control starts disabled and three start hidden; every other id must be
        // enabled and visible.
        const bool disabled = id == ControlId::ReadBackButton;
        const bool hidden =
            id == ControlId::Browser || id == ControlId::BoardIds || id == ControlId::Links;
        EXPECT_EQ(control.disabled(), disabled) << static_cast<int>(id);
        EXPECT_EQ(control.visible(), !hidden) << static_cast<int>(id);
    }

    // Shown from the state: the status line's CR LF is a plain line break,
    // and the frame now spreads over the whole window.
    QWidget& widget = *window->widget();
    EXPECT_EQ(child<QLabel>(widget, "标签EX1")->text(),
              QString::fromUtf8("准备就绪\n有什么建议或意见回贴给我哦!!!"));
    // Stored at 0, -16 with size 60 by 60, the frame covers the full 512 by 334 once loaded.
    EXPECT_EQ(child<SkinFrame>(widget, "窗口EX1")->geometry(), QRect(0, 0, 512, 334));
    // Loading leaves the hidden pane's browser engine unstarted.
    EXPECT_FALSE(child<BrowserPane>(widget, "超文本浏览框1")->engineStarted());
}

}  // namespace
}  // namespace zorvik::ui
