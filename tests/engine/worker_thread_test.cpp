#include "engine/core/worker_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace Quorbel {
namespace {

using namespace std::chrono_literals;

/// How long a job goes on once the test is about to call Stop, for Stop to have begun: no job can see that it has, and
/// it takes no more than a lock, so only a machine stalled for all this time could fail these.
constexpr auto STOP_BEGINS_WITHIN = 1s;

TEST(WorkerThread, GoneWithAJobUnderWayItEndsThatJobAndFinishesOrDropsTheRest) {
    const struct {
        WorkerThread::AtStop atStop;
        const char* done;
    } cases[] = {
        // The last one is given by the first job while the thread is stopping.
        {WorkerThread::AtStop::Finish, "01234"},
        {WorkerThread::AtStop::Drop, "0"},
    };
    for (const auto& test : cases) {
        std::string done; // Only the thread's own until it is gone.
        std::atomic<bool> begun = false, stopping = false;
        std::optional<WorkerThread> worker(std::in_place, test.atStop);
        WorkerThread& self = *worker;
        worker->Add([&] {
            begun = true;
            while (!stopping)
                std::this_thread::sleep_for(1ms);
            std::this_thread::sleep_for(STOP_BEGINS_WITHIN);
            self.Add([&] { done += "4"; });
            done += "0";
        });
        for (const char* name : {"1", "2", "3"})
            worker->Add([&done, name] { done += name; });
        while (!begun)
            std::this_thread::sleep_for(1ms);
        stopping = true;
        worker.reset();
        EXPECT_EQ(done, test.done) << int(test.atStop);
    }
}

TEST(WorkerThread, TellsAndWaitsForTheEndOfEachJobAndStartsAgainAfterStopping) {
    WorkerThread worker(WorkerThread::AtStop::Drop);
    std::atomic<bool> release = false;
    std::atomic<int> done = 0;
    const auto slow = worker.Add([&] {
        while (!release)
            std::this_thread::sleep_for(1ms);
        ++done;
    });
    const auto quick = worker.Add([&] { ++done; });
    EXPECT_EQ(quick, slow + 1);
    EXPECT_FALSE(worker.HasEnded(slow));
    release = true;
    worker.Wait(quick);
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(worker.HasEnded(slow));

    // A dropped job reads as ended, so that nothing waits for it for ever.
    release = false;
    const auto begun = worker.Add([&] {
        while (!release)
            std::this_thread::sleep_for(1ms);
    });
    const auto dropped = worker.Add([&] { ++done; });
    std::atomic<bool> stopping = false;
    std::thread releaser([&] {
        while (!stopping)
            std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(STOP_BEGINS_WITHIN);
        release = true;
    });
    stopping = true;
    worker.Stop();
    releaser.join();
    EXPECT_TRUE(worker.HasEnded(begun));
    EXPECT_TRUE(worker.HasEnded(dropped));
    worker.Wait(dropped);
    EXPECT_EQ(done, 2);

    const auto again = worker.Add([&] { ++done; });
    EXPECT_EQ(again, dropped + 1);
    worker.Wait(again);
    EXPECT_EQ(done, 3);
}

TEST(WorkerThread, OneThatLooksForItsNextJobDoesEachInOrderWhetherItComesWhileItLooksOrAfterItSleeps) {
    // Each job asks to look after it: one that looks only where asked and where its jobs came soon lately looks after
    // the first few here, sleeps once they come far apart, and looks again once they come back to back.
    for (const WorkerThread::Looks looks : {WorkerThread::Looks::Always, WorkerThread::Looks::WhereAsked}) {
        std::string done;
        {
            WorkerThread worker(WorkerThread::AtStop::Finish, 20ms, looks);
            const auto add = [&](char job) {
                return worker.Add([&, job] {
                    done += job;
                    worker.LookAfterThis();
                });
            };
            worker.Wait(add('0'));
            // While it looks, and once it has gone to sleep.
            add('1');
            std::this_thread::sleep_for(5ms);
            worker.Wait(add('2'));
            std::this_thread::sleep_for(60ms);
            add('3');
            add('4');
            for (const char job : std::string_view("56789")) {
                std::this_thread::sleep_for(1ms);
                worker.Wait(add(job));
            }
            std::this_thread::sleep_for(60ms);
            add('a');
        }
        EXPECT_EQ(done, "0123456789a");
    }
}

}
}
