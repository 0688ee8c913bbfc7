/*
 * Fits the object between two others in the x-y plane, late in the frame, keeping its own z.
 */
#include "framework/effects/stretch_between.h"

#include "engine/scene/scene_object.h"

#include <cmath>
#include <numbers>

namespace Quorbel {

void StretchBetween::OnLateFrame() {
    if (!from || !to || length <= 0)
        return;
    const Vec3 start = from->Position();
    const Vec3 span = to->Position() - start;
    SetPosition(start.WithZ(Position().z));
    OwnerObject().SetEuler({0, 0, std::atan2(span.y, span.x) * 180 / std::numbers::pi_v<float>});
    const Vec3 scale = LocalScale();
    // A span of (3, 4) with a length of 2 gives 5 / 2 = 2.5.
    SetLocalScale({std::hypot(span.x, span.y) / length, scale.y, scale.z});
}

}
