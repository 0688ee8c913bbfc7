/*
 * Runs the food's journey as a small state machine, driven by touches and by routines that wait on
 * animations. The two sides meet in shared fields: sceneState says which kind of touch counts,
 * isAniDrop holds touches back in Ready and Normal, and isTap carries a tap to the waiting stage.
 * The guide routine or a touch leads from Ready to Normal, and food that reaches the mouth leads
 * to Sub. From there the two stage routines run in turn, and the second ends by raising the game's
 * end flag.
 */
#include "games/body/digestion/digestion_game_framework.h"

#include "games/body/shared/my_body_adapters.h"
#include "games/body/shared/sc_base_fw.h"

namespace Quorbel::MyBody {
namespace {

constexpr const char* FOOD_0_NAME = "Food0";
constexpr const char* FOOD_SPRITE_NAME = "gm08_food_sprite";
constexpr const char* WAYPOINT_TAG = "WayPoint";
constexpr int FOOD_LOOKS = 3;

void SetCollider(const Ref<SceneObject>& object, bool on) {
    if (const Ref<Collider2D> collider = object->Get<Collider2D>())
        collider->SetEnabled(on);
}

}

void DigestionGameFramework::OnCreate() {
    Log::Info("[DigestionGameFramework] Awake");
    isTap = false;
    isAniDrop = false;
    sceneState = SceneState::Ready;
    dragObjNames = {FOOD_0_NAME};
    Initialize();
    ResetFW();
}

void DigestionGameFramework::Initialize() {
    SetOrganCollider(MOUTH_ORGAN_NAME, true);
    SetOrganCollider(ESO_ORGAN_NAME, false);
    SetOrganCollider(STO_ORGAN_NAME, false);
    SetOrganCollider(INTL_ORGAN_NAME, false);
    lstFoods[FOOD_1]->SetActive(false);
    lstFoods[FOOD_2]->SetActive(false);
    collisionDetect = lstFoods[FOOD_0]->Get<Kapo::Mybody::CollisionDetect>();
    collisionDetect->SetTagList({WAYPOINT_TAG});
    const Ref<SceneObject>& food = lstFoods[FOOD_0];
    // The starting pose is copied to an object of its own, because the food itself moves with the
    // finger and could not tell where to return.
    turnBackTrans = SceneObject::Create("turnBackTrans", Owner());
    turnBackTrans->SetPosition(food->Position());
    turnBackTrans->SetRotation(food->Rotation());
    turnBackTrans->SetLocalScale(food->LocalScale());
    Ani(FOOD_0)->Rebind();
}

void DigestionGameFramework::ResetFW() {
    isTap = false;
    sceneState = SceneState::Ready;
    const Ref<Sprite> look = foodSpriteGroup[Random::Int(0, FOOD_LOOKS)];
    lstFoods[FOOD_0]->Find(FOOD_SPRITE_NAME)->Get<SpriteRenderer>()->sprite = look;
    StartRoutine(AniCorFirst());
}

const HumanOrgan* DigestionGameFramework::GetHumanOrganObj(std::string_view key) const {
    for (const HumanOrgan& organ : diAniList)
        if (organ.key == key)
            return &organ;
    return nullptr;
}

// An unknown name, or an organ without a collider, is passed over silently.
void DigestionGameFramework::SetOrganCollider(std::string_view key, bool on) const {
    if (const HumanOrgan* organ = GetHumanOrganObj(key))
        SetCollider(organ->value->Owner(), on);
}

void DigestionGameFramework::SetIndexCollider(int index, bool on) const {
    SetCollider(Ani(index)->Owner(), on);
}

// Reads the animator's current time, where 1 is one full run and 3 is three runs of a looping
// clip. A wait right after a new clip starts therefore relies on that time having begun again from
// 0.
Routine DigestionGameFramework::UntilPlayed(Ref<Animator> animator, float normalizedTime) {
    while (animator->NormalizedTime() < normalizedTime)
        co_await EndOfFrame();
}

// The caller clears isTap first. It is true again on return, so further taps are ignored until the
// stage clears it for its next wait.
Routine DigestionGameFramework::UntilTapped() {
    while (!isTap)
        co_await EndOfFrame();
}

Routine DigestionGameFramework::AniCorFirst() {
    const Ref<SceneObject> guide = Scenes::Find("Guide");
    const Vec3 start = guide->Position();
    const Vec3 target = Ani(MOUTH)->Owner()->Position() + GUIDE_OFFSET;
    isAniDrop = true;
    float sinceStart = 0;
    bool guideSettled = false;
    // Each pass takes about a second, so an untouched guide is done after about four. A touch that
    // moves the state on from Ready ends both loops.
    for (int pass = 0; pass < GUIDE_PASSES && sceneState == SceneState::Ready; ++pass) {
        guide->SetPosition(start);
        for (float passTime = 0; passTime <= 1 && sceneState == SceneState::Ready; passTime += Time::Delta()) {
            const Vec3 at = guide->Position();
            // The share grows with passTime and is taken of the way still left, so the hand sets
            // off gently and then closes in fast.
            guide->SetPosition(Vec3::Lerp(at, target, Math::Clamp01(passTime)));
            co_await EndOfFrame();
            sinceStart += Time::Delta();
            // sinceStart runs on across the passes, so touches are let in once, after the first
            // second.
            if (sinceStart >= 1 && !guideSettled) {
                guideSettled = true;
                isAniDrop = false;
            }
        }
    }
    const Ref<Animator> guideAni = guide->Get<Animator>();
    Restart(guideAni, "gm03_guide_out");
    co_await UntilPlayed(guideAni, 0.7f);
    guide->SetActive(false);
    // While the hand plays out, the state may be Normal already and the food may have reached the
    // mouth. Writing Normal over Sub would cut the running stage off from its taps.
    if (sceneState != SceneState::Sub)
        sceneState = SceneState::Normal;
}

void DigestionGameFramework::TouchBeganEvent() {
    Log::Info("[TouchBeganEvent] : {}, isTap? : {}", StateName(sceneState), isTap ? "True" : "False");
    // Looked up before the state is tested, so a first touch that lands on the food moves Ready to
    // Normal and can go on as a drag.
    dragObj = OnClickObj2DByObjectNames(dragObjNames);
    switch (sceneState) {
    case SceneState::Ready:
        if (!isAniDrop)
            sceneState = SceneState::Normal;
        return;
    case SceneState::Normal:
        if (isAniDrop)
            return;
        // A contact left from an earlier drag would otherwise put the food in the mouth at the
        // first move.
        collisionDetect->SetEnterState(false);
        collisionDetect->SetStayState(false);
        if (dragObj)
            Ani(FOOD_0)->Play("gm08_food_stop");
        return;
    case SceneState::Sub:
        if (isTap)
            return;
        dragObj = OnClickObj2DByTag(WAYPOINT_TAG);
        // A tap on nothing names no object.
        Log::Info("[DigestionGameFramework] dragobj : {}", dragObj ? dragObj->name : std::string());
        if (dragObj)
            isTap = true;
        return;
    default:
        return;
    }
}

void DigestionGameFramework::TouchMovedEvent() {
    if (sceneState != SceneState::Normal || !dragObj)
        return;
    EventDragMove(dragObj);
    if (!collisionDetect->IsCollision())
        return;
    collisionDetect->SetEnterState(false);
    collisionDetect->SetStayState(false);
    StartRoutine(AniCorToggle(collisionDetect->CollisionObj()->Position()));
    Ani(FOOD_0)->Play("gm08_food_in");
    // Leaving Normal ends the drag: later move and end events of the same touch return at once, so
    // the food is not sent home.
    sceneState = SceneState::Sub;
    StartRoutine(AniCorStage01());
}

void DigestionGameFramework::TouchEndedEvent() {
    if (sceneState != SceneState::Normal || !dragObj)
        return;
    StartRoutine(AniCorToggle(turnBackTrans->Position()));
    Ani(FOOD_0)->Play("gm08_food_idle");
}

Routine DigestionGameFramework::AniCorToggle(Vec3 pos) {
    // The slide keeps the object it was given, though a touch meanwhile may change `dragObj`.
    const Ref<SceneObject> moving = dragObj;
    isAniDrop = true;
    for (int step = 1; step <= SLIDE_STEPS; ++step) {
        // Each step covers a share of the way still left: a tenth at step 1, half at step 5, all
        // of it at step 10. The last step therefore lands on the target, after about 0.1 seconds.
        moving->SetPosition(Vec3::Slerp(moving->Position(), pos, step / float(SLIDE_STEPS)));
        co_await Seconds(SLIDE_STEP_SECONDS);
    }
    isAniDrop = false;
}

Routine DigestionGameFramework::AniCorStage01() {
    Log::Info("AniCorStage01 Call");
    // Taps stay shut out until the food has changed to its second form and that form's first
    // animation has run.
    isTap = true;
    Ani(MOUTH)->Play("gm08_mouth_on");
    isAniDrop = true;
    co_await Seconds(1);

    lstFoods[FOOD_0]->SetActive(false);
    lstFoods[FOOD_1]->SetActive(true);
    co_await UntilPlayed(Ani(FOOD_1), 1);
    isTap = false;
    co_await UntilTapped();

    // Switching the mouth's collider off and the food pipe's on moves the tap target along with
    // the food.
    SetIndexCollider(MOUTH, false);
    SetIndexCollider(ESO, true);
    Restart(Ani(FOOD_1), "gm08_food01_tap");
    Restart(Ani(ESO), "gm08_eso_on");
    co_await UntilPlayed(Ani(ESO), 1);

    Restart(Ani(FOOD_1), "gm08_food01_move");
    bool liverOn = false;
    while (true) {
        const float played = Ani(FOOD_1)->NormalizedTime();
        // The liver starts once, 30% into the food's move, and the loop leaves at 80%. If a long
        // frame jumps from 0.2 to 0.85, this test still comes first, so the liver is not skipped.
        if (played >= 0.3f && !liverOn) {
            liverOn = true;
            Restart(Ani(LIVER), "gm08_liver_on");
        }
        if (played >= 0.8f)
            break;
        co_await EndOfFrame();
    }
    isTap = false;
    co_await UntilTapped();

    Restart(Ani(FOOD_1), "gm08_food01_tap02");
    co_await UntilPlayed(Ani(FOOD_1), 1);
    StartRoutine(AniCorStage02());
}

Routine DigestionGameFramework::AniCorStage02() {
    Log::Info("AniCorStage02");
    isTap = true;
    Restart(Ani(FOOD_1), "gm08_food01_move02");
    co_await UntilPlayed(Ani(FOOD_1), 1);

    lstFoods[FOOD_1]->SetActive(false);
    lstFoods[FOOD_2]->SetActive(true);
    SetIndexCollider(ESO, false);
    SetIndexCollider(STO, true);
    Restart(Ani(STO), "gm08_sto_on");
    co_await UntilPlayed(Ani(STO), 1);
    Restart(Ani(STO), "gm08_sto_idle");
    co_await UntilPlayed(Ani(STO), STO_IDLE_RUNS);
    isTap = false;
    co_await UntilTapped();

    Restart(Ani(FOOD_2), "gm08_food02_tap");
    co_await UntilPlayed(Ani(FOOD_2), 1);
    // Both intestines light up as the food moves on, but only the food's clip is waited for.
    Restart(Ani(INT_S), "gm08_intS_on");
    Restart(Ani(INT_L), "gm08_intL_on");
    Restart(Ani(FOOD_2), "gm08_food02_move");
    co_await UntilPlayed(Ani(FOOD_2), 1);

    isTap = false;
    Restart(Ani(FOOD_2), "gm08_food02_idle02");
    SetIndexCollider(INT_L, true);
    co_await UntilTapped();

    SetIndexCollider(INT_L, false);
    Restart(Ani(FOOD_2), "gm08_food02_tap02");
    co_await UntilPlayed(Ani(FOOD_2), 1);
    // The last animation stays on view for a second before the end flag is raised.
    co_await Seconds(1);
    *Dev::MyBodyDigestGameFramework::isGameEnd = true;
}

}
