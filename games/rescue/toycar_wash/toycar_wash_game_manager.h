#pragma once

#include "framework/framework.h"

namespace Quorbel::ToycarWash {

class ToycarWashStation;

/// The toy-car wash's data: its sounds and the clean looks that the car takes on after the foam.
class ToycarWashGameData : public Asset {
public:
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    /// One clean body a car, by the car's place among the cars; at `SHARED_PART` the clean look of the part that all
    /// cars share.
    List<Ref<Material>> CleanMaterials;
    /// One clean look of each car's second coloured part.
    List<Ref<Material>> CleanPinMaterials;
    CONTENT_FIELDS(ToycarWashGameData, m_soundData, m_locSoundData, CleanMaterials, CleanPinMaterials)

    static constexpr int SHARED_PART = 5;

    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] loc sound data is null")
    /// The data must hold an entry for each car and for the shared part: an index beyond it throws.
    Ref<Material> GetCleanMaterial(int index) const { return CleanMaterials[index]; }
    Ref<Material> GetCleanPinMaterial(int index) const { return CleanPinMaterials[index]; }
};

/// The names that the toy-car wash plays and looks for. "{0}" stands for a number.
struct ToycarWashGameNames {
    static constexpr const char* BGM = "toycarwash_bgm";
    static constexpr const char* SELECT = "select";
    static constexpr const char* LEVER = "lever";
    static constexpr const char* COVER = "cover";
    static constexpr const char* RUB = "rub";
    static constexpr const char* SWIPE = "swipe";
    static constexpr const char* IRONDOOR = "irondoor";
    static constexpr const char* ENDING = "ending";
    static constexpr const char* TRANSITION1 = "transition1";
    static constexpr const char* CLOSE_DOOR = "door close";
    static constexpr const char* GOING_UP = "going up";
    static constexpr const char* WASHTAND = "washstand";
    static constexpr const char* START_VOICE = "start";
    static constexpr const char* BOING1 = "boing1";
    static constexpr const char* UP = "up";
    static constexpr const char* DOWN = "down";
    static constexpr const char* BRUSH = "brush";
    static constexpr const char* BUBBLE = "bubble";
    static constexpr const char* WATER = "water";
    static constexpr const char* BBODEUDEUK = "bbodeudeuk";
    static constexpr const char* DRY = "dry";
    static constexpr const char* OPEN_DOOR = "open door";
    static constexpr const char* BUBBLE_TRANSITION = "room_transition";
    static constexpr const char* YAY = "yay";
    static constexpr const char* ENDING_VOICE = "voice{0}";

    static constexpr const char* TOYCAR_BRUSH_WIPE = "toycar_small_brush_wipe";
    static constexpr const char* TOYCAR_BRUSH_IDLE = "toycar_small_brush_idle";
    static constexpr const char* BRUSH_OUT = "toycar_small_brush_out";
    static constexpr const char* BUBBLE_BIGGER = "ani_bubble_bigger {0}";
    static constexpr const char* CH_CAR_BUBBLE_IN = "Ch_CAR_Bubble in";
    static constexpr const char* CH_CAR_BUBBLE_OUT_FORMAT = "Ch_CAR_bubble_out {0}";
    static constexpr const char* CH_CAR_FLOAT = "Ch_CAR_float";
    static constexpr const char* CH_CAR_DRY = "Ch_CAR_dry";
    static constexpr const char* DRY_COMPLETE = "Ch_CAR_dry_complete";
    static constexpr const char* CH_CAR_IDLE_3 = "Ch_CAR_idle 3";
    static constexpr const char* JUMP1 = "jump1";
    static constexpr const char* JUMP0 = "jump0";
    static constexpr const char* ENTRANCE_OPEN = "open";
    static constexpr const char* ENTRANCE_CLOSE = "close";
    static constexpr const char* CAM_WASH_MOVE_FORMAT = "CAM_Wash_move {0}";
    static constexpr const char* CAM_WASH_MOVE = "CAM_Wash_move";
    static constexpr const char* TOYCAR_MOVE_FORMAT = "move{0}";
    static constexpr const char* LIFT_UP = "ani_Lift_up";
    static constexpr const char* BIG_BRUSH_WIPE = "ani_BigBrush_wipe";
    static constexpr const char* BIG_BRUSH_IDLE = "ani_BigBrush_idle";

    /// A name with "{0}" in it, with the number in its place.
    static std::string Numbered(const char* format, int number);
};

/// The toy-car wash. In a toy room the child picks one of the toy cars, which then drives through four stations of a
/// car wash in turn: foam and a small brush, a rinse with a water bar, a lift and a big polishing brush, and the
/// dryers. Back in the toy room the clean car is cheered with its own voice, and the success ending follows.
///
/// `washStationParent` holds the stations as its children 1 to 4, in wash order; `_home` holds the cars to choose as
/// its child 0 and the ending stage as its child 1. A car's body is its child 1's child 3, its second coloured part
/// the renderer five levels down by the children 1, 2, 0, 0, 0, and the part that all cars share child 1's child 1's
/// child 0.
class ToycarWashGameManager : public BaseGameFramework {
public:
    /// Where the ending camera stands on a screen no wider than 16:9.
    static constexpr Vec3 TABLET_ENDING_CAMERA{46.3f, 0.85f, 3.6f};
    static constexpr float HOP_EVERY = 2;
    static constexpr float HINT_AFTER = 8;
    static constexpr float STEP_PAUSE = 2;

    Ref<Material> _skyboxMaterial;
    /// The running game: the stations and the tools reach it through this.
    static inline PerRun<Ref<ToycarWashGameManager>> Instance;
    Ref<ToycarWashGameData> gameData;
    Ref<SoundData> soundData;
    Ref<LocSoundData> locSoundData;
    Ref<Animator> tutoAnim;
    Ref<SceneObject> tutoTran, tutoObj;
    Ref<SceneObject> playableCar, endingCar;
    Ref<SceneObject> washStationParent;
    Ref<Animator> playalbeAnim;
    Ref<SceneObject> _carWashStation, _home;
    Ref<Animator> endCam;
    Ref<SceneObject> _transitionObject;
    bool _hasSelectedObject = false;
    bool _isTransitioning = false;
    int _selectedIndex = -1;
    int gameStep = 0;
    CONTENT_FIELDS(ToycarWashGameManager, _skyboxMaterial, tutoAnim, tutoTran, tutoObj, playableCar, endingCar,
                   washStationParent, _carWashStation, _home, endCam, _transitionObject)
    CONTENT_METHODS(ToycarWashGameManager, NextStepMove)

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    /// Plays the effect after `delay` seconds, and gives its length now: 0 for a clip that is missing.
    float PlaySound(const std::string& audioName, float delay = 0);
    Routine PlaySoundCor(Ref<SoundClip> clip, float delay);
    /// Two seconds on, the game moves to its next step.
    Routine NextStepMoveCor();
    void NextStepMove();
    /// Between the toy room and the car wash; a second one while it runs does nothing.
    Routine PlaceTransitionCor();
    /// Runs the station of that step until the game moves past it.
    Routine WashStep(int stepIndex);
    /// The car choice's touch on one of the cars.
    void OnCarTouched();
    /// `pasteObject`'s body and second coloured part take the materials of `copyObject`'s.
    static void ReplaceMaterial(const Ref<SceneObject>& pasteObject, const Ref<SceneObject>& copyObject);
    /// From the count down to 2, each place swaps with one drawn below it.
    static void Shuffle(List<Ref<Animator>>& animators);
    static bool HasAnimation(const Ref<Animator>& animator, const std::string& stateName);
    /// The renderers of a car's parts, as the layout above places them; absent where the car has none.
    static Ref<MeshRenderer> BodyRenderer(const Ref<SceneObject>& car);
    static Ref<MeshRenderer> PinRenderer(const Ref<SceneObject>& car);
    static Ref<MeshRenderer> SharedRenderer(const Ref<SceneObject>& car);
    /// Whether the screen of that size counts as a tablet's, which sees the ending from further back.
    static bool IsTabletLike(int width, int height);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    List<Ref<ToycarWashStation>> m_stations; ///< In wash order.

    /// Gives the playable car its clean looks, and the ending car the same.
    void MakeCarClean();
    void ShowHint(bool shown);
};

}
