#pragma once

#include "framework/framework.h"

namespace Quorbel::Cooking {

/// One pulse of a glow: its alpha rises to 0.9 and falls to 0.1, by `perSecond`, a step a frame.
template <class Graphic>
Routine GlowPulse(Ref<Graphic> glow, float perSecond) {
    while (glow->color.a < 0.9f) {
        glow->color = glow->color.WithAlpha(glow->color.a + perSecond * Time::Delta());
        co_await NextFrame();
    }
    while (glow->color.a > 0.1f) {
        glow->color = glow->color.WithAlpha(glow->color.a - perSecond * Time::Delta());
        co_await NextFrame();
    }
}

/// Pulses its UI image's alpha between 0.1 and 0.9 for as long as it is shown, starting from a clear white.
class GlowObj : public Component {
public:
    static constexpr float ALPHA_PER_SECOND = 2;

    Ref<Image> image;       ///< Its own image, found when it is created.
    float glowSpeed = 0.1f; ///< Kept for content; the pulse has its own pace.
    CONTENT_FIELDS(GlowObj, glowSpeed)

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Routine CorGlow();
};

/// Pulses its renderers' alpha one after another, from the first, and over again while it is shown. A renderer whose
/// object is hidden is passed over; after the last renderer a frame passes, so that a round with nothing to glow still
/// lets the frame end.
class SpriteGlowObj : public Component {
public:
    static constexpr float ALPHA_PER_SECOND = 3;

    List<Ref<SpriteRenderer>> GlowRenderers;
    CONTENT_FIELDS(SpriteGlowObj, GlowRenderers)

protected:
    void OnEnable() override;

private:
    Routine CorGlow();
};

/// The pizza's base ingredients, kept in the built-in resources.
class PizzaIngredient : public Asset {
public:
    List<Ref<SceneObject>> prefabs;
    Ref<Texture> windowButtonIcon;
    CONTENT_FIELDS(PizzaIngredient, prefabs, windowButtonIcon)
};

}
