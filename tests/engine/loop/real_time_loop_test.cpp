#include "engine/loop/real_time_loop.h"

#include "engine/core/frame.h"
#include "engine/core/rest.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/tween/tween.h"
#include "tests/engine/render/drawing_fixture.h"

#include <SDL.h>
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

/// A window of the offscreen driver, with a square on the screen.
class Resting : public DrawingTest {
protected:
    Resting() {
        const char* driver = getenv("SDL_VIDEODRIVER");
        m_driver = driver ? driver : "";
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Display::Close();
        Display::OpenWindow("test");
        Rest::Allow(true);
    }
    ~Resting() override {
        Display::Close();
        m_driver.empty() ? unsetenv("SDL_VIDEODRIVER") : setenv("SDL_VIDEODRIVER", m_driver.c_str(), 1);
    }

    /// Turns until the loop rests; false if it does not within a second of frames.
    bool TurnUntilResting() {
        for (int turn = 0; turn < 60 && !loop.IsResting(); ++turn)
            loop.Turn();
        return loop.IsResting();
    }
    /// The frames and the pictures shown over some turns.
    std::pair<int, int> Turns(int turns) {
        const int frame = Time::FrameCount(), presented = loop.PresentedCount();
        for (int turn = 0; turn < turns; ++turn)
            loop.Turn();
        return {Time::FrameCount() - frame, loop.PresentedCount() - presented};
    }

    RealTimeLoop loop;
    Ref<SpriteRenderer> square = Square(GREEN);

private:
    std::string m_driver;
};

TEST_F(Resting, AStillScreenRunsNoFrameAndIsNeitherDrawnNorShownAgain) {
    ASSERT_TRUE(TurnUntilResting());
    EXPECT_GE(loop.PresentedCount(), 1);
    EXPECT_EQ(Turns(10), std::pair(0, 0));
}

TEST_F(Resting, ATweenKeepsEveryFrameAndWakesARest) {
    ASSERT_TRUE(TurnUntilResting());
    // Started from outside the frames, as a host's message would.
    loop.onTurn = [&] { std::exchange(loop.onTurn, nullptr), Tween::MoveX(square, 5, 0.5f); };
    const auto [frames, presented] = Turns(20);
    EXPECT_GE(frames, 18); // Every turn has its frame, but for the pacer's slack.
    EXPECT_GE(presented, 15);
    EXPECT_FALSE(loop.IsResting());
    ASSERT_TRUE(TurnUntilResting());
    EXPECT_FLOAT_EQ(square->Position().x, 5);
    EXPECT_EQ(Turns(5), std::pair(0, 0));
}

TEST_F(Resting, AnEventOrAHeldButtonWakesIt) {
    ASSERT_TRUE(TurnUntilResting());
    SDL_Event press{};
    press.button = {
        .type = SDL_MOUSEBUTTONDOWN, .windowID = 0, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 10, .y = 10};
    SDL_PushEvent(&press);
    EXPECT_EQ(Turns(1).first, 1);
    EXPECT_TRUE(Input::MouseHeld());
    // Held still, the button keeps the frames going: a game may count how long it is held.
    EXPECT_GE(Turns(10).first, 8);
    SDL_Event release = press;
    release.button.type = SDL_MOUSEBUTTONUP;
    release.button.state = SDL_RELEASED;
    SDL_PushEvent(&release);
    ASSERT_TRUE(TurnUntilResting());
    EXPECT_FALSE(Input::MouseHeld());
}

TEST_F(Resting, AScreenThatDoesNotAllowItKeepsEveryFrame) {
    Rest::Allow(false);
    const auto [frames, presented] = Turns(30);
    EXPECT_GE(frames, 28);
    EXPECT_FALSE(loop.IsResting());
    Rest::Allow(true);
    EXPECT_TRUE(TurnUntilResting());
}

}
}
