#include "engine/core/helper_threads.h"

#include "engine/core/worker_thread.h"

#include <unistd.h>

#include <algorithm>
#include <memory>
#include <thread>

namespace Quorbel {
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
    // threads: what is left, up to two.
    static const int count = std::clamp(int(std::thread::hardware_concurrency()) - 5, 0, 2);
    return count;
}

std::atomic<std::size_t>& HelperThreads::LeastBytes() {
    static std::atomic<std::size_t> least = 256 * 1024;
    return least;
}

void HelperThreads::Start(const std::function<void()>& job, std::vector<std::uint64_t>& started) {
    // A process forked from the one that started them, as a content builder's for each recipe, has their queues but
    // not the threads, which would never take the job: there the work is done without them.
    static const pid_t starter = getpid();
    if (getpid() != starter)
        return;
    for (const std::unique_ptr<WorkerThread>& thread : Threads())
        started.push_back(thread->Add(job));
}

void HelperThreads::Wait(std::vector<std::uint64_t>& started) {
    const std::vector<std::unique_ptr<WorkerThread>>& threads = Threads();
    for (size_t at = 0; at < started.size(); ++at)
        threads[at % threads.size()]->Wait(started[at]);
    started.clear();
}

}
