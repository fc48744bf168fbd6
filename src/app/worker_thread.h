#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/stop_signal.h"

namespace zorvik {

// A worker on a thread of its own, with the signal that stops it. The
// routine gets the signal and is expected to return soon after it is
// requested.
class WorkerThread final {
public:
    using Routine = std::function<void(const StopSignal&)>;
    // Starts a thread on its argument; may throw std::system_error, as
    // std::thread does when the system has no thread to give.
    using Launcher = std::function<std::thread(std::function<void()>)>;

    // Throws what `launch` throws; nothing has started then.
    WorkerThread(Routine routine, const Launcher& launch);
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
    WorkerThreads();
    // `launch` stands in for std::thread's constructor.
    explicit WorkerThreads(WorkerThread::Launcher launch);
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    // Starts `routine` on a new thread and returns at once. An empty handle,
    // and nothing started, when the system gives no thread or when the end
    // of all workers has begun (a worker that starts another while the
    // program ends).
    ThreadHandle start(WorkerThread::Routine routine);
    // Refuses new workers from now on, requests every worker's stop through
    // `stop` (which must also drop its writes), then waits for all of them.
    void stopAndJoinAll(const std::function<void(StopSignal&)>& stop);
    // Waits until every worker has ended by itself, also those that workers
    // start meanwhile.
    void waitUntilAllEnded();

private:
    void joinFinishedLocked();

    WorkerThread::Launcher m_launch;
    std::mutex m_mutex;
    std::vector<ThreadHandle> m_workers;
    bool m_closed = false;
};

}  // namespace zorvik
