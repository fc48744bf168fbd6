// The runtime's message box, the address opener and the text boundary.
#include "platform/ui/gui_runtime.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>

#include "platform/ui/qt_text.h"
#include "support/text_printer.h"
#include "ui_test_support.h"

namespace zorvik::ui {
namespace {

struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::StandardButtons buttons;
    qsizetype buttonCount = 0;
    bool modal = false;
};

// Waits for the message box, notes what it shows and presses its OK button.
void answerMessageBox(SeenBox& seen) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
        QTimer::singleShot(5, [&seen] { answerMessageBox(seen); });
        return;
    }
    seen = SeenBox{box->windowTitle(), box->text(), box->standardButtons(), box->buttons().size(),
                   box->windowModality() == Qt::ApplicationModal};
    box->button(QMessageBox::Ok)->click();
}

TEST(ShowMessageBox, ShowsTheTextWithAnOkButtonAloneAndReturnsWhenClosed) {
    SeenBox seen;
    QTimer::singleShot(0, [&seen] { answerMessageBox(seen); });
    ShowMessageBox("请输入要搜索的内容\r\n第二行"_t);

    EXPECT_EQ(seen.caption, QString::fromUtf8("信息："));
    EXPECT_EQ(seen.text, QString::fromUtf8("请输入要搜索的内容\n第二行"));
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);
    EXPECT_EQ(seen.buttonCount, 1);
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

class UrlCatcher : public QObject {
    Q_OBJECT

public slots:
    void open(const QUrl& url) { opened.push_back(url); }

public:
    std::vector<QUrl> opened;
};

TEST(OpenUrl, HandsAnAddressWithoutSchemeToTheOpenerAsAWebAddress) {
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    OpenUrl("127.0.0.1:8808/thread-7-1-1.html"_t);
    OpenUrl("http://127.0.0.1:8808/论坛.html"_t);
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));

    ASSERT_EQ(catcher.opened.size(), 2u);
    EXPECT_EQ(catcher.opened[0], QUrl(QStringLiteral("http://127.0.0.1:8808/thread-7-1-1.html")));
    EXPECT_EQ(catcher.opened[1].path(), QString::fromUtf8("/论坛.html"));
}

TEST(QtText, GbkBecomesUtf16WhenShownAndTypedTextBecomesGbk) {
    EXPECT_EQ(TextToQString(gbk("\xD6\xD0\xCE\xC4 ok")), QString::fromUtf8("中文 ok"));
    EXPECT_EQ(QStringToText(QString::fromUtf8("中文 ok")), gbk("\xD6\xD0\xCE\xC4 ok"));
    EXPECT_EQ(QStringToText(QString::fromUtf8("a😀")), gbk("a??")) << "no GBK for it";
    EXPECT_EQ(ShownText("一\r\n二\n三"_t), QString::fromUtf8("一\n二\n三"));
    EXPECT_EQ(TextToQString(Text()), QString());
}

}  // namespace
}  // namespace zorvik::ui

#include "gui_runtime_test.moc"
