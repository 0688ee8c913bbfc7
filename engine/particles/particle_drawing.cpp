/*
 * Turns living particles into textured quads. Each particle's place, size, angle and colour are
 * computed from its birth values and its age on the emitter's clock, so drawing assigns no member
 * and can be skipped or repeated without changing the effect. The quads are gathered by picture
 * before they go to the draw list.
 */
#include "engine/particles/particle_emitter.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Quorbel {
namespace {

constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;
constexpr float SWINGS_A_SECOND = 0.6f;
constexpr std::array<Vec2, 4> CORNERS = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

struct Look {
    const Texture* texture = nullptr;
    Rect uv = {0, 0, 1, 1};
    Vec2 shape = {1, 1}; ///< The longer side is 1.
};

// The pictures to choose from, never an empty list, so `Draw` can index it without a check. A
// material's main texture hides the sprites, and missing sprites are left out so that no particle
// draws one.
std::vector<Look> LooksOf(const ParticleEmitter& emitter) {
    if (const Ref<Texture> texture = emitter.material ? emitter.material->MainTexture() : Ref<Texture>())
        return {{&*texture}};
    std::vector<Look> looks;
    for (const Ref<Sprite>& sprite : emitter.sprites) {
        if (!sprite || !sprite->texture)
            continue;
        const Vec2 size = sprite->Size();
        // A sprite of 200 by 100 gets the shape (1, 0.5). The tiny lower bound prevents a division
        // by zero for a sprite without size.
        looks.push_back({&*sprite->texture, sprite->UvRect(), size / std::max({size.x, size.y, 1e-6f})});
    }
    if (looks.empty())
        looks.emplace_back();
    return looks;
}

}

// Solves the motion for any age directly, so the result doesn't depend on the frame rate.
Vec2 ParticleEmitter::PlaceAt(const Particle& particle, float age) const {
    Vec2 place = particle.place;
    // Near zero drag the formula would divide by almost nothing, so plain acceleration takes over.
    if (drag > 0.01f) {
        // The speed at which drag balances gravity: gravity -10 with drag 2 tends to -5 units a
        // second. The difference from the starting velocity dies away exponentially.
        const Vec2 finalVelocity = gravity / drag;
        place =
            place + (particle.velocity - finalVelocity) * ((1 - std::exp(-drag * age)) / drag) + finalVelocity * age;
    } else {
        place = place + particle.velocity * age + gravity * (age * age / 2);
    }
    // Each particle starts at its own point of the swing. Subtracting the sine of that point makes
    // the offset 0 at birth, so particles appear where they were born.
    const float phase = particle.variety * 7 * FULL_TURN;
    place.x += flutter * (std::sin(phase + age * SWINGS_A_SECOND * FULL_TURN) - std::sin(phase));
    return place;
}

void ParticleEmitter::Draw(DrawList& out) {
    if (m_particles.empty())
        return;
    // World space vertices are already final, and the object's transform would move them a second
    // time.
    if (worldSpace)
        out.SetTransform(Mat4());
    const Color tint = material ? material->Tint() : Color{1, 1, 1, 1};
    const std::vector<Look> looks = LooksOf(*this);

    // One picture after another, so that each costs one draw call.
    std::vector<std::vector<Vertex>> quads(looks.size());
    for (const Particle& particle : m_particles) {
        // Subtracted as doubles and only then narrowed, so ages stay exact when the clock has run
        // for long.
        const auto age = static_cast<float>(m_clock - particle.bornAt);
        const float life = particle.lifetime > 0 ? age / particle.lifetime : 1;
        Color color = particle.color * tint * Color::Lerp({1, 1, 1, 1}, endTint, life);
        color.a *= std::clamp(alphaOverLife.Evaluate(life, 1), 0.0f, 1.0f);

        // `Chance` stays below 1, which keeps the index in range: variety 0.7 with 4 pictures
        // gives 2.
        const auto lookIndex = static_cast<size_t>(particle.variety * static_cast<float>(looks.size()));
        const Look& look = looks[lookIndex];
        Vec2 size = look.shape * (particle.size * sizeOverLife.Evaluate(life, 1));
        // The height shrinks through zero to negative and back, which shows the picture edge on
        // and then mirrored.
        if (tumble != 0)
            size.y *= std::cos((particle.variety * 13 + age * tumble) * FULL_TURN);
        const float angle = (particle.angle + particle.spin * age) / 360 * FULL_TURN;
        const Vec2 across = Vec2{std::cos(angle), std::sin(angle)} * size.x;
        const Vec2 along = Vec2{-std::sin(angle), std::cos(angle)} * size.y;
        const Vec2 center = PlaceAt(particle, age);

        for (const Vec2 corner : CORNERS) {
            const Vec2 at = (center + across * (corner.x - 0.5f) + along * (corner.y - 0.5f)) * scale;
            const Vec3 position =
                worldSpace ? particle.origin + particle.right * at.x + particle.up * at.y : Vec3{at.x, at.y, 0};
            const Vec2 uv{look.uv.x + look.uv.width * corner.x, look.uv.y + look.uv.height * corner.y};
            quads[lookIndex].push_back({position, uv, color});
        }
    }
    for (size_t index = 0; index < looks.size(); ++index)
        if (!quads[index].empty())
            out.Quads({looks[index].texture, material ? material->Blend() : BlendMode::Alpha}, quads[index]);
}

bool ParticleEmitter::IsOverlay() const {
    const auto canvas = Canvas::Of(Owner());
    return canvas && canvas->IsOverlay();
}

Ref<Camera> ParticleEmitter::OnlyCamera() const {
    const auto canvas = Canvas::Of(Owner());
    return canvas ? canvas->OnlyCamera() : Ref<Camera>();
}

}
