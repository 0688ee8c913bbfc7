#pragma once

#include "framework/framework.h"

namespace Quorbel::MyBody {

/// Turns the contacts of its object's collider into flags that a game polls. Only objects with one of the listed tags
/// count; a contact with any other clears the flag of its kind and leaves the remembered objects alone. Nothing but the
/// contacts and the game clears a flag, so each kind keeps its last contact until the game has acted on it. Trigger
/// contacts in 2D and 3D and 2D collisions all count; 3D bodies here never collide, only overlap.
class Sc_CollisionDetect : public ContactRelay {
public:
    /// Empty until the game or the content sets it; while empty, nothing counts.
    List<std::string> lstCollisonTag;
    Ref<SceneObject> collObj; ///< The last counted object of an enter or a stay.
    Ref<SceneObject> outObj;  ///< The last counted object of an exit.
    bool isEnter = false;
    bool isStay = false;
    bool isOut = false;
    CONTENT_FIELDS(Sc_CollisionDetect, lstCollisonTag)

    Sc_CollisionDetect() : ContactRelay(Overlaps2D | Hits2D | Overlaps3D) {}

    void SetTagList(const List<std::string>& tags) { lstCollisonTag = tags; }
    void SetEnterState(bool state) { isEnter = state; }
    void SetStayState(bool state) { isStay = state; }
    void SetOutState(bool state) { isOut = state; }
    bool IsEnter() const { return isEnter; }
    bool IsStay() const { return isStay; }
    bool IsOut() const { return isOut; }
    bool IsCollision() const { return isEnter || isStay; }
    Ref<SceneObject> CollisionObj() const { return collObj; }
    Ref<SceneObject> OutObj() const { return outObj; }

    void DetectedEnterTrigger(const Ref<SceneObject>& other) { Detected(other, isEnter, collObj); }
    void DetectedStayTrigger(const Ref<SceneObject>& other) { Detected(other, isStay, collObj); }
    void DetectedExitTrigger(const Ref<SceneObject>& other) { Detected(other, isOut, outObj); }

protected:
    void OnContact(const Contact& contact) override;

private:
    /// Raises `flag` and remembers `other` when it counts; an uncounted contact with a tag list clears `flag`.
    void Detected(const Ref<SceneObject>& other, bool& flag, Ref<SceneObject>& remembered);
};

}
