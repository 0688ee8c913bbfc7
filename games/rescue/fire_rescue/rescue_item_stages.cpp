/*
 * Runs three drag-and-drop stages of the fire rescue stories: dressing Tollo, loading a fire truck
 * and fitting parts to a helicopter. Each stage finds the player object, takes its collision
 * detector and registers DetectTrigger there, which then receives the index of what was matched.
 * DetectTrigger hides the dragged object, plays a clip, changes the scene, sets the flag for that
 * index and calls CheckEndGame. Once all flags of the stage are set, a closing routine runs and
 * raises a static isEnd flag on the story's game class, which is how a stage reports that it is
 * done.
 */
#include "games/rescue/fire_rescue/rescue_stages.h"

namespace Quorbel::Rescue {
namespace {

constexpr float HAND_OVER = 0.9f;

Routine UntilPlayed(Ref<Animator> animator) {
    while (animator && animator->NormalizedTime() < HAND_OVER)
        co_await NextFrame();
}

}

// The dress-up stage.

void WearingGameManager::OnCreate() {
    // These flags last for the whole run, not for one stage object. Left set from an earlier
    // visit, they would make AllOn true after the first garment and end the stage early.
    TolloDressStatus::isCloth = false;
    TolloDressStatus::isGloves = false;
    TolloDressStatus::isPants = false;
    TolloDressStatus::isShoes = false;
    TolloDressStatus::isHat = false;
    if (arrowObj)
        arrowObj->SetActive(false);
    FindPlayer();
    collisionDetect = playerObj->Get<CollisionDetect>();
    collisionDetect->SetCallback(this, [this](int index) { DetectTrigger(index); });
    collisionDetect->SetAfterAnimeCallback(this, [this] { AfterAnimeTrigger(); });
    SetDragClamp();
    for (const Ref<SpriteRenderer>& item : tolloDressItems)
        item->SetEnabled(false);
    // Parts 16 and 17 belong to none of the garments in DetectTrigger; they stay visible until
    // AfterAnimeTrigger finds isCloth set.
    ShowDress({16, 17});
    for (const Ref<SpriteRenderer>& item : motionDressItems)
        item->SetEnabled(false);
    // The manager has to be found before the PlayClip call below, which stays silent while the
    // reference for the current story is null.
    if (const Ref<SceneObject> manager = Scenes::Find("GameManager")) {
        if (*FireRescueSetting::gameType == FireRescueGame::FireHelicopter)
            m_FireHeliGameManager = manager->Get<GameHelicopter>();
        else
            m_FireTruckGameManager = manager->Get<Dev::GameFireTruck>();
    }
    PlayClip(FireTruckRescueSoundNames::SFX_MISSION, FireHeliRescueSoundNames::SFX_MISSION);
    turnBackTrans = MakeTurnBack("turnBackTrans", nullptr);
}

void WearingGameManager::PlayClip(const char* truck, const char* helicopter) const {
    if (*FireRescueSetting::gameType != FireRescueGame::FireTruck) {
        if (m_FireHeliGameManager)
            m_FireHeliGameManager->PlaySFXClip(helicopter);
    } else if (m_FireTruckGameManager) {
        m_FireTruckGameManager->PlaySFXClip(truck);
    }
}

// Indices past the end of the list are skipped, so a shorter list shows fewer parts instead of
// being read out of bounds.
void WearingGameManager::ShowDress(std::initializer_list<int> items) const {
    for (const int item : items) {
        if (item < tolloDressItems.Count())
            tolloDressItems[item]->SetEnabled(true);
    }
}

void WearingGameManager::ShowMotion(std::initializer_list<int> items) const {
    for (const int item : items) {
        if (item < motionDressItems.Count())
            motionDressItems[item]->SetEnabled(true);
    }
}

bool WearingGameManager::Accepts(const Ref<SceneObject>& touched) const {
    return stickyObjNames.Contains(touched->name);
}

// Raises the same flag as CorSetEnd02Game but without its two-second wait. Both paths may run,
// since the flag is only set to true here.
void WearingGameManager::OnFinishTouched() {
    if (*FireRescueSetting::gameType != FireRescueGame::FireTruck)
        GameHelicopter::isEnd02Game = true;
    else
        Dev::GameFireTruck::isEnd02Game = true;
}

void WearingGameManager::TouchStayEvent() {
    Log::Info("[FireTruckGame] TouchStayEvent");
}

// Garments come in any order, so each case sets its own flag and then looks at what is already on,
// because some motion parts depend on a pair. With index 0 first and index 1 second, case 0 shows
// motion part 1, then case 1 shows 7, followed by 0 and 1. Showing a part twice changes nothing.
void WearingGameManager::DetectTrigger(int index) {
    if (dragObj)
        dragObj->SetActive(false);
    PlayClip(FireTruckRescueSoundNames::SFX_CORRECT, FireHeliRescueSoundNames::SFX_CORRECT);
    switch (index) {
    case 0:
        ShowDress({0, 1, 2, 3, 4});
        TolloDressStatus::isCloth = true;
        ShowMotion({1});
        if (*TolloDressStatus::isGloves)
            ShowMotion({6, 7});
        if (*TolloDressStatus::isPants)
            ShowMotion({8});
        if (*TolloDressStatus::isShoes)
            ShowMotion({9});
        break;
    case 1:
        ShowDress({5, 6});
        TolloDressStatus::isGloves = true;
        ShowMotion({7});
        if (*TolloDressStatus::isCloth)
            ShowMotion({0, 1});
        break;
    case 2:
        // Part 15 sits apart from the run 7 to 10; together the five cases cover parts 0 to 15
        // once each.
        ShowDress({7, 8, 9, 10, 15});
        TolloDressStatus::isPants = true;
        if (*TolloDressStatus::isCloth)
            ShowMotion({3, 5});
        if (*TolloDressStatus::isGloves)
            ShowMotion({2, 4});
        break;
    case 3:
        ShowDress({11, 12});
        TolloDressStatus::isShoes = true;
        break;
    case 4:
        ShowDress({13, 14});
        TolloDressStatus::isHat = true;
        break;
    default:
        break;
    }
    CheckEndGame();
}

void WearingGameManager::CheckEndGame() {
    if (!TolloDressStatus::AllOn())
        return;
    // Case 0 adds these three only if the matching garment was already on, so they are shown here
    // whatever the order was.
    ShowMotion({6, 8, 9});
    PlayClip(FireTruckRescueSoundNames::SFX_ARROW, FireHeliRescueSoundNames::SFX_ARROW);
    StartRoutine(CorSetEnd02Game());
}

Routine WearingGameManager::CorSetEnd02Game() {
    // The two seconds leave the full outfit on screen before the running story's flag goes up.
    co_await Seconds(2);
    if (*FireRescueSetting::gameType != FireRescueGame::FireTruck)
        GameHelicopter::isEnd02Game = true;
    else
        Dev::GameFireTruck::isEnd02Game = true;
}

// While isCloth is unset the shirt has to stay, so an animation that ends after another garment
// hides nothing.
void WearingGameManager::AfterAnimeTrigger() {
    if (!*TolloDressStatus::isCloth)
        return;
    for (const int item : {16, 17}) {
        if (item < tolloDressItems.Count())
            tolloDressItems[item]->SetEnabled(false);
    }
}

// The loading stage.

void FTLIGameManager::OnEnable() {
    if (finishArrowObj)
        finishArrowObj->SetActive(false);
    FindPlayer();
    collisionDetect = playerObj->Get<CollisionDetect>();
    collisionDetect->SetCallback(this, [this](int index) { DetectTrigger(index); });
    SetDragClamp();
    // As in the dress-up stage, the lookup comes before the mission clip, which would otherwise be
    // dropped without a sound.
    if (const Ref<SceneObject> manager = Scenes::Find("GameManager"))
        m_gameManager = manager->Get<Dev::GameFireTruck>();
    PlayClip(FireTruckRescueSoundNames::SFX_MISSION);
    turnBackTrans = MakeTurnBack("turnBackTrans", nullptr);
}

void FTLIGameManager::PlayClip(const char* name) const {
    if (m_gameManager)
        m_gameManager->PlaySFXClip(name);
}

// The match is on the exact object name, so renaming a scene object without its entry in
// stickyObjNames makes the stage refuse it.
bool FTLIGameManager::Accepts(const Ref<SceneObject>& touched) const {
    return stickyObjNames.Contains(touched->name);
}

void FTLIGameManager::OnFinishTouched() {
    if (finishArrowObj)
        finishArrowObj->SetActive(false);
    StartRoutine(FinishGameAnimation());
}

void FTLIGameManager::DetectTrigger(int index) {
    if (dragObj)
        dragObj->SetActive(false);
    PlayClip(FireTruckRescueSoundNames::SFX_CORRECT);
    StartRoutine(PlayItemLoadAnimation());
    if (index >= 0 && index < guideRescueItems.Count())
        guideRescueItems[index]->SetActive(false);
    if (index >= 0 && index < rescueItems.Count())
        rescueItems[index]->SetActive(true);
    // This order defines the indices, and rescueItems and guideRescueItems have to follow it:
    // index 2 hides guide 2, shows item 2 and sets isLadder.
    bool* const flags[] = {&isFireExtinguisher, &isHose, &isLadder, &isShovel};
    if (index >= 0 && index < 4)
        *flags[index] = true;
    CheckEndGame();
}

void FTLIGameManager::CheckEndGame() {
    if (!(isFireExtinguisher && isHose && isLadder && isShovel))
        return;
    PlayClip(FireTruckRescueSoundNames::SFX_ARROW);
    StartRoutine(FinishGameAnimation());
}

Routine FTLIGameManager::PlayItemLoadAnimation() {
    animator->Play("ch_firetruck_load_item");
    co_await Seconds(0.1f);
    co_await UntilPlayed(animator);
    animator->Play("ch_firetruck_idle");
    co_await NextFrame();
}

Routine FTLIGameManager::FinishGameAnimation() {
    animator->Play("ch_firetruck_load_item");
    PlayClip(FireTruckRescueSoundNames::SFX_OPEN);
    co_await Seconds(0.1f);
    co_await UntilPlayed(animator);
    // On the fourth item PlayItemLoadAnimation runs beside this routine and ends by playing the
    // idle clip. The extra tenth of a second puts the out clip after it, so idle does not replace
    // it.
    co_await Seconds(0.1f);
    animator->Play("ch_firetruck_out");
    PlayClip(FireTruckRescueSoundNames::SFX_ACCELERATE);
    co_await Seconds(0.1f);
    co_await UntilPlayed(animator);
    Dev::GameFireTruck::isEnd04Game = true;
}

// The helicopter's parts.

void HelicopterItemGameManager::OnCreate() {
    if (finishArrowObj)
        finishArrowObj->SetActive(false);
    for (const Ref<SpriteRenderer>& blank : blankItems)
        blank->SetEnabled(true);
    for (const Ref<SpriteRenderer>& item : originalItems)
        item->SetEnabled(false);
    for (const Ref<SpriteRenderer>& light : lightItems)
        light->SetEnabled(false);
    if (const Ref<SceneObject> manager = Scenes::Find("GameManager"))
        m_gameManager = manager->Get<GameHelicopter>();
    PlayClip(FireHeliRescueSoundNames::SFX_MISSION);
    turnBackTrans = MakeTurnBack("turnBackTrans", nullptr);
}

void HelicopterItemGameManager::OnEnable() {
    FindPlayer();
    collisionDetect = playerObj->Get<HeliCollisionDetect>();
    collisionDetect->SetCallback(this, [this](int index) { DetectTrigger(index); });
    SetDragClamp();
}

void HelicopterItemGameManager::PlayClip(const char* name) const {
    if (m_gameManager)
        m_gameManager->PlaySFXClip(name);
}

bool HelicopterItemGameManager::Accepts(const Ref<SceneObject>& touched) const {
    return touched->tag == "sticky";
}

void HelicopterItemGameManager::OnFinishTouched() {
    if (finishArrowObj)
        finishArrowObj->SetActive(false);
    StartRoutine(PlayEndingAnimation());
}

// The array order gives the index: 2 is the small propeller and 3 the large one. There is no range
// check here, so callers must pass 0 to 3.
bool& HelicopterItemGameManager::Placed(int index) {
    bool* const flags[] = {&isGlasses, &isHat, &isPropellerSmall, &isPropeller};
    return *flags[index];
}

void HelicopterItemGameManager::DetectTrigger(int index) {
    if (dragObj)
        dragObj->SetActive(false);
    // The tests run left to right, so Placed only sees 0 to 3. A part already placed stops here,
    // which keeps its clip from repeating and lets this method start the ending only once.
    if (index < 0 || index > 3 || Placed(index))
        return;
    PlayClip(FireHeliRescueSoundNames::SFX_CORRECT);
    StartRoutine(ChangeTargetItemStatus(index));
    Placed(index) = true;
    CheckEndGame();
}

void HelicopterItemGameManager::CheckEndGame() {
    if (!(isGlasses && isHat && isPropeller && isPropellerSmall))
        return;
    PlayClip(FireHeliRescueSoundNames::SFX_ARROW);
    StartRoutine(PlayEndingAnimation());
}

// Shows the highlighted part for one second in place of the blank, then swaps in the normal one.
// For the last part this overlaps the start of PlayEndingAnimation.
Routine HelicopterItemGameManager::ChangeTargetItemStatus(int index) {
    blankItems[index]->SetEnabled(false);
    lightItems[index]->SetEnabled(true);
    originalItems[index]->SetEnabled(false);
    co_await Seconds(1);
    lightItems[index]->SetEnabled(false);
    originalItems[index]->SetEnabled(true);
}

Routine HelicopterItemGameManager::PlayEndingAnimation() {
    animator->Play("ch_firehelicopter_happy");
    // The speed line is off during the happy clip and comes back with the fly clip.
    if (propellerSpeedLine)
        propellerSpeedLine->SetEnabled(false);
    co_await Seconds(0.1f);
    co_await UntilPlayed(animator);
    co_await Seconds(0.1f);
    animator->Play("ch_firehelicopter_fly");
    if (propellerSpeedLine)
        propellerSpeedLine->SetEnabled(true);
    co_await Seconds(0.1f);
    PlayClip(FireHeliRescueSoundNames::SFX_MOBILIZE);
    co_await UntilPlayed(animator);
    PlayClip(FireHeliRescueSoundNames::SFX_MOBILIZE);
    GameHelicopter::isEnd01Game = true;
}

}
