#pragma once

#include "games/park/shared/park_game.h"

namespace Quorbel::DuckPond {

/// The lists are indexed by colour, in the order of the colour voices.
class DuckGameData : public BaseActivityData {
public:
    List<Ref<Sprite>> duckSprites, basketSprites;
    Ref<SceneObject> duckSceneObject, wrongObject;
    List<std::string> basketLightColors, basketLightBackGroundColors;
    CONTENT_FIELDS(DuckGameData, duckSprites, basketSprites, duckSceneObject, wrongObject, basketLightColors,
                   basketLightBackGroundColors)
};

class DuckGameSoundName : public SoundNames {
public:
    static constexpr const char* BGM = "bgm_game1";
    static constexpr const char* TOUCH = "mover";
    static constexpr const char* RIGHT = "right";
    static constexpr const char* SPLASH = "splash";
    static constexpr const char* WRONG = "wrong";
    static constexpr const char* BALL = "ball";
    static constexpr const char* TOBREK = "touch tobrek_game1";
    static constexpr const char* ENDING_SOUND = "ending_game1";
    static constexpr const char* COLORSOUND_0 = "blue";
    static constexpr const char* COLORSOUND_1 = "green";
    static constexpr const char* COLORSOUND_2 = "orange";
    static constexpr const char* COLORSOUND_3 = "pink";
    static constexpr const char* COLORSOUND_4 = "purple";
    static constexpr const char* COLORSOUND_5 = "red";
    static constexpr const char* COLORSOUND_6 = "yellow";
    NAMED_CONSTANTS(BGM, TOUCH, RIGHT, SPLASH, WRONG, BALL, TOBREK, ENDING_SOUND, COLORSOUND_0, COLORSOUND_1,
                    COLORSOUND_2, COLORSOUND_3, COLORSOUND_4, COLORSOUND_5, COLORSOUND_6)

    static std::string OfColor(int index) { return Named(Format("COLORSOUND_{0}", index)); }
};

/// Ducks of two colours float by; the child puts four into the basket of each.
class DuckGame : public Park::ParkGame<DuckGame, DuckGameData> {
public:
    static constexpr int COLOR_COUNT = 7;
    static constexpr int DUCKS_A_BASKET = 4;
    /// What the lanes and the baskets' parents are called. A target directly below one is no place in a basket.
    static constexpr const char* HOLDER_NAME = "SceneObject";
    /// In a lane's space: what floats past it is gone.
    static constexpr float POND_END = -40;

    List<Ref<Animator>> Basket;
    Ref<Animator> Curtain;
    List<Ref<SceneObject>> baskets; ///< Named after their colour index; child 1 holds the lights, the background last.
    List<Ref<SceneObject>> line;    ///< The three lanes.
    CONTENT_FIELDS(DuckGame, Basket, Curtain, baskets, line)

    List<Ref<Sprite>> DuckSprites, BasketSprites;
    List<int> colorIndex{0, 1};
    int correctCount = 0;
    bool gameEnd = false;
    List<std::string> correctList;

    DuckGame() : ParkGame({DuckGameSoundName::BGM, DuckGameSoundName::ENDING_SOUND, 2}) {}

    Routine OnGameIntro() override;
    Routine OnGameLoop() override;

    /// The colour of the next duck; never the same three times running.
    int GetColorIndex();
    static bool HasTripleRepeat(std::string_view text);
    void CorrectCountUp(Ref<SceneObject> basket);

private:
    void SetUpPlay() override;

    Ref<SceneObject> _duckGameObjet, _wrongObject;
    List<std::string> _lightColors, _lightBgColors;
    std::string _colorIndexSaveStr;
};

}
