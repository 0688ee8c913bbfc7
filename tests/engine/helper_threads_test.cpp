#include "engine/core/helper_threads.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>

namespace Quorbel {
namespace {

// A content builder forks a process for each recipe, which may draw: the helpers that this process started are not
// there in the fork, though their queues are, so work handed to them there would never end.
TEST(HelperThreads, AProcessForkedAfterTheyStartedDoesTheWorkWithoutThem) {
    if (HelperThreads::Count() == 0)
        GTEST_SKIP() << "no helper threads on a machine of so few cores";
    std::vector<std::uint64_t> started;
    std::atomic<int> done = 0;
    HelperThreads::Start([&] { ++done; }, started);
    HelperThreads::Wait(started);
    EXPECT_EQ(done.load(), HelperThreads::Count());

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(10);
        std::vector<std::uint64_t> forked;
        HelperThreads::Start([] {}, forked);
        HelperThreads::Wait(forked);
        _exit(forked.empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "it handed the work to the helpers");
}

}
}
