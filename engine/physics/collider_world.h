#pragma once

#include "engine/physics/collider_2d.h"

#include <map>
#include <vector>

namespace Quorbel {

/// The enabled colliders of the 2D or of the 3D world, and the contacts between them. Only pairs of which one has
/// changed are tested, so a scene at rest costs a glance at each collider.
class ColliderWorld {
public:
    /// Two colliders that the simulation pressed together, as `own` is told of it.
    using Press = Collision2D;

    explicit ColliderWorld(bool flat) : m_flat(flat) {}

    static ColliderWorld& Flat();
    static ColliderWorld& Deep();

    void Add(Collider& collider);
    /// Sends the exits of its contacts.
    void Remove(Collider& collider);
    /// Has the next step test every pair again.
    void Disturb() { m_disturbed = true; }

    /// In the order they were enabled.
    const std::vector<Ref<Collider>>& Colliders() const { return m_colliders; }
    static uint64_t SerialOf(const Collider& collider) { return collider.m_serial; }
    bool InContact(const Collider& a, const Collider& b) const { return m_contacts.contains(KeyOf(a, b)); }

    /// Finds the trigger contacts, takes `presses` for the collisions, and tells the components.
    void Step(const std::vector<Press>& presses = {});

private:
    using Pair = std::pair<uint64_t, uint64_t>;
    enum class Moment { Enter, Stay, Exit };

    struct Contact {
        Ref<Collider> first, second;
        std::optional<Press> press; ///< For a collision; `first` is its own collider.
        bool entered = false;
        bool holds = true;
    };

    static Pair KeyOf(const Collider& a, const Collider& b) { return std::minmax(a.m_serial, b.m_serial); }
    static bool Triggers(const Collider& a, const Collider& b);

    void FindTriggers();
    void Hold(const Ref<Collider>& first, const Ref<Collider>& second, std::optional<Press> press);
    template <class Test>
    void EndWhere(Test test);
    void SendExits();
    void Tell(const Contact& contact, Moment moment);
    void TellSide(const Contact& contact, Moment moment, bool firstSide) const;

    bool m_flat;
    std::vector<Ref<Collider>> m_colliders;
    std::map<Pair, Contact> m_contacts;
    /// Exits wait here while a contact is being told, so that both sides hear its enter before either hears its exit.
    std::vector<Contact> m_ended;
    uint64_t m_lastSerial = 0;
    bool m_telling = false;
    bool m_disturbed = false;
};

}
