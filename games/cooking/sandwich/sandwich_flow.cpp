/*
 * Runs the sandwich game from loading its data to its ending, with curStep as the state that
 * drives it. DoNextStep clears away the hint and the check button, raises curStep by one and has
 * LoadStep swap the pages. The main loop just waits for curStep to reach End, which the toast page
 * writes itself. Beside this, curStepType picks the spoken hint: the pages set it, and it falls
 * back to None once the hint has been heard.
 */
#include "games/cooking/sandwich/sandwich_flow.h"

#include "games/cooking/shared/finger_hints.h"

namespace Quorbel::Cooking {

void BaseGameManager::OnCreate() {
    if (!Instance)
        Instance = Ref<BaseGameManager>(this);
}

Task<> BaseGameManager::SetAddressableBundle() {
    const DataKey key = DataKey::Prefixed("taco_").Unlogged().Released();
    Log::Error("Load Game Data:{}", key.Text());
    m_GameData = co_await LoadGameData<SandwichGameData>(key);
}

void BaseGameManager::ShowNextPrompt(bool shown) {
    const Ref<SceneObject> prompt = Scenes::Find(NEXT_PROMPT);
    if (prompt && prompt->ChildCount() > 0)
        prompt->Child(0)->SetActive(shown);
}

void SandwichManager::InitGame() {
    // The button is looked up before the title is tested, so a scene without a title still gets
    // it.
    FindCheckButton();
    if (!step1Title)
        return;
    step1Title->sprite = GetLocalSprite("SandwichStep1Title");
    step1Title->SetNativeSize();
    step1Title->SetEnabled(true);
}

Routine SandwichManager::OnGameIntro() {
    SoundPlayer::Instance()->PlayBGM(GetBgm("sandwich bgm"), 1);
    Speak("03.sandwich_choose a type");
    co_return;
}

Routine SandwichManager::OnGameLoop() {
    co_await Until([this] { return curStep == SandwichStepType::End; });
}

Routine SandwichManager::OnGameEnding() {
    ShowEnding(true);
    co_return;
}

void SandwichManager::DoNextStep() {
    ShowNextPrompt(false);
    if (PastaTutorial::Instance)
        PastaTutorial::Instance->StopTutorial(true);
    HideCheckBtn();
    // SelectBread is 1, so the first call gives 2, Toast, and LoadStep opens the second page. A
    // call from Toast would give 3, End, which lets OnGameLoop finish.
    curStep = SandwichStepType(int(curStep) + 1);
    LoadStep(curStep);
    checkBtnCoroutine.Stop();
    checkBtnCoroutine = {};
}

void SandwichManager::LoadStep(SandwichStepType step) {
    ResetTimer();
    switch (step) {
    case SandwichStepType::End:
        Log::Error("gameover");
        break;
    case SandwichStepType::SelectBread:
        step1->SetActive(true);
        step2->SetActive(false);
        break;
    case SandwichStepType::Toast:
        step2->SetActive(true);
        step1->SetActive(false);
        break;
    case SandwichStepType::Dummy:
        break;
    }
    if (const Ref<SceneObject> title = Scenes::Find("SandWichStep1"))
        title->SetActive(false);
}

void SandwichManager::ShowTutoAudio() {
    switch (*curStepType) {
    case SandwichTutoStepType::SelectBread:
        StartRoutine(ShowTutoAudioWait("03.sandwich_which bread"));
        break;
    case SandwichTutoStepType::SliceBread:
        StartRoutine(ShowTutoAudioWait("03.sandwich_lets slice bread"));
        break;
    case SandwichTutoStepType::Toast:
        StartRoutine(ShowTutoAudioWait("03.sandwich_choose between"));
        break;
    case SandwichTutoStepType::End:
    case SandwichTutoStepType::None:
        ResetTimer();
        break;
    }
}

// The phase turns to None only after the line has ended, so a hint is not repeated. From then on
// ShowTutoAudio just restarts the timer, until a page sets a new phase.
Routine SandwichManager::ShowTutoAudioWait(std::string name) {
    co_await SpeakAndWait(std::move(name));
    co_await NextFrame();
    curStepType = SandwichTutoStepType::None;
    ResetTimer();
}

void SandwichManager::OnDisable() {
    curStep = SandwichStepType::SelectBread;
}

}
