#pragma once

#include "games/park/shared/park_game.h"

namespace Quorbel::RollerCoaster {

/// A mark's name, less its first 4 characters, is part of the name of the template at the same index.
class RollerCoasterGameData : public BaseActivityData {
public:
    List<Ref<SceneObject>> shapeObjects;
    List<Ref<Sprite>> trainShapeSprites;
    CONTENT_FIELDS(RollerCoasterGameData, shapeObjects, trainShapeSprites)
};

class RollerCoasterGameSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "bgm_game10";
    static constexpr const char* TRAIN_APPEAR_1 = "choochoo";
    static constexpr const char* TRAIN_APPEAR_2 = "chug";
    static constexpr const char* TRAIN_NEXT = "chug_fast";
    static constexpr const char* ENDING_SOUND = "ending_game10";
    static constexpr const char* TOUCH = "mover";
    static constexpr const char* CORRECT = "star_dling";
    static constexpr const char* WRONG = "boing";
    static constexpr const char* ENDING = "trainend";
};

struct RollerCoasterGameAnimNames {
    static constexpr const char* SHAPE_ENTER = "shape_ground_pos_enter";
    static constexpr const char* TRAIN_NEXT = "ani_train_enter_0"; ///< And the train's number, from 1.
    static constexpr const char* SHAPE_CORRECT = "correct";
    static constexpr const char* ENDING = "ending";
    static constexpr const char* ENDING_STEP_2 = "ani_train_ending";
};

/// The child seats three shapes on each of three trains, by the marks on the seats.
class RollerCoasterGame : public Park::ParkGame<RollerCoasterGame, RollerCoasterGameData> {
public:
    static constexpr int TRAIN_COUNT = 3;
    static constexpr int SEATS_A_TRAIN = 3;
    static constexpr int SEAT_COUNT = TRAIN_COUNT * SEATS_A_TRAIN;
    /// Sorting orders of a ground slot.
    static constexpr int RESTING_ORDER = 11, HELD_ORDER = 12;

    Ref<SceneObject> _shapePosParent; ///< Its first three children are the ground slots.
    Ref<SceneObject> Partricle;
    CONTENT_FIELDS(RollerCoasterGame, _shapePosParent, Partricle)

    RollerCoasterGame() : ParkGame({RollerCoasterGameSoundNames::BGM, RollerCoasterGameSoundNames::ENDING_SOUND}) {}

    Routine OnGameIntro() override;
    Routine OnGameLoop() override { return WaitForSteps(&_gameStep, TRAIN_COUNT - 1); }
    Routine OnGameOutro() override;

    void CorrectCountUp();

private:
    void SetUpPlay() override;
    Routine CorrectCountUpCor();

    List<int> _orderIndexes = {0, 1, 2, 3, 4, 5, 6, 7, 8}; ///< The shape of each seat.
    List<int> _shapeOrderIndexes = {0, 1, 2};              ///< Where a train's pieces lie.
    int _correctCount = 0;
    int _gameStep = 0;
    List<Ref<SceneObject>> _shapeObjects;
    List<Ref<Sprite>> _trainShapeSprites;
    Ref<SceneObject> _trainParent;
};

class RollerCoasterTouchSystem : public TouchFramework {
public:
    CONTENT_FIELDS(RollerCoasterTouchSystem)

    std::string _soundName;

    void TouchBeginCustom() override;
    void TouchEndCustom() override;
    void CheckCorrect(Ref<SceneObject> target) override;

private:
    void OnCreate() override;
};

}
