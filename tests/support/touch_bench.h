#pragma once

#include "engine/physics/physics.h"
#include "tests/support/ui_bench.h"

namespace Quorbel {

/// A main camera that shows 60 pixels to a unit, and a record of what touched things have heard.
class TouchBench : public UiBench {
protected:
    /// From the middle of the screen, for `Down`, `Move` and `Up`.
    static Vec2 At(float x, float y) { return Vec2(x, y) * 60; }

    /// With a trigger box of one unit.
    static Ref<SceneObject> Thing(const std::string& name, Vec3 position = {}) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        object->SetPosition(position);
        object->Add<BoxCollider2D>()->isTrigger = true;
        return object;
    }

    std::string Heard() { return std::exchange(heard, {}); }

    Ref<Camera> camera = MainCamera();
    Ref<SceneObject> controller = SceneObject::Create("controller");
    std::string heard;
};

}
