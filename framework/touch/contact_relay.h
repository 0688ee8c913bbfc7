#pragma once

#include "engine/physics/collider_2d.h"
#include "engine/physics/collider_3d.h"

namespace Quorbel {

/// Where a contact stands: just begun, going on (once a physics step) or ended.
enum class ContactPhase { Begin, Stay, End };

/// One contact of a relay's object as the engine told it: the other object, with the other 2D collider of a trigger
/// contact, the collision of a 2D hit, or the other 3D collider of a contact in space.
struct Contact {
    ContactPhase phase;
    Ref<SceneObject> other;
    Ref<Collider2D> collider;
    const Collision2D* collision = nullptr;
    Ref<Collider3D> collider3D;
};

/// The base of the components that pass their object's contacts on. The engine's callbacks of the kinds that a relay
/// hears come to its `OnContact` as one call, so that relays differ only in those kinds and in what they do with a
/// contact.
class ContactRelay : public Component {
public:
    enum Kind : unsigned { Overlaps2D = 1, Hits2D = 2, Overlaps3D = 4 };
    CONTENT_FIELDS(ContactRelay)

    void OnOverlapBegin(Ref<Collider2D> other) final { Overlap2D(ContactPhase::Begin, std::move(other)); }
    void OnOverlapStay(Ref<Collider2D> other) final { Overlap2D(ContactPhase::Stay, std::move(other)); }
    void OnOverlapEnd(Ref<Collider2D> other) final { Overlap2D(ContactPhase::End, std::move(other)); }
    void OnHitBegin(const Collision2D& collision) final { Hit2D(ContactPhase::Begin, collision); }
    void OnHitStay(const Collision2D& collision) final { Hit2D(ContactPhase::Stay, collision); }
    void OnHitEnd(const Collision2D& collision) final { Hit2D(ContactPhase::End, collision); }
    void OnOverlapBegin3D(Ref<Collider3D> other) final { Overlap3D(ContactPhase::Begin, std::move(other)); }
    void OnOverlapStay3D(Ref<Collider3D> other) final { Overlap3D(ContactPhase::Stay, std::move(other)); }
    void OnOverlapEnd3D(Ref<Collider3D> other) final { Overlap3D(ContactPhase::End, std::move(other)); }

protected:
    /// `kinds` joins the kinds of contact that the relay hears.
    explicit ContactRelay(unsigned kinds) : m_kinds(kinds) {}
    virtual void OnContact(const Contact& contact) = 0;

private:
    void Overlap2D(ContactPhase phase, Ref<Collider2D> other);
    void Hit2D(ContactPhase phase, const Collision2D& collision);
    void Overlap3D(ContactPhase phase, Ref<Collider3D> other);

    unsigned m_kinds;
};

}
