#pragma once

#include "games/body/hospital/hospital_base_game_framework.h"

namespace Quorbel::Hospital {

/// The idle hint of a doctor's tool: once the tool has been offered and left alone for 3 s, its glow shows with a
/// sound, and a finger rests beside it or slides from there to the first shown target, over and over. Any activity on
/// the tool hides the hint and starts the count again.
class ToolGlowGuide : public Component {
public:
    enum class FingerGuideMode { Static = 0, Drag = 1 };

    static constexpr float GlowDelay = 3.0f;
    /// The slide ends this far below the target, in the finger's parent, so that the fingertip rather than the hand
    /// lands on it.
    static constexpr Vec3 FINGER_END_SHIFT{0, -2, 0};

    Ref<SpriteRenderer> glowSprite;
    Ref<SceneObject> fingerObj;
    FingerGuideMode fingerGuideMode = FingerGuideMode::Static;
    float fingerDragDuration = 0.8f;
    float fingerDragPauseDuration = 0.25f;
    List<Ref<SceneObject>> fingerDragEndTargets;
    CONTENT_FIELDS(ToolGlowGuide, glowSprite, fingerObj, fingerGuideMode, fingerDragDuration, fingerDragPauseDuration,
                   fingerDragEndTargets)

    bool showGlow = false;
    float lastDragActivityTime = 0;
    KeptSound glowAudioSource;
    RoutineHandle fingerDragCoroutine;
    Vec3 initialFingerLocalPosition;
    bool hasInitialFingerPosition = false;

    void StartGlowTimer();
    void StopGlowTimer();
    void ResetGlowTimer();

    void ShowGlowGuide();
    void HideGlowGuide();
    void ShowFingerGuide();
    void HideFingerGuide();
    void RestartFingerGuide();
    void StopFingerDragCoroutine();
    Routine FingerDragLoop();
    bool TryGetVisibleEndTargetPosition(Vec3& localPosition) const;
    Vec3 ConvertWorldToFingerParentLocal(Vec3 world) const;
    void CacheInitialFingerPositionIfNeeded();

    bool IsGlowShown() const { return glowSprite && glowSprite->Owner()->IsActiveSelf(); }

protected:
    void OnCreate() override { CacheInitialFingerPositionIfNeeded(); }
    void OnFrame() override;
    void OnDisable() override { StopFingerDragCoroutine(); }

private:
    bool FingerShown() const { return fingerObj && fingerObj->IsActive(); }
};

}
