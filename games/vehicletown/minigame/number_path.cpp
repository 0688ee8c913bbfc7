/*
 * Runs a path of numbered boxes that a car visits in order. A tap on a box is compared with the
 * car's curMoveIdx; a match plays the drive, and when it is over the box asks the car to move the
 * index on, which wakes the next box or starts the last leg. Boxes share one lock, touchBen, and
 * reach the clips through Car::Instance.
 */
#include "games/vehicletown/minigame/number_path.h"

#include <numbers>

namespace Quorbel::VehicleTown::MiniGames {
namespace {

constexpr float TWO_PI = 2 * std::numbers::pi_v<float>;

bool IsPartOf(Ref<SceneObject> object, const Ref<SceneObject>& whole) {
    // The climb starts at the object itself, so a collider on the car or on anything below it
    // counts; a null object gives false.
    for (; object; object = object->Parent())
        if (object == whole)
            return true;
    return false;
}

}

void CarGameManager::OnCreate() {
    Owner()->Child(Random::Int(0, LAYOUTS))->SetActive(true);
    const Ref<Car> car = Scenes::FindComponent<Car>();
    // Car lists only boxAnimators among its content fields, so its clips are handed over here,
    // before CorStart plays the music.
    car->bgmClip = bgmClip;
    car->wrongClip = wrongClip;
    car->rightClip = rightClip;
    car->pongClip = pongClip;
    car->gvtClip = gvtClip;
    car->racingClip = racingClip;
    car->vroomClip = vroomClip;
    car->boxClip = boxClip;
}

void Car::OnCreate() {
    if (!*Instance) {
        Instance = this;
        anim = Get<Animator>();
    }
    boxAnimators[0]->SetTrigger("Idle");
}

void Car::OnStart() {
    StartRoutine(CorStart());
}

Routine Car::CorStart() {
    QBSoundManager::Instance()->PlayBGM(bgmClip);
    co_await NextFrame();
    const Ref<SceneObject> body = Owner()->Child(0);
    body->Get<BoxCollider2D>()->SetEnabled(true);
    body->Add<PongCarGame>();
}

void Car::OnDisable() {
    curMoveIdx = 0;
}

void Car::MoveIdxIncrease() {
    StartRoutine(CorMoveIdxIncrease());
}

void Car::DoNumberSound() {
    if (curMoveIdx == FINISHED)
        return;
    numberClip = MotorValeGameBundleManager::Voice(std::to_string(curMoveIdx));
    MotorValeGameBundleManager::PlaySound(numberClip);
}

Routine Car::CorMoveIdxIncrease() {
    // From 3 the index becomes 4, "4" is said and boxAnimators[4] wakes. From 4 it becomes 5: "5"
    // is said, Drive5 plays to its end, and the index goes to 6, which skips the box and ends the
    // game. The list therefore needs entries 0 to 4.
    curMoveIdx += 1;
    DoNumberSound();
    if (curMoveIdx == LAST_LEG) {
        anim->SetTrigger("Drive5");
        MotorValeGameBundleManager::PlaySound(racingClip);
        // One frame lets the trigger take effect, so that the length read next is that of the new
        // state.
        co_await NextFrame();
        co_await Seconds(anim->StateLength(0));
        curMoveIdx = FINISHED;
    }
    if (curMoveIdx != FINISHED) {
        boxAnimators[curMoveIdx]->SetTrigger("Idle");
    } else {
        co_await Seconds(1.5f);
        MotorValeGameBundleManager::EndGame();
    }
}

void CarGameBox::OnStart() {
    touchBen = false;
    anim = Get<Animator>();
    if (!*fxStar)
        fxStar = Scenes::Find("fx_star");
    if (!*tolloCarDrive)
        tolloCarDrive = Scenes::Find("tollo_car_drive");
    _animator = tolloCarDrive->Get<Animator>();
    _touch = Get<TouchReciever>();
    _touch->SetOnTouchBegin([this](Touch) { TouchBegenEvent(); });
}

bool CarGameBox::IsSpecial() const {
    return Owner()->name.find("gvt") != std::string::npos;
}

void CarGameBox::TouchBegenEvent() {
    if (*touchBen)
        return;
    // The lock is shared by the boxes. A wrong tap gives it back at once, while a right one keeps
    // it until CorDrive ends, so taps during a drive are dropped.
    touchBen = true;
    const Ref<Car> car = *Car::Instance;
    const int i = car->curMoveIdx;
    if (boxIdx != i) {
        if (IsSpecial()) {
            MotorValeGameBundleManager::PlaySound(car->gvtClip);
        } else {
            MotorValeGameBundleManager::PlaySound(car->wrongClip);
            if (!wrongAnimCoroutine.IsRunning())
                wrongAnimCoroutine = StartRoutine(CorShake());
        }
        Log::Info("틀렸습니다~");
        touchBen = false;
    } else if (i != Car::LAST_LEG) {
        // Box 0 triggers "Drive0"; the number is said only on arrival and is one higher than the
        // box's index.
        _animator->SetTrigger("Drive" + std::to_string(i));
        MotorValeGameBundleManager::PlaySound(car->rightClip);
        StartRoutine(CorDrive());
    }
}

Routine CarGameBox::CorDrive() {
    const Ref<Car> car = *Car::Instance;
    co_await NextFrame();
    MotorValeGameBundleManager::PlaySound(car->racingClip);
    co_await Seconds(_animator->StateLength(0));
    co_await Seconds(0.65f);
    car->MoveIdxIncrease();
    touchBen = false;
}

Routine CarGameBox::CorShake() {
    const Vec3 rest = LocalPosition();
    while (x < TWO_PI) {
        const Vec3 at = LocalPosition();
        // Offsets add up on the current position, so the rest position is put back at the end. At
        // 50 radians a second the shake lasts about 0.13 s.
        SetLocalPosition({at.x + std::sin(x) * 0.04f, at.y, 0});
        x += 50 * Time::Delta();
        co_await NextFrame();
    }
    SetLocalPosition(rest);
    // Without this the next shake would find the phase past its end and not move.
    x = 0;
}

void CarGameBox::OnOverlapBegin(Ref<Collider2D> other) {
    const Ref<SceneObject> car = *tolloCarDrive;
    if (!car || !IsPartOf(other->Owner(), car))
        return;
    MotorValeGameBundleManager::PlaySound(IsSpecial() ? Car::Instance->gvtClip : Car::Instance->boxClip);
    const Ref<SceneObject> star = *fxStar;
    star->SetPosition(Owner()->Child(0)->Position());
    star->Get<Animator>()->SetTrigger("tap");
    anim->SetTrigger("Move");
    // With its collider off, the box is knocked over only once.
    Get<Collider2D>()->SetEnabled(false);
}

void PongCarGame::TouchBegenEvent() {
    MotorValeGameBundleManager::PlaySound(Car::Instance->pongClip);
    MotorValeGameBundleManager::PlaySound(Car::Instance->vroomClip);
}

}
