/*
 * Converts vectors, rotations and poses between the engine and Bullet, and defines what a Shape3D
 * holds.
 */
#pragma once

// Only for the sources of this folder, which see Bullet.

#include "engine/physics/bullet/shapes.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <LinearMath/btTransform.h>

#include <memory>

namespace Quorbel {

struct Shape3D::Held {
    // Stands before the shape so that it is destroyed after it: a mesh shape has a plain pointer
    // to these triangles.
    std::unique_ptr<btTriangleMesh> triangles; ///< Kept for the shape, which reads them.
    std::unique_ptr<btCollisionShape> shape;
};

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline Vec3 FromBullet(const btVector3& v) {
    return {float(v.x()), float(v.y()), float(v.z())};
}

inline btQuaternion ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

// Normalized, as the narrowing to float and Bullet's own sums can leave the length slightly off 1.
inline Quat FromBullet(const btQuaternion& q) {
    return Quat{float(q.x()), float(q.y()), float(q.z()), float(q.w())}.Normalized();
}

inline btTransform ToBullet(const Pose3D& pose) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}

inline Pose3D FromBullet(const btTransform& transform) {
    return {FromBullet(transform.getOrigin()), FromBullet(transform.getRotation())};
}

}
