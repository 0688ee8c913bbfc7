/*
 * Turns the engine's callbacks into Contact values: each function drops the kinds outside m_kinds
 * and fills only the fields of its own kind.
 */
#include "framework/touch/contact_relay.h"

namespace Quorbel {

void ContactRelay::Overlap2D(ContactPhase phase, Ref<Collider2D> other) {
    if (m_kinds & Overlaps2D)
        OnContact({.phase = phase, .other = other ? other->Owner() : nullptr, .collider = other});
}

void ContactRelay::Hit2D(ContactPhase phase, const Collision2D& collision) {
    if (m_kinds & Hits2D) {
        const Ref<Collider2D>& other = collision.collider;
        // The collision is only borrowed from the caller, so a relay must not keep the pointer
        // after OnContact returns.
        OnContact(
            {.phase = phase, .other = other ? other->Owner() : nullptr, .collider = other, .collision = &collision});
    }
}

void ContactRelay::Overlap3D(ContactPhase phase, Ref<Collider3D> other) {
    if (m_kinds & Overlaps3D)
        OnContact({.phase = phase, .other = other ? other->Owner() : nullptr, .collider3D = other});
}

}
