// The preview in a real window: the browser's engine is not in the process
// until the first preview, which loads it from its module and really fetches
// the page from a loopback server.
#include <gtest/gtest.h>

#include <QFile>
#include <QLoggingCategory>
#include <QTest>
#include <atomic>
#include <string>
#include <string_view>

#include "platform/ui/browser_pane.h"
#include "support/loopback_http_server.h"
#include "ui_test_support.h"
#include "x_server_view.h"

namespace zorvik::ui {
namespace {

bool engineMapped() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

bool requested(const test::LoopbackHttpServer& server, const std::string& requestLine) {
    for (const test::ReceivedRequest& request : server.requests()) {
        if (request.requestLine == requestLine) {
            return true;
        }
    }
    return false;
}

// Counts the messages of the engine's context that reach the message
// handler while it is installed, and passes every message on.
class EngineContextMessages final {
public:
    EngineContextMessages() { s_previous = qInstallMessageHandler(&note); }
    ~EngineContextMessages() { qInstallMessageHandler(s_previous); }
    EngineContextMessages(const EngineContextMessages&) = delete;
    EngineContextMessages& operator=(const EngineContextMessages&) = delete;

    int count() const { return s_count.load(); }

private:
    static void note(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (context.category != nullptr &&
            std::string_view(context.category) == "qt.webenginecontext") {
            ++s_count;
        }
        s_previous(type, context, message);
    }

    static inline std::atomic<int> s_count{0};
    static inline QtMessageHandler s_previous = nullptr;
};

TEST(BrowserPaneOnX, TheFirstPreviewLoadsTheEngineFromItsModuleAndFetchesThePage) {
    test::LoopbackHttpServer server([](const test::ReceivedRequest&) {
        return test::HttpResponse(200, {"Content-Type: text/html; charset=utf-8"},
                                  "<html><body><h1>预览</h1></body></html>");
    });
    LoadedWindow loaded;
    loaded.window->show();
    ASSERT_TRUE(QTest::qWaitFor([] { return ViewableTopLevelWindows().size() == 1; }));
    EXPECT_FALSE(engineMapped()) << "the engine is loaded before the first preview";
    const EngineContextMessages engineContext;

    auto* browser = loaded.child<BrowserPane>("超文本浏览框1");
    const std::string address = server.authority() + "/thread-7-1-1.html";
    loaded.controls.超文本浏览框1.navigate(Text::fromBytes(address));
    loaded.controls.超文本浏览框1.setVisible(true);

    ASSERT_TRUE(EventuallyTrue([&] { return browser->engineStarted(); }))
        << browser->unavailableText().toStdString();
    EXPECT_TRUE(engineMapped());
    EXPECT_TRUE(EventuallyTrue([&] { return requested(server, "GET /thread-7-1-1.html HTTP/1.1"); },
                               std::chrono::seconds(60)));
    EXPECT_EQ(browser->url(), QUrl(QString::fromStdString("http://" + address)));
    EXPECT_TRUE(browser->unavailableText().isEmpty());
    EXPECT_EQ(engineContext.count(), 0) << "the engine's set-up report is shown";
    EXPECT_TRUE(QLoggingCategory("qt.webenginecontext").isWarningEnabled());
}

// A host whose name begins like a scheme's ("ftp.") is still loaded over
// http; the browser takes every name under localhost for this machine.
TEST(BrowserPaneOnX, AnAddressWithoutSchemeIsLoadedOverHttp) {
    test::LoopbackHttpServer server([](const test::ReceivedRequest&) {
        return test::HttpResponse(200, {"Content-Type: text/html; charset=utf-8"},
                                  "<html><body>ftp</body></html>");
    });
    LoadedWindow loaded;
    loaded.window->show();
    auto* browser = loaded.child<BrowserPane>("超文本浏览框1");
    const std::string port = server.authority().substr(server.authority().rfind(':'));
    const std::string address = "ftp.localhost" + port + "/thread-7-1-1.html";

    loaded.controls.超文本浏览框1.navigate(Text::fromBytes(address));
    loaded.controls.超文本浏览框1.setVisible(true);

    ASSERT_TRUE(EventuallyTrue([&] { return browser->engineStarted(); }))
        << browser->unavailableText().toStdString();
    EXPECT_TRUE(EventuallyTrue([&] { return requested(server, "GET /thread-7-1-1.html HTTP/1.1"); },
                               std::chrono::seconds(60)));
    EXPECT_EQ(browser->url(), QUrl(QString::fromStdString("http://" + address)));
}

}  // namespace
}  // namespace zorvik::ui
