#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace Quorbel {

/// One thread, started with the first job, that does the jobs given to it one after another in the order given. Jobs
/// are numbered from 0 in that order, so that whoever gives one can see whether it has ended, or wait for it. Safe on
/// any thread, but a job must not stop it, and only a job may give another while `Stop` runs.
class WorkerThread {
public:
    /// What stopping does with the jobs not yet begun. The job being done always ends first.
    enum class AtStop { Finish, Drop };

    /// Whether a thread that looks for its next job does so each time it is out of jobs, or only after a job that asks
    /// it to (`LookAfterThis`), and there only where lately the next job came within the time that it looks: where jobs
    /// come back to back, and not where they come far apart.
    enum class Looks { Always, WhereAsked };

    /// Once out of jobs, the thread looks for the next on its core for `looking` before it sleeps: woken once the
    /// machine's cores are all taken, a thread may wait a millisecond or more for one.
    explicit WorkerThread(AtStop atStop, std::chrono::microseconds looking = {}, Looks looks = Looks::Always)
        : m_atStop(atStop), m_looking(looking), m_looks(looks), m_lately(looking) {}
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
    /// Called by a job of a thread that looks `Looks::WhereAsked`: once it has ended, the thread may look for the next.
    void LookAfterThis() { m_lookAfter = true; }

private:
    void Work();

    const AtStop m_atStop;
    const std::chrono::microseconds m_looking;
    const Looks m_looks;
    /// With `Looks::WhereAsked`: whether the job being done asked to look after it, which only the thread reads or
    /// writes; since when the thread has been out of jobs, and how long it was out of them lately, at most, each time
    /// counting for less as it runs out again, under the lock.
    bool m_lookAfter = false;
    std::optional<std::chrono::steady_clock::time_point> m_outSince;
    std::chrono::steady_clock::duration m_lately;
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
