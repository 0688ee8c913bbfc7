/*
 * Flips a two-way switch when a tagged collider touches it, and plays the animator state that
 * matches.
 */
#include "framework/effects/contact_switch.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider_3d.h"

namespace Quorbel {

void ContactSwitch3D::OnOverlapBegin3D(Ref<Collider3D> other) {
    if (!other)
        return;
    const std::string& tag = other->Tag();
    // Both tests read the old state, so with equal tags one contact flips it only once. An empty
    // tag turns its direction off.
    const bool turnsOn = !m_on && !onTag.empty() && tag == onTag;
    const bool turnsOff = m_on && !offTag.empty() && tag == offTag;
    if (!turnsOn && !turnsOff)
        return;
    m_on = turnsOn;
    if (const Ref<Animator> animator = Get<Animator>())
        animator->Play(m_on ? onState : offState, 0);
}

}
