/*
 * Steps emitters frame by frame and checks how long they count as playing, how many particles live
 * and where the drawn vertices land. The fixture builds the engine before the object and its
 * emitter, and the expected numbers rest on 60 steps to a second and particles that live for one
 * second.
 */
#include "engine/core/frame.h"
#include "engine/particles/particles.h"
#include "tests/support/draw_catcher.h"

#include <gtest/gtest.h>

namespace Quorbel {
namespace {

/// Keeps the vertices, in the emitter's own space unless it asks for another.
using VertexCatcher = Testing::DrawCatcher;

struct ParticlesTest : testing::Test {
    Engine engine;
    Ref<SceneObject> effect = SceneObject::Create("effect");
    Ref<ParticleEmitter> emitter = effect->Add<ParticleEmitter>();
};

TEST_F(ParticlesTest, PlaysUntilTheLastParticleBelowItHasDied) {
    emitter->duration = 0.1f;
    emitter->whenDone = WhenDone::Hide;
    const auto inner = SceneObject::Create("inner", effect)->Add<ParticleEmitter>();
    inner->duration = 0.5f;
    inner->bursts = {{0, 5}, {0.3f, 2}};
    Engine::Step(30);
    EXPECT_EQ(inner->ParticleCount(), 7);

    emitter->Pause();
    Engine::Step(200);
    EXPECT_FALSE(emitter->IsPlaying());
    emitter->Play();
    // Paused steps age nothing: 30 + 40 steps make 1.17 s, past the death of the first five at 1 s
    // but before 1.3 s, when the two of the later burst go.
    Engine::Step(40);
    EXPECT_EQ(inner->ParticleCount(), 2);
    EXPECT_TRUE(emitter->IsPlaying());
    Engine::Step(15);
    EXPECT_FALSE(effect->IsActive());

    effect->SetActive(true);
    Engine::Step();
    EXPECT_EQ(inner->ParticleCount(), 5);
}

TEST_F(ParticlesTest, ALoopKeepsItsRateAndItsLimitUntilStopped) {
    emitter->loop = true;
    emitter->rate = 90;
    Engine::Step(200);
    EXPECT_NEAR(emitter->ParticleCount(), 90, 1);
    emitter->maxParticles = 20;
    Engine::Step(200);
    EXPECT_LE(emitter->ParticleCount(), 20);
    emitter->Stop();
    EXPECT_TRUE(emitter->IsPlaying());
    Engine::Step(61);
    EXPECT_FALSE(emitter->IsPlaying());
}

TEST_F(ParticlesTest, AParticleFallsFadesAndStaysBehindInWorldSpace) {
    emitter->direction = 0;
    emitter->startSpeed = 4;
    emitter->gravity = {0, -8};
    emitter->alphaOverLife = Curve::Between(1, 0);
    emitter->worldSpace = true;
    effect->SetPosition({10, 0, 0});
    effect->SetLocalScale(2);
    emitter->Emit(1);
    effect->SetPosition({-50, 0, 0});
    Engine::Step(30);

    VertexCatcher out;
    emitter->Draw(out);
    ASSERT_EQ(out.caught.size(), 4u);
    // Half a second at speed 4 gives 2, less 0.15 to the corner, doubled by the scale. The 10 is
    // where the object stood at Emit().
    EXPECT_NEAR(out.caught[0].position.x, 10 + 2 * (2 - 0.15f), 1e-3);
    EXPECT_NEAR(out.caught[2].position.y, 2 * (-1 + 0.15f), 1e-3);
    EXPECT_NEAR(out.caught[0].color.a, 0.5f, 1e-3);
}

}
}
