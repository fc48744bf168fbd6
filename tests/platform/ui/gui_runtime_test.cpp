// The runtime's message box and the text boundary (the address opener is
// tested against a stand-in opener in desktop_opener_x11_test.cpp).
#include "platform/ui/gui_runtime.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/ui/qt_text.h"
#include "support/text_printer.h"
#include "ui_test_support.h"

namespace zorvik::ui {
namespace {

// What answerMessageBox read off the box before closing it.
struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::StandardButtons buttons;
    qsizetype buttonCount = 0;
    bool modal = false;
};

// Waits for the message box, notes what it shows and presses its OK button.
void answerMessageBox(SeenBox& seen) {
    // ShowMessageBox blocks in its own loop, so the box is found as the active modal widget. Until
    // it is visible, this retries every 5 ms.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
        QTimer::singleShot(5, [&seen] { answerMessageBox(seen); });
        return;
    }
    seen = SeenBox{box->windowTitle(), box->text(), box->standardButtons(), box->buttons().size(),
                   box->windowModality() == Qt::ApplicationModal};
    // Clicking OK ends the box's loop so ShowMessageBox can return.
    box->button(QMessageBox::Ok)->click();
}

TEST(ShowMessageBox, ShowsTheTextWithAnOkButtonAloneAndReturnsWhenClosed) {
    SeenBox seen;
    // Queued at 0 ms so that it runs inside the loop ShowMessageBox starts.
    QTimer::singleShot(0, [&seen] { answerMessageBox(seen); });
    ShowMessageBox("请输入要搜索的内容\r\n第二行"_t);

    EXPECT_EQ(seen.caption, QString::fromUtf8("信息："));
    EXPECT_EQ(seen.text, QString::fromUtf8("请输入要搜索的内容\n第二行"));
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);
    EXPECT_EQ(seen.buttonCount, 1);
    EXPECT_TRUE(seen.modal);
    // No modal widget remains once ShowMessageBox has returned.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(QtText, GbkBecomesUtf16WhenShownAndTypedTextBecomesGbk) {
    EXPECT_EQ(TextToQString(gbk("\xD6\xD0\xCE\xC4 ok")), QString::fromUtf8("中文 ok"));
    EXPECT_EQ(QStringToText(QString::fromUtf8("中文 ok")), gbk("\xD6\xD0\xCE\xC4 ok"));
    // The emoji is two UTF-16 units, and each becomes one '?'.
    EXPECT_EQ(QStringToText(QString::fromUtf8("a😀")), gbk("a??")) << "no GBK for it";
    // Both "\r\n" and "\n" come out as "\n".
    EXPECT_EQ(ShownText("一\r\n二\n三"_t), QString::fromUtf8("一\n二\n三"));
    EXPECT_EQ(TextToQString(Text()), QString());
}

}  // namespace
}  // namespace zorvik::ui
