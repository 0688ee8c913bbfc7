/*
 * Answers whether two convex hulls come near each other with Bullet's distance search, on shapes
 * built for the one call.
 */
#include "engine/physics/bullet/hulls.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace Quorbel {
namespace {

/// The search stops about this near to the true distance.
constexpr float ACCURACY = 1e-4f;

class Hull : public btConvexHullShape {
public:
    Hull(std::span<const Vec3> points, Vec3 origin) {
        for (const Vec3& point : points)
            addPoint({point.x - origin.x, point.y - origin.y, point.z - origin.z}, false);
    }
};

}

bool HullsMeet(std::span<const Vec3> first, std::span<const Vec3> second, float reach) {
    if (first.empty() || second.empty())
        return false;
    // Both are taken relative to one point of the first, so that far from the world's origin the
    // search works with small numbers.
    const Hull a(first, first[0]), b(second, first[0]);
    const btTransform& inPlace = btTransform::getIdentity();
    btGjkEpaSolver2::sResults result;
    if (btGjkEpaSolver2::Distance(&a, inPlace, &b, inPlace, {1, 0, 0}, result))
        return result.distance <= reach + ACCURACY;
    // Hulls that overlap have no distance, so the status tells them from a failed search.
    return result.status == btGjkEpaSolver2::sResults::Penetrating;
}

}
