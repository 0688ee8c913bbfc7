/*
 * Plays two rescue stories as a chain of scenes with one step on screen at a time. InitGame copies
 * the scenes hidden and assigns them by position, the intro plays the call for help and opens the
 * dress-up stage, and the loop then alternates between play stages and linking animations. A play
 * stage ends when its static flag turns true, a linking animation when it reaches the hand-over
 * point. The shared base does the copying, waiting and switching, while each story keeps its own
 * order of scenes. Two small components handle the truck ending's layout and a timed sprite swap.
 */
#include "games/rescue/fire_rescue/fire_rescue_stories.h"

namespace Quorbel::Rescue {
namespace {

SoundPlayer& Sounds() {
    return *SoundPlayer::Instance();
}

// Compares by reference, so the shown scene must itself be in the list; otherwise everything ends
// up hidden.
void ShowOnly(const List<Ref<SceneObject>>& scenes, const Ref<SceneObject>& shown) {
    for (const Ref<SceneObject>& scene : scenes)
        scene->SetActive(scene == shown);
}

}

Task<> FireRescueFrame::SetAddressableBundle() {
    m_fireRescueData = co_await LoadGameData<FireRescue>(DataKey::ByIndex());
    m_soundData = m_fireRescueData->GetSoundData();
}

// The stories play their ending inside the loop, so a single frame is enough here.
Routine FireRescueFrame::OnGameOutro() {
    co_await NextFrame();
}

Routine FireRescueFrame::OnGameEnding() {
    co_await Seconds(1);
    ShowEnding(true);
}

void FireRescueFrame::PlaySFXClip(std::string clipname) {
    Sounds().PlaySFX(m_soundData, clipname);
}

void FireRescueFrame::PlayBGM(const char* name) const {
    Sounds().PlayBGM(m_soundData, name);
}

List<Ref<SceneObject>> FireRescueFrame::MakeScenes(const List<Ref<SceneObject>>& originals,
                                                   const Ref<SceneObject>& parent, int needed, const char* what) const {
    // Checked before anything is copied, so a failure leaves no half-built set behind. Scenes
    // beyond the needed number are copied as well and stay hidden.
    if (originals.Count() < needed)
        throw Error(Format("the story needs {} {} scenes and has {}", needed, what, originals.Count()));
    List<Ref<SceneObject>> scenes;
    for (const Ref<SceneObject>& original : originals) {
        // Copied hidden: a stage sets itself up, and takes the detectors' listeners, only once it is on screen.
        const Ref<SceneObject> scene = original->Copy(parent);
        scene->SetActive(false);
        scenes.Add(scene);
    }
    return scenes;
}

// The Ref is taken by value so that the coroutine holds its own copy across the waits. A
// two-second clip hands over at about 1.8 seconds.
Routine FireRescueFrame::UntilHandOver(Ref<Animator> animator) {
    while (animator->NormalizedTime() < HAND_OVER)
        co_await NextFrame();
}

// Takes the flag's address so that every pass reads its current value; a plain bool would stay as
// it was at the call. The flag must outlive the wait, which the static members do. The first star
// reaches the PerRun, the second its value.
Routine FireRescueFrame::UntilDone(const PerRun<bool>* done) {
    while (!**done)
        co_await EndOfFrame();
}

Routine FireRescueFrame::PlayLink(Ref<SceneObject> from, Ref<SceneObject> link, Ref<Animator> animator,
                                  const char* clip) {
    from->SetActive(false);
    link->SetActive(true);
    if (clip)
        PlaySFXClip(clip);
    // Gives the scene just shown a moment to start its animation before the time is read. The link
    // is still visible on return, and the caller hides it.
    co_await Seconds(0.1f);
    co_await UntilHandOver(animator);
}

Routine FireRescueFrame::PlayCallForHelp(const char* siren, const char* whoosh, Ref<SceneObject> call,
                                         Ref<Animator> animator, float pause, Ref<SceneObject> dressUp) {
    co_await NextFrame();
    PlaySFXClip(siren);
    co_await Seconds(0.1f);
    co_await UntilHandOver(animator);
    co_await Seconds(pause);
    call->SetActive(false);
    dressUp->SetActive(true);
    PlaySFXClip(whoosh);
    co_await NextFrame();
}

void GameHelicopter::InitGame() {
    FireRescueSetting::gameType = FireRescueGame::FireHelicopter;
    // The flags are static and outlive a single story object, so they are cleared here; one left
    // true would skip its stage at once.
    isEnd02Game = false;
    isEnd01Game = false;
    isEnd03Game = false;
    const auto openings = MakeScenes(m_fireRescueData->GetOpeningObjs(), m_openingObj, 3, "opening");
    const auto stages = MakeScenes(m_fireRescueData->GetGameObjs(), m_gameObj, 3, "stage");
    m_01IntroHelpObj = openings[0];
    m_03TolloMoveObj = openings[1];
    m_02helicopterMoveObj = openings[2];
    m_02TolloDressGameObj = stages[0];
    m_01helicopterItemObj = stages[1];
    m_03helicopterRescueObj = stages[2];
    m_01IntroHelpAnimator = m_01IntroHelpObj->Get<Animator>();
    // The copies are still inactive at this point, so the search in the children has to include
    // hidden objects.
    m_03TolloMoveAnimator = m_03TolloMoveObj->GetInChildren<Animator>(Hidden::Include);
    m_02HelicopterAnimator = m_02helicopterMoveObj->GetInChildren<Animator>(Hidden::Include);
}

Routine GameHelicopter::OnGameIntro() {
    using Names = FireHeliRescueSoundNames;
    PlayBGM(Names::BGM);
    ShowOnly({m_01IntroHelpObj, m_02TolloDressGameObj, m_03TolloMoveObj, m_01helicopterItemObj, m_02helicopterMoveObj,
              m_03helicopterRescueObj},
             m_01IntroHelpObj);
    co_await PlayCallForHelp(Names::SFX_SIREN, Names::SFX_TRANS, m_01IntroHelpObj, m_01IntroHelpAnimator, 0.1f,
                             m_02TolloDressGameObj);
}

// The digits in the flag names do not give the order: dress-up (02) comes first, then the items
// (01), then the rescue (03).
Routine GameHelicopter::OnGameLoop() {
    using Names = FireHeliRescueSoundNames;
    co_await EndOfFrame();
    co_await UntilDone(&isEnd02Game);
    PlaySFXClip(Names::SFX_DOWN);
    co_await PlayLink(m_02TolloDressGameObj, m_03TolloMoveObj, m_03TolloMoveAnimator);

    m_03TolloMoveObj->SetActive(false);
    m_01helicopterItemObj->SetActive(true);
    co_await UntilDone(&isEnd01Game);

    m_01helicopterItemObj->SetActive(false);
    m_02helicopterMoveObj->SetActive(true);
    co_await Seconds(0.1f);
    // This link is written out instead of using PlayLink because the water sound has to start past
    // the middle of the flight. The cue flag makes it play once, not on every later frame.
    bool waterCue = true;
    while (m_02HelicopterAnimator->NormalizedTime() < HAND_OVER) {
        if (waterCue && m_02HelicopterAnimator->NormalizedTime() > 0.5f) {
            waterCue = false;
            PlaySFXClip(Names::SFX_WATER);
        }
        co_await NextFrame();
    }
    m_02helicopterMoveObj->SetActive(false);
    m_03helicopterRescueObj->SetActive(true);

    // The rescue stage stays on screen while the ending sound plays, as this story has no ending
    // scene of its own.
    co_await UntilDone(&isEnd03Game);
    PlaySFXClip(Names::SFX_ENDING);
    co_await NextFrame();
}

// Lowers the panel by 0.275 for each full 0.1 of aspect above 1.33; the cast drops the remainder.
// At 1.78 the difference is 0.45, which gives 4 steps and 7.3 - 1.1 = 6.2. Screens at or below the
// tablet shape stay at 7.3.
float FireTruckEndingManager::PanelY(float aspect) {
    const float a = aspect - tabletDefaultRatio;
    if (a < 0.1f)
        return commonTabletYAxis;
    return commonTabletYAxis + ratioDeltaConstVal * static_cast<float>(static_cast<int>(a / 0.1f));
}

void FireTruckEndingManager::OnStart() {
    if (rescueUITransform)
        rescueUITransform->SetLocalPosition({commonXAxis, PanelY(Screen::Aspect()), 0});
    if (tolloAnimator)
        tolloAnimator->Play("07_ch_tollo_ending");
    if (firetruckAnimator)
        firetruckAnimator->Play("07_firetruck_ending");
}

// The other sprite shows from 0.5 to 1 second after the start, then the original is put back.
Routine SpriteRendererManager::ChangeSprite() {
    const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>();
    co_await Seconds(0.5f);
    renderer->sprite = willChangedSprite;
    co_await Seconds(0.5f);
    renderer->sprite = originSprite;
}

}

namespace Quorbel::Dev {

void GameFireTruck::InitGame() {
    Rescue::FireRescueSetting::gameType = Rescue::FireRescueGame::FireTruck;
    isEnd02Game = false;
    isEnd04Game = false;
    isEnd06Game = false;
    // Four linking scenes here, because the ending is one of them.
    const auto openings = MakeScenes(m_fireRescueData->GetOpeningObjs(), m_openingObj, 4, "opening");
    const auto stages = MakeScenes(m_fireRescueData->GetGameObjs(), m_gameObj, 3, "stage");
    m_01IntroHelpObj = openings[0];
    m_03TolloMoveObj = openings[1];
    m_05FireTruckMoveObj = openings[2];
    m_07FireTruckEndingObj = openings[3];
    m_02TolloDressGameObj = stages[0];
    m_04FiretruckLoadItemGameObj = stages[1];
    m_06FiretruckRescueGameObj = stages[2];
    m_01IntroHelpAnimator = m_01IntroHelpObj->Get<Animator>();
    m_03TolloMoveAnimator = m_03TolloMoveObj->GetInChildren<Animator>(Hidden::Include);
    m_05FireTruckMoveAnimator = m_05FireTruckMoveObj->Get<Animator>();
}

Routine GameFireTruck::OnGameIntro() {
    using Names = Rescue::FireTruckRescueSoundNames;
    PlayBGM(Names::BGM);
    for (const Ref<SceneObject>& scene :
         {m_03TolloMoveObj, m_05FireTruckMoveObj, m_07FireTruckEndingObj, m_02TolloDressGameObj,
          m_04FiretruckLoadItemGameObj, m_06FiretruckRescueGameObj})
        scene->SetActive(false);
    m_01IntroHelpObj->SetActive(true);
    co_await PlayCallForHelp(Names::SFX_SIREN, Names::SFX_TRANS, m_01IntroHelpObj, m_01IntroHelpAnimator, 0.2f,
                             m_02TolloDressGameObj);
}

Routine GameFireTruck::OnGameLoop() {
    using Names = Rescue::FireTruckRescueSoundNames;
    co_await EndOfFrame();
    co_await UntilDone(&isEnd02Game);
    PlaySFXClip(Names::SFX_DOWN);
    co_await PlayLink(m_02TolloDressGameObj, m_03TolloMoveObj, m_03TolloMoveAnimator);

    m_03TolloMoveObj->SetActive(false);
    m_04FiretruckLoadItemGameObj->SetActive(true);
    co_await UntilDone(&isEnd04Game);

    // PlayLink hides the loading stage itself, so it needs no line of its own here, unlike the
    // switches from a link to a stage.
    co_await PlayLink(m_04FiretruckLoadItemGameObj, m_05FireTruckMoveObj, m_05FireTruckMoveAnimator,
                      Names::SFX_MOBILIZE);
    co_await Seconds(0.2f);

    m_05FireTruckMoveObj->SetActive(false);
    m_06FiretruckRescueGameObj->SetActive(true);
    co_await UntilDone(&isEnd06Game);

    m_06FiretruckRescueGameObj->SetActive(false);
    // The loop returns without waiting for this scene's animation. It stays visible through the
    // outro's frame and the one-second wait before ShowEnding.
    m_07FireTruckEndingObj->SetActive(true);
    PlaySFXClip(Names::SFX_ENDING);
}

}
