/*
 * Plays clips by index for animation events and runs copies of an effect object. The clip lists
 * are taken once, at creation, from the adapter of the chosen game, so that adapter must have
 * filled its lists by then. With no adapter instance the lists stay empty and the events are
 * silent.
 */
#include "games/body/shared/animation_event_controller.h"

#include "games/body/shared/my_body_adapters.h"

namespace Quorbel::MyBody {
namespace {

void PlayAt(const List<Ref<SoundClip>>& clips, int index) {
    if (index >= 0 && index < clips.Count())
        Kapo::BubbleTap::SoundManager::Instance()->PlaySound(clips[index], 1);
}

}

void AnimationEventController::OnCreate() {
    switch (mybodyType) {
    case MyBodyType::DIGEST:
        if (const auto adapter = Dev::MyBodyDigestGameFramework::Instance()) {
            sfxClipList = adapter->LSTSoundDataList();
            locSoundDataList = adapter->LSTLocSoundDataList();
        }
        return;
    case MyBodyType::SKELETONPUZZLE:
        // That adapter has no voices: the puzzle's spoken clips are among its effects.
        if (const auto adapter = Dev::MybodySkeletonPuzzleGameFramework::Instance())
            sfxClipList = locSoundDataList = adapter->LSTSoundDataList();
        return;
    case MyBodyType::NONE:
        return;
    }
}

void AnimationEventController::PlayAudio(int clipIndex) {
    PlayAt(sfxClipList, clipIndex);
}

void AnimationEventController::PlayLanguageAudio(int clipIndex) {
    Log::Info("[AnimationEventController] PlayLanguageAudio : {}", clipIndex);
    PlayAt(locSoundDataList, clipIndex);
}

void AnimationEventController::ActiveEffect() {
    if (!effectObj)
        return;
    // Each call makes its own copy, so effects may overlap and the original is left for the next
    // one.
    const Ref<SceneObject> effect = effectObj->CopyAt(Owner()->Position());
    effect->SetLocalScale(1);
    StartRoutine(AniCorEffect(effect));
}

Routine AnimationEventController::AniCorEffect(Ref<SceneObject> effect) {
    const Ref<Animator> animator = effect->GetInChildren<Animator>();
    if (animator)
        animator->Rebind();
    while (true) {
        // Waiting before the test lets the effect live to the end of a frame even when it has no
        // animator to follow.
        co_await EndOfFrame();
        if (!animator || animator->NormalizedTime() >= 1)
            break;
    }
    effect->Destroy();
}

}
