#include "games/cooking/shared/cooking_parts.h"

namespace Quorbel::Cooking {
namespace {

constexpr float HIGH = 0.9f, LOW = 0.1f;

template <class Graphic>
void SetAlpha(Graphic& graphic, float alpha) {
    graphic.color = graphic.color.WithAlpha(alpha);
}

}

void GlowObj::OnCreate() {
    image = Get<Image>();
}

void GlowObj::OnEnable() {
    image->color = Color::WHITE.WithAlpha(0);
    StartRoutine(CorGlow());
}

Routine GlowObj::CorGlow() {
    while (true) {
        while (image->color.a < HIGH) {
            SetAlpha(*image, image->color.a + ALPHA_PER_SECOND * Time::Delta());
            co_await NextFrame();
        }
        while (image->color.a > LOW) {
            SetAlpha(*image, image->color.a - ALPHA_PER_SECOND * Time::Delta());
            co_await NextFrame();
        }
    }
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
            while (renderer->color.a < HIGH) {
                SetAlpha(*renderer, renderer->color.a + ALPHA_PER_SECOND * Time::Delta());
                co_await NextFrame();
            }
            while (renderer->color.a > LOW) {
                SetAlpha(*renderer, renderer->color.a - ALPHA_PER_SECOND * Time::Delta());
                co_await NextFrame();
            }
            renderer->color = Color::WHITE.WithAlpha(0);
        }
        co_await NextFrame();
    }
}

}
