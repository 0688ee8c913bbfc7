#pragma once

#include "games/park/shared/park_game.h"

namespace Quorbel::CookieFeeding {

/// Two sets of three shape friends, with a cookie picture for each shape. A picture's name, less its first 11
/// characters, is the shape's word, and the name of a friend's copy holds that word too.
class CookieGameData : public BaseActivityData {
public:
    static constexpr int NAME_PREFIX = 11;

    List<Ref<SceneObject>> ShapeObjects_0, ShapeObjects_1;
    Ref<SceneObject> CookieObject; ///< A cookie by itself, for content that wants one.
    List<Ref<Sprite>> CookieSprites_1, CookieSprites_2;
    CONTENT_FIELDS(CookieGameData, ShapeObjects_0, ShapeObjects_1, CookieObject, CookieSprites_1, CookieSprites_2)

    List<Ref<SceneObject>>& GetShapeGroupObject(int i) { return i != 0 ? ShapeObjects_1 : ShapeObjects_0; }
    const List<Ref<Sprite>>& GetCookieSprites(int i) const { return i != 0 ? CookieSprites_2 : CookieSprites_1; }
};

class CookieGameSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "bgm_game5";
    static constexpr const char* TOUCH = "mover";
    static constexpr const char* RIGHT = "star_dling2";
    static constexpr const char* RIGHT_RANDOM_0 = "bite_2";
    static constexpr const char* RIGHT_RANDOM_1 = "cookie_1";
    static constexpr const char* RIGHT_RANDOM_2 = "cookie_2";
    static constexpr const char* WRONG = "boing1";
    static constexpr const char* ENDING_SOUND = "ending_game5";
    NAMED_CONSTANTS(BGM, TOUCH, RIGHT, RIGHT_RANDOM_0, RIGHT_RANDOM_1, RIGHT_RANDOM_2, WRONG, ENDING_SOUND)

    static constexpr int RIGHT_RANDOM_COUNT = 3;
};

struct CookieGameAnimNames {
    static constexpr const char* EAT = "eat";
    static constexpr const char* WRONG = "wrong";
    static constexpr const char* TOUCH = "touch";
    static constexpr const char* ENDING = "ending";
    static constexpr const char* COOKIE_IDLE = "ani_cookie";
};

/// Three shape friends are hungry; the child feeds each the two cookies of its shape.
///
/// The game's child 2 holds the places of the two sets of friends at its children 2 and 3, and the tray of six cookies
/// at child 4.
class ShapesColorsCookieGame : public Park::ParkGame<ShapesColorsCookieGame, CookieGameData> {
public:
    static constexpr int SET_COUNT = 2;
    static constexpr int FRIEND_COUNT = 3;
    static constexpr int COOKIE_COUNT = 2 * FRIEND_COUNT;
    static constexpr float WIGGLE_SECONDS = 1.5f; ///< Between two cookies that wiggle on the tray.

    Ref<SceneObject> Particle; ///< Shown where a friend eats.
    CONTENT_FIELDS(ShapesColorsCookieGame, Particle)

    int CorrectCount = 0;
    Ref<SceneObject> _cookiesParent, _shapesParent;

    ShapesColorsCookieGame() : ParkGame({CookieGameSoundNames::BGM, CookieGameSoundNames::ENDING_SOUND}) {}

    Routine OnGameLoop() override;
    Routine OnGameOutro() override;

    /// A friend laughs when it is touched, but not again while it laughs, nor once all are fed.
    void CharacterTouch(Ref<Animator> controller);

private:
    void SetUpPlay() override;

    List<Ref<Sprite>> _cookieSprites;
    List<Ref<SceneObject>> _shapeSceneObjects;
};

/// A cookie on the tray. It always goes back to where it lay at the start.
class CookieTouchSystem : public TouchFramework {
public:
    CONTENT_FIELDS(CookieTouchSystem)

    std::string _correctStr; ///< The word of its shape.

    /// From the name of its picture.
    void SetCorrectStr(const std::string& text) { _correctStr = text.substr(CookieGameData::NAME_PREFIX); }
    void TouchBeginCustom() override;
    void CheckCorrect(Ref<SceneObject> target) override;
    void ResetPos() override;

private:
    void OnCreate() override { ReturnBackPos = Position(); }
};

}
