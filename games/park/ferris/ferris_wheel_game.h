#pragma once

#include "games/park/shared/park_game.h"

namespace Quorbel::Ferris {

/// Every list is indexed by colour, in the order of the colour voices.
class FerrisGameData : public BaseActivityData {
public:
    List<Ref<Sprite>> smallBearBodySprites, bearClothesSprites, bearHatSprites, basketSprites;
    List<std::string> smallBearPantColors, smallBearLegColors, smallBearHatColors, bearPantColors;
    CONTENT_FIELDS(FerrisGameData, smallBearBodySprites, bearClothesSprites, bearHatSprites, basketSprites,
                   smallBearPantColors, smallBearLegColors, smallBearHatColors, bearPantColors)
};

class FerrisGameSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "bgm_game4";
    static constexpr const char* APPEAR_BEARS = "bopbop";
    static constexpr const char* RIGHT = "star_dling";
    static constexpr const char* FINISH = "yay_all";
    static constexpr const char* WRONG = "bop";
    static constexpr const char* TOUCH = "mover";
    static constexpr const char* ENDING_SOUND = "ending_game4";
    static constexpr const char* COLORSOUND_0 = "red";
    static constexpr const char* COLORSOUND_1 = "orange";
    static constexpr const char* COLORSOUND_2 = "yellow";
    static constexpr const char* COLORSOUND_3 = "green";
    static constexpr const char* COLORSOUND_4 = "blue";
    static constexpr const char* COLORSOUND_5 = "purple";
    NAMED_CONSTANTS(BGM, APPEAR_BEARS, RIGHT, FINISH, WRONG, TOUCH, ENDING_SOUND, COLORSOUND_0, COLORSOUND_1,
                    COLORSOUND_2, COLORSOUND_3, COLORSOUND_4, COLORSOUND_5)

    static std::string OfColor(int index) { return Named(Format("COLORSOUND_{0}", index)); }
};

/// On a gondola's seat: what its bear wears.
class FerrisCorrectColorAction : public Component {
public:
    Ref<SpriteRenderer> HatSpriteRenderer, ClothesSpriteRenderer;
    CONTENT_FIELDS(FerrisCorrectColorAction, HatSpriteRenderer, ClothesSpriteRenderer)
};

/// A bear that waits for its gondola. Child 0 is its figure, whose child 3 is its shadow.
class FerrisTouchSystem : public TouchFramework {
public:
    Ref<SpriteRenderer> BodySprite, LeftPantSprite, RightPantSprite, HatSprite;
    Ref<SpriteRenderer> SmallLeftPantSprite, SmallRightPantSprite; ///< A small bear's legs.
    CONTENT_FIELDS(FerrisTouchSystem, BodySprite, LeftPantSprite, RightPantSprite, HatSprite, SmallLeftPantSprite,
                   SmallRightPantSprite)

    int _correctIndex = 0;
    Ref<Animator> anim;

    bool IsSmall() const { return Park::NameHas(this, "s"); }
    void SmallBearColorSetting(Ref<Sprite> body, Color pant, Color leg, Color hat, int index);
    void BearColorSetting(Ref<Sprite> clothes, Ref<Sprite> hat, Color pant, int index);
    /// Until this, the bear can't be picked up.
    void GameStartSetting();

    void TouchEventSetting() override;
    void TouchBeginCustom() override;
    void CheckCorrect(Ref<SceneObject> target) override;

private:
    void OnCreate() override;
    void Dress(const Ref<Sprite>& clothes, Color pant, int index);

    Ref<Sprite> _hat, _clothe;
    Color _hatColor;
};

/// The child seats a small and a big bear in each of three gondolas, by colour.
class FerrisWheelGame : public Park::ParkGame<FerrisWheelGame, FerrisGameData> {
public:
    static constexpr int COLOR_COUNT = 6;
    static constexpr int BEAR_COUNT = 6;

    Ref<Animator> FerrisAnim;
    List<Ref<FerrisTouchSystem>> bears; ///< In pairs, one for each gondola.
    /// The gondolas. Child 0 of each is the drop target, with the small bear's seat and then the big one's.
    List<Ref<SceneObject>> FerrisWheels;
    Ref<SceneObject> FireworkObj, correctEffectObj;
    CONTENT_FIELDS(FerrisWheelGame, FerrisAnim, bears, FerrisWheels, FireworkObj, correctEffectObj)

    int correctCount = 0;
    bool gameEnd = false;

    FerrisWheelGame() : ParkGame({FerrisGameSoundNames::BGM, FerrisGameSoundNames::ENDING_SOUND, 2}) {}

    Routine OnGameIntro() override;
    Routine OnGameLoop() override;

    /// A seated bear, to cheer in the finale.
    void AnimatorAdd(Ref<Animator> controller) { _ferrisAnims.Add(controller); }

private:
    void SetUpPlay() override;
    void DressBear(const Ref<FerrisTouchSystem>& bear, int color) const;

    List<Ref<Sprite>> _smallBearBodySprites, _bearClothesSprites, _bearHatSprites, _basketSprites;
    List<std::string> _smallBearPantColors, _smallBearLegColors, _smallBearHatColors, _bearPantColors;
    List<int> _colorIndex{0, 1, 2};
    List<Ref<Animator>> _ferrisAnims;
};

}
