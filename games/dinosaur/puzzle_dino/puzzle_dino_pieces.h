#pragma once

#include "games/dinosaur/puzzle_dino/game_puzzle_dino.h"

namespace Quorbel::Dev {

/// A bone of the dig. A touch sends it into the bag once the sand is off; a bone under a rock starts hidden and goes
/// into the bag by itself when the rock shows it.
class PuzzleDinoBoneCtrl : public Component {
public:
    static constexpr float FLIGHT_SECONDS = 0.45f;
    static constexpr float BAG_RISE = 6.5f;   ///< The flight ends this far above the bag's place.
    static constexpr float FLIGHT_HEIGHT = 3; ///< Times the curve.
    static constexpr float COLLIDER_DELAY = 0.5f;
    static constexpr int FLIGHT_SORTING_ORDER = 2;

    Curve animCurve; ///< The height of the flight, over its share from 0 to 1.
    bool isHiden = false;
    CONTENT_FIELDS(PuzzleDinoBoneCtrl, animCurve, isHiden)

    Ref<TouchReciever> touchReciever;
    Ref<Collider2D> coll2D;
    Ref<GamePuzzleDino> manager;

    void MoveToBag();
    Routine CorMoveToBag();

protected:
    void OnStart() override;

private:
    Routine CorStart();
    void OnTouch(Touch touch);
};

/// A rock over a bone: each accepted tap in the hammer step shows its next, more broken look; the last one breaks it
/// and frees the bone.
class PuzzleDinoRockCtrl : public Component {
public:
    static constexpr float TOUCH_LOCK_SECONDS = 0.25f;
    static constexpr float SHRINK = 0.9f;

    List<Ref<SceneObject>> rockImgs; ///< From whole to almost broken; one shows at a time.
    CONTENT_FIELDS(PuzzleDinoRockCtrl, rockImgs)

    Ref<TouchReciever> touchReciever;
    Ref<GamePuzzleDino> manager;
    int rockIndex = 0;
    bool isTouched = false;

    Routine CorTouchDelay();

protected:
    void OnStart() override;

private:
    void OnTouch(Touch touch);
};

/// A piece of the blueprint in the tray. It flies out of the bag at the puzzle step; dragged, it becomes its look on
/// the blueprint, and it snaps in as soon as that comes within `correctDistance` of its point.
class PuzzleDinoPaperItemCtrl : public Component {
public:
    static constexpr float FLY_SECONDS = 0.35f;
    static constexpr float FLY_SCALE = 2;
    static constexpr float SETTLE_SECONDS = 0.25f;
    static constexpr float POP_SECONDS = 0.1f;
    static constexpr float POP_SCALE = 1.2f;
    static constexpr float MOVING_SCALE = 0.65f;

    List<Ref<SceneObject>> movingItems; ///< The dragged look of every piece, by piece number.
    float correctDistance = 0.75f;      ///< World units.
    CONTENT_FIELDS(PuzzleDinoPaperItemCtrl, movingItems, correctDistance)
    CONTENT_METHODS(PuzzleDinoPaperItemCtrl, OnDragBegin, OnDrag, OnDragEnd)

    Ref<Camera> mainCam;
    Ref<Image> image;
    Ref<UiRect> rect;
    Ref<SceneObject> originParent, moveParent;
    Ref<GamePuzzleDino> manager;
    Vec3 originPos;
    Ref<SceneObject> correctPoint;
    Ref<SceneObject> movingItem;

    void SetCorrectPoint(Ref<SceneObject> point) { correctPoint = std::move(point); }
    void PlayAnim();
    Routine CorPlayAnim();
    void OnDragBegin();
    void OnDrag();
    void OnDragEnd();

protected:
    void OnStart() override;
};

}
