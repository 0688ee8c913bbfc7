/*
 * Checks three kinds of singleton and a host for routines: how an instance is found or made, and
 * when it goes. Scene changes and the engine's unloading are what ends them, so most tests go
 * through ChangeScene(), which loads an empty scene and steps one frame.
 */
#include "engine/core/frame.h"
#include "engine/device/device.h"
#include "framework/singleton/persistent_singleton.h"
#include "framework/singleton/scene_singleton.h"
#include "framework/singleton/singleton.h"
#include "framework/singleton/static_coroutine.h"

#include <gmock/gmock.h>

namespace Quorbel::SingletonTest {

struct Lasting : PersistentSingleton<Lasting> {
    // Shows that Instance() already returns this object while it is still being created, and does
    // not make a second one.
    Ref<Lasting> seenWhileCreated;

    void OnCreate() override {
        PersistentSingleton::OnCreate();
        seenWhileCreated = Instance();
    }
};
struct Found : Singleton<Found> {};
struct Local : SceneSingleton<Local> {};

class SingletonBases : public testing::Test {
protected:
    void ChangeScene() {
        // SetSource() hands back the source it replaces, which is put back once the frame has
        // carried out the load.
        auto source = Scenes::SetSource([](const std::string&) { return SceneObject::CreateInert("empty"); });
        Scenes::Load("Empty");
        Engine::Step();
        Scenes::SetSource(source);
    }

    LogCapture log;
    Engine engine;
};

TEST_F(SingletonBases, APersistentOneIgnoresPlacedOnesAndSurvivesScenes) {
    auto placed = SceneObject::Create("placed")->Add<Lasting>();
    Ref<Lasting> instance = Lasting::Instance();
    EXPECT_FALSE(instance == placed);
    EXPECT_TRUE(instance->seenWhileCreated == instance);
    EXPECT_EQ(instance->Name(), "Quorbel.SingletonTest.Lasting");
    EXPECT_EQ(Device::Display().targetFrameRate, 60);

    ChangeScene();
    EXPECT_TRUE(instance && Lasting::Instance() == instance);
    EXPECT_EQ(Scenes::Roots().Count(), 1);
}

TEST_F(SingletonBases, AFoundOneGoesWithItsSceneAndAMadeOneStaysUntilTheQuit) {
    auto first = SceneObject::Create("first")->Add<Found>();
    SceneObject::Create("second")->Add<Found>();
    EXPECT_TRUE(Found::Instance() == first && Found::Instance() == first);
    // Instance() was called twice, but the duplicate is reported once.
    EXPECT_THAT(log.Errors(), testing::ElementsAre("There is more than one Found in the scene."));

    ChangeScene();
    EXPECT_FALSE(first);
    Ref<Found> made = Found::Instance();
    ChangeScene();
    EXPECT_TRUE(made);

    Engine::RequestUnload();
    Engine::Step();
    // After the unload the call returns null and does not make a new instance.
    EXPECT_FALSE(Found::Instance());
}

TEST_F(SingletonBases, ASceneOneDestroysDuplicatesAndMayQuitWhenItGoes) {
    EXPECT_TRUE(Local::Usable() && !Local::Exist());
    Ref<Local> first = Local::I();
    auto duplicate = SceneObject::Create("duplicate");
    duplicate->Add<Local>();
    // Adding the second one destroys its whole object at once, while the first stays in use.
    EXPECT_FALSE(duplicate);
    EXPECT_TRUE(first && Local::I() == first);

    ChangeScene();
    EXPECT_FALSE(Local::Usable());
    // The flag alone ends nothing. The engine unloads when the next scene change takes this
    // instance away.
    Local::I()->SetImmediatelyQuit(true);
    EXPECT_FALSE(Engine::HasUnloaded());
    ChangeScene();
    EXPECT_TRUE(Engine::HasUnloaded());
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("Local")));
}

// Counts the frames it has lived through in the caller's variable, which must outlast the routine.
Routine Count(int* frames, int limit) {
    for (; *frames < limit; ++*frames)
        co_await NextFrame();
}

TEST_F(SingletonBases, TheRoutineHostStopsNestedRoutinesAndDiesAfterAPerformance) {
    int stopped = 0, bystander = 0, performed = 0;
    Ref<StaticCoroutine> host = StaticCoroutine::Instance();
    RoutineHandle handle = host->StartStaticCoroutine(Count(&stopped, 100));
    host->StartStaticCoroutine(Count(&bystander, 100));
    ChangeScene();
    host->StopStaticCoroutine(handle);
    host->StartRoutine(host->Perform(Count(&performed, 3)));

    // ChangeScene() gave both counters one frame, and the first was then stopped at 1. The
    // performance ends after 3 frames and takes the host with it, so the bystander stops at 1 + 3
    // = 4.
    Engine::Step(10);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(performed, 3);
    EXPECT_EQ(bystander, 4);
    EXPECT_FALSE(host);
    EXPECT_TRUE(StaticCoroutine::Instance());
}

}
