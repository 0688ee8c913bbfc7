/*
 * Turns touches on the three washing tools into progress, shows that progress on the manager's car
 * animator, and calls NextStepMove when a tool's work is complete. The two brushes are readied by
 * their stations through Setting and gain progress in DragCustom. The water bar only moves in
 * DragCustom; its progress comes from OnFrame, which watches its position. In all three, stepDone
 * makes later drags do nothing, so a step ends once.
 */
#include "games/rescue/toycar_wash/toycar_wash_tools.h"

#include "engine/physics/physics.h"

namespace Quorbel::ToycarWash {
namespace {

using Names = ToycarWashGameNames;

Ref<ToycarWashGameManager> Game() {
    return *ToycarWashGameManager::Instance;
}

Ref<Animator> Car() {
    const Ref<ToycarWashGameManager> game = Game();
    return game ? game->playalbeAnim : nullptr;
}

void PlayOn(const Ref<Animator>& animator, const std::string& state) {
    if (animator)
        animator->Play(state, 0);
}

void Show(const AnyObject& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

Vec2 Pointer() {
    return Input::TouchCount() > 0 ? Input::GetTouch(0).position : Input::MousePosition();
}

}

// Relies on PlaySound returning the sound's length. With `started` 10 and `length` 1.5, calls up
// to time 11.5 do nothing and the next one plays again. Without a manager the length becomes 0, so
// a later call tries again.
void RepeatSound(const std::string& name, float& started, float& length) {
    const float now = Time::Now();
    if (now <= started + length)
        return;
    started = now;
    const Ref<ToycarWashGameManager> game = Game();
    length = game ? game->PlaySound(name) : 0;
}

// The small brush.

void ToycarWashBrush::Setting(Ref<SceneObject> obj) {
    anim = Get<Animator>();
    bubble = obj ? obj->GetInChildren<ParticleEmitter>(Hidden::Include) : nullptr;
    soundTime = Time::Now();
    if (const Ref<ToycarWashGameManager> game = Game())
        game->PlaySound(Names::BRUSH);
    Show(paticle, true);
    if (anim)
        anim->speed = 1;
}

void ToycarWashBrush::TouchBeginCustom() {
    if (!MainCam)
        MainCam = Camera::Main();
    const Hit3D hit = Physics3D::Raycast(MainCam->ScreenRay(Pointer()));
    if (!hit)
        return;
    // Depth and offset are noted so that the brush keeps its distance from the finger instead of
    // jumping to it: touched at x 1.0 while the brush is at 1.4, it is drawn at 2.4 once the
    // finger reaches 2.0. A touch that hits nothing keeps the earlier values.
    dragDepth = MainCam->WorldToScreen(hit.point).z;
    dragOffset = paticle->Position() - hit.point;
}

void ToycarWashBrush::DragCustom(const Touch&) {
    if (stepDone)
        return;
    paticle->SetPosition(MainCam->ScreenToWorld({Pointer(), dragDepth}) + dragOffset);
    if (anim && !anim->IsInState(Names::TOYCAR_BRUSH_WIPE))
        anim->Play(Names::TOYCAR_BRUSH_WIPE);
    RepeatSound(Names::RUB, soundTime, delay);
    RepeatSound(Names::BUBBLE, soundTime2, delay2);
    // Counts the time of the drag calls, not the distance: at 60 frames a second, about 138 calls
    // make a stage.
    bubbleProgress += Time::Delta() / SECONDS_A_STAGE;
    if (bubbleProgress < bubbleThreshold)
        return;
    bubbleProgress = 0;
    ++bubbleStage;
    PlayOn(Car(), Names::Numbered(Names::BUBBLE_BIGGER, bubbleStage));
    if (bubbleStage == 2 && bubble)
        bubble->loop = false;
    if (bubbleStage == LAST_STAGE) {
        stepDone = true;
        Game()->NextStepMove();
        StartRoutine(BrushOut());
    }
}

void ToycarWashBrush::TouchEndCustom() {
    // Once the step is done BrushOut is playing, and going idle here would cut it off.
    if (!stepDone && anim)
        anim->Play(Names::TOYCAR_BRUSH_IDLE);
}

Routine ToycarWashBrush::BrushOut() {
    if (anim)
        anim->Play(Names::BRUSH_OUT, 1);
    co_await Seconds(OUT_SECONDS);
    if (anim)
        anim->speed = 0;
}

// The big brush.

void ToycarWashBigBrush::OnCreate() {
    TouchFramework3D::OnCreate();
    anim = Get<Animator>();
    startPosition = Position();
}

void ToycarWashBigBrush::Setting() {
    if (anim)
        anim->speed = 1;
    if (const Ref<ToycarWashGameManager> game = Game())
        game->PlaySound(Names::IRONDOOR);
}

void ToycarWashBigBrush::TouchBeginCustom() {
    if (!stepDone)
        Show(water, true);
}

void ToycarWashBigBrush::DragCustom(const Touch&) {
    if (stepDone)
        return;
    // The test keeps the clips from restarting on each drag call. TouchEndCustom puts the brush
    // back to idle, so they start afresh with the next stroke; brushProgress is kept between
    // strokes.
    if (anim && !anim->IsInState(Names::BIG_BRUSH_WIPE)) {
        anim->Play(Names::BIG_BRUSH_WIPE, 0);
        PlayOn(Car(), Names::CH_CAR_DRY);
    }
    brushProgress += Time::Delta() / brushDuration;
    if (brushProgress >= 1) {
        stepDone = true;
        brushProgress = 1;
        PlayOn(anim, Names::BIG_BRUSH_IDLE);
        PlayOn(Car(), Names::DRY_COMPLETE);
        Game()->PlaySound(Names::ENDING);
        Game()->NextStepMove();
    }
    RepeatSound(Names::BBODEUDEUK, soundTime, delay);
}

void ToycarWashBigBrush::TouchEndCustom() {
    if (stepDone)
        return;
    Show(water, false);
    PlayOn(anim, Names::BIG_BRUSH_IDLE);
    PlayOn(Car(), Names::CH_CAR_IDLE_3);
}

// The water bar.

void ToycarWashWaterBar::OnCreate() {
    TouchFramework3D::OnCreate();
    // Noted before the move to START, because drags put the bar at this height and depth.
    startPosition = Position();
    SetPosition(START);
    movingRight = lastMovingRight = true;
}

void ToycarWashWaterBar::TouchBeginCustom() {
    if (!stepDone)
        TouchFramework3D::TouchBeginCustom();
}

void ToycarWashWaterBar::DragCustom(const Touch&) {
    if (stepDone)
        return;
    if (!MainCam)
        MainCam = Camera::Main();
    if (const Hit3D hit = Physics3D::Raycast(MainCam->ScreenRay(Pointer()))) {
        const float x =
            Math::Clamp(hit.point.x, startPosition.x - maxHorizontalDistance, startPosition.x + maxHorizontalDistance);
        SetPosition({x, startPosition.y, startPosition.z});
    }
    RepeatSound(Names::SWIPE, soundTime, delay);
    RepeatSound(Names::WASHTAND, soundTime2, delay2);
}

// Between the two ends the flag keeps its value, so small movements there count for nothing. From
// START at -1.2, reaching -3.6 gives turn 1 and coming back to -1.5 gives turn 2; doing both again
// gives turns 3 and 4. START lies past RIGHT_END and both flags begin as true, so the first frame
// counts no turn.
void ToycarWashWaterBar::OnFrame() {
    const float x = Position().x;
    if (x < LEFT_END)
        movingRight = false;
    if (x > RIGHT_END)
        movingRight = true;
    if (movingRight != lastMovingRight) {
        lastMovingRight = movingRight;
        OnDirectionChanged(movingRight);
    }
}

void ToycarWashWaterBar::OnDirectionChanged(bool) {
    ++waterStage;
    PlayOn(Car(), Names::Numbered(Names::CH_CAR_BUBBLE_OUT_FORMAT, waterStage));
    if (const Ref<ToycarWashGameManager> game = Game())
        game->PlaySound(Names::WATER);
    if (waterStage != LAST_STAGE)
        return;
    CallAfter(PARTICLE_AFTER, [this] { Particle(); }, "Particle");
    Game()->NextStepMove();
    stepDone = true;
}

void ToycarWashWaterBar::Particle() {
    if (const Ref<ToycarWashGameManager> game = Game())
        game->PlaySound(Names::ENDING);
    Show(clear, true);
}

}
