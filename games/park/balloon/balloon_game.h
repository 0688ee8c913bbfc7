#pragma once

#include "games/park/shared/park_game.h"

namespace Quorbel::BalloonSizes {

class BalloonGameData : public BaseActivityData {
public:
    /// Two. Child 0 of each is its scene, whose children 0 and 1 are the small and the big character, and 4 the finale.
    List<Ref<SceneObject>> GameSets;
    CONTENT_FIELDS(BalloonGameData, GameSets)

    /// One of the two, at random.
    Ref<SceneObject> GetGameSets() const { return GameSets[Random::Int(0, 2)]; }
};

class BalloonGameSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "bgm_game3";
    static constexpr const char* ENDING_SOUND = "ending_game3";
    static constexpr const char* TOUCH = "mover";
    static constexpr const char* RIGHT = "dingling";
    static constexpr const char* CLEAR = "rainbow";
    static constexpr const char* WRONG = "wrong";
    static constexpr const char* CLEAR_LOC = "yay";
    static constexpr const char* big_0 = "big";
    static constexpr const char* big_1 = "big_balloon";
    static constexpr const char* small_0 = "small";
    static constexpr const char* small_1 = "small_balloon";
    NAMED_CONSTANTS(BGM, ENDING_SOUND, TOUCH, RIGHT, CLEAR, WRONG, CLEAR_LOC, big_0, big_1, small_0, small_1)
};

/// The child fills the outlines that two characters hold with balloons of the right size.
class BalloonGame : public Park::ParkGame<BalloonGame, BalloonGameData> {
public:
    static constexpr int BALLOON_COUNT = 8;

    Ref<SceneObject> correctEffectObj;
    CONTENT_FIELDS(BalloonGame, correctEffectObj)

    int correctCount = 0;

    BalloonGame() : ParkGame({BalloonGameSoundNames::BGM, BalloonGameSoundNames::ENDING_SOUND}) {}

    Routine OnGameLoop() override;
    Routine OnGameOutro() override;

    /// Character 1 (small) or 2 (big) rejoices; only then does `nextGuide` show and the balloon count.
    void CharacterCorrectMotion(List<Ref<SceneObject>> nextGuide, int correctIndex);
    /// Brings the character that got a balloon in front of the other.
    void CorrectProcess(bool isSmall);

private:
    void SetUpPlay() override;
    Routine CharacterCorrectMotionCor(List<Ref<SceneObject>> nextGuide, int correctIndex);

    Ref<SceneObject> _gameSet;
    List<Ref<Animator>> _charAnim; ///< The scene, the small character, the big one, the finale.
};

/// A balloon to place. It is a small one when its parent's name says so.
class BalloonTouchSystem : public TouchFramework {
public:
    List<Ref<SceneObject>> NextObj;
    Ref<Sprite> CorrectSprite;
    CONTENT_FIELDS(BalloonTouchSystem, NextObj, CorrectSprite)
    CONTENT_METHODS(BalloonTouchSystem, GameStartSetting)

    std::string _corrextString;

    void GameStartSetting() { TouchReciever->isActive = true; }
    void TouchBeginCustom() override;
    void CheckCorrect(Ref<SceneObject> target) override;
    void ResetPos() override;

private:
    void OnStart() override;
    bool IsSmall() const { return Park::NameHas(Parent(), "small"); }

    int _correctIndex = 0;
    Vec3 _effectScale;
};

}
