#pragma once

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "framework/touch/tap_interactive.h"

#include <array>

namespace Quorbel {

/// Reads the first touch only, and calls the touchable on the foremost 2D collider where it began. Any other collider
/// in front shields it. A cancelled touch gets no end, and a finger without a slot is ignored.
class FirstTouchDispatcher : public Component {
public:
    static constexpr int FINGER_SLOTS = 20;
    CONTENT_FIELDS(FirstTouchDispatcher)

    std::array<Hit2D, FINGER_SLOTS> hits; ///< What each finger came down on, by its id.
    Hit2D hit;                            ///< Of the latest begin.
    const Hit2D hitDummy;
    List<Ref<SceneObject>> touchObjs; ///< Held now, each by one finger.

    virtual void OnTouchBegin(const Touch& touch);
    virtual void TouchBeginAction(const Touch& touch);
    virtual void OnTouchDrag(const Touch& touch);
    virtual void TouchDragAction(const Touch& touch);
    virtual void OnTouchEnd(const Touch& touch);
    virtual void TouchEndAction(const Touch& touch);

    /// Lets go of everything, without an end.
    void TouchClear();

protected:
    /// Publishes the finger's place for the touchables, and gives it in the world.
    virtual Vec2 Follow(Vec2 screenPoint) = 0;
    /// The object's touchable of this dispatcher's kind; absent when it has none.
    virtual Ref<TapInteractive> TouchableOn(const Ref<SceneObject>& object) const = 0;

    void OnFrame() override;
    static Vec2 WorldPointOf(Vec2 screenPoint);
    /// The touchable that the finger came down on; absent when there is none.
    Ref<TapInteractive> HeldBy(const Touch& touch) const;

private:
    static bool HasSlot(const Touch& touch) { return touch.fingerId >= 0 && touch.fingerId < FINGER_SLOTS; }
};

}
