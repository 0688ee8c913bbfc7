/*
 * Carries one effect instance through play, pause, stop and its return to the pool, reporting each
 * step through events that receive the handle. `Play` starts the emitter and a routine on the
 * current player, which raises the update event each frame until the emitter no longer plays, then
 * the completed event. `SetActive` keeps the player's active list, which `GetData` searches, in
 * step with the object.
 */
#include "engine/render/camera.h"
#include "framework/effects/particle_system_player.h"

namespace Quorbel::InteractiveCore {

using Handle = ParticleSystemData::Handle;

ParticleSystemData::ParticleSystemData(const Ref<ParticleEmitter>& instance, int templateId)
    : sceneObject(instance->Owner()), particleSystem(instance), templateId(templateId) {}

Handle ParticleSystemData::GetData(int id) {
    return ParticleSystemPlayer::current()->activeDataList.Find(
        [id](const Handle& data) { return data->particleSystem && data->particleSystem->InstanceId() == id; });
}

Handle ParticleSystemData::Play() {
    particleSystem->Play();
    onPlay = ParticleSystemPlayer::current()->StartRoutine(OnPlay(this));
    return this;
}

Handle ParticleSystemData::Stop() {
    // Holds a reference for the whole call: a listener takes this handle off the active list,
    // which may be its only other owner.
    const Handle self = this;
    onPlay.Stop();
    stoppedEvent.Invoke(self);
    return self;
}

Handle ParticleSystemData::Pause() {
    // With the routine ended, a paused effect raises neither updates nor completion.
    onPlay.Stop();
    particleSystem->Pause();
    pausedEvent.Invoke(this);
    return this;
}

Handle ParticleSystemData::Resume() {
    if (particleSystem->IsPaused()) {
        // Starts a new routine, since `Pause` ended the former one.
        Play();
        resumedEvent.Invoke(this);
    }
    return this;
}

Handle ParticleSystemData::SetActive(bool active) {
    const Handle self = this;
    sceneObject->SetActive(active);
    // Rewinds, so that a reused instance doesn't go on from where its last run ended.
    particleSystem->SetPlaybackTime(0);
    if (active) {
        ParticleSystemPlayer::current()->activeDataList.Add(self);
    } else {
        // The pool's own listeners go too. `ParticleSystemPlayer::Play` adds them on every loan,
        // so leftovers would push the handle back twice.
        ClearEvents();
        ParticleSystemPlayer::current()->activeDataList.Remove(self);
    }
    return self;
}

Handle ParticleSystemData::SetWorldPosition(Vec3 position) {
    sceneObject->SetPosition(position);
    return this;
}

Handle ParticleSystemData::SetScreenPosition(Vec3 position) {
    return SetWorldPosition(Camera::Main()->ScreenToWorld(position));
}

Handle ParticleSystemData::SetViewportPosition(Vec3 position) {
    return SetWorldPosition(Camera::Main()->ViewportToWorld(position));
}

Handle ParticleSystemData::SetRotation(Quat rotation) {
    sceneObject->SetRotation(rotation);
    return this;
}

Handle ParticleSystemData::SetTransform(const AnyObject& transform) {
    sceneObject->SetPosition(transform->Position());
    sceneObject->SetRotation(transform->Rotation());
    sceneObject->SetLocalScale(transform->LocalScale());
    // Comes last and keeps the world pose, so the position and rotation set above survive the
    // change of parent.
    sceneObject->SetParent(transform->Parent(), Keep::WorldPose);
    return this;
}

Handle ParticleSystemData::ClearEvents() {
    for (auto* event : {&resumedEvent, &pausedEvent, &updateEvent, &stoppedEvent, &completedEvent})
        event->Clear();
    return this;
}

// The handle is taken by value and lives in the routine, which keeps the data alive between
// frames.
Routine ParticleSystemData::OnPlay(Handle data) {
    while (data->isPlaying()) {
        data->updateEvent.Invoke(data);
        co_await NextFrame();
    }
    data->completedEvent.Invoke(data);
}

Handle ParticleSystemData::Listen(ZentroEventParticleSystemData& event, Callback callback) {
    event.Add(std::move(callback));
    return this;
}

}
