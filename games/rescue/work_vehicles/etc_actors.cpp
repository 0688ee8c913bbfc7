/*
 * Plays three tap scenes: an excavator digging out friends, a fire truck with its fires, and
 * children counted at a school bus. The actors build on BaseObjTouchAction, with a coroutine for
 * the intro, ActionTouchBegin for taps and a coroutine for the outro. While m_isTouchBen is true
 * taps are ignored, and m_isAlive turns false when an actor's task is done. Small fires pass their
 * taps on to the truck's ActionTruck. The children share the static counter s_idx and the scene's
 * EtcSchoolBus, which holds the signs and the list of children counted.
 */
#include "games/rescue/work_vehicles/etc_actors.h"

namespace Quorbel::Dev {
namespace {

constexpr float DRIVE_SPEED = 10;
constexpr float CAMERA_SPEED = 10;
constexpr float SOIL_EFFECT_HEIGHT = 7.2f;
constexpr float SOIL_SINK_SPEED = 0.55f;
constexpr float SOIL_SINK_STEP = 0.4f;
constexpr float EXCAVATOR_START_X = 6.23f;
constexpr float EXCAVATOR_ENTRY_X = 22;
constexpr float TRUCK_ENTRY_X = 26;
constexpr Vec3 OUT_OF_SIGHT{4000, 0, 0};

Vec3 TouchWorld(const Touch& touch) {
    return Camera::Main()->ScreenToWorld({touch.position.x, touch.position.y, 0});
}

/// Puts an effect where the finger is and starts it.
void TapEffect(const Ref<Animator>& effect, const Touch& touch) {
    if (!effect)
        return;
    const Vec3 at = TouchWorld(touch);
    // The touch is converted with a depth of 0, so only its x and y are used and the effect keeps
    // its own z.
    effect->Owner()->SetPosition({at.x, at.y, effect->Owner()->Position().z});
    effect->SetTrigger("Tap");
}

void SetX(SceneObject& object, float x) {
    const Vec3 at = object.Position();
    object.SetPosition({x, at.y, at.z});
}

}

// The excavator.

void Excavator::OnCreate() {
    BaseObjTouchAction::OnCreate();
    if (const Ref<Camera> main = Camera::Main())
        cam = main->Owner();
    m_animator = Get<Animator>();
    startX = EXCAVATOR_START_X;
    if (excavatorArm)
        m_armAnimator = excavatorArm->Get<Animator>();
    const Ref<SceneObject> mole = SubCharacters->Child(MOLE);
    moleOldPos = mole->Position();
    // The mole waits far outside the picture, its place noted first, until CorSoilMove opens the
    // last mound and puts it back.
    mole->SetPosition(OUT_OF_SIGHT);
}

Routine Excavator::CorIntro() {
    PlayBGM(ExcavatorSoundNames::BGM);
    excavatorArm->SetActive(false);
    co_await NextFrame();
    PlayAudioClip(ExcavatorSoundNames::SFX_INTRO);
    m_isTouchBen = true;
    m_isEndIntroFlag = false;
    SetX(OwnerObject(), EXCAVATOR_ENTRY_X);
    // Needs a negative dirX, or the loop would never end. With -1 the drive from 22 to 6.23 takes
    // about 1.6 seconds, and the line after the loop takes back what the last frame overshot.
    while (Position().x > startX) {
        SetX(OwnerObject(), Position().x + dirX * DRIVE_SPEED * Time::Delta());
        co_await NextFrame();
    }
    SetX(OwnerObject(), startX);
    co_await CorCameraMove();
    co_await Seconds(1);
    excavatorArm->SetActive(true);
    co_await Seconds(1);
    m_isTouchBen = false;
    m_isEndIntroFlag = true;
}

Routine Excavator::CorCameraMove() {
    while (cam && cam->Position().y > CAMERA_LOW) {
        const Vec3 at = cam->Position();
        cam->SetPosition({at.x, at.y - CAMERA_SPEED * Time::Delta(), at.z});
        co_await NextFrame();
    }
    if (cam)
        cam->SetPosition({0, CAMERA_LOW, cam->Position().z});
    if (m_animator)
        m_animator->SetTrigger("Ready");
}

void Excavator::ActionTouchBegin(Touch touch) {
    if (m_isTouchBen)
        return;
    PlayAudioClip(ExcavatorSoundNames::SFX_TOUCH);
    TapEffect(touchParticle, touch);
    // A tap during a dig still gives its sound and effect but isn't counted, so clickCnt counts
    // digs and not taps.
    if (m_isDigging)
        return;
    curAnimName = "Tap" + std::to_string(curSoilIdx);
    Log::Info("{}", curAnimName);
    ++clickCnt;
    if (m_armAnimator)
        m_armAnimator->SetTrigger(curAnimName);
    // Set before the routine starts and cleared by it at the end, so that only one dig moves the
    // soil at a time.
    m_isDigging = true;
    m_digRoutine = StartRoutine(CorSoilMove());
}

// One dig: the mound sinks by 0.4 in about 0.7 seconds, and then either waits for the next dig or
// gives up its friends. The mound, its friends and its sound are all chosen by curSoilIdx, which
// must not change until the end.
Routine Excavator::CorSoilMove() {
    const Ref<SceneObject> soil = soils[curSoilIdx];
    const Vec3 at = soil->Position();
    const Ref<SceneObject> effect = fxSoils->CopyAt({at.x, at.y + SOIL_EFFECT_HEIGHT, at.z}, {}, Owner()->Parent());
    const float noted = at.y;
    while (soil->Position().y > noted - SOIL_SINK_STEP) {
        const Vec3 now = soil->Position();
        soil->SetPosition({now.x, now.y - SOIL_SINK_SPEED * Time::Delta(), now.z});
        co_await NextFrame();
    }
    // Later mounds take more digs: the first opens on the 5th, since 5 is more than 0 + 4, and the
    // others on their 6th, 7th and 8th. clickCnt starts again at 0 for each mound.
    if (clickCnt <= curSoilIdx + 4) {
        effect->Destroy();
        m_isDigging = false;
        co_return;
    }

    PlayAudioClip(Format("{}{:02}", ExcavatorSoundNames::SFX_SUB, curSoilIdx + 1));
    const Ref<SceneObject> found = SubCharacters->Child(curSoilIdx);
    // This mound's entry is a parent of two friends with an animator each, so both are triggered
    // and later hidden one by one.
    if (curSoilIdx == TWO_FRIENDS) {
        for (int k = 0; k < 2; ++k)
            found->Child(k)->Get<Animator>()->SetTrigger("Show");
    } else {
        if (curSoilIdx == MOLE)
            found->SetPosition(moleOldPos);
        found->Get<Animator>()->SetTrigger("Show");
    }
    co_await Seconds(1);

    // The mole is the last find and stays in view. m_isDigging is left true on purpose of the
    // flow: no further dig can start, and curSoilIdx never runs past the last mound.
    if (curSoilIdx == MOLE) {
        m_isAlive = false;
        co_return;
    }
    if (curSoilIdx == TWO_FRIENDS) {
        co_await Seconds(1);
        found->Child(0)->SetActive(false);
        found->Child(1)->SetActive(false);
    } else {
        found->SetActive(false);
    }
    soil->Destroy();
    clickCnt = 0;
    ++curSoilIdx;
    effect->Destroy();
    // Comes last, so the next tap finds the new mound's index and a count of 0.
    m_isDigging = false;
}

Routine Excavator::CorOutro() {
    m_isEndFlag = false;
    co_await Seconds(1);
    m_isTouchBen = true;
    m_isEndFlag = true;
}

// The fire truck.

void FireTruckAction::OnCreate() {
    BaseObjTouchAction::OnCreate();
    if (m_popAnimObj)
        m_popAnimObj->SetActive(false);
    m_animator = Get<Animator>();
    m_oldPos = Position();
}

Routine FireTruckAction::CorIntro() {
    PlayBGM(EtcFireTruchSoundNames::BGM);
    co_await NextFrame();
    PlayLocAudioClip(Random::Int(0, 2) == 1 ? EtcFireTruchSoundNames::SFX_INTRO1 : EtcFireTruchSoundNames::SFX_INTRO);
    PlayAudioClip(EtcFireTruchSoundNames::SFX_SIREN);
    m_isTouchBen = true;
    m_isEndIntroFlag = false;
    SetPosition({TRUCK_ENTRY_X, Position().y, 0});
    while (Position().x > m_oldPos.x) {
        SetX(OwnerObject(), Position().x - DRIVE_SPEED * Time::Delta());
        co_await NextFrame();
    }
    m_isTouchBen = false;
    // Restores the whole noted position, since the drive began with z set to 0 and may have gone a
    // little too far in x.
    SetPosition(m_oldPos);
    m_isEndIntroFlag = true;
}

void FireTruckAction::ActionTruck() {
    if (m_animator)
        m_animator->SetTrigger("Tap");
    PlayAudioClip(EtcFireTruchSoundNames::SFX_WATER);
}

void FireTruckAction::ActionTouchBegin(Touch touch) {
    if (m_isTouchBen)
        return;
    TapEffect(m_waterParticle, touch);
    m_fireObj->SetLocalScale(m_fireObj->LocalScale() * FIRE_SHRINK);
    ActionTruck();
    // From a scale of 1 the fire goes out on the 21st tap: 0.95 to the power of 20 is about 0.358,
    // and one more gives 0.341, below 0.35. m_isAlive lets this happen once; later taps still
    // spray.
    if (m_isAlive && m_fireObj->LocalScale().x < FIRE_OUT) {
        m_isAlive = false;
        m_fireObj->SetLocalScale(0);
    }
}

Routine FireTruckAction::CorOutro() {
    m_isEndFlag = false;
    m_isTouchBen = true;
    if (m_popAnimObj)
        m_popAnimObj->SetActive(true);
    PlayAudioClip(EtcFireTruchSoundNames::SFX_MISSION_SUCC);
    for (const Ref<SceneObject>& gone : {m_fires, m_fireObj}) {
        if (!gone)
            continue;
        gone->SetActive(false);
        gone->Destroy();
    }
    m_isEndFlag = true;
    PlayLocAudioClip(EtcFireTruchSoundNames::SFX_MISSION_COMPLETE);
    // Nothing is awaited here, so this statement is what makes the function a coroutine; its work
    // is done in one go.
    co_return;
}

// A small fire.

void SmallFireAction::OnStart() {
    m_fireTruckAction = Scenes::FindComponent<FireTruckAction>();
}

void SmallFireAction::ActionTouchBegin(Touch touch) {
    if (m_isTouchBen || !m_isAlive)
        return;
    TapEffect(m_waterParticle, touch);
    // The fire goes out even if OnStart found no truck; only the truck's answer is left out.
    if (m_fireTruckAction)
        m_fireTruckAction->ActionTruck();
    SetActive(false);
    m_isAlive = false;
}

// The school bus.

void EtcSchoolBus::OnCreate() {
    // The first bus created stays the shared one. A second leaves the lists alone, and OnDestroy
    // clears Instance only for the bus that holds it.
    if (*Instance)
        return;
    Instance = Ref<EtcSchoolBus>(this);
    numbers.Clear();
    choiceObjs.Clear();
}

void EtcSchoolBus::OnStart() {
    for (const Ref<SceneObject>& sign : go_numbers->Children()) {
        // The order of the children is the order of counting: sign n is read from index n - 1, so
        // there must be at least ten of them.
        numbers.Add(sign);
        sign->SetActive(false);
    }
    for (const Ref<SceneObject>& stage : {Depth2, Depth3, Depth4})
        stage->SetLocalScale(0);
}

void EtcSchoolBus::OnDestroy() {
    if (*Instance == Ref<EtcSchoolBus>(this))
        Instance = nullptr;
    // The counter is static and isn't tied to a bus object, so it is set back for the next visit.
    SchoolBusTouchAction::s_idx = 0;
}

void EtcSchoolBus::SetEndGame() {
    // Called on the tenth tap, when all the counted children are in the list, so that they finish
    // together and not one at a time.
    for (const auto& child : choiceObjs)
        child->SetAlive(false);
}

void SchoolBusTouchAction::OnCreate() {
    BaseObjTouchAction::OnCreate();
    m_animator = Get<Animator>();
    m_isTouchBen = false;
}

Routine SchoolBusTouchAction::CorIntro() {
    // Before any tap, s_idx counts the intros. The first child sees 0 and starts the music; the
    // tenth sees 9 and sets the counter back to 0, so that the taps count from 1. This needs all
    // ten intros to have begun before the first tap.
    const int before = s_idx;
    s_idx = before + 1;
    if (before == CHILDREN - 1)
        s_idx = 0;
    if (before == 0)
        PlayBGM(EtcSchoolBusSondNames::BGM);
    co_await BaseObjTouchAction::CorIntro();
}

void SchoolBusTouchAction::ActionTouchBegin(Touch touch) {
    if (m_isTouchBen)
        return;
    // Each child counts once: nothing here lifts this block again.
    m_isTouchBen = true;
    s_idx += 1;
    m_nIndex = s_idx;
    if (m_animator)
        m_animator->SetTrigger("tap");
    PlayLocAudioClip(std::to_string(m_nIndex));
    PlayAudioClip(EtcSchoolBusSondNames::SFX_LAUGH_BASE + std::to_string(Random::Int(1, 4)));
    const Ref<EtcSchoolBus> bus = *EtcSchoolBus::Instance;
    m_selectNum = bus->numbers[m_nIndex - 1];
    m_selectNum->SetPosition(numberPos);
    m_selectNum->SetActive(true);
    bus->choiceObjs.Add(Ref<SchoolBusTouchAction>(this));
    switch (s_idx) {
    case 3:
        bus->Depth2->SetLocalScale(1);
        break;
    case 6:
        bus->Depth3->SetLocalScale(1);
        break;
    case 8:
        bus->Depth4->SetLocalScale(1);
        break;
    case CHILDREN:
        bus->SetEndGame();
        break;
    default:
        break;
    }
}

Routine SchoolBusTouchAction::CorOutro() {
    m_isEndFlag = false;
    co_await Seconds(1.5f);
    // The children repeat the count in the order they were tapped. With outros started together,
    // child 1 speaks after 1.5 seconds, child 2 after 2.3 and child 10 after 8.7.
    co_await Seconds(float(m_nIndex - 1) * DELAY_OUTRO);
    if (m_animator)
        m_animator->SetTrigger("tap");
    PlayLocAudioClip(std::to_string(m_nIndex));
    if (m_selectNum)
        if (const Ref<Animator> pop = m_selectNum->Get<Animator>())
            pop->SetTrigger("pop");
    // Only the tenth child goes on to the closing line; the others are finished after their own
    // number.
    if (m_nIndex != CHILDREN) {
        m_isEndFlag = true;
        co_return;
    }
    co_await Seconds(1.3f);
    PlayLocAudioClip(EtcSchoolBusSondNames::SFX_OUTRO);
    m_isEndFlag = true;
}

}
