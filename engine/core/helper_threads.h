#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace Quorbel {

/// A few threads that work handed out ahead of its order may share: each is given the same job, which takes pieces of
/// the work until none is left. A few at most, as the drawing has threads of its own and pictures and films are decoded
/// beside it; none on a machine of few cores.
class HelperThreads {
public:
    static int Count();
    /// How many bytes work must read, at least, to be handed out: less is done sooner than a thread can be woken.
    static std::atomic<std::size_t>& LeastBytes();
    /// Gives `job`, which must not throw, to each of the threads, and notes in `started` what to wait for: to none in a
    /// process forked from the one that started them.
    static void Start(const std::function<void()>& job, std::vector<std::uint64_t>& started);
    /// Waits until the jobs of `started` have ended, and empties it.
    static void Wait(std::vector<std::uint64_t>& started);
};

}
