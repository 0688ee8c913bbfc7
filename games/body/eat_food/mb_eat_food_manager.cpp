/*
 * Takes the feeding game through its states: Ready while the opening runs, Normal while foods are
 * dragged, and AnswerTime while germs are tapped. A touch picks dragObj; in Normal its release
 * leads to Eat or to TurnBack, while in AnswerTime the tap itself removes a germ. nFoodCount and
 * nEnemyCount count down, and reaching zero starts the germs and the closing scene. isAniDrop, set
 * by the scale and return routines, shuts out new touches, while isAni keeps the mouth to one food
 * at a time.
 */
#include "games/body/eat_food/mb_eat_food_manager.h"

#include "games/body/shared/my_body_adapters.h"
#include "games/body/shared/sc_base_fw.h"

namespace Quorbel::MyBody {
namespace {

constexpr const char* WAYPOINT_TAG = "WayPoint";

struct FoodPlace {
    std::string_view name;
    int index;
};
// The names are also the stems of the animation names, with _out and _idle added, so a renamed
// food needs a change both here and in its clips.
constexpr FoodPlace FOOD_PLACES[] = {
    {"gm06_cupcake", 0}, {"gm06_pie", 1}, {"gm06_tomato", 2}, {"gm06_bread", 3}, {"gm06_kiwi", 4},
};

/// The mouth's state after a bite, by the foods still to eat.
constexpr const char* MOUTH_STATES[] = {"gm06_mouth_dirt03", "gm06_mouth_dirt02", "gm06_mouth_dirt01", "gm06_mouth_eat",
                                        "gm06_mouth_eat"};

void SetCollider(const Ref<SceneObject>& object, bool on) {
    if (const Ref<Collider2D> collider = object->Get<Collider2D>())
        collider->SetEnabled(on);
}

// An index outside the list plays nothing, so the game runs silently when no adapter has filled
// the lists.
void Play(const List<Ref<SoundClip>>& clips, int index) {
    if (index >= 0 && index < clips.Count())
        Kapo::BubbleTap::SoundManager::Instance()->PlaySound(clips[index], 1);
}

}

int MBEatFoodManager::FoodIndex(std::string_view name) {
    for (const FoodPlace& place : FOOD_PLACES)
        if (place.name == name)
            return place.index;
    return 0;
}

void MBEatFoodManager::OnCreate() {
    Initialize();
    if (const auto adapter = Dev::MybodyEatFoodGameFramework::Instance()) {
        sfxClipList = adapter->LSTSoundDataList();
        locSoundDataList = adapter->LSTLocSoundDataList();
    }
    StartRoutine(AniCorFirst());
}

void MBEatFoodManager::Initialize() {
    turnBackTrans = SceneObject::Create("turnBackTrans", Owner());
    nFoodCount = FOOD_COUNT;
    for (int i = 0; i < FOOD_COUNT; ++i) {
        const Ref<SceneObject> food = Scenes::Find(Format("gm06_food_{}", i));
        lstFood.Add(food);
        const Ref<SceneObject> look = foodSprits->Child(i)->Child(Random::Int(0, 2));
        food->Get<SpriteRenderer>()->sprite = look->Get<SpriteRenderer>()->sprite;
    }
    lstEnemy = enenmyGroup->Children();
    nEnemyCount = lstEnemy.Count();
    babyObj = Scenes::Find("Baby");
    mouthObj = Scenes::Find("Mouth");
    babyAni = babyObj->Get<Animator>();
    mouthAni = mouthObj->Get<Animator>();
    collisionDetect = mouthObj->Get<Kapo::Mybody::CollisionDetect>();
    collisionDetect->SetTagList({WAYPOINT_TAG});
    deadEffect->SetActive(false);
}

void MBEatFoodManager::PlaySfx(int index) const {
    Play(sfxClipList, index);
}

Routine MBEatFoodManager::UntilPlayed(Ref<Animator> animator, float normalizedTime) {
    while (animator->NormalizedTime() < normalizedTime)
        co_await EndOfFrame();
}

Routine MBEatFoodManager::AniCorFirst() {
    mouthObj->SetActive(false);
    transitionObj->SetActive(false);
    co_await UntilPlayed(babyAni, 0.95f);
    transitionObj->SetActive(true);
    const Ref<Animator> transition = transitionObj->Get<Animator>();
    Restart(transition, "gm06_transition");
    bool swapped = false;
    while (true) {
        const float played = transition->NormalizedTime();
        // Child and mouth change places once, at 37% of the transition, and touches count from
        // 80%, when the state leaves Ready. If a frame jumps past both marks, the swap still comes
        // first.
        if (played >= 0.37f && !swapped) {
            swapped = true;
            babyObj->SetActive(false);
            mouthObj->SetActive(true);
        }
        if (played >= 0.8f) {
            transitionObj->SetActive(false);
            sceneState = SceneState::Normal;
            co_return;
        }
        co_await EndOfFrame();
    }
}

void MBEatFoodManager::TouchBeganEvent() {
    if (sceneState == SceneState::Ready || sceneState == SceneState::StickerTime || isAniDrop)
        return;
    if (!dragObj)
        dragObj = OnClickObj2DByTag(WAYPOINT_TAG);
    if (!dragObj)
        return;
    switch (sceneState) {
    case SceneState::Normal: {
        dragState = DragState::Drag;
        // Place and rotation come from this food's fixed home, but the scale is the food's own at
        // the moment of the touch.
        const Ref<SceneObject>& home = turnBackTransArray[FoodIndex(dragObj->name)];
        turnBackTrans->SetPosition(home->Position());
        turnBackTrans->SetRotation(home->Rotation());
        turnBackTrans->SetLocalScale(dragObj->LocalScale());
        dragAni = dragObj->Get<Animator>();
        Log::Info("[TouchBeganEvent] dragObj name : {}", dragObj->name);
        dragAni->Play(dragObj->name + "_out");
        PlaySfx(SFX_PICK);
        return;
    }
    case SceneState::AnswerTime:
        StartRoutine(AniCorDeadEnemy(dragObj));
        // The routine has its own reference, and an empty dragObj lets the next tap pick another
        // germ.
        dragObj = nullptr;
        // A germ is counted at the tap, so the closing routine starts while the last one is still
        // playing out.
        if (--nEnemyCount == 0)
            StartRoutine(AniCorShowResult());
        return;
    default:
        return;
    }
}

void MBEatFoodManager::TouchMovedEvent() {
    if (!dragObj || dragState != DragState::Drag)
        return;
    EventDragMove(dragObj);
    // A food that has left the mouth no longer counts as in it.
    if (collisionDetect->IsOut()) {
        collisionDetect->SetEnterState(false);
        collisionDetect->SetStayState(false);
        collisionDetect->SetOutState(false);
    }
}

void MBEatFoodManager::TouchEndedEvent() {
    if (dragObj)
        Log::Info("[TouchEndedEvent] : sceneState : {}, dragobj : {}", StateName(sceneState), dragObj->name);
    // Cleared before the tests, because AniCorToggle moves the food only while no drag is on.
    dragState = DragState::None;
    if (sceneState != SceneState::Normal || !dragObj)
        return;
    Log::Info("[TouchEndedEvent] collisionDetect : {}", collisionDetect->IsCollision() ? "True" : "False");
    // A food let go on the mouth is eaten only if the mouth has finished the one before; otherwise
    // it goes home. The contact is cleared either way, so it cannot count for a later release.
    if (collisionDetect->IsCollision()) {
        collisionDetect->SetEnterState(false);
        collisionDetect->SetStayState(false);
        Log::Info("[TouchEnd] isAni : {}", isAni ? "True" : "False");
        if (!isAni)
            return Eat();
    }
    TurnBack();
}

void MBEatFoodManager::Eat() {
    // A return still running would go on writing to dragObj and would clear isAniDrop in the
    // middle of the shrink. The flag is reset before the shrink starts, since that routine sets it
    // itself.
    StopRoutine(toggleCor);
    isAniDrop = false;
    PlaySfx(SFX_EATEN);
    StartRoutine(AniCorTransScale(dragObj, 0));
    --nFoodCount;
    // Eaten food keeps no collider in the mouth, where it would count as the next food eaten.
    SetCollider(dragObj, false);
    dragObj = nullptr;
    PlaySfx(SFX_EAT);
    // The index is the count after this bite: 4 or 3 foods left play gm06_mouth_eat, 2 left
    // gm06_mouth_dirt01, none left gm06_mouth_dirt03. AniCorEnd times this clip, so it is started
    // after the restart.
    Restart(mouthAni, MOUTH_STATES[Math::Clamp(nFoodCount, 0, FOOD_COUNT - 1)]);
    StartRoutine(AniCorEnd());
    if (nFoodCount > 0)
        return;
    // Only the last bite gets this far. The state changes before the germs are spawned, so from
    // here on touches are read as taps on germs.
    SetCollider(mouthObj, false);
    sceneState = SceneState::AnswerTime;
    StartRoutine(SpawnCorEnemy());
}

void MBEatFoodManager::TurnBack() {
    Log::Info("===[TurnBack]===");
    isAniDrop = false;
    PlaySfx(SFX_TURN_BACK);
    toggleCor =
        StartRoutine(AniCorToggle(turnBackTrans->Position(), turnBackTrans->Rotation(), turnBackTrans->LocalScale()));
    dragAni->Play(dragObj->name + "_idle");
}

// Works on dragObj as it stands at each step, so it has to allow for Eat emptying it in between.
Routine MBEatFoodManager::AniCorToggle(Vec3 pos, Quat rot, Vec3 scale) {
    isAniDrop = true;
    for (int step = 1; step <= STEPS; ++step) {
        const float t = step / float(STEPS);
        if (dragObj) {
            if (dragState == DragState::None)
                dragObj->SetPosition(Vec3::Slerp(dragObj->Position(), pos, t));
            dragObj->SetRotation(Quat::Slerp(dragObj->Rotation(), rot, t));
            dragObj->SetLocalScale(Vec3::Slerp(dragObj->LocalScale(), scale, t));
        }
        co_await Seconds(fToggleAniTime);
    }
    isAniDrop = false;
}

Routine MBEatFoodManager::AniCorTransScale(Ref<SceneObject> obj, float scaleFactor) {
    Log::Info("AniCorTransScale : {}", obj->name);
    isAniDrop = true;
    // In Normal the object is an eaten food, and its animator goes off so that no clip can write
    // the scale against the shrink. Germs grow in AnswerTime and keep theirs running.
    if (sceneState == SceneState::Normal)
        if (const Ref<Animator> animator = obj->Get<Animator>())
            animator->SetEnabled(false);
    const Vec3 target = obj->LocalScale() * scaleFactor;
    for (int step = 0; step < STEPS; ++step) {
        // The shares run from 0 to 0.9 of the way left, so the first step changes nothing and the
        // last stops just short of the target. A germ of scale 1 with factor 10 ends at about
        // 9.997, after waits of about half a second in all.
        obj->SetLocalScale(Vec3::Slerp(obj->LocalScale(), target, step / float(STEPS)));
        co_await Seconds(fTransScaleTime);
    }
    isAniDrop = false;
}

// The mouth counts as busy for 90% of its clip and half a second more; a food let go on it in that
// time is sent home.
Routine MBEatFoodManager::AniCorEnd() {
    isAni = true;
    co_await UntilPlayed(mouthAni, 0.9f);
    co_await Seconds(0.5f);
    isAni = false;
}

Routine MBEatFoodManager::SpawnCorEnemy() {
    // The first germ waits for 70% of the last bite's clip and then for fSpawnTime, like those
    // after it.
    co_await UntilPlayed(mouthAni, 0.7f);
    for (int i = 0; i < lstEnemy.Count(); ++i) {
        co_await Seconds(fSpawnTime);
        lstEnemy[i]->SetActive(true);
        StartRoutine(AniCorTransScale(lstEnemy[i], 10));
        if (i == 0)
            Play(locSoundDataList, VOICE_GERMS);
    }
}

Routine MBEatFoodManager::AniCorDeadEnemy(Ref<SceneObject> enemy) {
    // Each germ gets its own copy of the effect, so several can go at once. The copy is destroyed
    // at the end, and the hidden pattern stays for the next.
    const Ref<SceneObject> effect = deadEffect->CopyAt(enemy->Position(), {}, deadEffect->Parent());
    effect->SetLocalScale(1);
    effect->SetActive(true);
    // Switched off before the first wait, so that a germ playing out is not tapped and counted a
    // second time.
    SetCollider(enemy, false);
    // The animator, and the name from which its exit clip is built, belong to the parent of the
    // tapped object.
    const Ref<SceneObject> germ = enemy->Parent();
    const Ref<Animator> germAni = germ->Get<Animator>();
    Restart(germAni, germ->name + "_out");
    PlaySfx(SFX_GERM_OUT);
    co_await UntilPlayed(germAni, 1);
    germ->SetActive(false);
    co_await Seconds(0.25f);
    effect->Destroy();
}

Routine MBEatFoodManager::AniCorShowResult() {
    co_await Seconds(1);
    co_await UntilPlayed(mouthAni, 1);
    transitionObj->SetActive(true);
    const Ref<Animator> transition = transitionObj->Get<Animator>();
    Restart(transition, "gm06_transition_end");
    bool swapped = false;
    while (true) {
        const float played = transition->NormalizedTime();
        // Here the swap comes late, at 80% of the transition, and the loop runs to the full end.
        // The child's closing clip starts at the swap, so the wait after the loop covers just what
        // is left of it.
        if (played >= 0.8f && !swapped) {
            swapped = true;
            mouthObj->SetActive(false);
            babyObj->SetActive(true);
            Restart(babyAni, "gm06_ch_end");
            PlaySfx(SFX_CLOSING);
        }
        if (played >= 1) {
            transitionObj->SetActive(false);
            break;
        }
        co_await EndOfFrame();
    }
    co_await UntilPlayed(babyAni, 1);
    Log::Info("===[END]===");
    *Dev::MybodyEatFoodGameFramework::isGameEnd = true;
}

}
