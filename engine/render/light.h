#pragma once

#include "engine/core/per_run.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace Quorbel {

/// The key light of perspective scenes: it shines along its object's +z from far away. The first enabled one lights
/// every lit material; without one, lit materials show their own colours.
class Light : public EngineComponent {
public:
    Color color = {1, 1, 1, 1};
    float intensity = 0.4f; ///< What the key adds to the ambient term on a face turned full to it.
    CONTENT_FIELDS(Light, color, intensity)

    /// The first enabled light on an active object; absent when there is none.
    static Ref<Light> Key();
    /// Towards the light, length 1.
    Vec3 TowardLight() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// On a camera's object: the sky that it draws with CameraClear::Sky, in place of RenderSettings::skybox.
class Skybox : public EngineComponent {
public:
    Ref<Material> material;
    CONTENT_FIELDS(Skybox, material)
};

/// What every camera shares: the ambient term, the tones that light is cut into, and the sky.
struct RenderSettings {
    /// Added to the key light on every face, lit or not. With the light's default it leaves a face turned to the light
    /// at its own colour, and one turned away at about three fifths.
    static inline PerRun<Color> ambientLight{Color{0.6f, 0.6f, 0.64f, 1}};
    /// 2 or 3: how many flat tones a lit surface shows, from its shadow to its lit side.
    static inline PerRun<int> tones{3};
    /// Drawn behind what a camera with CameraClear::Sky shows: its "_MainTex" fills the view, or else its colours
    /// "_SkyColor", "_HorizonColor" and "_GroundColor" shade it by height.
    static inline PerRun<Ref<Material>> skybox;
};

}
