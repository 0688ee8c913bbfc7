#pragma once

#include "games/words_and_toys/capsule/gacha_english_data.h"
#include "games/words_and_toys/capsule/gacha_english_pieces.h"

namespace Quorbel::Gacha {

/// A coin and three turns of the lever bring out a capsule, and the child spells the word in it. Two words end it.
class GachaEnglishGameManager : public BaseGameFramework {
public:
    static inline PerRun<Ref<GachaEnglishGameManager>> Instance;

    Ref<Animator> gachaMachine; ///< The lever is its child 0's child 0.
    Ref<Animator> tobrek;       ///< The presenter.
    Ref<Animator> canvasAim;    ///< The hint buttons.
    Ref<ParticleEmitter> correctParticle;
    Ref<SceneObject> tutorial;
    Ref<SceneObject> particle;
    List<Ref<SpriteRenderer>> spriteToChange; ///< The word's picture, and then its letters.
    List<Ref<SceneObject>> nameToChange;      ///< The letters' slots.
    List<Ref<SpriteRenderer>> capsuleToChange;
    List<Ref<SceneObject>> hintGroup;
    CONTENT_FIELDS(GachaEnglishGameManager, gachaMachine, tobrek, canvasAim, correctParticle, tutorial, particle,
                   spriteToChange, nameToChange, capsuleToChange, hintGroup)
    CONTENT_METHODS(GachaEnglishGameManager, HintButton, BallCor)

    /// 0 waits for the coin, 1 to 3 for that turn of the lever; in 4 the capsule comes out, and 5 is the spelling.
    int gameStep = 0;
    int gameClearCount = 0; ///< Words finished.
    int correctCount = 0;   ///< Letters placed in this word.

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    /// Starts a word.
    void GameSetting();
    /// Refills the machine's window.
    void CapsuleSetting();
    Routine LeverTouch();
    Routine BallCor();
    /// A letter has been placed there.
    void CorrectProcess(Vec3 position);
    Routine CorrectProcessCor();
    /// The child is busy: hides the hand, and starts the wait for it anew.
    void TutorialSetting();
    void HintButton(bool soundHint);
    void HintGroup(bool active);
    void PlaySound(const std::string& name, float delay = 0) { StartRoutine(SoundCor(name, delay)); }

private:
    void ShowHand(const Ref<Animator>& hand);
    Routine BlinkCor();
    Routine SoundCor(std::string name, float delay);
    std::string SpokenWord() const { return "gacha_" + spriteToChange[0]->sprite->name; }

    Ref<GachaEnglishGameData> _gameData;
    Ref<SoundData> soundDate;
    float beforeTime = 0;
    bool preventLeverDoubleClick = false, preventBallDoubleClick = false, preventHintDoubleClick = false;
    List<Ref<Sprite>> correctSprites;
    /// Each word uses up a pair.
    List<std::pair<int, int>> pairList = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}};
};

}
