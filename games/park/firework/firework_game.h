#pragma once

#include "games/park/shared/park_game.h"

namespace Quorbel::Firework {

class FireworkGameData : public BaseActivityData {
public:
    List<Ref<SceneObject>> fireworkSceneObjects; ///< One for each shape button.
    /// The set for no colour, then one for each colour button: three particle colours and the sky's, joined by "_".
    List<std::string> fireworkColors;
    Ref<SceneObject> fireworkSender;
    CONTENT_FIELDS(FireworkGameData, fireworkSceneObjects, fireworkColors, fireworkSender)
};

class FireworkGameSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "bgm_game11";
    static constexpr const char* BUTTON = "button2";
    static constexpr const char* FIREWORK = "firework"; ///< And a number from 1 to 8.
    static constexpr const char* TOUCH_ZONE = "touch middle";
    static constexpr const char* SHAPE_TOLLIVEX = "tollivex";
    static constexpr const char* SHAPE_LOC_SOUND = "circle_triangle_square_star_heart_diamonds_tollivex";
    static constexpr const char* COLOR_LOC_SOUND = "red_orange_yellow_green_blue_purple_pink";
};

struct FireworkGameAnimNames {
    static constexpr const char* BUTTON_ON = "click_on";
    static constexpr const char* BUTTON_OFF = "click_off";
    static constexpr const char* BUTTON_INDUCE = "btn_glow";
};

/// Removes a spent firework.
class FireworkDestroy : public Component {
public:
    CONTENT_FIELDS(FireworkDestroy)

private:
    void OnStart() override { Owner()->Destroy(1.5f); }
};

/// Colours the fireworks. It outlives the game.
class FireworkSender : public Component {
public:
    CONTENT_FIELDS(FireworkSender)

    /// A child named with "color_02" or "color_03" switches to that colour, for itself and the children after it.
    void FireworkColorSetting(Ref<SceneObject> firework, const List<std::string>& colors) const;

private:
    void OnCreate() override { Scenes::KeepAcrossLoads(this); }
};

/// Free play: the child picks a shape and a colour, and taps the sky.
class FireworkGame : public Park::ParkGame<FireworkGame, FireworkGameData> {
public:
    static constexpr int BUTTON_COUNT = 7; ///< In each row.
    static constexpr int LAUNCH_SOUND_COUNT = 8;

    Ref<Animator> pushedShapeBtn;
    Ref<SceneObject> tutorialObj;
    Ref<SceneObject> ColorBtnParent, ShapeBtnParent;
    /// The sky, at a hundredth of full scale. Its children mark the top, the bottom and the two sides.
    Ref<SceneObject> fireworkZone;
    float fireworkSpeed = 1;  ///< Seconds between automatic launches.
    float transitionTime = 1; ///< Seconds of a fade of the sky.
    CONTENT_FIELDS(FireworkGame, pushedShapeBtn, tutorialObj, ColorBtnParent, ShapeBtnParent, fireworkZone,
                   fireworkSpeed, transitionTime)
    CONTENT_METHODS(FireworkGame, ShapeButton, ColorButton)

    Color nowBgColor; ///< Where the next fade starts.

    FireworkGame() : ParkGame({FireworkGameSoundNames::BGM, ""}) {}

    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override { co_await NextFrame(); }
    Routine OnGameEnding() override { co_await NextFrame(); }

    void ShapeButton(Ref<SceneObject> button);
    void ColorButton(Ref<SceneObject> button);

private:
    void SetUpPlay() override;
    void TouchSky(const Touch& touch);
    /// Returns the state for the pressed button.
    const char* CommonButton(int button, int& index, bool shape);
    void FireworkSpawn(Vec3 position);
    Routine ColorChangeCor(std::string targetColor);
    Routine TutorialCor();

    List<Ref<SceneObject>> _fireworkObject;
    List<std::string> _fireworkColors;
    int _shapeIndex = 0;
    int _colorIndex = 0; ///< 0 while no colour button is down.
    Ref<Animator> _pushedColorBtn;
    Ref<FireworkSender> _sender;
    Ref<Camera> _mainCam;
    float _nextTutorialTime = 0;
};

}
