/*
 * Lends out effect instances from one pool per template and takes them back when they complete or
 * stop. `Play` takes an idle instance, or copies the template when there is none, and has both
 * events call `PushToPool`, so the handle triggers its own return. The calls by id search the
 * active handles only, and do nothing for an id that isn't among them.
 */
#include "framework/effects/particle_system_player.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace Quorbel::InteractiveCore {
namespace {

using Handle = ParticleSystemData::Handle;

PerRun<Ref<ParticleSystemPlayer>> s_current;

/// A copy, since stopping a handle takes it off the list.
List<Handle> ActiveNow() {
    return ParticleSystemPlayer::current()->activeDataList;
}

}

// `OnDisable` clears the pointer, so the next call after that builds a new player.
Ref<ParticleSystemPlayer> ParticleSystemPlayer::current() {
    if (!s_current)
        s_current = SceneObject::Create("Particle System Player")->Add<ParticleSystemPlayer>();
    return *s_current;
}

Handle ParticleSystemPlayer::Play(const Ref<ParticleEmitter>& effectTemplate) {
    const auto pushToPool = [player = Ref(this)](Handle data) { player->PushToPool(data); };
    // The listeners are in place before the effect starts, so one that ends at once still goes
    // back.
    return PopFromPool(effectTemplate)->SetOnComplete(pushToPool)->SetOnStop(pushToPool)->Play();
}

void ParticleSystemPlayer::Stop(int id) {
    if (const Handle data = ParticleSystemData::GetData(id))
        data->Stop();
}

void ParticleSystemPlayer::Pause(int id) {
    if (const Handle data = ParticleSystemData::GetData(id))
        data->Pause();
}

void ParticleSystemPlayer::Resume(int id) {
    if (const Handle data = ParticleSystemData::GetData(id))
        data->Resume();
}

bool ParticleSystemPlayer::IsPlaying(int id) {
    const Handle data = ParticleSystemData::GetData(id);
    return data && data->isPlaying();
}

void ParticleSystemPlayer::StopAll() {
    for (const Handle& data : ActiveNow())
        data->Stop();
}

void ParticleSystemPlayer::PauseAll() {
    for (const Handle& data : ActiveNow())
        data->Pause();
}

void ParticleSystemPlayer::ResumeAll() {
    for (const Handle& data : ActiveNow())
        data->Resume();
}

Handle ParticleSystemPlayer::PopFromPool(const Ref<ParticleEmitter>& effectTemplate) {
    // The template's id, which the handle keeps as `templateId`. `Stop`, `Pause` and `Resume` take
    // the id of the copy instead.
    const int key = effectTemplate->InstanceId();
    if (!particleSystemPoolDic.Contains(key)) {
        particleSystemPoolDic.Add(key, {});
        Log::Info("Creat pool");
    }
    if (!particleSystemPoolDic[key].Empty())
        return particleSystemPoolDic[key].TakeAt(0)->SetActive(true);
    // A new copy doesn't pass through `SetActive`, so it joins the active list here; a reused one
    // joins inside `SetActive(true)`.
    return activeDataList.Add(Make<ParticleSystemData>(CopyOf(effectTemplate, Owner()), key));
}

void ParticleSystemPlayer::PushToPool(const Handle& data) {
    if (!particleSystemPoolDic.Contains(data->templateId)) {
        Log::Error("파티클 키가 존재하지 않습니다.");
        return;
    }
    // The returned handle holds the effect between leaving the active list and entering the pool.
    const Handle idle = data->SetActive(false);
    particleSystemPoolDic[idle->templateId].Add(idle);
}

void ParticleSystemPlayer::OnDisable() {
    StopAllRoutines();
    // A player disabled after another has taken its place must not clear the newer one.
    if (*s_current == this)
        s_current = nullptr;
}

}
