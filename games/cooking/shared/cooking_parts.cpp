/*
 * Both glows loop GlowPulse without end in routines begun on enabling, one on a single image, the
 * other on sprite renderers in turn.
 */
#include "games/cooking/shared/cooking_parts.h"

namespace Quorbel::Cooking {

void GlowObj::OnCreate() {
    image = Get<Image>();
}

void GlowObj::OnEnable() {
    image->color = Color::WHITE.WithAlpha(0);
    StartRoutine(CorGlow());
}

Routine GlowObj::CorGlow() {
    while (true)
        co_await GlowPulse(image, ALPHA_PER_SECOND);
}

void SpriteGlowObj::OnEnable() {
    StartRoutine(CorGlow());
}

Routine SpriteGlowObj::CorGlow() {
    while (true) {
        for (int index = 0; index < GlowRenderers.Count(); ++index) {
            const Ref<SpriteRenderer> renderer = GlowRenderers[index];
            if (!renderer || !renderer->Owner()->IsActive())
                continue;
            co_await GlowPulse(renderer, ALPHA_PER_SECOND);
            // A pulse ends at 0.1 or just under; clearing it keeps a faint picture from staying
            // while others glow.
            renderer->color = Color::WHITE.WithAlpha(0);
        }
        co_await NextFrame();
    }
}

}
