#include "tests/engine/render/drawing_fixture.h"

#include <malloc.h>

#include <chrono>
#include <thread>
#include <tuple>

namespace Quorbel {
namespace {

constexpr Color YELLOW{1, 1, 0};

/// The device draws a frame while the next is planned: what the scene becomes meanwhile must not reach it, and what
/// reads the picture gets it finished.
class FramesInFlight : public DrawingTest {
protected:
    static constexpr int CROWD = 12000;

    /// The shade of the crowd's quad `index`: the quads come in runs of a thousand, so that every run that the device
    /// is handed apart shows.
    static Color ShadeOf(int index) {
        constexpr Color SHADES[] = {RED, GREEN, YELLOW};
        return SHADES[size_t(index / 1000) % std::size(SHADES)];
    }
    static float LeftOf(int index) { return -9.5f + 18.0f * float(index) / CROWD; }

    /// Quads of one unit, each a little right of the one before, across the screen: many triangles in one draw, which
    /// keep the device busy after the drawing is handed over. Where they overlap the later one is seen.
    static Ref<Sketched> Crowd() {
        TriangleSet quads;
        for (int index = 0; index < CROWD; ++index) {
            const auto first = int(quads.vertices.size());
            for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}})
                quads.vertices.push_back({{LeftOf(index) + float(x), 4.0f * float(y) - 2}, {}, ShadeOf(index)});
            quads.indices.insert(quads.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        return Sketch([quads](DrawList& out) { out.Triangles({}, quads.vertices, quads.indices); });
    }

    /// Whether the screen shows along its middle row the shade of the last quad that covers each point.
    static testing::AssertionResult ShowsCrowd(const Bitmap& picture) {
        for (int x = 1; x < picture.width; x += 3) {
            const float world = (float(x) + 0.5f - 100) / 10;
            Color expected = BLUE;
            for (int index = CROWD - 1; index >= 0; --index)
                if (LeftOf(index) <= world && world < LeftOf(index) + 1) {
                    expected = ShadeOf(index);
                    break;
                }
            if (const Pixel seen = picture.At(x, 50); !Near(seen, Pixel::From(expected)))
                return testing::AssertionFailure() << Format("at pixel {} it is {} {} {}", x, seen.r, seen.g, seen.b);
        }
        return testing::AssertionSuccess();
    }

    /// A camera that draws x 95 to 105 into a texture of 40 pixels a side.
    static Ref<Camera> Studio(const Ref<RenderTexture>& target) {
        auto studio = AddCamera();
        studio->targetTexture = target;
        studio->SetPosition({100, 0, -10});
        return studio;
    }
};

TEST_F(FramesInFlight, EveryTriangleOfALargeDrawIsDrawnInOrderAndReadFinished) {
    const auto crowd = Crowd();
    EXPECT_TRUE(Display::Draw().drawn);
    // Right after the drawing, while the device may still fill it.
    EXPECT_TRUE(ShowsCrowd(Display::Capture()));

    crowd->Owner()->SetPosition({0, 0.5f});
    Display::Draw();
    crowd->Owner()->SetPosition({0, 0});
    Display::Draw();
    Display::Finish();
    EXPECT_TRUE(ShowsCrowd(Display::Capture()));
}

TEST_F(FramesInFlight, WhatChangesOrGoesAfterADrawingIsNotSeenInIt) {
    // The studio's picture is read afterwards without drawing again, while the crowd keeps the device busy.
    auto target = RenderTexture::Create(40, 40);
    Studio(target);
    auto painted = Texture::Create(20, 20, RED);
    Show(painted, {98, 0}, 4);
    auto gone = Show(Stored(Halves(GREEN, GREEN)), {102, 0}, 4);
    const auto crowd = Crowd();
    Display::Draw();

    std::fill_n(painted->EditPixels().Row(0), 20 * 20, Pixel::From(WHITE));
    gone->Owner()->DestroyNow();
    gone = {};
    crowd->Owner()->SetActive(false);
    EXPECT_TRUE(Near(target->Pixels().At(10, 20), Pixel::From(RED)));
    EXPECT_TRUE(Near(target->Pixels().At(30, 20), Pixel::From(GREEN)));

    // The next drawing shows what the scene has become.
    Display::Draw();
    EXPECT_TRUE(Near(target->Pixels().At(10, 20), Pixel::From(WHITE)));
    EXPECT_TRUE(Near(target->Pixels().At(30, 20), Pixel::From(BLUE)));
}

TEST_F(FramesInFlight, RenderTexturesDrawnWhileTheScreenIsInFlightShowTheirOwnViewsFinished) {
    // A panel seen in perspective, drawn from what the device keeps once it has been drawn a few times, while the
    // crowd on the screen keeps the device busy.
    auto first = RenderTexture::Create(40, 40), second = RenderTexture::Create(40, 40);
    const auto studio = Studio(first);
    studio->orthographic = false;
    auto panel = SceneObject::Create("panel")->Add<MeshRenderer>();
    panel->mesh = Mesh::Quad({2, 2});
    panel->materials = {Material::Create({}, WHITE)};
    panel->SetPosition({99, 0, 0});
    const auto crowd = Crowd();
    for (int frame = 0; frame < 3; ++frame)
        studio->Render();

    // The studio sees the panel at its left, and then, moved, at its right, each view planned while the device is
    // still drawing the one before.
    Display::Draw();
    studio->Render();
    studio->targetTexture = second;
    studio->SetPosition({98, 0, -10});
    studio->Render();
    for (const auto& [target, left, right] : {std::tuple{first, WHITE, BLUE}, {second, BLUE, WHITE}}) {
        EXPECT_TRUE(Near(target->Pixels().At(15, 20), Pixel::From(left)));
        EXPECT_TRUE(Near(target->Pixels().At(24, 20), Pixel::From(right)));
    }
    EXPECT_TRUE(ShowsCrowd(Display::Capture()));
}

TEST_F(FramesInFlight, KeptVerticesPlacedAsEachCameraIsPlannedAreDrawnWhereEachDrawingOfThemStands) {
    // One set of kept vertices, a red quad, drawn by three drawables in three places: one seen by the camera on the
    // left half of the screen, one by a second camera on the right half, planned after it, and one by a studio drawing
    // into a render texture before the screen. The device places each camera's as it is planned, and a copy placed
    // for one must not be taken for another in the same frame.
    auto kept = std::make_shared<KeptVertices>();
    kept->Set(std::vector<Vertex>{{{-1, -1}, {}, RED}, {{1, -1}, {}, RED}, {{1, 1}, {}, RED}, {{-1, 1}, {}, RED}});
    const std::vector<int> quad{0, 1, 2, 0, 2, 3};
    const auto drawing = [&](int layer, Vec3 at) {
        auto sketch = Sketch([&](DrawList& out) { out.KeptTriangles({}, kept, quad); });
        sketch->Owner()->layer = layer;
        sketch->Owner()->SetPosition(at);
        return sketch;
    };
    camera->orthographic = false;
    camera->cullingMask = 1;
    camera->viewport = {0, 0, 0.5f, 1};
    camera->SetPosition({-20, 0, -10});
    auto right = AddCamera();
    right->orthographic = false;
    right->cullingMask = 2;
    right->viewport = {0.5f, 0, 0.5f, 1};
    right->depth = 1;
    right->SetPosition({20, 0, -10});
    auto target = RenderTexture::Create(40, 40);
    const auto studio = Studio(target);
    studio->orthographic = false;
    studio->cullingMask = 4;
    const auto left = drawing(0, {-20, 0, 0}), other = drawing(1, {20, 0, 0}), shot = drawing(2, {100, 0, 0});
    for (int frame = 0; frame < 4; ++frame) {
        // Each moves, so that each is placed anew in each frame.
        for (const auto& sketch : {left, other, shot})
            sketch->Owner()->SetPosition(sketch->Owner()->Position() + Vec3{0, 0.1f, 0});
        const Bitmap screen = Display::Capture();
        EXPECT_EQ(HalvesDiffer(screen), 0) << frame;
        EXPECT_TRUE(Near(screen.At(50, 47), Pixel::From(RED))) << frame;
        EXPECT_TRUE(Near(screen.At(5, 5), Pixel::From(BLUE))) << frame;
        EXPECT_TRUE(Near(target->Pixels().At(20, 20), Pixel::From(RED))) << frame;
        EXPECT_TRUE(Near(target->Pixels().At(2, 2), Pixel::From(BLUE))) << frame;
    }
}

TEST_F(FramesInFlight, KeptVerticesPlacedAheadOfFramesThatAreNotDrawnLeaveTheFramesAfterThemAsTheyWouldBe) {
    // A panel drawn from what the device keeps, moved about: each frame planned again with nothing moved hands its
    // kept vertices to the device as its camera is planned, and is then not drawn.
    camera->orthographic = false;
    auto panel = SceneObject::Create("panel")->Add<MeshRenderer>();
    panel->mesh = Mesh::Quad({4, 4});
    panel->materials = {Material::Create({}, RED)};
    for (int frame = 0; frame < 3; ++frame)
        Display::Draw();
    const Bitmap before = Display::Capture();
    for (const Vec3 at : {Vec3{-3, 1, 0}, Vec3{0, 0, 0}, Vec3{-3, 1, 0}, Vec3{3, -1, 0}}) {
        panel->Owner()->SetPosition(at);
        EXPECT_TRUE(Display::Draw().drawn);
        EXPECT_FALSE(Display::Draw().drawn);
        const Bitmap moved = Display::Capture();
        EXPECT_EQ(Difference(moved, before) == 0, (at == Vec3{0, 0, 0}));
        // As a display opened anew draws it.
        Display::Close();
        EXPECT_EQ(Difference(moved, Display::Capture()), 0);
    }
}

TEST_F(FramesInFlight, OnceAllIsDrawnTheDriverHoldsNothingOfFramesThatWereInFlight) {
#ifndef __GLIBC__
    GTEST_SKIP() << "reads the allocator's figures";
#endif
    // Frames in perspective with the crowd, which keeps the device busy, so that each is set up while the one before
    // fills, and a picture among them; then they go, a frame is drawn without them, and all is drawn. Where the driver
    // kept one of those frames, it would keep the picture that it read: one of 4 MiB after one of 0.4.
    camera->orthographic = false;
    const auto inUse = [] {
        Display::FinishRun();
        malloc_trim(0);
        const struct mallinfo2 heap = mallinfo2();
        return double(heap.uordblks + heap.hblkhd) / (1 << 20);
    };
    const auto showAndLetGo = [&](int side) {
        auto picture = Texture::Create(side, side, GREEN);
        // A ball drawn from what the device keeps makes the frames ones in perspective; the picture lies on a panel.
        auto ball = SceneObject::Create("ball")->Add<MeshRenderer>();
        ball->mesh = Ball();
        ball->materials = {Material::Create({}, RED)};
        ball->materials[0]->solid = true;
        ball->SetPosition({3, 0, 6});
        auto panel = SceneObject::Create("panel")->Add<MeshRenderer>();
        panel->mesh = Mesh::Quad({4, 4});
        panel->materials = {Material::Create(picture, WHITE)};
        const auto crowd = Crowd();
        for (int frame = 0; frame < 8; ++frame) {
            crowd->Owner()->SetPosition({0, 0.1f * float(frame % 2)});
            EXPECT_TRUE(Display::Draw().drawn);
        }
        for (const Ref<SceneObject>& object : {ball->Owner(), panel->Owner(), crowd->Owner()})
            object->DestroyNow();
        picture = {};
        Engine::Step();
        EXPECT_TRUE(Display::Draw().drawn);
    };
    showAndLetGo(320);
    const double before = inUse();
    showAndLetGo(1024);
    EXPECT_LT(inUse() - before, 1.0);
}

TEST_F(FramesInFlight, AWindowShowsAFrameOnceItIsDrawnAndOnlyOnce) {
    const auto crowd = Crowd();
    Display::Draw();
    Display::Finish();
    EXPECT_FALSE(Display::ShowIfDrawn()); // off screen there is nothing to show

    const OffscreenWindows offscreen;
    Display::OpenWindow("test");
    Display::Draw();
    int shown = 0;
    for (int tries = 0; tries < 1000 && !shown; ++tries) {
        shown += Display::ShowIfDrawn();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(Display::ShowIfDrawn());
    EXPECT_TRUE(ShowsCrowd(Display::Capture()));
    Display::Close();
}

TEST_F(FramesInFlight, ADisplayClosedWithAFrameInFlightKeepsWhatItDrew) {
    std::optional<OffscreenWindows> offscreen;
    for (const bool window : {false, true}) {
        SCOPED_TRACE(window ? "in a window" : "off screen");
        if (window) {
            offscreen.emplace();
            Display::OpenWindow("test");
        }
        auto target = RenderTexture::Create(40, 40);
        const auto studio = Studio(target);
        const auto square = Square(GREEN, {100, 0}, 4);
        const auto crowd = Crowd();
        Display::Draw();
        Display::Close();
        EXPECT_TRUE(Near(target->Pixels().At(20, 20), Pixel::From(GREEN)));

        // And a new display draws as the first did.
        EXPECT_TRUE(ShowsCrowd(Display::Capture()));
        Display::Close();
        for (const Ref<SceneObject>& object : {studio->Owner(), square->Owner(), crowd->Owner()})
            object->DestroyNow();
    }
}

TEST_F(FramesInFlight, TheProcessMayEndOnceItsRunIsOverThoughTheDeviceWasStillDrawing) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The display stays open, as between a host's games, and its first frame has the driver compile its ways of
    // drawing while the run ends: the end of the process takes away what the driver compiles with. Not every end comes
    // while it compiles, so the process ends several times.
    const auto drawAndEnd = [] {
        const auto crowd = Crowd();
        Display::Draw();
        crowd->Owner()->SetPosition({0, 0.5f});
        Display::Draw();
        Engine::RequestUnload();
        Engine::Step();
        std::exit(Engine::HasUnloaded() ? 0 : 1);
    };
    for (int end = 0; end < 8; ++end)
        EXPECT_EXIT(drawAndEnd(), testing::ExitedWithCode(0), "") << "end " << end;
}

}
}
