#pragma once

#include "games/park/shared/park_game.h"

namespace Quorbel::MerryGoRound {

/// Every list is indexed by set. A set's word is the second part of the names of its horse, balloon and handle
/// pictures, split at "_", and the third part of the name of its ground bear's body.
class MerryGoRoundGameData : public BaseActivityData {
public:
    /// Five horse pictures a set: the first is the whole horse, on the ground and on its seat.
    List<TwoDimensionalArray::SpritesRowArray> groundHorseSprites;
    List<Ref<Sprite>> groundBearBodySprites, bearHatSprites;
    List<std::string> rideBearPantColors; ///< HTML colours.
    List<Ref<Sprite>> rideBearBodySprites, rideBearBalloonSprites;
    /// A seat's own picture, before its horse comes and after.
    List<Ref<Sprite>> horseDefaultHandleSprites, horseCorrectHandleSprites;
    CONTENT_FIELDS(MerryGoRoundGameData, groundHorseSprites, groundBearBodySprites, bearHatSprites, rideBearPantColors,
                   rideBearBodySprites, rideBearBalloonSprites, horseDefaultHandleSprites, horseCorrectHandleSprites)
};

/// The voices are named by a set's word followed by "s".
class MerryGoRoundSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "bgm_game9";
    static constexpr const char* TOUCH = "mover";
    static constexpr const char* CORRECT = "rainbow2";
    static constexpr const char* WRONG = "wrong";
    static constexpr const char* ENDING_SOUND = "ending_game9";
};

struct MerryGoRoundAnimNames {
    static constexpr const char* CORRECT_ANIM = "bear_side_balloon_idle";
    static constexpr const char* ENDING = "ending";
};

/// Three seats of the merry-go-round wear three sets; the child seats each set's horse, then its bear, then gives the
/// bear its balloon.
///
/// The game's child 2 holds the ground (its child 0 holds the three piles), the ride (its child 0 is the carousel,
/// whose children are the seats) and, as child 3, a hint mark for each seat. A pile's children are its horse, bear and
/// balloon; a seat's are its bear and its horse.
class MerryGoRoundGame : public Park::ParkGame<MerryGoRoundGame, MerryGoRoundGameData> {
public:
    static constexpr int SET_COUNT = 5;
    static constexpr int SEAT_COUNT = 3;
    static constexpr int LAST_STEP = 2;
    /// The bear and the balloon stand that far below where a horse stands.
    static constexpr float LOWER_ITEMS = 1.56f;

    Ref<SceneObject> _particle;
    CONTENT_FIELDS(MerryGoRoundGame, _particle)

    int CorrectCount = 0; ///< In this step.
    int GameStep = 0;     ///< Horses, bears, balloons, done.
    /// After the start, the sets of the three seats.
    List<int> _orderIndexes = {0, 1, 2, 3, 4};

    MerryGoRoundGame() : ParkGame({MerryGoRoundSoundNames::BGM, MerryGoRoundSoundNames::ENDING_SOUND}) {}

    Routine OnGameLoop() override { return WaitForSteps(&GameStep, LAST_STEP); }
    Routine OnGameOutro() override;

    /// Shows this step's item on the seat, and counts it.
    void CorrectCountUp(Ref<SceneObject> seat);

    /// Part `part` of a picture's name; empty when it has none.
    static std::string WordOf(const Ref<Sprite>& picture, int part);
    Ref<SceneObject> Pile(int i) const { return _groundObjectParent->Child(i); }
    Ref<SceneObject> Seat(int i) const { return _rideObjectParent->Child(i); }

private:
    /// Sets 2 and 3 never play together.
    static constexpr int KEPT_APART[] = {2, 3};

    void SetUpPlay() override;
    void ChooseSets();
    void Dress(int i);
    void MixPiles();
    Ref<SceneObject> HintMarks() const { return Child(2)->Child(3); }

    List<TwoDimensionalArray::SpritesRowArray> _groundHorseSprites;
    List<Ref<Sprite>> _groundBearBodySprites, _bearHatSprites, _rideBearBodySprites, _bearBalloonSprites;
    List<Ref<Sprite>> _horseDefaultHandleSprites, _horseCorrectHandleSprites;
    List<std::string> _bearPantColors;
    Ref<SceneObject> _groundObjectParent, _rideObjectParent;
};

/// A pile on the ground. Its child of the current step is what it brings to a seat, and is named with its set's word.
class MerryGoRoundTouchSystem : public TouchFramework {
public:
    /// What a drop on something without a picture is compared with.
    static constexpr const char* NO_WORD = "i love money";

    CONTENT_FIELDS(MerryGoRoundTouchSystem)

    void TouchBeginCustom() override;
    void CheckCorrect(Ref<SceneObject> target) override;

private:
    void OnCreate() override { ReturnBackPos = Position(); }
};

}
