#pragma once

#include "engine/input/input.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace Quorbel {

/// Shows an effect for a second wherever a finger lands, up to `POOL_SIZE` at a time.
class TouchParticle : public Component {
public:
    static constexpr int POOL_SIZE = 10;

    Ref<SceneObject> particleObj; ///< The effect's template.
    CONTENT_FIELDS(TouchParticle, particleObj)

    List<Ref<SceneObject>> cachingParticleObj;

    void DoParticle(const Touch& touch);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    static Routine Show(Ref<SceneObject> effect, Vec2 screenPoint);
};

}
