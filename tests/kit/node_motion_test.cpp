/*
 * Builds animated nodes by recipe, sends them through a package and checks how the loaded copy
 * behaves as frames pass. Tests reach the animator, skeleton or emitter through Shipped, so
 * whatever the archive failed to keep would be missing there. After each test, TearDown also fails
 * it if the log caught errors.
 */
#include "content/kit/kit.h"
#include "engine/packages/package.h"
#include "tests/support/test_content.h"

#include <gtest/gtest.h>

namespace Quorbel::Kit {
namespace {

struct NodeMotionTest : testing::Test {
    Engine engine;
    LogCapture log;
    Pack pack{"lb_test"};
    Node root = pack.Template("root");

    /// A live copy of what a package keeps of the recipe's work.
    Ref<SceneObject> Shipped() {
        const auto package = Package::OpenBytes("lb_test", Testing::ArchiveOf({{"root", root.Object()}}));
        return package->Load("root").As<SceneObject>()->Copy();
    }
    void TearDown() override { EXPECT_TRUE(log.Errors().empty()); }
};

TEST_F(NodeMotionTest, StatesFollowTheirParameters) {
    // The way back to idle names dance as the state it leaves. IsDancing is false from the start,
    // so a rule open to other states could cut the Tap reaction short.
    root.Picture("red-apple", 1)
        .StartState("idle", Breathe().Loop())
        .Reaction("Tap", Hop(0.5f))
        .State("dance", Sway().Loop() + Twinkle().Loop())
        .OnBool("IsDancing", true, "dance")
        .OnBool("IsDancing", false, "idle", "dance");
    const auto animator = Shipped()->Get<Animator>();

    animator->SetTrigger("Tap");
    Engine::Step(15);
    EXPECT_NEAR(animator->LocalPosition().y, 0.6f, 1e-3);
    Engine::Step(20);
    EXPECT_EQ(animator->StateName(), "idle");
    animator->SetBool("IsDancing", true);
    Engine::Step(30);
    EXPECT_NEAR(animator->Get<SpriteRenderer>()->color.a, 0.3f, 1e-3);
    animator->SetBool("IsDancing", false);
    Engine::Step();
    EXPECT_EQ(animator->StateName(), "idle");

    // Destroying the object in mid-play must leave nothing that logs an error in the next two
    // frames; TearDown does the checking.
    animator->Owner()->Destroy();
    Engine::Step(2);
}

TEST_F(NodeMotionTest, ASkeletonOnACanvasWearsItsSkinAndMovesInCanvasUnits) {
    const Node fox = root.OverlayCanvas().Child("fox").At(10, 20);
    fox.Child("hat");
    fox.StartAnimation("float", Bob(1)).Skin("plain", Hide("hat")).Skin("party", Show("hat"));
    const auto skeleton = Shipped()->GetInChildren<Skeleton>();

    Engine::Step(75);
    // Frame 75 is a quarter into the second one-second round, the top of the bob: 12 canvas units
    // above the resting 20.
    EXPECT_NEAR(skeleton->Get<UiRect>()->AnchoredPosition().y, 32, 1e-2);
    EXPECT_FALSE(skeleton->Child(0)->IsActive());
    skeleton->SetSkin("party");
    EXPECT_TRUE(skeleton->Child(0)->IsActive());
}

TEST_F(NodeMotionTest, AnEffectOnCueBurstsAtEachPlayAndEnds) {
    const auto count = root.Sparkles().OnCue().Get<ParticleEmitter>()->bursts[0].count;
    const auto emitter = Shipped()->Get<ParticleEmitter>();
    for (int plays = 0; plays < 3; ++plays) {
        Engine::Step(6);
        // Checked before Play, so the first pass expects no particles although six frames have
        // run. Later passes expect the earlier bursts to be still alive.
        EXPECT_EQ(emitter->ParticleCount(), plays * count);
        emitter->Play();
    }
    Engine::Step(120);
    EXPECT_FALSE(emitter->IsPlaying());
}

}
}
