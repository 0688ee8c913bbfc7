#pragma once

#include "engine/physics/body_3d.h"

namespace Quorbel {

/// Holds its body to the connected body, or to the world where none is connected, at one point, about which the two
/// may turn on one axis alone. Its body is the nearest on or above its object, as a collider's is; either side may be
/// one that Bullet does not move (kinematic, disabled, without solid colliders, or absent), which the other then
/// follows wherever it is put. The anchor and the axis lie in its object's space. Where they lie on the connected side
/// is taken when the joint first holds in a step, and again whenever the connected body or these fields change: a
/// connected body destroyed leaves the joint held to the world where it was. The joint holds while it is enabled and
/// Bullet moves one side of it; the two sides do not collide with each other.
class HingeJoint3D : public EngineComponent {
public:
    Vec3 anchor;
    Vec3 axis = {1, 0, 0};
    Ref<Body3D> connectedBody;
    CONTENT_FIELDS(HingeJoint3D, anchor, axis, connectedBody)

private:
    friend class Dynamics3D;

    void OnEnable() override;
    void OnDisable() override;

    /// Where the hinge lies on the connected side, in the pose of that body's object or of the world.
    struct Hold {
        bool taken = false;
        bool toBody = false;
        Weak<Body3D> body;
        Vec3 anchor, axis;         ///< The fields as they were when it was taken.
        Vec3 heldAnchor, heldAxis; ///< On the connected side.
    };

    Hold m_hold;
    uint64_t m_serial = 0; ///< Given when it is enabled.
};

}
