/*
 * Creates a pool of inactive copies of the effect up front and lends one to each touch that begins
 * while a copy is free. A routine places the copy, shows it and hides it again.
 */
#include "framework/touch/touch_particle.h"

#include "engine/render/camera.h"

namespace Quorbel {
namespace {

constexpr Vec3 OUT_OF_SIGHT = {10000, 0, 0};
constexpr float SHOWN_SECONDS = 1;

}

void TouchParticle::OnCreate() {
    for (int i = 0; i < POOL_SIZE; ++i) {
        const Ref<SceneObject> effect = particleObj->CopyAt(OUT_OF_SIGHT);
        effect->SetActive(false);
        cachingParticleObj.Add(effect);
    }
}

void TouchParticle::OnFrame() {
    for (int i = 0; i < Input::TouchCount(); ++i)
        if (const Touch touch = Input::GetTouch(i); touch.phase == TouchPhase::Began)
            DoParticle(touch);
}

void TouchParticle::DoParticle(const Touch& touch) {
    for (const Ref<SceneObject>& effect : cachingParticleObj) {
        // Being inactive marks a copy as free. With all ten shown, a further touch is passed over.
        if (!effect->IsActiveSelf()) {
            StartRoutine(Show(effect, touch.position));
            return;
        }
    }
}

Routine TouchParticle::Show(Ref<SceneObject> effect, Vec2 screenPoint) {
    // The copy is moved before it is activated, so it does not appear at its old place.
    effect->SetPosition(Camera::Main()->ScreenToWorld(screenPoint).WithZ(0));
    effect->SetActive(true);
    co_await Seconds(SHOWN_SECONDS);
    effect->SetActive(false);
}

}
