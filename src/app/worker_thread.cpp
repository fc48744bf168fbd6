#include "app/worker_thread.h"

#include <pthread.h>

#include <algorithm>

namespace zorvik {

WorkerThread::WorkerThread(Routine routine)
    : m_thread([this, routine = std::move(routine)] {
          // Named, so that tools watching the process can tell workers apart.
          pthread_setname_np(pthread_self(), kWorkerThreadName);
          routine(m_stop);
          m_finished.store(true, std::memory_order_release);
      }) {}

WorkerThread::~WorkerThread() {
    join();
}

void WorkerThread::join() {
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id()) {
        m_thread.join();
    }
}

ThreadHandle WorkerThreads::start(WorkerThread::Routine routine) {
    std::lock_guard lock(m_mutex);
    joinFinishedLocked();
    m_workers.push_back(std::make_shared<WorkerThread>(std::move(routine)));
    return m_workers.back();
}

void WorkerThreads::stopAndJoinAll(const std::function<void(StopSignal&)>& stop) {
    std::vector<ThreadHandle> workers;
    {
        std::lock_guard lock(m_mutex);
        workers.swap(m_workers);
    }
    for (const ThreadHandle& worker : workers) {
        stop(worker->stopSignal());
    }
    for (const ThreadHandle& worker : workers) {
        worker->join();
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
