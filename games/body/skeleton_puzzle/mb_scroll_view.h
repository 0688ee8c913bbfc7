#pragma once

#include "framework/framework.h"

namespace Quorbel::MyBody {

/// The vertical list of bones: the children of `slotGroup`, one bone in each. A finger drags it up and down within
/// limits on the holder's local height; laying it out again closes the gaps of hidden slots and brings it home.
///
/// The limits are in the units of the holder's parent: 3.8 of them make one slot's spacing, and the lowest is the
/// list's home when the content puts it there.
class MB_ScrollView : public Component {
public:
    static constexpr float LOWEST = -7.01f;
    static constexpr float HIGHEST = 8;
    /// How far the highest limit comes down for each hidden slot.
    static constexpr float SLOT_SPAN = 3.8f;
    /// The glide's first speed, in world units a second, and its length.
    static constexpr float GLIDE_SPEED = 5;
    static constexpr int GLIDE_STEPS = 60;
    /// Steps that the glide goes on past a limit before it springs back.
    static constexpr int GLIDE_OVERSHOOT = 5;
    static constexpr int SPRING_FRAMES = 30;

    List<Ref<SceneObject>> lstSlot;
    RoutineHandle cor; ///< The glide.
    Vec3 slotFirstPos; ///< Home, in the world.
    bool isSpring = false;
    int nActiveSlotCount = 0;
    Vec2 gap; ///< World units; only y is used.
    bool isVertical = true;
    Ref<SceneObject> slotGroup;
    CONTENT_FIELDS(MB_ScrollView, gap, isVertical, slotGroup)

    /// Puts the holder home and the shown slots one under the other from the top, `gap.y` apart.
    void Reposition();
    /// Moves the list by the finger's vertical movement between the two screen points.
    void DragScroller(Vec2 lastTouchPos, Vec2 currTouchPos, Vec2 vDeltaPos);
    /// A glide that slows down, and springs back where it passes a limit.
    void ScrollVelocity();
    void SetSlotGroupPos(Vec3 pos) { slotFirstPos = pos; }
    bool IsSpring() const { return isSpring; }
    int GetActiveSlotCount() const { return nActiveSlotCount; }

protected:
    void OnStart() override;

private:
    void FillSlots();
    float HighestNow() const;
    /// The holder's local height kept within the limits.
    float Limited(float height) const;
    Routine DragCorVelocity(float direction);
};

}
