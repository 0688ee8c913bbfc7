/*
 * Runs queued jobs on one thread that sleeps, or briefly spins, between them. Add queues a job and
 * wakes Work, which takes jobs from the front and runs them with the mutex released; m_ended then
 * tells HasEnded and Wait how far it has come. Stop joins the thread and resets the state, after
 * which Add may start a new one. The worker and the waiters share one condition variable, so
 * changes are announced with notify_all.
 */
#include "engine/core/worker_thread.h"

#include <algorithm>
#include <utility>

namespace Quorbel {

std::uint64_t WorkerThread::Add(std::function<void()> job) {
    std::uint64_t number = 0;
    {
        const std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(job));
        m_queued = true;
        if (m_outSince) {
            const auto out = std::chrono::steady_clock::now() - *std::exchange(m_outSince, std::nullopt);
            // A long gap counts in full at once, while short ones let the figure fall by at most a
            // quarter: 400 µs lately and a gap of 100 give 300.
            m_lately = std::max(out, m_lately * 3 / 4);
        }
        number = m_added++;
        if (!m_thread.joinable())
            m_thread = std::thread([this] { Work(); });
    }
    m_changed.notify_all();
    return number;
}

bool WorkerThread::HasEnded(std::uint64_t job) const {
    const std::lock_guard lock(m_mutex);
    return job < m_ended;
}

void WorkerThread::Wait(std::uint64_t job) {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return job < m_ended; });
}

void WorkerThread::Stop() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    std::deque<std::function<void()>> dropped;
    {
        const std::lock_guard lock(m_mutex);
        dropped.swap(m_queue);
        m_queued = false;
        // Dropped jobs count as ended, so that their waiters wake instead of sleeping on.
        m_ended = m_added;
        m_stopping = false;
    }
    m_changed.notify_all();
    // Their captures go here, on the thread that stops, and after the lock, in case they give more work.
    dropped.clear();
}

void WorkerThread::Work() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        const bool asked = std::exchange(m_lookAfter, false);
        // m_lately starts equal to m_looking, so with WhereAsked a shorter gap must be measured
        // before the first spin.
        if (m_queue.empty() && !m_stopping && m_looking.count() > 0 &&
            (m_looks == Looks::Always || (asked && m_lately < m_looking))) {
            lock.unlock();
            const auto end = std::chrono::steady_clock::now() + m_looking;
            // Relaxed order is enough: the flag only ends the spin, and the queue itself is read
            // again under the mutex.
            while (!m_queued.load(std::memory_order_relaxed) && std::chrono::steady_clock::now() < end) {
#if defined(__x86_64__) || defined(__i386__)
                __builtin_ia32_pause();
#endif
            }
            lock.lock();
        }
        m_changed.wait(lock, [&] { return m_stopping || !m_queue.empty(); });
        // An empty queue here means stopping, as the wait ends for nothing else. With
        // AtStop::Finish the loop goes on until then.
        if (m_queue.empty() || (m_stopping && m_atStop == AtStop::Drop))
            return;
        std::function<void()> job = std::move(m_queue.front());
        m_queue.pop_front();
        m_queued = !m_queue.empty();
        lock.unlock();
        job();
        // Destroys the captures before the job counts as ended and while the mutex is free, so
        // their destructors may call Add.
        job = nullptr;
        lock.lock();
        ++m_ended;
        if (m_looks == Looks::WhereAsked && m_queue.empty())
            m_outSince = std::chrono::steady_clock::now();
        m_changed.notify_all();
    }
}

}
