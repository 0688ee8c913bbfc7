#pragma once

#include "engine/core/event.h"
#include "engine/particles/particle_emitter.h"

namespace Quorbel::InteractiveCore {

class ParticleSystemData;

using ZentroEventParticleSystemData = Event<Ref<ParticleSystemData>>;

/// One pooled instance of an effect. It loses its listeners when it goes back to the pool, and is then lent out again.
/// The setters return the handle, so that they chain.
class ParticleSystemData : public Object {
public:
    using Handle = Ref<ParticleSystemData>;
    using Callback = ZentroEventParticleSystemData::Listener;

    ParticleSystemData(const Ref<ParticleEmitter>& instance, int templateId);

    const Ref<SceneObject> sceneObject;
    const Ref<ParticleEmitter> particleSystem;
    const int templateId;
    ZentroEventParticleSystemData resumedEvent, pausedEvent, updateEvent, stoppedEvent, completedEvent;

    /// The handle that is out of its pool and whose own emitter has that instance id; absent when there is none.
    static Handle GetData(int id);

    bool isPlaying() const { return particleSystem->IsPlaying(); }
    Handle Play();
    /// Only reports the stop: it is the pool, listening, that hides the effect.
    Handle Stop();
    Handle Pause();
    Handle Resume();

    Handle SetActive(bool active);
    Handle SetWorldPosition(Vec3 position);
    /// Through the main camera; z is the distance from it.
    Handle SetScreenPosition(Vec3 position);
    Handle SetViewportPosition(Vec3 position);
    Handle SetRotation(Quat rotation);
    /// Takes the object's pose and becomes its sibling.
    Handle SetTransform(const AnyObject& transform);

    Handle SetOnStop(Callback callback) { return Listen(stoppedEvent, std::move(callback)); }
    Handle SetOnComplete(Callback callback) { return Listen(completedEvent, std::move(callback)); }
    Handle SetOnUpdate(Callback callback) { return Listen(updateEvent, std::move(callback)); }
    Handle SetOnPause(Callback callback) { return Listen(pausedEvent, std::move(callback)); }
    Handle SetOnResume(Callback callback) { return Listen(resumedEvent, std::move(callback)); }
    Handle ClearEvents();

private:
    static Routine OnPlay(Handle data);
    Handle Listen(ZentroEventParticleSystemData& event, Callback callback);

    RoutineHandle onPlay;
};

/// Plays particle effects from templates and reuses the instances. Each scene gets its own on first use.
class ParticleSystemPlayer : public Component {
public:
    CONTENT_FIELDS(ParticleSystemPlayer)

    /// Idle handles by the instance id of their template, oldest first.
    Map<int, List<Ref<ParticleSystemData>>> particleSystemPoolDic;
    List<Ref<ParticleSystemData>> activeDataList;

    static Ref<ParticleSystemPlayer> current();

    /// The effect goes back to its pool when it ends or is stopped.
    Ref<ParticleSystemData> Play(const Ref<ParticleEmitter>& effectTemplate);
    // `id` is the instance id of an effect's own emitter.
    static void Stop(int id);
    static void Pause(int id);
    static void Resume(int id);
    static bool IsPlaying(int id);
    static void StopAll();
    static void PauseAll();
    static void ResumeAll();

    Ref<ParticleSystemData> PopFromPool(const Ref<ParticleEmitter>& effectTemplate);
    void PushToPool(const Ref<ParticleSystemData>& data);

protected:
    void OnDisable() override;
};

}
