/*
 * Plays clips, shows effects and switches scene objects off, picking each by index or by name. A
 * clip or object that isn't found is passed over quietly, and a bad index in a filled list only
 * logs a line. Effects run as routines on copies of their templates, and each component joins the
 * scene's pool, if there is one, when created.
 */
#include "framework/effects/action_in_animation.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/scenes.h"
#include "framework/sound/sound_player.h"

namespace Quorbel {
namespace {

constexpr float NEARLY_DONE = 0.95f;
constexpr float DESTROY_DELAY = 0.5f;

void PlayIfFound(const Ref<SoundClip>& clip) {
    if (clip)
        SoundPlayer::Instance()->Play(clip, 1);
}

}

void ActionInAnimation::ActiveFX(int index) {
    if (m_lstFX.Empty())
        return;
    if (!m_lstFX.HasIndex(index)) {
        Log::Info("[Talking] fx list out of range");
        return;
    }
    Log::Info("[Debug] call active fx");
    // Index 2 appears at the object named "fxObj_2", or at the origin without one.
    const Ref<SceneObject> place = Scenes::Find(Format("fxObj_{}", index));
    StartRoutine(ShowEffect(m_lstFX[index], place ? place->Position() : Vec3::ZERO));
}

void ActionInAnimation::PlayAudioClipName(const std::string& clipName) {
    PlayIfFound(FindClipInList(clipName, m_lstAudioClip));
}

void ActionInAnimation::PlayLocAudioClipName(const std::string& clipName) {
    PlayIfFound(FindClipInList(clipName, m_lstLocAudioClip));
}

void ActionInAnimation::PlayAudioClip(int index) {
    if (m_lstAudioClip.HasIndex(index))
        PlayIfFound(m_lstAudioClip[index]);
    else if (!m_lstAudioClip.Empty())
        Log::Info("[Talking] ani audio list out of range");
}

void ActionInAnimation::DisableObj() {
    SetActive(false);
}

void ActionInAnimation::DisableOtherObj(const std::string& objName) {
    if (const Ref<SceneObject> other = Scenes::Find(objName))
        other->SetActive(false);
}

Ref<SoundClip> ActionInAnimation::FindClipInList(const std::string& clipName, const List<Ref<SoundClip>>& lstClip) {
    // Empty slots are skipped before a name is read.
    return lstClip.Find([&](const Ref<SoundClip>& clip) { return clip && clip->name == clipName; });
}

void ActionInAnimation::OnCreate() {
    if (const auto pool = Scenes::FindComponent<ActionInAnimationPool>())
        pool->AddItem(this);
}

Routine ActionInAnimation::ShowEffect(Ref<SceneObject> effectTemplate, Vec3 position) {
    const Ref<SceneObject> effect = effectTemplate->CopyAt(position);
    const auto emitter = effect->Child(0)->Get<ParticleEmitter>();
    const auto animator = effect->Child(0)->Get<Animator>();
    effect->SetActive(true);
    // An emitter decides alone when there is one; otherwise the animator holds the effect until
    // its time passes 0.95. With neither, the effect is hidden without waiting a frame.
    while (emitter ? emitter->IsPlaying() : animator && animator->NormalizedTime() <= NEARLY_DONE)
        co_await NextFrame();
    effect->SetActive(false);
    effect->Destroy(DESTROY_DELAY);
}

void ActionInAnimationPool::RemoveItem(const Ref<ActionInAnimation>& item) {
    if (m_lstActionPool.Empty())
        Log::Info("[ActionInAnimationPool] Empty pool list");
    else
        m_lstActionPool.Remove(item);
}

void ActionInAnimationPool::RemoveItem(int index) {
    if (m_lstActionPool.HasIndex(index))
        RemoveItem(Ref(m_lstActionPool[index]));
    else
        Log::Info("[ActionInAnimationPool] Out of range pool list");
}

}
