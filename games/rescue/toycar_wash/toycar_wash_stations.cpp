/*
 * Runs the car wash stations as coroutines that play a state, wait out its length and go on.
 * EntranceCar starts the virtual EntranceCarCor, whose overrides first await BaseEntranceCarCor
 * and then add their own part. In the lever stations LeverTouch leads to the virtual
 * AnimProgressCor, which hands over to the small brush or, for the dryers, ends the step itself
 * with NextStepMove. The stations share the manager's car animator and the main camera's animator,
 * both fetched in OnCreate.
 */
#include "games/rescue/toycar_wash/toycar_wash_stations.h"

#include "engine/physics/collider_3d.h"
#include "framework/touch/touch_reciever.h"
#include "games/rescue/toycar_wash/toycar_wash_tools.h"

namespace Quorbel::ToycarWash {
namespace {

using Names = ToycarWashGameNames;

void SetSpeed(const Ref<Animator>& animator, float speed) {
    if (animator)
        animator->speed = speed;
}

Ref<ToycarWashGameManager> Game() {
    return *ToycarWashGameManager::Instance;
}

void EnableBox(const Ref<SceneObject>& object) {
    if (object)
        if (const Ref<BoxCollider3D> box = object->Get<BoxCollider3D>())
            box->SetEnabled(true);
}

}

void ToycarWashStation::PlaySound(const std::string& name, float delay) {
    if (const Ref<ToycarWashGameManager> game = Game())
        game->PlaySound(name, delay);
}

void ToycarWashStation::OnCreate() {
    if (const Ref<Camera> camera = Camera::Main())
        _camAnimator = camera->Get<Animator>();
    if (const Ref<ToycarWashGameManager> game = Game())
        _toycarAnimator = game->playalbeAnim;
    SetSpeed(_toycarAnimator, 0);
    for (const Ref<Animator>& animator : GetAllInChildren<Animator>(Hidden::Include))
        SetSpeed(animator, 0);
}

float ToycarWashStation::PlayAnim(const Ref<Animator>& animator, const std::string& animationName) {
    if (!animator)
        return 0;
    animator->Play(animationName, 0);
    animator->speed = 1;
    // Advancing by 0 makes the animator take up the new state within this call; without it the
    // check below could still see the old state and return 0.
    animator->Advance(0);
    return animator->IsInState(animationName) ? animator->StateLength() : 0;
}

Routine ToycarWashStation::PlayAnimAndWait(Ref<Animator> animator, std::string animationName) {
    // A state that the animator lacks would never be reached: the wait ends at once instead.
    if (!animator || !animator->HasState(animationName))
        co_return;
    animator->Play(animationName, 0);
    animator->speed = 1;
    // Waits a frame before the first check, so the new state has time to begin; the animator is
    // tested again because it may go away during the wait.
    do
        co_await NextFrame();
    while (animator && !animator->IsInState(animationName));
    if (animator)
        co_await Seconds(animator->StateLength());
}

Routine ToycarWashStation::DestroyCor() {
    co_await Seconds(5);
    Owner()->Destroy();
}

void ToycarWashStation::DestroyStation() {
    StartRoutine(DestroyCor());
}

void ToycarWashStation::EntranceCar() {
    StartRoutine(EntranceCarCor());
}

Routine ToycarWashStation::EntranceCarCor() {
    co_await BaseEntranceCarCor();
}

Routine ToycarWashStation::BaseEntranceCarCor() {
    const Ref<ToycarWashGameManager> game = Game();
    PlaySound(Names::OPEN_DOOR);
    co_await PlayAnimAndWait(_entranceAnimator, Names::ENTRANCE_OPEN);

    SetSpeed(_railAnimator, 1);
    SetSpeed(_beforeRailAnimator, 1);
    if (_toycarAnimator) {
        if (const Ref<SceneObject> parent = _toycarAnimator->Owner()->Parent())
            parent->SetActive(true);
        _toycarAnimator->speed = 1;
    }
    // The moves are numbered one behind the step: in step 3 the camera and the car play move 2.
    const int move = game->gameStep - 1;
    gameStep = game->gameStep;
    if (_camAnimator)
        PlayAnim(_camAnimator, Names::Numbered(Names::CAM_WASH_MOVE_FORMAT, move));
    PlaySound(Names::TRANSITION1);
    co_await PlayAnimAndWait(_toycarAnimator, Names::Numbered(Names::TOYCAR_MOVE_FORMAT, move));

    Log::Info("{}", move);
    SetSpeed(_railAnimator, 0);
    SetSpeed(_beforeRailAnimator, 0);
    // Step 3 ends here with the door still open; ToycarWashPolishStation plays the closing itself
    // after awaiting this routine.
    if (gameStep == 3)
        co_return;
    PlaySound(Names::CLOSE_DOOR);
    co_await PlayAnimAndWait(_entranceAnimator, Names::ENTRANCE_CLOSE);
    if (gameStep == 2)
        showTutoral = true;
}

Routine ToycarWashBubbleStation::EntranceCarCor() {
    co_await BaseEntranceCarCor();
    SetSpeed(controller, 1);
    PlaySound(Names::UP);
    co_await Seconds(LEVER_RISES);
    showTutoral = true;
    if (controller)
        if (const Ref<TouchReciever3D> reciever = controller->Get<TouchReciever3D>())
            reciever->SetOnTouchBegin([this](Touch) { StartRoutine(LeverTouch()); });
}

Routine ToycarWashBubbleStation::LeverTouch() {
    // Goes first so that another touch can't start this routine again while the lever moves.
    if (const Ref<BoxCollider3D> box = controller->Get<BoxCollider3D>())
        box->SetEnabled(false);
    PlaySound(Names::LEVER);
    const float pulled = PlayAnim(controller, "ani_controller_on");
    // The length of the lever's clip is the delay: a clip of 0.8 seconds puts this sound 0.8
    // seconds later, as the lever finishes.
    PlaySound(Names::DOWN, pulled);
    co_await Seconds(0.5f);
    for (const Ref<SceneObject>& effect : paticles)
        if (effect)
            effect->SetActive(true);
    StartRoutine(AnimProgressCor());
}

Routine ToycarWashBubbleStation::AnimProgressCor() {
    PlaySound(Names::COVER);
    co_await Seconds(1);
    PlayAnim(_toycarAnimator, Names::CH_CAR_BUBBLE_IN);
    co_await Seconds(1);
    const Ref<ToycarWashBrush> brush = Scenes::FindComponent<ToycarWashBrush>(Hidden::Include);
    brush->Setting(paticles.Empty() ? nullptr : paticles[0]);
    co_await Seconds(1);
    // The box is enabled a second after Setting, so the brush can't be rubbed while it is still
    // coming out.
    EnableBox(brush->Owner());
}

Routine ToycarWashDryStation::AnimProgressCor() {
    co_await NextFrame();
    for (const Ref<Animator>& dryer : ainms)
        SetSpeed(dryer, 1);
    PlaySound(Names::DRY);
    if (_toycarAnimator)
        _toycarAnimator->Play(Names::CH_CAR_FLOAT, 0);
    co_await Seconds(DRYING);
    Game()->NextStepMove();
}

void ToycarWashPolishStation::OnCreate() {
    ToycarWashStation::OnCreate();
    // Has to follow the base call, which sets the animators under the station to speed 0 and would
    // stop the wheel again.
    SetSpeed(_wheelAnimator, 1);
}

Routine ToycarWashPolishStation::EntranceCarCor() {
    co_await BaseEntranceCarCor();
    PlaySound(Names::CLOSE_DOOR);
    PlayAnim(_entranceAnimator, Names::ENTRANCE_CLOSE);
    PlayAnim(_liftAnimator, Names::LIFT_UP);
    PlaySound(Names::GOING_UP);
    // Only the camera's clip is waited for; the door and the lift play alongside it.
    co_await PlayAnimAndWait(_camAnimator, Names::CAM_WASH_MOVE);
    const Ref<ToycarWashBigBrush> brush = Scenes::FindComponent<ToycarWashBigBrush>(Hidden::Include);
    brush->Setting();
    co_await Seconds(1);
    EnableBox(brush->Owner());
    showTutoral = true;
}

}
