/*
 * Turns holding a finger on the truck into garbage eaten piece by piece, with a guide for an idle
 * child. Touch callbacks set flags and drive the animators, while GarbageTruckGameManager::OnFrame
 * adds up the held time, takes the pieces and decides when the part is over. The count
 * garbageIndex ties the display together: dust alpha, gauge fill and icon position are each worked
 * out from it as absolute targets. After the end animation is triggered, clip events close this
 * part and start the sorting part.
 */
#include "games/rescue/recycling/garbage_truck.h"

namespace Quorbel::Recycling {
namespace {

GameSeparateRecycling& Game() {
    return *GameSeparateRecycling::I.Get();
}

void StopParticles(const Ref<ParticleEmitter>& particles) {
    if (particles)
        particles->Stop();
}

}

void GarbageTruckBackgroundAnimatorController::PlayShakeAnimation(bool isShake) {
    animator->SetBool(IS_SHAKE, isShake);
}

void GarbageTruckAnimatorController::OnCreate() {
    animator = Get<Animator>();
    isTouch = prevIsTouch = isGuideActive = isGameEnd = false;
    fingerGuide->SetActive(false);
    dustTransition->SetActive(false);
    StopParticles(tornadoParticleEffect);
    StopParticles(cleaningParticleEffect);
}

// Compares isTouch with the value last seen, so the reactions to a touch or a release run once per
// change. The timer is zeroed at the touch and stands still while held, so the guide comes
// glowTimer seconds after the release: with 3, a finger lifted at 10 s brings it at about 13 s.
// isGuideActive keeps the voice loop from being started again on each later frame.
void GarbageTruckAnimatorController::OnFrame() {
    if (isGameEnd) {
        StopParticles(tornadoParticleEffect);
        tornadoParticleEffect->Owner()->SetActive(false);
        return;
    }
    if (isTouch != prevIsTouch) {
        if (isTouch) {
            timer = 0;
            Game().StopFingerGuideSound();
            animator->SetBool(ISNOTTOUCH, false);
            fingerGuide->SetActive(false);
            isGuideActive = false;
        } else {
            animator->SetBool(ISEAT, false);
            StopParticles(tornadoParticleEffect);
        }
        prevIsTouch = isTouch;
    }
    if (!isTouch) {
        timer += Time::Delta();
        if (timer >= glowTimer && !isGuideActive) {
            animator->SetBool(ISNOTTOUCH, true);
            fingerGuide->SetActive(true);
            Game().PlayFingerGuideSoundLoop();
            isGuideActive = true;
        }
    }
}

void GarbageTruckAnimatorController::IsTouch(bool touch) {
    if (isGameEnd)
        return;
    // A touch that begins and ends between two frames leaves OnFrame no change to see, so the
    // eating flag and the tornado are also handled here.
    isTouch = touch;
    animator->SetBool(ISEAT, touch);
    if (!touch)
        StopParticles(tornadoParticleEffect);
}

void GarbageTruckAnimatorController::PlayTruckEndAnimation() {
    if (isGameEnd)
        return;
    Log::Info("Truck Animation Done");
    isGameEnd = true;
    animator->SetTrigger(DOEND);
}

void GarbageTruckAnimatorController::EndGarbageEatStart() {
    tornadoParticleEffect->Play();
}

void GarbageTruckAnimatorController::StartGarbageTruckEatingIdle() {
    Game().PlayRecyclingTruckEatSound();
}

void GarbageTruckAnimatorController::PlayGarbageTruckEatEnd() {
    cleaningParticleEffect->Play();
    Game().PlayRecyclingTruckSESound();
}

void GarbageTruckAnimatorController::PlayGarbageTruckOut() {
    Game().PlayGarbageTruckMovingSound();
    dustTransition->SetActive(true);
    Game().EndFirstGame();
}

void GarbageTruckAnimatorController::EndGarbageTruckOut() {
    Game().StartSecondGame();
}

void GarbageTruckGameManager::OnCreate() {
    isTouchBen = isDragging = isGameEnd = false;
    garbageIndex = 0;
    lastGarbageTimer = 0;
    garbageTruckAnimatorController = Get<GarbageTruckAnimatorController>();
    garbageTruckTouchReceiver = Get<TouchReciever>();
}

void GarbageTruckGameManager::OnStart() {
    SetTouchReceiver(garbageTruckTouchReceiver);
}

void GarbageTruckGameManager::SetTouchReceiver(Ref<TouchReciever> touchReceiver) {
    touchReceiver
        ->SetOnTouchBegin([this](Touch) {
            if (isGameEnd || isTouchBen)
                return;
            isTouchBen = true;
            garbageTruckAnimatorController->IsTouch(true);
        })
        ->SetOnTouchDrag([this](Touch) {
            if (isGameEnd)
                return;
            isDragging = true;
            Vibrator::Vibrate();
            garbageTruckAnimatorController->IsTouch(true);
            garbageTruckBGAnimator->PlayShakeAnimation(true);
        })
        ->SetOnTouchEnd([this](Touch) {
            if (isGameEnd)
                return;
            isTouchBen = isDragging = false;
            garbageTruckAnimatorController->IsTouch(false);
            garbageTruckBGAnimator->PlayShakeAnimation(false);
        });
}

void GarbageTruckGameManager::OnFrame() {
    if (isGameEnd)
        return;
    const float deltaTime = Time::Delta();
    // Tested ahead of the drag check, so the part ends a little over 0.4 s after the last piece
    // even if the finger has been lifted.
    if (garbageIndex >= garbageAnimator.Count()) {
        lastGarbageTimer += deltaTime;
        if (lastGarbageTimer > LAST_GARBAGE_WAIT) {
            SetDustAlpha(0);
            Game().CompleteGatheringTrashSound();
            garbageTruckAnimatorController->PlayTruckEndAnimation();
            // The touch-end callback returns early once isGameEnd is set, so a shake still running
            // has to be stopped here.
            garbageTruckBGAnimator->PlayShakeAnimation(false);
            isGameEnd = true;
            return;
        }
    }
    if (!isDragging) {
        for (const auto& garbage : garbageAnimator)
            garbage->SetBool(ISIDLE, false);
        return;
    }
    // Held time adds up over touches: it is not reset when the finger lifts.
    draggingTime += deltaTime;
    // Held for 0.3 s and later for 0.21 s, the total of 0.51 passes 0.5 and takes a piece. The
    // reset below drops the excess, so a long frame still takes one piece only.
    if (draggingTime > catchGarbageTimeInterval) {
        if (garbageIndex < garbageAnimator.Count())
            garbageAnimator[garbageIndex]->SetBool(IN, true);
        for (const auto& garbage : garbageAnimator)
            garbage->SetBool(ISIDLE, true);
        // Raised before the fade and the gauge start, since both need the number of pieces eaten,
        // which is 1 after the first.
        ++garbageIndex;
        Game().PlayGatheringTrashSound();
        StartRoutine(DustFadeOut());
        (*GarbageTruckFirstGameUIManager::I)->UpdateProgressBarUI(garbageIndex);
        draggingTime = 0;
    }
}

// Fades from the present alpha towards 1 minus 0.072 per piece: 0.784 after three. From 14 pieces
// on the target is below zero, hence the clamp. By default a fade (0.45 s) is shorter than the
// catch interval (0.5 s); if it were longer, two fades could run at once and overwrite each
// other's alpha.
Routine GarbageTruckGameManager::DustFadeOut() {
    const float startAlpha = dustSR->color.a;
    const float targetAlpha = 1 - dustTransparentInterval * float(garbageIndex);
    float elapsed = 0;
    while (elapsed < DUST_FADE_SECONDS) {
        SetDustAlpha(Math::Clamp(startAlpha + (targetAlpha - startAlpha) * elapsed / DUST_FADE_SECONDS, 0.0f, 1.0f));
        elapsed += Time::Delta();
        co_await NextFrame();
    }
}

void GarbageTruckGameManager::SetDustAlpha(float alpha) {
    Color color = dustSR->color;
    color.a = alpha;
    dustSR->color = color;
}

// Starts from the fill now shown, so a call during a running fill redirects it without a jump.
void GarbageTruckGauge::StartFill(int index) {
    time = 0;
    startFill = img->FillAmount();
    fillStep = index;
    isFilling = true;
}

void GarbageTruckGauge::OnFrame() {
    if (!isFilling)
        return;
    time += Time::Delta();
    // Worked out from the step count, not from the starting fill, so an interrupted fill loses no
    // progress: step 3 ends at 0.216 wherever it began.
    const float target = FILL_STEP * float(fillStep);
    if (time >= STEP_SECONDS) {
        img->SetFillAmount(target);
        isFilling = false;
        return;
    }
    const float t = Math::Clamp(time / STEP_SECONDS, 0.0f, 1.0f);
    img->SetFillAmount(startFill + (target - startFill) * t);
}

// Moves along x as the gauge fills: step 3 ends at x = 168.9, while y stays as it was when the
// move began.
void GarbageTruckUIIcon::StartMove(int index) {
    time = 0;
    startPos = rt->AnchoredPosition();
    moveStep = index;
    isMoving = true;
}

void GarbageTruckUIIcon::OnFrame() {
    if (!isMoving)
        return;
    time += Time::Delta();
    const float target = MOVE_STEP * float(moveStep);
    if (time >= STEP_SECONDS) {
        rt->SetAnchoredPosition({target, startPos.y});
        isMoving = false;
        return;
    }
    const float t = Math::Clamp(time / STEP_SECONDS, 0.0f, 1.0f);
    rt->SetAnchoredPosition({startPos.x + (target - startPos.x) * t, startPos.y});
}

void GarbageTruckFirstGameUIManager::OnCreate() {
    if (!I)
        I = Ref<GarbageTruckFirstGameUIManager>(this);
}

void GarbageTruckFirstGameUIManager::UpdateProgressBarUI(int index) {
    garbageTruckIcon->StartMove(index);
    truckGauge->StartFill(index);
}

void FixedContentPosition::OnStart() {
    rectTransform = UiRect::Of(Owner());
    initialWorldPosition = Position();
}

// The position is taken once in OnStart, so placement before that counts and any later move is
// undone here.
void FixedContentPosition::OnLateFrame() {
    SetPosition(initialWorldPosition);
}

void UIXOffsetFollower::OnLateFrame() {
    if (!target)
        return;
    rectTransform->SetAnchoredPosition({target->AnchoredPosition().x + offset, rectTransform->AnchoredPosition().y});
}

}
