#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/app_context.h"
#include "fake_window_services.h"
#include "platform/cookie_store/session_cookie_store.h"
#include "scripted_forum.h"

namespace zorvik::testing_support {

// A run of the program's logic against a scripted forum, with real controls
// (no window) and every status line written recorded in order.
class AppFixture : public ::testing::Test {
protected:
    AppFixture();
    ~AppFixture() override;

    // Every status written so far.
    std::vector<Text> statuses() const;
    // The pairs of the title and link lists.
    std::vector<std::pair<Text, Text>> pairs() const;
    // Waits until the latest harvest worker has ended by itself.
    void waitForHarvest();
    // Waits until every worker has ended by itself.
    void waitForWorkers() { threads.waitUntilAllEnded(); }
    // Adds pairs (title, link) to the lists as a harvest would.
    void addPairs(const std::vector<std::pair<Text, Text>>& pairs);

    ScriptedForum forum;
    SessionCookieStore cookieStore;
    ui::MainWindowControls controls;
    ProgramGlobals globals;
    WorkerThreads threads;
    FakeWindowServices services;
    AppContext app{controls, globals, threads, forum.host(), cookieStore, &services};

private:
    std::vector<Text> m_statuses;  // guarded by the controls' hub
};

}  // namespace zorvik::testing_support
