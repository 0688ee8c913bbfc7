#pragma once

#include "games/park/shared/park_game.h"

namespace Quorbel::BumperCars {

/// The game needs nothing from its data but the sounds.
class BumperCarGameData : public BaseActivityData {
public:
    CONTENT_FIELDS(BumperCarGameData)
};

class BumperCarGameSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "bgm_game6";
    static constexpr const char* ITEM_ENTER = "ride";
    static constexpr const char* CORRECT_0 = "fit";
    static constexpr const char* CORRECT_1 = "star";
    static constexpr const char* WRONG = "wrong";
    static constexpr const char* ENDING = "crush_ending";
    static constexpr const char* ENDING_SOUND = "ending_game6";
};

struct BumperCarGameAnimNames {
    static constexpr const char* CORRECT_ANIM = "correct_"; ///< And the step: a car takes its rider.
    static constexpr const char* ENDING = "ending";
};

/// In each of three steps the child puts three riders into the cars whose names hold theirs.
///
/// The game's child 2 is the holder of the cars, which keeps a finale at its child 4. Rider j's child r is its
/// picture in step r.
class BumperCarGame : public Park::ParkGame<BumperCarGame, BumperCarGameData> {
public:
    static constexpr int CAR_COUNT = 3;
    static constexpr int STEP_COUNT = 3;
    static constexpr float RISE = 0.75f; ///< How far the effect of a drop rises with each step.

    Ref<SceneObject> _bumperCarsParent, _dragObjectsParent, Particle;
    CONTENT_FIELDS(BumperCarGame, _bumperCarsParent, _dragObjectsParent, Particle)

    int GameStep = 0;
    List<int> orderIndexes{0, 1, 2};

    BumperCarGame() : ParkGame({BumperCarGameSoundNames::BGM, BumperCarGameSoundNames::ENDING_SOUND, 3, true}) {}

    Routine OnGameIntro() override;
    Routine OnGameLoop() override { return WaitForSteps(&GameStep, STEP_COUNT - 1); }
    Routine OnGameOutro() override;

    /// Each rider takes the place of another, so that none stays where it was.
    void ShuffleDragObjPosition();
    /// `index` is the rider's place among its siblings.
    void CorrectCountUp(int index);

private:
    void SetUpPlay() override;

    int _correctCount = 0;
};

/// A rider. It is picked up without a sound, and dropped beside every car it goes back without one.
class BumperCarTouchSystem : public TouchFramework {
public:
    List<int> _correctObjOrderIndexes{3, 4, 0}; ///< In each step, the child of the car where the effect shows.
    CONTENT_FIELDS(BumperCarTouchSystem, _correctObjOrderIndexes)

    /// Makes it touchable where it stands now.
    void GameSetting();
    void CheckCorrect(Ref<SceneObject> target) override;
};

}
