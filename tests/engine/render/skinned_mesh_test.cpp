#include "engine/animation/animation.h"
#include "engine/core/helper_threads.h"
#include "tests/engine/render/drawing_fixture.h"
#include "tests/support/draw_catcher.h"

#include <cstring>
#include <set>

namespace Quorbel {
namespace {

constexpr float NEAR = 1e-4f;

void ExpectNear(Vec3 seen, Vec3 wanted) {
    EXPECT_LT(Vec3::Distance(seen, wanted), NEAR) << seen.x << " " << seen.y << " " << seen.z;
}

/// A bar from x 0 to 4 and y -0.5 to 0.5 in three squares: the bone "hip" holds the first, the bone "knee" (at x 2)
/// the last, and the middle pair of edges is shared half and half.
Ref<SkinnedMesh> Bar() {
    auto bar = Make<SkinnedMesh>();
    for (float x : {0.0f, 1.5f, 2.5f, 4.0f})
        bar->vertices.AddAll({Vec3{x, -0.5f, 0}, Vec3{x, 0.5f, 0}});
    for (int column = 0; column < 3; ++column) {
        const int a = column * 2;
        bar->triangles.AddAll({a, a + 1, a + 3, a, a + 3, a + 2});
    }
    const BoneWeight hip{0, 0, 0, 0, 1, 0, 0, 0}, knee{1, 0, 0, 0, 1, 0, 0, 0}, both{0, 1, 0, 0, 0.5f, 0.5f, 0, 0};
    bar->boneWeights = {hip, hip, both, both, knee, knee, knee, knee};
    return bar;
}

/// A character: "figure" with the bones "hip" and, 2 to the right, "knee" below it.
struct Figure {
    Ref<SceneObject> root = SceneObject::Create("figure");
    Ref<SceneObject> hip = SceneObject::Create("hip", root);
    Ref<SceneObject> knee = SceneObject::Create("knee", hip);
    Ref<SkinnedMeshRenderer> body = SceneObject::Create("body", root)->Add<SkinnedMeshRenderer>();

    Figure() {
        knee->SetLocalPosition({2, 0, 0});
        body->mesh = Bar();
        body->bones = {hip, knee};
        body->CaptureBindPoses();
    }
};

struct Skinning : testing::Test {
    Engine engine;
    LogCapture log;
    Figure figure;

    void TearDown() override { EXPECT_TRUE(log.Errors().empty()); }
};

TEST_F(Skinning, BonesBendTheVerticesAndShareTheOnesBetween) {
    const Mesh& rest = figure.body->Deformed();
    ExpectNear(rest.vertices[7], {4, 0.5f, 0});

    // The bent copy is a plain mesh of the vertices and normals alone: the shared one keeps the triangles, and its
    // bones and shapes, which the bending reads from there.
    EXPECT_EQ(dynamic_cast<const SkinnedMesh*>(&rest), nullptr);
    EXPECT_EQ(rest.vertices.Count(), figure.body->mesh->vertices.Count());
    EXPECT_TRUE(rest.triangles.Empty() && rest.levels.Empty() && rest.uvs.Empty() && rest.colors.Empty());

    figure.knee->SetLocalEuler({0, 0, 90});
    const Mesh& bent = figure.body->Deformed();
    ExpectNear(bent.vertices[6], {2.5f, 2, 0});  // (4, -0.5) turned a quarter about (2, 0)
    ExpectNear(bent.vertices[1], {0, 0.5f, 0});  // held by the hip alone
    ExpectNear(bent.vertices[2], {2, -0.5f, 0}); // half way between where each bone would take it

    // Moving the whole figure moves the mesh's object too, so that nothing bends further.
    figure.root->SetPosition({5, 3, 1});
    figure.root->SetEuler({0, 30, 0});
    ExpectNear(figure.body->Deformed().vertices[6], {2.5f, 2, 0});
    // The mesh's own object plays no part: the bones alone place the vertices in the world.
    figure.body->Owner()->SetLocalPosition({-7, 2, 0});
    ExpectNear(figure.body->Owner()->ToWorld(figure.body->Deformed().vertices[6]), figure.knee->ToWorld({2, -0.5f, 0}));
}

TEST_F(Skinning, ABendFollowsTheBindPosesAndWhichBonesThereAreAsWellAsWhereTheyStand) {
    ExpectNear(figure.body->Deformed().vertices[6], {4, -0.5f, 0});
    // Nothing stands elsewhere: the knee's bind pose alone has it hold the mesh as if it stood a step to the left.
    const Ref<SkinnedMesh> bar = figure.body->SharedMesh();
    bar->bindPoses[1] = Mat4::Compose({-1, 0, 0}) * bar->bindPoses[1];
    ExpectNear(figure.body->Deformed().vertices[6], {3, -0.5f, 0});
    // Another knee, two up from the first.
    const Ref<SceneObject> other = SceneObject::Create("other", figure.hip);
    other->SetLocalPosition({2, 2, 0});
    figure.body->bones = {figure.hip, other};
    ExpectNear(figure.body->Deformed().vertices[6], {3, 1.5f, 0});
    // None: the vertices that it holds stay where the mesh has them.
    figure.body->bones = {figure.hip, Ref<SceneObject>()};
    ExpectNear(figure.body->Deformed().vertices[6], {4, -0.5f, 0});
}

TEST_F(Skinning, BendingManyAtOnceBendsEachAsItWouldBendAlone) {
    // Enough figures to share out, each bent at rest and then posed its own way but the first, which stands still.
    std::vector<std::unique_ptr<Figure>> figures;
    std::vector<SkinnedMeshRenderer*> renderers;
    std::vector<const Mesh*> copies;
    for (int at = 0; at < 12; ++at) {
        Figure& figure = *figures.emplace_back(std::make_unique<Figure>());
        figure.body->materials = {Material::Create()};
        copies.push_back(&figure.body->Deformed());
        figure.body->PartBounds(0);
        figure.knee->SetLocalEuler({0, 0, 10.0f * float(at)});
        figure.root->SetPosition({float(at), 0, 0});
        renderers.push_back(figure.body.Get());
    }
    const size_t least = HelperThreads::LeastBytes();
    HelperThreads::LeastBytes() = 0;
    const SkinnedMeshRenderer::Bent bent = SkinnedMeshRenderer::BendAll(renderers);
    HelperThreads::LeastBytes() = least;
    for (int at = 0; at < 12; ++at) {
        // Each copy is bent by then, to the bit as a figure alone in that pose bends.
        Figure alone;
        alone.knee->SetLocalEuler({0, 0, 10.0f * float(at)});
        alone.root->SetPosition({float(at), 0, 0});
        const PackedList<Vec3> bent = copies[size_t(at)]->vertices, wanted = alone.body->Deformed().vertices;
        ASSERT_EQ(bent.Count(), wanted.Count());
        EXPECT_EQ(std::memcmp(bent.Data(), wanted.Data(), bent.size() * sizeof(Vec3)), 0) << at;
        EXPECT_EQ(&figures[size_t(at)]->body->Deformed(), copies[size_t(at)]);
        // And so is the box round its part.
        alone.body->materials = {Material::Create()};
        const Bounds box = *figures[size_t(at)]->body->PartBounds(0), own = *alone.body->PartBounds(0);
        EXPECT_EQ(std::memcmp(&box, &own, sizeof box), 0) << at;
    }
    ExpectNear(copies[9]->vertices[6], {2.5f, 2, 0}); // (4, -0.5) turned a quarter about (2, 0)
}

// Meshes that follow the same bones, bent one after another, as a dressed figure's are: each by its own bind poses and
// from where its own object stands, and those whose are the same alike, to the bit.
TEST_F(Skinning, MeshesOnTheSameBonesBendEachByItsOwnBindPosesAndPlace) {
    const auto wearing = [&](const char* name) {
        auto renderer = SceneObject::Create(name, figure.root)->Add<SkinnedMeshRenderer>();
        renderer->mesh = Bar();
        renderer->bones = {figure.hip, figure.knee};
        renderer->CaptureBindPoses();
        return renderer;
    };
    const Ref<SkinnedMeshRenderer> same = wearing("same"), shifted = wearing("shifted"), moved = wearing("moved"),
                                   again = wearing("again");
    // Held as if the knee stood a step to the left; and the mesh's object two up, its vertices placed from there.
    const Ref<SkinnedMesh> bar = shifted->SharedMesh();
    bar->bindPoses[1] = Mat4::Compose({-1, 0, 0}) * bar->bindPoses[1];
    for (int step = 0; step < 2; ++step) {
        figure.knee->SetLocalEuler({0, 0, 90.0f - 45.0f * float(step)});
        moved->Owner()->SetLocalPosition({0, 2.0f + float(step), 0});
        const SkinnedMeshRenderer* const renderers[] = {figure.body.Get(), same.Get(), shifted.Get(), moved.Get(),
                                                        again.Get()};
        const SkinnedMeshRenderer::Bent bent = SkinnedMeshRenderer::BendAll(
            std::span(const_cast<SkinnedMeshRenderer* const*>(renderers), std::size(renderers)));
        const Vec3 knee = figure.knee->Position();
        // (4, -0.5), two along the knee's way and half a unit to its right, or one along where held a step left.
        const Vec3 along = figure.knee->Rotation() * Vec3{1, 0, 0}, right = figure.knee->Rotation() * Vec3{0, -1, 0};
        ExpectNear(figure.body->Deformed().vertices[6], knee + along * 2 + right * 0.5f);
        ExpectNear(shifted->Deformed().vertices[6], knee + along * 1 + right * 0.5f);
        ExpectNear(moved->Deformed().vertices[6], knee + along * 2 + right * 0.5f - Vec3{0, 2.0f + float(step), 0});
        for (const SkinnedMeshRenderer* alike : {same.Get(), again.Get()}) {
            const PackedList<Vec3>&seen = alike->Deformed().vertices, &wanted = figure.body->Deformed().vertices;
            ASSERT_EQ(seen.Count(), wanted.Count());
            EXPECT_EQ(std::memcmp(seen.Data(), wanted.Data(), seen.size() * sizeof(Vec3)), 0) << step;
        }
    }
}

// Two figures of one mesh of two parts, bent together picture after picture as the stage bends them, each step
// changing what a bend reads: each copy is bent as a figure bent alone in its pose, and the box round each part is that
// of the vertices that the part's triangles name, whatever the mesh named before; once the picture's bends go, a pose
// is looked at again.
TEST_F(Skinning, BendsStandForTheirPictureAloneAndEachPartsBoxIsOfWhatItsTrianglesNameNow) {
    Figure other;
    const Ref<SkinnedMesh> shared = figure.body->SharedMesh();
    other.body->mesh = shared;
    shared->subMeshes = {{"hip", 0, 6}, {"rest", 6, 12}};
    for (Figure* each : {&figure, &other})
        each->body->materials = {Material::Create(), Material::Create()};
    other.root->SetPosition({0, 3, 0});
    const auto bentTogether = [&] {
        std::vector<SkinnedMeshRenderer*> renderers{figure.body.Get(), other.body.Get()};
        for (SkinnedMeshRenderer* renderer : renderers)
            for (int part = 0; part < 2; ++part)
                renderer->PartBounds(part);
        const size_t least = HelperThreads::LeastBytes();
        HelperThreads::LeastBytes() = 0;
        const SkinnedMeshRenderer::Bent bent = SkinnedMeshRenderer::BendAll(renderers);
        HelperThreads::LeastBytes() = least;
        for (Figure* each : {&figure, &other}) {
            Figure alone;
            alone.body->mesh = shared;
            alone.knee->SetLocalRotation(each->knee->LocalRotation());
            alone.root->SetPosition(each->root->Position());
            alone.body->bones = {each->body->bones[0] == each->hip ? alone.hip : each->body->bones[0],
                                 each->body->bones[1] == each->knee ? alone.knee : each->body->bones[1]};
            const Mesh& copy = each->body->Deformed();
            const PackedList<Vec3>& wanted = alone.body->Deformed().vertices;
            EXPECT_EQ(std::memcmp(copy.vertices.Data(), wanted.Data(), wanted.size() * sizeof(Vec3)), 0);
            for (int part = 0; part < 2; ++part) {
                const SubMesh range = shared->subMeshes[part];
                std::optional<Bounds> box;
                for (int at = range.firstIndex; at < range.firstIndex + range.indexCount; ++at)
                    if (const int index = shared->triangles[at]; index >= 0 && index < copy.vertices.Count())
                        box = box ? Bounds::MinMax(Vec3::Min(box->Min(), copy.vertices[index]),
                                                   Vec3::Max(box->Max(), copy.vertices[index]))
                                  : Bounds::MinMax(copy.vertices[index], copy.vertices[index]);
                const std::optional<Bounds> found = each->body->PartBounds(part);
                ASSERT_EQ(found.has_value(), box.has_value()) << part;
                if (box)
                    EXPECT_LT(Vec3::Distance(found->Min(), box->Min()) + Vec3::Distance(found->Max(), box->Max()), NEAR)
                        << part;
            }
        }
    };
    auto stranger = SceneObject::Create("stranger");
    SceneObject::Create("knee", SceneObject::Create("hip", stranger))->SetLocalPosition({2, 1, 0});
    const std::pair<const char*, std::function<void()>> STEPS[] = {
        {"at rest", [] {}},
        {"nothing moves", [] {}},
        {"a knee turns", [&] { figure.knee->SetLocalEuler({0, 0, 90}); }},
        {"both knees turn", [&] { other.knee->SetLocalEuler({0, 0, -45}); }},
        // Each with a bend, which finds the boxes again.
        {"the second part names two vertices fewer",
         [&] {
             shared->triangles[6] = shared->triangles[9] = 4;
             shared->triangles[7] = 5;
             figure.knee->SetLocalEuler({0, 0, 80});
             other.knee->SetLocalEuler({0, 0, 80});
         }},
        {"an index past the vertices",
         [&] {
             shared->triangles[2] = 40;
             figure.knee->SetLocalEuler({0, 0, 70});
             other.knee->SetLocalEuler({0, 0, 70});
         }},
        {"the parts split elsewhere",
         [&] {
             shared->subMeshes = {{"hip", 0, 12}, {"rest", 12, 6}};
             figure.knee->SetLocalEuler({0, 0, 60});
             other.knee->SetLocalEuler({0, 0, 60});
         }},
        {"a figure's costume is bound to another skeleton", [&] { other.body->BindBones(stranger); }},
    };
    for (const auto& [what, step] : STEPS) {
        SCOPED_TRACE(what);
        step();
        bentTogether();
        // The picture's bends have gone: the next look follows the knee, and the one after that back.
        const Quat was = figure.knee->LocalRotation();
        figure.knee->SetLocalEuler({0, 0, 30});
        Figure alone;
        alone.knee->SetLocalEuler({0, 0, 30});
        ExpectNear(figure.body->Deformed().vertices[6], alone.body->Deformed().vertices[6]);
        figure.knee->SetLocalRotation(was);
        figure.body->Deformed();
    }
}

// What one round of bending finds of a shared mesh's triangles holds for the figures bent with it, and not for the
// next round, whatever has changed between.
TEST_F(Skinning, EachRoundOfBendingLooksAtTheSharedTrianglesAgain) {
    Figure other;
    const Ref<SkinnedMesh> shared = figure.body->SharedMesh();
    other.body->mesh = shared;
    std::vector<SkinnedMeshRenderer*> renderers{figure.body.Get(), other.body.Get()};
    for (SkinnedMeshRenderer* renderer : renderers) {
        renderer->materials = {Material::Create()};
        renderer->PartBounds(0);
    }
    const size_t least = HelperThreads::LeastBytes();
    HelperThreads::LeastBytes() = 0;
    for (const float turn : {90.0f, 45.0f}) {
        if (turn == 45)
            // The bar's last square alone, bent up.
            shared->triangles = {4, 5, 7, 4, 7, 6};
        figure.knee->SetLocalEuler({0, 0, turn});
        other.knee->SetLocalEuler({0, 0, turn});
        const SkinnedMeshRenderer::Bent bent = SkinnedMeshRenderer::BendAll(renderers);
        for (SkinnedMeshRenderer* renderer : renderers) {
            const Mesh& copy = renderer->Deformed();
            Vec3 low = copy.vertices[shared->triangles[0]], high = low;
            for (const int index : shared->triangles) {
                low = Vec3::Min(low, copy.vertices[index]);
                high = Vec3::Max(high, copy.vertices[index]);
            }
            const Bounds box = *renderer->PartBounds(0), wanted = Bounds::MinMax(low, high);
            EXPECT_EQ(std::memcmp(&box, &wanted, sizeof box), 0) << turn;
        }
    }
    HelperThreads::LeastBytes() = least;
}

// A part drawn anew as it bends finds the box round its triangles and those of its sections from the vertices that its
// triangles named at its last drawing: as the vertices stand now, and those of other triangles once its levels or its
// mesh's triangles change.
TEST_F(Skinning, ABentPartFindsItsBoxesAsItsVerticesTrianglesAndLevelsStandNow) {
    struct Catcher final : Testing::DrawCatcher {
        uint64_t picture = 0;
        float pixels = INFINITY;
        mutable std::vector<Bounds> boxes;
        uint64_t PictureNumber() const override { return picture; }
        float PixelsPerUnit(Vec3, float) const override { return pixels; }
        bool IsOutOfView(const Bounds& local) const override {
            boxes.push_back(local);
            return false;
        }
        void KeptTriangles(const Paint&, const std::shared_ptr<const KeptVertices>&, std::span<const int>) override {}
    };
    figure.body->materials = {Material::Create()};
    // The bar's first and last squares are its sections; at the coarser level, the first is as it was and the last
    // is a triangle of the middle square's corners.
    const Ref<SkinnedMesh> bar = figure.body->SharedMesh();
    bar->sections = {MeshSection{0, 0, 6, {0.75f, 0, 0}, 1}, MeshSection{0, 12, 6, {3.25f, 0, 0}, 1}};
    MeshLevel& coarser = bar->levels.Add({});
    coarser.triangles = {0, 1, 3, 0, 3, 2, 2, 3, 5};
    coarser.sections = {SectionLevel{0, 6, 0.01f}, SectionLevel{6, 3, 0.01f}};

    // Round the corners of `triangles` from `first` to `end`, one by one, as the bar is bent now.
    const auto boxOf = [&](const std::vector<int>& triangles, size_t first, size_t end) {
        const Mesh& bent = figure.body->Deformed();
        Vec3 low = bent.vertices[triangles[first]], high = low;
        for (size_t at = first; at < end; ++at) {
            low = Vec3::Min(low, bent.vertices[triangles[at]]);
            high = Vec3::Max(high, bent.vertices[triangles[at]]);
        }
        return Bounds::MinMax(low, high);
    };
    Catcher out;
    // Each drawing bends the bar anew, at the mesh's own level or the coarser one.
    const auto draw = [&](float turn, bool coarse, const char* what) {
        figure.knee->SetLocalEuler({0, 0, turn});
        out.pixels = coarse ? 0 : INFINITY;
        ++out.picture;
        out.boxes.clear();
        figure.body->DrawPart(out, 0);
        std::vector<int> triangles(bar->triangles.begin(), bar->triangles.end());
        if (coarse) {
            triangles.resize(12);
            triangles.insert(triangles.end(), {2, 3, 5});
        }
        // The whole part first, then each section.
        const Bounds wanted[] = {boxOf(triangles, 0, triangles.size()), boxOf(triangles, 0, 6),
                                 boxOf(triangles, 12, triangles.size())};
        ASSERT_EQ(out.boxes.size(), std::size(wanted)) << what;
        for (size_t at = 0; at < std::size(wanted); ++at)
            EXPECT_EQ(std::memcmp(&out.boxes[at], &wanted[at], sizeof(Bounds)), 0) << what << " box " << at;
    };
    draw(10, false, "as made");
    draw(20, false, "bent further");
    draw(30, true, "coarser");
    draw(40, true, "coarser, bent further");
    draw(50, false, "its own level again");
    // The first section's triangles now name the middle square's corners, as many as before.
    bar->triangles = {2, 3, 5, 2, 5, 4, 2, 3, 5, 2, 5, 4, 4, 5, 7, 4, 7, 6};
    draw(60, false, "of other triangles");
    // As many again, one of which names a vertex that the bar lacks: that is told, as at a first drawing.
    bar->triangles = {2, 3, 5, 2, 5, 4, 2, 3, 5, 2, 5, 4, 4, 5, 7, 4, 7, 8};
    figure.knee->SetLocalEuler({0, 0, 70});
    ++out.picture;
    EXPECT_THROW(figure.body->DrawPart(out, 0), Error);
}

TEST_F(Skinning, ABentMeshIsKeptOnlyOnceItHasStoodStillForAPicture) {
    struct Catcher final : Testing::DrawCatcher {
        std::shared_ptr<const KeptVertices> drawn;
        void KeptTriangles(const Paint&, const std::shared_ptr<const KeptVertices>& vertices,
                           std::span<const int>) override {
            drawn = vertices;
        }
    };
    figure.body->materials = {Material::Create()};
    // The stamp of what each picture draws: the same in two pictures only where the second drew what was kept.
    const auto picture = [&] {
        Catcher out;
        figure.body->DrawPart(out, 0);
        return out.drawn ? out.drawn->Stamp() : 0;
    };
    // While it bends at every picture, nothing of it is kept.
    std::vector<uint64_t> stamps;
    for (const float turn : {10.0f, 20.0f, 30.0f, 40.0f}) {
        figure.knee->SetLocalEuler({0, 0, turn});
        stamps.push_back(picture());
    }
    EXPECT_EQ(std::set<uint64_t>(stamps.begin(), stamps.end()).size(), stamps.size());
    // Once it stands still, it is taken in the next picture and kept from the one after, bent as it stands.
    figure.knee->SetLocalEuler({0, 0, 90});
    const uint64_t moved = picture(), taken = picture(), kept = picture();
    EXPECT_NE(taken, moved);
    EXPECT_NE(kept, taken);
    EXPECT_EQ(picture(), kept);
    Catcher out;
    figure.body->DrawPart(out, 0);
    EXPECT_TRUE(std::ranges::any_of(out.drawn->Vertices(), [](const Vertex& vertex) {
        return Vec3::Distance(vertex.position, {2.5f, 2, 0}) < NEAR; // (4, -0.5) turned a quarter about (2, 0)
    }));

    // A pose that moves only bones that none of its vertices follow bends it to the same vertices: it stays kept.
    figure.body->SharedMesh()->boneWeights = List<BoneWeight>::Filled(8, BoneWeight{});
    figure.knee->SetLocalEuler({0, 0, 0});
    picture();
    picture();
    const uint64_t still = picture();
    for (const float turn : {10.0f, 20.0f, 30.0f}) {
        figure.knee->SetLocalEuler({0, 0, turn});
        EXPECT_EQ(picture(), still) << turn;
    }
    figure.hip->SetLocalEuler({0, 0, 10});
    EXPECT_NE(picture(), still);
}

TEST_F(Skinning, APartMadeApartBindsToTheCharactersBonesByName) {
    auto sleeve = SceneObject::Create("sleeve")->Add<SkinnedMeshRenderer>();
    sleeve->mesh = CopyAsset(figure.body->SharedMesh());
    EXPECT_EQ(sleeve->BoneName(1), "knee");

    EXPECT_TRUE(sleeve->BindBones(figure.root));
    EXPECT_EQ(sleeve->bones, (List<Ref<SceneObject>>{figure.hip, figure.knee}));
    sleeve->Owner()->SetParent(figure.root, Keep::LocalPose);
    sleeve->Owner()->SetLocalPosition({0, 4, 0});
    figure.knee->SetLocalEuler({0, 0, 90});
    figure.root->SetPosition({1, 1, 0});
    for (int vertex = 0; vertex < 8; ++vertex)
        ExpectNear(sleeve->Owner()->ToWorld(sleeve->Deformed().vertices[vertex]),
                   figure.body->Owner()->ToWorld(figure.body->Deformed().vertices[vertex]));

    // A bone the skeleton lacks holds its vertices still, where they were at rest.
    auto stranger = SceneObject::Create("stranger");
    SceneObject::Create("hip", stranger);
    EXPECT_FALSE(sleeve->BindBones(stranger));
    EXPECT_FALSE(sleeve->bones[1]);
    EXPECT_EQ(sleeve->BoneName(1), "knee");
    ExpectNear(sleeve->Deformed().vertices[6], {4, -0.5f, 0});
}

TEST_F(Skinning, BlendShapesAddUpByWeightBeforeTheBonesBend) {
    auto mesh = figure.body->SharedMesh();
    mesh->blendShapes = {{"tall", {7}, {{0, 2, 0}}, {}}, {"long", {6, 7}, {{4, 0, 0}, {4, 0, 0}}, {}}};
    EXPECT_EQ(mesh->BlendShapeIndex("long"), 1);
    EXPECT_EQ(mesh->BlendShapeIndex("short"), -1);
    EXPECT_EQ(figure.body->BlendShapeCount(), 2);
    EXPECT_EQ(figure.body->GetBlendShapeWeight(1), 0);

    const std::pair<float, Vec3> cases[] = {{0, {4, 0.5f, 0}}, {50, {4, 1.5f, 0}}, {100, {4, 2.5f, 0}}};
    for (const auto& [weight, corner] : cases) {
        figure.body->SetBlendShapeWeight(0, weight);
        ExpectNear(figure.body->Deformed().vertices[7], corner);
    }
    figure.body->SetBlendShapeWeight(1, 25);
    ExpectNear(figure.body->Deformed().vertices[7], {5, 2.5f, 0});
    figure.knee->SetLocalEuler({0, 0, 90});
    ExpectNear(figure.body->Deformed().vertices[7], {-0.5f, 3, 0}); // (5, 2.5) turned about (2, 0)

    EXPECT_THROW(figure.body->SetBlendShapeWeight(2, 10), Error);
    EXPECT_THROW(figure.body->GetBlendShapeWeight(-1), Error);

    // A copy of the figure keeps the weights, and bends with its own bones.
    auto copy = figure.root->Copy();
    auto copied = copy->GetInChildren<SkinnedMeshRenderer>();
    EXPECT_EQ(copied->GetBlendShapeWeight(1), 25);
    EXPECT_EQ(copied->bones[1], copy->FindDeep("knee"));
    copy->FindDeep("knee")->SetLocalEuler({});
    ExpectNear(copied->Deformed().vertices[7], {5, 2.5f, 0});
}

TEST_F(Skinning, ABendWithoutShapesIsTheSameToTheBitAsOneBesideAShape) {
    // Normals, a vertex that follows no bone and one past the weights, and a knee that scales and blends, so that each
    // way through the bending is taken.
    auto mesh = figure.body->SharedMesh();
    for (int index = 0; index < mesh->vertices.Count(); ++index)
        mesh->normals.Add(Vec3{0.3f, 0.4f + 0.05f * float(index), 0.8f}.Normalized());
    mesh->vertices[7] = {4.1f, 0.7f, 0.3f};
    mesh->vertices.Add({9, 9, 9});
    mesh->normals.Add({0, 0, 1});
    mesh->boneWeights[0] = {};
    // A shape that moves nothing, but bends the copy beside it while it has a weight.
    mesh->blendShapes = {{"still", {7}, {{0, 0, 0}}, {}}};
    auto copy = figure.root->Copy();
    auto beside = copy->GetInChildren<SkinnedMeshRenderer>();
    beside->SetBlendShapeWeight(0, 50);
    // Bent once at rest first, so that the copy bent in place must take each vertex anew.
    (void)figure.body->Deformed();
    for (const Ref<SceneObject>& root : {figure.root, copy}) {
        root->FindDeep("knee")->SetLocalEuler({21, 13, 37});
        root->FindDeep("knee")->SetLocalScale({1.5f, 1.5f, 1.5f});
    }
    const Mesh &bent = figure.body->Deformed(), &wanted = beside->Deformed();
    ASSERT_EQ(bent.vertices.Count(), wanted.vertices.Count());
    ASSERT_EQ(bent.normals.Count(), wanted.normals.Count());
    EXPECT_EQ(std::memcmp(bent.vertices.Data(), wanted.vertices.Data(), wanted.vertices.size() * sizeof(Vec3)), 0);
    EXPECT_EQ(std::memcmp(bent.normals.Data(), wanted.normals.Data(), wanted.normals.size() * sizeof(Vec3)), 0);
    // And as the matrices turn them, one number at a time: the knee's vertex, whose normal is made length 1 again.
    const Mat4 knee = figure.body->Owner()->LocalToWorld().Inverse() * figure.knee->LocalToWorld() * mesh->bindPoses[1];
    const Vec3 place = knee.TransformPoint(mesh->vertices[7]), way = knee.TransformVector(mesh->normals[7]);
    const Vec3 normal = way / std::sqrt(way.SqrLength());
    EXPECT_EQ(std::memcmp(&bent.vertices[7], &place, sizeof place), 0);
    EXPECT_EQ(std::memcmp(&bent.normals[7], &normal, sizeof normal), 0);
    ExpectNear(bent.vertices[0], {0, -0.5f, 0});
    ExpectNear(bent.vertices[8], {9, 9, 9});

    // Its weight taken away, the copy bent in place again, nothing moved since.
    beside->SetBlendShapeWeight(0, 0);
    const Mesh& again = beside->Deformed();
    EXPECT_EQ(std::memcmp(bent.vertices.Data(), again.vertices.Data(), again.vertices.size() * sizeof(Vec3)), 0);
    EXPECT_EQ(std::memcmp(bent.normals.Data(), again.normals.Data(), again.normals.size() * sizeof(Vec3)), 0);
}

TEST_F(Skinning, ShapesAtAWeightAddUpInTheirOrderAsTheCopyIsBentInPlace) {
    // Two shapes over the knee's vertices, one naming a vertex twice and one past the vertices, turning the normals
    // too, which are then made length 1 again; the knee does not scale, so that nothing else makes them so.
    auto mesh = figure.body->SharedMesh();
    for (int index = 0; index < mesh->vertices.Count(); ++index)
        mesh->normals.Add(Vec3{0.3f, 0.4f + 0.05f * float(index), 0.8f}.Normalized());
    mesh->blendShapes = {{"up",
                          {7, 6, 7, 40},
                          {{0, 0.3f, 0}, {0.1f, 0, 0}, {0, 0.2f, 0.1f}, {1, 1, 1}},
                          {{0, 0.1f, 0}, {0, 0, 0.2f}, {0.1f, 0, 0}, {0, 0, 1}}},
                         {"out", {7}, {{0.7f, 0, 0}}, {{0, 0, -0.3f}}}};
    (void)figure.body->Deformed();
    figure.knee->SetLocalEuler({21, 13, 37});
    const Mat4 knee = figure.body->Owner()->LocalToWorld().Inverse() * figure.knee->LocalToWorld() * mesh->bindPoses[1];
    const auto bentOf = [&](Vec3 place, Vec3 normal) {
        return std::pair(knee.TransformPoint(place), knee.TransformVector(normal));
    };
    const auto expectBits = [](Vec3 seen, Vec3 wanted) { EXPECT_EQ(std::memcmp(&seen, &wanted, sizeof seen), 0); };

    const float up = 30.0f / 100, out = 70.0f / 100;
    figure.body->SetBlendShapeWeight(0, 30);
    figure.body->SetBlendShapeWeight(1, 70);
    const Mesh& bent = figure.body->Deformed();
    Vec3 place = mesh->vertices[7], normal = mesh->normals[7];
    place += Vec3{0, 0.3f, 0} * up;
    place += Vec3{0, 0.2f, 0.1f} * up;
    place += Vec3{0.7f, 0, 0} * out;
    normal += Vec3{0, 0.1f, 0} * up;
    normal += Vec3{0.1f, 0, 0} * up;
    normal += Vec3{0, 0, -0.3f} * out;
    auto [wantedPlace, wantedNormal] = bentOf(place, normal);
    expectBits(bent.vertices[7], wantedPlace);
    expectBits(bent.normals[7], wantedNormal.Normalized());
    // A vertex that no shape moves is bent as it stands, its normal made length 1 again all the same.
    std::tie(wantedPlace, wantedNormal) = bentOf(mesh->vertices[5], mesh->normals[5]);
    expectBits(bent.vertices[5], wantedPlace);
    expectBits(bent.normals[5], wantedNormal.Normalized());

    // The weights taken away, nothing of the shapes is left in the next bend.
    figure.body->SetBlendShapeWeight(0, 0);
    figure.body->SetBlendShapeWeight(1, 0);
    const Mesh& again = figure.body->Deformed();
    for (const int index : {6, 7}) {
        std::tie(wantedPlace, wantedNormal) = bentOf(mesh->vertices[index], mesh->normals[index]);
        expectBits(again.vertices[index], wantedPlace);
        expectBits(again.normals[index], wantedNormal);
    }
}

TEST_F(Skinning, ClipsDriveBonesWeightsMaterialsAndCameras) {
    figure.body->SharedMesh()->blendShapes = {{"tall", {7}, {{0, 2, 0}}, {}}};
    auto shared = Material::Create();
    shared->SetFloat("_Dissove_Value", 0.2f);
    figure.body->materials = {Material::Create(), shared};
    auto camera = SceneObject::Create("eye", figure.root)->Add<Camera>();
    camera->orthographic = false;

    auto clip = Make<AnimationClip>();
    clip->name = "stretch";
    const Curve rising{{{0, 0}, {1, 1, Ease::Linear}}};
    auto track = [&](std::string path, Property property, float scale, PropertySlot slot = {}) {
        Curve curve = rising;
        for (CurveKey& key : curve.keys)
            key.value *= scale;
        clip->tracks.Add({.path = path, .property = property, .curve = curve, .slot = slot});
    };
    track("body", Property::BlendShape, 100, {0});
    track("body", Property::MaterialNumber, 0.8f, {1, "_Dissove_Value"});
    track("body", Property::MaterialGreen, 0.5f, {0, "_Color"});
    track("hip/knee", Property::Angle, 90);
    track("eye", Property::FieldOfView, 30);
    auto animator = figure.root->Add<Animator>();
    animator->states = {{"rest", {}}, {"stretch", clip}};

    animator->Play("stretch");
    Engine::Step(30);
    EXPECT_NEAR(figure.body->GetBlendShapeWeight(0), 50, 0.5f);
    EXPECT_NEAR(figure.body->materials[1]->GetFloat("_Dissove_Value"), 0.4f, 0.01f);
    EXPECT_NEAR(figure.body->materials[0]->MainColor().g, 0.25f, 0.01f);
    EXPECT_NEAR(camera->fieldOfView, 15, 0.2f);
    EXPECT_EQ(shared->GetFloat("_Dissove_Value"), 0.2f) << "the shared material stays as it was";
    Engine::Step(40);
    ExpectNear(figure.body->Deformed().vertices[7], {-0.5f, 2, 0}); // (4, 2.5) turned a quarter about (2, 0)

    animator->Play("rest");
    Engine::Step();
    EXPECT_EQ(figure.body->GetBlendShapeWeight(0), 0);
    EXPECT_NEAR(figure.body->materials[1]->GetFloat("_Dissove_Value"), 0.2f, 1e-5f);
    EXPECT_NEAR(camera->fieldOfView, 60, 1e-4f);
    ExpectNear(figure.body->Deformed().vertices[7], {4, 0.5f, 0});
}

using SkinnedDrawing = DrawingTest;

TEST_F(SkinnedDrawing, ShowsTheBentPoseAndTheBlendShapesAtTheirWeights) {
    Figure figure;
    figure.root->SetPosition({-2, -2, 0});
    figure.body->materials = {Material::Create({}, RED)};
    figure.body->SharedMesh()->blendShapes = {{"tall", {1, 3, 5, 7}, {{0, 4, 0}, {0, 4, 0}, {0, 4, 0}, {0, 4, 0}}, {}}};
    EXPECT_TRUE(Shows({{{-1.5f, -2}, RED}, {{1.5f, -2}, RED}, {{1.5f, 0}, BLUE}}));

    const std::pair<float, std::vector<float>> heights[] = {
        {0, {-1.6f}}, {50, {-1.6f, 0.2f}}, {100, {-1.6f, 0.2f, 2.2f}}};
    for (const auto& [weight, covered] : heights) {
        figure.body->SetBlendShapeWeight(0, weight);
        for (float y : {-1.6f, 0.2f, 2.2f}) {
            const bool shown = std::ranges::find(covered, y) != covered.end();
            EXPECT_TRUE(Shows({{{-1, y}, shown ? RED : BLUE}})) << "weight " << weight << " at y " << y;
        }
    }

    figure.body->SetBlendShapeWeight(0, 0);
    figure.knee->SetLocalEuler({0, 0, 90});
    EXPECT_TRUE(Shows({{{1.5f, -2}, BLUE}, {{0, -0.8f}, RED}, {{-1.5f, -2}, RED}, {{0, 0.5f}, BLUE}}));

    // Lit from the front, the part that a bone turns away takes a darker tone: its normals turn with it.
    SceneObject::Create("key")->Add<Light>();
    figure.body->SharedMesh()->RecalculateNormals();
    figure.body->materials[0]->lit = true;
    figure.knee->SetLocalEuler({0, 60, 0});
    const Color ambient = RenderSettings::ambientLight.Get();
    EXPECT_TRUE(Shows({{{-1.5f, -2}, RED}, {{0.6f, -2}, {ambient.r + 0.4f * 0.55f, 0, 0}}}));
}

TEST_F(SkinnedDrawing, DrawsTheSharedMeshsColoursAsTheyStandBesideItsBentVertices) {
    Figure figure;
    figure.root->SetPosition({-2, -2, 0});
    figure.body->materials = {Material::Create()};
    const Ref<SkinnedMesh> shared = figure.body->SharedMesh();
    shared->colors = List<Color>::Filled(shared->vertices.Count(), GREEN);
    // The same mesh, unbent, above it.
    const auto plain = SceneObject::Create("plain")->Add<MeshRenderer>();
    plain->mesh = shared;
    plain->materials = figure.body->materials;
    plain->SetPosition({-2, 2, 0});
    // Drawn a few times the same, both are drawn from what was kept of them.
    for (int picture = 0; picture < 3; ++picture)
        EXPECT_TRUE(Shows({{{-1.5f, -2}, GREEN}, {{1.5f, -2}, GREEN}, {{-1.5f, 2}, GREEN}}));

    // A change of the shared colours shows in the bent copy too, which holds none of its own.
    shared->colors = List<Color>::Filled(shared->vertices.Count(), RED);
    EXPECT_TRUE(Shows({{{-1.5f, -2}, RED}, {{1.5f, -2}, RED}, {{-1.5f, 2}, RED}}));
    figure.knee->SetLocalEuler({0, 0, 90});
    EXPECT_TRUE(Shows({{{1.5f, -2}, BLUE}, {{0, -0.8f}, RED}, {{-1.5f, -2}, RED}, {{-1.5f, 2}, RED}}));

    // Gone, the bent copy takes nothing with it that the shared mesh holds.
    figure.root->DestroyNow();
    EXPECT_TRUE(Shows({{{-1.5f, -2}, BLUE}, {{-1.5f, 2}, RED}, {{1.5f, 2}, RED}}));
    EXPECT_EQ(shared->triangles.Count(), 18);
}

}
}
