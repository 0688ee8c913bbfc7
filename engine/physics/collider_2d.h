#pragma once

#include "engine/core/list.h"
#include "engine/physics/collider.h"
#include "engine/physics/outline.h"

namespace Quorbel {

class Body2D;

/// A flat collider: it counts in world x and y, at every depth. Lengths are the object's local units, so pixels in a
/// canvas.
class Collider2D : public Collider {
public:
    Vec2 offset;
    float friction = 0.4f;
    float bounciness = 0; ///< 0 to 1; of two colliders the higher counts.
    CONTENT_FIELDS(Collider2D, offset, friction, bounciness)

    bool Contains(Vec3 worldPoint) const override { return WorldOutline().Contains(worldPoint); }
    Vec3 InnerPoint() const override;
    Vec2 ClosestPoint(Vec2 worldPoint) const { return WorldOutline().ClosestPoint(worldPoint); }
    /// Whether the shapes overlap now, whatever their layers.
    bool Overlaps(const Ref<Collider2D>& other) const { return WorldOutline().Overlaps(other->WorldOutline()); }
    /// Valid until the collider next changes.
    const Outline& WorldOutline() const;
    /// The nearest body on or above its object; absent when there is none.
    Ref<Body2D> AttachedBody() const;

protected:
    /// Fills an empty outline with the shape, before `offset`.
    virtual void Describe(Outline& shape) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Place() const override;
    bool ShapeOverlaps(const Collider& other) const override;
    Ref<SceneObject> BodyObject() const override;

    mutable Outline m_local, m_world;
    mutable Weak<Body2D> m_body;
    mutable std::uint64_t m_bodyVersion = ~std::uint64_t(0); ///< Of the scene, when `m_body` was looked up.
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size = {1, 1};
    CONTENT_FIELDS(BoxCollider2D, size)

protected:
    void Describe(Outline& shape) const override;
};

/// Stays round: the larger of the x and y scales counts.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    CONTENT_FIELDS(CircleCollider2D, radius)

protected:
    void Describe(Outline& shape) const override;
};

class PolygonCollider2D : public Collider2D {
public:
    List<Vec2> points; ///< The corners, either way round. It may be concave.
    CONTENT_FIELDS(PolygonCollider2D, points)

protected:
    void Describe(Outline& shape) const override;
};

/// A line through points, with no inside: a wall, or a path. Repeat the first point to close it.
class EdgeCollider2D : public Collider2D {
public:
    List<Vec2> points;
    float edgeRadius = 0; ///< Half the line's thickness.
    CONTENT_FIELDS(EdgeCollider2D, points, edgeRadius)

protected:
    void Describe(Outline& shape) const override;
};

/// What a collision callback is told.
struct Collision2D {
    Ref<Collider2D> collider;    ///< The other one.
    Ref<Collider2D> ownCollider; ///< The one on the side that is told.
    List<Vec2> points;           ///< In the world; none at an exit.
    Vec2 normal;                 ///< From the other collider towards the own.
    Vec2 relativeVelocity;       ///< The other's less the own, before the step.
};

}
