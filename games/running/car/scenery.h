#pragma once

#include "framework/framework.h"

namespace Quorbel::RunB {

class GameRunB;

/// The world x, 10 past the screen's right edge, at which things come onto the road.
float BeyondRightEdge();
/// Waits until that many seconds have passed in frames in which the world moves, or until just as many have when
/// `orJust` is set.
Until SecondsOfPlay(float seconds, bool orJust = false);

/// Keeps nine layers of scenery coming from the right.
class RunB_BgController : public Component {
public:
    static constexpr float SPAWN_GAP = 1; ///< Seconds of play.

    /// Along x, their units are hundredths of the world's.
    Ref<SceneObject> Bg_obj_parent, Bg_floor_top_parent, Bg_floor_mid_parent, Bg_floor_bot_parent;
    CONTENT_FIELDS(RunB_BgController, Bg_obj_parent, Bg_floor_top_parent, Bg_floor_mid_parent, Bg_floor_bot_parent)

    /// The pieces of the first screen.
    void SpawnStartObj();
    /// The last two layers are the shape version's alone.
    void StartSpawn(bool isShape);
    void StopBgSpawn();

protected:
    void OnStart() override { spawnPosX = BeyondRightEdge(); }

private:
    enum class Holder { Objects, FloorTop, FloorMid, FloorBot, AboveController, Controller };
    struct Layer {
        const char* routine; ///< The name of the layer's spawning routine.
        List<Ref<SceneObject>> GameRunB::* pieces;
        Holder holder;
        float offsetX, localZ;
        float gap;      ///< Seconds of play before the next piece.
        bool irregular; ///< Each gap is longer by a fresh draw of 1 to 3 s.
        RoutineHandle RunB_BgController::* handle;
    };
    static const Layer LAYERS[9];

    Ref<SceneObject> HolderOf(Holder holder) const;
    Routine CorSpawnLayer(const Layer* layer);

    RoutineHandle bgCoroutine, bgBackCoroutine, bgCloudCoroutine, bgCloudTopCoroutine, bgCloserangeCoroutine,
        bgDistantCoroutine, bgFloorTopCoroutine, bgFloorMidCoroutine, bgFloorBotCoroutine;
    float spawnPosX = 0;
};

/// What the pieces of one layer share.
class RunB_BgObjData : public Asset {
public:
    float MoveSpeed = 1500; ///< Local units a second.
    float LeftPosX = 0;     ///< Where pieces are removed; each sets it as it starts.
    CONTENT_FIELDS(RunB_BgObjData, MoveSpeed, LeftPosX)
};

enum class ENUM_OBJ_TYPE {
    DEFAULT, ///< Is removed at the left.
    MOVE,    ///< Wraps around.
};

class RunB_BgObjController : public Component {
public:
    ENUM_OBJ_TYPE type = ENUM_OBJ_TYPE::DEFAULT;
    Ref<RunB_BgObjData> bgData;
    CONTENT_FIELDS(RunB_BgObjController, type, bgData)

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<SpriteRenderer> SR;
    float leftX = 0;
};

/// An endless strip, such as the road: it repeats after twice its picture's width, less `choke`.
class RunB_ScrollingBgObj : public Component {
public:
    static constexpr float SHAPE_CHOKE = 0.5f, COLOR_CHOKE = 1.6f;

    Ref<SpriteRenderer> bgRd;
    float moveSpeedSprite = 15; ///< World units a second.
    CONTENT_FIELDS(RunB_ScrollingBgObj, bgRd, moveSpeedSprite)

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    float sizeX = 0;
    float choke = SHAPE_CHOKE;
};

/// Sounds for clip events.
class RunB_AnimObjSound : public Component {
public:
    CONTENT_FIELDS(RunB_AnimObjSound)

    void PlayTutorialSound();
    void PlayMapSound();
    CONTENT_METHODS(RunB_AnimObjSound, PlayTutorialSound, PlayMapSound)
};

}
