#include "tests/engine/render/drawing_fixture.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace Quorbel {
namespace {

/// A large frame in perspective is drawn by two threads, each its own part of the screen: every picture must be the
/// same to the byte as one thread draws it.
class FrameInTwoParts : public DrawingTest {
protected:
    FrameInTwoParts() {
        camera->orthographic = false;
        SceneObject::Create("key")->Add<Light>()->Owner()->SetEuler({20, 30, 0});
    }
    ~FrameInTwoParts() override { unsetenv("QUORBEL_DRAWING_THREADS"); }

    /// A wavy sheet of `columns` by `rows` quads over `size`, its lower left corner at `corner`, each of its triangles
    /// about a pixel or two across on the screen.
    static Ref<Mesh> Sheet(Vec2 corner, Vec2 size, int columns, int rows, float depth) {
        auto mesh = Make<Mesh>();
        for (int row = 0; row <= rows; ++row)
            for (int column = 0; column <= columns; ++column) {
                const float x = corner.x + size.x * float(column) / float(columns),
                            y = corner.y + size.y * float(row) / float(rows);
                mesh->vertices.Add({x, y, depth + std::sin(x * 1.7f) * std::cos(y * 1.3f)});
            }
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                const int first = row * (columns + 1) + column;
                for (int corner : {0, columns + 1, columns + 2, 0, columns + 2, 1})
                    mesh->triangles.Add(first + corner);
            }
        mesh->RecalculateNormals();
        return mesh;
    }

    static Ref<MeshRenderer> Show(Ref<Mesh> mesh, Ref<Material> material, Ref<SceneObject> parent) {
        auto renderer = SceneObject::Create("sheet", parent)->Add<MeshRenderer>();
        renderer->mesh = std::move(mesh);
        renderer->materials = {std::move(material)};
        return renderer;
    }

    /// The processor time that the whole process has taken, every thread of the driver's too.
    static double ProcessorSeconds() {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
    }

    /// Pixels in which two pictures differ.
    static int Differing(const Bitmap& a, const Bitmap& b) {
        if (a.width != b.width || a.height != b.height)
            return -1;
        int differing = 0;
        for (size_t index = 0; index < a.pixels.size(); ++index)
            differing += a.pixels[index] != b.pixels[index];
        return differing;
    }
};

TEST_F(FrameInTwoParts, EveryPictureIsTheSameToTheByteAsOneThreadDrawsIt) {
    // Sheets side by side across the whole screen, each a part that lies on one side of the column or across it, and
    // a second layer that passes through the first; a translucent pane across the middle, a hull drawn by its back
    // faces as an outline is, and a render texture of the same scene. The camera's background is cleared to.
    const auto scene = SceneObject::Create("scene");
    const Color SHADES[] = {RED, GREEN, WHITE, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}};
    for (int tile = 0; tile < 6; ++tile)
        for (int row = 0; row < 2; ++row)
            Show(Sheet({-9 + 3 * float(tile), -4 + 4 * float(row)}, {3, 4}, 16, 14, 2), Lit(SHADES[tile]), scene);
    Show(Sheet({-8, -3}, {16, 6}, 40, 12, 2.3f), Lit({0.5f, 0.5f, 1}), scene);
    auto outline = Lit({0.1f, 0.1f, 0.1f});
    outline->cull = FaceCull::Front;
    Show(Sheet({-2, -2}, {4, 4}, 12, 12, 1.5f), outline, scene);
    const auto pane = Show(Mesh::Quad({6, 3}), Lit({1, 1, 1, 0.5f}, 3000), scene);
    pane->SetPosition({0, 0, 1});
    auto target = RenderTexture::Create(64, 48);
    auto studio = AddCamera();
    studio->orthographic = false;
    studio->targetTexture = target;
    studio->SetPosition({1, 0, -8});
    auto flat = Square(GREEN, {0, 0, 0}, 4);
    flat->Owner()->SetActive(false);

    struct Seen {
        Bitmap screen, target;
        int triangles = 0;
    };
    const auto play = [&](const char* threads) {
        setenv("QUORBEL_DRAWING_THREADS", threads, 1);
        std::vector<Seen> seen;
        const auto look = [&](DrawStats stats) {
            seen.push_back({Display::Capture(), target->Pixels(), stats.triangles});
        };
        scene->SetActive(true);
        pane->SetPosition({0, 0, 1});
        Display::Invalidate();
        look(Display::Draw());
        // Redrawn in part: the pane across the column, then at the left alone, then back.
        for (const float x : {0.5f, -6.0f, 0.0f}) {
            pane->SetPosition({x, 0.5f, 1});
            look(Display::Draw());
        }
        // A flat frame between large ones, and the whole screen again.
        scene->SetActive(false);
        flat->Owner()->SetActive(true);
        look(Display::Draw());
        flat->Owner()->SetActive(false);
        scene->SetActive(true);
        for (int frame = 0; frame < 4; ++frame) {
            camera->SetPosition({0.4f * float(frame), 0, -10});
            look(Display::Draw());
        }
        // Farther back, so that what a part kept of the depth before, nearer everywhere, would hide all.
        for (const float z : {-11.0f, -12.0f}) {
            camera->SetPosition({0, 0, z});
            look(Display::Draw());
        }
        camera->SetPosition({0, 0, -10});
        return seen;
    };

    const std::vector<Seen> one = play("1"), two = play("2");
    ASSERT_EQ(one.size(), two.size());
    EXPECT_GT(one.front().triangles, 6000);
    for (size_t frame = 0; frame < one.size(); ++frame) {
        EXPECT_EQ(Differing(one[frame].screen, two[frame].screen), 0) << frame;
        EXPECT_EQ(Differing(one[frame].target, two[frame].target), 0) << frame;
    }
    EXPECT_FALSE(log.Has("drawn by one thread"));
}

TEST_F(FrameInTwoParts, ARenderTextureDrawnInTheFrameIsShownFinishedOnTheLeft) {
    // Squares over the whole of the studio's view, a new colour in each frame, and the texture on a panel at the left
    // of the screen, whose large sheet lies at its right: the device takes longer to hand its part over than the
    // second thread, whose part the driver would then often fill first.
    Screen::Resize(640, 320);
    auto target = RenderTexture::Create(512, 512);
    auto studio = AddCamera();
    studio->targetTexture = target;
    studio->SetPosition({100, 0, -10});
    std::vector<Ref<SpriteRenderer>> layers;
    for (int layer = 0; layer < 20; ++layer)
        layers.push_back(Square(CLEAR, {100, 0, 0}, 30));
    const auto scene = SceneObject::Create("scene");
    Show(Sheet({0, -4}, {9, 8}, 160, 120, 2), Lit(WHITE), scene);
    Show(Mesh::Quad({6, 6}), Material::Create(target), scene)->SetPosition({-5, 0, 1});

    const auto play = [&](const char* threads) {
        setenv("QUORBEL_DRAWING_THREADS", threads, 1);
        std::vector<Bitmap> seen;
        for (int frame = 0; frame < 24; ++frame) {
            for (const auto& layer : layers)
                layer->color = frame % 2 ? Color{0, 1, 0, 0.2f} : Color{1, 0, 1, 0.2f};
            Display::Invalidate();
            seen.push_back(Display::Capture());
        }
        return seen;
    };
    const std::vector<Bitmap> one = play("1"), two = play("2");
    EXPECT_GT(Differing(one[0], one[1]), 1000);
    for (size_t frame = 0; frame < one.size(); ++frame)
        EXPECT_EQ(Differing(one[frame], two[frame]), 0) << frame;
}

TEST_F(FrameInTwoParts, AScreenMadeAnewIsDrawnIntoWholeThoughItsPictureHasTheNameOfTheOld) {
    // A driver may give a texture the name of one deleted; this one does where asked to.
    Display::Close();
    setenv("force_gl_names_reuse", "true", 1);
    Show(Sheet({-9, -4}, {18, 8}, 60, 40, 2), Lit(WHITE), SceneObject::Create("scene"));
    const auto play = [&](const char* threads) {
        setenv("QUORBEL_DRAWING_THREADS", threads, 1);
        std::vector<Bitmap> seen;
        for (int width : {200, 256, 200}) {
            Screen::Resize(width, 100);
            seen.push_back(Display::Capture());
            // And the next into the same picture, where the second context's framebuffer is no longer new.
            Display::Invalidate();
            seen.push_back(Display::Capture());
        }
        return seen;
    };
    const std::vector<Bitmap> one = play("1"), two = play("2");
    for (size_t frame = 0; frame < one.size(); ++frame)
        EXPECT_EQ(Differing(one[frame], two[frame]), 0) << frame;
    Display::Close();
    unsetenv("force_gl_names_reuse");
}

TEST_F(FrameInTwoParts, TheSecondThreadStopsLookingForAFrameThatIsDrawnWhole) {
    const auto sheet = Show(Sheet({-9, -4}, {18, 8}, 60, 40, 2), Lit(WHITE), SceneObject::Create("scene"));
    setenv("QUORBEL_DRAWING_THREADS", "2", 1);
    Display::Invalidate();
    Display::Draw();
    // A flat frame after the large one, which the second thread is woken for, and then nothing to draw.
    sheet->Owner()->SetActive(false);
    Square(GREEN);
    Display::Draw();
    Display::Finish();

    const double before = ProcessorSeconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_LT(ProcessorSeconds() - before, 0.05);
}

TEST_F(FrameInTwoParts, FinishWaitsUntilTheSecondThreadsPartIsFilledToo) {
    Display::Close();
    Screen::Resize(1280, 720);
    // Triangles enough for a large frame at the right, and at the left panes over each other, which take the driver
    // far longer to fill than the right part: what is still filled once Finish returns would be the left part.
    const auto scene = SceneObject::Create("scene");
    Show(Sheet({1, -4}, {8, 8}, 60, 40, 2), Lit(WHITE), scene);
    for (int pane = 0; pane < 300; ++pane)
        Show(Mesh::Quad({8, 10}), Lit({1, 1, 1, 0.02f}, 3000), scene)
            ->SetPosition({-5.5f, 0, 1.5f - 0.001f * float(pane)});
    setenv("QUORBEL_DRAWING_THREADS", "2", 1);
    Display::Invalidate();
    Display::Draw();
    Display::Finish();
    const double before = ProcessorSeconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_LT(ProcessorSeconds() - before, 0.03);
    EXPECT_TRUE(log.Has("two threads from now on"));
}

TEST_F(FrameInTwoParts, TheSecondThreadGoesOnceNoLargeFrameHasComeForAWhileAndComesBackWithTheNext) {
    const auto sheet = Show(Sheet({-9, -4}, {18, 8}, 60, 40, 2), Lit(WHITE), SceneObject::Create("scene"));
    setenv("QUORBEL_DRAWING_THREADS", "1", 1);
    const Bitmap whole = Display::Capture();
    // Made now, or by a test before on the same display.
    setenv("QUORBEL_DRAWING_THREADS", "2", 1);
    Display::Invalidate();
    Display::Draw();

    // A flat game after the one in perspective.
    sheet->Owner()->SetActive(false);
    auto flat = Square(GREEN);
    for (int frame = 0; frame < 320 && !log.Has("one thread again"); ++frame) {
        flat->Owner()->SetPosition({float(frame % 7), 0});
        Display::Draw();
    }
    EXPECT_TRUE(log.Has("one thread again"));

    flat->Owner()->SetActive(false);
    sheet->Owner()->SetActive(true);
    log.Clear();
    Display::Invalidate();
    EXPECT_EQ(Differing(Display::Capture(), whole), 0);
    EXPECT_TRUE(log.Has("two threads from now on"));
}

TEST_F(FrameInTwoParts, FramesDrawnOneAtATimeAreDrawnByOneThreadWithoutTheSecondContext) {
    Show(Sheet({-9, -4}, {18, 8}, 60, 40, 2), Lit(WHITE), SceneObject::Create("scene"));
    setenv("QUORBEL_DRAWING_THREADS", "1", 1);
    const Bitmap whole = Display::Capture();
    setenv("QUORBEL_DRAWING_THREADS", "2", 1);
    Display::Invalidate();
    Display::Draw();

    // As over a game's ending.
    struct OneAtATime {
        OneAtATime() { Display::DrawOneFrameAtATime(true); }
        ~OneAtATime() { Display::DrawOneFrameAtATime(false); }
    };
    {
        const OneAtATime ending;
        log.Clear();
        Display::Invalidate();
        EXPECT_EQ(Differing(Display::Capture(), whole), 0);
        EXPECT_TRUE(log.Has("one thread again"));
        log.Clear();
        Display::Invalidate();
        Display::Capture();
        EXPECT_FALSE(log.Has("two threads from now on"));
    }
    Display::Invalidate();
    EXPECT_EQ(Differing(Display::Capture(), whole), 0);
    EXPECT_TRUE(log.Has("two threads from now on"));
}

TEST_F(FrameInTwoParts, FramesThatComeBackToBackMakeNoSecondContextWhereTheSetUpIsShortOfTheLoopsFrame) {
    // Without a second context from a test before.
    Display::Close();
    Screen::Resize(640, 320);
    // Drawn as fast as they can be, frames come sooner than the loop asks for them, and the set-up of each, a few
    // milliseconds, is much of their own time; but a small share of a frame of the loop.
    Show(Sheet({-9, -4}, {18, 8}, 100, 67, 2), Lit(WHITE), SceneObject::Create("scene"));
    for (int frame = 0; frame < 60; ++frame) {
        Display::Invalidate();
        Display::Draw();
    }
    EXPECT_FALSE(log.Has("two threads from now on"));
}

TEST_F(FrameInTwoParts, AWindowsFirstFrameMakesTheSecondContextBesideTheCompilerMadeAhead) {
    // The window's start makes the driver's compiler in a context of its own, on the surface that the second context
    // takes: a first frame that wants two threads at once must not find it taken.
    const OffscreenWindows offscreen;
    Display::Close();
    Display::OpenWindow("test");
    Show(Sheet({-9, -4}, {18, 8}, 60, 40, 2), Lit(WHITE), SceneObject::Create("scene"));
    setenv("QUORBEL_DRAWING_THREADS", "2", 1);
    Display::Draw();
    Display::Finish();
    EXPECT_TRUE(log.Has("two threads from now on"));
    EXPECT_FALSE(log.Has("drawn by one thread"));
    Display::Close();
}

}
}
