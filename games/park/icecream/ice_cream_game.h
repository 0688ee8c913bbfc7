#pragma once

#include "games/park/shared/park_game.h"

namespace Quorbel::IceCreamCone {

/// Each list holds two equal halves, one for each background; within a half, the first three entries belong to the
/// three variants, each one shape with its scoops, cone and topping.
class IceCreamGameData : public BaseActivityData {
public:
    List<Ref<Sprite>> iceCreamLightSprite;
    List<Ref<Sprite>> iceCreamFloorOneSprite, iceCreamFloorTwoSprite; ///< The scoops, on the cone and as pieces.
    List<Ref<Sprite>> iceCreamAnimShadowSprites;                      ///< Two a half.
    List<Ref<Sprite>> iceCreamAnimCornSprites;
    List<Ref<Sprite>> iceCreamGuideSprite; ///< Two a half.
    List<Ref<Sprite>> iceCreamToppingSprites, iceCreamToppingDishSprites;
    /// The marks on the cones. A name is a prefix of `SHAPE_PREFIX` letters and the variant's shape.
    List<Ref<Sprite>> iceCreamToppingShapeSprite;
    CONTENT_FIELDS(IceCreamGameData, iceCreamLightSprite, iceCreamFloorOneSprite, iceCreamFloorTwoSprite,
                   iceCreamAnimShadowSprites, iceCreamAnimCornSprites, iceCreamGuideSprite, iceCreamToppingSprites,
                   iceCreamToppingDishSprites, iceCreamToppingShapeSprite)

    static constexpr int SHAPE_PREFIX = 8;

    /// Half `index` of the list.
    static List<Ref<Sprite>> GetReturnValue(int index, const List<Ref<Sprite>>& list);

    Ref<Sprite> GetIceCreamLightSprite(int theme) const { return GetReturnValue(theme, iceCreamLightSprite)[0]; }
    List<Ref<Sprite>> GetIceCreamFloorOneSprite(int theme) const {
        return GetReturnValue(theme, iceCreamFloorOneSprite);
    }
    List<Ref<Sprite>> GetIceCreamFloorTwoSprite(int theme) const {
        return GetReturnValue(theme, iceCreamFloorTwoSprite);
    }
    List<Ref<Sprite>> GetIceCreamAnimShadowSprites(int theme) const {
        return GetReturnValue(theme, iceCreamAnimShadowSprites);
    }
    List<Ref<Sprite>> GetIceCreamAnimCornSprites(int theme) const {
        return GetReturnValue(theme, iceCreamAnimCornSprites);
    }
    List<Ref<Sprite>> GetIceCreamGuideSprite(int theme) const { return GetReturnValue(theme, iceCreamGuideSprite); }
    List<Ref<Sprite>> GetIceCreamToppingSprites(int theme) const {
        return GetReturnValue(theme, iceCreamToppingSprites);
    }
    List<Ref<Sprite>> GetIceCreamToppingDishSprites(int theme) const {
        return GetReturnValue(theme, iceCreamToppingDishSprites);
    }
    List<Ref<Sprite>> GetIceCreamToppingShapeSprite(int theme) const {
        return GetReturnValue(theme, iceCreamToppingShapeSprite);
    }
};

class IceCreamGameSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "bgm_game7";
    static constexpr const char* START = "showup";
    static constexpr const char* APPEAR = "item";
    static constexpr const char* ICECREAM_CORRECT = "star_dling";
    static constexpr const char* TOPPING_CORRECT = "rainbow2";
    static constexpr const char* WRONG = "boing";
    static constexpr const char* TOUCH = "mover";
    static constexpr const char* ENDING_SOUND = "ending_game7";
};

struct IceCreamGameAnimNames {
    static constexpr const char* ICECREAM_0 = "ani_correct_1floor";
    static constexpr const char* ICECREAM_1 = "ani_correct_2floor";
    static constexpr const char* ENDING = "ending";
    static constexpr const char* STEP = "ani_state";
    NAMED_CONSTANTS(ICECREAM_0, ICECREAM_1, ENDING, STEP)

    /// The state of a cone that takes the scoop of `step`.
    static std::string OfScoop(int step) { return Named(Format("ICECREAM_{0}", step)); }
};

class IceCreamTouchSystem;

/// Three cones bear three shapes. The child gives each the lower scoop, the upper scoop and the topping of its shape.
class IceCreamGame : public Park::ParkGame<IceCreamGame, IceCreamGameData> {
public:
    static constexpr int CONE_COUNT = 3;
    static constexpr int LAST_STEP = 2;
    /// Where the effect of an upper scoop shines.
    static constexpr float UPPER_SCOOP_Y = 3.5f;

    Ref<SceneObject> BgParent;           ///< A child for each background.
    Ref<SceneObject> IceCreamAnimParent; ///< Each child holds a cone as its child 0.
    Ref<SceneObject> DragObjectParent;   ///< The pieces are its first three children.
    Ref<SceneObject> Particle;
    CONTENT_FIELDS(IceCreamGame, BgParent, IceCreamAnimParent, DragObjectParent, Particle)

    int GameStep = 0; ///< Lower scoops, upper scoops, toppings, done.
    int CorrectCount = 0;
    List<int> ramdomArrayIndex = {0, 1, 2};

    IceCreamGame() : ParkGame({IceCreamGameSoundNames::BGM, IceCreamGameSoundNames::ENDING_SOUND}) {}

    Routine OnGameIntro() override;
    Routine OnGameLoop() override { return WaitForSteps(&GameStep, LAST_STEP); }
    Routine OnGameOutro() override;

    /// After each correct drop; the third of a step begins the next.
    void CorrectCountUp();

    /// A cone proper, which is named with its shape.
    Ref<SceneObject> Cone(int i) const { return IceCreamAnimParent->Child(i)->Child(0); }
    Ref<IceCreamTouchSystem> Piece(int j) const;

private:
    /// Children of a cone.
    enum ConePart { MARKS, TOPPING = 3, UPPER_SCOOP, LOWER_SCOOP, WAFER, GUIDES, SHADOWS = 9 };

    void SetUpPlay() override;
    std::string ShapeName(int variant) const;
    void DressCone(int i, int variant);
    void SwapPlaces();

    List<Ref<Sprite>> _iceCreamFloorOneSprite, _iceCreamFloorTwoSprite, _iceCreamAnimShadowSprites,
        _iceCreamAnimCornSprites, _iceCreamGuideSprite, _iceCreamToppingSprites, _iceCreamToppingDishSprites,
        _iceCreamToppingShapeSprite;
};

/// A piece: its child 0 is its picture, which holds the dish that the topping lies on, and its child 1 its shadow.
class IceCreamTouchSystem : public TouchFramework {
public:
    static constexpr int HELD_ORDER = 99;
    static constexpr int RETURNED_ORDER = 98;

    List<Vec3> _resetChilidPos = {{}, {}}; ///< Of children 0 and 1, after a correct drop.
    CONTENT_FIELDS(IceCreamTouchSystem, _resetChilidPos)

    Ref<SpriteRenderer> _spriteRenderer;
    List<Ref<Sprite>> _nextSprite; ///< The upper scoop and the topping.

    void GameSetting(Ref<Sprite> first, Ref<Sprite> second, Ref<Sprite> last);
    void NextStepSetting(int gameStep);

    void TouchBeginCustom() override;
    void CheckCorrect(Ref<SceneObject> target) override;
    /// Silent for a piece that a correct drop has hidden.
    void ResetPos() override;

private:
    void OnCreate() override;
    /// At the first touch of the toppings: the dish and a shadow stay where they are.
    void LeaveDish();
};

}
