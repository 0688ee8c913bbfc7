/*
 * Tests how `Animator` and `Skeleton` move a small rig, by stepping the engine in frames of 1/60 s
 * and reading the x of the child "arm". Most clips add an offset that grows evenly, so each
 * expected position follows from the number of frames. Events are gathered into one text, which
 * checks their order and count together.
 */
#include "engine/animation/animation.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

namespace Quorbel {
namespace {

using Check = AnimatorCondition::Test;

// Writes down the calls that clip events make: `Word` with "a", `Flag` with true and `Count` with
// 7 leave "aTrue7".
class ClipListener : public Component {
public:
    std::string heard;

    void Word(const std::string& word) { heard += word; }
    void Count(int number) { heard += std::to_string(number); }
    void Flag(bool flag) { heard += FlagText(flag); }
    CONTENT_METHODS(ClipListener, Word, Count, Flag)
};

/// Adds 0 to `to` to the x of the child "arm", evenly.
Ref<AnimationClip> Reach(const std::string& name, float seconds, float to, bool loop = false) {
    auto clip = Make<AnimationClip>();
    clip->name = name;
    clip->length = seconds;
    clip->loop = loop;
    // The track adds to the rest pose: with the arm at rest at 100, half of a clip that reaches 1
    // gives 100.5.
    clip->tracks.Add({"arm", Property::X, TrackMode::Add, {{{0, 0}, {seconds, to, Ease::Linear}}}});
    return clip;
}

// The engine is declared first, so it exists before the scene objects and outlives their
// references. `TearDown` fails a test that logged an error, even where its own checks pass.
struct Rig : testing::Test {
    Engine engine;
    LogCapture log;
    Ref<SceneObject> body = SceneObject::Create("body");
    Ref<SceneObject> arm = SceneObject::Create("arm", body);

    float X() const { return arm->LocalPosition().x; }
    void TearDown() override { EXPECT_TRUE(log.Errors().empty()); }
};

// The state "idle" starts without a call to `Play`. It moves the arm by 1 a second and loops,
// while "wave" moves it by 10 in half a second, or 30 frames, and stays there.
struct AnimatorTest : Rig {
    Ref<Animator> animator = body->Add<Animator>();
    Ref<ClipListener> listener = body->Add<ClipListener>();
    Ref<AnimationClip> idle = Reach("idle", 1, 1, true);
    Ref<AnimationClip> wave = Reach("wave", 0.5f, 10);

    AnimatorTest() { animator->states = {{"idle", idle, 0, true}, {"wave", wave}}; }
};

TEST_F(AnimatorTest, PlaysAtOnceAndKeepsCountingPastTheEnd) {
    arm->SetLocalPosition({100, 0, 0});
    Engine::Step(90);
    // 90 frames are 1.5 s, and so 1.5 rounds of a clip of one second. The count goes on, while the
    // pose is that of the middle of a round.
    EXPECT_NEAR(animator->NormalizedTime(), 1.5f, 1e-4);
    EXPECT_NEAR(X(), 100.5f, 1e-3);

    // An unknown state changes nothing and logs no error.
    animator->Play("nothing");
    EXPECT_TRUE(animator->IsInState("Base Layer.idle"));
    animator->Play("wave");
    EXPECT_EQ(animator->StateLength(), 0.5f);
    // `Play` takes effect without a step: the offset of idle is gone and wave stands at its start.
    EXPECT_EQ(X(), 100);
    Engine::Step(15);
    // Playing the current state again doesn't restart it: 15 + 45 frames are two lengths of wave,
    // where a restart would give 1.5.
    animator->Play("wave");
    Engine::Step(45);
    EXPECT_NEAR(animator->NormalizedTime(), 2, 1e-4);
    EXPECT_EQ(X(), 110);
}

TEST_F(AnimatorTest, ATriggerIsUsedOnceAndTheGameSeesTheExitTimeReached) {
    // The empty name as a source lets the trigger act from idle. The second transition has no
    // condition, only the exit time 1.
    animator->transitions = {{"", "wave", {{"Go"}}}, {"wave", "idle", {}, 1}};
    animator->SetTrigger("Go");
    Engine::Step();
    float latest = 0;
    for (int frame = 0; frame < 40 && animator->IsInState("wave"); ++frame) {
        latest = animator->NormalizedTime();
        Engine::Step();
    }
    // A frame must show a time past 1 before the state changes, so that a game waiting for the end
    // can see it.
    EXPECT_GT(latest, 1);
    // Were the trigger still set, it would have led back to wave by now.
    Engine::Step(5);
    EXPECT_EQ(animator->StateName(), "idle");
}

TEST_F(AnimatorTest, ALoopIsLeftOnlyAtTheExitTimeOfARound) {
    animator->transitions = {{"idle", "wave", {{"Mood", Check::Greater, 2}}, 0.5f}};
    Engine::Step(45);
    animator->SetInteger("Mood", 3);
    // The condition comes true at frame 45, when this round's exit time, frame 30, has passed. The
    // next is at 1.5 rounds, frame 90: frame 88 is still idle, and frame 92 is wave.
    Engine::Step(43);
    EXPECT_EQ(animator->StateName(), "idle");
    Engine::Step(4);
    EXPECT_EQ(animator->StateName(), "wave");
}

TEST_F(AnimatorTest, SendsEachEventOnceARoundInOrder) {
    // Listed out of order on purpose: they must be sent by their time. 100 frames make one whole
    // round and two thirds of the next, which stops short of the second 7.
    idle->events = {
        {.time = 1, .name = "Count", .number = 7}, {0, "Word", "a"}, {.time = 0.5f, .name = "Flag", .flag = true}};
    wave->events = {{0.5f, "Count"}};
    animator->transitions = {{"wave", "", {}, 1}};
    Engine::Step(100);
    EXPECT_EQ(listener->heard, "aTrue7aTrue");

    listener->heard.clear();
    animator->Play("wave");
    Engine::Step(100);
    // The event has no number and so sends 0, once, though 100 frames go far past the clip. The
    // transition to the empty name then leaves no clip playing: none of idle's events follow, and
    // the arm is at rest.
    EXPECT_EQ(listener->heard, "0");
    EXPECT_EQ(X(), 0);
}

TEST_F(AnimatorTest, HidingForgetsButDisablingOnlyFreezes) {
    animator->Play("wave");
    Engine::Step(15);
    animator->SetEnabled(false);
    Engine::Step(15);
    // 15 frames are half of wave, so x is 5, and it stays there for the 15 frames without the
    // animator.
    EXPECT_NEAR(X(), 5, 1e-3);
    animator->SetEnabled(true);
    EXPECT_EQ(animator->StateName(), "wave");

    body->SetActive(false);
    // Hiding puts the arm back at once, with no step, and showing starts over with idle.
    EXPECT_EQ(X(), 0);
    body->SetActive(true);
    EXPECT_EQ(animator->StateName(), "idle");
}

TEST_F(AnimatorTest, SwitchesPicturesAndFlagsAndHidesItselfAfterItsLastEvent) {
    const auto plain = Make<Sprite>(), fancy = Make<Sprite>();
    const auto picture = arm->Add<SpriteRenderer>();
    picture->sprite = plain;
    const auto star = SceneObject::Create("star", body);
    star->SetActive(false);
    // The tracks of the star and of the body itself, named by the empty path, begin at 0.25 s and
    // 0.5 s. Until then they leave the flags alone, so the star stays hidden for the first 15
    // frames.
    wave->tracks.AddAll({{"arm", Property::Picture, TrackMode::Set, Curve::Constant(0), {fancy}},
                         {"star", Property::Active, TrackMode::Set, Curve::Constant(1), {}, 0.25f},
                         {"", Property::Active, TrackMode::Set, Curve::Constant(0), {}, 0.5f}});
    wave->events = {{0.5f, "Word", "bye"}};

    animator->Play("wave");
    EXPECT_EQ(picture->sprite, fancy);
    EXPECT_FALSE(star->IsActive());
    Engine::Step(15);
    EXPECT_TRUE(star->IsActive());
    Engine::Step(15);
    EXPECT_FALSE(body->IsActive());
    // The event falls on the same instant as the hiding, and must still be sent.
    EXPECT_EQ(listener->heard, "bye");

    body->SetActive(true);
    Engine::Step();
    // Had the old state lived on, its last track would hide the body again. What wave changed is
    // back as it was before.
    EXPECT_TRUE(body->IsActive());
    EXPECT_FALSE(star->IsActive());
    EXPECT_EQ(picture->sprite, plain);
}

TEST_F(AnimatorTest, GivesWayToTheGame) {
    Engine::Step(30);
    for (int frame = 1; frame <= 5; ++frame) {
        // The game moves the arm in each frame, and the position it sets last must stand exactly,
        // with nothing of idle added.
        arm->SetLocalPosition({20 + frame, 0, 0});
        Engine::Step();
    }
    EXPECT_EQ(X(), 25);
    for (int frame = 0; frame < 10; ++frame) {
        arm->SetLocalPosition({25, 0, 0});
        Engine::Step();
        // The tolerance covers three frames of idle's motion, each 1/60.
        EXPECT_NEAR(X(), 25, 0.05f) << "under a resting finger";
    }

    animator->Play("wave");
    Engine::Step(40);
    // The place where the game left the arm is the new rest pose: 25 + 10.
    EXPECT_EQ(X(), 35);
    arm->SetLocalPosition({3, 0, 0});
    Engine::Step(2);
    // A clip that has ended no longer holds the arm against the game.
    EXPECT_EQ(X(), 3);
}

TEST_F(AnimatorTest, ACopyMadeInMidMotionKnowsItsRestPose) {
    animator->Play("wave");
    Engine::Step(15);
    const auto copy = body->Copy();
    Engine::Step(30);
    // The copy is made with the arm at 5 but starts idle from the true rest pose. Taking 5 for
    // rest would give 5.5 here.
    EXPECT_NEAR(copy->Child(0)->LocalPosition().x, 0.5f, 1e-3);
}

TEST_F(AnimatorTest, CrossFadesAndAddsToAmbientMotion) {
    body->Add<AmbientMotion>()->clip = Reach("drift", 1, 100, true);
    animator->CrossFade("wave", 0.5f);
    Engine::Step(15);
    EXPECT_TRUE(animator->IsInTransition());
    // After 0.25 s the ambient motion gives its full 25. The fade is halfway, so idle's 0.25 and
    // wave's 5 count half each: 27.625 in all.
    EXPECT_NEAR(X(), 25 + 0.25f / 2 + 5.0f / 2, 1e-3);
    Engine::Step(15);
    EXPECT_EQ(animator->StateName(), "wave");
}

struct SkeletonTest : Rig {
    Ref<Skeleton> skeleton = body->Add<Skeleton>();
    std::string heard;

    SkeletonTest() {
        skeleton->animations = {Reach("run", 0.5f, 1), Reach("jump", 1, 10)};
        skeleton->animations[1]->events = {{0.25f, "up"}, {1, "down"}};
        // Events and completions share one text, where a full stop marks a completion.
        skeleton->onEvent.Add([this](const SkeletonEntry&, const ClipEvent& event) { heard += event.name + " "; });
        skeleton->onComplete.Add([this](const SkeletonEntry& entry) { heard += entry.Name() + ". "; });
    }
};

TEST_F(SkeletonTest, TheQueueWaitsForTheEndOfARound) {
    skeleton->SetAnimation(0, "run", true);
    Engine::Step(40);
    skeleton->AddAnimation(0, "jump", false);
    // This ends at frame 60, the very end of the second round of run. The queued jump takes over
    // in the frame after it.
    Engine::Step(20);
    EXPECT_EQ(skeleton->AnimationName(), "run");
    Engine::Step();
    EXPECT_EQ(skeleton->AnimationName(), "jump");
    Engine::Step(200);
    // Jump doesn't loop, so it completes once in 200 frames. Its event at the very end comes
    // before its completion.
    EXPECT_EQ(heard, "run. run. up down jump. ");
    EXPECT_EQ(X(), 10);

    skeleton->SetEmptyAnimation(0);
    Engine::Step();
    EXPECT_EQ(X(), 0);
}

TEST_F(SkeletonTest, TracksPlayTogetherAndAJumpSkipsEvents) {
    skeleton->startingAnimation = "run";
    skeleton->timeScale = 0.5f;
    skeleton->SetAnimation(1, "jump", false)->trackTime = 0.5;
    Engine::Step(30);
    // At half speed 30 frames are 0.25 s: run is halfway, at 0.5, and jump has gone from 0.5 s to
    // 0.75 s, at 7.5. Its "up" at 0.25 s was jumped over and is not sent.
    EXPECT_NEAR(X(), 0.5f + 7.5f, 1e-3);
    EXPECT_EQ(heard, "");
    EXPECT_THROW(skeleton->SetAnimation(0, "fly", false), Error);
    // The failed call leaves the track as it was.
    EXPECT_EQ(skeleton->AnimationName(), "run");
}

TEST_F(SkeletonTest, AListenerMayChangeTheTracks) {
    // The callback removes the very entry that is reporting its end. The skeleton's own listeners
    // must still hear of that end, and the new track must play through.
    skeleton->SetAnimation(0, "run", false)->onComplete.Add([this] {
        skeleton->ClearTracks();
        skeleton->SetAnimation(3, "jump", false);
    });
    Engine::Step(100);
    EXPECT_EQ(heard, "run. up down jump. ");
}

TEST_F(SkeletonTest, SkinsReplaceEachOtherAndAlphaFadesAll) {
    const auto picture = arm->Add<SpriteRenderer>();
    picture->color.a = 0.8f;
    skeleton->skins = {Reach("long", 1, 4), Make<AnimationClip>()};
    skeleton->skins[1]->name = "plain";
    skeleton->skin = "long";
    skeleton->alpha = 0.5f;
    Engine::Step();
    // A skin counts in full at once: playing the clip for one frame would give only 4/60.
    EXPECT_EQ(X(), 4);
    EXPECT_FLOAT_EQ(picture->color.a, 0.4f);

    skeleton->alpha = 1;
    skeleton->SetSkin("plain");
    EXPECT_EQ(X(), 0);
    // The alpha is applied to the picture's own 0.8 and not to the faded 0.4, so it comes back
    // exactly. `SetSkin` needs no step.
    EXPECT_EQ(picture->color.a, 0.8f);
    EXPECT_THROW(skeleton->SetSkin("gold"), Error);
}

}
}
