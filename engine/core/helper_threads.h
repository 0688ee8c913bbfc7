#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Quorbel {

/// A few threads that work handed out ahead of its order may share: each is given the same job, which takes pieces of
/// the work until none is left. A few at most, as the drawing has threads of its own and pictures and films are decoded
/// beside it; none on a machine of few cores.
class HelperThreads {
public:
    /// One thread's share of a job given to them, which it may not have begun yet.
    struct Share;
    using Started = std::vector<std::shared_ptr<Share>>;

    static int Count();
    /// How many bytes work must read, at least, to be handed out: less is done sooner than a thread can be woken.
    static std::atomic<std::size_t>& LeastBytes();
    /// Gives `job`, which must not throw, to each of the threads, and notes in `started` what to wait for: to none in a
    /// process forked from the one that started them.
    static void Start(const std::function<void()>& job, Started& started);
    /// Waits until the jobs of `started` have ended, and empties it.
    static void Wait(Started& started);
    /// Takes back the jobs of `started` that no thread has begun, which then never run, waits only for those that a
    /// thread is doing to end, and empties it: a thread that the machine has not given a core to is not waited for.
    static void Withdraw(Started& started);
};

}
