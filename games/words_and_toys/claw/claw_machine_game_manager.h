#pragma once

#include "games/words_and_toys/claw/claw_machine_data.h"
#include "games/words_and_toys/claw/claw_machine_parts.h"

namespace Quorbel::ClawMachine {

/// A word is spoken, and the child steers a claw to the capsule with its picture. Two words, right or wrong, end it.
class ClawMachineGameManager : public BaseGameFramework {
public:
    static inline PerRun<Ref<ClawMachineGameManager>> Instance;
    static inline const List<std::string> _correctStringArray = {
        "apple", "ball",     "box",    "car",      "duck",   "egg",    "frog",   "glasses", "horse",
        "igloo", "jam",      "koala",  "letter",   "milk",   "nine",   "orange", "pig",     "queen",
        "rose",  "sea star", "turtle", "umbrella", "violin", "winter", "yo-yo",  "zebra"};

    Ref<SceneObject> crane; ///< Its parent is the carriage.
    /// By itself the carriage covers a 120th of this in a second; steered, `smoothTime` times a 60th.
    float moveSpeed = 1;
    float smoothTime = 0.3f;
    Ref<SceneObject> gameCanvas;
    Ref<SceneObject> txtImageParent;       ///< Child 0 shows the word, 1 to 4 others.
    Ref<SceneObject> ballImageParent;      ///< Children 1 to 5 are the capsules, 6 the pile behind them.
    List<Ref<SceneObject>> correctObjects; ///< The opened capsule, the right effect and the wrong effect.
    Ref<SceneObject> tutorialObject;
    CONTENT_FIELDS(ClawMachineGameManager, crane, moveSpeed, smoothTime, gameCanvas, txtImageParent, ballImageParent,
                   correctObjects, tutorialObject)
    CONTENT_METHODS(ClawMachineGameManager, GrabButton, HintButton, SoundButton)

    Ref<ClawMachineGameData> clawMachineGameData;
    Ref<LocSoundData> locSoundData;
    Ref<SoundData> soundData;
    Ref<SoundSource> loopMoveSound;
    int _correctIndex = -1;
    std::string _correctString;
    int _beforeCorrectIndex = 0; ///< So a play never begins with "apple".
    bool nowGrab = false;
    bool hintOpen = false;
    bool hintProgress = false;
    int gameClear = 0; ///< Word capsules caught.
    bool gameEnd = false;

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    /// Sets up a turn.
    void CorrestSetting();
    /// Distinct decoys: capsule pictures with `isBall`, else words.
    List<int> GetSelectedIndexList(int range, int count, bool isBall) const;

    void GrabButton(Ref<Animator> buttonAnimation);
    void HintButton(bool open);
    void SoundButton();
    Routine HintButtonCor();
    /// `loc` picks a voice; `soundbtn` also shows the ready panel.
    Routine DelaySound(float delay, std::string name, bool loc = false, bool soundbtn = false);

    bool IsLocked() const { return nowGrab || hintOpen; }
    void PlayEffect(const std::string& name) const;
    void RestartMoveSound() const;

private:
    Routine Grab();
    Routine CraneMoveForce(float targetX, bool moveRight);
    Routine CheckCorrect(Ref<Sprite> picture, std::string name);
    /// Returns the seconds that the showing takes.
    float OpenCapsule(const Ref<Sprite>& picture, const std::string& name);
    void PlayVoice(const std::string& name) const;
    void ShowReady(bool ready) const;
    void ShowHint(bool shown) const;

    Ref<SceneObject> ReadyPanel() const { return Child(1)->Child(3); }
    Ref<SceneObject> HintOpener() const { return gameCanvas->Child(0)->Child(0); }
    Ref<SceneObject> HintPanel() const { return gameCanvas->Child(1); }
};

}
