/*
 * Times a tool's idle hint and moves its guiding finger. `OnFrame` compares the time since the
 * last activity with the delay and shows the glow, which brings the finger and, in drag mode, the
 * sliding routine with it. Starting, stopping or resetting the timer hides them all again, but a
 * reset leaves `showGlow` as it was, so it cannot turn on a hint that was stopped.
 */
#include "games/body/hospital/tool_glow_guide.h"

namespace Quorbel::Hospital {

void ToolGlowGuide::StartGlowTimer() {
    showGlow = true;
    lastDragActivityTime = Time::Now();
    HideGlowGuide();
}

void ToolGlowGuide::StopGlowTimer() {
    showGlow = false;
    lastDragActivityTime = Time::Now();
    HideGlowGuide();
}

void ToolGlowGuide::ResetGlowTimer() {
    lastDragActivityTime = Time::Now();
    HideGlowGuide();
}

void ToolGlowGuide::OnFrame() {
    if (showGlow && glowSprite && !IsGlowShown() && Time::Now() - lastDragActivityTime >= GlowDelay)
        ShowGlowGuide();
}

void ToolGlowGuide::ShowGlowGuide() {
    if (!glowSprite || IsGlowShown())
        return;
    glowSprite->Owner()->SetActive(true);
    ShowFingerGuide();
    if (const Ref<HospitalBaseGameFramework> game = *HospitalBaseGameFramework::instance)
        glowAudioSource.Keep(game->PlaySound("glow"));
}

void ToolGlowGuide::HideGlowGuide() {
    if (glowSprite)
        glowSprite->Owner()->SetActive(false);
    HideFingerGuide();
    glowAudioSource.Stop();
}

void ToolGlowGuide::ShowFingerGuide() {
    if (!fingerObj)
        return;
    CacheInitialFingerPositionIfNeeded();
    fingerObj->SetActive(true);
    RestartFingerGuide();
}

void ToolGlowGuide::HideFingerGuide() {
    StopFingerDragCoroutine();
    if (fingerObj)
        fingerObj->SetActive(false);
}

void ToolGlowGuide::RestartFingerGuide() {
    StopFingerDragCoroutine();
    if (!FingerShown())
        return;
    // A slide may have been cut off halfway, so the finger goes back to its resting place first.
    if (hasInitialFingerPosition)
        fingerObj->SetLocalPosition(initialFingerLocalPosition);
    if (fingerGuideMode == FingerGuideMode::Drag)
        fingerDragCoroutine = StartRoutine(FingerDragLoop());
}

void ToolGlowGuide::StopFingerDragCoroutine() {
    fingerDragCoroutine.Stop();
    fingerDragCoroutine = nullptr;
}

Routine ToolGlowGuide::FingerDragLoop() {
    if (!hasInitialFingerPosition) {
        fingerDragCoroutine = nullptr;
        co_return;
    }
    const Vec3 start = initialFingerLocalPosition;
    while (showGlow && FingerShown() && fingerGuideMode == FingerGuideMode::Drag) {
        Vec3 end;
        // The target is looked up anew for each slide, so one that has been hidden gives way to
        // the next in the list. With none showing, the loop must still wait a frame, or it would
        // spin without yielding.
        if (!TryGetVisibleEndTargetPosition(end)) {
            co_await EndOfFrame();
            continue;
        }
        // A zero or negative duration becomes 0.01 s, so the slide still runs for a frame and the
        // division below stays valid.
        const float duration = Math::Max(fingerDragDuration, 0.01f);
        for (float elapsed = 0; elapsed < duration && FingerShown();) {
            elapsed += Time::Delta();
            // At 0.4 s of a 0.8 s slide the finger is halfway. The clamp stops a long last frame
            // from carrying it past the end.
            fingerObj->SetLocalPosition(Vec3::Lerp(start, end + FINGER_END_SHIFT, Math::Clamp01(elapsed / duration)));
            co_await EndOfFrame();
        }
        const float pause = Math::Max(fingerDragPauseDuration, 0.0f);
        for (float rested = 0; pause > 0 && rested < pause && FingerShown();) {
            rested += Time::Delta();
            co_await EndOfFrame();
        }
        if (FingerShown())
            fingerObj->SetLocalPosition(start);
        co_await EndOfFrame();
    }
    fingerDragCoroutine = nullptr;
}

bool ToolGlowGuide::TryGetVisibleEndTargetPosition(Vec3& localPosition) const {
    for (const Ref<SceneObject>& target : fingerDragEndTargets) {
        if (target && target->IsActive()) {
            localPosition = ConvertWorldToFingerParentLocal(target->Position());
            return true;
        }
    }
    return false;
}

Vec3 ToolGlowGuide::ConvertWorldToFingerParentLocal(Vec3 world) const {
    // The finger is moved by local position, so the target has to be expressed in its parent's
    // space; without a parent, world and local are the same.
    const Ref<SceneObject> parent = fingerObj ? fingerObj->Parent() : nullptr;
    return parent ? parent->ToLocal(world) : world;
}

void ToolGlowGuide::CacheInitialFingerPositionIfNeeded() {
    // Read once only: after a slide has begun, the finger's current position is no longer its
    // resting place.
    if (hasInitialFingerPosition || !fingerObj)
        return;
    initialFingerLocalPosition = fingerObj->LocalPosition();
    hasInitialFingerPosition = true;
}

}
