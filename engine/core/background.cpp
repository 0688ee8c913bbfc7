#include "engine/core/background.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/rest.h"
#include "engine/core/time.h"
#include "engine/core/worker_thread.h"

#include <chrono>
#include <deque>

namespace Quorbel {
namespace {

/// What the main thread is still to answer, in order.
struct Asked {
    std::uint64_t job = 0;
    std::function<void()> onDone;
    int frameAsked = 0;
};

/// One thread, started with the first piece of work and ended with the run.
class Worker {
public:
    void Add(std::function<void()> work, std::function<void()> onDone) {
        m_asked.push_back({m_thread.Add(std::move(work)), std::move(onDone), Time::FrameCount()});
    }

    bool IsWaiting() const { return !m_asked.empty(); }

    /// Calls back what has ended, in order; in lockstep it first waits for what was asked before this frame.
    void Deliver() {
        while (!m_asked.empty()) {
            Asked& next = m_asked.front();
            if (next.frameAsked == Time::FrameCount())
                return;
            if (!m_thread.HasEnded(next.job)) {
                if (!Engine::Settings().lockstep)
                    return;
                const auto start = std::chrono::steady_clock::now();
                m_thread.Wait(next.job);
                waitedMilliseconds +=
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            }
            const std::function<void()> onDone = std::move(next.onDone);
            m_asked.pop_front();
            if (onDone)
                Guard(onDone);
        }
    }

    /// Does what is left, and calls none of it back.
    void Finish() {
        m_asked.clear();
        m_thread.Stop();
    }

    double waitedMilliseconds = 0;

private:
    WorkerThread m_thread{WorkerThread::AtStop::Finish};
    std::deque<Asked> m_asked;
};

PerRun<Worker> worker;

const FrameHook deliverWork(Phase::Messages, [] {
    if (worker.IsInUse())
        worker->Deliver();
    if (worker.IsInUse() && worker->IsWaiting())
        Rest::Busy();
});

const FrameHook finishWork(Phase::Unload, [] {
    if (worker.IsInUse())
        worker->Finish();
});

}

void Background::Run(std::function<void()> work, std::function<void()> onDone) {
    worker->Add(std::move(work), std::move(onDone));
}

double Background::LockstepWaitMilliseconds() {
    return worker->waitedMilliseconds;
}

void Background::AddLockstepWait(double milliseconds) {
    worker->waitedMilliseconds += milliseconds;
}

}
