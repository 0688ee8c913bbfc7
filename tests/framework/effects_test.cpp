/*
 * Runs particle effects, clip events, a contact switch and skeleton helpers in a live engine that
 * moves on when a test steps it. The fixture holds the engine, a log capture and an inert burst
 * that the tests play as a template. After each test the captured log must hold no errors, so a
 * test that provokes one clears the log first. The skeleton tests add a skeleton with three clips
 * and count how many frames a routine takes.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/physics/collider_3d.h"
#include "engine/scene/scenes.h"
#include "framework/effects/action_in_animation.h"
#include "framework/effects/contact_switch.h"
#include "framework/effects/particle_system_player.h"
#include "framework/effects/skeleton_anim_util.h"

#include <gtest/gtest.h>

namespace Quorbel {
namespace {

using InteractiveCore::ParticleSystemData;
using InteractiveCore::ParticleSystemPlayer;

/// Lasts about half a second.
Ref<ParticleEmitter> AddBurst(const Ref<SceneObject>& object) {
    // Three particles leave at time 0 and live 0.5 s, so at 60 frames a second 60 steps outlast
    // the burst.
    const auto emitter = object->Add<ParticleEmitter>();
    emitter->duration = 0.1f;
    emitter->startLifetime = 0.5f;
    emitter->bursts = {ParticleBurst{0, 3}};
    return emitter;
}

// Members are built in the order of declaration: the engine has to exist before the burst's object
// is made, and it is destroyed after it.
struct EffectsTest : testing::Test {
    Engine engine;
    LogCapture log;
    Ref<ParticleEmitter> burst = AddBurst(SceneObject::CreateInert("burst"));

    void TearDown() override { EXPECT_TRUE(log.Errors().empty()); }
};

TEST_F(EffectsTest, ThePoolReusesAnEndedEffectWithoutItsListeners) {
    const auto player = ParticleSystemPlayer::current();
    int completed = 0;
    int updates = 0;
    const auto first =
        player->Play(burst)->SetOnComplete([&](auto) { ++completed; })->SetOnUpdate([&](auto) { ++updates; });
    EXPECT_EQ(updates, 0);
    Engine::Step(10);
    EXPECT_EQ(updates, 10);
    // The first effect is still playing, so this play has to get another one.
    EXPECT_NE(player->Play(burst), first);
    Engine::Step(60);
    EXPECT_FALSE(first->sceneObject->IsActive());

    // Both effects have ended by now, and the one made first is lent again.
    EXPECT_EQ(player->Play(burst), first);
    Engine::Step();
    EXPECT_EQ(first->particleSystem->ParticleCount(), 3);
    Engine::Step(60);
    // The first effect has run to its end twice, yet its listener counted once, because reuse
    // dropped it.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(player->Owner()->ChildCount(), 2);
}

TEST_F(EffectsTest, PooledEffectsPauseResumeAndStop) {
    const auto player = ParticleSystemPlayer::current();
    int resumed = 0;
    const auto effect = player->Play(burst)->SetOnResume([&](auto) { ++resumed; });
    const int id = effect->particleSystem->InstanceId();
    EXPECT_FALSE(ParticleSystemData::GetData(burst->InstanceId()));
    // Resuming an effect that is not paused must not call the listener, or the count below would
    // be 2.
    ParticleSystemPlayer::Resume(id);
    ParticleSystemPlayer::Pause(id);
    // A hundred frames would outlast the burst if the pause did not hold it.
    Engine::Step(100);
    EXPECT_FALSE(ParticleSystemPlayer::IsPlaying(id));
    ParticleSystemPlayer::ResumeAll();
    EXPECT_TRUE(ParticleSystemPlayer::IsPlaying(id));
    EXPECT_EQ(resumed, 1);

    player->Play(burst);
    player->Play(burst);
    ParticleSystemPlayer::StopAll();
    // StopAll has already ended this effect. If the second stop put it into the pool again, the
    // count below would be 4 instead of 3.
    effect->Stop();
    Engine::Step(60);
    EXPECT_TRUE(player->activeDataList.Empty());
    EXPECT_EQ(player->particleSystemPoolDic[burst->InstanceId()].Count(), 3);

    // Once its owner is destroyed, current() gives a player that has no pools yet.
    player->Owner()->DestroyNow();
    EXPECT_TRUE(ParticleSystemPlayer::current()->particleSystemPoolDic.Empty());
}

TEST_F(EffectsTest, AClipEventShowsAnEffectAtItsMarkerUntilItEnds) {
    const auto pool = SceneObject::Create("pool")->Add<ActionInAnimationPool>();
    const auto actor = SceneObject::Create("actor");
    actor->Add<ActionInAnimation>();
    // The number 1 stands both in the marker's name and for the second entry of the list, so the
    // copy of sparks is expected at this position.
    SceneObject::Create("fxObj_1")->SetPosition({3, 4, 0});
    const auto plain = SceneObject::CreateInert("plain"), sparks = SceneObject::CreateInert("sparks");
    SceneObject::Create("picture", plain);
    AddBurst(SceneObject::Create("emitter", sparks));
    sparks->SetActive(false);
    pool->GetList().First()->SetFXList({plain, sparks});

    const auto clip = Make<AnimationClip>();
    // The number is an index into the list of two: 0 is plain, 1 is sparks, and 2 lies past the
    // end. That last one is logged, though not as an error, or TearDown would fail.
    for (const float index : {0.0f, 1.0f, 2.0f})
        clip->events.Add({.name = "ActiveFX", .number = index});
    clip->events.Add({0, "DisableOtherObj", "pool"});
    actor->Add<Animator>()->states = {{"act", clip, 0, true}};
    Engine::Step(20);
    const auto effect = Scenes::Find("sparks(Clone)");
    EXPECT_EQ(effect->Position(), Vec3(3, 4, 0));
    EXPECT_FALSE(Scenes::Find("plain(Clone)"));
    EXPECT_FALSE(pool->IsActive());
    EXPECT_TRUE(log.Has("[Talking] fx list out of range"));
    // By frame 40 the burst is over and its copy is hidden. 30 frames later the copy is destroyed,
    // and the reference turns false by itself.
    Engine::Step(20);
    EXPECT_FALSE(effect->IsActive());
    Engine::Step(30);
    EXPECT_FALSE(effect);
}

TEST_F(EffectsTest, AContactSpotComesOnAtItsFirstTagAndGoesAtTheOther) {
    const auto spot = SceneObject::Create("spot");
    spot->Add<SphereCollider3D>()->isTrigger = true;
    const auto animator = spot->Add<Animator>();
    animator->states = {AnimatorState{.name = "up"}, AnimatorState{.name = "gone"}};
    const auto contact = spot->Add<ContactSwitch3D>();
    contact->onTag = "brush";
    contact->offTag = "water";
    contact->onState = "up";
    contact->offState = "gone";
    const auto toucher = [](const std::string& tag) {
        const auto object = SceneObject::Create(tag);
        object->tag = tag;
        object->SetPosition({5, 0, 0});
        object->Add<BoxCollider3D>()->isTrigger = true;
        return object;
    };
    const auto brush = toucher("brush"), water = toucher("water"), other = toucher("other");
    // One frame inside and one outside give the switch both an entry and an exit to react to.
    const auto visit = [&](const Ref<SceneObject>& object) {
        object->SetPosition({});
        Engine::Step();
        object->SetPosition({5, 0, 0});
        Engine::Step();
    };
    // The off tag does nothing to a spot that has not come on yet: the animator still has no state
    // afterwards.
    visit(water);
    visit(other);
    EXPECT_FALSE(contact->IsOn());
    EXPECT_EQ(animator->StateName(), "");
    visit(brush);
    EXPECT_TRUE(contact->IsOn());
    EXPECT_EQ(animator->StateName(), "up");
    // A second touch with the on tag must leave the spot on, so it is no toggle.
    visit(brush);
    EXPECT_TRUE(contact->IsOn());
    visit(water);
    EXPECT_FALSE(contact->IsOn());
    EXPECT_EQ(animator->StateName(), "gone");
}

struct SkeletonAnimUtilTest : EffectsTest {
    Ref<Skeleton> skeleton = SceneObject::Create("fox")->Add<Skeleton>();

    SkeletonAnimUtilTest() {
        for (const char* name : {"idle", "jump", "wave"})
            skeleton->animations.Add(Make<AnimationClip>())->name = name;
    }
    // Steps the engine until the routine ends and returns the number of steps. A routine that ends
    // within Start() gives 0.
    static int FramesOf(Routine routine) {
        int frames = 0;
        for (const RoutineHandle handle = std::move(routine).Start(); handle.IsRunning(); ++frames)
            Engine::Step();
        return frames;
    }
};

TEST_F(SkeletonAnimUtilTest, OnlyTheLastOfSeveralLoops) {
    // A list of one name does not loop, even when asked to.
    SkeletonAnimUtil::PlayList(skeleton, {"jump"}, true);
    EXPECT_FALSE(skeleton->Current()->loop);
    SkeletonAnimUtil::PlayList(skeleton, {"jump", "wave", "idle"}, true);
    // Two clips of 60 frames each make 120. One frame later the last name of the longer list is
    // playing, and that one loops.
    EXPECT_EQ(FramesOf(SkeletonAnimUtil::PlayListAndWait(skeleton, {"jump", "wave"})), 120);
    Engine::Step();
    EXPECT_EQ(skeleton->AnimationName(), "idle");
    EXPECT_TRUE(skeleton->Current()->loop);
}

TEST_F(SkeletonAnimUtilTest, ALateStartShortensTheWaitAndAnUnknownNameEndsIt) {
    std::string playingAtCall;
    const auto note = [&] { playingAtCall += skeleton->AnimationName(); };
    // A whole clip took 60 frames in the test above. Here the wait is 24, so the start skips the
    // first 36.
    EXPECT_EQ(FramesOf(SkeletonAnimUtil::PlayFromACertainFrame(skeleton, "jump", "idle", true, note)), 24);
    EXPECT_EQ(skeleton->AnimationName(), "idle");
    // An unknown name ends the routine without a single frame and without calling note, so the
    // text below still holds just the first call.
    EXPECT_EQ(FramesOf(SkeletonAnimUtil::PlayFromACertainFrame(skeleton, "fly", "idle", false, note)), 0);
    EXPECT_EQ(playingAtCall, "jump");
    EXPECT_EQ(log.Errors().size(), 1u);
    // The error was expected. Left in the log, it would fail TearDown.
    log.Clear();
}

}
}
