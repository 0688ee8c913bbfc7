/*
 * Plays a screen transition by resizing two nested images that share one sprite. Closing grows the
 * cover from nothing while the hole has no size; opening starts from a full cover and grows the
 * hole through it. The routines only add delays around these two steps. Both grow to `maxSize`,
 * which is set at start, so no transition may be played before then.
 */
#include "framework/ui/transition_manager.h"

#include "engine/scene/scenes.h"

namespace Veilshift {
namespace {

/// The grown shape against the screen's longer side.
constexpr float OVERSIZE = 1.25f;
constexpr float HALF_TURN = 180;

Tween Grow(Ref<UiRect> rect, float seconds) {
    return Tween::Size(rect, Vec2::ONE * *TransitionManager::maxSize, seconds).Eased(Ease::InOutQuad);
}

}

Ref<Material> CutoutMaskUI::DrawMaterial() {
    if (!m_cutoutMaterial) {
        // Works on a copy, because the mask test would otherwise change everything else drawn with
        // the same material. The copy is made once and kept, so a later change of `material` has
        // no effect on it.
        m_cutoutMaterial = material ? material->Copy() : Material::Create();
        m_cutoutMaterial->SetFloat(MASK_TEST, OUTSIDE_MASK);
    }
    return m_cutoutMaterial;
}

void TransitionManager::OnCreate() {
    if (Instance) {
        SetEnabled(false); // Its start would overwrite `maxSize`.
        Owner()->Destroy();
        return;
    }
    Instance = this;
    Scenes::KeepAcrossLoads(this);
}

void TransitionManager::OnStart() {
    parentMaskImage->sprite = transitionImage;
    cutoutMask->sprite = transitionImage;
    cutoutMask->color = transitionColor;
    // Each half gets half of the whole: a `transitionTime` of 1 makes closing and opening last 0.5
    // seconds each.
    individualTransitionTime = transitionTime * 0.5f;
    SetupMaxSize();
}

void TransitionManager::SetupMaxSize() {
    screenWidth = transitionCanvas->Width();
    screenHeight = transitionCanvas->Height();
    // A canvas of 1920 by 1080 gives 2400, more than its diagonal of about 2203, so even a round
    // shape covers the corners.
    maxSize = Math::Max(screenWidth, screenHeight) * OVERSIZE;
}

void TransitionManager::PlayTransition(float transitionTime, float startDelay) {
    StartRoutine(PlayTransitionWithDelay(transitionTime, startDelay));
}

Routine TransitionManager::PlayTransitionWithDelay(float transitionTime, float startDelay) {
    // With a time of 3 and a delay of 1, closing runs from second 1 to 2 and opening from 2 to 3.
    const float third = transitionTime / 3;
    co_await Seconds(startDelay);
    StartAnimation(third);
    co_await Seconds(third);
    EndAnimation(third);
}

void TransitionManager::PlayStartHalfTransition(float transitionTime, float startDelay) {
    StartRoutine(PlayStartHalfTransitionWithDelay(transitionTime, startDelay));
}

Routine TransitionManager::PlayStartHalfTransitionWithDelay(float transitionTime, float startDelay) {
    co_await Seconds(startDelay);
    StartAnimation(transitionTime);
}

void TransitionManager::PlayEndHalfTransition(float transitionTime, float startDelay) {
    StartRoutine(PlayEndHalfTransitionWithDelay(transitionTime, startDelay));
}

Routine TransitionManager::PlayEndHalfTransitionWithDelay(float transitionTime, float startDelay) {
    co_await Seconds(startDelay);
    EndAnimation(transitionTime);
}

void TransitionManager::StartAnimation(std::optional<float> totalTime) {
    Close(totalTime.value_or(individualTransitionTime), true);
}

Tween TransitionManager::StartAnimationForLoad(std::optional<float> totalTime, bool playSound) {
    // `Close` turns the cover from its present angle to 180 degrees, so starting from zero gives
    // the full half turn.
    maskRect->Owner()->SetRotation(Quat::IDENTITY);
    return Close(totalTime.value_or(individualTransitionTime), playSound);
}

Tween TransitionManager::Close(float seconds, bool playSound) {
    maskRect->SetSizeDelta(Vec2::ZERO);
    parentMaskRect->SetSizeDelta(Vec2::ZERO);
    if (playSound)
        PlayTransitionSound();

    const Tween closing = Tween::Sequence(this).Append(Grow(maskRect, seconds));
    if (rotation) {
        const Ref<SceneObject> cover = maskRect->Owner();
        const auto turn = [cover](float degrees) { cover->SetEuler({0, 0, degrees}); };
        // Joined, not appended: the turn runs alongside the growth, and the whole tween lasts
        // `seconds`.
        closing.Join(Tween::Value(cover, cover->Euler().z, HALF_TURN, seconds, turn).Eased(Ease::InOutQuad));
    }
    return closing;
}

void TransitionManager::EndAnimation(std::optional<float> totalTime) {
    const float seconds = totalTime.value_or(individualTransitionTime);
    // The cover is set to full size outright, so an opening also works when no closing came before
    // it.
    maskRect->SetSizeDelta(Vec2::ONE * *maxSize);
    parentMaskRect->SetSizeDelta(Vec2::ZERO);
    // An earlier opening may have left the hole turned by 180 degrees.
    parentMaskRect->Owner()->SetRotation(Quat::IDENTITY);
    Grow(parentMaskRect, seconds);
    if (rotation)
        Tween::RotateZ(parentMaskRect, HALF_TURN, seconds).Eased(Ease::InOutQuad);
}

void TransitionManager::PlayTransitionSound() {
    const Ref<SoundSource> source = Owner()->GetOrAdd<SoundSource>();
    if (transitionSoundClip)
        source->SetClip(transitionSoundClip);
    // Without a clip of its own the manager plays the one already on the source, and with neither
    // it stays silent.
    if (source->Clip())
        source->Play();
}

}
