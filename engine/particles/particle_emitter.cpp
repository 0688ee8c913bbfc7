/*
 * Decides when particles are born and die. A frame hook advances each enabled emitter: its clock
 * moves on, expired particles go, and the rate and bursts add new ones with randomly picked birth
 * values. Playing, stopping, pausing and clearing pass through the emitters below the object,
 * while each keeps its own flags, clock and random state. Once a played emitter and those below it
 * have ended, its `whenDone` action runs.
 */
#include "engine/particles/particle_emitter.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/rest.h"
#include "engine/core/time.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quorbel {
namespace {

constexpr float RADIANS = std::numbers::pi_v<float> / 180;
constexpr float WARM_UP_STEP = 0.1f;
constexpr float MAX_WARM_UP_SECONDS = 60;
constexpr float MAX_SPEED = 100;
constexpr int MAX_PARTICLES = 20'000;

PerRun<std::uint32_t> s_seeds;

const FrameHook advanceEmitters(
    Phase::Animation,
    [] {
        if (!Roster<ParticleEmitter>::Empty())
            Rest::Busy();
        Roster<ParticleEmitter>::ForEach([](ParticleEmitter& emitter) { emitter.Advance(Time::Delta()); });
    },
    10);

}

void ParticleEmitter::Play() {
    for (const auto& emitter : Family())
        emitter->PlayAlone();
}

void ParticleEmitter::Stop() {
    // `m_running` is left set, so `whenDone` still follows when the last particle has died.
    for (const auto& emitter : Family())
        emitter->m_emitting = emitter->m_paused = false;
}

void ParticleEmitter::Pause() {
    // An emitter with nothing under way isn't paused, because the next `Play` would then only lift
    // the pause and begin no round.
    for (const auto& emitter : Family())
        emitter->m_paused = emitter->HasWork() || emitter->m_running;
}

void ParticleEmitter::Clear() {
    for (const auto& emitter : Family())
        emitter->m_particles.clear();
}

// Doesn't set `m_running`, so particles added this way don't bring about `whenDone` by themselves.
void ParticleEmitter::Emit(int count) {
    if (IsActiveAndEnabled())
        Spawn(count, 0);
}

bool ParticleEmitter::IsPlaying() const {
    if (m_paused)
        return false;
    return HasWork() || Family().Any([](const auto& each) { return each->HasWork() && !each->m_paused; });
}

void ParticleEmitter::Advance(float seconds) {
    if (m_paused)
        return;
    // Runs once for each start. Short steps let particles die along the way and make room under
    // `maxParticles`; a longest lifetime of 2 seconds takes about 20 of them.
    if (std::exchange(m_warmUp, false))
        for (float warmed = 0; warmed < std::min(startLifetime.high, MAX_WARM_UP_SECONDS); warmed += WARM_UP_STEP)
            Simulate(WARM_UP_STEP);
    Simulate(seconds * simulationSpeed);

    if (!m_running || IsPlaying())
        return;
    // Cleared before the action, so that it happens once for each time played.
    m_running = false;
    if (whenDone == WhenDone::Hide)
        SetActive(false);
    else if (whenDone == WhenDone::Destroy)
        Owner()->Destroy();
}

void ParticleEmitter::OnFieldsLoaded() {
    // `EmitOver` loops once for each particle owed, even when `maxParticles` turns it away, so the
    // rate and the speed bound the work of a frame.
    if (rate > MAX_PARTICLES || maxParticles < 0 || maxParticles > MAX_PARTICLES || simulationSpeed > MAX_SPEED)
        throw Error("its rate, maxParticles or simulationSpeed is out of range");
}

void ParticleEmitter::OnEnable() {
    Roster<ParticleEmitter>::Add(this);
    if (playOnEnable)
        PlayAlone();
}

void ParticleEmitter::OnDisable() {
    Roster<ParticleEmitter>::Remove(this);
    m_particles.clear();
    m_emitting = m_paused = m_running = m_warmUp = false;
}

List<Ref<ParticleEmitter>> ParticleEmitter::Family() const {
    return GetAllInChildren<ParticleEmitter>();
}

void ParticleEmitter::PlayAlone() {
    // The order matters: a hidden emitter keeps its flags, a paused one only resumes, and one that
    // is emitting carries on with its round.
    if (!IsActiveAndEnabled() || std::exchange(m_paused, false) || m_emitting)
        return;
    m_emitting = m_running = true;
    m_warmUp = loop && prewarm;
    m_time = m_owed = 0;
}

void ParticleEmitter::Simulate(float seconds) {
    m_clock += seconds;
    // The dead go before new ones are born, so their places under `maxParticles` are free in the
    // same step.
    std::erase_if(m_particles,
                  [&](const Particle& particle) { return m_clock - particle.bornAt >= particle.lifetime; });
    if (m_emitting && seconds > 0)
        EmitOver(seconds);
}

// Cuts the step where rounds end. With a duration of 1, 0.8 seconds into the round, a looping
// emitter spends a step of 0.5 as 0.2 in this round and 0.3 in the next.
void ParticleEmitter::EmitOver(float seconds) {
    // With a duration of 0 a looping emitter would take spans of 0, and `left` would never shrink.
    const float round = std::max(duration, 0.01f);
    for (float left = seconds; left > 0 && m_emitting;) {
        const bool endsRound = left >= round - m_time;
        const float span = endsRound ? std::max(round - m_time, 0.0f) : left;
        for (const ParticleBurst& burst : bursts)
            if (burst.time >= m_time && burst.time < m_time + span)
                Spawn(burst.count, 0);
        left -= span;
        // Particles are given the age they would have if born evenly through the span. At rate 10,
        // a final span of 0.25 with nothing owed gives 2.5: two are born, aged 0.15 and 0.05, and
        // 0.5 is carried over.
        for (m_owed += rate * span; m_owed >= 1; --m_owed)
            Spawn(1, rate > 0 ? left + (m_owed - 1) / rate : 0);
        m_time = endsRound && loop ? 0 : m_time + span;
        m_emitting = loop || !endsRound;
    }
}

// The age sets the birth back on the clock, so a particle is first drawn as far along its path as
// that age takes it.
void ParticleEmitter::Spawn(int count, float age) {
    count = std::min(count, maxParticles - ParticleCount());
    if (count <= 0)
        return;
    const SceneObject& object = OwnerObject();
    const Vec3 origin = object.Position();
    // Differences of transformed points, so the axes carry the object's rotation and size as well.
    const Vec3 right = object.ToWorld({1, 0, 0}) - origin;
    const Vec3 up = object.ToWorld({0, 1, 0}) - origin;
    for (; count > 0; --count) {
        Particle particle{.bornAt = m_clock - age, .origin = origin, .right = right, .up = up};
        particle.lifetime = Pick(startLifetime);
        particle.place = BirthPlace();
        const float heading = Pick(direction) * RADIANS;
        particle.velocity = Vec2{std::cos(heading), std::sin(heading)} * Pick(startSpeed);
        particle.size = Pick(startSize);
        particle.angle = Pick(startAngle);
        particle.spin = Pick(spin);
        particle.color = startColor;
        if (!palette.Empty())
            particle.color = startColor * palette[static_cast<int>(Chance() * static_cast<float>(palette.Count()))];
        particle.variety = Chance();
        m_particles.push_back(particle);
    }
}

float ParticleEmitter::Chance() {
    // Seeded at the first draw, from a count that gives each emitter its own sequence. The lowest
    // bit is set because the shifts below could never leave 0.
    if (m_chance == 0)
        m_chance = (++*s_seeds * 2654435761u) | 1;
    m_chance ^= m_chance << 13;
    m_chance ^= m_chance >> 17;
    m_chance ^= m_chance << 5;
    // Sixteen bits over 65536 give at most 65535/65536. Picking from the palette and the pictures
    // relies on the result never being 1.
    return static_cast<float>(m_chance >> 16) / 65536;
}

float ParticleEmitter::Pick(Spread spread) {
    return std::lerp(spread.low, spread.high, Chance());
}

Vec2 ParticleEmitter::BirthPlace() {
    if (shape == EmitterShape::Box)
        return {area.x * (Chance() - 0.5f), area.y * (Chance() - 0.5f)};
    const float angle = Chance() * 360 * RADIANS;
    // The square root spreads births evenly over the area: a chance of 0.25 lands halfway out, and
    // the inner half of the radius holds a quarter of the ellipse.
    const float reach = shape == EmitterShape::Ring ? 0.5f : std::sqrt(Chance()) / 2;
    return {area.x * reach * std::cos(angle), area.y * reach * std::sin(angle)};
}

}
