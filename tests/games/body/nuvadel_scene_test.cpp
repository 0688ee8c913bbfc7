#include "content/kit/characters/rigged_child.h"
#include "games/body/nuvadel/qvx_game_teeth.h"
#include "games/body/nuvadel/tooth_virus.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Dev;
using Box = NuvadelToothBrushManager;

struct Size {
    int width, height;
};
constexpr Size SIZES[] = {{1024, 768}, {1280, 720}, {2400, 1080}, {1080, 1080}};

/// The toddler's game, from its launcher entry, once the opening clip is over and the brushing has begun.
struct Toddler {
    Play play;
    Ref<QVXGameTeeth> game;
    Ref<Box> brushing;

    explicit Toddler(Size size = {1280, 720}, std::uint64_t seed = 1)
        : play("entry:TeethQVX", {.seed = seed, .width = size.width, .height = size.height}) {
        game = play.The<QVXGameTeeth>();
        EXPECT_TRUE(play.WaitUntil([&] { return game->playableRoot->IsActive() && !game->m_intro; }, 20));
        brushing = play.The<Box>();
        play.Wait(0.2f);
    }

    Ref<SceneObject> Brush() const { return brushing->_movableObj; }
    List<Ref<ToothVirusManager>> Germs() const { return play.All<ToothVirusManager>(); }
};

TEST(NuvadelScene, TheOpeningPlaysTheClipOfTheScreensShapeAndItMoves) {
    for (const auto [size, clip] :
         {std::pair{Size{1024, 768}, 0}, {Size{1080, 1080}, 0}, {Size{1280, 720}, 1}, {Size{2400, 1080}, 2}}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        Play play("entry:TeethQVX", {.width = size.width, .height = size.height});
        const Ref<GameIntroManager> intro = play.The<GameIntroManager>();
        ASSERT_EQ(intro->introClip.Count(), 3);
        ASSERT_TRUE(play.WaitUntil([&] { return intro->videoPlayer->IsPlaying(); }, 5));
        EXPECT_EQ(intro->videoPlayer->Clip(), intro->introClip[clip]);
        const Ref<VideoClip> shown = intro->introClip[clip];
        if (clip > 0)
            EXPECT_GT(float(shown->width) / float(shown->height),
                      float(intro->introClip[clip - 1]->width) / float(intro->introClip[clip - 1]->height));
        EXPECT_GE(shown->length, 3) << "the opening is too short to say hello";
        play.Wait(1);
        const Bitmap early = intro->videoPlayer->Texture()->Pixels();
        play.Wait(2);
        const Bitmap late = intro->videoPlayer->Texture()->Pixels();
        EXPECT_EQ(late.width, shown->width);
        EXPECT_NE(early.pixels, late.pixels) << "the clip stands still";
        // The clip is over the whole screen: the camera behind it shows its picture, not its own colour.
        const Pixel middle = Display::Capture().At(size.width / 2, size.height / 2);
        EXPECT_NE(middle, Pixel::From(GameIntroManager::AFTER_COLOR)) << "the clip is not on the screen";
    }
}

TEST(NuvadelScene, TheOpeningsToddlerIsOutlinedWholeAgainstItsWall) {
    Play play("entry:TeethQVX", {.width = 1280, .height = 720});
    const Ref<GameIntroManager> intro = play.The<GameIntroManager>();
    ASSERT_TRUE(play.WaitUntil([&] { return intro->videoPlayer->IsPlaying(); }, 5));
    play.Wait(0.8f);
    const Bitmap picture = intro->videoPlayer->Texture()->Pixels();
    const auto lightness = [&](int x, int y) {
        const Color color = picture.At(x, y).ToColor();
        return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b;
    };
    // The pale blue tiles, and nothing of the toddler: its skin is warm, its hair dark.
    const auto wall = [&](int x, int y) {
        const Color color = picture.At(x, y).ToColor();
        return lightness(x, y) > 0.75f && color.b >= color.r;
    };
    // Coming in from the wall on the right of the head, where the first thing met is dark, it is the outline of the
    // hair with the hair right behind it: not a thin line apart from the hair, with the wall showing between. The rows
    // are those of the side of the head, from the ear up to below the tuft on top.
    int edges = 0;
    for (int y = picture.height / 2; y < picture.height * 4 / 5; ++y) {
        int x = picture.width * 7 / 10;
        while (x > picture.width / 2 && wall(x, y))
            --x;
        if (x <= picture.width / 2 || lightness(x, y) >= 0.35f)
            continue;
        ++edges;
        for (int inside = 1; inside <= 3; ++inside)
            EXPECT_LT(lightness(x - inside, y), 0.35f) << "a broken outline at " << x << ", " << y;
    }
    EXPECT_GT(edges, 40) << "the hair is not where the wall meets it";
}

TEST(NuvadelScene, TheBrushStaysUnderTheFingerOnEveryScreen) {
    for (const Size size : SIZES) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        Toddler toddler(size);
        const Ref<Camera> camera = Camera::Main();
        ASSERT_TRUE(camera);
        EXPECT_TRUE(camera->orthographic);
        EXPECT_TRUE(camera->Owner()->Get<QVXMainCameraManager>());
        EXPECT_EQ(camera, Camera::Showing(toddler.Brush())) << "the touches go through a camera that is not shown";

        const Vec3 rest = toddler.Brush()->Position();
        const Vec3 point = camera->WorldToScreen({0.3f, 1.4f, Box::BRUSH_Z});
        const Vec2 finger{point.x, point.y};
        toddler.play.Press(Aim::Pixel(finger + Vec2{6, 0}));
        toddler.play.MoveTo(Aim::Pixel(finger), 0.2f);
        const Vec3 brush = camera->WorldToScreen(toddler.Brush()->Position());
        EXPECT_LT((Vec2{brush.x, brush.y} - finger).Length(), 2) << "the brush is not under the finger";
        toddler.play.Release();
        toddler.play.Frame();
        EXPECT_LT((toddler.Brush()->Position() - rest).Length(), 1e-4f) << "a released brush stayed where it was";
    }
}

/// The world points of a mesh's vertices of one colour, as it is drawn now.
Bounds PlacesOfColour(const Ref<SkinnedMeshRenderer>& renderer, Color colour) {
    const Mesh& mesh = renderer->Deformed();
    const auto& colors = renderer->SharedMesh()->colors;
    const Mat4 toWorld = renderer->Owner()->LocalToWorld();
    std::optional<Bounds> bounds;
    for (int index = 0; index < mesh.vertices.Count(); ++index)
        if (Pixel::From(colors[index]) == Pixel::From(colour)) {
            const Vec3 at = toWorld.TransformPoint(mesh.vertices[index]);
            bounds ? bounds->Include(at) : void(bounds = Bounds{at, {}});
        }
    return bounds.value_or(Bounds{});
}

TEST(NuvadelScene, TheOpenMouthFillsTheBrushesBoxAndEveryGermOnItCanBeReached) {
    Toddler toddler;
    const Ref<NuvadelFaceController> face = toddler.brushing->qvxFaceController;
    ASSERT_TRUE(face);
    EXPECT_GE(face->nuvadelFaceSMR->BlendShapeCount(), 51);
    EXPECT_GE(face->nuvadelGumSMR->BlendShapeCount(), 1);
    EXPECT_GE(face->nuvadelTongueSMR->BlendShapeCount(), 2);
    EXPECT_GE(face->nuvadelEyeBrowSMR->BlendShapeCount(), 6);

    // The dark of the open mouth, in the toddler's waiting pose.
    const Bounds mouth = PlacesOfColour(face->nuvadelFaceSMR, Color::Hex(0x8c2f45));
    EXPECT_GT(mouth.size.x, 0.16f);
    EXPECT_LT(mouth.Min().x, Box::MIN_X + 0.02f);
    EXPECT_GT(mouth.Max().x, Box::MAX_X - 0.02f);
    EXPECT_LT(mouth.Min().y, Box::MIN_Y + 0.02f);
    EXPECT_GT(mouth.Max().y, (Box::MIN_Y + Box::MAX_Y) / 2);

    // A germ at each corner of the places the spawner picks lies on the mouth, and the brush, brought as near as its
    // box lets it, meets it.
    const Ref<VirusSpawnManager> spawner = toddler.play.The<VirusSpawnManager>();
    const Ref<SceneObject> kind = spawner->virusTransform[0];
    for (const Vec2 corner : {Vec2{VirusSpawnManager::MIN_X, VirusSpawnManager::MIN_Y},
                              Vec2{VirusSpawnManager::MAX_X, VirusSpawnManager::MIN_Y},
                              Vec2{VirusSpawnManager::MIN_X, VirusSpawnManager::MAX_Y},
                              Vec2{VirusSpawnManager::MAX_X, VirusSpawnManager::MAX_Y}}) {
        SCOPED_TRACE(testing::Message() << corner.x << ", " << corner.y);
        const Ref<SceneObject> germ = kind->Copy(spawner->Owner());
        germ->SetLocalPosition({corner.x, corner.y, 0});
        toddler.play.Frame();
        const Vec3 at = germ->Position();
        EXPECT_TRUE(at.x > mouth.Min().x && at.x < mouth.Max().x && at.y > mouth.Min().y && at.y < mouth.Max().y)
            << "a germ off the mouth, at " << at.x << ", " << at.y;
        const Vec3 reach{Math::Clamp(at.x, Box::MIN_X, Box::MAX_X), Math::Clamp(at.y, Box::MIN_Y, Box::MAX_Y),
                         Box::BRUSH_Z};
        const Ref<ToothVirusManager> virus = germ->Get<ToothVirusManager>();
        const int health = virus->virusHealth;
        toddler.Brush()->SetPosition(reach);
        toddler.play.Frame();
        EXPECT_EQ(virus->virusHealth, health - 1) << "the brush does not reach it";
        toddler.Brush()->SetPosition({reach.x, reach.y + 0.5f, Box::BRUSH_Z});
        toddler.play.Frame();
        germ->DestroyNow();
    }
}

TEST(NuvadelScene, TheMouthLeansTowardTheBrushAndOpensLessAsItRises) {
    Toddler toddler;
    const Ref<SkinnedMeshRenderer> face = toddler.brushing->qvxFaceController->nuvadelFaceSMR;
    // The mouth, from the nose: the head sways a little as it waits.
    const auto mouthAfter = [&](float x, float y) {
        toddler.play.Press(Aim::World({x, y, Box::BRUSH_Z}));
        toddler.play.MoveTo(Aim::World({x + 0.001f, y, Box::BRUSH_Z}), 0.1f);
        toddler.play.Frame();
        Bounds mouth = PlacesOfColour(face, Color::Hex(0x8c2f45));
        mouth.center = mouth.center - PlacesOfColour(face, Color::Hex(0xf5ad8c)).center;
        toddler.play.Release();
        return mouth;
    };
    // The mouth goes toward the side the brush is on, as the face's own shapes go on the screen; the side it left
    // keeps its weight.
    const Bounds left = mouthAfter(Box::MIN_X, Box::MIN_Y), right = mouthAfter(Box::MAX_X, Box::MIN_Y);
    EXPECT_LT(left.center.x, -0.01f);
    EXPECT_GT(right.center.x, left.center.x + 0.01f);
    const Bounds high = mouthAfter(0.3f, Box::MAX_Y);
    EXPECT_LT(high.size.y, left.size.y - 0.01f) << "the mouth did not close as the brush rose";
}

TEST(NuvadelScene, AKilledGermSpinsAwayAndACrumbFades) {
    Toddler toddler;
    const List<Ref<SceneObject>>& kinds = toddler.play.The<VirusSpawnManager>()->virusTransform;
    EXPECT_GE(kinds.Count(), 3);
    for (const Ref<SceneObject>& kind : kinds) {
        const Ref<SceneObject> germ = kind->Copy(toddler.play.The<VirusSpawnManager>()->Owner());
        const Ref<ToothVirusManager> virus = germ->Get<ToothVirusManager>();
        SCOPED_TRACE(germ->name);
        EXPECT_TRUE(virus->clip);
        virus->virusHealth = 1;
        toddler.Brush()->SetPosition(germ->Position().WithZ(Box::BRUSH_Z));
        toddler.play.Wait(0.25f);
        EXPECT_FALSE(virus->collider->IsEnabled());
        if (virus->virusType == ToothVirusType::VIRUS) {
            ASSERT_TRUE(virus->animator);
            EXPECT_TRUE(virus->animator->IsInState("death"));
        } else {
            ASSERT_TRUE(virus->foodVirusSR);
            EXPECT_LT(virus->foodVirusSR->color.a, 0.95f);
        }
        toddler.Brush()->SetPosition({0, 3, Box::BRUSH_Z});
        toddler.play.Wait(2.1f);
        EXPECT_FALSE(germ) << "it stayed on the teeth";
    }
}

TEST(NuvadelScene, EveryColliderThatTheReleasedBrushCanMeetIsTagged) {
    Toddler toddler;
    toddler.play.Wait(2); // a third germ has come
    int colliders = 0;
    for (const Ref<Collider3D>& collider : toddler.play.All<Collider3D>()) {
        EXPECT_EQ(collider->Owner()->tag, Box::INTERACT_TAG) << collider->Owner()->Path();
        ++colliders;
    }
    EXPECT_GE(colliders, 4);
    // Let go over a germ, the brush goes back to its place.
    const Ref<ToothVirusManager> germ = toddler.Germs()[0];
    const Vec3 rest = toddler.Brush()->Position();
    toddler.play.Press(Aim::World(germ->Position()));
    toddler.play.MoveTo(Aim::World(germ->Position() + Vec3{0.01f, 0, 0}), 0.1f);
    toddler.play.Release();
    toddler.play.Frame();
    EXPECT_LT((toddler.Brush()->Position() - rest).Length(), 1e-4f);
}

TEST(NuvadelScene, TheToddlerWondersWhenLeftAloneAndSmilesWhenClean) {
    Toddler toddler;
    const Ref<Animator> animator = toddler.brushing->qvxAnimator;
    ASSERT_TRUE(animator);
    toddler.play.Wait(15.5f);
    EXPECT_TRUE(animator->GetBool(Box::QVXNoTouchAnimatorParameter));
    EXPECT_TRUE(animator->IsInState("wait"));
    EXPECT_TRUE(toddler.brushing->_qmBubbleParticleObj->IsActive());
    // The first stroke ends the wondering.
    toddler.play.Press(Aim::World({0.3f, 1.4f, Box::BRUSH_Z}));
    toddler.play.MoveTo(Aim::World({0.35f, 1.4f, Box::BRUSH_Z}), 0.2f);
    toddler.play.Frame();
    EXPECT_TRUE(animator->IsInState("idle"));
    EXPECT_FALSE(toddler.brushing->_qmBubbleParticleObj->IsActive());
    toddler.play.Release();

    toddler.play.Finish();
    EXPECT_EQ(toddler.play.Ending(), Outcome::Success);
    EXPECT_TRUE(animator->GetBool(Box::QVXCompleteGameAnimatorParameter));
    EXPECT_TRUE(animator->IsInState("complete")) << "the wondering came back over the smile";
    EXPECT_TRUE(toddler.brushing->cupObj->IsActive());
    EXPECT_EQ(toddler.play.Heard(QVXTeethSoundNames::SFX_THANKYOU), 1);
}

}
}
