/*
 * Drives the recycling game as a chain of scenes: first opening, transition, second opening, trash
 * game, recycling game. The animator callback classes forward animation events through the shared
 * reference I, and those calls carry the chain from the first opening into the trash game. Every
 * scene but the transition is copied inactive a step before it is shown, and delayed routines
 * destroy the earlier ones. CountRecyclingTrash sets isGameEnd, which lets OnGameLoop finish.
 * SetAddressableBundle must have completed before InitGame, which reads the loaded data straight
 * away.
 */
#include "games/rescue/recycling/game_separate_recycling.h"

namespace Quorbel::Recycling {
namespace {

using Names = RecyclingGameSoundNames;

// Seconds between a scene being replaced and its object being destroyed.
constexpr float SCENE_DESTROY_DELAY = 1;

SoundPlayer& Sounds() {
    return *SoundPlayer::Instance();
}

}

Task<> GameSeparateRecycling::SetAddressableBundle() {
    recyclingData = co_await LoadGameData<SeparateRecyclingData>(DataKey::Fixed("trash_recycling"));
    soundData = recyclingData->GetSoundData();
}

void GameSeparateRecycling::InitGame() {
    // An instance already registered is kept; the animator callbacks below reach the game only
    // through this reference.
    if (!I)
        I = Ref<GameSeparateRecycling>(this);
    Sounds().PlayBGM(soundData, Names::BGM);
    fingerGuideLoopInterval = FINGER_GUIDE_INTERVAL;
    isGameEnd = false;
    currentRecyclingCount = 0;
    firstOpeningObj = MakeScene(recyclingData->GetFirstOpeningObj(), openingParentObj, false);
    gameUIObj->SetActive(false);
}

Ref<SceneObject> GameSeparateRecycling::MakeScene(const Ref<SceneObject>& original, const Ref<SceneObject>& parent,
                                                  bool active) const {
    const Ref<SceneObject> scene = original->Copy(parent);
    scene->SetActive(active);
    return scene;
}

Routine GameSeparateRecycling::OnGameIntro() {
    co_await Seconds(0.5f);
    PlayRecyclingGiggleSound();
    firstOpeningObj->SetActive(true);
    co_await NextFrame();
}

// Idles until CountRecyclingTrash sets isGameEnd; the scenes themselves advance through callbacks,
// not through this loop.
Routine GameSeparateRecycling::OnGameLoop() {
    while (!isGameEnd)
        co_await NextFrame();
}

Routine GameSeparateRecycling::OnGameOutro() {
    co_await NextFrame();
    Sounds().StopSFX(Names::MOVINGBELT);
}

Routine GameSeparateRecycling::OnGameEnding() {
    co_await NextFrame();
    ShowEnding(true);
}

void GameSeparateRecycling::OnDestroy() {
    // The recycling scene is the last in the chain and has no delayed destroy routine, so it is
    // removed here.
    if (recyclingGameObj)
        recyclingGameObj->Destroy();
    BaseGameFramework::OnDestroy();
}

void GameSeparateRecycling::ActivateOpeningTransition() {
    transitionObj = MakeScene(recyclingData->GetTransitionObj(), openingParentObj, true);
    PlaySound(Names::TRANSITION);
    // The first opening stays active for this second, behind the start of the transition, while
    // the later scenes are hidden before their wait.
    StartRoutine(DestroyFirstOpeningObj(SCENE_DESTROY_DELAY));
    secondOpeningObj = MakeScene(recyclingData->GetSecondOpeningObj(), openingParentObj, false);
}

void GameSeparateRecycling::ActivateSecondOpening() {
    secondOpeningObj->SetActive(true);
    PlaySound(Names::TRUCK);
    // Copied now but left inactive, so that StartFirstGame only has to switch it on.
    // StartFirstGame relies on this having run.
    trashGameObj = MakeScene(recyclingData->GetTrashGame(), gameParentObj, false);
}

void GameSeparateRecycling::DisableTransition() {
    transitionObj->SetActive(false);
    StartRoutine(DestroyTransitionObj(SCENE_DESTROY_DELAY));
}

void GameSeparateRecycling::StartFirstGame() {
    StartRoutine(DestroySecondOpeningObj(SCENE_DESTROY_DELAY));
    trashGameObj->SetActive(true);
    gameUIObj->SetActive(true);
}

void GameSeparateRecycling::EndFirstGame() {
    gameUIObj->SetActive(false);
    // StartSecondGame uses this copy without a null test, so EndFirstGame has to come first.
    recyclingGameObj = MakeScene(recyclingData->GetRecyclingGame(), gameParentObj, false);
}

void GameSeparateRecycling::StartSecondGame() {
    recyclingGameObj->SetActive(true);
    // OnGameOutro stops this sound by its clip name, so no handle is kept.
    Sounds().Play(soundData ? soundData->GetSFXClip(Names::MOVINGBELT) : nullptr, true, 1);
    StartRoutine(DestroyTrashGameObj(SCENE_DESTROY_DELAY));
}

Routine GameSeparateRecycling::DestroyFirstOpeningObj(float time) {
    co_await Seconds(time);
    if (firstOpeningObj)
        firstOpeningObj->Destroy();
    firstOpeningObj = nullptr;
}

Routine GameSeparateRecycling::DestroyTransitionObj(float time) {
    co_await Seconds(time);
    if (transitionObj)
        transitionObj->Destroy();
    transitionObj = nullptr;
}

// Hides the scene at once and destroys it after the delay. The reference is tested again after the
// wait because it may have been cleared meanwhile, and a missing scene ends the routine early.
Routine GameSeparateRecycling::DestroySecondOpeningObj(float time) {
    if (!secondOpeningObj)
        co_return;
    secondOpeningObj->SetActive(false);
    co_await Seconds(time);
    if (secondOpeningObj)
        secondOpeningObj->Destroy();
    secondOpeningObj = nullptr;
}

Routine GameSeparateRecycling::DestroyTrashGameObj(float time) {
    if (!trashGameObj)
        co_return;
    trashGameObj->SetActive(false);
    co_await Seconds(time);
    if (trashGameObj)
        trashGameObj->Destroy();
    trashGameObj = nullptr;
}

void GameSeparateRecycling::PlaySound(const std::string& name) {
    Sounds().PlaySFX(soundData, name);
}

void GameSeparateRecycling::PlayRecyclingTruckSESound() {
    StartRoutine(PlaySoundWithDelay(SE_DELAY, Names::SE));
}

// The name is taken by value because the routine outlives the call: a reference to a temporary
// string would dangle once the wait begins.
Routine GameSeparateRecycling::PlaySoundWithDelay(float time, std::string name) {
    co_await Seconds(time);
    PlaySound(name);
}

void GameSeparateRecycling::PlayRecyclingTruckEatSound() {
    // Stopping first makes quick repeats restart the sound instead of layering copies of it.
    Sounds().StopSFX(Names::TRUCKEAT);
    PlaySound(Names::TRUCKEAT);
}

void GameSeparateRecycling::PlayFingerGuideSoundLoop() {
    isPlayFingerGuideAudio = true;
    // The first sound plays here because FingerGuideLoop waits a full interval before its own.
    PlaySound(Names::USER);
    fingerGuideAudioLoop = StartRoutine(FingerGuideLoop());
}

Routine GameSeparateRecycling::FingerGuideLoop() {
    while (isPlayFingerGuideAudio) {
        co_await Seconds(fingerGuideLoopInterval);
        PlaySound(Names::USER);
    }
}

void GameSeparateRecycling::StopFingerGuideSound() {
    isPlayFingerGuideAudio = false;
    // Clearing the flag alone is not enough: a loop in the middle of its wait would still play
    // once more before testing it, and would carry on if the guide were started again in that
    // time.
    if (fingerGuideAudioLoop)
        StopRoutine(fingerGuideAudioLoop);
    fingerGuideAudioLoop = nullptr;
}

void GameSeparateRecycling::PlayGarbageTruckGlowSound() {
    // A held source means the glow has already been started, so further calls do not add a second
    // one.
    if (glowAudioSource)
        return;
    glowAudioSource = Sounds().Play(soundData ? soundData->GetSFXClip(Names::GLOW) : nullptr, true, 1);
}

void GameSeparateRecycling::StopGarbageTruckGlowSound() {
    if (!glowAudioSource)
        return;
    // The source went back to the pool when its sound was stopped: by now it may play something else.
    const Ref<SoundClip> playing = glowAudioSource->Clip();
    if (glowAudioSource->IsPlaying() && playing && playing->name == Names::GLOW)
        Sounds().Stop(glowAudioSource);
}

void GameSeparateRecycling::CountRecyclingTrash() {
    ++currentRecyclingCount;
    // A right sort after the sixth, while the scene is still there, ends the game again.
    if (currentRecyclingCount >= RECYCLING_COUNT) {
        // OnGameLoop sees this on its next check and returns. With five sorted, the next right
        // sort makes six and ends the game.
        isGameEnd = true;
        PlayRecyclingCompleteSound();
    }
}

void OpeningAnimatorCallback::RecognizeDirtyPark() {
    GameSeparateRecycling::I->PlayDirtySound();
}

void OpeningAnimatorCallback::OpeningGrimaceTolloAndShark() {
    // Only the first such event plays the sad sound; the flag is not reset here, so later events
    // on the same object stay silent.
    if (isGrimaceOnce)
        return;
    isGrimaceOnce = true;
    GameSeparateRecycling::I->PlaySadSound();
}

void OpeningAnimatorCallback::OpeningEndCallback() {
    GameSeparateRecycling::I->ActivateOpeningTransition();
}

void TransitionAnimatorCallback::ActivateSecondOpeningCallback() {
    GameSeparateRecycling::I->ActivateSecondOpening();
}

void TransitionAnimatorCallback::TransitionAnimationEndCallback() {
    GameSeparateRecycling::I->DisableTransition();
}

void SecondOpeningAnimatorCallback::OpenTheDoor() {
    GameSeparateRecycling::I->PlayOpenDoorSound();
}

void SecondOpeningAnimatorCallback::PlayTruckMovingSound() {
    GameSeparateRecycling::I->PlayGarbageTruckMovingSound();
}

void SecondOpeningAnimatorCallback::PlayTruckJumpingSound() {
    GameSeparateRecycling::I->PlayRecyclingTruckJumpSound();
}

void SecondOpeningAnimatorCallback::EndOfSecondOpeningAnimation() {
    GameSeparateRecycling::I->StartFirstGame();
}

}
