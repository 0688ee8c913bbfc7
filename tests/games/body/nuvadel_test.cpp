/*
 * Tests the parts of the toothbrushing game one by one, on scenes built by hand: the face that
 * follows the brush, the viruses and their spawner, the brush manager under a finger, and the
 * intro clip. Each fixture wires up the references that its component needs and then steps the
 * engine, so the tests can count frames and seconds exactly. The spawn and kill counts are static
 * and outlive a test, so the fixtures that depend on them set them back first.
 */
#include "games/body/nuvadel/qvx_game_teeth.h"
#include "games/body/nuvadel/tooth_virus.h"
#include "tests/support/test_clips.h"
#include "tests/support/test_videos.h"
#include "tests/support/touch_bench.h"

#include <gmock/gmock.h>

namespace Quorbel {
namespace {

using namespace Dev;
using Params = NuvadelToothBrushParameters;

// Compares the straight distance, not each axis, and a distance equal to the tolerance still
// passes.
bool Near(Vec3 actual, Vec3 expected, float tolerance) {
    return (actual - expected).Length() <= tolerance;
}

/// A mesh that only blends, with that many shapes, on a renderer of its own.
Ref<SkinnedMeshRenderer> Blending(const std::string& name, int shapes) {
    // One triangle is enough, since the tests read the weights and not the vertices; each shape
    // lifts just the first vertex by 0.1.
    const auto mesh = Make<SkinnedMesh>();
    mesh->vertices = {Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{0, 1, 0}};
    mesh->triangles = {0, 1, 2};
    for (int i = 0; i < shapes; ++i)
        mesh->blendShapes.Add({"shape" + std::to_string(i), {0}, {{0, 0.1f, 0}}, {}});
    const Ref<SkinnedMeshRenderer> renderer = SceneObject::Create(name)->Add<SkinnedMeshRenderer>();
    renderer->mesh = mesh;
    return renderer;
}

// The four renderers are set before the first step, so that the controller finds them when it
// starts and can put on the idle pose. Their shape counts have to cover the indices that the
// controller writes to.
class NuvadelFace : public TouchBench {
protected:
    NuvadelFace() {
        face = SceneObject::Create("face")->Add<NuvadelFaceController>();
        face->nuvadelFaceSMR = Blending("face mesh", 51);
        face->nuvadelGumSMR = Blending("gum", 1);
        face->nuvadelTongueSMR = Blending("tongue", 2);
        face->nuvadelEyeBrowSMR = Blending("eyebrow", 6);
        Engine::Step();
    }

    float Face(int shape) const { return face->nuvadelFaceSMR->GetBlendShapeWeight(shape); }
    float Brow(int shape) const { return face->nuvadelEyeBrowSMR->GetBlendShapeWeight(shape); }

    Ref<NuvadelFaceController> face;
};

TEST_F(NuvadelFace, StartsIdleAndFollowsTheBrushToEitherSideAndUp) {
    using F = NuvadelFaceController;
    EXPECT_EQ(Face(F::m_open_00), 80);
    EXPECT_EQ(Face(F::m_moveup_00), 44);
    EXPECT_EQ(face->nuvadelGumSMR->GetBlendShapeWeight(0), 40);
    EXPECT_EQ(face->nuvadelTongueSMR->GetBlendShapeWeight(1), 100);
    EXPECT_EQ(Brow(F::eb_midup_r_01), 35);

    // The expected weights for a brush at x, y. Sideways, weights blend from the middle: at x
    // 0.275 moveR is 19, half of 38, blink is 13, half way from 14 to 12, and browL is 36.5, half
    // way from 33 to 40. Upwards, one fraction drives two weights: 0.501 takes the opening from 80
    // to about 70 and the lift from 44 to about 60. Past either end the weights stay at their
    // limit.
    struct Case {
        float x, y;
        float blink, open, moveup, moveR, moveL, browL, browR;
    };
    // Each case starts from the idle pose; a brush in the middle changes only the opening and the lift.
    for (const Case& c : {Case{0.325f, 1.32f, 14, 80, 44, 0, 0, 33, 35}, Case{0.325f, 1.5f, 14, 60, 76, 0, 0, 33, 35},
                          Case{0.2f, 1.32f, 12, 80, 44, 38, 0, 40, 35},
                          Case{0.45f, 1.35f, 12, 80 - 20 * 0.501f, 44 + 32 * 0.501f, 0, 35, 33, 40},
                          Case{0.275f, 1.2f, 13, 80, 44, 19, 0, 36.5f, 35}}) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        // Needed because the side that the brush leaves keeps its weights: without it the fourth
        // case would still find the third's moveR of 38 where it expects 0.
        face->ChangeNuvadelFaceStatus(NuvadelFaceStatus::Idle);
        face->ObserveBrushPosition(c.x, c.y);
        Engine::Step();
        EXPECT_NEAR(Face(F::e_io_blink_00), c.blink, 0.01f);
        EXPECT_NEAR(Face(F::m_open_00), c.open, 0.01f);
        EXPECT_NEAR(Face(F::m_moveup_00), c.moveup, 0.01f);
        EXPECT_NEAR(Face(F::m_moveR_00), c.moveR, 0.01f);
        EXPECT_NEAR(Face(F::m_moveL_00), c.moveL, 0.01f);
        EXPECT_NEAR(Brow(F::eb_midup_l_01), c.browL, 0.01f);
        EXPECT_NEAR(Brow(F::eb_midup_r_01), c.browR, 0.01f);
    }
}

TEST_F(NuvadelFace, TheSideLeftKeepsItsWeightsAndTheEndingFreezesThenClears) {
    using F = NuvadelFaceController;
    face->ObserveBrushPosition(0.2f, 1.32f);
    Engine::Step();
    face->ObserveBrushPosition(0.45f, 1.32f);
    Engine::Step();
    EXPECT_EQ(Face(F::m_moveR_00), 38) << "the side the brush left lost its weights";
    EXPECT_EQ(Face(F::m_moveL_00), 35);

    face->ShowQVXEndingFace();
    EXPECT_EQ(Face(F::m_moveR_00), 0);
    // At this height a face that still followed the brush would open less than 80.
    face->ObserveBrushPosition(0.2f, 1.45f);
    Engine::Step();
    EXPECT_EQ(Face(F::m_open_00), 80) << "the frozen face followed the brush";

    face->InitializeQVXFace();
    for (const int shape : {F::e_io_blink_00, F::m_open_00, F::m_i_00, F::m_moveup_00})
        EXPECT_EQ(Face(shape), 0);
    // Clearing does not empty everything: the gum keeps the 40 it has in the idle pose, while the
    // tongue and the brows go to 0.
    EXPECT_EQ(face->nuvadelGumSMR->GetBlendShapeWeight(0), 40);
    EXPECT_EQ(face->nuvadelTongueSMR->GetBlendShapeWeight(0), 0);
    EXPECT_EQ(Brow(F::eb_midup_l_01), 0);
}

/// Viruses under a spawner, and a brush that is a trigger-free sphere.
class NuvadelViruses : public TouchBench {
protected:
    // The counts are static, so those of an earlier test would otherwise carry over and upset the
    // spawner. The brush is parked far off so that it touches nothing until a test moves it.
    NuvadelViruses() {
        *Params::NumberOfKillVirus = 0;
        *Params::NumberOfSpawnVirus = 0;
        brush = SceneObject::Create("brush");
        brush->SetPosition({100, 100, 0});
        brush->Add<SphereCollider3D>()->radius = 0.0001f;
    }

    /// A template, inert as a recipe's are.
    Ref<SceneObject> Template(const std::string& name, ToothVirusType type) {
        const Ref<SceneObject> virus = SceneObject::CreateInert(name);
        const Ref<SphereCollider3D> sphere = virus->Add<SphereCollider3D>();
        // Hits are counted on entering the trigger, so the virus has to be one; the brush is a
        // plain collider.
        sphere->isTrigger = true;
        sphere->radius = 0.5f;
        const Ref<ToothVirusManager> manager = virus->Add<ToothVirusManager>();
        // Set by hand, since this is the collider that a kill switches off.
        manager->collider = sphere;
        manager->virusType = type;
        if (type == ToothVirusType::FOOD)
            manager->foodVirusSR = virus->Add<SpriteRenderer>();
        return virus;
    }

    Ref<VirusSpawnManager> Spawner() {
        const Ref<SceneObject> object = SceneObject::Create("spawner");
        // Shrinks the viruses with their places: a local x of 80 is 0.08 in the world and a radius
        // of 0.5 is 0.0005. That is why the brush's own radius is so tiny.
        object->SetLocalScale(0.001f);
        const Ref<VirusSpawnManager> spawner = object->Add<VirusSpawnManager>();
        spawner->virusTransform = {Template("virus", ToothVirusType::VIRUS), Template("food", ToothVirusType::FOOD),
                                   Template("virus2", ToothVirusType::VIRUS)};
        // The first two viruses are placed during this step, so callers find them at once.
        Engine::Step();
        return spawner;
    }

    // A killed virus is still in this list until its animation or fade is over and it is
    // destroyed.
    List<Ref<ToothVirusManager>> Present(const Ref<VirusSpawnManager>& spawner) const {
        return spawner->GetAllInChildren<ToothVirusManager>();
    }

    /// Moves the brush into the virus and out again: one entry.
    void Brush(const Ref<ToothVirusManager>& virus) {
        // Each move needs its own step: the first lets the engine see the entry, the second the
        // exit, without which the next call would not count as a new entry.
        brush->SetPosition(virus->Position());
        Engine::Step();
        brush->SetPosition({100, 100, 0});
        Engine::Step();
    }

    Ref<SceneObject> brush;
};

TEST_F(NuvadelViruses, OnlyEntriesCountAndTheTenthKillsAtOnce) {
    const Ref<VirusSpawnManager> spawner = Spawner();
    ASSERT_EQ(Present(spawner).Count(), 2);
    EXPECT_EQ(*Params::NumberOfSpawnVirus, 2);
    // Of the three templates the first and the last are used at the start; the food in between is
    // not.
    EXPECT_EQ(Present(spawner)[0]->Name(), "virus(Clone)");
    EXPECT_EQ(Present(spawner)[1]->Name(), "virus2(Clone)");
    for (const auto& virus : Present(spawner)) {
        const Vec3 at = virus->LocalPosition();
        // These are local places, before the spawner's scale of 0.001.
        EXPECT_TRUE(at.x >= -80 && at.x <= 80 && at.y >= -240 && at.y <= -180 && at.z == 0) << at.x << ", " << at.y;
    }

    const Ref<ToothVirusManager> virus = Present(spawner)[0];
    brush->SetPosition(virus->Position());
    // Thirty steps inside the trigger are a single entry, so the health drops from 10 to 9. Eight
    // more entries bring it to 1, and the tenth kills.
    for (int i = 0; i < 30; ++i)
        Engine::Step();
    EXPECT_EQ(virus->virusHealth, 9) << "staying in the trigger counted";
    brush->SetPosition({100, 100, 0});
    Engine::Step();
    for (int i = 0; i < 8; ++i)
        Brush(virus);
    EXPECT_EQ(virus->virusHealth, 1);
    EXPECT_EQ(*Params::NumberOfKillVirus, 0);
    Brush(virus);
    EXPECT_EQ(*Params::NumberOfKillVirus, 1);
    EXPECT_FALSE(virus->collider->IsEnabled());
    // The dead virus is still in the scene here, playing its death, so its position can be read;
    // its collider is off, so this entry does not count.
    Brush(virus);
    EXPECT_EQ(*Params::NumberOfKillVirus, 1) << "a killed virus was counted again";
    Engine::StepSeconds(0.6f);
    EXPECT_FALSE(virus) << "the virus outlived its death animation";
}

TEST_F(NuvadelViruses, AFoodBitCountsAtOnceAndFadesOutOverTwoSeconds) {
    // The template is inert, so the test works on a copy of it, and needs no spawner.
    const Ref<SceneObject> food = Template("food", ToothVirusType::FOOD)->Copy();
    const Ref<ToothVirusManager> bit = food->Get<ToothVirusManager>();
    bit->virusHealth = 1;
    Engine::Step();
    Brush(bit);
    EXPECT_EQ(*Params::NumberOfKillVirus, 1);
    Engine::StepSeconds(1);
    // Half way through the two seconds, half the opacity is left. The tolerance takes in the steps
    // that the brush used up after the kill.
    EXPECT_NEAR(bit->foodVirusSR->color.a, 0.5f, 0.05f);
    EXPECT_EQ(bit->foodVirusSR->color.r, 1);
    Engine::StepSeconds(1.1f);
    EXPECT_FALSE(food);
}

TEST_F(NuvadelViruses, NoMoreThanThreeArePresentAndFiveArePlacedInAll) {
    const Ref<VirusSpawnManager> spawner = Spawner();
    // Time enough for the third to follow the two placed at the start.
    Engine::StepSeconds(1.6f);
    EXPECT_EQ(Present(spawner).Count(), 3);
    Engine::StepSeconds(5);
    EXPECT_EQ(Present(spawner).Count(), 3) << "a fourth was placed while three were there";

    for (int spawned = 3; spawned < 5; ++spawned) {
        // The two placed at the start are no food, so a killed one is gone before the next pass,
        // and the first in the list is alive again. A food bit fades for two seconds and would
        // still be there.
        const Ref<ToothVirusManager> virus = Present(spawner)[0];
        virus->virusHealth = 1;
        Brush(virus);
        // The pause before the next virus lies between 1.3 s and 1.7 s after the kill: nothing new
        // at the first check, one more at the second.
        Engine::StepSeconds(1.3f);
        EXPECT_EQ(*Params::NumberOfSpawnVirus, spawned) << "the next came before its pause";
        Engine::StepSeconds(0.4f);
        EXPECT_EQ(*Params::NumberOfSpawnVirus, spawned + 1);
    }
    for (const auto& virus : Present(spawner)) {
        virus->virusHealth = 1;
        Brush(virus);
    }
    // Covers the two seconds that a food bit takes to fade, and also more than a pause, in which a
    // sixth virus would show up. Two kills in the loop and three here make five.
    Engine::StepSeconds(3);
    EXPECT_EQ(*Params::NumberOfSpawnVirus, 5);
    EXPECT_EQ(*Params::NumberOfKillVirus, 5);
    EXPECT_EQ(Present(spawner).Count(), 0);
}

/// The brush manager over a camera that shows 60 pixels to a unit, with the brush at rest in the middle of its box.
class NuvadelBrushing : public TouchBench {
protected:
    // Lies inside the box of x 0.225 to 0.425 and y 1.32 to 1.45 that the brush keeps to, so a
    // brush back at rest can be told from one pulled to an edge.
    static constexpr Vec3 REST{0.3f, 1.38f, -0.8f};

    NuvadelBrushing() {
        *Params::NumberOfKillVirus = 0;
        const auto sounds = Make<SoundData>();
        sounds->m_lstBGM = {ToneClip(QVXTeethSoundNames::BGM, 5)};
        sounds->m_lstSFX = {ToneClip(QVXTeethSoundNames::SFX_TOOTHBRUSH, 0.3f),
                            ToneClip(QVXTeethSoundNames::SFX_DONGGG, 0.2f),
                            ToneClip(QVXTeethSoundNames::SFX_CLEAN, 0.2f)};
        manager = controller->Add<NuvadelToothBrushManager>();
        manager->_movableObj = SceneObject::Create("brush");
        manager->_movableObj->SetPosition(REST);
        // These objects start out visible, so where a test finds the question marks or the cup
        // hidden, the manager has hidden them.
        manager->_bubbleParticleObj = SceneObject::Create("foam");
        manager->_qmBubbleParticleObj = SceneObject::Create("question marks");
        manager->_finishingBubbleParticleObj = SceneObject::Create("bubbles");
        manager->cupObj = SceneObject::Create("cup");
        // Comes after the references are set and before the routines start, since those work on
        // the objects and sounds given here.
        manager->InitGame(nullptr, sounds, Make<LocSoundData>());
        Engine::Step();
        intro = manager->StartRoutine(manager->OnGameIntro());
        Engine::Step(3);
        // The fixture starts both routines itself, the intro first and the loop three steps later,
        // so that a test can begin with a touch.
        loop = manager->StartRoutine(manager->OnGameLoop());
    }

    /// The screen point, from the middle, of a world point.
    static Vec2 World(float x, float y) { return At(x, y); }
    Vec3 Brush() const { return manager->_movableObj->Position(); }

    Ref<NuvadelToothBrushManager> manager;
    RoutineHandle intro, loop;
};

TEST_F(NuvadelBrushing, TheBrushFollowsTheFingerInsideItsBoxAtItsSpeed) {
    Down(World(3, 4));
    Move(World(3, 5));
    // The finger at 3, 5 is held to the box on each axis by itself, which gives the upper right
    // corner; the depth of -0.8 does not change.
    EXPECT_TRUE(Near(Brush(), {0.425f, 1.45f, -0.8f}, 1e-4f)) << "a finger outside pulls to the nearest point";
    EXPECT_TRUE(manager->_bubbleParticleObj->IsActiveSelf());
    Move(World(-3, -5));
    EXPECT_TRUE(Near(Brush(), {0.225f, 1.32f, -0.8f}, 1e-4f));
    Move(World(0.35f, 1.4f));
    EXPECT_TRUE(Near(Brush(), {0.35f, 1.4f, -0.8f}, 1e-3f));
    Up(World(0.35f, 1.4f));
    EXPECT_FALSE(manager->_bubbleParticleObj->IsActiveSelf());
    EXPECT_TRUE(Near(Brush(), REST, 1e-4f)) << "released over nothing, the brush stayed";
}

TEST_F(NuvadelBrushing, ReleasedOverAnObjectTheBrushSitsAboveItUnlessItIsTaggedInteractive) {
    const Ref<SceneObject> shelf = SceneObject::Create("shelf");
    shelf->SetPosition({0.4f, 1.4f, 3});
    shelf->Add<BoxCollider3D>()->size = {0.2f, 0.2f, 1};
    Engine::Step();
    Down(World(0.4f, 1.4f));
    Move(World(0.41f, 1.41f));
    Up(World(0.41f, 1.41f));
    // The brush goes one unit above the shelf's centre, to 0.4, 2.4, 3: it leaves its box and
    // takes on the shelf's depth too.
    EXPECT_TRUE(Near(Brush(), shelf->Position() + Vec3{0, 1, 0}, 1e-4f));

    shelf->SetPosition({0.4f, 2.4f, 3});
    Engine::Step();
    shelf->tag = NuvadelToothBrushManager::INTERACT_TAG;
    Down(World(0.4f, 1.4f));
    Move(World(0.41f, 1.41f));
    Up(World(0.41f, 1.41f));
    EXPECT_TRUE(Near(Brush(), REST, 1e-4f));
}

TEST_F(NuvadelBrushing, TheToddlerWondersAfterFifteenQuietSecondsAndEveryReleaseAddsATimer) {
    Engine::StepSeconds(14.5f);
    EXPECT_FALSE(manager->_qmBubbleParticleObj->IsActiveSelf());
    // Brings the quiet time to 15.1 s, just past the limit.
    Engine::StepSeconds(0.6f);
    EXPECT_TRUE(manager->_qmBubbleParticleObj->IsActiveSelf());
    Down(World(0.3f, 1.4f));
    Move(World(0.31f, 1.4f));
    EXPECT_FALSE(manager->_qmBubbleParticleObj->IsActiveSelf()) << "moving did not end the wondering";
    Up(World(0.31f, 1.4f));
    Engine::StepSeconds(5);
    Tap(World(0.3f, 1.4f)); // a second timer, not stopped by the first
    // The first release is now about 15.2 s old and the second 10.2 s, so only the first timer has
    // run out.
    Engine::StepSeconds(10.2f);
    EXPECT_TRUE(manager->_qmBubbleParticleObj->IsActiveSelf()) << "the first release's timer was lost";
    // Hidden by hand so that the second timer can be seen to show them again: 5 s later its
    // release is about 15.2 s old.
    manager->_qmBubbleParticleObj->SetActive(false);
    Engine::StepSeconds(5);
    EXPECT_TRUE(manager->_qmBubbleParticleObj->IsActiveSelf()) << "the second timer did not run too";
}

TEST_F(NuvadelBrushing, AFingerAboveTheMouthMakesNoBrushingSound) {
    // A height of 3 is far above the box's top of 1.45. The sound depends on where the finger is,
    // not on the press, so sliding down to 1.4 starts it.
    Down(World(0.3f, 3));
    EXPECT_FALSE(manager->m_corTouchSound.IsRunning());
    Move(World(0.3f, 1.4f));
    EXPECT_TRUE(manager->m_corTouchSound.IsRunning());
    Up(World(0.3f, 1.4f));
}

TEST_F(NuvadelBrushing, TheLastKillWithNoFingerDownFinishesAtTheNextTouch) {
    *Params::NumberOfKillVirus = 5;
    // Reaching the full count does not end the game by itself: a second passes and nothing
    // happens, as it is a touch that makes the manager look.
    Engine::StepSeconds(1);
    EXPECT_FALSE(manager->isGameEnd);
    Down(World(0.3f, 1.4f));
    EXPECT_TRUE(manager->isGameEnd);
    EXPECT_FALSE(manager->_movableObj->IsActiveSelf());
    EXPECT_TRUE(manager->_finishingBubbleParticleObj->IsActiveSelf());
    EXPECT_FALSE(manager->cupObj->IsActiveSelf());
    Up(World(0.3f, 1.4f));
    // The bubbles show at once, but the cup waits about two seconds behind them, and by then the
    // loop has ended.
    Engine::StepSeconds(2.1f);
    EXPECT_TRUE(manager->cupObj->IsActiveSelf());
    EXPECT_FALSE(loop.IsRunning());
}

TEST(NuvadelIntro, TheClipFollowsTheScreensShape) {
    struct Case {
        float ratio;
        int clip;
    };
    // The pairs close in on the limits: 1.34 still gets the first clip and 16:9, about 1.78, the
    // second; 19.5:9, about 2.167, gets the second and 2.17 the third. A square screen falls to
    // the first.
    for (const Case& c : {Case{4.0f / 3, 0}, Case{1.34f, 0}, Case{16.0f / 9, 1}, Case{19.5f / 9, 1}, Case{2.17f, 2},
                          Case{2400.0f / 1080, 2}, Case{1, 0}})
        EXPECT_EQ(GameIntroManager::ClipIndex(c.ratio), c.clip) << c.ratio;
}

}
}

namespace Quorbel {
namespace {

using namespace Dev;

/// Plays the intro with that clip in all three places, and gives the frames it took.
int IntroFrames(const Ref<VideoClip>& clip) {
    const Ref<SceneObject> opening = SceneObject::Create("opening");
    const Ref<GameIntroManager> intro = opening->Add<GameIntroManager>();
    intro->videoPlayer = opening->Add<VideoPlayer>();
    intro->videoCamera = SceneObject::Create("video camera")->Add<Camera>();
    // With the same clip in each place, the result does not depend on the shape of the screen.
    intro->introClip = {clip, clip, clip};
    const RoutineHandle playing = intro->StartRoutine(intro->PlayVideo());
    int frames = 0;
    // The limit of 600 frames turns an intro that never ends into a failed check instead of a test
    // that hangs.
    for (; playing.IsRunning() && frames < 600; ++frames)
        Engine::Step();
    // Checked for each clip, also a missing or broken one: whichever way the intro ends, it leaves
    // this colour behind and the player stopped.
    EXPECT_EQ(intro->videoCamera->backgroundColor, GameIntroManager::AFTER_COLOR);
    EXPECT_FALSE(intro->videoPlayer->IsPlaying());
    return frames;
}

TEST(NuvadelIntroVideo, PlaysTheClipToItsEndAndEndsAlsoWithoutOneOrWithABrokenOne) {
    // Made before the engine, so that it also outlives it and catches errors from its start to its
    // end.
    LogCapture log;
    Engine engine{{.seed = 1, .width = 1280, .height = 720, .lockstep = true}};
    const int played = IntroFrames(VideoClip::FromBytes("intro", NumberedClip()));
    // The clip is expected to take two engine steps for each of its frames, with a few steps less
    // allowed at the end and 30 more for starting up.
    EXPECT_GE(played, CLIP_FRAMES * 2 - 4) << "the intro ended before the clip";
    EXPECT_LT(played, CLIP_FRAMES * 2 + 30);
    EXPECT_EQ(log.Errors().size(), 0u);

    EXPECT_LT(IntroFrames(nullptr), 5) << "the intro waited for a clip that isn't there";
    EXPECT_LT(IntroFrames(VideoClip::FromBytes("broken", Blob(std::string("not a film")))), 30)
        << "the intro waited for a clip that can't be read";
    // The one error comes from the broken clip; a missing clip is not logged as an error.
    EXPECT_EQ(log.Errors().size(), 1u);
}

}
}
