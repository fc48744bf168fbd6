#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

namespace zorvik::ui {

// A re-entrant mutex that serves the threads waiting for it in the order they
// came (a ticket lock). With a plain mutex a worker that writes in a tight
// loop takes the lock again before a waiting reader wakes up, and can keep
// the GUI thread's reads waiting for a long time; here every waiter gets its
// turn. The thread that holds it may lock it again (a change listener reads
// the controls it is told about).
class FairMutex final {
public:
    FairMutex() = default;
    FairMutex(const FairMutex&) = delete;
    FairMutex& operator=(const FairMutex&) = delete;

    void lock() noexcept {
        const std::thread::id self = std::this_thread::get_id();
        if (m_owner.load(std::memory_order_relaxed) == self) {
            ++m_depth;
            return;
        }
        const std::uint32_t ticket = m_next.fetch_add(1, std::memory_order_relaxed);
        for (std::uint32_t serving = m_serving.load(std::memory_order_acquire); serving != ticket;
             serving = m_serving.load(std::memory_order_acquire)) {
            m_serving.wait(serving, std::memory_order_acquire);
        }
        m_owner.store(self, std::memory_order_relaxed);
        m_depth = 1;
    }

    void unlock() noexcept {
        if (--m_depth > 0) {
            return;
        }
        m_owner.store(std::thread::id(), std::memory_order_relaxed);
        m_serving.fetch_add(1, std::memory_order_release);
        m_serving.notify_all();
    }

private:
    std::atomic<std::uint32_t> m_next{0};
    std::atomic<std::uint32_t> m_serving{0};
    // Only the holder writes these; another thread reading m_owner sees either
    // a stale other id or the empty id, never its own.
    std::atomic<std::thread::id> m_owner{};
    int m_depth = 0;
};

}  // namespace zorvik::ui
