#pragma once

#include "engine/physics/solid.h"

#include <memory>
#include <optional>

namespace Quorbel {

/// A position and a rotation, without scale: the frame in which Bullet sees a shape.
struct Pose3D {
    Vec3 position;
    Quat rotation;

    Vec3 operator*(Vec3 point) const { return position + rotation * point; }
    Pose3D operator*(const Pose3D& inner) const { return {*this * inner.position, rotation * inner.rotation}; }
    Pose3D Inverse() const { return {rotation.Inverse() * -position, rotation.Inverse()}; }
    /// Within what rounding leaves of a pose that was written and read back.
    bool Near(const Pose3D& other) const { return position == other.position && SameTurn(rotation, other.rotation); }
    static bool SameTurn(Quat a, Quat b) {
        return std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w) >= 1 - 1e-6f;
    }
};

/// A solid as Bullet holds it, described in the frame of a pose. It is made once and shared: by the casts and sweeps,
/// and by the simulation of bodies.
class Shape3D {
public:
    struct Held;

    /// Loose triangles stay loose unless `convexOnly`, which takes their hull, as a moving body needs.
    static std::shared_ptr<Shape3D> Make(const Solid& local, bool convexOnly);
    ~Shape3D();

    bool IsConvex() const;
    Held& Bullet() const { return *m_held; }

private:
    explicit Shape3D(std::unique_ptr<Held> held);

    std::unique_ptr<Held> m_held;
};

/// Where a convex shape first touches another while it moves.
struct Sweep3D {
    float distance = 0;
    Vec3 point;
    Vec3 normal;       ///< Of the touched shape, against the motion.
    int triangle = -1; ///< Of loose triangles, in their order.
};

/// Moves `moving` from `from` along `direction` (of length 1) for `length`. One that already overlaps the target at the
/// start touches it at distance 0.
std::optional<Sweep3D> SweepShape(const Shape3D& moving, const Pose3D& from, Vec3 direction, float length,
                                  const Shape3D& target, const Pose3D& at);

}
