#include "engine/core/helper_threads.h"
#include "tests/support/held_helpers.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

namespace Quorbel {
namespace {

// A content builder forks a process for each recipe, which may draw: the helpers that this process started are not
// there in the fork, though their queues are, so work handed to them there would never end.
TEST(HelperThreads, AProcessForkedAfterTheyStartedDoesTheWorkWithoutThem) {
    if (HelperThreads::Count() == 0)
        GTEST_SKIP() << "no helper threads on a machine of so few cores";
    HelperThreads::Started started;
    std::atomic<int> done = 0;
    HelperThreads::Start([&] { ++done; }, started);
    HelperThreads::Wait(started);
    EXPECT_EQ(done.load(), HelperThreads::Count());

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(10);
        HelperThreads::Started forked;
        HelperThreads::Start([] {}, forked);
        HelperThreads::Wait(forked);
        _exit(forked.empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "it handed the work to the helpers");
}

// What a thread has not begun when its work is wanted is taken back, never waited for: a thread that the machine gives
// no core to may not begin for many milliseconds. What a thread has begun is waited for.
TEST(HelperThreads, AJobNoThreadHasBegunIsTakenBackAndNeverRuns) {
    if (HelperThreads::Count() == 0)
        GTEST_SKIP() << "no helper threads on a machine of so few cores";
    HeldHelpers held;

    std::atomic<int> ran = 0;
    HelperThreads::Started behind;
    HelperThreads::Start([&] { ++ran; }, behind);
    EXPECT_EQ(behind.size(), size_t(HelperThreads::Count()));
    HelperThreads::Withdraw(behind);
    EXPECT_TRUE(behind.empty());
    EXPECT_FALSE(held.RanOut()) << "it waited for the threads to be free";

    // Taking back the job that a thread is at waits for it to end.
    held.LetGo();
    HelperThreads::Started after;
    HelperThreads::Start([&] { ran += 10; }, after);
    HelperThreads::Wait(after);
    EXPECT_EQ(ran.load(), 10 * HelperThreads::Count()) << "a job taken back ran";
}

}
}
