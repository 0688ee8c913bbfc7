/*
 * Runs two rescue stages in which a ladder or a tube is carried to friends who wait one after
 * another. A collision report reaches DetectTrigger, which takes it only in the right state and
 * then starts two routines side by side: the carried thing goes home while DoRescueCharacter
 * brings the friend to the save point and on to its seat. After that the friend index moves on,
 * and the stage either sets up the next friend or ends the game. An index above 2 means that all
 * three friends are done, so it is tested before the three-entry tables are read.
 */
#include "games/rescue/fire_rescue/rescue_stages.h"

namespace Quorbel::Rescue {
namespace {

constexpr float HAND_OVER = 0.9f;

/// Defaults of the panel's height by screen shape: from 4:3, from 16:9 and from 19.5:9 on.
struct PanelStep {
    float ratio, y;
};

// Walks from the widest step down, takes the first one the screen reaches, and adds delta for each
// whole tenth of ratio beyond it. With the truck's table, an aspect of 2.0 picks 1.77 and 6.2; the
// excess of 0.23 holds two whole tenths, so the result is 6.2 + 2 * delta. Below the first step
// nothing matches, and the sum works from the values already in defaultYAxis and defaultRatio.
float PanelYFor(float aspect, const PanelStep (&steps)[3], float& defaultYAxis, float& defaultRatio, float delta) {
    for (int i = 2; i >= 0; --i) {
        if (aspect >= steps[i].ratio) {
            defaultYAxis = steps[i].y;
            defaultRatio = steps[i].ratio;
            break;
        }
    }
    const float over = aspect - defaultRatio;
    if (over < 0.1f)
        return defaultYAxis;
    return defaultYAxis + delta * static_cast<float>(static_cast<int>(over / 0.1f));
}

// The animator is used without a test, so a caller whose animator is optional has to check it
// first.
Routine UntilPast(Ref<Animator> animator) {
    while (animator->NormalizedTime() <= HAND_OVER)
        co_await NextFrame();
}

/// Flies a rescued friend to its place, shrinking it; it turns into its picture there.
Routine FlyToSeat(Ref<SceneObject> who, Ref<SceneObject> target, float scale, Ref<SceneObject> arrived) {
    float t = 0;
    while (t < 1) {
        // Each step starts from the current pose, not from the first one, so the growing share
        // compounds, and at t = 1 nothing of the way is left. The flight takes about 40 frames.
        t += 0.025f;
        who->SetPosition(Vec3::Slerp(who->Position(), target->Position(), t));
        who->SetLocalScale(Vec3::Slerp(who->LocalScale(), Vec3::ONE * scale, t));
        // Only x is compared, and only one way: the swap comes once the friend is within half a
        // unit left of the seat, or anywhere to the right of it. The loop runs on after the swap,
        // so a waiting caller gets control back only after the full flight.
        if (who->Position().x >= target->Position().x - 0.5f) {
            who->SetActive(false);
            arrived->SetActive(true);
        }
        co_await NextFrame();
    }
    who->SetActive(false);
    arrived->SetActive(true);
}

}

// The fire-truck rescue.

float RescueGameManager::PanelY(float aspect) {
    static constexpr PanelStep STEPS[] = {{1.33f, 7.3f}, {1.77f, 6.2f}, {2.16f, 5.5f}};
    return PanelYFor(aspect, STEPS, defaultYAxis, defaultRatio, ratioDeltaConstVal);
}

void RescueGameManager::OnEnable() {
    const float y = PanelY(Screen::Aspect());
    if (rescueUITransform)
        rescueUITransform->SetLocalPosition({commonXAxis, y, 0});
    firetruckAnimator->Play("firetruck_intro");
    // Runs beside the rest of the setup; isGameStart is set only at its end, so DetectTrigger
    // refuses reports during the intro.
    StartRoutine(PlayAnimaAfterCurrentAnimaEND("firetruck_idle"));
}

void RescueGameManager::PlayClip(const char* name) const {
    if (m_gameManager)
        m_gameManager->PlaySFXClip(name);
}

void RescueGameManager::OnStart() {
    collisionDetect->SetCallback(this, [this](int index) { return DetectTrigger(index); });
    SetDragClamp();
    // The home poses are copied before the hand or the ladder has moved. Taken later, they would
    // record some point along the way, and everything would return there.
    tutorialTurnBackTrans = MakeTurnBack("tutorialTurnBackTrans", tutorialGameObj);
    turnBackTrans = MakeTurnBack("turnBackTrans", rescueButtonObj->Child(0));
    rescueButtonObj->SetActive(false);
    tutorialGameObj->SetActive(false);

    const int windows = windowPosition.Count();
    int previous = -1;
    for (int i = 0; i < smallFireSceneObject.Count() && i < smallfirePositions.Count(); ++i) {
        // With 5 windows, drawing 2 after 2 gives 3, while drawing 3 after 3 gives 4, which the
        // fold below turns into 0.
        int j = Random::Int(0, windows);
        if (j == previous)
            ++j;
        // The last window never burns: a friend always has somewhere to stand.
        const int window = j < windows - 1 ? j : 0;
        const Vec3 place = windowPosition[window]->Position();
        smallFireSceneObject[i]->SetPosition({place.x, place.y - FIRE_DROP, place.z});
        // PrepareGameSettings reads this record to keep friends out of burning windows, so the
        // fires must be placed before the first friend is.
        smallfirePositions[i] = window;
        previous = window;
    }
    for (const Ref<SceneObject>& friendObj : needHelpSceneObject)
        friendObj->SetActive(false);
    for (const Ref<SceneObject>& badge : uiCircleCharacterObject)
        badge->SetActive(false);
    // Comes before the first clip, because PlayClip does nothing while m_gameManager is null.
    // Without a manager the stage still runs, only without sound.
    if (const Ref<SceneObject> manager = Scenes::Find("GameManager"))
        m_gameManager = manager->Get<Dev::GameFireTruck>();
    PlayClip(FireTruckRescueSoundNames::SFX_MISSION);
}

Routine RescueGameManager::PlayAnimaAfterCurrentAnimaEND(std::string afterPlayAni) {
    co_await Seconds(0.1f);
    if (firetruckAnimator->IsInState("firetruck_intro"))
        co_await UntilPast(firetruckAnimator);
    co_await Seconds(0.2f);
    for (int i = 0; i < 3; ++i) {
        PlayClip(FireTruckRescueSoundNames::SFX_WATERHOSE);
        co_await Seconds(0.8f);
    }
    if (firetruckAnimator->IsInState("firetruck_put_out_fire"))
        co_await UntilPast(firetruckAnimator);
    co_await Seconds(0.1f);
    firetruckAnimator->Play(afterPlayAni);
    isGameStart = true;
    PrepareGameSettings();
}

// Called after the intro and again after each rescue except the last. helpCharIndex must be 0 to 2
// here, since it indexes the friends directly.
void RescueGameManager::PrepareGameSettings() {
    const int windows = windowPosition.Count();
    // Among the windows without fire: a friend never waits in a burning window.
    List<int> free;
    for (int w = 0; w < windows; ++w) {
        bool burning = false;
        for (int i = 0; i < smallFireSceneObject.Count() && i < smallfirePositions.Count(); ++i)
            burning = burning || smallfirePositions[i] == w;
        if (!burning)
            free.Add(w);
    }
    // The second draw covers an empty free list. That happens with a single window: its fire folds
    // to index 0 and leaves no other.
    const int window = free.Count() > 0 ? free[Random::Int(0, free.Count())] : Random::Int(0, windows);
    const Ref<SceneObject> friendObj = needHelpSceneObject[helpCharIndex];
    Vec3 place = windowPosition[window]->Position();
    if (helpCharIndex == 0)
        place.y += FRIEND_0_RAISE;
    friendObj->SetPosition(place);
    friendObj->SetActive(true);
    PlayClip(FireTruckRescueSoundNames::SFX_POP);
    rescueButtonObj->SetActive(true);
    rescueButtonObj->Child(0)->SetActive(true);
    PlayClip(FireTruckRescueSoundNames::SFX_TUTORIAL);
    StartRoutine(TutorialAnimation());
}

bool RescueGameManager::DetectTrigger(int) {
    // Only the ladder carried in the hand rescues; one passing by on its way home does not.
    if (isDetect || !IsCarried() || !isGameStart || helpCharIndex > 2)
        return false;
    // Raised before the routines start, so a further overlap is refused and TouchEndedEvent does
    // not send the ladder home a second time.
    isDetect = true;
    StartRoutine(ReturnHome(dragObj, true));
    StartRoutine(DoRescueCharacter());
    return true;
}

// The first pause equals the one ReturnHome makes after a drop, so the ladder is hidden just as
// its way back begins.
Routine RescueGameManager::DoRescueCharacter() {
    co_await Seconds(0.5f);
    isDetect = false;
    const Ref<SceneObject> ladder = rescueButtonObj->Child(0);
    ladder->SetActive(false);
    PlayClip(FireTruckRescueSoundNames::SFX_SAVE);
    if (helpCharIndex <= 2) {
        static constexpr const char* SAVED[] = {"ch_nuvadel_saved_2", "ch_tamsel_saved_2", "ch_ gvt_saved_2"};
        static constexpr float SCALES[] = {0.15f, 0.06f, 0.12f};
        const Ref<SceneObject> friendObj = needHelpSceneObject[helpCharIndex];
        if (const Ref<Animator> animator = friendObj->GetInChildren<Animator>())
            animator->Play(SAVED[helpCharIndex]);
        co_await Seconds(0.1f);
        if (sunshineParticleSystem)
            sunshineParticleSystem->Play();
        co_await CarryTo(friendObj, savePointObj, 0.05f, 0.05f);
        co_await Seconds(0.5f);
        co_await FlyToSeat(friendObj, endingTargetObj[helpCharIndex], SCALES[helpCharIndex],
                           uiCircleCharacterObject[helpCharIndex]);
    }
    ladder->SetActive(true);
    // Moves on only after the last flight, because the steps above read the index again after
    // their waits. When it reaches 3, clearing isGameStart closes the stage to further reports.
    ++helpCharIndex;
    if (helpCharIndex > 2) {
        Dev::GameFireTruck::isEnd06Game = true;
        isGameStart = false;
    } else {
        PrepareGameSettings();
    }
    co_await NextFrame();
}

// The first touch is looked for only at the head of a round, so a round under way is played to its
// end.
Routine RescueGameManager::TutorialAnimation() {
    while (!isFirstClick) {
        tutorialGameObj->SetActive(true);
        co_await Seconds(0.1f);
        const Ref<Animator> hand = tutorialGameObj->GetInChildren<Animator>();
        if (hand)
            co_await UntilPast(hand);
        // The index can have changed during the waits, and past 2 there is no friend left to point
        // at.
        if (helpCharIndex > 2)
            co_return;
        co_await HintOnce(tutorialGameObj, needHelpSceneObject[helpCharIndex]);
        // The hand's animation is replayed from its start; the short pause lets it get going
        // before its progress is read.
        if (hand) {
            hand->Rebind();
            co_await Seconds(0.1f);
            co_await UntilPast(hand);
        }
        tutorialGameObj->SetActive(false);
        // Started without waiting for it: the hidden hand goes back to its first pose during the
        // five-second pause, ready for the next round.
        StartRoutine(AniCorToggle(tutorialGameObj, tutorialTurnBackTrans->Position(), tutorialTurnBackTrans->Rotation(),
                                  tutorialTurnBackTrans->LocalScale(), false));
        co_await Seconds(5);
    }
}

// The helicopter rescue.

void FireSmoke::Disappear() const {
    const std::pair<const Ref<Animator>*, const std::string*> parts[] = {
        {&ani01, &ani01DispName}, {&ani02, &ani02DispName}, {&ani03, &ani03DispName}};
    for (const auto& [animator, state] : parts) {
        if (*animator)
            (*animator)->Play(*state);
    }
}

// An aspect of 1.5 picks the 1.33 step; the excess of 0.17 holds one whole tenth, which gives 615
// + delta.
float HelicopterRescueGameManager::PanelY(float aspect) {
    static constexpr PanelStep STEPS[] = {{1.33f, 615}, {1.77f, 510}, {2.16f, 442}};
    return PanelYFor(aspect, STEPS, defaultYAxis, defaultRatio, ratioDeltaConstVal);
}

void HelicopterRescueGameManager::PlayClip(const char* name) const {
    if (m_gameManager)
        m_gameManager->PlaySFXClip(name);
}

void HelicopterRescueGameManager::OnEnable() {
    const float y = PanelY(Screen::Aspect());
    if (rescueUITransform)
        rescueUITransform->SetLocalPosition({commonXAxis, y, 0});
    fireheliPlayingObject->SetActive(true);
    fireheliEndingObject->SetActive(false);
    endingObjs->SetActive(false);
    rescueBtnObj->SetActive(false);
    tutorialObj->SetActive(false);
    SetDragClamp();
    turnBackTrans = MakeTurnBack("turnBackTrans", rescueBtnObj->Child(0));
    tutorialTurnBackTrans = MakeTurnBack("tutorialTurnBackTrans", tutorialObj);
}

void HelicopterRescueGameManager::OnStart() {
    collisionDetect->SetCallback(this, [this](int index) { return DetectTrigger(index); });
    StartRoutine(CheckIntroAnimation());
    for (const Ref<SceneObject>& inner : ch_innerObjs)
        inner->SetActive(false);
    if (const Ref<SceneObject> manager = Scenes::Find("GameManager"))
        m_gameManager = manager->Get<GameHelicopter>();
    PrepareGameSetting(true);
}

// Polls every frame without a time limit: the button and the tutorial appear only once the
// animator enters this state.
Routine HelicopterRescueGameManager::CheckIntroAnimation() {
    co_await Seconds(0.1f);
    while (!fireheliPlayingAnimator->IsInState("ch_firehelicopter_upper_idle"))
        co_await NextFrame();
    rescueBtnObj->SetActive(true);
    StartRoutine(TutorialAnimation());
}

void HelicopterRescueGameManager::PrepareGameSetting(bool isFirst) {
    for (const Ref<SceneObject>& friendObj : needHelpSceneObjects)
        friendObj->SetActive(false);
    const int hills = hillPositionObjects.Count();
    const int p = isFirst ? Random::Int(0, hills) : charPosIndex;
    // Steps through the places in a circle, so the friends get three different hills: a first draw
    // of 2 gives 0, 1, 2, and a draw of 0 gives 1, 2, 0. The result is always 0 to 2, so the hills
    // and the smokes need three entries each.
    charPosIndex = p + 1 < 3 ? p + 1 : 0;
    if (charIndex > 2) {
        GameEnding();
    } else {
        static constexpr const char* WAITING[] = {"ch_gvt_front_sad", "ch_tamsel_sad", "ch_molvane_sad"};
        fireSmokeObjects[charPosIndex].Appear();
        const Ref<SceneObject> friendObj = needHelpSceneObjects[charIndex];
        friendObj->SetParent(hillPositionObjects[charPosIndex], Keep::LocalPose);
        friendObj->SetLocalPosition({});
        friendObj->SetActive(true);
        if (const Ref<Animator> animator = friendObj->GetInChildren<Animator>())
            animator->Play(WAITING[charIndex]);
    }
    // Lowered only here, so reports stay refused for the whole rescue. The truck stage lowers its
    // flag after half a second.
    isDetect = false;
}

// The answer matters to the detector: on false it leaves the friend unmarked, so a later touch can
// report the same friend again.
bool HelicopterRescueGameManager::DetectTrigger(int) {
    // Only the tube carried in the hand rescues; one passing by on its way home does not.
    if (!IsCarried() || isDetect || charIndex > 2)
        return false;
    isDetect = true;
    StartRoutine(ReturnHome(dragObj, true));
    StartRoutine(DoRescueCharacter());
    return true;
}

Routine HelicopterRescueGameManager::DoRescueCharacter() {
    co_await Seconds(0.5f);
    const Ref<SceneObject> tube = rescueBtnObj->Child(0);
    tube->SetActive(false);
    rescueBtnObj->SetActive(false);
    PlayClip(FireHeliRescueSoundNames::SFX_SAVE);
    co_await NextFrame();
    PlayClip(FireHeliRescueSoundNames::SFX_ONEBYONE);
    static constexpr const char* RESCUED[] = {"ch_gvt_happy", "ch_tamsel_happy", "ch_molvane_happy"};
    // The third friend's picture is drawn a hundred times smaller, so it ends at 50.
    static constexpr float SCALES[] = {0.5f, 0.4f, 50};
    const int who = charIndex;
    fireSmokeObjects[charPosIndex].Disappear();
    const Ref<SceneObject> friendObj = needHelpSceneObjects[who];
    if (const Ref<Animator> animator = friendObj->GetInChildren<Animator>())
        animator->Play(RESCUED[who]);
    co_await CarryTo(friendObj, savePointObj, 0.05f, 0.05f);
    if (sunshineParticleSystem)
        sunshineParticleSystem->Play();
    co_await Seconds(0.6f);
    // The friend was hung under this hill by PrepareGameSetting, so raising the hill's group
    // raises the friend with it for the flight.
    if (const Ref<SortingGroup> group = hillPositionObjects[charPosIndex]->Get<SortingGroup>())
        group->sortingOrder = 10;
    co_await FlyToSeat(friendObj, endingTargetObj[who], SCALES[who], ch_innerObjs[who]);
    ch_innerObjs[who]->SetActive(true);
    // Shown before PrepareGameSetting, because after the third friend that call reaches
    // GameEnding, which hides the button again. In the other order the button would stay visible
    // over the ending.
    rescueBtnObj->SetActive(true);
    tube->SetActive(true);
    // Must come before PrepareGameSetting, which chooses the next friend or the ending by this
    // index.
    ++charIndex;
    PrepareGameSetting(false);
    co_await NextFrame();
}

void HelicopterRescueGameManager::GameEnding() {
    fireheliPlayingObject->SetActive(false);
    fireheliEndingObject->SetActive(true);
    endingObjs->SetActive(true);
    rescueBtnObj->SetActive(false);
    GameHelicopter::isEnd03Game = true;
}

Routine HelicopterRescueGameManager::TutorialAnimation() {
    Log::Error("TutorialAnimation Start");
    // TouchBeganEvent sets the flag for a touch anywhere, even one that picks up nothing, so an
    // early touch skips the tutorial altogether.
    if (isFirstClick)
        co_return;
    tutorialObj->SetActive(true);
    co_await Seconds(0.1f);
    while (true) {
        PlayClip(FireHeliRescueSoundNames::SFX_TUTORIAL);
        const Ref<Animator> hand = tutorialObj->GetInChildren<Animator>();
        if (hand)
            co_await UntilPast(hand);
        // Points at the first friend each time, since the hint serves only until the first touch.
        co_await HintOnce(tutorialObj, needHelpSceneObjects[0]);
        if (hand) {
            hand->Rebind();
            co_await Seconds(0.1f);
            co_await UntilPast(hand);
        }
        tutorialObj->SetActive(false);
        StartRoutine(AniCorToggle(tutorialObj, tutorialTurnBackTrans->Position(), tutorialTurnBackTrans->Rotation(),
                                  tutorialTurnBackTrans->LocalScale(), false));
        co_await Seconds(5);
        // Tested after the pause, so a touch during the round lets the round finish and then ends
        // the routine.
        if (isFirstClick)
            co_return;
        tutorialObj->SetActive(true);
        co_await Seconds(0.1f);
    }
}

}
