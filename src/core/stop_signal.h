#pragma once

#include <atomic>

namespace zorvik {

// A one-way request to stop, shared between the code that stops a piece of
// work and the work itself (a worker, a request in flight). Once requested it
// stays requested.
class StopSignal final {
public:
    StopSignal() = default;
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;

    void request() noexcept { m_requested.store(true, std::memory_order_release); }
    bool requested() const noexcept { return m_requested.load(std::memory_order_acquire); }

private:
    std::atomic<bool> m_requested{false};
};

}  // namespace zorvik
