/*
 * Routes each contact by its phase to one flag and one remembered object; enter and stay share
 * `collObj`, while exit has `outObj`. An empty tag list or a null object changes nothing, not even
 * the flag.
 */
#include "games/body/shared/sc_collision_detect.h"

namespace Quorbel::MyBody {

void Sc_CollisionDetect::OnContact(const Contact& contact) {
    if (contact.phase == ContactPhase::Begin)
        DetectedEnterTrigger(contact.other);
    else if (contact.phase == ContactPhase::Stay)
        DetectedStayTrigger(contact.other);
    else
        DetectedExitTrigger(contact.other);
}

void Sc_CollisionDetect::Detected(const Ref<SceneObject>& other, bool& flag, Ref<SceneObject>& remembered) {
    if (lstCollisonTag.Empty() || !other)
        return;
    const bool counts = lstCollisonTag.Contains(other->tag);
    if (counts)
        remembered = other;
    flag = counts;
}

}
