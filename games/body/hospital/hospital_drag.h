#pragma once

#include "framework/framework.h"

namespace Quorbel::Hospital {

enum class DragType { None = 0, WorldSprite = 1, Image = 2 };

/// Where a tool started, to fly it back there.
class TransRecorder : public Component {
public:
    static constexpr float RESET_SECONDS = 0.5f;

    Vec3 startPos;
    Vec3 startLocalPos;
    Vec3 startScale;
    Quat startRotation;
    Ref<SceneObject> startLayer; ///< The parent.
    CONTENT_FIELDS(TransRecorder)

    void Init();
    /// Back under its parent; position and scale glide there, the rotation jumps.
    void Reset();
    void ResetImmediately();

protected:
    void OnCreate() override { Init(); }
};

/// Lets the child pick up a tool and move it with one finger. It reads the first finger (or the mouse) every frame, so
/// with `moveToClickOnBlank` a press anywhere picks the tool up and brings it under the finger; an interface tool also
/// takes the pointer events on itself. While two fingers are down it neither follows nor lets go.
class Drag : public Component, public PressHandler, public DragHandler {
public:
    static constexpr float PICK_UP_DELAY = 0.36f;
    static constexpr float RELEASE_DELAY = 0.5f;
    static constexpr float RELEASE_COOL_DOWN = 0.1f;
    static constexpr float SMALL_MOVE_PIXELS = 5;

    bool resetPos = false;
    bool restrict_x = false; ///< Keeps its x.
    bool restrict_y = false; ///< Keeps its y, unless `restrict_x` is set.
    bool moveToClickOnBlank = true;
    DragType dragType = DragType::WorldSprite;
    bool isHoldRotation = false;
    int rotationAngle = 0; ///< Degrees about the view axis while held.
    float touchScale = 1;
    Ref<UiRect> dragArea; ///< An interface tool stays inside it.
    Ref<Collider2D> selfCollider2D;
    CONTENT_FIELDS(Drag, resetPos, restrict_x, restrict_y, moveToClickOnBlank, dragType, isHoldRotation, rotationAngle,
                   touchScale, dragArea, selfCollider2D)

    bool dragLock = false;
    bool primaryPointerCaptured = false;
    bool pointerStartedOnSelf = false;
    Vec2 moveStart;
    float dragMaxDistance = 0;
    Vec2 anchor;
    bool refreshPos = false;
    float startRefreshPos = 0;
    float touched_cd = 0;
    Vec3 startScale;
    Ref<Camera> mainCam;
    Ref<TransRecorder> transRecorder;
    Ref<SceneObject> anchorObj;
    Ref<UiRect> rectTransform;
    /// The bounds of `dragArea` in the world.
    float left = INFINITY, right = -INFINITY, top = -INFINITY, bottom = INFINITY;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    virtual void OnBeginDragEvent(const PointerEvent&) {}
    virtual void OnPointerDragged(const PointerEvent& event);
    virtual void OnEndDragEvent(const PointerEvent&) {}
    void OnBeginDrag(const PointerEvent& event) override { OnBeginDragEvent(event); }
    void OnDrag(const PointerEvent& event) override { OnPointerDragged(event); }
    void OnEndDrag(const PointerEvent& event) override { OnEndDragEvent(event); }

    virtual void TouchBegin();
    virtual void TouchEnd();

    /// Glides back to where it started, in its parent.
    void ResetPos();
    void ResetPosAndArea();

    /// The first finger, or the mouse without one.
    static bool PrimaryDown();
    static bool PrimaryUp();
    static bool PrimaryPressed();
    static Vec2 PrimaryPosition();

    /// Whether the pointer, on the tool's plane, is over the tool.
    bool HitTest(Vec3 point) const;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    Ref<Camera> MainCamera();
    Vec3 PointerOnPlane();
    Vec3 WorldCenter() const;
    void Follow();
    void FollowAsSprite(Vec3 pointer);
    void FollowAsImage(Vec3 pointer);
    void NoteDistance(Vec2 screenPoint);
};

}
