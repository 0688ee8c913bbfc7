/*
 * Small components that each do one job for the object they sit on: a gravity of its own, the
 * choice of one scene among several, and the start of package work.
 */
#include "framework/props/small_props.h"

#include "engine/packages/packages.h"
#include "framework/game/run_game_setting.h"

namespace Quorbel {
namespace {

/// Awaited, so that a failure reaches the log.
template <class T>
Routine SeeThrough(Task<T> task) {
    co_await task;
}

}

void GravityScale::OnCreate() {
    m_body = Get<Body3D>();
    // Otherwise the engine's gravity would be added to this one.
    m_body->useGravity = false;
}

void GravityScale::OnStep() {
    // As an acceleration it does not depend on the body's mass: a scale of 2 gives -19.62.
    m_body->AddAcceleration({0, globalGravity * gravityScale, 0});
}

void AdressableManager::OnStart() {
    StartRoutine(SeeThrough(Packages::Initialize()));
}

void TopicChoice::OnCreate() {
    const List<Ref<SceneObject>> scenes = OwnerObject().Children();
    if (scenes.Empty())
        return;
    Ref<SceneObject> kept =
        scenes.Find([](const Ref<SceneObject>& scene) { return scene->name == *RunGameSetting::GameTopic; });
    if (!kept)
        kept = scenes.Find([](const Ref<SceneObject>& scene) { return scene->name == *RunGameSetting::ResKey; });
    if (!kept)
        kept = scenes[0];
    if (takesName)
        OwnerObject().name = kept->name;
    for (const Ref<SceneObject>& scene : scenes) {
        // Compared by object, not by name, so a second child with the same name goes too.
        if (scene != kept)
            scene->Destroy();
    }
    kept->SetActive(true);
}

void AdressableTest::OnStart() {
    StartRoutine(SeeThrough(Packages::Instantiate(assetRefernce)));
}

}
