/*
 * Checks that planning a picture gives the same result whether helper threads took work ahead or
 * not. Street builds a scene and plans it on demand, and Shown copies out of each plan what can be
 * compared. Both tests run the same changes through two streets, one after the other on the
 * fixture's camera: the first with nothing taken ahead, as the reference, the second with
 * everything offered to the helpers. The pictures are then compared by position, so both runs must
 * start from the same scene and apply the same changes in the same order.
 */
#include "tests/engine/render/drawing_fixture.h"

#include "engine/core/helper_threads.h"
#include "engine/render/plan/plan.h"
#include "engine/render/plan/stage.h"
#include "engine/render/skinned_mesh.h"
#include "tests/support/held_helpers.h"

#include <chrono>
#include <cstring>
#include <limits>
#include <thread>

namespace Quorbel {
namespace {

using namespace Drawing;

/// A plan as it shows: everything but what tells its pieces from those of other plans, whose stamps differ from
/// scene to scene.
struct Shown {
    std::vector<PlanVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Piece> pieces;
    std::vector<std::vector<Vertex>> kept;
    std::vector<Mat4> keptPlaces, views;

    explicit Shown(const Plan& plan) : vertices(plan.vertices), indices(plan.indices), pieces(plan.pieces) {
        for (Piece& piece : pieces)
            piece.hash = piece.hashAsHandedOver = piece.hashBeforePaint = 0;
        // The vertices are copied out rather than pointed to, so that neither the next planning
        // into the same plan nor a later change to them alters a picture already noted.
        for (const KeptDraw& draw : plan.kept) {
            kept.push_back(draw.vertices->Vertices());
            keptPlaces.push_back(draw.localToWorld);
        }
        views = plan.views;
    }

    template <class T>
    static bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
        // Compares bits, not values: 0 and -0 differ, and a NaN equals itself. The check for empty
        // keeps memcmp from being given the null pointer that an empty vector may return.
        return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
    }
    static bool SamePieces(const std::vector<Piece>& a, const std::vector<Piece>& b) {
        if (a.size() != b.size())
            return false;
        for (size_t at = 0; at < a.size(); ++at) {
            const Piece &p = a[at], &q = b[at];
            // `kept` and `view` are positions in the plan's lists, so they mean the same in both
            // plans only because operator== compares those lists as well.
            if (!(p.state == q.state) || p.texture != q.texture || p.bounds != q.bounds || p.cover != q.cover ||
                p.firstVertex != q.firstVertex || p.vertexCount != q.vertexCount || p.firstIndex != q.firstIndex ||
                p.indexCount != q.indexCount || p.kept != q.kept || p.view != q.view || p.flat != q.flat)
                return false;
        }
        return true;
    }
    bool operator==(const Shown& other) const {
        bool same = SameBits(vertices, other.vertices) && indices == other.indices &&
                    SamePieces(pieces, other.pieces) && SameBits(keptPlaces, other.keptPlaces) &&
                    SameBits(views, other.views) && kept.size() == other.kept.size();
        // The sizes were found equal above, and `same` ends the loop at the first difference, so
        // other.kept is never read past its end.
        for (size_t at = 0; same && at < kept.size(); ++at)
            same = SameBits(kept[at], other.kept[at]);
        return same;
    }
};

/// Balls of fine faces in perspective, lit and solid, some sharing a mesh, behind a wall that hides some of them, and
/// two that their bones bend, which the helpers may bend.
struct Street {
    // The members' own initialisers run before this body, so `shared` and `failing` already exist
    // when it uses them.
    explicit Street(Ref<Camera> seen) : camera(std::move(seen)) {
        for (int at = 0; at < 5; ++at) {
            auto renderer = SceneObject::Create("ball")->Add<MeshRenderer>();
            // Balls 0 to 2 share one mesh, while 3 and 4 have their own: recolouring the shared
            // mesh reaches three balls, moving the vertices of ball 4 only that one.
            renderer->mesh = at < 3 ? shared : Ball();
            auto material = Material::Create({}, Color{0.2f * float(at), 1 - 0.2f * float(at), 0.5f});
            material->solid = true;
            material->lit = true;
            material->cull = FaceCull::Back;
            renderer->materials = {material};
            // Ball 0 stands at (-6, 0, 8), ball 3 at (3, 1, 14) and ball 4 at (6, 0, 16), all
            // farther than the wall at z = 2 from a camera at z = -10.
            renderer->SetPosition({-6 + 3 * float(at), float(at % 2), 8 + 2 * float(at)});
            balls.push_back(renderer);
        }
        auto front = Material::Create({}, Color{0.9f, 0.9f, 0.9f});
        front->solid = true;
        wall = SceneObject::Create("wall")->Add<MeshRenderer>();
        wall->mesh = Mesh::Quad({4, 3});
        wall->materials = {front};
        wall->SetPosition({-4, 0, 2});
        // Stays disabled until the last step, so that the errors it causes are counted in that
        // step's pictures alone.
        failing->draw = [](DrawList&) { throw Error("fails"); };
        failing->SetEnabled(false);
        // A step turns this light, up to 47 degrees by picture 27. The second street would start
        // from there and differ from the first if the angle were not set back here.
        Light::Key()->Owner()->SetEuler({20, 30, 0});

        auto skin = Material::Create({}, Color{0.8f, 0.6f, 0.4f});
        skin->solid = true;
        skin->lit = true;
        skin->cull = FaceCull::Back;
        for (int each = 0; each < 2; ++each) {
            const Ref<Mesh> ball = Ball();
            auto bent = Make<SkinnedMesh>();
            bent->vertices = ball->vertices;
            bent->normals = ball->normals;
            bent->triangles = ball->triangles;
            bent->boneWeights = List<BoneWeight>::Filled(ball->vertices.Count(), BoneWeight{});
            const Vec3 at{2 + 3 * float(each), -1, 6};
            bones.push_back(SceneObject::Create("bone"));
            bones.back()->SetPosition(at);
            auto figure = SceneObject::Create("figure")->Add<SkinnedMeshRenderer>();
            figure->Owner()->SetPosition(at);
            figure->mesh = bent;
            figure->bones = {bones.back()};
            // Comes after the bone and the figure are placed and joined, so that the pose captured
            // is the unbent one from which the steps then turn the bone.
            figure->CaptureBindPoses();
            figure->materials = {skin};
            figures.push_back(figure);
        }
    }
    // Destroys at once, so that nothing of this street is left in the scene when the next one is
    // built. The camera belongs to the fixture and stays.
    ~Street() {
        for (const Ref<MeshRenderer>& ball : balls)
            ball->Owner()->DestroyNow();
        wall->Owner()->DestroyNow();
        failing->Owner()->DestroyNow();
        for (const Ref<SkinnedMeshRenderer>& figure : figures)
            figure->Owner()->DestroyNow();
        for (const Ref<SceneObject>& bone : bones)
            bone->DestroyNow();
    }

    /// The plan of the screen as it stands, with the helpers taking what they can ahead or not at all.
    Shown Planned(bool ahead) const {
        // LeastBytes hands out a reference to a setting that outlives this call, so the old value
        // is kept and put back after planning. At 0 no work is too small for the helpers; at the
        // largest size_t practically none is big enough.
        const size_t least = HelperThreads::LeastBytes();
        HelperThreads::LeastBytes() = ahead ? 0 : std::numeric_limits<size_t>::max();
        Stage().PlanScreen(plan);
        HelperThreads::LeastBytes() = least;
        return Shown(plan);
    }

    Ref<Camera> camera;
    // Given a colour for each vertex from the start, since the recolouring step writes to an
    // existing entry and takes the picture's number modulo their count, which must not be zero.
    Ref<Mesh> shared = [] {
        Ref<Mesh> ball = Ball();
        ball->colors = List<Color>::Filled(ball->vertices.Count(), Color{1, 1, 1});
        return ball;
    }();
    std::vector<Ref<MeshRenderer>> balls;
    Ref<MeshRenderer> wall;
    Ref<Sketched> failing = SceneObject::Create("failing")->Add<Sketched>();
    std::vector<Ref<SceneObject>> bones;
    std::vector<Ref<SkinnedMeshRenderer>> figures;
    // One plan serves all the pictures of a street, each planned over the one before. It is
    // mutable because Planned is const yet fills it.
    mutable Plan plan;
};

// Sets the fixture's camera to perspective and adds a light at the angle that Street also sets.
// `key` is initialised before the constructor's body, which can therefore turn it.
class PlanningAhead : public DrawingTest {
protected:
    PlanningAhead() {
        camera->orthographic = false;
        key->Owner()->SetEuler({20, 30, 0});
    }

    Ref<Light> key = SceneObject::Create("key")->Add<Light>();
};

TEST_F(PlanningAhead, APictureIsPlannedTheSameWhateverTheHelpersTookAheadAndWhateverChangedSince) {
    // Without helpers both runs would plan in the same way, and the comparison would show nothing.
    if (HelperThreads::Count() == 0)
        GTEST_SKIP() << "no helper threads on a machine of so few cores";
    // Each step changes the street between pictures, after the one before noted what to take ahead of the next: the
    // same street planned with nothing taken ahead, step by step, plans each picture the same. A step is planned for
    // four pictures, so that its parts are taken, made, and drawn from what is kept.
    const std::pair<const char*, std::function<void(Street&, int)>> STEPS[] = {
        {"the camera sways",
         [](Street& street, int picture) { street.camera->SetPosition({std::sin(float(picture)) * 0.5f, 0.5f, -10}); }},
        {"a ball moves", [](Street& street, int) { street.balls[1]->SetPosition({-2, 2, 9}); }},
        {"the shared mesh is recoloured where its colours lie",
         [](Street& street, int picture) { street.shared->colors[picture % street.shared->colors.Count()] = RED; }},
        {"a mesh's vertices move",
         [](Street& street, int picture) {
             // Runs for pictures 12 to 15, moving down on even and up on odd ones, so the mesh
             // changes each time but ends about where it began.
             for (Vec3& vertex : street.balls[4]->mesh->vertices)
                 vertex.y += 0.01f * float(picture % 2 ? 1 : -1);
         }},
        {"the bent balls bend",
         [](Street& street, int picture) {
             for (const Ref<SceneObject>& bone : street.bones)
                 bone->SetEuler({5.0f * float(picture), 10, 0});
         }},
        {"a bent ball bends and moves, the other stands",
         [](Street& street, int picture) {
             street.bones[0]->SetEuler({5.0f * float(picture), 10, 0});
             // For pictures 20 to 23 the height is -0.8, -1, -0.9 and -0.8, so the figure moves
             // before each of them, the first included.
             street.figures[0]->Owner()->SetPosition({2, -1 + 0.1f * float(picture % 3), 6});
         }},
        {"a ball's light changes",
         [](Street&, int picture) { Light::Key()->Owner()->SetEuler({20 + float(picture), 30, 0}); }},
        {"a ball goes", [](Street& street, int) { street.balls[3]->SetEnabled(false); }},
        {"nothing is drawn",
         [](Street& street, int) {
             // Turns off the balls and the wall; the two bent figures stay enabled.
             for (const Ref<MeshRenderer>& ball : street.balls)
                 ball->SetEnabled(false);
             street.wall->SetEnabled(false);
         }},
        {"all come back",
         [](Street& street, int) {
             // Also brings back ball 3, which an earlier step had turned off.
             for (const Ref<MeshRenderer>& ball : street.balls)
                 ball->SetEnabled(true);
             street.wall->SetEnabled(true);
         }},
        {"something drawn fails",
         [](Street& street, int) {
             street.failing->SetEnabled(true);
             street.wall->SetPosition({-4, 0.5f, 2});
         }},
    };
    const auto plans = [&](bool ahead) {
        const Street street(camera);
        std::vector<Shown> planned;
        // Counts on across the steps, from 0 to 43, so a step's values depend on its place in the
        // list: adding or moving one shifts those of the steps after it.
        int picture = 0;
        for (const auto& [what, step] : STEPS)
            for (int time = 0; time < 4; ++time, ++picture) {
                step(const_cast<Street&>(street), picture);
                planned.push_back(street.Planned(ahead));
            }
        return planned;
    };
    const std::vector<Shown> inOrder = plans(false);
    // One error for each of the last step's four pictures. The log is cleared so that the second
    // run is counted from zero.
    EXPECT_EQ(log.Errors().size(), 4u);
    log.Clear();
    const std::vector<Shown> ahead = plans(true);
    EXPECT_EQ(log.Errors().size(), 4u);
    log.Clear();
    ASSERT_EQ(inOrder.size(), ahead.size());
    // Picture 26, for example, is reported as step 26 / 4 = 6, the light's, and picture 2 of it.
    for (size_t at = 0; at < ahead.size(); ++at)
        EXPECT_TRUE(ahead[at] == inOrder[at]) << STEPS[at / 4].first << ", picture " << at % 4;
    // Guards against two runs that agree because they planned next to nothing: the first picture
    // must have several pieces, and the third must already draw kept vertices.
    EXPECT_GT(inOrder.front().pieces.size(), 2u);
    EXPECT_FALSE(inOrder[2].kept.empty());
}

// Under a load the helpers may get no core until long after the planning has come to the end of its picture: it takes
// what they have not begun itself and goes on, never waiting for them, and plans the same.
TEST_F(PlanningAhead, APictureIsPlannedWithoutWaitingForHelpersThatHaveNotBegun) {
    if (HelperThreads::Count() == 0)
        GTEST_SKIP() << "no helper threads on a machine of so few cores";
    const auto plans = [&](bool ahead) {
        const Street street(camera);
        std::vector<Shown> planned;
        for (int picture = 0; picture < 4; ++picture) {
            street.camera->SetPosition({0.1f * float(picture), 0.5f, -10});
            planned.push_back(street.Planned(ahead));
        }
        return planned;
    };
    // The reference is planned before the helpers are held.
    const std::vector<Shown> inOrder = plans(false);

    HeldHelpers helpers;
    const std::vector<Shown> held = plans(true);
    // Asked before LetGo, while the helpers are still held, so that it speaks of the planning
    // alone.
    EXPECT_FALSE(helpers.RanOut()) << "the planning waited for the helpers";
    helpers.LetGo();
    ASSERT_EQ(held.size(), inOrder.size());
    for (size_t at = 0; at < held.size(); ++at)
        EXPECT_TRUE(held[at] == inOrder[at]) << "picture " << at;
}

}
}
