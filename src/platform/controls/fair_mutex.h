#pragma once

#include <atomic>
#include <cstdint>

namespace zorvik::ui {

// A mutex that serves the threads waiting for it in the order they came (a
// ticket lock). With a plain mutex a worker that writes in a tight loop takes
// the lock again before a waiting reader wakes up, and can keep the GUI
// thread's reads waiting for a long time; here every waiter gets its turn.
class FairMutex final {
public:
    FairMutex() = default;
    FairMutex(const FairMutex&) = delete;
    FairMutex& operator=(const FairMutex&) = delete;

    void lock() noexcept {
        const std::uint32_t ticket = m_next.fetch_add(1, std::memory_order_relaxed);
        for (std::uint32_t serving = m_serving.load(std::memory_order_acquire); serving != ticket;
             serving = m_serving.load(std::memory_order_acquire)) {
            m_serving.wait(serving, std::memory_order_acquire);
        }
    }

    void unlock() noexcept {
        m_serving.fetch_add(1, std::memory_order_release);
        m_serving.notify_all();
    }

private:
    std::atomic<std::uint32_t> m_next{0};
    std::atomic<std::uint32_t> m_serving{0};
};

}  // namespace zorvik::ui
