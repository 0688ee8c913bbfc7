/*
 * Draws small scenes with cameras, render textures, meshes and lines, and checks the pixels that
 * come out. The fixture's screen of 200 x 100 pixels shows ten pixels to a unit, with the world's
 * origin in its middle and blue where nothing is drawn, and most expected places follow from that.
 * Points converted between screen and world are set against a captured picture, while other tests
 * layer cameras by depth, mask and clearing. Scenes are changed step by step, so later
 * expectations rest on the steps before them.
 */
#include "tests/engine/render/drawing_fixture.h"

namespace Quorbel {
namespace {

using Cameras = DrawingTest;

TEST_F(Cameras, PointsAndRaysAgreeWithWhatIsDrawn) {
    // Pixel 150 is 50 right of the middle and pixel 0 is 50 below it: at ten pixels a unit, 5 and
    // -5.
    EXPECT_EQ(camera->ScreenToWorld({150, 0, 0}), Vec3(5, -5, -10));
    const Vec3 place{3, 1, 2};
    Square(RED, place, 0.8f);
    camera->Owner()->SetEuler({5, 12, 30});
    // The area begins at 0.25 * 200 = pixel 50, so column 49 stays black and column 50 has the
    // camera's blue.
    camera->viewport = {0.25f, 0, 0.75f, 0.9f};
    for (bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        const Vec3 onScreen = camera->WorldToScreen(place);
        const Bitmap picture = Display::Capture();
        EXPECT_EQ(picture.At(int(onScreen.x), int(onScreen.y)), Pixel::From(RED));
        EXPECT_EQ(picture.At(49, 50), Pixel::From({0, 0, 0}));
        EXPECT_EQ(picture.At(50, 50), Pixel::From(BLUE));
        // WorldToScreen leaves the depth in z, without which the way back could not find the same
        // point.
        EXPECT_LT(Vec3::Distance(camera->ScreenToWorld(onScreen), place), 1e-3f);
        const Ray ray = camera->ScreenRay(onScreen);
        EXPECT_LT(Vec3::Distance(ray.PointAt(Vec3::Distance(ray.origin, place)), place), 1e-3f);
    }
}

TEST_F(Cameras, AWindowMadeNarrowerInPlayKeepsWhatWasLaidOutAcrossItInView) {
    for (bool orthographic : {true, false}) {
        Screen::Resize(200, 100);
        camera->orthographic = orthographic;
        camera->Owner()->SetActive(false);
        camera->Owner()->SetActive(true); // enabled on the wide screen, as a game's camera is when it starts
        // At ten pixels a unit, 100 pixels would reach only 5 units to each side, so squares at 9
        // are lost unless the view widens.
        const Vec3 left{-9, 0, 0}, right{9, 0, 0}, top{0, 4.5f, 0};
        Square(RED, left, 0.8f);
        Square(GREEN, right, 0.8f);
        const float topPixel = camera->WorldToScreen(top).y;

        Screen::Resize(100, 100);
        const Bitmap square = Display::Capture();
        const Vec3 leftSeen = camera->WorldToScreen(left), rightSeen = camera->WorldToScreen(right);
        for (const Vec3& seen : {leftSeen, rightSeen}) {
            EXPECT_GT(seen.x, 0);
            EXPECT_LT(seen.x, 100);
        }
        EXPECT_EQ(square.At(int(leftSeen.x), int(leftSeen.y)), Pixel::From(RED));
        EXPECT_EQ(square.At(int(rightSeen.x), int(rightSeen.y)), Pixel::From(GREEN));
        EXPECT_LT(Vec3::Distance(camera->ScreenToWorld(rightSeen), right), 1e-3f);

        // A wider window shows more at the sides, and what was at the top stays where it was.
        Screen::Resize(400, 100);
        // The height is 100 as it was when topPixel was taken, so the two can be compared.
        EXPECT_NEAR(camera->WorldToScreen(top).y, topPixel, 1e-3f);
    }
}

TEST_F(Cameras, StackByDepthWithTheirOwnLayersUnderTheOverlays) {
    auto upper = AddCamera();
    upper->depth = 1;
    upper->clear = CameraClear::Depth;
    // Layer 5 alone, while the other camera draws layer 0 alone: neither draws the other's square.
    upper->cullingMask = 1 << 5;
    camera->cullingMask = 1;
    auto onUpper = Square(GREEN, {}, 4);
    onUpper->Owner()->layer = 5;
    Square(RED, {}, 6)->sortingOrder = 9;
    // Pixels 90 to 110 across and 40 to 60 up are one unit each way from the middle. Green reaches
    // 2 units and red 3, so the points below step outwards through the stack; neither red's order
    // of 9 nor the overlay's -9 changes it.
    auto overlay = Sketch([](DrawList& out) { out.Quad({}, {90, 40, 20, 20}, {}, WHITE); });
    overlay->overlay = true;
    overlay->sortingOrder = -9;

    EXPECT_TRUE(Shows({{{0, 0}, WHITE}, {{1.5f, 0}, GREEN}, {{2.5f, 0}, RED}, {{4, 0}, BLUE}}));
    EXPECT_EQ(Camera::Main(), camera);
    EXPECT_EQ(Camera::Showing(onUpper), upper);
    EXPECT_FALSE(Camera::Showing(overlay));

    // Drawn first now, its green is lost when the other camera clears and draws red.
    upper->depth = -1;
    EXPECT_TRUE(Shows({{{1.5f, 0}, RED}}));
    // The camera left clears depth alone, so beside its square the screen is black, not blue. It
    // does not become the main one.
    camera->SetActive(false);
    EXPECT_TRUE(Shows({{{1.5f, 0}, GREEN}, {{4, 0}, {0, 0, 0}}}));
    EXPECT_FALSE(Camera::Main());
}

TEST_F(Cameras, ASolidMeshHidesWhatIsBehindItUntilDepthIsCleared) {
    auto wall = SceneObject::Create("wall")->Add<MeshRenderer>();
    wall->mesh = Mesh::Quad({4, 4});
    wall->materials = {Material::Create({}, RED)};
    wall->materials[0]->solid = true;
    // Farther from the camera but later in sorting order: depth alone keeps it behind the wall,
    // and it shows past the wall's edge at 2 units.
    auto behind = Square(GREEN, {0, 0, 1}, 6);
    behind->sortingOrder = 9;
    EXPECT_TRUE(Shows({{{0, 0}, RED}, {{2.5f, 0}, GREEN}}));

    behind->Owner()->layer = 1;
    camera->cullingMask = 1;
    auto upper = AddCamera();
    upper->cullingMask = 2;
    // The wall's depth is kept from the first camera, so green still fails against it; clearing
    // depth lets green through.
    upper->clear = CameraClear::Nothing;
    EXPECT_TRUE(Shows(RED));
    upper->clear = CameraClear::Depth;
    EXPECT_TRUE(Shows(GREEN));
}

TEST_F(Cameras, ARenderTextureCanBeShownReadAndPaintedAndOutlivesTheDisplay) {
    auto target = RenderTexture::Create(40, 40);
    auto studio = AddCamera();
    studio->targetTexture = target;
    studio->backgroundColor = CLEAR;
    studio->SetPosition({100, 0, -10});
    // Fills the upper right quarter of the studio's view. Half-clear red is stored with its colour
    // whole and alpha 128, and mixes with the blue once the texture is shown.
    auto model = Square({1, 0, 0, 0.5f}, {102.5f, 2.5f}, 5);
    Show(target, {}, 4);

    EXPECT_TRUE(Shows({{{1, 1}, {0.5f, 0, 0.5f}}, {{1, -1}, BLUE}}));
    EXPECT_TRUE(Near(target->Pixels().At(30, 30), {255, 0, 0, 128}));
    // Nothing has changed since the last picture, so no frame is drawn.
    EXPECT_FALSE(Display::Draw().drawn);

    studio->SetEnabled(false);
    model->color = GREEN;
    // A disabled camera still draws when asked to by hand, which puts the green into the texture
    // before the display closes.
    studio->Render();
    Display::Close();
    // The lowest 10 of 40 rows, shown 4 units high, lie from -2 to -1, where the point at -1.5
    // reads them.
    std::fill_n(target->EditPixels({0, 0, 40, 10}).Row(0), 40 * 10, Pixel::From(WHITE));
    EXPECT_TRUE(Shows({{{1, 1}, GREEN}, {{0, -1.5f}, WHITE}}));

    target->Release();
    EXPECT_FALSE(target->IsCreated());
    EXPECT_TRUE(Shows({{{1, 1}, BLUE}}));
}

using Meshes = DrawingTest;

TEST_F(Meshes, CoatsFollowTheirPropertiesOnTheRenderersOwnMaterial) {
    auto shared = Material::Create(Texture::Create(4, 4, RED));
    shared->coats.Add({.texture = "_CoverTex", .alpha = "_Alpha", .alphaMap = "_AlphaMap"});
    auto quad = SceneObject::Create("quad")->Add<MeshRenderer>();
    quad->mesh = Mesh::Quad({4, 4});
    quad->materials = {shared};
    EXPECT_TRUE(Shows(RED));

    // The coat had no texture until now and left the red bare. Set on the renderer's own copy, the
    // property never reaches the shared material.
    quad->OwnMaterial()->SetTexture("_CoverTex", Texture::Create(4, 4, GREEN));
    quad->OwnMaterial()->SetTexture("_AlphaMap", Stored(Halves(WHITE, CLEAR)));
    EXPECT_TRUE(Shows({{{-1, 0}, GREEN}, {{1, 0}, RED}}));
    // Index 1 is the coat added above. Inverted, the map hides the left half, and on the right
    // half-strength green over red gives (0.5, 0.5, 0).
    quad->OwnMaterial()->coats[1].invertAlphaMap = true;
    quad->OwnMaterial()->SetFloat("_Alpha", 0.5f);
    EXPECT_TRUE(Shows({{{-1, 0}, RED}, {{1, 0}, {0.5f, 0.5f, 0}}}));
    EXPECT_EQ(quad->OwnMaterial()->name, " (Instance)");
    EXPECT_FALSE(shared->HasProperty("_CoverTex"));
}

TEST_F(Meshes, ALineHasRoundEndsAndNoGapAtItsCorners) {
    auto line = SceneObject::Create("line")->Add<LineRenderer>();
    line->SetPosition({50, 0});
    // The points are in world space, so the object's place at 50 does not shift them. The repeated
    // point makes a piece of no length, which must not break the corner.
    line->points = {Vec3{-6, -2}, Vec3{0, -2}, Vec3{0, -2}, Vec3{0, 2}, Vec3{6, 2}};
    line->startWidth = line->endWidth = 2;
    // With a half width of 1, (0.55, -2.65) is about 0.85 from the corner at (0, -2) and is
    // covered, while (0.95, -2.95) is about 1.34 away and shows that the corner is round, not
    // square.
    EXPECT_TRUE(Shows({{{-3, -2}, WHITE},
                       {{0.55f, -2.65f}, WHITE},
                       {{-0.65f, 2.55f}, WHITE},
                       {{-6.7f, -2}, WHITE},
                       {{6.7f, 2}, WHITE},
                       {{0.95f, -2.95f}, BLUE},
                       {{-3, 0}, BLUE}}));
}

}
}
