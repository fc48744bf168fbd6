/*
 * Runs a ForumServer on a system-chosen port in a background thread and checks it over real HTTP
 * with httplib. The checks are: UTF-8 pages that equal the ForumPages output, a session cookie
 * only from the home page, 404 answers, a refused second bind of the same port, and a stop given
 * before serving begins.
 */
#include "forum_server.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

namespace zorvik::sample_forum {
namespace {

using testing::MatchesRegex;

class ServedForum : public testing::Test {
protected:
    // bind(0) gives the chosen port or nothing. serve() runs on its own thread and is joined after
    // stop(), and its result must be true.
    void SetUp() override {
        const auto bound = m_server.bind(0);
        ASSERT_TRUE(bound);
        m_port = *bound;
        m_serving = std::thread([this] { m_served = m_server.serve(); });
    }
    void TearDown() override {
        m_server.stop();
        // If SetUp failed before starting the thread, there is nothing to join.
        if (m_serving.joinable()) {
            m_serving.join();
        }
        EXPECT_TRUE(m_served);
    }

    ForumServer m_server{ForumSize{.boards = 2, .pages = 3, .titlesPerPage = 4}};
    int m_port = 0;
    std::thread m_serving;
    bool m_served = false;
};

TEST_F(ServedForum, AnswersOverHttpInUtf8AndTheHomePageSetsASessionCookie) {
    httplib::Client client("127.0.0.1", m_port);
    const ForumPages& pages = m_server.pages();

    const auto home = client.Get("/");
    ASSERT_TRUE(home);
    EXPECT_EQ(home->status, 200);
    EXPECT_EQ(home->get_header_value("Content-Type"), "text/html; charset=utf-8");
    // The cookie value must be exactly 16 lower-case hex digits.
    EXPECT_THAT(home->get_header_value("Set-Cookie"), MatchesRegex("sid=[0-9a-f]{16}; path=/"));
    EXPECT_EQ(home->body, pages.homePage());

    const std::string board = std::to_string(pages.boards()[1].id);
    const auto last = client.Get("/forum-" + board + "-3.html");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->status, 200);
    EXPECT_EQ(last->body, pages.listingPage(pages.boards()[1].id, 3));
    // A listing page sets no cookie; only the home page does.
    EXPECT_FALSE(last->has_header("Set-Cookie"));

    const auto beyond = client.Get("/forum-" + board + "-4.html");
    ASSERT_TRUE(beyond);
    EXPECT_EQ(beyond->status, 404);
    EXPECT_EQ(beyond->get_header_value("Content-Type"), "text/html; charset=utf-8");
}

// The fixture's server still holds m_port, so binding it again must fail.
TEST_F(ServedForum, ASecondServerCannotTakeTheSamePort) {
    ForumServer second(ForumSize{});
    EXPECT_FALSE(second.bind(m_port));
}

// A stop() given before serve() must make serve() return; a lost stop would leave the test
// hanging.
TEST(ForumServer, AStopBeforeServingBeginsIsNotLost) {
    ForumServer server(ForumSize{});
    ASSERT_TRUE(server.bind(0));
    server.stop();
    EXPECT_TRUE(server.serve());
}

}  // namespace
}  // namespace zorvik::sample_forum
