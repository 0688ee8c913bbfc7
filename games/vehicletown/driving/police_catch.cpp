/*
 * Plays a chase in which thieves appear one at a time and are caught with a spotlight that the
 * player drags. A catch starts in Theif::OnOverlapBegin, whose routine pins the light, plays the
 * effects, stamps the board, raises PoliceCar::curTheifIdx and has the car show the next thief or
 * the ending. The static flags shock and touchBen keep touches from disturbing the light
 * meanwhile. PoliceGameSpotLight::DoReset clears touchBen, so code that wants the light locked
 * must set the flag after calling it.
 */
#include "games/vehicletown/driving/police_catch.h"

#include <algorithm>

namespace Quorbel::VehicleTown {
namespace {

constexpr int THIEVES = 5;
constexpr int SHUFFLE_SWAPS = 10;
constexpr Vec3 LABEL_AT{0, 2.4f, 0};
constexpr Vec3 AWAY{9999, 0, 0};
constexpr int SHOCKED = 1, NUMBER = 2;

}

void PoliceCatchThiefMgr::OnCreate() {
    if (*Instance) {
        OwnerObject().Destroy();
        return;
    }
    Instance = this;
}

void PoliceCatchThiefMgr::OnDestroy() {
    // A duplicate destroys itself in OnCreate, and its end must not clear the Instance of the
    // manager that stays.
    if (*Instance == this)
        Instance = nullptr;
    BaseGameFramework::OnDestroy();
}

Task<> PoliceCatchThiefMgr::SetAddressableBundle() {
    // This assignment makes IsLoaded true. No wait follows it, so a thief polling once a frame
    // finds m_locSoundData filled as well.
    m_runningData = co_await LoadGameData<CarData>(DataKey::ByResKey().LoggedAs("dataKey : "));
    m_soundData = m_runningData->GetSoundData();
    m_locSoundData = m_runningData->GetLocSoundData();
}

Routine PoliceCatchThiefMgr::OnGameIntro() {
    co_await NextFrame();
}

Routine PoliceCatchThiefMgr::OnGameLoop() {
    co_await NextFrame();
}

Routine PoliceCatchThiefMgr::OnGameOutro() {
    co_await NextFrame();
}

Routine PoliceCatchThiefMgr::OnGameEnding() {
    co_await NextFrame();
}

void PoliceCar::OnCreate() {
    if (*Instance)
        return;
    anim = Get<Animator>();
    SoundPlayer::Instance()->PlayBGM(bgmClip, 1);
    qbbaseFrameWork = Scenes::FindComponent<QBBaseFramework>();
    Instance = this;
    // The list has to be shuffled before OnStart, where RefreshTheif picks the first thief by its
    // index.
    RandomSetting();
}

void PoliceCar::OnStart() {
    RefreshTheif();
}

void PoliceCar::OnDisable() {
    // The count is static and would outlast this car, so it is put back for the next one.
    curTheifIdx = 0;
}

void PoliceCar::RandomSetting() {
    if (thiefs.Empty())
        return;
    for (int swap = 0; swap < SHUFFLE_SWAPS; ++swap) {
        const int a = Random::Int(0, thiefs.Count());
        const int b = Random::Int(0, thiefs.Count());
        // Both labels are fetched before the swap and then hung on whichever thief now holds their
        // slot. With a = 0 and b = 3, the thief from slot 3 moves to slot 0 and takes over slot
        // 0's number, so the numbers keep their order while the figures change.
        const Ref<SceneObject> labelA = thiefs[a]->Child(NUMBER);
        const Ref<SceneObject> labelB = thiefs[b]->Child(NUMBER);
        std::swap(thiefs[a], thiefs[b]);
        labelA->SetParent(thiefs[a], Keep::LocalPose);
        labelA->SetLocalPosition(LABEL_AT);
        labelB->SetParent(thiefs[b], Keep::LocalPose);
        labelB->SetLocalPosition(LABEL_AT);
    }
}

void PoliceCar::RefreshTheif() {
    // The index equals the count of thieves only after the last catch; it must be tested before it
    // is used on the list below.
    if (*curTheifIdx == THIEVES) {
        StartRoutine(corGameEnd());
        return;
    }
    for (const Ref<SceneObject>& thief : thiefs)
        thief->SetActive(false);
    thiefs[*curTheifIdx]->SetActive(true);
}

void PoliceCar::TouchBegenEvent() {
    if (SpotLight->moving) {
        Log::Info("Move 중");
        return;
    }
    if (anim)
        anim->SetTrigger("tap");
    SpotLight->DoMove();
}

void PoliceCar::GameEnd() {
    StartRoutine(corGameEnd());
}

Routine PoliceCar::corGameEnd() {
    // Stops the idle timer in the spotlight's OnFrame, so no new sweep starts behind the ending.
    gameEnd = true;
    SpotLight->DoReset();
    // Must follow DoReset, which clears this flag; the other way round the light could still be
    // dragged during the ending.
    PoliceGameSpotLight::touchBen = true;
    policeCatchThiefMgr->ShowEnding(true);
    co_return;
}

void PoliceGameSpotLight::OnCreate() {
    collideAreaBoxCol = Child(0)->Get<BoxCollider2D>();
    startPos = Position();
}

void PoliceGameSpotLight::OnStart() {
    DoMove();
}

void PoliceGameSpotLight::OnFrame() {
    if (*PoliceCar::Instance && PoliceCar::Instance->gameEnd)
        return;
    // While the player holds the light on a caught thief, idle time does not build up.
    if (isTouch && *Theif::shock) {
        elapsedTime = 0;
        return;
    }
    elapsedTime += Time::Delta();
    // The timer also runs during a sweep or a drag; DoMove then refuses, and the count starts
    // again from 0.
    if (elapsedTime > IDLE_SWEEP) {
        elapsedTime = 0;
        DoMove();
    }
}

void PoliceGameSpotLight::DoMove() {
    if (!isTouch && !moveCoroutine)
        moveCoroutine = StartRoutine(corMove());
}

Routine PoliceGameSpotLight::corMove() {
    moving = true;
    if (*PoliceCar::Instance && PoliceCar::Instance->anim)
        PoliceCar::Instance->anim->SetTrigger("tap");
    QBSoundManager::Instance()->PlaySound(whistleClip, 1);
    // With the area off, a sweep can pass over a thief without setting off OnOverlapBegin.
    collideAreaBoxCol->SetEnabled(false);
    for (const Ref<SceneObject>& point : movePos) {
        while (Vec3::Distance(Position(), point->Position()) > NEAR) {
            // MoveTowards stops at its target instead of passing it, so even a long frame cannot
            // make the light swing around a point.
            SetPosition(Vec3::MoveTowards(Position(), point->Position(), SPEED * Time::Delta()));
            co_await NextFrame();
        }
    }
    collideAreaBoxCol->SetEnabled(true);
    // This routine ends here: the reset has nothing to stop.
    moveCoroutine = nullptr;
    DoReset();
}

void PoliceGameSpotLight::DoReset() {
    moving = false;
    isTouch = false;
    SetPosition(startPos);
    touchBen = false;
    StopMoveCoroutine();
}

void PoliceGameSpotLight::StopMoveCoroutine() {
    moveCoroutine.Stop();
    moveCoroutine = nullptr;
}

void PoliceGameSpotLight::TouchBegenEvent() {
    if (*touchBen)
        return;
    isTouch = true;
    // A sweep may have switched the area off, and it is stopped before it could switch it on
    // again. The flag moving stays set until DoReset, so the car ignores taps while a light caught
    // in mid-sweep is held.
    collideAreaBoxCol->SetEnabled(true);
    StopMoveCoroutine();
}

void PoliceGameSpotLight::TouchMovedEvent() {
    if (!*touchBen)
        QBBaseInteractive::TouchMovedEvent();
}

void PoliceGameSpotLight::TouchEndedEvent() {
    // During a catch, letting go must not send the light home; corTriggerEnter resets it when the
    // effects are over.
    if (!*touchBen && !*Theif::shock)
        DoReset();
}

void Theif::OnCreate() {
    shock = false;
    boxcol = Get<BoxCollider2D>();
    if (!anim)
        anim = Get<Animator>();
}

void Theif::OnStart() {
    StartRoutine(InitializeGame());
}

Routine Theif::InitializeGame() {
    // Start order and loading time are not fixed, so the thief waits for both the manager and its
    // data before asking for its voice.
    while (!*PoliceCatchThiefMgr::Instance || !PoliceCatchThiefMgr::Instance->IsLoaded())
        co_await NextFrame();
    std::string name = Child(NUMBER)->name;
    // Removes each zero, wherever it stands: "03" becomes "3".
    std::erase(name, '0');
    numberClip = PoliceCatchThiefMgr::Instance->m_locSoundData->GetLocAudioClip(name);
    Child(SHOCKED)->SetActive(false);
    Child(NUMBER)->SetActive(false);
}

void Theif::DoAnim() {
    anim->SetTrigger("Shock");
}

void Theif::OnOverlapBegin(Ref<Collider2D> other) {
    if (other->Name() != "collideArea")
        return;
    // Turned off at once, so that a further overlap cannot start a second catch and count this
    // thief twice.
    boxcol->SetEnabled(false);
    StartRoutine(corTriggerEnter());
}

Routine Theif::corTriggerEnter() {
    const Ref<PoliceCar> car = *PoliceCar::Instance;
    const Ref<PoliceGameSpotLight> light = car->SpotLight;
    shock = true;
    // The light is placed on the thief, and touchBen then holds it there against the finger that
    // is still dragging.
    light->SetPosition(Position());
    PoliceGameSpotLight::touchBen = true;
    DoAnim();
    QBSoundManager::Instance()->PlaySound(car->shockClip, 1);
    Child(SHOCKED)->SetActive(true);
    co_await Seconds(0.5f);

    QBSoundManager::Instance()->PlaySound(numberClip, 1);
    Child(NUMBER)->SetActive(true);
    co_await Seconds(0.1f);

    car->fxStar->OwnerObject().SetPosition(Position());
    car->fxStar->SetTrigger("tap");
    // Uses the index before it is raised: the first catch stamps 0, the fifth 4.
    ThiefStampManager::Instance->stampsAnimator[*PoliceCar::curTheifIdx]->SetTrigger("In");
    co_await Seconds(1);

    QBSoundManager::Instance()->PlaySound(car->dinglingClip, 1);
    // Moved out of sight but left active while the routine still has a wait ahead; RefreshTheif
    // deactivates it after the last one.
    SetPosition(AWAY);
    car->qbbaseFrameWork->TouchClear();
    light->DoReset();
    shock = false;
    Log::Info("{}", *PoliceCar::curTheifIdx);
    // The first four catches, with indexes 0 to 3, pause for a second before the next thief; the
    // fifth goes straight on to the ending.
    if (*PoliceCar::curTheifIdx <= 3)
        co_await Seconds(1);

    *PoliceCar::curTheifIdx += 1;
    car->RefreshTheif();
    // The index is already raised here: 1 to 4 send out a new sweep, while 5 means that
    // RefreshTheif has started the ending.
    if (*PoliceCar::curTheifIdx <= 4)
        light->DoMove();
}

void ThiefStampManager::OnCreate() {
    Instance = this;
}

void ThiefStampManager::OnStart() {
    for (int i = 0; i < stampsAnimator.Count(); ++i)
        stampsAnimator[i]->SetTrigger(array->Contains(i) ? "Stop" : "Idle");
}

}
