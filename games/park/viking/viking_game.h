#pragma once

#include "games/park/shared/park_game.h"

namespace Quorbel::Viking {

class VikingGameData : public BaseActivityData {
public:
    /// A row of three piece templates for each shape, in the order of the shape voices.
    List<TwoDimensionalArray::SceneObjectRowArray> ColumnArray;
    List<std::string> Colors;
    CONTENT_FIELDS(VikingGameData, ColumnArray, Colors)

    List<Ref<SceneObject>> GetShapeGameObjs(const List<int>& indices) const;
    /// One of `Colors`, at random.
    Color GetShapeColor() const;
};

class VikingGameSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "bgm_game2";
    static constexpr const char* RIGHT = "correct";
    static constexpr const char* TOUCH = "mover";
    static constexpr const char* LEFTCHARACTER = "yihee";
    static constexpr const char* RIGHTCHARACTER = "giggle";
    static constexpr const char* WRONG = "wrong";
    static constexpr const char* ENDING = "ending";
    static constexpr const char* ENDING_SOUND = "ending_game2";
    static constexpr const char* LOCSOUND_0 = "pentagon";
    static constexpr const char* LOCSOUND_1 = "triangle";
    static constexpr const char* LOCSOUND_2 = "circle";
    static constexpr const char* LOCSOUND_3 = "heart";
    static constexpr const char* LOCSOUND_4 = "square";
    static constexpr const char* LOCSOUND_5 = "star";
    NAMED_CONSTANTS(BGM, RIGHT, TOUCH, LEFTCHARACTER, RIGHTCHARACTER, WRONG, ENDING, ENDING_SOUND, LOCSOUND_0,
                    LOCSOUND_1, LOCSOUND_2, LOCSOUND_3, LOCSOUND_4, LOCSOUND_5)

    static std::string OfShape(int index) { return Named(Format("LOCSOUND_{0}", index)); }
};

/// The child sorts six pieces into the two shape cases of a swinging ship.
class VikingGame : public Park::ParkGame<VikingGame, VikingGameData> {
public:
    static constexpr int SHAPE_COUNT = 6;
    static constexpr int PIECES_A_SHAPE = 3;
    static constexpr int PIECE_COUNT = 2 * PIECES_A_SHAPE;

    List<Ref<SceneObject>> ShapePositions;
    /// Child k is the case of shape k. The first two stand where this play's cases go.
    Ref<SceneObject> CorrectParent;
    Ref<Animator> VikingAnimator;
    List<Ref<SceneObject>> AnimalsAnimParent; ///< Left and right, each with a child for each of the two animal sets.
    Ref<SceneObject> FireWorkObj, CorrectEffectObj;
    CONTENT_FIELDS(VikingGame, ShapePositions, CorrectParent, VikingAnimator, AnimalsAnimParent, FireWorkObj,
                   CorrectEffectObj)
    CONTENT_METHODS(VikingGame, AnimalTouchSound, TouchEnd)

    Color ShapeColor;
    bool touchBan = false;      ///< While a correct piece's effect runs.
    bool touchSoundBan = false; ///< The running touch has had its sound.

    VikingGame() : ParkGame({VikingGameSoundNames::BGM, VikingGameSoundNames::ENDING_SOUND}) {}

    Routine OnGameLoop() override;
    Routine OnGameOutro() override;

    void TouchSound(int i);
    void AnimalTouchSound(bool left);
    void TouchEnd() { touchSoundBan = false; }
    /// `placed` is the case's own likeness of the piece.
    void CorrectMotion(Ref<SceneObject> placed) { StartRoutine(CorrectMotionCor(placed)); }
    void AnimalAnimPlay();

private:
    void SetUpPlay() override;
    Routine CorrectMotionCor(Ref<SceneObject> placed);

    int _correctCount = 0;
    int _gameSetIndex = 0;
    List<Ref<SceneObject>> _shapeSceneObjects;
    List<Vec3> _correctPos;
};

/// A piece, below a holder that rocks it.
class VikingTouchSystem : public TouchFramework {
public:
    CONTENT_FIELDS(VikingTouchSystem)

    int _correctIndex = 0;

    void SetCorrectIndex(int index) { _correctIndex = index; }
    void TouchBeginCustom() override;
    void CheckCorrect(Ref<SceneObject> target) override;
    void ResetPos() override;

private:
    void OnCreate() override;
    void OnFrame() override;
};

}
