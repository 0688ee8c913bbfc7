/*
 * Moves the taco game from page to page and speaks its idle hints. `DoNextStep` clears away what
 * the old page left running, counts `curStep` up and hands over to `LoadStep`, which swaps the
 * pages and lets `LoadStepObj` find and place the new one. Apart from that, `ShowTutoAudio` turns
 * the phase in `curStepType` into a spoken line and then clears the phase. `OnDisable` puts the
 * step and the chosen filling back to their starting values.
 */
#include "games/cooking/taco/taco_scene_manager.h"

#include "games/cooking/shared/finger_hints.h"
#include "games/cooking/taco/audio_mgr.h"

namespace Quorbel::Cooking {
namespace {

void StopHint() {
    if (PastaTutorial::Instance)
        (*PastaTutorial::Instance)->StopTutorial(true);
}

}

void TacoSceneManager::InitGame() {
    TacoBaseGameManager::InitGame();
    SoundPlayer::Instance()->PlayBGM(GetBgm("taco bgm"), 1);
}

void TacoSceneManager::DoNextStep() {
    if (const Ref<AudioMgr> audio = AudioMgr::Instance())
        audio->StopEffect(std::string("bake tortilla"));
    StopHint();
    HideCheckBtn();
    if (*curStep == TacoStepType::Ingredients) {
        const Ref<SceneObject> prompt = Scenes::Find("Canvas_Tuto_Next");
        if (prompt && prompt->ChildCount() > 0)
            prompt->Child(0)->SetActive(false);
    }
    // The last step has nothing after it: the ending is shown and `curStep` stays at `End`.
    if (*curStep == TacoStepType::End) {
        ShowEnding(true);
        return;
    }
    curStep = TacoStepType(int(*curStep) + 1);
    LoadStep();
    checkBtnCoroutine.Stop();
    checkBtnCoroutine = {};
}

// The old page is remembered before `LoadStepObj` overwrites `curStepObj`, so that both are at
// hand for the swap. On `End` no page is loaded, `lastStepObj` equals `curStepObj`, and the ninth
// page stays up behind the ending.
void TacoSceneManager::LoadStep() {
    ResetTimer();
    StopHint();
    if (curStepObj)
        lastStepObj = curStepObj;
    if (*curStep == TacoStepType::End)
        canvas_Ending->SetActive(true);
    else
        LoadStepObj();
    // The first page does not come from `LoadStepObj`, so it is hidden by its name.
    if (const Ref<SceneObject> first = Scenes::Find("Step1"))
        first->SetActive(false);
    if (lastStepObj && lastStepObj != curStepObj && *curStep != TacoStepType::End)
        lastStepObj->SetActive(false);
    if (curStepObj)
        curStepObj->SetActive(true);
}

void TacoSceneManager::LoadStepObj() {
    const int step = int(*curStep);
    const std::string name = Format("Step{}", step);
    // If the holder or the page is missing, `curStepObj` becomes null: `LoadStep` still hides the
    // old page but shows no new one.
    curStepObj = canvasTrs ? canvasTrs->Find(name) : nullptr;
    if (!curStepObj) {
        Log::Error("[Taco] There is no page {}", name);
        return;
    }
    // Shown first: its creation callbacks run here, under the holder, before it moves onto its canvas.
    curStepObj->SetActive(true);
    curStepObj->SetParent(step < CAMERA_PAGES_FROM ? noCameraCanvas : cameraCanvas, Keep::LocalPose);
    if (const Ref<UiRect> rect = UiRect::Of(curStepObj)) {
        rect->SetSizeDelta(Vec2::ZERO);
        rect->SetAnchoredPosition(Vec2::ZERO);
    }
    curStepObj->SetLocalPosition(Vec3::ZERO);
    curStepObj->SetLocalScale(1);
}

void TacoSceneManager::ShowTutoAudio() {
    const TacoEveryStepType phase = *curStepType;
    if (phase == TacoEveryStepType::None) {
        ResetTimer();
        return;
    }
    if (phase == TacoEveryStepType::Ingredients) {
        // An earlier run is stopped first, so that two do not speak over each other. The phase is
        // cleared at once here; the other hints clear it after their line.
        PlayVoiceFiveTimesCor.Stop();
        PlayVoiceFiveTimesCor = StartRoutine(PlayVoiceFiveTimes());
        curStepType = TacoEveryStepType::None;
        return;
    }
    StartRoutine(ShowTutoAudioWait(phase));
}

Routine TacoSceneManager::ShowTutoAudioWait(TacoEveryStepType phase) {
    const Ref<AudioMgr> audio = AudioMgr::Instance();
    switch (phase) {
    case TacoEveryStepType::IngredientsMix:
        co_await audio->PlayVoiceWait("02.taco_mix mix");
        break;
    case TacoEveryStepType::Mix:
        co_await audio->PlayVoiceWait("02.taco_press button if done");
        break;
    case TacoEveryStepType::PutVegetable:
        co_await audio->PlayVoiceWait("02.taco_lets toss");
        break;
    case TacoEveryStepType::StirOnionAndTomato:
        co_await audio->PlayRandomVoiceAwait(m_pullLines);
        break;
    case TacoEveryStepType::Source:
        co_await audio->PlayVoiceListRoun({"02.taco_have you finished", "02.taco_press green btn"}, false);
        break;
    // `ChooseTopping` and `Cook` have no line here: the timer is reset and the phase cleared.
    default:
        break;
    }
    ResetTimer();
    curStepType = TacoEveryStepType::None;
}

Routine TacoSceneManager::PlayVoiceFiveTimes() {
    const Ref<AudioMgr> audio = AudioMgr::Instance();
    co_await audio->PlayVoiceWait("02.taco_put ingredients");
    ResetTimer();
    // If the timer is reset 0.5 s into this wait, it reads about 1.5 s at the end; with half a
    // frame added that is still under 2, and the second question is dropped.
    co_await Seconds(SECOND_PART_SECONDS);
    // The idle timer counted all of those 2 s only if the child stayed still; half a frame allows for rounding.
    if (elapsedTime + Time::Delta() / 2 < SECOND_PART_SECONDS)
        co_return;
    co_await audio->PlayVoiceWait("02.taco_any missing");
    co_await audio->PlayVoiceWait("02.taco_no more");
    ResetTimer();
}

bool TacoSceneManager::IsSpeaking() const {
    const Ref<AudioMgr> audio = AudioMgr::Instance();
    return audio && audio->IsVoicePlaying();
}

void TacoSceneManager::OnDisable() {
    TacoBaseGameManager::OnDisable();
    curStep = TacoStepType::Ingredients;
    cookName = TacoStirFoodType::Default;
}

}
