#pragma once

#include "framework/framework.h"

namespace Quorbel::ShapeTracing {

class Tracing_HandleController;

/// A place along the path where the next fill picture is earned.
class Tracing_PointController : public Component {
public:
    bool canCollision = false;
    CONTENT_FIELDS(Tracing_PointController, canCollision)
};

/// A bubble that lets the handle pass once, and pops when it comes again.
class Tracing_BubbleController : public Component {
public:
    bool CanDestroy = false;
    CONTENT_FIELDS(Tracing_BubbleController, CanDestroy)
};

/// A shape that is traced twice: to fill it, and to pop its bubbles. Its first clip must call `SetTracing(0)`.
class Tracing_ShapeController : public Component {
public:
    static constexpr int POINT_LAYER = 11;

    Ref<SceneObject> tracingShape, tracingHolder_Normal, tracingHolder_Bubble;
    /// Each has a box collider, enabled in its turn. Those named with "second" show only once a pass has begun.
    List<Ref<SceneObject>> points;
    List<Ref<Sprite>> listTracingSprite;
    Ref<Image> tracingImage;
    List<Ref<Tracing_PointController>> listTracingFillPoint;
    CONTENT_FIELDS(Tracing_ShapeController, tracingShape, tracingHolder_Normal, tracingHolder_Bubble, points,
                   listTracingSprite, tracingImage, listTracingFillPoint)
    CONTENT_METHODS(Tracing_ShapeController, SetTracing, FillTracingLine, ChangeToBubble, PlaySound_DrawTracingLine,
                    PlaySound_GuideTracingLine, PlaySound_GuideTracingBubble)

    const List<Ref<SceneObject>>& Points() const { return points; }
    Ref<SceneObject> NextPoint() const { return nextPoint; }
    /// The index of the point after the next.
    int PointCnt() const { return pointCnt; }
    Vec2 EndPointPos() const { return endPointPos; }

    /// Starts the normal pass (0) or the bubble pass (1).
    void SetTracing(int type);
    /// The handle has come to the next point.
    void PassPoint();
    void FillTracingLine();
    void ChangeToBubble() { StartRoutine(CorChange()); }

    void PlaySound_DrawTracingLine();
    void PlaySound_GuideTracingLine();
    void PlaySound_GuideTracingBubble();

protected:
    void OnStart() override;

private:
    void ShowPoints(bool second);
    Routine CorChange();

    Ref<SceneObject> nextPoint, curPoint;
    int pointCnt = 1;
    Vec2 endPointPos;
    int tracingImageCnt = 0;
    Ref<Tracing_HandleController> handle;
    Ref<Animator> anim;
};

/// What the child drags. It moves only towards the shape's next point, while the finger pulls that way.
class Tracing_HandleController : public Component {
public:
    enum class ENUM_HANDLE_TYPE { NORMAR, BUBBLE };
    static constexpr float STRAY_DISTANCE = 3, PULL_DISTANCE = 0.35f, POINT_DISTANCE = 0.1f;

    ENUM_HANDLE_TYPE handleType = ENUM_HANDLE_TYPE::NORMAR;
    CONTENT_FIELDS(Tracing_HandleController, handleType)

    void IsReadched(bool value) { isReadched = value; }

    void OnOverlapBegin(Ref<Collider2D> other) override;
    void OnOverlapStay(Ref<Collider2D> other) override { MeetTarget(other->Owner(), false); }
    void OnOverlapEnd(Ref<Collider2D> other) override { MeetTarget(other->Owner(), true); }

protected:
    void OnStart() override;

private:
    void OnTouchBegin();
    void OnTouchDrag();
    void OnTouchEnd();
    bool LeadsToNextPoint(Vec2 pull) const;
    void EndPass();
    void MeetTarget(const Ref<SceneObject>& target, bool leaving);
    Routine CorMove();
    /// Plays the effect unless its gate is shut, and shuts that for a while.
    Routine CorGatedSound(std::string name, bool* gate, float seconds);

    Ref<Tracing_ShapeController> shape;
    Ref<TouchReciever> touchReciever;
    Ref<Camera> mainCam;
    RoutineHandle moveCoroutine;
    Ref<Animator> handleAnim;
    Vec3 startPointPos;
    bool isTouched = false, isMoved = false, isReadched = false;
    bool touchSoundPlayed = false, popSoundPlayed = false;
};

}
