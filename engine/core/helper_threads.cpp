#include "engine/core/helper_threads.h"

#include "engine/core/worker_thread.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <thread>

namespace Quorbel {

struct HelperThreads::Share {
    enum State : std::uint8_t { WAITING, BEGUN, ENDED, WITHDRAWN };
    std::atomic<std::uint8_t> state = WAITING;

    /// Until it has ended, or was withdrawn before it began.
    void AwaitEnd() {
        for (std::uint8_t now = state.load(); now == WAITING || now == BEGUN; now = state.load())
            state.wait(now);
    }
};

namespace {

std::vector<std::unique_ptr<WorkerThread>>& Threads() {
    static std::vector<std::unique_ptr<WorkerThread>> threads = [] {
        std::vector<std::unique_ptr<WorkerThread>> made;
        for (int at = 0; at < HelperThreads::Count(); ++at)
            made.push_back(std::make_unique<WorkerThread>(WorkerThread::AtStop::Finish));
        return made;
    }();
    return threads;
}

}

int HelperThreads::Count() {
    // Beside the thread that plans, the device's one or two, the decoding of pictures and films and the game's own
    // threads: what is left of the cores that the process may run on, up to four. The thread that plans bends the
    // children's meshes by turns with the helpers, so the more there are the fewer it takes.
    static const int count = [] {
        cpu_set_t allowed;
        const int cores = sched_getaffinity(0, sizeof allowed, &allowed) == 0
                              ? CPU_COUNT(&allowed)
                              : int(std::thread::hardware_concurrency());
        return std::clamp(cores - 5, 0, 4);
    }();
    return count;
}

std::atomic<std::size_t>& HelperThreads::LeastBytes() {
    static std::atomic<std::size_t> least = 256 * 1024;
    return least;
}

void HelperThreads::Start(const std::function<void()>& job, Started& started) {
    // A process forked from the one that started them, as a content builder's for each recipe, has their queues but
    // not the threads, which would never take the job: there the work is done without them.
    static const pid_t starter = getpid();
    if (getpid() != starter)
        return;
    for (const std::unique_ptr<WorkerThread>& thread : Threads()) {
        auto share = std::make_shared<Share>();
        started.push_back(share);
        thread->Add([share, job] {
            std::uint8_t waiting = Share::WAITING;
            if (!share->state.compare_exchange_strong(waiting, Share::BEGUN))
                return;
            job();
            share->state = Share::ENDED;
            share->state.notify_all();
        });
    }
}

void HelperThreads::Wait(Started& started) {
    for (const std::shared_ptr<Share>& share : started)
        share->AwaitEnd();
    started.clear();
}

void HelperThreads::Withdraw(Started& started) {
    for (const std::shared_ptr<Share>& share : started) {
        std::uint8_t waiting = Share::WAITING;
        if (!share->state.compare_exchange_strong(waiting, Share::WITHDRAWN))
            share->AwaitEnd();
    }
    started.clear();
}

}
