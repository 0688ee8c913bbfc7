#include "tests/engine/render/drawing_fixture.h"

#include <cmath>

namespace Quorbel {
namespace {

/// Solid balls of fine faces in perspective over a long floor, whose box comes nearest, so that they are planned
/// nearest first and put in their order of drawing after; and a flat camera over them that may show an opaque band.
/// Each frame is set against the same frame drawn whole, on a screen large enough that most of their faces are sent.
class DrawingAhead : public DrawingTest {
protected:
    DrawingAhead() : DrawingTest({.width = 640, .height = 360}) {
        camera->orthographic = false;
        camera->cullingMask = 1;
        key->Owner()->SetEuler({20, 30, 0});
        for (int at = 0; at < 6; ++at) {
            auto ball = SceneObject::Create("ball")->Add<MeshRenderer>();
            ball->mesh = Ball();
            ball->materials = {Solid({0.15f * float(at), 1 - 0.15f * float(at), 0.5f})};
            ball->SetPosition({-7.5f + 3 * float(at), float(at % 2) - 0.5f, 6 + 1.5f * float(at)});
            balls.push_back(ball);
        }
        floor->mesh = Mesh::Quad({60, 60});
        floor->materials = {Solid({0.6f, 0.5f, 0.3f})};
        floor->Owner()->SetPosition({0, -2, 28});
        floor->Owner()->SetEuler({90, 0, 0});

        ui->overlay = true;
        ui->clear = CameraClear::Depth;
        ui->cullingMask = 1 << 5;
        camera->stack.Add(ui);
        band->Owner()->layer = 5;
        band->Owner()->SetActive(false);
        Display::CompareWithWhole(true);
    }
    ~DrawingAhead() override { Display::CompareWithWhole(false); }

    static Ref<Material> Solid(Color color) {
        auto material = Lit(color);
        material->cull = FaceCull::Back;
        return material;
    }

    /// Moves the camera on, as a drive's does.
    void Move() {
        ++m_moves;
        camera->SetPosition({0.05f * float(m_moves), 0.02f * float(m_moves), -10 + 0.1f * float(m_moves)});
        camera->Owner()->SetEuler({1.5f, 0.5f * float(m_moves), 0});
    }

    /// Draws the frame, which must be the same to the bit as drawn whole, and plans it again unchanged, which draws
    /// nothing, as a bench's frames are drawn.
    DrawStats Drawn(const std::string& what) {
        const DrawStats stats = Display::Draw();
        EXPECT_EQ(stats.differingDrawn.pixels, 0) << what << ", by " << stats.differingDrawn.most;
        EXPECT_EQ(stats.differingKept.pixels, 0) << what << ", by " << stats.differingKept.most;
        const DrawStats again = Display::Draw();
        EXPECT_FALSE(again.drawn) << what;
        EXPECT_EQ(again.trianglesAhead, 0) << what;
        return stats;
    }

    Ref<Light> key = SceneObject::Create("key")->Add<Light>();
    std::vector<Ref<MeshRenderer>> balls;
    Ref<MeshRenderer> floor = SceneObject::Create("floor")->Add<MeshRenderer>();
    Ref<Camera> ui = AddCamera();
    Ref<SpriteRenderer> band = Show(Stored(Bitmap(20, 4, Pixel::From(RED))), {0, -3, 0}, 20);

private:
    int m_moves = 0;
};

TEST_F(DrawingAhead, AMovingViewIsDrawnAheadAsItIsPlannedAndComesOutTheSameAsDrawnWhole) {
    Drawn("the first frame");
    int wentOn = 0;
    for (int frame = 0; frame < 8; ++frame) {
        Move();
        const DrawStats stats = Drawn(Format("frame {}", frame));
        // The first frame that moves has no area of the view drawn again before it to draw ahead into; the others
        // hand theirs over in several runs, and let the driver fill the first of them while the rest is planned.
        if (frame > 0) {
            EXPECT_GT(stats.trianglesAhead, 3000) << frame;
            EXPECT_GT(stats.trianglesFilledAhead, 0) << frame;
            EXPECT_LT(stats.trianglesFilledAhead, stats.trianglesAhead) << frame;
        }
        wentOn += stats.wentOnAhead;
    }
    EXPECT_GE(wentOn, 6);
    // A view that stands still while something else in it moves is not drawn ahead.
    balls[2]->SetPosition(balls[2]->Position() + Vec3{0.3f, 0, 0});
    const DrawStats still = Drawn("a ball moved");
    EXPECT_TRUE(still.drawn);
    EXPECT_EQ(still.trianglesAhead, 0);
}

TEST_F(DrawingAhead, WhereTheFrameDrawsTheViewOtherwiseThanThePictureBeforeTheAreaDrawnAheadComesOutTheSame) {
    struct Change {
        const char* what;
        std::function<void()> change, back;
    };
    const Vec3 near = balls[0]->Position();
    const Rect whole = camera->viewport;
    const Change changes[] = {
        {"the view's area shrinks to its left half", [&] { camera->viewport = {0, 0, 0.5f, 1}; },
         [&] { camera->viewport = whole; }},
        {"an opaque band appears over part of it", [&] { band->Owner()->SetActive(true); },
         [&] { band->Owner()->SetActive(false); }},
        {"the band moves up into it",
         [&] {
             band->Owner()->SetActive(true);
             band->SetPosition({0, 1, 0});
         },
         [&] {
             band->Owner()->SetActive(false);
             band->SetPosition({0, -3, 0});
         }},
        {"a ball comes near and fills much of the view", [&] { balls[0]->SetPosition({0, 0, -6}); },
         [&] { balls[0]->SetPosition(near); }},
        {"the solid parts are all gone",
         [&] {
             floor->Owner()->SetActive(false);
             for (auto& ball : balls)
                 ball->Owner()->SetActive(false);
         },
         [&] {
             floor->Owner()->SetActive(true);
             for (auto& ball : balls)
                 ball->Owner()->SetActive(true);
         }},
        {"the camera stands still", [] {}, [] {}},
        {"the screen grows taller", [] { Screen::Resize(640, 400); }, [] { Screen::Resize(640, 360); }},
        {"the picture kept is forgotten", [] { Display::Invalidate(); }, [] {}},
        {"frames are drawn one at a time", [] { Display::DrawOneFrameAtATime(true); },
         [] { Display::DrawOneFrameAtATime(false); }},
    };
    for (const Change& change : changes) {
        Move();
        Drawn(Format("before {}", change.what));
        Move();
        Drawn(Format("just before {}", change.what));
        // As it comes, and the next frame, where what changed stays as it is and the last frame's area may hold
        // more than what is drawn again.
        const bool moves = change.what != std::string("the camera stands still");
        if (moves)
            Move();
        change.change();
        Drawn(change.what);
        if (moves)
            Move();
        Drawn(Format("{}, held", change.what));
        Move();
        change.back();
        Drawn(Format("after {}", change.what));
    }
}

/// A solid part that reads the pixels of a render texture as it is planned, as a drawable may: the device reads them
/// back while the rest of the frame is planned, between the runs drawn ahead.
class Peeking : public MeshRenderer {
public:
    Ref<RenderTexture> target;

    void DrawPart(DrawList& out, int part) override {
        (void)target->Pixels();
        MeshRenderer::DrawPart(out, part);
    }
};

TEST_F(DrawingAhead, APictureReadBackAsTheViewIsPlannedLeavesWhatIsDrawnAheadAfterItOnTheScreen) {
    auto target = RenderTexture::Create(40, 40);
    auto studio = AddCamera();
    studio->targetTexture = target;
    studio->cullingMask = 1 << 6;
    studio->SetPosition({100, 0, -10});
    auto model = Square(RED, {100, 0, 0}, 5);
    model->Owner()->layer = 6;
    // The farthest, planned last, whose run goes to the device once its pixels are read back.
    auto far = SceneObject::Create("far")->Add<Peeking>();
    far->target = target;
    far->mesh = Ball();
    far->materials = {Solid({0.9f, 0.2f, 0.9f})};
    far->SetPosition({1, 0, 16});
    Drawn("the first frame");
    for (int frame = 0; frame < 4; ++frame) {
        Move();
        // The studio draws its picture anew each frame, so that it is read back each frame.
        model->SetPosition({100 + 0.1f * float(frame % 2), 0, 0});
        const DrawStats stats = Drawn(Format("frame {}", frame));
        if (frame > 0)
            EXPECT_TRUE(stats.wentOnAhead) << frame;
    }
}

}
}
