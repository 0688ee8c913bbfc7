/*
 * Turns touches and collisions into progress for the doctor games. Tools restart or stop their
 * idle hint as they are shown, dragged, released and put away. Triggers match colliders by part of
 * their name: the tweezers' tip starts step 2, water hits a germ, and the swab's tip smears a sore
 * spot. Germs and sore spots count their own hits or strokes, play an animation for each, and
 * report to the game once, after the last. The swab and the germ base class also serve the monkey
 * game.
 */
#include "games/body/hospital/turtle_tools.h"

namespace Quorbel::Hospital {
namespace {

using Names = TurtleGameSoundName;

bool NameHas(const Ref<Collider2D>& collider, std::string_view text) {
    return collider && collider->Name().find(text) != std::string::npos;
}

Ref<SoundSource> PlayOnRunningGame(const std::string& sound) {
    const Ref<HospitalBaseGameFramework> game = *HospitalBaseGameFramework::instance;
    // Without a running game there is no sound and the result is null.
    return game ? game->PlaySound(sound) : nullptr;
}

/// The seconds that each of the three hit clips is given.
constexpr float HIT_SECONDS[] = {1.18f, 1.14f, 0.45f};

}

void HospitalTool::OnEnable() {
    Drag::OnEnable();
    if (glowGuide)
        glowGuide->StartGlowTimer();
}

void HospitalTool::OnDisable() {
    PutAway();
}

void HospitalTool::PutAway() {
    // Locked at once, since the tool stays visible while its leaving animation plays.
    dragLock = true;
    if (glowGuide)
        glowGuide->StopGlowTimer();
}

void HospitalTool::OnPointerDragged(const PointerEvent& event) {
    Drag::OnPointerDragged(event);
    if (glowGuide)
        glowGuide->ResetGlowTimer();
}

void HospitalTool::TouchBegin() {
    Drag::TouchBegin();
    if (fingerGuideObj)
        fingerGuideObj->SetActive(false);
    // The hint stays off for as long as the tool is held; `TouchEnd` starts a fresh 3 s count.
    if (glowGuide)
        glowGuide->StopGlowTimer();
}

void HospitalTool::TouchEnd() {
    Drag::TouchEnd();
    if (glowGuide)
        glowGuide->StartGlowTimer();
}

void TurtleStrawTrigger::OnOverlapStay(Ref<Collider2D> other) {
    stayTime += Time::Delta();
    if (stayTime <= HOLD_SECONDS || !NameHas(other, TIP) || !tweezersCtrl || !tweezersCtrl->IsActive())
        return;
    PlayOnRunningGame(Names::HOLD);
    // Hiding the tweezers also ends the trigger's work: later overlap calls fail the `IsActive`
    // check above.
    tweezersCtrl->SetActive(false);
    if (trayObj)
        trayObj->SetActive(false);
    if (const Ref<TurtleGameManager> game = TurtleGameManager::instance())
        game->GameStep2();
}

void TurtleSprayCtrl::TouchBegin() {
    HospitalTool::TouchBegin();
    if (animator)
        animator->Play(ANI_ON);
}

void TurtleSprayCtrl::TouchEnd() {
    HospitalTool::TouchEnd();
    if (animator)
        animator->Play(ANI_IDLE);
}

void TurtleSprayCtrl::Hide() {
    PutAway();
    StartRoutine(HideCoroutine());
}

Routine TurtleSprayCtrl::HideCoroutine() {
    if (animator)
        animator->Play(ANI_DISAPPEAR);
    co_await Seconds(1);
    // Hidden only after the 1 s given to the disappearing clip.
    SetActive(false);
}

void TurtleSprayAnimationEvent::Show() {
    if (waterObj)
        waterObj->SetActive(true);
    PlayOnRunningGame(Names::TURTLE_WATERING_CAN);
}

void TurtleSprayAnimationEvent::Hide() {
    if (waterObj)
        waterObj->SetActive(false);
}

void HospitalGerm::PlaySprayAnimation() {
    // Hits past the total are refused, so the death sequence is not restarted and the germ reports
    // once. With a total of 3, the third hit kills and a fourth does nothing.
    if (curDesCount >= totalDesCount)
        return;
    curDesCount += 1;
    // A new hit replaces the animation of the one before, so two routines do not steer the same
    // animator.
    sprayCor.Stop();
    sprayCor = StartRoutine(PlaySprayAnim());
}

void HospitalSprayWater::OnOverlapBegin(Ref<Collider2D> other) {
    if (!NameHas(other, GERM_AREA))
        return;
    if (const Ref<HospitalGerm> germ = other->OwnerObject().GetInParents<HospitalGerm>())
        germ->PlaySprayAnimation();
}

bool TurtleGerm::PlayJump() {
    if (IsSpraying())
        return false;
    jumpCor = StartRoutine(PlayJumpCoroutine());
    return true;
}

Routine TurtleGerm::PlayJumpCoroutine() {
    animator->Play("ani_germ_jump");
    co_await Seconds(1.2f);
    animator->Play("ani_germ_idle");
    jumpCor = nullptr;
}

Routine TurtleGerm::PlaySprayAnim() {
    const int hit = Random::Int(1, 4);
    animator->Play(Format("ani_germ_attacked_{}", hit));
    // Clip numbers start at 1 and the array at 0, so hit 2 plays "ani_germ_attacked_2" and waits
    // 1.14 s.
    co_await Seconds(HIT_SECONDS[hit - 1]);
    if (curDesCount < totalDesCount) {
        animator->Play("ani_germ_idle");
        sprayCor = nullptr;
        co_return;
    }
    animator->Play("ani_germ_death");
    PlayOnRunningGame(Names::TURTLE_GERM_DIE);
    co_await Seconds(2);
    if (const Ref<TurtleGameManager> game = TurtleGameManager::instance())
        game->RecordDesGerm();
    if (const Ref<SceneObject> parent = Parent())
        parent->SetActive(false);
}

void TurtleGerm::OnDisable() {
    HospitalGerm::OnDisable();
    jumpCor = nullptr;
}

void TurtleSwabCtrl::OnEnable() {
    HospitalTool::OnEnable();
    // Turned at once, so the swab does not appear at an old angle before its first frame update.
    UpdateRotationByScreenPosition();
}

void TurtleSwabCtrl::OnFrame() {
    HospitalTool::OnFrame();
    UpdateRotationByScreenPosition();
}

void TurtleSwabCtrl::TouchBegin() {
    HospitalTool::TouchBegin();
    // While the swab is held its own animation is off and its smearing trigger is on; `TouchEnd`
    // reverses both.
    if (animator)
        animator->SetEnabled(false);
    if (pillTrigger)
        pillTrigger->SetActive(true);
}

void TurtleSwabCtrl::TouchEnd() {
    HospitalTool::TouchEnd();
    if (animator)
        animator->SetEnabled(true);
    if (pillTrigger)
        pillTrigger->SetActive(false);
}

void TurtleSwabCtrl::UpdateRotationByScreenPosition() {
    const Ref<Camera> camera = Camera::Main();
    if (!updateRotationByScreenPosition || !camera)
        return;
    // Height runs from 0 at the bottom of the view to 1 at the top, so at 0.5 the swab is halfway
    // between its two angles. The clamp holds the end angles when it is off screen.
    const float height = Math::Clamp01(camera->WorldToViewport(Position()).y);
    OwnerObject().SetEuler(Vec3::Lerp(inScreenDown, inScreenUp, height));
}

void TurtleSwabCtrl::Hide() {
    PutAway();
    StartRoutine(HideCoroutine());
}

Routine TurtleSwabCtrl::HideCoroutine() {
    if (animator)
        animator->SetEnabled(false);
    // The swab drops 100 units in 0.5 s, and the tween is cancelled before the object is switched
    // off.
    Tween::MoveY(Owner(), Position().y - 100, 0.5f);
    co_await Seconds(0.5f);
    Tween::CancelOn(Owner());
    SetActive(false);
}

void TurtlePain::OnOverlapStay(Ref<Collider2D> other) {
    // Overlap calls keep coming while the swab rests on the spot, so a stroke has to end before
    // the next begins, and a finished spot takes no more.
    if (!NameHas(other, SWAB_TIP) || applyMedicine.IsRunning() || currentStep >= pauseTimeList.Count())
        return;
    applyMedicine = StartRoutine(PlaySprayAnim());
}

Routine TurtlePain::PlaySprayAnim() {
    // Each stroke plays the clip from the previous pause time to its own. With pauses at 0.5 and
    // 1.2, the first covers 0 to 0.5 and the second 0.5 to 1.2.
    const float start = currentStep > 0 ? pauseTimeList[currentStep - 1] : 0;
    const float end = pauseTimeList[currentStep];
    // Pause times that do not rise give a duration of 0, and the picture then goes straight to
    // `end`.
    const float duration = Math::Max(end - start, 0.0f);
    ++currentStep;
    const bool last = currentStep == pauseTimeList.Count();
    if (last) {
        if (fx_effect)
            fx_effect->SetActive(true);
        PlayOnRunningGame(Names::OINTMENT);
    } else {
        PlayOnRunningGame(Names::SMEAR);
    }
    if (duration > 0) {
        for (float elapsed = 0; elapsed < duration;) {
            elapsed += Time::Delta();
            SampleAnimation(start + (end - start) * Math::Clamp01(elapsed / duration));
            co_await NextFrame();
        }
    }
    SampleAnimation(end);
    if (last) {
        co_await Seconds(1);
        if (const Ref<TurtleGameManager> game = TurtleGameManager::instance())
            game->RecordPaint();
    }
    applyMedicine = nullptr;
}

void TurtlePain::SampleAnimation(float time) {
    if (!animator || playStateName.empty())
        return;
    // The clip is held still and placed by hand. The time is passed as a share of its length: 0.5
    // s of a 2 s clip is 0.25. A length of 0 gives the clip's start instead of a division by zero.
    animator->speed = 0;
    animator->Play(playStateName, clipLength > 0 ? Math::Clamp01(time / clipLength) : 0);
}

}
