#pragma once

#include "engine/physics/bullet/shapes.h"
#include "engine/physics/collider.h"
#include "engine/physics/solid.h"
#include "engine/render/mesh.h"

namespace Quorbel {

class Body3D;

/// A collider in space, for rays, casts and trigger contacts; one that is not a trigger also stops the dynamic bodies
/// and character controllers of other objects. Lengths are the object's local units.
class Collider3D : public Collider {
public:
    float friction = 0.6f;
    float bounciness = 0;
    CONTENT_FIELDS(Collider3D, friction, bounciness)

    bool Contains(Vec3 worldPoint) const override { return WorldSolid().Contains(worldPoint); }
    Vec3 InnerPoint() const override;
    /// Valid until the collider next changes.
    const Solid& WorldSolid() const;
    /// The nearest body on or above its object; absent when there is none.
    Ref<Body3D> AttachedBody() const;

    /// Its object's position and rotation, in which Bullet sees its shape. Valid until the collider next changes.
    const Pose3D& Frame() const;
    /// Its shape as Bullet holds it, in `Frame`; the hull of its triangles with `convexOnly`. Absent for an empty mesh.
    const std::shared_ptr<Shape3D>& Shape(bool convexOnly) const;
    /// Rises whenever `Shape` is made anew.
    std::uint64_t ShapeVersion() const;

protected:
    /// Remembers the fields that give the shape; true when they differ from the last time.
    virtual bool TakeFields() const = 0;
    virtual Solid Describe() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Place() const override;
    bool ShapeOverlaps(const Collider& other) const override;
    Ref<SceneObject> BodyObject() const override;

    struct Held {
        Pose3D frame;
        Solid local;                        ///< `m_world` in `frame`.
        std::shared_ptr<Shape3D> shapes[2]; ///< As it is, and its hull; made when first asked for.
        std::uint64_t version = 0;
    };

    mutable Solid m_world;
    mutable Held m_held;
    mutable Weak<Body3D> m_body;
    mutable std::uint64_t m_bodyVersion = ~std::uint64_t(0); ///< Of the scene, when `m_body` was looked up.
};

class BoxCollider3D : public Collider3D {
public:
    Vec3 center;
    Vec3 size = {1, 1, 1};
    CONTENT_FIELDS(BoxCollider3D, center, size)

protected:
    bool TakeFields() const override;
    Solid Describe() const override { return Solid::Box(center, size); }

private:
    mutable std::pair<Vec3, Vec3> m_taken;
};

/// A cylinder with round ends along one axis of its object: 0 x, 1 y, 2 z. The largest of the three scales counts.
class CapsuleCollider3D : public Collider3D {
public:
    Vec3 center;
    float radius = 0.5f;
    float height = 2; ///< End to end, at least twice the radius.
    int direction = 1;
    CONTENT_FIELDS(CapsuleCollider3D, center, radius, height, direction)

protected:
    bool TakeFields() const override;
    Solid Describe() const override;

private:
    mutable std::tuple<Vec3, float, float, int> m_taken;
};

/// Stays round: the largest of the three scales counts.
class SphereCollider3D : public Collider3D {
public:
    Vec3 center;
    float radius = 0.5f;
    CONTENT_FIELDS(SphereCollider3D, center, radius)

protected:
    bool TakeFields() const override;
    Solid Describe() const override { return {.points = {center}, .radius = radius}; }

private:
    mutable std::pair<Vec3, float> m_taken;
};

/// The triangles of a mesh, hit from either side. It notices another mesh, but not an edit of the same one. One put on
/// an object that shows a mesh starts with the mesh shown.
class MeshCollider3D : public Collider3D {
public:
    Ref<Mesh> mesh;
    bool convex = false; ///< For contacts and `Contains`, everything within the hull of the vertices counts.
    CONTENT_FIELDS(MeshCollider3D, mesh, convex)

    /// Where a crossing of `WorldSolid` lies on the mesh's texture; zero for a mesh without coordinates.
    Vec2 TextureCoordinate(const Solid::Crossing& crossing) const;

protected:
    bool TakeFields() const override;
    Solid Describe() const override;

private:
    void OnAttached() override;

    mutable std::pair<Ref<Mesh>, bool> m_taken;
};

}
