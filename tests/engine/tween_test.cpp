/*
 * Checks tweens by stepping frames and comparing positions, angles, colours and a string of
 * letters that callbacks append to. With 60 frames to a second, a tween of 0.5 s takes 30 steps,
 * and the expected values follow from the share of steps done. The letters show which callbacks
 * ran, how often and in what order.
 */
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

#include <gtest/gtest.h>

namespace Quorbel {
namespace {

struct TweenTest : testing::Test {
    Engine engine;
    LogCapture log;
    Ref<SceneObject> thing = SceneObject::Create("thing");
    std::string calls;

    float X() const { return thing->LocalPosition().x; }
    Tween::Callback Note(char letter) {
        return [this, letter] { calls += letter; };
    }
};

TEST(Ease, EveryCurveIsUnbrokenAndEndsWhereItShould) {
    // Runs up to the last enumerator, so a curve added after ThereAndBack would go unchecked.
    for (int index = 0; index <= static_cast<int>(Ease::ThereAndBack); ++index) {
        const auto ease = static_cast<Ease>(index);
        EXPECT_NEAR(Eased(ease, 0), 0, 1e-6) << index;
        // Curves from Punch onwards return to their start, so the order of the enumerators matters
        // here.
        EXPECT_NEAR(Eased(ease, 1), ease >= Ease::Punch ? 0 : 1, 1e-6) << index;
        // Step is left out because it jumps by design.
        for (int step = 0; step < 2000 && ease != Ease::Step; ++step)
            ASSERT_NEAR(Eased(ease, step / 2000.0f), Eased(ease, (step + 1) / 2000.0f), 0.04)
                << index << " at " << step;
    }
}

TEST_F(TweenTest, EasesOutAndLandsExactlyOnTime) {
    const Tween tween = Tween::Move(thing, {0.7f, 0, 0}, 0.5f).OnComplete(Note('c'));
    Engine::Step(15);
    // The default curve slows down towards the end: halfway through it has covered 1 - 0.5 * 0.5 =
    // 0.75 of the way.
    EXPECT_NEAR(X(), 0.7f * 0.75f, 1e-4);
    Engine::Step(14);
    EXPECT_TRUE(tween.IsActive());
    Engine::Step();
    // Compared exactly, since the last frame must set the target itself and not a rounded sum.
    EXPECT_EQ(X(), 0.7f);
    EXPECT_FALSE(tween.IsActive());
    Engine::Step(5);
    EXPECT_EQ(calls, "c");
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndLeavesOtherAxesAlone) {
    Tween::MoveLocalX(thing, 10, 1).Delay(0.5f).Eased(Ease::Linear);
    Tween::MoveLocalY(thing, 3, 0.9f);
    Engine::Step(10);
    thing->SetLocalPosition({6, 0, 0});
    Engine::Step(50);
    // The delay ends at frame 30, after the object was moved to 6. Half of the second has then run
    // by frame 60: 6 + (10 - 6) / 2 = 8.
    EXPECT_NEAR(X(), 8, 1e-3);
    EXPECT_EQ(thing->LocalPosition().y, 3);
}

TEST_F(TweenTest, LoopsAndPingPongs) {
    Tween::MoveX(thing, 4, 0.5f).Eased(Ease::Linear).PingPong(1).OnComplete(Note('p'));
    Tween::MoveY(thing, 4, 0.4f).Eased(Ease::Linear).Loop(3).OnComplete(Note('l'));
    Engine::Step(36);
    // X reached 4 at frame 30 and is 6 of 30 frames into its way back: 4 - 4 * 0.2 = 3.2. Y takes
    // 24 frames a round and is halfway through its second.
    EXPECT_NEAR(X(), 3.2f, 1e-3);
    EXPECT_NEAR(thing->Position().y, 2, 1e-3);
    Engine::Step(36);
    EXPECT_EQ(thing->Position(), Vec3(0, 4, 0));
    // The way there and back ends at frame 60, the three loops at frame 72.
    EXPECT_EQ(calls, "pl");
}

TEST_F(TweenTest, TurnsTheShortWayUnlessToldHowFar) {
    thing->SetEuler({0, 0, 10});
    Tween::RotateZ(thing, 330, 1).Eased(Ease::Linear);
    const auto wheel = SceneObject::Create("wheel");
    Tween::RotateBy(wheel, {0, 0, 400}, 1).Eased(Ease::Linear);
    Engine::Step(30);
    // From 10 to 330 the short way is 40 degrees backwards, so half of it ends at -10, read as
    // 350. `RotateBy` takes its 400 degrees literally and is at 200.
    EXPECT_NEAR(thing->Euler().z, 350, 0.01);
    EXPECT_NEAR(wheel->Euler().z, 200, 0.01);
}

TEST_F(TweenTest, RunsOnWhileHiddenAndDiesQuietlyWithItsTarget) {
    const Tween tween = Tween::MoveX(thing, 1, 1).OnComplete(Note('c'));
    // The callback uses the target and would throw once that is destroyed, so the empty error log
    // shows that it is no longer called.
    Tween::Value(thing, 0, 1, 1, [this](float) { X(); });
    thing->SetActive(false);
    Engine::Step(10);
    EXPECT_GT(X(), 0);
    thing->Destroy();
    Engine::Step(60);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(calls, "");
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_THROW(Tween::Scale(thing, 2, 1), Error);
}

TEST_F(TweenTest, CancelsByHandleByTargetAndAll) {
    const auto other = SceneObject::Create("other");
    const Tween first = Tween::After(thing, 0.1f, Note('1'));
    // Belongs to `other` but moves `thing`, so cancelling on `thing` has to end it as well.
    const Tween sequence = Tween::Sequence(other).AppendWait(0.1f).Append(Tween::MoveX(thing, 1, 1));
    Tween::After(other, 0.1f, Note('3'));
    Tween::After(other, 0.1f, Note('4')).Cancel();
    // Due in the same frame as '5' but started earlier, so it cancels that one before it can run.
    Tween::After(other, 0.2f, [] { Tween::CancelAll(); });
    Tween::After(other, 0.2f, Note('5'));
    Engine::Step();
    Tween::CancelOn(thing);
    EXPECT_FALSE(first.IsActive() || sequence.IsActive() || Tween::IsTweening(thing));
    Engine::Step(30);
    EXPECT_EQ(calls, "3");
}

TEST_F(TweenTest, ASequenceKeepsItsOrderInEveryRound) {
    const Tween sequence = Tween::Sequence(thing)
                               .AppendCall(Note('a'))
                               .Append(Tween::MoveX(thing, 2, 0.5f).OnComplete(Note('b')))
                               .Join(Tween::Scale(thing, 3, 0.25f))
                               .AppendWait(0.25f)
                               .Append(Tween::MoveX(thing, 6, 0.25f).Eased(Ease::Linear))
                               .AppendCall(Note('c'))
                               .Loop(2)
                               .OnComplete(Note('!'));
    EXPECT_FLOAT_EQ(sequence.TotalSeconds(), 2);
    Engine::Step(51);
    // The last move starts at frame 45 and lasts 15. After 6 of them x is 2 + 4 * 0.4 = 3.6.
    EXPECT_NEAR(X(), 3.6f, 1e-3);
    EXPECT_EQ(thing->LocalScale().x, 3);
    Engine::Step(10);
    // Frame 61 is the first of the second round, and the first move sets out from 0 again, not
    // from 6.
    EXPECT_LT(X(), 0.2f);
    EXPECT_EQ(calls, "abca");
    // Jumps to the end but still runs the callbacks that were left, in their order.
    sequence.Complete();
    EXPECT_EQ(X(), 6);
    EXPECT_EQ(calls, "abcabc!");
}

TEST_F(TweenTest, ACallbackThatThrowsEndsOnlyItsOwnTween) {
    Tween::MoveY(thing, 1, 0.1f).OnUpdate([] { throw Error("oops"); }).OnComplete(Note('y'));
    Tween::MoveX(thing, 1, 0.1f).OnComplete(Note('x'));
    Engine::Step(10);
    EXPECT_EQ(calls, "x");
    // The tween ends at its first error, so the remaining frames don't log it again, and its
    // completion callback never runs.
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(TweenTest, FadesSpritesGraphicsAndGroupsOnceEach) {
    const auto sprite = thing->Add<SpriteRenderer>();
    const auto panel = SceneObject::Create("panel", thing);
    const auto group = panel->Add<CanvasGroup>();
    const auto image = SceneObject::Create("image", panel)->Add<Image>();
    Tween::AlphaAll(thing, 0.25f, 0.1f);
    Tween::Size(image, {30, 40}, 0.1f);
    Engine::Step(6);
    EXPECT_EQ(sprite->color.a, 0.25f);
    EXPECT_EQ(group->Alpha(), 0.25f);
    // The group above already fades the image. Fading its own colour too would apply the alpha
    // twice.
    EXPECT_EQ(image->color.a, 1);
    EXPECT_EQ(image->Area()->SizeDelta(), Vec2(30, 40));
}

Routine MoveTwice(Ref<SceneObject> thing, std::string* calls) {
    co_await Tween::MoveX(thing, 1, 0.5f);
    *calls += "1";
    co_await Tween::MoveX(thing, 2, 10);
    *calls += "2";
}

TEST_F(TweenTest, ARoutineWaitsUntilItEndsOrIsCancelled) {
    MoveTwice(thing, &calls).Start();
    Engine::Step(30);
    EXPECT_EQ(calls, "");
    // The move ends in frame 30, and the routine waiting for it goes on one frame later.
    Engine::Step();
    EXPECT_EQ(calls, "1");
    // The second move would take 10 s, so only the cancelling can have let the routine go on.
    Tween::CancelOn(thing);
    Engine::Step();
    EXPECT_EQ(calls, "12");
}

}
}
