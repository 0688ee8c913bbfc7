/*
 * Keeps enabled lights in a roster, which OnEnable joins and OnDisable leaves; Key walks all of it
 * but holds on to the first.
 */
#include "engine/render/light.h"

#include "engine/scene/roster.h"

namespace Quorbel {

Ref<Light> Light::Key() {
    Light* key = nullptr;
    Roster<Light>::ForEach([&](Light& light) {
        if (!key)
            key = &light;
    });
    return key;
}

Vec3 Light::TowardLight() const {
    return -(OwnerObject().Rotation() * Vec3::FORWARD);
}

void Light::OnEnable() {
    Roster<Light>::Add(this);
}

void Light::OnDisable() {
    Roster<Light>::Remove(this);
}

}
