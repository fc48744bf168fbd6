#pragma once

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/text.h"

namespace zorvik::testing_support {

// A forum on loopback whose pages a test writes (UTF-8 bodies), which logs
// every path asked for, and which can hold a page back until released.
class ScriptedForum {
public:
    ScriptedForum();
    ~ScriptedForum();

    // host:port, as the program puts it in front of a path
    Text host() const;

    void setPage(const std::string& path, std::string utf8Body, int status = 200);
    // Once it has answered `path`, the server is gone: every later request
    // finds nothing listening.
    void dieAfter(const std::string& path);
    // Requests of `path` wait until released, or at most 15 s.
    void stall(const std::string& path);
    void release(const std::string& path);
    void release();  // every stalled path
    // Waits until `path` has been asked for (at most a few seconds).
    bool waitForRequest(const std::string& path);
    // True when a stalled request was held the whole 15 s: nobody released
    // it, so whoever waited for it was not cut short.
    bool stallRanOut() const;

    std::vector<std::string> requests() const;

private:
    struct Page {
        std::string body;
        int status = 200;
    };

    void stopServer();

    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<std::string, Page> m_pages;
    std::string m_lastPathServed;
    std::once_flag m_stopped;
    std::vector<std::string> m_stalled;
    bool m_stallRanOut = false;
    std::vector<std::string> m_requests;
};

// One listing page line that the harvest reads: a tag before the title link.
std::string ThreadLine(const std::string& link, const std::string& title);
// The last-page marker with the number `lastPage`.
std::string LastPageLine(int boardId, const std::string& lastPage);

}  // namespace zorvik::testing_support
