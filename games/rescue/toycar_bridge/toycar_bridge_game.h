#pragma once

#include "framework/framework.h"

namespace Quorbel::ToyCarBridge {

/// The names that the bridge game plays and looks for.
struct ToyCarBridegeNames {
    static constexpr const char* GAME_BGM = "toycar bridge bgm";
    static constexpr const char* W_DRIVE = "drive";
    static constexpr const char* W_BUMP = "bump";
    static constexpr const char* CRUSH = "Auto Crash Crush";
    static constexpr const char* B_DROP = "arrow_target";
    static constexpr const char* TRASITION = "drive_color_fail";
    static constexpr const char* TOUCH = "flip";
    static constexpr const char* CORRECT = "dingling";
    static constexpr const char* WRONG = "wrong3";
    static constexpr const char* ENDING_BGM = "ending bgm";
    static constexpr const char* TELEPORT = "present";
    static constexpr const char* B_JUMP = "star4";
    static constexpr const char* B_SAD = "sad toycar";
    static constexpr const char* B_ANIM_CORRECT = "ani_gv_car_ending_happy_correct";
    static constexpr const char* B_ANIM_JUMP2 = "ani_gv_car_move_jump_2";
    static constexpr const char* B_ANIM_ENDING = "ani_gv_car_ending_happy";
    static constexpr const char* BLOCK_IDLE = "ani_randomblock_float";

    static constexpr const char* TARGET_TAG = "Target";
    static constexpr const char* CORRECT_TAG = "Correct";
    static constexpr const char* UNTAGGED = "Untagged";
    static constexpr const char* ENDING_BOOL = "ending";
    /// The ghosts' shader properties: the picture on a piece, and the tint that greys it.
    static constexpr const char* MAIN_TEXTURE = "_Main_Texture";
    static constexpr const char* GHOST_COLOR = "Color_dbc8567e6460413ebb72c9d1564521c6";
};

/// The bridge game's sounds and its three bridges: 0 toy blocks, 1 wood, 2 jungle.
class ToycarBridgeGameData : public Asset {
public:
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    List<Ref<SceneObject>> m_bridgeSceneObjects;
    CONTENT_FIELDS(ToycarBridgeGameData, m_soundData, m_locSoundData, m_bridgeSceneObjects)

    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] loc sound data is null")
    /// Absent when there is no such bridge.
    Ref<SceneObject> GetBridgeSceneObject(int index) const;
};

/// The bridge as a template brings it: its cameras, what shows in the intro and after it, the pieces that can go
/// missing, the tray, the toy car and the timing of the intro's sounds.
class ToyCarBridgeContainer : public Component {
public:
    Ref<Camera> cam;
    Ref<SceneObject> introCam;
    List<Ref<SceneObject>> introObjects;
    List<Ref<SceneObject>> sceneObjects;
    List<Ref<SceneObject>> selectedBlockObjects;
    /// Each child is a tray slot with an animator; its child 0 holds the floating piece.
    Ref<SceneObject> touchObjPos;
    Ref<SceneObject> correctEffect;
    /// The toy car's animator; its parent is what drives over the bridge.
    Ref<Animator> gameToyCarAnim;
    float crushTime = 0;
    float dropTime = 0;
    float changeTime = 0;
    Vec3 endingPos = {3, 8, 0};
    Vec3 moveVector = {-1, 0, 0};
    float yRotate = 180;
    CONTENT_FIELDS(ToyCarBridgeContainer, cam, introCam, introObjects, sceneObjects, selectedBlockObjects, touchObjPos,
                   correctEffect, gameToyCarAnim, crushTime, dropTime, changeTime, endingPos, moveVector, yRotate)
};

/// On every bridge piece, and so on each copy of one: the gaps that the piece overlaps now.
class ToyCarBridegeTrigger : public Component {
public:
    std::string triggerName;
    CONTENT_FIELDS(ToyCarBridegeTrigger, triggerName)

    List<Ref<SceneObject>> LstBasketTrans;
    /// The first gap that `CheckDistance` found; it competes in every later check.
    Ref<SceneObject> NearObjectTrans;

    /// The nearest of the gaps overlapped now and the remembered one; absent while none is overlapped.
    Ref<SceneObject> CheckDistance();

protected:
    void OnOverlapBegin3D(Ref<Collider3D> other) override;
    void OnOverlapEnd3D(Ref<Collider3D> other) override;
};

/// The toy-car bridge: the toy car crashes on a bridge and four pieces fall out of it. Their gaps show as ghosts, and
/// copies float in a tray; the child drags each piece to its own gap, where it snaps in, while a wrong drop sends it
/// back. With all four in, the car drives over the bridge and cheers.
class ToyCarBridgeGameManager : public BaseGameFramework {
public:
    static constexpr int PIECES = 4;
    static constexpr float INTRO_SECONDS = 4.5f;
    static constexpr float TOP_SPEED = 100;
    static constexpr float ACCELERATION = 5;
    static constexpr float DRIVE_SECONDS = 2;
    static constexpr float TURN_SECONDS = 0.2f;

    Ref<Camera> uicam;
    Ref<Material> skybox;
    CONTENT_FIELDS(ToyCarBridgeGameManager, uicam, skybox)

    Ref<ToycarBridgeGameData> toycarBrideGameData;
    Ref<SoundData> soundData;
    Ref<LocSoundData> locSoundData;
    Ref<ToyCarBridgeContainer> bridgeContainer;
    Ref<Camera> cam;
    Ref<SceneObject> selectedObject;
    Vec3 dragStartScreenPos;
    Vec3 objectStartWorldPos;
    float objectZDepth = 0;
    Vec3 offset;
    int correctCount = 0;
    Ref<Animator> gameCarAnim;
    std::uint8_t colorByte = 255;

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    void TrySelectObject(Vec2 screenPosition);
    void DragSelectedObject(Vec2 screenPosition);
    void CheckCorrect();
    /// Waits `delayTime` seconds, then plays the clip as music or as an effect.
    Routine PlaySound(std::string soundName, float delayTime, bool bgm);
    /// `count` different numbers from 0 to `max` - 1, in random order; fewer when there are not so many.
    static List<int> PickUniqueNumbers(int max, int count);
    /// The bridge's index in the data for a resource key, and the ghosts' grey level for it, which another key leaves.
    static int BridgeIndex(const std::string& resKey, std::uint8_t& colorByte);
    /// Makes a bridge piece the ghost of its gap: no picture, the tint grey, half seen.
    static void MakeGhost(const Ref<SceneObject>& piece, std::uint8_t colorByte);

private:
    void StartSound(const std::string& name, float delay = 0, bool bgm = false);
};

}
