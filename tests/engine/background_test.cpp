/*
 * Hands pieces of work to Background::Run, each with a job and an answer, then steps the engine to
 * see when the answers come. Without lockstep the frames go on while a job is held, and the
 * answers come in the order of the calls. In lockstep the next step waits for the job and counts
 * the wait. Ending the engine lets the jobs finish but drops their answers.
 */
#include "engine/core/background.h"

#include "engine/core/frame.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

namespace Quorbel {
namespace {

using namespace std::chrono_literals;

TEST(Background, TheWorkGoesOnBesideTheFramesAndIsAnsweredInOrder) {
    std::optional<Engine> engine(std::in_place);
    std::atomic<bool> release = false;
    std::string answered;
    Background::Run(
        [&] {
            while (!release)
                std::this_thread::sleep_for(1ms);
        },
        [&] { answered += "a"; });
    Background::Run([] {}, [&] { answered += "b"; });
    // The frames do not wait for the first piece, and the second, done or not, is answered after it.
    for (int frame = 0; frame < 5; ++frame)
        Engine::Step();
    EXPECT_EQ(answered, "");
    release = true;
    // At most 1000 turns of at least 1 ms, so an answer that never comes fails the check below and
    // does not hang the test.
    for (int frame = 0; frame < 1000 && answered.size() < 2; ++frame) {
        Engine::Step();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(answered, "ab");
    EXPECT_EQ(Background::LockstepWaitMilliseconds(), 0);
}

TEST(Background, InLockstepTheNextFrameWaitsAndCountsTheWait) {
    std::optional<Engine> engine(std::in_place, EngineSettings{.lockstep = true});
    int answered = 0;
    Background::Run([] { std::this_thread::sleep_for(30ms); }, [&] { ++answered; });
    EXPECT_EQ(answered, 0);
    Engine::Step();
    EXPECT_EQ(answered, 1);
    EXPECT_GT(Background::LockstepWaitMilliseconds(), 10);
}

TEST(Background, UnloadingFinishesTheWorkAndAnswersNothing) {
    std::optional<Engine> engine(std::in_place);
    std::atomic<int> done = 0;
    bool answered = false;
    for (int piece = 0; piece < 3; ++piece)
        Background::Run(
            [&] {
                std::this_thread::sleep_for(10ms);
                ++done;
            },
            [&] { answered = true; });
    // The jobs refer to done and answered, which die before engine does, so the engine is ended
    // here while both still live.
    engine.reset();
    EXPECT_EQ(done, 3);
    EXPECT_FALSE(answered);
}

}
}
