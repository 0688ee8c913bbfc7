#pragma once

#include "games/cooking/shared/cooking_flow.h"

namespace Quorbel::Cooking {

enum class SandwichStepType { Dummy, SelectBread, Toast, End };
/// Which spoken hint the idle timer plays.
enum class SandwichTutoStepType { SelectBread, SliceBread, Toast, End, None };
/// The bread; it indexes the lists of bread pictures.
enum class SandwichType { Black, White };
/// The picture that the toaster prints; it indexes the lists of toast and sandwich pictures.
enum class SandwichPrintingType { None, Gorvanti, Tollivex };

/// The sandwich's data: its voices, music, effects and the pictures with words.
class SandwichGameData : public CookingGameData {
public:
    CONTENT_FIELDS(SandwichGameData)
};

/// The sandwich game's backbone, which its pages reach through `Instance`: the step counter, the check button, whose
/// pulse also shows the next-step prompt (the first child of "Canvas_Tuto_Next"), the idle timer, and the choices of
/// bread and print that the pages share. It is the taco's twin; voices go through `SoundPlayer`.
class BaseGameManager : public CookingGameManager {
public:
    static inline PerRun<Ref<BaseGameManager>> Instance;
    static constexpr const char* NEXT_PROMPT = "Canvas_Tuto_Next";

    SandwichStepType curStep = SandwichStepType::SelectBread;
    SandwichType curSelectSandwichType = SandwichType::White;
    SandwichPrintingType curSandwichPrintingType = SandwichPrintingType::None;
    Ref<SandwichGameData> m_GameData;
    CONTENT_FIELDS(BaseGameManager)

    /// Loads "taco_" followed by the topic, and lets go of the load once it holds the data.
    Task<> SetAddressableBundle() override;
    void AfterLoadinfShow() { ShowCheckButton(); }

    /// Shows or hides the next-step prompt.
    static void ShowNextPrompt(bool shown);

protected:
    Ref<CookingGameData> CookingData() const override { return m_GameData; }
    void OnCreate() override;
    void OnPulse() override { ShowNextPrompt(true); }
};

/// The sandwich: on the first page the child picks a bread and slices it, then presses the check button; on the
/// second the toast page takes over and ends the game itself.
class SandwichManager : public BaseGameManager {
public:
    /// Outlives the scene; each page sets it when it opens.
    static inline PerRun<SandwichTutoStepType> curStepType{SandwichTutoStepType::SelectBread};

    Ref<Image> step1Title;
    Ref<SceneObject> step1, step2;
    CONTENT_FIELDS(SandwichManager, step1Title, step1, step2)

    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override { co_return; }
    Routine OnGameEnding() override;

    void DoNextStep() override;
    void LoadStep(SandwichStepType step);
    void ShowTutoAudio() override;

protected:
    void OnDisable() override;

private:
    Routine ShowTutoAudioWait(std::string name);
};

}
