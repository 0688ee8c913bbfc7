#include "engine/loop/real_time_loop.h"

#include "engine/core/frame.h"
#include "engine/render/display.h"

#include <gtest/gtest.h>

namespace Quorbel {
namespace {

TEST(FramePacer, GivesSixtyFramesASecondOnAnyDisplay) {
    for (int turnsASecond : {20, 60, 144}) {
        FramePacer pacer;
        pacer.FramesDue(100);
        int frames = 0;
        for (int turn = 1; turn <= turnsASecond * 10; ++turn) {
            const double jitter = turn % 2 ? -0.001 : 0.001;
            const int due = pacer.FramesDue(100 + double(turn) / turnsASecond + jitter);
            ASSERT_TRUE(turnsASecond != 60 || due == 1);
            frames += due;
        }
        EXPECT_EQ(frames, 600) << turnsASecond;
    }
}

TEST(FramePacer, DoesNotMakeUpForAStall) {
    FramePacer pacer;
    pacer.FramesDue(0);
    EXPECT_EQ(pacer.FramesDue(30), FramePacer::MAX_CATCH_UP);
    EXPECT_EQ(pacer.FramesDue(30.001), 0);
    EXPECT_EQ(pacer.FramesDue(30.017), 1);
}

TEST(RealTimeLoop, RunsHeadlessUntilTheEngineUnloadsEvenWhilePaused) {
    Display::Close();
    Engine engine;
    RealTimeLoop loop;
    int turns = 0;
    loop.onTurn = [&] { ++turns == 3 ? Engine::RequestUnload() : Engine::SetPaused(true); };
    loop.Run();
    EXPECT_TRUE(Engine::HasUnloaded());
    EXPECT_FALSE(Display::IsOpen());
}

}
}
