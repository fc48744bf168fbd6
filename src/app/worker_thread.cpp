/*
 * Keeps each thread with its stop signal and a finished flag that the thread sets after its
 * routine returns. WorkerThreads guards its list with one mutex. start reaps finished threads
 * before adding one. stopAndJoinAll closes the list, signals every worker, then joins them all.
 * waitUntilAllEnded joins until no worker is left.
 */
#include "app/worker_thread.h"

#include <algorithm>
#include <system_error>

namespace zorvik {

// m_thread is declared after m_stop and m_finished, so both exist before the new thread can touch
// them.
WorkerThread::WorkerThread(Routine routine, const Launcher& launch)
    : m_thread(launch([this, routine = std::move(routine)] {
          routine(m_stop);
          m_finished.store(true, std::memory_order_release);
      })) {}

WorkerThread::~WorkerThread() {
    join();
}

void WorkerThread::join() {
    // std::thread throws when a thread joins itself, so the join is skipped when this runs on the
    // worker's own thread.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id()) {
        m_thread.join();
    }
}

WorkerThreads::WorkerThreads()
    : WorkerThreads([](std::function<void()> body) { return std::thread(std::move(body)); }) {}

WorkerThreads::WorkerThreads(WorkerThread::Launcher launch) : m_launch(std::move(launch)) {}

ThreadHandle WorkerThreads::start(WorkerThread::Routine routine) {
    std::lock_guard lock(m_mutex);
    if (m_closed) {
        return nullptr;
    }
    joinFinishedLocked();
    try {
        m_workers.push_back(std::make_shared<WorkerThread>(std::move(routine), m_launch));
    } catch (const std::system_error&) {
        return nullptr;  // no thread to be had: the start fails silently
    }
    return m_workers.back();
}

void WorkerThreads::stopAndJoinAll(const std::function<void(StopSignal&)>& stop) {
    std::vector<ThreadHandle> workers;
    {
        std::lock_guard lock(m_mutex);
        m_closed = true;
        workers.swap(m_workers);
    }
    // Signals and joins happen outside the lock, so a worker that calls start meanwhile gets an
    // empty handle instead of blocking.
    for (const ThreadHandle& worker : workers) {
        stop(worker->stopSignal());
    }
    for (const ThreadHandle& worker : workers) {
        worker->join();
    }
}

void WorkerThreads::waitUntilAllEnded() {
    // Loops because workers started during the joins land in the list again; it returns on the
    // first empty swap.
    for (;;) {
        std::vector<ThreadHandle> workers;
        {
            std::lock_guard lock(m_mutex);
            workers.swap(m_workers);
        }
        if (workers.empty()) {
            return;
        }
        for (const ThreadHandle& worker : workers) {
            worker->join();
        }
    }
}

void WorkerThreads::joinFinishedLocked() {
    std::erase_if(m_workers, [](const ThreadHandle& worker) {
        if (!worker->finished()) {
            return false;
        }
        worker->join();
        return true;
    });
}

}  // namespace zorvik
