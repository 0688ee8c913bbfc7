#pragma once

#include "framework/framework.h"

namespace Quorbel::DragKit {

/// The bus events of the kit. Each carries a `Ref<DragItem>`.
inline constexpr const char* POINTER_DOWN = "Drag_PointerDown";
inline constexpr const char* POINTER_UP = "Drag_PointerUp";
inline constexpr const char* ATTACHED = "Drag_Attaced";

enum class DragItemStatus { Enter, Free, Dragging, Attaching, Attached, Returning };

class DragItem;

/// Remembers a pose, so that a part can go back to it.
class TransRecorder : public Component {
public:
    Vec3 startPos, startLocalPos, startScale;
    Quat startRotation;
    Ref<SceneObject> startLayer; ///< The parent.
    CONTENT_FIELDS(TransRecorder)

    void Init();
    void ResetImmediately();
    void Reset();

protected:
    void OnCreate() override { Init(); }
};

/// A place for the one part that has its key.
class DragSlot : public Component {
public:
    std::string eventkey;
    Ref<SceneObject> slotTrans; ///< Parts fly to it and become its children; the slot's own object unless set.
    bool hasEnter = false;
    Ref<DragItem> item; ///< The last part that was attached, to any slot.
    CONTENT_FIELDS(DragSlot, eventkey, slotTrans, hasEnter)

    virtual void Init();
    virtual void RegisterEvents();
    virtual void AttachedItem(Ref<DragItem> attached) { item = attached; }

protected:
    void OnStart() override;
};

/// A UI image on a camera canvas that follows one finger, and then flies into its slot or home.
class DragItem : public Component, public PressHandler {
public:
    bool freeze_x = false, freeze_y = false;
    bool hasEnter = false;
    std::string eventkey;
    Ref<Sprite> sprite;
    int index = 0;
    bool setDisplayOrderFirst = false; ///< It moves below its slot when its flight begins, not when it ends.
    Vec2 anchor;                       ///< The point, in its own space, that follows the finger.
    Ref<Image> img;
    DragItemStatus dragItemStatus = DragItemStatus::Enter;
    Ref<TransRecorder> transRecorder; ///< Holds its home.
    Ref<DragSlot> slotToAttach;
    CONTENT_FIELDS(DragItem, freeze_x, freeze_y, hasEnter, eventkey, sprite, index, setDisplayOrderFirst, anchor, img,
                   transRecorder)

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    virtual void Init();
    /// Makes the present pose its home.
    void RecordTrans();
    Ref<Camera> GetCam();
    void AttachTo(Ref<DragSlot> slot);
    void UpdateItemStatus(DragItemStatus newStatus);

protected:
    void OnStart() override { Init(); }
    void OnFrame() override;
    // One frame of each moving state.
    virtual void Dragging();
    virtual void Attaching();
    virtual void Returning();

private:
    void FlyTowards(Vec3 goal);

    Ref<Camera> mainCam;
};

}
