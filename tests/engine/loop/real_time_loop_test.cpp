/*
 * Checks how many frames the pacer gives for a run of clock readings, and when the real time loop
 * may stop running frames at all. The Resting fixture opens an offscreen window and turns the loop
 * by hand. Its tests first turn until the loop rests, then cause something and count the frames
 * and pictures that follow. Frames are counted by a hook and pictures by the loop itself, so a
 * frame that draws nothing new can be told from one that is shown.
 */
#include "engine/loop/real_time_loop.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/core/rest.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/tween/tween.h"
#include "tests/engine/render/drawing_fixture.h"
#include "tests/support/test_clips.h"

#include <chrono>

#include <SDL.h>
#include <gtest/gtest.h>

namespace Quorbel {
namespace {

/// The frames that ran: over a rest the clock counts those that it let pass too.
int ranFrames = 0;
// The hook lives as long as the program, so the count runs on from test to test and only
// differences of it mean anything; Turns takes them.
const FrameHook countFrames(Phase::Late, [] { ++ranFrames; });

// Ten seconds must give 600 frames at each rate: about three a turn at 20 turns a second, and none
// in many turns at 144.
TEST(FramePacer, GivesSixtyFramesASecondOnAnyDisplay) {
    for (int turnsASecond : {20, 60, 144}) {
        FramePacer pacer;
        // The first reading only sets the start, so its result is not counted.
        pacer.FramesDue(100);
        int frames = 0;
        for (int turn = 1; turn <= turnsASecond * 10; ++turn) {
            // Readings are early and late by 1 ms in turn, so at 60 turns a second the steps swing
            // between about 14.7 and 18.7 ms. Each must still give exactly one frame, not none and
            // then two.
            const double jitter = turn % 2 ? -0.001 : 0.001;
            const int due = pacer.FramesDue(100 + double(turn) / turnsASecond + jitter);
            ASSERT_TRUE(turnsASecond != 60 || due == 1);
            frames += due;
        }
        EXPECT_EQ(frames, 600) << turnsASecond;
    }
}

// Thirty seconds would be 1800 frames. Only MAX_CATCH_UP are given and the rest are dropped, not
// owed: 1 ms later nothing is due, and 17 ms after the stall the next single frame is.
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
    // The first two turns pause the engine and the third asks it to unload, so Run returns only if
    // a paused loop still takes its turns and sees the request.
    loop.onTurn = [&] { ++turns == 3 ? Engine::RequestUnload() : Engine::SetPaused(true); };
    loop.Run();
    EXPECT_TRUE(Engine::HasUnloaded());
    EXPECT_FALSE(Display::IsOpen());
}

/// Gives the object a child "arm" and an animator that goes round a clip swinging the child `part`.
void Idling(Ref<SceneObject> object, const std::string& part) {
    SceneObject::Create("arm", object);
    auto clip = Make<AnimationClip>();
    clip->loop = true;
    // The name is looked for among the object's children: "arm" is there, while any other name
    // leaves the clip nothing to move.
    clip->tracks.Add({part, Property::Angle, TrackMode::Add, {{{0, 0}, {0.5f, 10}, {1, 0}}}});
    object->Add<Animator>()->states = {{"idle", clip, 0, true}};
}

/// A window of the offscreen driver, with a square on the screen.
class Resting : public DrawingTest {
protected:
    // SDL reads the variable when its video starts, so a display left open is closed first and the
    // new one opened only after the variable is set.
    Resting() {
        const char* driver = getenv("SDL_VIDEODRIVER");
        m_driver = driver ? driver : "";
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Display::Close();
        Display::OpenWindow("test");
    }
    ~Resting() override {
        Display::Close();
        // An empty m_driver stands for a variable that was not set, which is removed again and not
        // set to nothing.
        m_driver.empty() ? unsetenv("SDL_VIDEODRIVER") : setenv("SDL_VIDEODRIVER", m_driver.c_str(), 1);
    }

    /// Turns until the loop rests; false if it does not within `turns`, a second of frames where all are on time.
    bool TurnUntilResting(int turns = 60) {
        for (int turn = 0; turn < turns && !loop.IsResting(); ++turn)
            loop.Turn();
        return loop.IsResting();
    }
    /// The frames and the pictures shown over some turns.
    std::pair<int, int> Turns(int turns) {
        // Both counts are taken before the turns, so what ran earlier, such as the way into a
        // rest, is left out.
        const int frame = ranFrames, presented = loop.PresentedCount();
        for (int turn = 0; turn < turns; ++turn)
            loop.Turn();
        return {ranFrames - frame, loop.PresentedCount() - presented};
    }

    // Members are made before the constructor's body runs, so the loop and the square already
    // exist when the window is opened.
    RealTimeLoop loop;
    Ref<SpriteRenderer> square = Square(GREEN);

private:
    std::string m_driver;
};

TEST_F(Resting, AStillScreenRunsNoFrameAndIsNeitherDrawnNorShownAgain) {
    ASSERT_TRUE(TurnUntilResting());
    // Without a picture shown before the rest, a loop that never draws would pass the next check
    // too.
    EXPECT_GE(loop.PresentedCount(), 1);
    EXPECT_EQ(Turns(10), std::pair(0, 0));
}

TEST_F(Resting, ATweenKeepsEveryFrameAndWakesARest) {
    ASSERT_TRUE(TurnUntilResting());
    // Started from outside the frames, as a host's message would.
    // Longer than the most frames that 20 turns can run, catching up on a loaded machine.
    constexpr int TURNS = 20;
    constexpr float SECONDS = 2.0f;
    static_assert(TURNS * FramePacer::MAX_CATCH_UP < SECONDS * 60);
    // The exchange takes the callback out of the loop as it runs, so one tween is started in the
    // first turn and not another in each turn after it.
    loop.onTurn = [&] { std::exchange(loop.onTurn, nullptr), Tween::MoveX(square, 5, SECONDS); };
    const auto [frames, presented] = Turns(TURNS);
    EXPECT_GE(frames, TURNS - 2); // Every turn has its frame, but for the pacer's slack.
    EXPECT_GE(presented, 15);
    EXPECT_FALSE(loop.IsResting());
    // 180 turns, half as many again as the 120 frames of the tween, leave room for turns in which
    // no frame is due.
    ASSERT_TRUE(TurnUntilResting(int(SECONDS * 60 * 1.5f)));
    EXPECT_FLOAT_EQ(square->Position().x, 5);
    EXPECT_EQ(Turns(5), std::pair(0, 0));
}

TEST_F(Resting, AnEventOrAHeldButtonWakesIt) {
    ASSERT_TRUE(TurnUntilResting());
    SDL_Event press{};
    press.button = {
        .type = SDL_MOUSEBUTTONDOWN, .windowID = 0, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 10, .y = 10};
    SDL_PushEvent(&press);
    // A single turn has to take the event and run its frame: the wake may not cost a turn of its
    // own.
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

// The window's context is current on the device's thread, never on the loop's, which still sees the window's size.
TEST_F(Resting, TheScreenTakesTheSizeOfTheWindowAsItIsResized) {
    ASSERT_TRUE(TurnUntilResting());
    auto* const window = static_cast<SDL_Window*>(Display::WindowHandle());
    ASSERT_TRUE(window);
    // The two sides grow by different amounts, so a size that changed on one side only, or by the
    // other's amount, would be noticed.
    const int width = Screen::Width() + 48, height = Screen::Height() + 24;
    SDL_SetWindowSize(window, width, height);
    EXPECT_GE(Turns(3).second, 1);
    EXPECT_EQ(Screen::Width(), width);
    EXPECT_EQ(Screen::Height(), height);
    const Bitmap shown = Display::Capture();
    EXPECT_EQ(shown.width, width);
    EXPECT_EQ(shown.height, height);
}

/// Does what a test asks in each of its frames.
class EachFrame : public Component {
public:
    // Has to be set before the object's first frame, since calling an empty std::function throws.
    // Cases that need only a routine or a wait give it an empty lambda.
    std::function<void()> step;

protected:
    void OnFrame() override { step(); }
};

// The callbacks throw away what they read, so it is the asking for time or chance that must keep
// the frames running. Reading the input or an object's state must not.
TEST_F(Resting, WhatAGameDoesByItselfInItsFramesDecides) {
    const struct {
        const char* what;
        std::function<void(Ref<SceneObject>)> add;
        bool rests;
    } cases[] = {
        {"a callback that counts the time before a hint",
         [](Ref<SceneObject> object) {
             object->Add<EachFrame>()->step = [idle = 0.0f]() mutable { idle += Time::Delta(), (void)idle; };
         },
         false},
        {"one that looks at the clock",
         [](Ref<SceneObject> object) { object->Add<EachFrame>()->step = [] { (void)Time::Now(); }; }, false},
        {"one that blinks by chance",
         [](Ref<SceneObject> object) { object->Add<EachFrame>()->step = [] { (void)Random::Float(); }; }, false},
        {"one that counts frames and says so",
         [](Ref<SceneObject> object) { object->Add<EachFrame>()->step = Rest::Busy; }, false},
        {"a routine whose loop counts time",
         [](Ref<SceneObject> object) {
             object->Add<EachFrame>()->step = [] {};
             object->Get<EachFrame>()->StartRoutine([]() -> Routine {
                 // 100 seconds outlast the turns of this case, so the routine cannot end and let
                 // the loop rest.
                 for (float held = 0; held < 100; held += Time::Delta())
                     co_await NextFrame();
             }());
         },
         false},
        {"a sound that comes to an end",
         [](Ref<SceneObject> object) { object->Add<SoundSource>()->Play(ToneClip("voice", 30)); }, false},
        {"a callback that only reads the input",
         [](Ref<SceneObject> object) { object->Add<EachFrame>()->step = [] { (void)Input::TouchCount(); }; }, true},
        {"a routine that polls the game's state",
         [](Ref<SceneObject> object) {
             object->Add<EachFrame>()->step = [] {};
             // The object is passed as a parameter, which the coroutine keeps in its own frame. A
             // capture would live in the lambda, a temporary that is gone by the time the routine
             // resumes.
             object->Get<EachFrame>()->StartRoutine([](Ref<SceneObject> polled) -> Routine {
                 while (polled->IsActive())
                     co_await NextFrame();
             }(object));
         },
         true},
        {"an idle clip going round that moves a part", [](Ref<SceneObject> object) { Idling(object, "arm"); }, false},
        {"one whose part is not there, as a rig without a tail",
         [](Ref<SceneObject> object) { Idling(object, "tail"); }, true},
        {"music that goes round",
         [](Ref<SceneObject> object) {
             const auto music = object->Add<SoundSource>();
             music->loop = true;
             music->Play(ToneClip("music", 2));
         },
         true},
    };
    for (const auto& [what, add, rests] : cases) {
        const Ref<SceneObject> object = SceneObject::Create(what);
        add(object);
        EXPECT_EQ(Turns(1).first, 1) << what; // What is added wakes a rest.
        EXPECT_EQ(TurnUntilResting(), rests) << what;
        if (!rests)
            EXPECT_GE(Turns(10).first, 8) << what;
        // Each case must leave the loop at rest, or the next one could not show that what it adds
        // wakes it.
        object->DestroyNow();
        ASSERT_TRUE(TurnUntilResting()) << what;
    }
}

TEST_F(Resting, AWaitOnTheClockEndsARestOnTimeAndTheClockGoesOnOverIt) {
    const struct {
        const char* what;
        std::function<void(Ref<EachFrame>)> wait;
    } cases[] = {
        {"a routine's wait",
         [&](Ref<EachFrame> waiting) {
             waiting->StartRoutine([](Ref<SpriteRenderer> square) -> Routine {
                 co_await Seconds(0.4f);
                 square->SetPosition({3, 0, 0});
             }(square));
         }},
        {"a delayed call",
         [&](Ref<EachFrame> waiting) { waiting->CallAfter(0.4f, [&] { square->SetPosition({3, 0, 0}); }); }},
        {"an object destroyed later", [&](Ref<EachFrame>) { square->Owner()->Destroy(0.4f); }},
    };
    for (const auto& [what, wait] : cases) {
        // Made anew for each case: the first two leave the square at x = 3, which would count as
        // moved at once, and the third destroys it.
        square = Square(GREEN);
        const auto waiting = SceneObject::Create("waiting")->Add<EachFrame>();
        waiting->step = [] {};
        ASSERT_TRUE(TurnUntilResting()) << what;
        const double started = Rest::Exact();
        const auto realStart = std::chrono::steady_clock::now();
        wait(waiting);
        // A destroyed square reads as null, which is how the third case shows that it is over.
        const auto moved = [&] { return !square || square->Position().x == 3; };
        int frames = 0;
        // The limit of two real seconds turns a wait that never ends a rest into a failed check,
        // not a hang.
        while (!moved() && std::chrono::steady_clock::now() - realStart < std::chrono::seconds(2))
            frames += Turns(1).first;
        const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart).count();
        EXPECT_TRUE(moved()) << what;
        // Running on through the 0.4 seconds would take about 24 frames, so fewer than 15 shows
        // that the loop rested in between.
        EXPECT_LT(frames, 15) << what; // Those before the rest and the one that ends it.
        // The wait counts from the last frame, which a loaded machine may have run well before it began.
        EXPECT_GE(waited, 0.3) << what;
        EXPECT_LT(waited, 0.7) << what;
        // The engine's clock must have moved on by the real time waited, although hardly any frame
        // ran to advance it.
        EXPECT_NEAR(Rest::Exact() - started, waited, 0.1) << what;
        waiting->Owner()->DestroyNow();
        if (square)
            square->Owner()->DestroyNow();
        ASSERT_TRUE(TurnUntilResting()) << what;
    }
}

}
}
