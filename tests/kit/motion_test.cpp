/*
 * Plays recipes of motion on a live object and counts frames, sixty to a second, until its pose,
 * colour or sprite can be worked out by hand. The fixture holds an engine and an object with a
 * picture and an animator, which most tests step and then read. The last test reads event times
 * from the clip without playing it.
 */
#include "content/kit/motion.h"

#include "engine/animation/animation.h"
#include "engine/core/frame.h"
#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

namespace Quorbel::Kit {
namespace {

struct MotionTest : testing::Test {
    Engine engine;
    Ref<SceneObject> thing = SceneObject::Create("thing");
    Ref<SpriteRenderer> picture = thing->Add<SpriteRenderer>();
    Ref<Animator> animator = thing->Add<Animator>();

    void Play(const Motion& motion) {
        animator->Rebind();
        animator->states = {{"it", motion.ToClip("it")}};
        animator->Play("it");
    }
};

TEST_F(MotionTest, AccentsMoveAndEndWhereTheyBegan) {
    thing->SetLocalPosition({1, 2, 0});
    thing->SetLocalScale({-2, 2, 1});
    thing->SetLocalEuler({0, 0, 30});
    // Zero at the rest pose with full alpha and green: Twinkle shows as lost alpha, Flash to red
    // as lost green.
    const auto distance = [&] {
        return (thing->LocalPosition() - Vec3{1, 2, 0}).Length() + (thing->LocalScale() - Vec3{-2, 2, 1}).Length() +
               std::abs(thing->LocalEuler().z - 30) + 2 - picture->color.a - picture->color.g;
    };
    int index = 0;
    for (const Motion& accent : {Bob(), Drift(), Sway(), Wobble(), Shake(), Hop(), Pulse(), Squash(), Breathe(), Spin(),
                                 Flip(), Twinkle(), Flash(1, Color::RED)}) {
        Play(accent.Lasting(1));
        Engine::Step(22);
        EXPECT_GT(distance(), 0.02f) << index;
        Engine::Step(40);
        EXPECT_NEAR(distance(), 0, 1e-3) << index;
        ++index;
    }
}

TEST_F(MotionTest, ChangesGoOnFromWhereTheLastLeftOff) {
    Play(SlideTo(0.5f, {4, 0}).Then(Hold(0.5f)).Then(SlideTo(1, {8, 2})).Then(Slide(1, {-3, 0}, {-1, 0})));
    // These fall at 0.25, 0.75, 1.5, 2.5 and 3.5 seconds: halfway to 4, held there, halfway to 8,
    // halfway from -3 to -1, and past the end.
    for (const auto& [frames, x] : {std::pair{15, 2}, {30, 4}, {45, 6}, {60, -2}, {60, -1}}) {
        Engine::Step(frames);
        EXPECT_NEAR(thing->LocalPosition().x, x, 1e-3);
    }
}

TEST_F(MotionTest, ADelayedPopWaitsUnseenAndADelayedSwapDoesNot) {
    const auto first = Make<Sprite>(), second = Make<Sprite>(), third = Make<Sprite>();
    // Pop ends at one second, each of the two frames lasts half a second, and the swap comes at
    // two seconds.
    Play(Pop(0.5f).Delay(0.5f).Then(Frames(1, {first, second})).Then(Swap(third)));
    Engine::Step(20);
    EXPECT_EQ(thing->LocalScale().x, 0);
    EXPECT_FALSE(picture->sprite);
    Engine::Step(40);
    EXPECT_FLOAT_EQ(thing->LocalScale().x, 1);
    for (const auto& sprite : {first, second, third}) {
        EXPECT_EQ(picture->sprite, sprite);
        Engine::Step(30);
    }
}

TEST_F(MotionTest, LoopingPartsKeepTheirOwnBeatAfterAnIntro) {
    Play(FadeIn(0.5f).Then(Bob(1, 2).Loop() + Drift(4, 3).Loop()).Loop());
    // The intro takes 30 frames, so the loops have run five seconds: the four-second drift is a
    // quarter into its second round, at its reach of 3.
    Engine::Step(30 + 5 * 60);
    EXPECT_NEAR(thing->LocalPosition().x, 3, 1e-3);
    Engine::Step(15);
    EXPECT_NEAR(thing->LocalPosition().y, 2, 1e-3);
    EXPECT_EQ(picture->color.a, 1);
}

TEST_F(MotionTest, EventsFollowTheTiming) {
    // The landings at 1 and 2 seconds are delayed to 3 and 4, then Lasting squeezes four seconds
    // into two, giving 1.5 and 2.
    const auto clip = Hop(1).AtEnd("Landed").Repeat(2).Delay(2).Lasting(2).ToClip("hops");
    ASSERT_EQ(clip->events.Count(), 2);
    EXPECT_FLOAT_EQ(clip->events[0].time, 1.5f);
    EXPECT_FLOAT_EQ(clip->events[1].time, clip->length);
}

}
}
