#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <cstdint>

namespace Quorbel {

/// A shape that follows its object's position, rotation and scale. Queries find it, and it makes contacts, while it is
/// enabled and its object is active. Fields may be written at any time, and queries see them and any move at once.
///
/// Two overlapping colliders are in *trigger contact* when either is a trigger; neither needs a body. Two that are not
/// triggers *collide* when one belongs to a dynamic 2D body. Colliders of one object, or of one body, never meet.
///
/// Each physics step tells the components of both objects, and of their bodies' objects: enter in the first step of a
/// contact, stay in each later one, exit at its end. Disabling, hiding or destroying a collider sends its exits at
/// once; unloading a scene sends none.
class Collider : public EngineComponent {
public:
    bool isTrigger = false;
    bool makesContacts = true; ///< False leaves it to touches and queries alone.
    CONTENT_FIELDS(Collider, isTrigger, makesContacts)

    // These answer for a disabled or hidden collider too. A 2D collider lies at its object's z and ignores the point's.
    /// The upright box around the shape.
    Bounds WorldBounds() const;
    virtual bool Contains(Vec3 worldPoint) const = 0;
    /// A world point in the shape, its middle where that is one.
    virtual Vec3 InnerPoint() const = 0;

    /// Whether the last physics step left the two in contact.
    bool IsTouching(const Ref<Collider>& other) const;

protected:
    /// What is worked out from the fields and the transform, and kept while they stay the same.
    struct Placement {
        Mat4 toWorld;
        Vec3 low, high;
        bool changed = true; ///< Since the last physics step.
    };

    /// Brings the world shape and `m_placement` up to date.
    virtual void Place() const = 0;
    /// Takes the object's transform into `m_placement`; true when it differs from the one there.
    bool TakeTransform() const;

    mutable Placement m_placement;

private:
    friend class ColliderWorld;

    /// What decides, besides the shapes, whether two colliders make a contact.
    struct Filter {
        int layer = 0;
        bool isTrigger = false;
        bool makesContacts = false;

        bool operator==(const Filter&) const = default;
    };

    /// Both are placed, and of the same number of dimensions.
    virtual bool ShapeOverlaps(const Collider& other) const = 0;
    /// The object of the body that it belongs to; absent without one.
    virtual Ref<SceneObject> BodyObject() const = 0;

    Filter m_filter;       ///< As of the last physics step.
    uint64_t m_serial = 0; ///< Rises in the order that colliders are enabled; 0 while it is not.
};

}
