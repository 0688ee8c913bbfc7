/*
 * Keeps the local pose as the stored truth and derives the world pose from it. Local setters mark
 * the subtree stale, and the matrix is rebuilt only when LocalToWorld is next asked for. World
 * setters convert through the parent and end in the local setters, so every change takes the same
 * path.
 */
#include "engine/scene/scene_object.h"

#include <cstring>

namespace Quorbel {
namespace {

/// Vectors compare loosely, which would lose a slow creep.
bool Assign(auto& field, const auto& value) {
    // Compares bytes, so even the smallest change counts, and so does 0 against -0. Both arguments
    // must have the same type.
    const bool differs = std::memcmp(&field, &value, sizeof field) != 0;
    field = value;
    return differs;
}

Vec3 Divided(Vec3 a, Vec3 b, Vec3 fallback) {
    return {b.x != 0 ? a.x / b.x : fallback.x, b.y != 0 ? a.y / b.y : fallback.y, b.z != 0 ? a.z / b.z : fallback.z};
}

/// How a rotation looks under a parent whose scale mirrors some axes.
Quat Mirrored(Quat q, Vec3 scale) {
    // Scale (-1, 1, 1) turns (x, y, z, w) into (x, -y, -z, w). Doing it twice restores the
    // rotation, so Rotation and SetRotation can share it.
    const Vec3 sign{Math::Sign(scale.x), Math::Sign(scale.y), Math::Sign(scale.z)};
    return {q.x * sign.y * sign.z, q.y * sign.x * sign.z, q.z * sign.x * sign.y, q.w};
}

}

void SceneObject::MarkMoved() {
    // If it was stale already, so is everything below it, and the walk can stop. Many moves
    // between two reads thus walk the subtree once.
    if (std::exchange(m_worldStale, true))
        return;
    for (SceneObject* child : m_children)
        child->MarkMoved();
}

void SceneObject::UpdateWorld() const {
    const Mat4 local = Mat4::Compose(m_position, m_rotation, m_scale);
    // Asking the parent first brings all ancestors up to date, so no fresh matrix ever lies below
    // a stale one.
    m_world = m_parent ? m_parent->LocalToWorld() * local : local;
    m_worldStale = false;
    ++m_poseVersion;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (Assign(m_position, position))
        MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (Assign(m_rotation, rotation.Normalized()))
        MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (Assign(m_scale, scale))
        MarkMoved();
}

Quat SceneObject::Rotation() const {
    return m_parent ? m_parent->Rotation() * Mirrored(m_rotation, m_parent->WorldScale()) : m_rotation;
}

Vec3 SceneObject::WorldScale() const {
    return m_parent ? m_parent->WorldScale() * m_scale : m_scale;
}
void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(m_parent ? m_parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(m_parent ? Mirrored(m_parent->Rotation().Inverse() * rotation, m_parent->WorldScale()) : rotation);
}

void SceneObject::SetWorldPose(const Pose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
    // Where the parent's scale is 0, no local scale can give the wanted one, so that axis keeps
    // its own. World scale 4 under a parent scaled by 2 gives 2.
    SetLocalScale(m_parent ? Divided(pose.scale, m_parent->WorldScale(), m_scale) : pose.scale);
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = m_parent ? m_parent->ToLocal(worldPoint) : worldPoint;
    // Undoes offset, rotation and scale in turn, from the root down, without inverting a matrix
    // that a zero scale would make singular.
    return Divided(m_rotation.Inverse() * (inParent - m_position), m_scale, Vec3::ZERO);
}

void SceneObject::Translate(Vec3 offset, Space axes) {
    SetPosition(Position() + (axes == Space::Local ? Rotation() * offset : offset));
}

void SceneObject::Rotate(Vec3 degrees, Space axes) {
    if (axes == Space::Local)
        SetLocalRotation(m_rotation * Quat::Euler(degrees));
    else
        SetRotation(Quat::Euler(degrees) * Rotation());
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = Quat::AngleAxis(degrees, axis);
    // About (1, 0, 0), half a turn round the y axis takes (3, 0, 0) to (-1, 0, 0).
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    SetRotation(Quat::LookRotation(point - Position(), up));
}

}
