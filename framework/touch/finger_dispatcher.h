#pragma once

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "framework/touch/tap_interactive.h"

#include <array>

namespace Quorbel {

/// What the dispatchers of touchables share: by finger, the hit it came down on, and the objects that fingers hold now.
/// A finger's drag and end go to what it holds; which touches are read, and what a begin takes, are the dispatcher's
/// own. A finger without a slot is ignored.
class FingerDispatcher : public Component {
public:
    static constexpr int FINGER_SLOTS = 20;
    CONTENT_FIELDS(FingerDispatcher)

    std::array<Hit2D, FINGER_SLOTS> hits; ///< What each finger came down on, by its id.
    const Hit2D hitDummy;
    List<Ref<SceneObject>> touchObjs; ///< Held now, each by one finger.

    virtual void OnTouchBegin(const Touch& touch) = 0;
    virtual void TouchBeginAction(const Touch& touch);
    /// Follows the finger, and moves what it holds.
    virtual void OnTouchDrag(const Touch& touch);
    virtual void TouchDragAction(const Touch& touch);
    /// Lets go of what the finger holds. Its slot keeps the hit until its next begin or a clear.
    virtual void OnTouchEnd(const Touch& touch);
    virtual void TouchEndAction(const Touch& touch);

    /// Lets go of everything, without an end.
    void TouchClear();

protected:
    /// Passes the touch on by its phase; a cancelled touch gets nothing.
    void Dispatch(const Touch& touch);
    /// Publishes the finger's place for the touchables, and gives it in the world.
    virtual Vec2 Follow(Vec2 screenPoint) = 0;
    /// The object's touchable of this dispatcher's kind; absent when it has none.
    virtual Ref<TapInteractive> TouchableOn(const Ref<SceneObject>& object) const = 0;

    static Vec2 WorldPointOf(Vec2 screenPoint);
    static bool HasSlot(const Touch& touch) { return touch.fingerId >= 0 && touch.fingerId < FINGER_SLOTS; }
    /// The touchable that the finger came down on; absent when there is none.
    Ref<TapInteractive> HeldBy(const Touch& touch) const;
};

}
