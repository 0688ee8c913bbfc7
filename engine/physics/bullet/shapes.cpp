/*
 * Turns a solid into a Bullet shape and sweeps one such shape against another. Make picks the
 * form: spheres for one or two loose points, a slightly shrunken hull for a convex solid, a
 * triangle mesh for the rest. SweepShape runs Bullet's query on a single object outside any world,
 * and a callback keeps the nearest touch that the query reports.
 */
#include "engine/physics/bullet/shapes.h"

#include "engine/physics/bullet/bullet_types.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btMultiSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>

namespace Quorbel {
namespace {

/// Bullet rounds a hull's edges by a margin, as a share of its size, and its faces are moved in by as much to make up.
constexpr float MARGIN_SHARE = 0.01f;
constexpr float MAX_MARGIN = 0.04f;
constexpr float LEAST_MARGIN = 1e-5f;
/// A ball needs some size to be swept.
constexpr float LEAST_RADIUS = 1e-4f;

/// The closest touch of one sweep.
struct Closest final : btCollisionWorld::ConvexResultCallback {
    std::optional<Sweep3D> found;
    float length = 0;
    Vec3 start, direction;
    const btCollisionObject* target = nullptr;

    // Returns the fraction beyond which Bullet may skip further touches, so it has to shrink
    // together with the touch that is kept.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // The first touch is taken whatever its fraction; after that a tie keeps the earlier one.
        if (found && result.m_hitFraction >= m_closestHitFraction)
            return m_closestHitFraction;
        btVector3 normal = result.m_hitNormalLocal;
        // A normal in the target's own frame needs the target's rotation alone, being a direction.
        if (!normalInWorldSpace)
            normal = target->getWorldTransform().getBasis() * normal;
        m_closestHitFraction = result.m_hitFraction;
        // The fraction is a share of the path: 0.25 of a length of 8 is a distance of 2. Bullet
        // gives the point in world space, despite its name.
        found =
            Sweep3D{result.m_hitFraction * length, FromBullet(result.m_hitPointLocal), FromBullet(normal).Normalized(),
                    result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1};
        return m_closestHitFraction;
    }
};

// Follows the longest side: 2 gives a margin of 0.02, and from 4 upwards it stays at 0.04.
float MarginFor(const std::array<Vec3, 2>& corners) {
    const Vec3 size = corners[1] - corners[0];
    return std::clamp(std::max({size.x, size.y, size.z}) * MARGIN_SHARE, LEAST_MARGIN, MAX_MARGIN);
}

}

Shape3D::Shape3D(std::unique_ptr<Held> held) : m_held(std::move(held)) {}

Shape3D::~Shape3D() = default;

// The result is null for a solid that is to stay loose but has no triangles, so a caller has to
// test it.
std::shared_ptr<Shape3D> Shape3D::Make(const Solid& local, bool convexOnly) {
    auto held = std::make_unique<Held>();
    if (local.triangles.empty() && (local.points.size() == 1 || local.points.size() == 2)) {
        // With one point both ends are the same, and the count passed below makes Bullet read just
        // the first.
        const btVector3 ends[2] = {ToBullet(local.points.front()), ToBullet(local.points.back())};
        const btScalar radii[2] = {std::max(local.radius, LEAST_RADIUS), std::max(local.radius, LEAST_RADIUS)};
        held->shape = std::make_unique<btMultiSphereShape>(ends, radii, int(local.points.size()));
    } else if (local.convex || convexOnly) {
        std::vector<float> coordinates;
        for (const Vec3& point : local.points)
            coordinates.insert(coordinates.end(), {point.x, point.y, point.z});
        btConvexHullComputer computed;
        // The last argument holds the shift to a quarter of the distance from the hull's centre to
        // its nearest face, so a thin hull shrinks by less than was asked. The result is the shift
        // really made, which becomes the margin further down.
        const float shrunk = float(computed.compute(coordinates.data(), 3 * sizeof(float), int(local.points.size()),
                                                    MarginFor(local.Corners()), 0.25f));
        auto hull = std::make_unique<btConvexHullShape>();
        for (int i = 0; i < computed.vertices.size(); ++i)
            hull->addPoint(computed.vertices[i], false);
        // When no hull could be computed, the points serve as they are.
        if (computed.vertices.size() == 0)
            for (const Vec3& point : local.points)
                hull->addPoint(ToBullet(point), false);
        hull->recalcLocalAabb();
        hull->setMargin(std::max(shrunk, LEAST_MARGIN));
        held->shape = std::move(hull);
    } else {
        held->triangles = std::make_unique<btTriangleMesh>(true, false);
        // Added in the solid's order, so that the index Bullet reports for a hit is also the place
        // in local.triangles.
        for (const auto& [a, b, c] : local.triangles)
            held->triangles->addTriangle(ToBullet(local.points[a]), ToBullet(local.points[b]),
                                         ToBullet(local.points[c]), false);
        if (local.triangles.empty())
            return nullptr;
        held->shape = std::make_unique<btBvhTriangleMeshShape>(held->triangles.get(), true);
    }
    // The constructor is private, which keeps make_shared from reaching it.
    return std::shared_ptr<Shape3D>(new Shape3D(std::move(held)));
}

bool Shape3D::IsConvex() const {
    return m_held->shape->isConvex();
}

std::optional<Sweep3D> SweepShape(const Shape3D& moving, const Pose3D& from, Vec3 direction, float length,
                                  const Shape3D& target, const Pose3D& at) {
    const auto* cast = static_cast<const btConvexShape*>(moving.Bullet().shape.get());
    // The pointer from the cast above may be used only after this test, as a triangle mesh is no
    // btConvexShape.
    if (!moving.IsConvex() || length < 0)
        return std::nullopt;
    btCollisionObject object;
    object.setCollisionShape(target.Bullet().shape.get());
    object.setWorldTransform(ToBullet(at));
    Closest closest;
    // A sweep of length 0 still gets two ends that differ a little.
    closest.length = std::max(length, 1e-6f);
    closest.start = from.position;
    closest.direction = direction;
    closest.target = &object;
    const Pose3D to{from.position + direction * closest.length, from.rotation};
    btCollisionWorld::objectQuerySingle(cast, ToBullet(from), ToBullet(to), &object, object.getCollisionShape(),
                                        object.getWorldTransform(), closest, 0);
    return closest.found;
}

}
