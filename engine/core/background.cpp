#include "engine/core/background.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace Quorbel {
namespace {

struct Job {
    std::function<void()> work, onDone;
    int frameAsked = 0;
    bool done = false; ///< Under the lock.
};

/// One thread, started with the first piece of work and ended with the run.
class Worker {
public:
    ~Worker() { Finish(); }

    void Add(const std::shared_ptr<Job>& job) {
        {
            const std::lock_guard lock(m_mutex);
            m_queue.push_back(job);
            if (!m_thread.joinable())
                m_thread = std::thread([this] { Work(); });
        }
        m_changed.notify_all();
        m_waiting.push_back(job);
    }

    /// Calls back what has ended, in order; in lockstep it first waits for what was asked before this frame.
    void Deliver() {
        while (!m_waiting.empty()) {
            const std::shared_ptr<Job> job = m_waiting.front();
            if (job->frameAsked == Time::FrameCount())
                return;
            {
                std::unique_lock lock(m_mutex);
                if (!job->done && !Engine::Settings().lockstep)
                    return;
                if (!job->done) {
                    const auto start = std::chrono::steady_clock::now();
                    m_changed.wait(lock, [&] { return job->done; });
                    waitedMilliseconds +=
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                }
            }
            m_waiting.pop_front();
            if (job->onDone)
                Guard(job->onDone);
        }
    }

    /// Does what is left, and calls none of it back.
    void Finish() {
        m_waiting.clear();
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    double waitedMilliseconds = 0;

private:
    void Work() {
        for (;;) {
            std::shared_ptr<Job> job;
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [&] { return m_stopping || !m_queue.empty(); });
                if (m_queue.empty())
                    return;
                job = std::move(m_queue.front());
                m_queue.pop_front();
            }
            job->work();
            {
                const std::lock_guard lock(m_mutex);
                job->done = true;
            }
            m_changed.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::shared_ptr<Job>> m_queue;   ///< Not begun; under the lock.
    std::deque<std::shared_ptr<Job>> m_waiting; ///< Not called back; the main thread's own.
    bool m_stopping = false;
    std::thread m_thread;
};

PerRun<Worker> worker;

const FrameHook deliverWork(Phase::Messages, [] {
    if (worker.IsInUse())
        worker->Deliver();
});

const FrameHook finishWork(Phase::Unload, [] {
    if (worker.IsInUse())
        worker->Finish();
});

}

void Background::Run(std::function<void()> work, std::function<void()> onDone) {
    auto job = std::make_shared<Job>();
    job->work = std::move(work);
    job->onDone = std::move(onDone);
    job->frameAsked = Time::FrameCount();
    worker->Add(job);
}

double Background::LockstepWaitMilliseconds() {
    return worker->waitedMilliseconds;
}

void Background::AddLockstepWait(double milliseconds) {
    worker->waitedMilliseconds += milliseconds;
}

}
