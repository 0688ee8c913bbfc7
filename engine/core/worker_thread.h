#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Quorbel {

/// One thread, started with the first job, that does the jobs given to it one after another in the order given. Jobs
/// are numbered from 0 in that order, so that whoever gives one can see whether it has ended, or wait for it. Safe on
/// any thread, but a job must not stop it, and only a job may give another while `Stop` runs.
class WorkerThread {
public:
    /// What stopping does with the jobs not yet begun. The job being done always ends first.
    enum class AtStop { Finish, Drop };

    /// Once out of jobs, the thread looks for the next on its core for `looking` before it sleeps: woken once the
    /// machine's cores are all taken, a thread may wait a millisecond or more for one.
    explicit WorkerThread(AtStop atStop, std::chrono::microseconds looking = {})
        : m_atStop(atStop), m_looking(looking) {}
    WorkerThread(const WorkerThread&) = delete;
    ~WorkerThread() { Stop(); }

    /// `job` must not throw. Gives its number.
    std::uint64_t Add(std::function<void()> job);
    /// Whether that job has ended or was dropped.
    bool HasEnded(std::uint64_t job) const;
    /// Waits until it has.
    void Wait(std::uint64_t job);
    /// Finishes or drops what is left and ends the thread; the next job starts another.
    void Stop();

private:
    void Work();

    const AtStop m_atStop;
    const std::chrono::microseconds m_looking;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_queue; ///< Not begun; the rest are under the lock too.
    std::atomic<bool> m_queued = false;        ///< Whether `m_queue` holds any, for looking without the lock.
    std::uint64_t m_added = 0;
    std::uint64_t m_ended = 0; ///< Counting those dropped.
    bool m_stopping = false;
    std::thread m_thread;
};

}
