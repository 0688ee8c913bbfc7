/*
 * Adds particle emitters to a node and tunes them into ready-made effects. Each effect starts from
 * Once, a single burst, or from Steady, a loop with a rate, and both build on Emitter, which sets
 * scale, sorting and sprites. The effect then overwrites fields on the returned reference, so its
 * own values have to come after the helper call. Speeds and sizes are written for an effect of
 * size 1, and the emitter's scale carries them to the real size and to canvas units.
 */
#include "content/kit/art/art.h"
#include "content/kit/node.h"
#include "content/kit/pack.h"
#include "engine/particles/particle_emitter.h"

namespace Quorbel::Kit {
namespace {

constexpr float CANVAS_UNIT = 100;
constexpr float PICTURE_SIZE = 0.7f;

const List<Color> GOLDEN = {Inks::YELLOW, Inks::GOLD, Inks::WHITE, Inks::YELLOW.Lighter()};
const List<Color> PARTY = {Inks::RED, Inks::ORANGE, Inks::YELLOW, Inks::GREEN, Inks::BLUE, Inks::PURPLE, Inks::PINK};
// Keys are pairs of a share of the particle's life and a value: full until 70% of its life, then
// down to 0 at the end, so that nothing pops out of sight.
const Curve FADE_LATE = {{{0.7f, 1}, {1, 0}}};
const Curve FADE_BOTH_ENDS = {{{0, 0}, {0.1f, 1}, {0.8f, 1}, {1, 0}}};
// Grows from a fifth to full size in the first quarter of life, then shrinks to nothing. Effects
// with this curve can do without an alpha curve, since their particles end at size 0.
const Curve SWELL_AND_VANISH = {{{0, 0.2f}, {0.25f, 1, Ease::OutQuad}, {1, 0, Ease::InQuad}}};

// White, like the stars and papers below, so that the colour comes from the emitter's palette or
// start colour.
Art Dot() {
    return Art::Circle(Inks::WHITE, Finish::Flat);
}

List<Art> Stars() {
    return {Art::Shape("sparkle", Inks::WHITE, Finish::Flat), Art::Star(Inks::WHITE, Finish::Flat)};
}

List<Art> Papers() {
    return {Art::Box(1, 0.55f, Inks::WHITE, 0.08f, Finish::Flat), Dot().Scaled(0.7f)};
}

/// In front of the world's pictures, or of the node's canvas.
ParticleEmitter& Emitter(const Node& node, const List<Art>& pictures, float size) {
    const bool onCanvas = node.OnCanvas();
    ParticleEmitter& emitter = *node.Add<ParticleEmitter>();
    // A size of 2 gives a scale of 2 in the world and 200 on a canvas.
    emitter.scale = size * (onCanvas ? CANVAS_UNIT : 1);
    const Ref<Canvas> canvas = Canvas::Of(node.Object());
    // A node can count as on a canvas through its UiRect alone, before any Canvas is found above
    // it. It then gets the "UI" layer and order 0. Under a canvas of order 5 the emitter gets that
    // canvas's layer and order 6.
    emitter.sortingLayer = canvas ? canvas->sortingLayer : onCanvas ? "UI" : "FX";
    emitter.sortingOrder = canvas ? canvas->sortingOrder + 1 : 0;
    for (const Art& picture : pictures)
        emitter.sprites.Add(node.GetPack().Sprite(picture, PICTURE_SIZE * size));
    return emitter;
}

/// The round is short, so that each `Play` of a quick series bursts anew.
ParticleEmitter& Once(const Node& node, const List<Art>& pictures, float size, int count) {
    ParticleEmitter& emitter = Emitter(node, pictures, size);
    emitter.duration = 0.05f;
    // The whole count comes out at time 0, the very start of the round.
    emitter.bursts = {ParticleBurst{0, count}};
    emitter.area = {0.4f, 0.4f};
    return emitter;
}

ParticleEmitter& Steady(const Node& node, const List<Art>& pictures, float size, float rate, Vec2 area = {}) {
    ParticleEmitter& emitter = Emitter(node, pictures, size);
    emitter.loop = true;
    emitter.rate = rate;
    emitter.shape = EmitterShape::Box;
    // Callers give the area in the node's units, but the emitter works in units of its scale. On a
    // canvas at size 1, an area of 800 by 400 becomes 8 by 4. The size must not be 0, since it is
    // part of the divisor.
    emitter.area = area / emitter.scale;
    return emitter;
}

/// Fills the area with things that sink through it.
ParticleEmitter& Sinking(const Node& node, const List<Art>& pictures, Vec2 area, float size, float density) {
    ParticleEmitter& emitter = Steady(node, pictures, size, 0, area);
    // Steady was given a rate of 0 because the rate depends on the area after its division by the
    // scale. With density 0.06, a world area of 20 by 10 gives 200 * 0.06 = 12 at size 1, but 50 *
    // 0.06 = 3 at size 2: larger pieces, fewer of them.
    emitter.rate = density * emitter.area.x * emitter.area.y;
    // Angles are in degrees, with 90 up and 270 down, so this is straight down with 8 degrees of
    // play to either side.
    emitter.direction = {262, 278};
    emitter.startSpeed = {0.7f, 1.4f};
    emitter.startLifetime = {2.5f, 4};
    emitter.startAngle = {0, 360};
    emitter.spin = {-70, 70};
    emitter.flutter = 0.25f;
    emitter.alphaOverLife = FADE_BOTH_ENDS;
    return emitter;
}

}

Node Node::Sparkles(float size) const {
    ParticleEmitter& emitter = Once(*this, Stars(), size, 18);
    emitter.palette = GOLDEN;
    emitter.startSpeed = {2.5f, 7};
    emitter.startSize = {0.3f, 0.7f};
    emitter.startLifetime = {0.5f, 0.9f};
    emitter.spin = {-180, 180};
    emitter.drag = 3.5f;
    emitter.sizeOverLife = SWELL_AND_VANISH;
    return *this;
}

Node Node::Confetti(float size) const {
    ParticleEmitter& emitter = Once(*this, Papers(), size, 70);
    emitter.palette = PARTY;
    // A wide fan, 55 degrees to either side of straight up. The high start speed is soon eaten by
    // the drag, and gravity then brings the papers down.
    emitter.direction = {35, 145};
    emitter.startSpeed = {5, 15};
    emitter.startSize = {0.2f, 0.36f};
    emitter.startLifetime = {1.6f, 2.4f};
    emitter.startAngle = {0, 360};
    emitter.spin = {-240, 240};
    emitter.gravity = {0, -7};
    emitter.drag = 2.4f;
    emitter.flutter = 0.15f;
    emitter.tumble = 1.5f;
    emitter.alphaOverLife = FADE_LATE;
    return *this;
}

Node Node::Hearts(float size) const {
    // The hearts carry their own colours, so no palette is set.
    ParticleEmitter& emitter = Once(*this, {Art::Heart(Inks::RED), Art::Heart(Inks::PINK)}, size, 8);
    emitter.area = {1.2f, 0.5f};
    emitter.direction = {40, 140};
    emitter.startSpeed = {1.5f, 3.5f};
    emitter.startSize = {0.4f, 0.75f};
    emitter.startLifetime = {0.9f, 1.3f};
    emitter.startAngle = {-20, 20};
    // Gravity points upwards here, so the hearts keep floating up as drag slows their first push.
    emitter.gravity = {0, 1.5f};
    emitter.drag = 2;
    emitter.sizeOverLife = SWELL_AND_VANISH;
    return *this;
}

Node Node::Puff(Ink ink, float size) const {
    ParticleEmitter& emitter = Once(*this, {Dot()}, size, 14);
    emitter.startColor = ink;
    emitter.palette = {Inks::WHITE, Ink(0xeeeeee)};
    emitter.startSpeed = {1.5f, 4};
    emitter.startSize = {0.6f, 1.1f};
    emitter.startLifetime = {0.4f, 0.7f};
    emitter.gravity = {0, 1};
    emitter.drag = 4;
    emitter.sizeOverLife = SWELL_AND_VANISH;
    emitter.alphaOverLife = FADE_LATE;
    return *this;
}

Node Node::Splash(Ink ink, float size) const {
    ParticleEmitter& emitter = Once(*this, {Dot()}, size, 22);
    emitter.palette = {ink, ink.Lighter(), ink.Lighter(0.6f)};
    emitter.direction = {40, 140};
    emitter.startSpeed = {3, 7};
    emitter.startSize = {0.14f, 0.36f};
    emitter.startLifetime = {0.5f, 0.85f};
    emitter.gravity = {0, -15};
    emitter.alphaOverLife = FADE_LATE;
    return *this;
}

Node Node::Firework(float size) const {
    ParticleEmitter& emitter = Once(*this, Stars(), size, 60);
    emitter.palette = PARTY;
    emitter.startSpeed = {4, 8};
    emitter.startSize = {0.25f, 0.5f};
    emitter.startLifetime = {1, 1.5f};
    emitter.spin = {-120, 120};
    emitter.gravity = {0, -1.8f};
    emitter.drag = 2.8f;
    emitter.sizeOverLife = SWELL_AND_VANISH;
    return *this;
}

// Sets no palette, so that the caller's pictures are not given colours of the effect's choosing.
Node Node::Burst(const List<Art>& pictures, float size, int count) const {
    ParticleEmitter& emitter = Once(*this, pictures, size, count);
    emitter.direction = {20, 160};
    emitter.startSpeed = {3, 6.5f};
    emitter.startSize = {0.35f, 0.65f};
    emitter.startLifetime = {0.7f, 1.1f};
    emitter.startAngle = {-30, 30};
    emitter.spin = {-200, 200};
    emitter.gravity = {0, -12};
    emitter.alphaOverLife = FADE_LATE;
    return *this;
}

Node Node::Glitter(Vec2 area, float size) const {
    ParticleEmitter& emitter = Steady(*this, Stars(), size, 0, area);
    // The fixed 4 keeps a tiny area glittering, and each square unit adds a half: 4 by 2 units
    // give 4 + 8 / 2 = 8.
    emitter.rate = 4 + emitter.area.x * emitter.area.y / 2;
    emitter.palette = GOLDEN;
    emitter.startSpeed = {0, 0.2f};
    emitter.startSize = {0.25f, 0.55f};
    emitter.startLifetime = {0.6f, 1.1f};
    emitter.spin = {-60, 60};
    emitter.sizeOverLife = SWELL_AND_VANISH;
    return *this;
}

Node Node::Trail(float size) const {
    ParticleEmitter& emitter = Steady(*this, Stars(), size, 35);
    // Particles stay where they were born while the node moves on. In the node's own space they
    // would travel along and leave no trail.
    emitter.worldSpace = true;
    // Set after Steady and so not divided by the scale: this spread grows with the effect's size.
    emitter.area = {0.3f, 0.3f};
    emitter.palette = GOLDEN;
    emitter.startSpeed = {0.1f, 0.8f};
    emitter.startSize = {0.2f, 0.45f};
    emitter.startLifetime = {0.4f, 0.7f};
    emitter.spin = {-120, 120};
    emitter.sizeOverLife = SWELL_AND_VANISH;
    return *this;
}

Node Node::Bubbles(Vec2 area, float size) const {
    const Art bubble = Art::Circle(Inks::SKY.Faded(0.25f), Finish::Flat)
                           .With(Art::Ring(Inks::WHITE, 0.06f))
                           .With(Dot(), {-0.18f, 0.2f}, 0.18f);
    ParticleEmitter& emitter = Steady(*this, {bubble}, size, 0, area);
    // Only the width counts: 12 units give 3 + 12 / 3 = 7, whatever the height.
    emitter.rate = 3 + emitter.area.x / 3;
    emitter.direction = {80, 100};
    emitter.startSpeed = {0.7f, 1.5f};
    emitter.startSize = {0.2f, 0.6f};
    emitter.startLifetime = {1.5f, 2.8f};
    emitter.flutter = 0.15f;
    emitter.alphaOverLife = FADE_BOTH_ENDS;
    return *this;
}

Node Node::Smoke(Ink ink, float size) const {
    ParticleEmitter& emitter = Steady(*this, {Dot()}, size, 6);
    emitter.worldSpace = true;
    emitter.startColor = ink;
    emitter.area = {0.3f, 0.1f};
    emitter.direction = {80, 100};
    emitter.startSpeed = {0.8f, 1.3f};
    emitter.startSize = {0.6f, 1};
    emitter.startLifetime = {1.2f, 1.8f};
    emitter.flutter = 0.1f;
    emitter.sizeOverLife = Curve::Between(0.3f, 1, Ease::OutQuad);
    // Peaks at 0.7, so a cloud is never fully opaque, and starts and ends at 0.
    emitter.alphaOverLife = {{{0, 0}, {0.15f, 0.7f}, {1, 0}}};
    return *this;
}

Node Node::Spray(float degrees, Ink ink, float size) const {
    ParticleEmitter& emitter = Steady(*this, {Dot()}, size, 70);
    emitter.worldSpace = true;
    emitter.palette = {ink, ink.Lighter(), ink.Lighter(0.6f)};
    // A jet 24 degrees wide around the given angle: 90 gives 78 to 102.
    emitter.direction = {degrees - 12, degrees + 12};
    emitter.startSpeed = {4, 6};
    emitter.startSize = {0.12f, 0.28f};
    emitter.startLifetime = {0.4f, 0.65f};
    emitter.gravity = {0, -6};
    emitter.alphaOverLife = FADE_LATE;
    return *this;
}

Node Node::Falling(const List<Art>& pictures, Vec2 area, float size) const {
    ParticleEmitter& emitter = Sinking(*this, pictures, area, size, 0.06f);
    // Starts as if it had been running for a while, so the area is not empty at first sight.
    emitter.prewarm = true;
    emitter.startSize = {0.3f, 0.6f};
    return *this;
}

Node Node::ConfettiRain(Vec2 area, float size) const {
    ParticleEmitter& emitter = Sinking(*this, Papers(), area, size, 0.25f);
    emitter.palette = PARTY;
    // Replaces the slower speed that Sinking has set, so it has to stay below that call.
    emitter.startSpeed = {1.5f, 2.8f};
    emitter.startSize = {0.2f, 0.36f};
    emitter.tumble = 1.2f;
    return *this;
}

Node Node::OnCue() const {
    // Changes an emitter already on the node, so an effect has to be added first.
    Get<ParticleEmitter>()->playOnEnable = false;
    return *this;
}

}
