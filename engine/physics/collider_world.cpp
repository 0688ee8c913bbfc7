/*
 * Keeps the enabled colliders of each world and a map of their contacts, keyed by the two serials
 * with the lower first. Step marks which contacts still hold, ends the others, then tells the rest
 * of their enter or stay. Ended contacts wait in m_ended until no contact is being told. Callbacks
 * may disable colliders in the middle of this, so the loops work on copies and look their place up
 * again.
 */
#include "engine/physics/collider_world.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/physics/physics.h"

namespace Quorbel {
namespace {

struct Worlds {
    ColliderWorld flat{true}, deep{false};
};

PerRun<Worlds> worlds;

/// Indexed by the moment.
constexpr std::array OVERLAP_2D = {&Component::OnOverlapBegin, &Component::OnOverlapStay, &Component::OnOverlapEnd};
constexpr std::array OVERLAP_3D = {&Component::OnOverlapBegin3D, &Component::OnOverlapStay3D,
                                   &Component::OnOverlapEnd3D};
constexpr std::array HIT_2D = {&Component::OnHitBegin, &Component::OnHitStay, &Component::OnHitEnd};

// A press is written for the first side. For the second the colliders change places and both
// vectors turn round, so a normal of (0, 1) becomes (0, -1); the points are in the world and stay.
Collision2D Mirrored(const Collision2D& collision) {
    return {collision.ownCollider, collision.collider, collision.points, -collision.normal,
            -collision.relativeVelocity};
}

/// By index, since a callback may add or remove components.
template <class Call>
void TellComponents(const Ref<SceneObject>& object, bool evenHidden, Call call) {
    for (size_t i = 0; object && !object->IsBeingDestroyed() && i < object->RawComponents().size(); ++i)
        if (evenHidden || object->IsActive())
            Guard([&] { call(*object->RawComponents()[i]); });
}

}

ColliderWorld& ColliderWorld::Flat() {
    return worlds->flat;
}

ColliderWorld& ColliderWorld::Deep() {
    return worlds->deep;
}

void ColliderWorld::Add(Collider& collider) {
    // Serials start at 1 and are not used twice, so a collider that is enabled again cannot be
    // taken for its earlier self in the map.
    collider.m_serial = ++m_lastSerial;
    collider.m_placement.changed = true;
    m_colliders.emplace_back(&collider);
}

template <class Test>
void ColliderWorld::EndWhere(Test test) {
    for (auto entry = m_contacts.begin(); entry != m_contacts.end();) {
        if (!test(entry->first, entry->second)) {
            ++entry;
            continue;
        }
        // A contact may end before its enter was told, as when an earlier callback in the same
        // step disables one of its colliders. It then goes without an exit.
        if (entry->second.entered)
            m_ended.push_back(std::move(entry->second));
        entry = m_contacts.erase(entry);
    }
    SendExits();
}

void ColliderWorld::Remove(Collider& collider) {
    const uint64_t serial = std::exchange(collider.m_serial, 0);
    std::erase_if(m_colliders, [&](const Ref<Collider>& listed) { return listed.Get() == &collider; });
    EndWhere([serial](Pair pair, const Contact&) { return pair.first == serial || pair.second == serial; });
}

void ColliderWorld::Step(const std::vector<Press>& presses) {
    // Must come before the presses are taken: it clears `holds` on each collision, and Hold sets
    // it again for those still pressed. The other way round, every collision would end at once.
    FindTriggers();
    for (const Press& press : presses)
        Hold(press.ownCollider, press.collider, press);
    EndWhere([](Pair, const Contact& contact) { return !contact.holds; });

    // Callbacks may end any contact, so the next one is looked up afresh.
    for (auto entry = m_contacts.begin(); entry != m_contacts.end();) {
        const Pair pair = entry->first;
        // Marked as entered before the telling, so that a contact ended by its own enter callback
        // still gets its exit.
        const Moment moment = std::exchange(entry->second.entered, true) ? Moment::Stay : Moment::Enter;
        // A copy is told, because a callback may erase the entry.
        Tell(Contact(entry->second), moment);
        SendExits();
        entry = m_contacts.upper_bound(pair);
    }
}

void ColliderWorld::FindTriggers() {
    std::vector<Collider*> changed;
    for (const Ref<Collider>& collider : m_colliders) {
        collider->Place();
        const Collider::Filter filter{collider->OwnerObject().layer, collider->isTrigger, collider->makesContacts};
        const bool refiltered = std::exchange(collider->m_filter, filter) != filter;
        // A new layer or flag counts like a move, since it can start or end a contact between
        // shapes at rest.
        collider->m_placement.changed |= refiltered || m_disturbed;
        if (collider->m_placement.changed)
            changed.push_back(collider.Get());
    }
    m_disturbed = false;
    // A trigger contact between two unchanged colliders goes on untested. One with a changed side
    // has to be found again below, and a collision needs a new press in each step.
    for (auto& [pair, contact] : m_contacts)
        contact.holds = !contact.press && !contact.first->m_placement.changed && !contact.second->m_placement.changed;

    for (Collider* collider : changed) {
        // Cleared as it goes, so that a pair of changed colliders is tested once: by the later.
        collider->m_placement.changed = false;
        // The loop comes upon the collider itself too; Triggers turns that pair down, as both have
        // the same object.
        for (const Ref<Collider>& other : m_colliders)
            if (!other->m_placement.changed && Triggers(*collider, *other))
                Hold(other, collider, std::nullopt);
    }
}

bool ColliderWorld::Triggers(const Collider& a, const Collider& b) {
    const Collider::Placement &p = a.m_placement, &q = b.m_placement;
    if (p.low.x > q.high.x || q.low.x > p.high.x || p.low.y > q.high.y || q.low.y > p.high.y)
        return false;
    if (!(a.isTrigger || b.isTrigger) || !a.makesContacts || !b.makesContacts || &a.OwnerObject() == &b.OwnerObject())
        return false;
    if (!Physics::LayersMeet(a.m_filter.layer, b.m_filter.layer) || !a.ShapeOverlaps(b))
        return false;
    const Ref<SceneObject> body = a.BodyObject();
    // Two colliders without bodies would compare equal here, so absence is tested first.
    return !body || body != b.BodyObject();
}

void ColliderWorld::Hold(const Ref<Collider>& first, const Ref<Collider>& second, std::optional<Press> press) {
    // A new pair gets an empty contact that is not entered, and so begins with an enter. `goesOn`
    // carries the mark over for a known pair of the same kind, which makes it a stay.
    Contact& contact = m_contacts[KeyOf(*first, *second)];
    // A trigger contact that has become a collision, or the reverse, ends and begins anew.
    const bool goesOn = contact.entered && contact.press.has_value() == press.has_value();
    if (contact.entered && !goesOn)
        m_ended.push_back(contact);
    contact = {first, second, std::move(press), goesOn};
}

void ColliderWorld::SendExits() {
    while (!m_telling && !m_ended.empty()) {
        Contact contact = std::move(m_ended.front());
        // Taken out before it is told, since callbacks may add to the list. A call made from such
        // a callback returns at once because of m_telling, and this loop sends what was added.
        m_ended.erase(m_ended.begin());
        if (contact.press)
            contact.press->points.Clear();
        Tell(contact, Moment::Exit);
    }
}

void ColliderWorld::Tell(const Contact& contact, Moment moment) {
    m_telling = true;
    TellSide(contact, moment, true);
    TellSide(contact, moment, false);
    m_telling = false;
}

void ColliderWorld::TellSide(const Contact& contact, Moment moment, bool firstSide) const {
    const Ref<Collider>& own = firstSide ? contact.first : contact.second;
    const Ref<Collider>& other = firstSide ? contact.second : contact.first;
    if (!own || !other || Scenes::IsClosing())
        return;
    const auto index = static_cast<size_t>(moment);
    const auto call = [&](Component& component) {
        if (contact.press)
            (component.*HIT_2D[index])(firstSide ? *contact.press : Mirrored(*contact.press));
        else if (m_flat)
            (component.*OVERLAP_2D[index])(static_cast<Collider2D*>(other.Get()));
        else
            (component.*OVERLAP_3D[index])(static_cast<Collider3D*>(other.Get()));
    };
    // Both are looked up before the first callback, which may change the body.
    const Ref<SceneObject> object = own->Owner(), body = own->BodyObject();
    // Exits reach hidden objects too, because hiding one is itself a way to end a contact.
    TellComponents(object, moment == Moment::Exit, call);
    if (body != object)
        TellComponents(body, moment == Moment::Exit, call);
}

}
