#pragma once

#include "engine/animation/curve.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

#include <cstdint>
#include <vector>

namespace Quorbel {

/// Each particle draws its own value from between the two.
struct Spread {
    Spread(float both = 0) : low(both), high(both) {}
    Spread(float low, float high) : low(low), high(high) {}

    float low;
    float high;
    RECORD_FIELDS(Spread, low, high)
};

struct ParticleBurst {
    float time = 0; ///< Seconds into each round.
    int count = 10;
    RECORD_FIELDS(ParticleBurst, time, count)
};

/// Where in `ParticleEmitter::area` particles are born.
enum class EmitterShape { Ellipse, Ring, Box };

/// What an emitter does to its object when it and the emitters below it have ended.
enum class WhenDone { Nothing, Hide, Destroy };

/// Throws out small pictures in its object's xy plane.
///
/// Lengths are in the object's own units, times `scale`, so an effect grows with its object and works on a canvas. The
/// operations also reach the emitters below the object. Hiding it stops it and removes its particles. Particles have
/// their own source of chance, so effects never disturb the game's random sequence.
class ParticleEmitter : public Drawable {
public:
    // Emission.
    float duration = 1; ///< Seconds a round.
    bool loop = false;
    bool prewarm = false; ///< A looping emitter begins as if it had long been running.
    bool playOnEnable = true;
    float rate = 0; ///< Particles a second.
    List<ParticleBurst> bursts;
    int maxParticles = 300;
    float simulationSpeed = 1;
    WhenDone whenDone = WhenDone::Nothing;

    // Birth. A change reaches only the particles born after it.
    EmitterShape shape = EmitterShape::Ellipse;
    Vec2 area;                   ///< Full width and height of the shape.
    Spread direction = {0, 360}; ///< Degrees anticlockwise from the right.
    Spread startLifetime = 1;    ///< Seconds.
    Spread startSpeed = 2;       ///< Units a second.
    Spread startSize = 0.3f;     ///< The longer side of the picture.
    Spread startAngle;           ///< Degrees.
    Spread spin;                 ///< Degrees a second.
    Color startColor = {1, 1, 1, 1};
    List<Color> palette;     ///< Each particle multiplies `startColor` by one of these.
    bool worldSpace = false; ///< Particles stay behind when the object moves.

    // Life. The curves run from time 0 at birth to 1 at death; an empty one is 1 throughout.
    Vec2 gravity;      ///< Units a second squared; down is negative y.
    float drag = 0;    ///< Speed falls to about a third in 1 / drag seconds.
    float flutter = 0; ///< How far particles swing sideways.
    float tumble = 0;  ///< Turns a second that particles flip over, like paper.
    Curve sizeOverLife;
    Curve alphaOverLife;
    Color endTint = {1, 1, 1, 1}; ///< Multiplies the colour more and more.

    // Looks.
    List<Ref<Sprite>> sprites; ///< Each particle shows one of these; without any, a plain square.
    Ref<Material> material;    ///< Optional: a tint, the blend, and a main texture that replaces the sprites.
    float scale = 1;
    CONTENT_FIELDS(ParticleEmitter, duration, loop, prewarm, playOnEnable, rate, bursts, maxParticles, simulationSpeed,
                   whenDone, shape, area, direction, startLifetime, startSpeed, startSize, startAngle, spin, startColor,
                   palette, worldSpace, gravity, drag, flutter, tumble, sizeOverLife, alphaOverLife, endTint, sprites,
                   material, scale)

    /// Goes on if paused, and begins a round unless one is under way. A hidden emitter ignores it.
    void Play();
    /// Ends emission; the particles live out their lives, and `IsPlaying` is true until then.
    void Stop();
    void Pause();
    /// Removes the particles.
    void Clear();
    /// Adds particles to this emitter now.
    void Emit(int count);

    /// From `Play` until the last particle, here and below, has died; false while paused.
    bool IsPlaying() const;
    bool IsPaused() const { return m_paused; }
    bool IsEmitting() const { return m_emitting && !m_paused; }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    /// Seconds into the round.
    float PlaybackTime() const { return m_time; }
    void SetPlaybackTime(float seconds) { m_time = seconds; }

    /// The frame loop's step.
    void Advance(float seconds);
    void Draw(DrawList& out) override;
    /// Below a canvas, an emitter is seen the way that the canvas is.
    bool IsOverlay() const override;
    Ref<Camera> OnlyCamera() const override;

    /// Refuses numbers with which a frame would never end.
    void OnFieldsLoaded() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Only the birth is kept: where a particle is follows from its age, and is worked out when it is drawn.
    struct Particle {
        double bornAt = 0;
        float lifetime = 0;
        Vec2 place;
        Vec2 velocity;
        float size = 0;
        float angle = 0;
        float spin = 0;
        Color color;
        float variety = 0;      ///< 0 to 1; picks the picture and the phase of its swing.
        Vec3 origin, right, up; ///< The object's place and axes at birth, for world space.
    };

    List<Ref<ParticleEmitter>> Family() const;
    bool HasWork() const { return m_emitting || !m_particles.empty(); }
    void PlayAlone();
    void Simulate(float seconds);
    void EmitOver(float seconds);
    void Spawn(int count, float age);
    float Chance();
    float Pick(Spread spread);
    Vec2 BirthPlace();
    Vec2 PlaceAt(const Particle& particle, float age) const;

    std::vector<Particle> m_particles;
    double m_clock = 0;
    float m_time = 0;
    float m_owed = 0; ///< The part of a particle that the rate has yet to emit.
    std::uint32_t m_chance = 0;
    bool m_emitting = false;
    bool m_paused = false;
    bool m_running = false; ///< Played, and `whenDone` is still to come.
    bool m_warmUp = false;
};

}
