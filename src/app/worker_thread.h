#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/stop_signal.h"

namespace zorvik {

// The name every worker's thread carries (at most 15 bytes).
inline constexpr const char* kWorkerThreadName = "zorvik-worker";

// A worker on a thread of its own, with the signal that stops it. The
// routine gets the signal and is expected to return soon after it is
// requested.
class WorkerThread final {
public:
    using Routine = std::function<void(const StopSignal&)>;

    explicit WorkerThread(Routine routine);
    ~WorkerThread();  // joins
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    StopSignal& stopSignal() { return m_stop; }
    bool finished() const { return m_finished.load(std::memory_order_acquire); }
    void join();

private:
    StopSignal m_stop;
    std::atomic<bool> m_finished{false};
    std::thread m_thread;
};

// What refers to a started worker; empty when none was started.
using ThreadHandle = std::shared_ptr<WorkerThread>;

// Every worker the program started and has not yet joined. Ended workers are
// joined whenever a new one starts; the rest when the program ends.
class WorkerThreads final {
public:
    ThreadHandle start(WorkerThread::Routine routine);
    // Requests every worker's stop through `stop` (which must also drop its
    // writes), then waits for all of them.
    void stopAndJoinAll(const std::function<void(StopSignal&)>& stop);

private:
    void joinFinishedLocked();

    std::mutex m_mutex;
    std::vector<ThreadHandle> m_workers;
};

}  // namespace zorvik
