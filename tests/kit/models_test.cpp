#include "content/builder/content_builder.h"
#include "content/kit/kit.h"
#include "content/kit/models/vehicles.h"
#include "engine/packages/package.h"
#include "engine/render/hull_rim.h"
#include "tests/support/paths.h"
#include "tests/support/test_content.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <span>
#include <tuple>

namespace Quorbel::Kit {
namespace {

/// Each finger that comes down on a model turns it by a random amount, and hops it a little.
class Spinner : public Component {
public:
    void OnFrame() override {
        for (const Touch& touch : Input::Touches()) {
            if (touch.phase != TouchPhase::Began)
                continue;
            if (const Hit3D hit = Physics3D::Raycast(Camera::Main()->ScreenRay(touch.position))) {
                const Ref<SceneObject> model = hit.collider->Owner();
                model->SetRotation(Quat::Euler({0, Random::Float(20, 160), 0}) * model->Rotation());
                model->SetPosition(model->Position() + Vec3{0, Random::Float(0, 0.2f), 0});
            }
        }
    }
};

class Models : public testing::Test {
protected:
    ~Models() override { EXPECT_EQ(log.Errors(), std::vector<std::string>{}); }

    /// A live scene of the models in a row, seen in perspective and lit by the usual key light.
    Ref<SceneObject> Stage(const std::vector<Model>& models, float spacing) {
        Node root = pack.Template("stage");
        const float width = spacing * float(models.size() - 1);
        root.Child("camera").PerspectiveCamera({0, 3.5f, -14}, {0, 0.2f, 0}, 40);
        root.Child("key").KeyLight();
        for (size_t index = 0; index < models.size(); ++index)
            root.Child("model " + std::to_string(index))
                .Model3D(models[index])
                .At(-width / 2 + spacing * float(index), 0)
                .ModelCollider();
        return root->Copy();
    }

    /// Each outline drawn from behind in the scene: its renderer, its material and the width that it is drawn at.
    static std::vector<std::tuple<Ref<MeshRenderer>, Ref<Material>, float>> OutlinesOf(const Ref<SceneObject>& scene) {
        std::vector<std::tuple<Ref<MeshRenderer>, Ref<Material>, float>> outlines;
        for (const Ref<MeshRenderer>& renderer : scene->GetAllInChildren<MeshRenderer>())
            for (const Ref<Material>& material : renderer->materials)
                if (material->HasProperty(HULL_WIDTH))
                    outlines.emplace_back(renderer, material, material->GetFloat(HULL_WIDTH));
        return outlines;
    }

    static void Save(const Bitmap& picture, const std::string& name) {
        const std::string folder = Testing::BuildDir() + "/pictures";
        std::filesystem::create_directories(folder);
        const Blob png = EncodePng(picture);
        std::ofstream(folder + "/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.Data()), std::streamsize(png.Size()));
    }

    /// The triangles sent and the picture of a still scene's second drawing, which draws from what was kept of the
    /// first.
    static std::pair<int, Bitmap> DrawnFromWhatIsKept() {
        Display::Invalidate();
        Display::Draw();
        Display::Invalidate();
        const int triangles = Display::Draw().triangles;
        return std::pair{triangles, Display::Capture()};
    }

    LogCapture log;
    Engine engine{{.seed = 1, .width = 1280, .height = 720}};
    Pack pack{"test"};
};

TEST_F(Models, TheShapesShowInFlatTonesWithOutlinesAndAreHitWhereTheyShow) {
    const Model car = Model::RoundedBox({3, 0.8f, 1.6f}, Inks::RED, "body")
                          .With(Model::RoundedBox({1.7f, 0.7f, 1.4f}, Inks::RED, "body").At({-0.2f, 0.65f, 0}))
                          .With(Model::RoundedBox({1.74f, 0.3f, 1.44f}, Inks::SKY, "windows").At({-0.2f, 0.64f, 0}))
                          .With(Model::Wheel(0.8f, 0.4f).At({-0.95f, -0.4f, -0.75f}))
                          .With(Model::Wheel(0.8f, 0.4f).At({0.95f, -0.4f, -0.75f}))
                          .With(Model::Wheel(0.8f, 0.4f).At({-0.95f, -0.4f, 0.75f}))
                          .With(Model::Wheel(0.8f, 0.4f).At({0.95f, -0.4f, 0.75f}))
                          .Scaled(0.55f);
    const std::vector<Model> models = {
        Model::RoundedBox({1.4f, 1.4f, 1.4f}, Inks::ORANGE),
        Model::Sphere(1.5f, Inks::BLUE),
        Model::Capsule(0.9f, 1.8f, Inks::PINK),
        Model::Cylinder(1.3f, 1.4f, Inks::YELLOW),
        Model::Cone(1.4f, 1.6f, Inks::GREEN),
        Model::Torus(1.5f, 0.45f, Inks::PURPLE),
        Model::Lathe({{0, -0.8f}, {0.45f, -0.8f}, {0.7f, -0.2f}, {0.45f, 0.5f}, {0.3f, 0.8f}, {0, 0.8f}}, Inks::MINT),
        Model::Extrusion("star", 1.6f, 0.45f, Inks::GOLD).Turned({0, -20, 0}),
        Model::Extrusion("heart", 1.5f, 0.45f, Inks::RED).Turned({0, 20, 0}),
        car,
    };
    const Ref<SceneObject> stage = Stage(models, 1.75f);
    const Bitmap picture = Display::Capture();
    Save(picture, "kit_models.png");

    const Ref<Camera> camera = Camera::Main();
    for (size_t index = 0; index < models.size(); ++index) {
        SCOPED_TRACE(index);
        const Ref<SceneObject> shown = stage->Child(int(index) + 2);
        const Ref<MeshRenderer> renderer = shown->Get<MeshRenderer>();
        EXPECT_EQ(renderer->mesh->subMeshes.Last().name, "outline");
        EXPECT_TRUE(renderer->materials[0]->lit);

        // What shows in the middle is the model's own ink, in one of its tones, and a ray there hits its collider.
        // The ring has a hole in the middle: its near side is looked at instead.
        const Vec3 middle = camera->WorldToScreen(shown->Position() + Vec3{0, 0, index == 5 ? -0.55f : 0});
        const Pixel seen = picture.At(int(middle.x), int(middle.y));
        const Color ink = renderer->materials[0]->MainColor();
        const int brightest = std::max({seen.r, seen.g, seen.b});
        EXPECT_GT(brightest, 120);
        EXPECT_NEAR(float(seen.r) / float(brightest), ink.r / std::max({ink.r, ink.g, ink.b}), 0.2f);
        const Hit3D hit = Physics3D::Raycast(camera->ScreenRay({middle.x, middle.y}));
        EXPECT_EQ(hit.collider ? hit.collider->Owner() : Ref<SceneObject>(), shown);
    }

    // The sphere shows its ink in three tones and the outline, and nothing in between them.
    const Vec3 sphere = camera->WorldToScreen(stage->Child(3)->Position());
    std::set<uint32_t> colours;
    for (int y = int(sphere.y) - 70; y < int(sphere.y) + 70; ++y)
        for (int x = int(sphere.x) - 70; x < int(sphere.x) + 70; ++x)
            if (const Pixel pixel = picture.At(x, y); pixel.r < 70 && pixel.b > 120)
                colours.insert(uint32_t(pixel.r) << 16 | uint32_t(pixel.g) << 8 | pixel.b);
    EXPECT_EQ(colours.size(), 3u);

    const Ref<Mesh> carMesh = stage->Child(11)->Get<MeshRenderer>()->mesh;
    EXPECT_EQ(carMesh->FindSubMesh("windows"), 1);
    EXPECT_EQ(carMesh->FindSubMesh("hub"), 3);
}

/// A seed and a list of taps on a street of models, played from the start: the hash of the poses and of the picture.
std::pair<uint64_t, uint64_t> Replay(uint64_t seed) {
    const Engine engine({.seed = seed, .width = 640, .height = 360});
    Pack pack("replay");
    Node root = pack.Template("street");
    root.Child("camera").PerspectiveCamera({0, 3, -10}, {0, 0.3f, 0});
    root.Child("key").KeyLight();
    for (int index = 0; index < 4; ++index)
        root.Child("model")
            .Model3D(index % 2 ? Model::Cone(1.2f, 1.5f, Inks::GREEN)
                               : Model::RoundedBox({1.2f, 1.2f, 1.2f}, Inks::BLUE))
            .At(-3 + 2 * float(index), 0)
            .ModelCollider(true);
    const Ref<SceneObject> street = root->Copy();
    street->Add<Spinner>();

    const Vec2 TAPS[] = {{170, 180}, {270, 180}, {370, 180}, {470, 180}, {170, 180}, {40, 40}, {370, 190}};
    for (size_t tap = 0; tap < std::size(TAPS); ++tap) {
        InputFeed::FingerDown(int(tap), TAPS[tap]);
        Engine::Step();
        InputFeed::FingerUp(int(tap), TAPS[tap]);
        Engine::Step();
    }
    uint64_t poses = 0xcbf29ce484222325, pixels = poses;
    for (const Ref<SceneObject>& model : street->Children())
        for (const float number : model->LocalToWorld().m)
            poses = (poses ^ std::bit_cast<uint32_t>(number)) * 0x100000001b3;
    for (const Pixel& pixel : Display::Capture().pixels)
        pixels = (pixels ^ std::bit_cast<uint32_t>(pixel)) * 0x100000001b3;
    return {poses, pixels};
}

TEST(ModelScenes, ASeedAndTheSameTapsReplayToTheSameHash) {
    const auto first = Replay(3), again = Replay(3), other = Replay(4);
    EXPECT_EQ(first, again);
    EXPECT_NE(first.first, other.first);
    EXPECT_NE(first.second, other.second);
}

TEST(ModelScenes, AModelAndItsCameraComeBackWholeFromAPackageWithCopiesSharingOneMesh) {
    const Testing::TempDir folder;
    const auto car = [](Ink ink, float length = 2) {
        return Model::RoundedBox({length, 1, 1}, ink, "body").With(Model::Wheel(0.6f, 0.3f).At({0.6f, -0.5f, -0.5f}));
    };
    const Builder::Job job{"lb_models", "models", [&] {
                               Pack pack("lb_models");
                               Node root = pack.Template("street");
                               root.Child("camera").PerspectiveCamera({0, 3, -10}, {0, 0, 0});
                               root.Child("key").KeyLight();
                               for (const Ink ink : {Inks::RED, Inks::RED, Inks::BLUE})
                                   root.Child("car").Model3D(car(ink)).ModelCollider(true);
                               root.Child("car").Model3D(car(Inks::RED, 3));
                               return std::map<std::string, Ref<Object>>{{"street", root.Object()}};
                           }};
    ASSERT_EQ(Builder::BuildContent({job}, {folder / "content", folder / "builtin.zip", 1}),
              std::vector<std::string>{});

    const Engine engine;
    const std::string catalog = Files::Read(folder / "content/catalog.json").value_or("");
    const auto package =
        Package::OpenFile("lb_models", folder / ("content/" + Catalog::Parse(catalog).entries.at(0).Path()));
    const Ref<SceneObject> street = package->Load("street").As<SceneObject>()->Copy();
    Pack here("here");
    const Ref<Quorbel::Mesh> made = here.Template("car").Model3D(car(Inks::RED))->Get<MeshRenderer>()->mesh;
    const Ref<MeshRenderer> first = street->Child(2)->Get<MeshRenderer>();
    EXPECT_EQ(first->mesh->SubMeshCount(), 4);
    EXPECT_EQ(first->mesh->FindSubMesh("hub"), 2);
    EXPECT_EQ(first->mesh->normals.Count(), first->mesh->vertices.Count());
    EXPECT_EQ(first->materials.Last()->cull, FaceCull::Front);
    EXPECT_TRUE(first->materials[0]->lit);
    EXPECT_EQ(first->materials[0]->RenderQueue(), Material::GEOMETRY_QUEUE);
    EXPECT_EQ(street->Child(2)->Get<MeshCollider3D>()->mesh->SubMeshCount(), 3);
    // The vertex lists come back to the bit, kept in the package as blobs.
    const auto sameBits = [](const auto& loaded, const auto& original) {
        return loaded.size() == original.size() &&
               std::memcmp(loaded.Data(), original.Data(), loaded.size() * sizeof(*loaded.Data())) == 0;
    };
    EXPECT_TRUE(sameBits(first->mesh->vertices, made->vertices));
    EXPECT_TRUE(sameBits(first->mesh->normals, made->normals));
    EXPECT_TRUE(sameBits(first->mesh->uvs, made->uvs));
    EXPECT_TRUE(sameBits(first->mesh->triangles, made->triangles));
    ASSERT_EQ(first->mesh->levels.Count(), made->levels.Count());
    EXPECT_TRUE(sameBits(first->mesh->levels.Last().triangles, made->levels.Last().triangles));
    // The cars of one shape show one mesh and are hit on one, each in its own colour; the longer one has its own.
    const Ref<MeshRenderer> second = street->Child(3)->Get<MeshRenderer>(),
                            blue = street->Child(4)->Get<MeshRenderer>();
    EXPECT_TRUE(second->mesh == first->mesh);
    EXPECT_TRUE(blue->mesh == first->mesh);
    EXPECT_TRUE(street->Child(4)->Get<MeshCollider3D>()->mesh == street->Child(2)->Get<MeshCollider3D>()->mesh);
    EXPECT_FALSE(second->materials[0] == first->materials[0]);
    EXPECT_EQ(blue->materials[0]->MainColor(), Color(Inks::BLUE));
    EXPECT_FALSE(street->Child(5)->Get<MeshRenderer>()->mesh == first->mesh);
    const Ref<Camera> camera = Camera::Main();
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->clear, CameraClear::Sky);
    EXPECT_FALSE(camera->orthographic);
    EXPECT_TRUE(camera->Owner()->Get<Skybox>()->material->HasProperty("_HorizonColor"));
    EXPECT_TRUE(Light::Key());
}

TEST(ModelShapes, ABoxRoundsItsCornersInFewerStepsAsTheyGetSmallerAndKeepsItsSize) {
    // Sharp, one step and two: the same box, its normals facing out of it, in fewer triangles.
    size_t before = 0;
    for (const float corner : {0.3f, 0.03f, 0.0f}) {
        SCOPED_TRACE(corner);
        const Model box = Model::RoundedBox({2, 1, 0.8f}, Inks::BLUE, "box", corner);
        const Bounds bounds = box.LocalBounds();
        EXPECT_NEAR((bounds.size - Vec3{2, 1, 0.8f}).Length(), 0, 1e-5f);
        const Ref<Mesh> mesh = box.MakeMesh();
        for (int index = 0; index < mesh->vertices.Count(); ++index) {
            EXPECT_NEAR(mesh->normals[index].Length(), 1, 1e-4f);
            EXPECT_GT(Vec3::Dot(mesh->normals[index], mesh->vertices[index]), 0);
        }
        const size_t triangles = size_t(mesh->triangles.Count() / 3);
        if (before > 0)
            EXPECT_LT(triangles, before);
        before = triangles;
    }
    EXPECT_EQ(before, 12u);
}

TEST(ModelShapes, ABarIsTheBoxRoundedAlongItsLengthWithFlatEndsThatMeetTheNextBarsFaceToFace) {
    for (const float corner : {0.3f, 0.03f, 0.0f}) {
        SCOPED_TRACE(corner);
        const Vec3 size{2, 1, 4}, half = size / 2;
        const Model bar = Model::RoundedBar(size, Inks::BLUE, "bar", corner),
                    box = Model::RoundedBox(size, Inks::BLUE, "bar", corner);
        const Bounds bounds = bar.LocalBounds();
        EXPECT_NEAR((bounds.size - size).Length(), 0, 1e-5f);
        ASSERT_TRUE(bar.Parts()[0].holds);
        EXPECT_EQ(bar.Levels().size(), box.Levels().size());
        const Ref<Mesh> mesh = bar.MakeMesh(), rounded = box.MakeMesh();
        EXPECT_LE(mesh->triangles.Count(), rounded->triangles.Count());
        // Each of its vertices is named by a face at some level: the ends have their rims alone.
        std::set<int> named(mesh->triangles.begin(), mesh->triangles.end());
        for (const MeshLevel& level : mesh->levels)
            named.insert(level.triangles.begin(), level.triangles.end());
        EXPECT_EQ(int(named.size()), mesh->vertices.Count());
        // Every face but the ends runs the whole length, with the box's own normals across it; the ends face along it.
        const auto sameAcross = [&](Vec3 at, Vec3 normal) {
            for (int index = 0; index < rounded->vertices.Count(); ++index)
                if (std::abs(rounded->normals[index].z) < 1e-6f &&
                    (Vec2{rounded->vertices[index].x, rounded->vertices[index].y} - Vec2{at.x, at.y}).Length() <
                        1e-5f &&
                    (rounded->normals[index] - normal).Length() < 1e-5f)
                    return true;
            return false;
        };
        for (int at = 0; at + 2 < mesh->triangles.Count(); at += 3) {
            const Vec3 corners[] = {mesh->vertices[mesh->triangles[at]], mesh->vertices[mesh->triangles[at + 1]],
                                    mesh->vertices[mesh->triangles[at + 2]]};
            const Vec3 face = Vec3::Cross(corners[1] - corners[0], corners[2] - corners[0]).Normalized();
            if (std::abs(face.z) > 1e-5f) {
                EXPECT_NEAR(std::abs(face.z), 1, 1e-6f);
                for (int corner = 0; corner < 3; ++corner) {
                    EXPECT_NEAR(std::abs(corners[corner].z), half.z, 1e-6f);
                    EXPECT_EQ(mesh->normals[mesh->triangles[at + corner]], face);
                }
                continue;
            }
            for (int corner = 0; corner < 3; ++corner) {
                const int index = mesh->triangles[at + corner];
                EXPECT_NEAR(std::abs(mesh->vertices[index].z), half.z, 1e-6f);
                const Vec3 vertex = mesh->vertices[index];
                EXPECT_TRUE(sameAcross(vertex, mesh->normals[index])) << vertex.x << ", " << vertex.y;
            }
        }
        // So at its ends it is as high and as wide as in its middle.
        for (const float end : {-half.z, half.z}) {
            float top = -INFINITY, side = -INFINITY;
            for (const Vec3 vertex : mesh->vertices)
                if (std::abs(vertex.z - end) < 1e-6f)
                    top = std::max(top, vertex.y), side = std::max(side, vertex.x);
            EXPECT_NEAR(top, half.y, 1e-6f);
            EXPECT_NEAR(side, half.x, 1e-6f);
        }
        // Its coarser forms lie off it no farther than a rounded edge stands in from a sharp one.
        for (const Model& level : bar.Levels())
            EXPECT_LE(level.Parts()[0].deviation, corner * (std::sqrt(2.0f) - 1) + 1e-6f);
    }
}

TEST(ModelShapes, ACylinderWhoseRimsTakeOneStepIsABevelOfTwoThirdsTheTrianglesThatHoldsTheSameBall) {
    const Model rounded = Model::Cylinder(1, 0.4f, Inks::YELLOW),
                bevelled = Model::Cylinder(1, 0.4f, Inks::YELLOW, "body", 1);
    EXPECT_EQ(bevelled.Parts()[0].indices.size() * 3, rounded.Parts()[0].indices.size() * 2);
    const Bounds a = rounded.LocalBounds(), b = bevelled.LocalBounds();
    EXPECT_EQ(a.Min(), b.Min());
    EXPECT_EQ(a.Max(), b.Max());
    ASSERT_TRUE(rounded.Parts()[0].holds && bevelled.Parts()[0].holds);
    EXPECT_EQ(bevelled.Parts()[0].holds->radius, rounded.Parts()[0].holds->radius);
    // Its coarser forms lie off it by their sides alone, where the rounded one's lose a step of its rims too; and each
    // has no more triangles than the rounded one's.
    for (size_t level = 0; level < size_t(Model::LEVELS); ++level) {
        SCOPED_TRACE(level);
        const Model::Part &one = bevelled.Levels()[level].Parts()[0], &two = rounded.Levels()[level].Parts()[0];
        EXPECT_LE(one.deviation, two.deviation);
        EXPECT_LE(one.indices.size(), two.indices.size());
    }
    EXPECT_LT(bevelled.Levels()[1].Parts()[0].deviation, rounded.Levels()[1].Parts()[0].deviation);
}

TEST(ModelShapes, TheRoundShapesAndBoxesHaveCoarserLevelsThatKeepCloseToThem) {
    const struct {
        const char* name;
        Model model;
    } SHAPES[] = {
        {"sphere", Model::Sphere(1.5f, Inks::BLUE)},
        {"capsule", Model::Capsule(0.9f, 1.8f, Inks::PINK)},
        {"cylinder", Model::Cylinder(1.3f, 1.4f, Inks::YELLOW)},
        {"bevelled cylinder", Model::Cylinder(1.3f, 0.4f, Inks::YELLOW, "body", 1)},
        {"cone", Model::Cone(1.4f, 1.6f, Inks::GREEN)},
        {"torus", Model::Torus(1.5f, 0.45f, Inks::PURPLE)},
        {"lathe", Model::Lathe({{0, -0.8f}, {0.45f, -0.8f}, {0.7f, -0.2f}, {0.3f, 0.8f}, {0, 0.8f}}, Inks::MINT)},
        {"wheel", Model::Wheel(0.8f, 0.4f)},
        {"box", Model::RoundedBox({1.4f, 1, 2}, Inks::ORANGE)},
        {"small box", Model::RoundedBox({1.4f, 1, 2}, Inks::ORANGE, "body", 0.03f)},
        {"bar", Model::RoundedBar({1.4f, 1, 2}, Inks::ORANGE)},
        {"stretched", Model::Sphere(1, Inks::BLUE).Scaled({3, 1, 1}).Turned({0, 30, 0})},
    };
    for (const auto& [name, model] : SHAPES) {
        SCOPED_TRACE(name);
        ASSERT_EQ(model.Levels().size(), size_t(Model::LEVELS));
        const Bounds own = model.LocalBounds();
        size_t triangles = model.Parts()[0].indices.size() / 3;
        float deviation = 0;
        for (const Model& level : model.Levels()) {
            ASSERT_EQ(level.Parts().size(), model.Parts().size());
            const size_t fewer = level.Parts()[0].indices.size() / 3;
            EXPECT_LE(fewer, triangles);
            EXPECT_GE(level.Parts()[0].deviation, deviation);
            triangles = fewer;
            deviation = level.Parts()[0].deviation;
            // No further from the shape than it says, as far as its bounds tell.
            const Bounds bounds = level.LocalBounds();
            const Vec3 apart = Vec3::Max(Vec3::Max(bounds.Max() - own.Max(), own.Max() - bounds.Max()),
                                         Vec3::Max(bounds.Min() - own.Min(), own.Min() - bounds.Min()));
            EXPECT_LE(std::max({apart.x, apart.y, apart.z}), deviation + 1e-4f);
        }
        EXPECT_LT(triangles * 3, model.Parts()[0].indices.size() / 3) << "the coarsest has a third or less";
        EXPECT_GT(deviation, 0);
    }

    // In a mesh, each part that is coarser at some level is a section, the hull's parts too, which take their level
    // by the ball round the part they outline; a part of a model without levels, here a lathe of a given profile
    // turned with as few sides as its coarsest, has none, and is in no section.
    const Model joined = Model::Sphere(1, Inks::BLUE, "ball")
                             .At({2, 0, 0})
                             .With(Model::Lathe({{0, 0}, {0.5f, 0}, {0, 1}}, Inks::GOLD, "ball", false, 5))
                             .With(Model::Wheel(0.8f, 0.4f));
    const Ref<Mesh> mesh = joined.With(joined.Hull(0.05f).Named("outline")).MakeMesh();
    ASSERT_EQ(mesh->levels.Count(), Model::LEVELS);
    ASSERT_EQ(mesh->sections.Count(), 6);
    EXPECT_EQ(mesh->sections[0].subMesh, 0);
    EXPECT_EQ(mesh->sections[0].firstIndex, 0);
    EXPECT_NEAR((mesh->sections[0].center - Vec3{2, 0, 0}).Length(), 0, 1e-4f);
    EXPECT_EQ(mesh->subMeshes[mesh->sections[3].subMesh].name, "outline");
    EXPECT_NEAR((mesh->sections[3].center - Vec3{2, 0, 0}).Length(), 0, 1e-4f);
    EXPECT_EQ(mesh->sections[3].radius, mesh->sections[0].radius);
    for (int section = 0; section < 3; ++section)
        for (int level = 1; level <= Model::LEVELS; ++level)
            EXPECT_EQ(mesh->levels[level - 1].sections[section + 3].deviation,
                      mesh->levels[level - 1].sections[section].deviation);
    // The cone's triangles lie between the sphere's and the wheel's, outside every section.
    EXPECT_GT(mesh->sections[1].firstIndex, mesh->sections[0].indexCount);
    for (int level = 1; level <= Model::LEVELS; ++level)
        for (const int index : mesh->levels[level - 1].triangles)
            ASSERT_LT(index, mesh->vertices.Count());
}

/// How far the point lies from the nearest of the mesh's faces, worked out in doubles.
float DistanceToFaces(Vec3 point, const Mesh& faces) {
    struct D {
        double x, y, z;
        D operator-(D o) const { return {x - o.x, y - o.y, z - o.z}; }
        D operator+(D o) const { return {x + o.x, y + o.y, z + o.z}; }
        D operator*(double f) const { return {x * f, y * f, z * f}; }
        double Dot(D o) const { return x * o.x + y * o.y + z * o.z; }
        D Cross(D o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    };
    const auto of = [](Vec3 v) { return D{v.x, v.y, v.z}; };
    const auto toSegment = [](D p, D a, D b) {
        const D along = b - a;
        const double length = along.Dot(along);
        const double t = length > 0 ? std::clamp((p - a).Dot(along) / length, 0.0, 1.0) : 0;
        const D off = p - (a + along * t);
        return std::sqrt(off.Dot(off));
    };
    const D p = of(point);
    double nearest = INFINITY;
    for (int first = 0; first + 2 < faces.triangles.Count(); first += 3) {
        const D a = of(faces.vertices[faces.triangles[first]]), b = of(faces.vertices[faces.triangles[first + 1]]),
                c = of(faces.vertices[faces.triangles[first + 2]]);
        nearest = std::min({nearest, toSegment(p, a, b), toSegment(p, b, c), toSegment(p, c, a)});
        const D normal = (b - a).Cross(c - a);
        const double area = std::sqrt(normal.Dot(normal));
        if (!(area > 0))
            continue;
        // Within the triangle where it lies on the inner side of each edge, seen along the normal.
        if ((b - a).Cross(p - a).Dot(normal) >= 0 && (c - b).Cross(p - b).Dot(normal) >= 0 &&
            (a - c).Cross(p - c).Dot(normal) >= 0)
            nearest = std::min(nearest, std::abs((p - a).Dot(normal)) / area);
    }
    return float(nearest);
}

/// The farthest that a point of one model's faces lies from the other's: at their corners, the middles of their
/// edges and their middles.
float FarthestFrom(const Model& points, const Model& faces) {
    const Ref<Mesh> from = points.WithoutLevels().MakeMesh(), to = faces.WithoutLevels().MakeMesh();
    float farthest = 0;
    for (int first = 0; first + 2 < from->triangles.Count(); first += 3) {
        const Vec3 a = from->vertices[from->triangles[first]], b = from->vertices[from->triangles[first + 1]],
                   c = from->vertices[from->triangles[first + 2]];
        for (const Vec3 point : {a, b, c, (a + b) / 2, (b + c) / 2, (c + a) / 2, (a + b + c) / 3})
            farthest = std::max(farthest, DistanceToFaces(point, *to));
    }
    return farthest;
}

TEST(ModelShapes, AnExtrusionKeepsFewerOfItsOutlinesCornersFarAwayWithinWhatItsLevelsSay) {
    const struct {
        const char* name;
        Model model;
        size_t coarsest; ///< Triangles at the coarsest level, at most.
    } SHAPES[] = {
        {"star", Model::Extrusion("star", 1.6f, 0.35f, Inks::GOLD), 40},
        {"heart", Model::Extrusion("heart", 1.5f, 0.45f, Inks::RED), 50},
        {"bevelled hexagon", Model::Extrusion("hexagon", 1.45f, 0.9f, Inks::BLUE), 60},
        {"thin bevelled cross", Model::Extrusion("cross", 0.5f, 0.04f, Inks::WHITE), 100},
    };
    for (const auto& [name, model, coarsest] : SHAPES) {
        SCOPED_TRACE(name);
        ASSERT_EQ(model.Levels().size(), size_t(Model::LEVELS));
        size_t triangles = model.Parts()[0].indices.size() / 3;
        float deviation = 0;
        for (size_t level = 0; level < model.Levels().size(); ++level) {
            SCOPED_TRACE(level);
            const Model& form = model.Levels()[level];
            ASSERT_EQ(form.Parts().size(), 1u);
            const size_t fewer = form.Parts()[0].indices.size() / 3;
            EXPECT_LE(fewer, triangles);
            EXPECT_GE(form.Parts()[0].deviation, deviation);
            triangles = fewer;
            deviation = form.Parts()[0].deviation;
            // Each lies within what it says of the model, and the model within that of it.
            EXPECT_LE(FarthestFrom(form, model), deviation + 1e-4f);
            EXPECT_LE(FarthestFrom(model, form), deviation + 1e-4f);
        }
        EXPECT_LE(triangles, coarsest);
        EXPECT_LT(triangles * 3, model.Parts()[0].indices.size() / 3) << "the coarsest has a third or less";
        // In a mesh it is a section: the coarsest level is taken where it is small on the screen, and its own
        // triangles where it is large.
        const Ref<Mesh> mesh = model.MakeMesh();
        ASSERT_EQ(mesh->sections.Count(), 1);
        EXPECT_EQ(mesh->LevelFor(0, 4 / mesh->sections[0].radius), Model::LEVELS);
        EXPECT_EQ(mesh->SectionTriangles(mesh->LevelFor(0, 400 / mesh->sections[0].radius), 0).size(),
                  model.Parts()[0].indices.size());
    }
    // Its faces keep the bevel at every level: without it the hull that outlines a thin one on a large model, pushed
    // out by the large model's width, turned some of its faces over in front of the face, dark flecks across it.
    const Model badge = Model::Extrusion("star", 0.6f, 0.05f, Inks::YELLOW);
    ASSERT_EQ(badge.Levels().size(), size_t(Model::LEVELS));
    for (const Model& level : badge.Levels()) {
        const Ref<Mesh> mesh = level.MakeMesh();
        const Bounds whole = level.LocalBounds();
        float widest = 0;
        for (const Vec3& vertex : mesh->vertices)
            if (vertex.z < whole.Min().z + 1e-5f)
                widest = std::max(widest, vertex.x - whole.Min().x);
        EXPECT_LT(widest, whole.size.x - 1e-3f) << "the front face reaches the outline";
    }
    // A convex one holds the same ball at every level.
    const Model prism = Model::Extrusion("hexagon", 1.45f, 0.9f, Inks::BLUE);
    ASSERT_TRUE(prism.Parts()[0].holds);
    for (const Model& level : prism.Levels())
        EXPECT_EQ(level.Parts()[0].holds->radius, prism.Parts()[0].holds->radius);
}

TEST(ModelShapes, ABallGivesUpItsSidesInStepsSmallEnoughForEachSizeOnTheScreen) {
    // One of a tree's balls, at sizes across on the screen where the pixels that it may lie off allow each of its
    // forms: 20 sides and 10 steps up its profile, then 16 and 8, 12 and 6, 8 and 4, 6 and 3. At 40 pixels across it
    // may lie 0.8 pixels off and is drawn with 16 sides, at 24 a pixel off and with 12, where the half pixel kept 20.
    const Ref<Mesh> ball = Model::Sphere(1.7f, Inks::GREEN).MakeMesh();
    const struct {
        float across;
        size_t triangles;
    } CASES[] = {{80, 360}, {40, 224}, {24, 120}, {12, 48}, {6, 24}};
    for (const auto& [across, triangles] : CASES) {
        const float pixelsPerUnit = across / 1.7f;
        const int level = ball->LevelFor(0, pixelsPerUnit);
        EXPECT_EQ(ball->SectionTriangles(level, 0).size() / 3, triangles) << across;
        if (level > 0)
            EXPECT_LE(ball->levels[level - 1].sections[0].deviation * pixelsPerUnit, Mesh::LevelPixels(across))
                << across;
    }
    // The ball that tells how near it is, and how large, is the sphere's own, not the one round its box.
    EXPECT_NEAR(ball->sections[0].radius, 0.85f, 1e-4f);
}

TEST(ModelShapes, TheConvexShapesSayWhatBallTheyHoldAtEveryLevel) {
    // Moved, turned and squashed, each convex shape's section names a ball that every face of every level has on its
    // inside, and not much less than the largest such: a sphere's is nearly its own. The hulls, drawn from behind,
    // and the shapes that are not convex name none.
    const struct {
        Model model;
        float least; ///< The radius held, at least.
    } CASES[] = {
        {Model::Sphere(1.7f, Inks::GREEN).At({0, 2, 0}), 0.85f * 0.7f},
        {Model::Capsule(0.5f, 2, Inks::RED).Turned({90, 0, 0}).At({1, 0, 0}), 0.25f * 0.7f},
        {Model::Cylinder(0.35f, 1.4f, Inks::BROWN).Scaled({1, 2, 0.5f}).At({0, 0.7f, 0}), 0.0875f * 0.7f},
        {Model::Cone(2, 1.6f, Inks::GREEN).At({0, 1.5f, 0}), 0.5f * 0.7f},
        {Model::RoundedBox({3, 2.2f, 3}, Inks::CREAM, "walls", 0.15f).Turned({0, 30, 0}), 1.1f * 0.99f},
    };
    for (const auto& [model, least] : CASES) {
        const Ref<Mesh> mesh = model.With(model.Hull(0.05f).Named("outline")).MakeMesh();
        ASSERT_EQ(mesh->sections.Count(), 2);
        EXPECT_EQ(mesh->sections[1].solidRadius, 0) << "the hull";
        const MeshSection& section = mesh->sections[0];
        EXPECT_GE(section.solidRadius, least);
        for (int level = 0; level <= Model::LEVELS; ++level) {
            const std::span<const int> triangles = mesh->SectionTriangles(level, 0);
            float nearest = INFINITY;
            for (size_t first = 0; first < triangles.size(); first += 3) {
                const Vec3 a = mesh->vertices[triangles[first]], b = mesh->vertices[triangles[first + 1]],
                           c = mesh->vertices[triangles[first + 2]];
                nearest = std::min(nearest, Vec3::Dot(Vec3::Cross(b - a, c - a).Normalized(), a - section.solidCenter));
            }
            EXPECT_GE(nearest, section.solidRadius) << level;
        }
    }
    for (const Model& open : {Model::Torus(1, 0.3f, Inks::RED), Model::Wheel(0.9f, 0.4f),
                              Model::Lathe({{0.2f, 0}, {0.5f, 0.5f}, {0.2f, 1}}, Inks::RED)}) {
        const Ref<Mesh> mesh = open.MakeMesh();
        for (const MeshSection& section : mesh->sections)
            EXPECT_EQ(section.solidRadius, 0);
    }
}

TEST(ModelShapes, FacesBuriedInAnotherSolidShapeAreLeftOutAtEveryLevelAndNoOther) {
    // A sharp box, which is the same at every level, with a ball half in it, a bead wholly in it, a pipe through it
    // and a ball beside it: of each, at each level, a face is left out only with all three corners inside the box,
    // and one that lies well inside is left out. The box, which the others cut into, keeps every face.
    const Model model =
        Model::RoundedBox({2, 2, 2}, Inks::RED, "box", 0)
            .With(Model::Sphere(1, Inks::BLUE, "half").At({1, 0, 0}))
            .With(Model::Sphere(0.6f, Inks::GREEN, "buried").At({-0.2f, 0.1f, 0.3f}))
            .With(Model::Lathe({{0.2f, -1.5f}, {0.2f, -0.5f}, {0.2f, 0.5f}, {0.2f, 1.5f}}, Inks::WHITE, "pipe"))
            .With(Model::Sphere(0.5f, Inks::BLUE, "beside").At({3, 0, 0}));
    const Model trimmed = model.WithoutBuriedFaces();
    const auto reach = [](Vec3 at) { return std::max({std::abs(at.x), std::abs(at.y), std::abs(at.z)}); };
    const auto check = [&](const Model& before, const Model& after) {
        const Ref<Mesh> whole = before.WithoutLevels().MakeMesh(), left = after.WithoutLevels().MakeMesh();
        ASSERT_EQ(whole->SubMeshCount(), left->SubMeshCount());
        for (int part = 0; part < whole->SubMeshCount(); ++part) {
            const std::string name = whole->subMeshes[part].name;
            SCOPED_TRACE(name);
            const std::span<const int> all = whole->SubMeshTriangles(part), kept = left->SubMeshTriangles(part);
            std::multiset<std::tuple<int, int, int>> shown;
            for (size_t first = 0; first < kept.size(); first += 3)
                shown.insert({kept[first], kept[first + 1], kept[first + 2]});
            int lost = 0;
            for (size_t first = 0; first < all.size(); first += 3) {
                const float farthest =
                    std::max({reach(whole->vertices[all[first]]), reach(whole->vertices[all[first + 1]]),
                              reach(whole->vertices[all[first + 2]])});
                const bool gone = !shown.contains({all[first], all[first + 1], all[first + 2]});
                lost += gone;
                EXPECT_FALSE(gone && (name == "box" || farthest >= 1)) << "a face that shows, out to " << farthest;
                EXPECT_FALSE(!gone && name != "box" && farthest < 0.99f) << "a buried face, out to " << farthest;
            }
            EXPECT_EQ(lost > 0, name != "box" && name != "beside");
            if (name == "buried")
                EXPECT_EQ(lost, int(all.size() / 3));
        }
    };
    {
        SCOPED_TRACE("its own");
        check(model, trimmed);
    }
    ASSERT_EQ(trimmed.Levels().size(), size_t(Model::LEVELS));
    for (size_t level = 0; level < size_t(Model::LEVELS); ++level) {
        SCOPED_TRACE(level + 1);
        check(model.Levels()[level], trimmed.Levels()[level]);
    }
    // The others take their levels by the balls round them whole, as before; the buried bead has no faces left.
    const Ref<Mesh> made = model.MakeMesh(), left = trimmed.MakeMesh();
    ASSERT_EQ(left->sections.Count(), made->sections.Count() - 1);
    EXPECT_EQ(left->sections[0].radius, made->sections[0].radius);
}

TEST(ModelShapes, FacesWhereTwoSolidShapesMeetFaceToFaceAreLeftOutWhereTheOtherHoldsThemAndNoOther) {
    // A sharp box of 1 along z from 0 to 1, and another laid against its end face: the faces left out of each, at each
    // level, are those that lie on that end and within the other's face there.
    const Model first = Model::RoundedBox({1, 1, 1}, Inks::RED, "first", 0).At({0, 0, 0.5f});
    struct Case {
        const char* name;
        Model other;
        int firstLost, otherLost; ///< Triangles left out of each, at each level.
    };
    const Case cases[] = {
        {"the same size, end to end", Model::RoundedBox({1, 1, 1}, Inks::WHITE, "other", 0).At({0, 0, 1.5f}), 2, 2},
        {"a smaller one against the end", Model::RoundedBox({0.5f, 0.5f, 1}, Inks::WHITE, "other", 0).At({0, 0, 1.5f}),
         0, 2},
        {"a gap of a thousandth between", Model::RoundedBox({1, 1, 1}, Inks::WHITE, "other", 0).At({0, 0, 1.501f}), 0,
         0},
        {"half beside the end", Model::RoundedBox({1, 1, 1}, Inks::WHITE, "other", 0).At({0.5f, 0, 1.5f}), 0, 0},
        {"pressed into it", Model::RoundedBox({1, 1, 1}, Inks::WHITE, "other", 0).At({0, 0, 1.25f}), 0, 0},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        const Model both = first.With(one.other), trimmed = both.WithoutHiddenFaces();
        // An outlined model loses only what lies inside.
        EXPECT_EQ(both.WithoutBuriedFaces().Parts()[1].indices.size(), both.Parts()[1].indices.size());
        const auto check = [&](const Model& before, const Model& after) {
            const Ref<Mesh> whole = before.WithoutLevels().MakeMesh(), left = after.WithoutLevels().MakeMesh();
            ASSERT_EQ(whole->SubMeshCount(), 2);
            ASSERT_EQ(left->SubMeshCount(), 2);
            for (int part = 0; part < 2; ++part) {
                const std::span<const int> all = whole->SubMeshTriangles(part), kept = left->SubMeshTriangles(part);
                EXPECT_EQ(int(all.size() - kept.size()) / 3, part == 0 ? one.firstLost : one.otherLost) << part;
                // What goes lies on the face where they meet.
                std::multiset<std::tuple<int, int, int>> shown;
                for (size_t at = 0; at < kept.size(); at += 3)
                    shown.insert({kept[at], kept[at + 1], kept[at + 2]});
                for (size_t at = 0; at < all.size(); at += 3)
                    if (!shown.contains({all[at], all[at + 1], all[at + 2]}))
                        for (size_t corner = 0; corner < 3; ++corner)
                            EXPECT_FLOAT_EQ(whole->vertices[all[at + corner]].z, 1) << part;
            }
        };
        check(both, trimmed);
        ASSERT_EQ(trimmed.Levels().size(), both.Levels().size());
        for (size_t level = 0; level < both.Levels().size(); ++level) {
            SCOPED_TRACE(level + 1);
            check(both.Levels()[level], trimmed.Levels()[level]);
        }
    }
}

TEST(ModelShapes, AnExtrusionOfAConvexOutlineBuriesWhatLiesInItAndAStarDoesNot) {
    const Model prism = Model::Extrusion("triangle", 2, 1, Inks::RED, "prism");
    const Model star = Model::Extrusion("star", 2, 1, Inks::RED, "star");
    ASSERT_TRUE(prism.Parts()[0].holds);
    EXPECT_FALSE(star.Parts()[0].holds);
    const Model bead = Model::Sphere(0.2f, Inks::BLUE, "bead");
    EXPECT_TRUE(prism.With(bead).WithoutBuriedFaces().Parts()[1].indices.empty());
    EXPECT_EQ(star.With(bead).WithoutBuriedFaces().Parts()[1].indices.size(), bead.Parts()[0].indices.size());
    // The ball held lies inside every face's plane.
    const Model::Ball held = *prism.Parts()[0].holds;
    const Ref<Mesh> mesh = prism.MakeMesh();
    for (int first = 0; first < mesh->triangles.Count(); first += 3) {
        const Vec3 a = mesh->vertices[mesh->triangles[first]], b = mesh->vertices[mesh->triangles[first + 1]],
                   c = mesh->vertices[mesh->triangles[first + 2]];
        EXPECT_GE(Vec3::Dot(Vec3::Cross(b - a, c - a).Normalized(), a - held.center), held.radius);
    }
}

TEST(ModelShapes, AnOutlineLosesItsFacesBuriedInTheModelButARoundPartsStaysClosedUnlessMuchIsBuried) {
    // A plate half in a box, a ball dipped a little into it and one sunk half in: the plate's hull loses its face
    // inside the box and the sunk ball's hull its buried half, while the dipped ball's, which the renderer sends as a
    // rim while it is closed, keeps every face but at its two coarsest levels, which are drawn where it is too small
    // on the screen for its rim to hide much.
    const Model model = Model::RoundedBox({2, 2, 2}, Inks::RED, "box", 0)
                            .With(Model::RoundedBox({0.4f, 1, 1}, Inks::BLUE, "plate", 0).At({1, 0, 0}))
                            .With(Model::Sphere(1, Inks::GREEN, "dipped").At({-1.35f, 0, 0}))
                            .With(Model::Sphere(1, Inks::GREEN, "sunk").At({0, 1, 0}));
    const Ref<Mesh> hull = model.Hull(0.05f).WithoutLevels().MakeMesh();
    const Ref<Mesh> outline = model.OutlineHull(0.05f).WithoutLevels().MakeMesh();
    ASSERT_EQ(outline->SubMeshCount(), 4);
    EXPECT_EQ(outline->SubMeshTriangles(0).size(), hull->SubMeshTriangles(0).size());
    EXPECT_EQ(outline->SubMeshTriangles(2).size(), hull->SubMeshTriangles(2).size());
    EXPECT_LT(outline->SubMeshTriangles(3).size() * 3, hull->SubMeshTriangles(3).size() * 2);
    const Model hullLeveled = model.Hull(0.05f), outlineLeveled = model.OutlineHull(0.05f);
    ASSERT_EQ(outlineLeveled.Levels().size(), size_t(Model::LEVELS));
    size_t coarsestAll = 0, coarsestKept = 0;
    for (size_t level = 0; level < outlineLeveled.Levels().size(); ++level) {
        SCOPED_TRACE(level + 1);
        const size_t all = hullLeveled.Levels()[level].Parts()[2].indices.size(),
                     kept = outlineLeveled.Levels()[level].Parts()[2].indices.size();
        EXPECT_LE(kept, all);
        if (level + 2 < outlineLeveled.Levels().size())
            EXPECT_EQ(kept, all);
        else
            coarsestAll += all, coarsestKept += kept;
    }
    EXPECT_LT(coarsestKept, coarsestAll);
    // The plate's inner face, two triangles, is what it loses.
    const std::span<const int> plate = outline->SubMeshTriangles(1);
    EXPECT_EQ(plate.size(), hull->SubMeshTriangles(1).size() - 6);
    for (size_t first = 0; first < plate.size(); first += 3)
        EXPECT_GT(std::max({outline->vertices[plate[first]].x, outline->vertices[plate[first + 1]].x,
                            outline->vertices[plate[first + 2]].x}),
                  1)
            << "a face of the plate's hull that lies inside the box";
}

TEST_F(Models, LeavingOutTheFacesBuriedInTheirSolidShapesChangesNoPixelFromAnySide) {
    const std::vector<Model> models = {Vehicles::Make("fire_truck").Flat(), Vehicles::Make("police_car").Flat(),
                                       Street::Tree(), Street::House(Inks::CREAM, Inks::RED), Street::LampPost()};
    const Ref<SceneObject> stage = Stage(models, 6);
    std::vector<std::pair<Ref<MeshRenderer>, Ref<Mesh>>> whole;
    for (size_t index = 0; index < models.size(); ++index) {
        const Model& model = models[index];
        const Bounds bounds = model.LocalBounds();
        const float width = 0.015f * std::max({bounds.size.x, bounds.size.y, bounds.size.z});
        const auto renderer = stage->Find("model " + std::to_string(index))->Get<MeshRenderer>();
        whole.emplace_back(renderer,
                           model.With(model.Hull(width).Named("outline").Painted(Node::MODEL_OUTLINE)).MakeMesh());
        EXPECT_LT(renderer->mesh->triangles.Count(), whole.back().second->triangles.Count()) << index;
    }
    const auto draw = DrawnFromWhatIsKept;
    const Ref<SceneObject> camera = Camera::Main()->Owner();
    for (const Vec3 from : {Vec3{0, 3.5f, -14}, Vec3{9, 1.2f, 8}, Vec3{-12, 9, 3}, Vec3{4, -0.6f, -9}}) {
        SCOPED_TRACE(from.x);
        camera->SetPosition(from);
        camera->SetRotation(Quat::LookRotation(Vec3{0, 1, 0} - from));
        const auto [fewer, trimmed] = draw();
        std::vector<Ref<Mesh>> made;
        for (auto& [renderer, mesh] : whole) {
            made.push_back(renderer->mesh);
            renderer->mesh = mesh;
        }
        const auto [all, picture] = draw();
        for (size_t index = 0; index < whole.size(); ++index)
            whole[index].first->mesh = made[index];
        EXPECT_LT(fewer, all);
        EXPECT_TRUE(trimmed.pixels == picture.pixels);
    }
}

TEST_F(Models, ANearModelIsDrawnAsItWasAndAFarOneInFewerTrianglesMuchTheSame) {
    Node root = pack.Template("street");
    root.Child("camera").PerspectiveCamera({0, 2.2f, -7}, {0, 1.6f, 0}, 40);
    root.Child("key").KeyLight();
    root.Child("tree").Model3D(Street::Tree()).At(-2, 0);
    root.Child("house").Model3D(Street::House(Inks::CREAM, Inks::RED)).At(2, 0)->SetLocalEuler({0, 150, 0});
    const Ref<SceneObject> street = root->Copy();
    // Each is drawn twice, as a still scene is, so that the second is drawn from what was kept of the first.
    const auto draw = DrawnFromWhatIsKept;
    const auto differing = [](const Bitmap& a, const Bitmap& b) {
        int count = 0;
        for (size_t index = 0; index < a.pixels.size(); ++index)
            count += a.pixels[index] != b.pixels[index];
        return count;
    };
    std::vector<Ref<Mesh>> meshes;
    for (const Ref<SceneObject>& shown : street->Children())
        if (const Ref<MeshRenderer> renderer = shown->Get<MeshRenderer>()) {
            EXPECT_FALSE(renderer->mesh->levels.Empty()) << shown->name;
            meshes.push_back(renderer->mesh);
        }
    const Ref<SceneObject> camera = Camera::Main()->Owner();
    const auto look = [&](Vec3 from) {
        camera->SetPosition(from);
        camera->SetRotation(Quat::LookRotation(Vec3{0, 1.5f, 0} - from));
    };

    look({0, 2.2f, -7});
    const auto [nearTriangles, nearPicture] = draw();
    look({0, 12, -110});
    const auto [farTriangles, farPicture] = draw();
    for (const Ref<Mesh>& mesh : meshes)
        mesh->levels.Clear();
    const auto [wholeTriangles, wholePicture] = draw();
    for (const Ref<SceneObject>& shown : street->Children())
        if (shown->Get<MeshRenderer>())
            shown->SetActive(false);
    const Bitmap sky = draw().second;
    look({0, 2.2f, -7});
    for (const Ref<SceneObject>& shown : street->Children())
        shown->SetActive(true);
    const auto [nearWholeTriangles, nearWholePicture] = draw();
    Save(nearPicture, "kit_levels_near.png");
    Save(farPicture, "kit_levels_far.png");

    // Near, every part is drawn whole, and its outline too but where the band's outer edge may lie a pixel off; far,
    // the same pixels but here and there along the edges, in fewer triangles.
    EXPECT_LE(nearTriangles, nearWholeTriangles);
    const Pixel outline = Pixel::From(Color(Node::MODEL_OUTLINE));
    int outlineMoved = 0;
    for (size_t index = 0; index < nearPicture.pixels.size(); ++index)
        if (nearPicture.pixels[index] != nearWholePicture.pixels[index]) {
            EXPECT_TRUE(nearPicture.pixels[index] == outline || nearWholePicture.pixels[index] == outline) << index;
            ++outlineMoved;
        }
    EXPECT_LT(outlineMoved, 100);
    EXPECT_LT(farTriangles * 4, wholeTriangles * 3) << farTriangles << " of " << wholeTriangles;
    const int covered = differing(wholePicture, sky), changed = differing(farPicture, wholePicture);
    EXPECT_GT(covered, 500) << covered;
    EXPECT_LT(changed, covered / 10) << changed << " of " << covered;
}

TEST_F(Models, OfAnOutlineOnlyTheRimRoundItsModelIsSentAndThePictureIsTheSame) {
    // Round and flat shapes, open and bent ones, a house and a vehicle, from all round, near and far, above and below.
    const Ref<SceneObject> stage =
        Stage({Model::Sphere(1.6f, Inks::GREEN), Model::RoundedBox({2.2f, 1.2f, 1.4f}, Inks::RED, "body", 0.2f),
               Model::Cylinder(0.5f, 2.2f, Inks::BROWN), Model::Cone(1.6f, 1.8f, Inks::GREEN),
               Model::Torus(1.6f, 0.5f, Inks::BLUE), Street::House(Inks::CREAM, Inks::RED), Street::LampPost(),
               Vehicles::Make("police_car")},
              2.6f);
    const auto outlines = OutlinesOf(stage);
    ASSERT_GT(outlines.size(), 8u);
    // A mesh with colours of its own has its hull sent whole; white ones draw it as it was, at the same levels.
    const auto rims = [&](bool only) {
        for (const auto& [renderer, material, width] : outlines) {
            Mesh& mesh = *renderer->mesh;
            mesh.colors.Clear();
            if (!only)
                for (int vertex = 0; vertex < mesh.vertices.Count(); ++vertex)
                    mesh.colors.Add(Color{1, 1, 1, 1});
        }
    };
    const auto outlined = [&](bool shown) {
        for (const auto& [renderer, material, width] : outlines)
            if (shown)
                renderer->materials.Add(material);
            else
                renderer->materials.Remove(material);
    };
    // Drawn twice, the second from what is kept.
    const auto draw = DrawnFromWhatIsKept;
    // The pixels that differ but for single ones where the model has a hole at the edge of a sliver that the planning
    // leaves out and the device would fill, where the outline showed through and the sky shows now.
    const Pixel outline = Pixel::From(Color(Node::MODEL_OUTLINE));
    int holes = 0;
    const auto differing = [&](const Bitmap& rim, const Bitmap& whole) {
        int count = 0;
        for (int y = 0; y < whole.height; ++y)
            for (int x = 0; x < whole.width; ++x) {
                if (rim.At(x, y) == whole.At(x, y))
                    continue;
                bool alone = whole.At(x, y) == outline;
                for (int dy = -1; dy <= 1 && alone; ++dy)
                    for (int dx = -1; dx <= 1 && alone; ++dx)
                        alone = (dx == 0 && dy == 0) || x + dx < 0 || y + dy < 0 || x + dx >= whole.width ||
                                y + dy >= whole.height || rim.At(x + dx, y + dy) == whole.At(x + dx, y + dy);
                (alone ? holes : count) += 1;
            }
        return count;
    };
    const Ref<SceneObject> camera = Camera::Main()->Owner();
    const auto look = [&](Vec3 from) {
        camera->SetPosition(from);
        camera->SetRotation(Quat::LookRotation(Vec3{0, 0.8f, 0} - from));
    };
    // The triangles of the outlines, with only their rims and whole.
    const auto compare = [&](const std::string& seen) {
        outlined(false);
        const int models = draw().first;
        outlined(true);
        rims(false);
        const auto [whole, wholePicture] = draw();
        rims(true);
        const auto [rim, rimPicture] = draw();
        EXPECT_EQ(differing(rimPicture, wholePicture), 0) << seen;
        return std::pair{rim - models, whole - models};
    };
    int sent = 0, all = 0;
    for (const float height : {-0.6f, 1.5f, 6.0f})
        for (int turn = 0; turn < 6; ++turn)
            for (const float away : {6.0f, 14.0f, 60.0f}) {
                const float angle = float(turn) * 1.047f + 0.3f;
                look({std::sin(angle) * away, height * away / 14, -std::cos(angle) * away});
                const auto [rim, whole] = compare(Format("from {} at {} turned {}", away, height, turn));
                sent += rim;
                all += whole;
            }
    EXPECT_LT(sent * 100, all * 97) << sent << " of " << all;
    EXPECT_LE(holes, 4);

    // A copy, which keeps nothing yet, is drawn anew the first time, and leaves out what the stage kept did.
    look({5, 2, -9});
    const auto [keptTriangles, keptPicture] = draw();
    stage->SetActive(false);
    const Ref<SceneObject> copy = stage->Copy();
    copy->SetActive(true);
    Display::Invalidate();
    const int anewTriangles = Display::Draw().triangles;
    EXPECT_EQ(anewTriangles, keptTriangles);
    // The same picture but for single pixels along edges, where the device rounds a kept vertex the other way.
    const Bitmap anewPicture = Display::Capture();
    int moved = 0;
    for (size_t index = 0; index < anewPicture.pixels.size(); ++index)
        moved += anewPicture.pixels[index] != keptPicture.pixels[index];
    EXPECT_LE(moved, 8);
    copy->SetActive(false);
    stage->SetActive(true);

    // Where the model is not opaque or the transform squashes it, the hull is sent whole.
    look({3, 2, -12});
    for (const Ref<SceneObject>& shown : stage->Children())
        shown->SetActive(shown->name == "model 0" || !shown->name.starts_with("model"));
    const Ref<SceneObject> ball = stage->Find("model 0");
    const Ref<MeshRenderer> shown = ball->Get<MeshRenderer>();
    const std::pair<const char*, std::function<void(bool)>> CHANGES[] = {
        {"faded", [&](bool on) { shown->materials[0]->SetColor("_Color", {0, 1, 0, on ? 0.5f : 1.0f}); }},
        {"dissolving",
         [&](bool on) {
             shown->materials[0]->coats[0].dissolve = "_Dissove_Value";
             shown->materials[0]->SetFloat("_Dissove_Value", on ? 0.6f : 1);
         }},
        {"squashed", [&](bool on) { ball->SetLocalScale({1, on ? 0.5f : 1, 1}); }},
    };
    shown->OwnMaterials();
    for (const auto& [what, change] : CHANGES) {
        const int before = compare(what).first;
        change(true);
        const auto [rim, whole] = compare(what);
        EXPECT_EQ(rim, whole) << what;
        change(false);
        EXPECT_EQ(compare(what).first, before) << what;
    }
}

TEST_F(Models, AnOutlineWhoseBandSpansLessThanAQuarterOfAPixelIsNotSent) {
    // A ball and a house, whose outlines are as wide as a share of their size: far away, the ball's band spans less
    // than a quarter of a pixel where the house's spans more.
    const auto shown = [&](const Model& model, Ink outline) {
        Node root = pack.Template("alone");
        root.Child("camera").PerspectiveCamera({0, 3.5f, -14}, {0, 0.2f, 0}, 40);
        root.Child("key").KeyLight();
        root.Child("model").Model3D(model, outline);
        const Ref<SceneObject> scene = root->Copy();
        scene->SetActive(false);
        return scene;
    };
    // What the outline sends, drawn anew by a copy that has kept nothing or from what is kept: the triangles of the
    // model with it, less those of the model without one.
    const auto sent = [&](const Model& model, float away, bool anew) {
        int triangles[2] = {};
        for (const bool outlined : {true, false}) {
            const Ref<SceneObject> scene = shown(model, outlined ? Node::MODEL_OUTLINE : Inks::NONE);
            scene->SetActive(true);
            const Ref<SceneObject> camera = Camera::Main()->Owner();
            camera->SetPosition({0, away / 4, -away});
            camera->SetRotation(Quat::LookRotation(Vec3{0, 0.5f, 0} - camera->Position()));
            if (anew) {
                Display::Invalidate();
                triangles[outlined] = Display::Draw().triangles;
            } else {
                triangles[outlined] = DrawnFromWhatIsKept().first;
            }
            scene->DestroyNow();
        }
        return triangles[1] - triangles[0];
    };
    const Model ball = Model::Sphere(1.6f, Inks::GREEN), house = Street::House(Inks::CREAM, Inks::RED);
    for (const bool anew : {false, true}) {
        SCOPED_TRACE(anew ? "drawn anew" : "kept");
        EXPECT_GT(sent(ball, 40, anew), 0);
        EXPECT_EQ(sent(ball, 120, anew), 0);
        EXPECT_GT(sent(house, 120, anew), 0);
    }
}

TEST_F(Models, AnOutlineTakesACoarserFormWhereOnlyItsBandsEdgeMovesAndStillRingsItsModelFromEverySide) {
    // Round shapes and boxes, the town's, and a vehicle whose ladder's rungs have sharp corners at their coarsest; its
    // windows, wheels and lamps, inlaid, have no outline to ring them.
    const Model truck =
        Vehicles::Make("fire_truck").Only({"body", "stripe", "turntable", "ladder", "light_bar", "bumper"});
    const Ref<SceneObject> stage =
        Stage({Model::Cylinder(0.5f, 2.2f, Inks::BROWN), Model::RoundedBox({2.2f, 1.2f, 1.4f}, Inks::RED, "body", 0.2f),
               Street::Tree(), Street::LampPost(), truck},
              3.4f);
    const auto outlines = OutlinesOf(stage);
    // Without its width, an outline takes its model's levels and is sent whole, not solid, so that no triangle of it is
    // left out behind its model; a mesh with colours of its own, white ones that draw it as it was, sends its hull
    // whole too.
    const auto outlinesAs = [&](bool widths, bool rims) {
        for (const auto& [renderer, material, width] : outlines) {
            material->SetFloat(HULL_WIDTH, widths ? width : 0);
            material->solid = widths;
            Mesh& mesh = *renderer->mesh;
            mesh.colors.Clear();
            if (!rims)
                for (int vertex = 0; vertex < mesh.vertices.Count(); ++vertex)
                    mesh.colors.Add(Color{1, 1, 1, 1});
        }
    };
    const Pixel outline = Pixel::From(Color(Node::MODEL_OUTLINE));
    // The pixels of the models themselves, and those of them that touch what lies behind, with no outline between.
    const auto models = [&](const Bitmap& picture, const Bitmap& behind) {
        int shown = 0, bare = 0;
        for (int y = 1; y + 1 < picture.height; ++y)
            for (int x = 1; x + 1 < picture.width; ++x) {
                if (picture.At(x, y) == behind.At(x, y) || picture.At(x, y) == outline)
                    continue;
                ++shown;
                bare += picture.At(x - 1, y) == behind.At(x - 1, y) || picture.At(x + 1, y) == behind.At(x + 1, y) ||
                        picture.At(x, y - 1) == behind.At(x, y - 1) || picture.At(x, y + 1) == behind.At(x, y + 1);
            }
        return std::pair{shown, bare};
    };
    const Ref<SceneObject> camera = Camera::Main()->Owner();
    int coarser = 0, asTheModels = 0;
    for (const float height : {-0.6f, 1.5f, 6.0f})
        for (int turn = 0; turn < 6; ++turn)
            for (const float away : {7.0f, 11.0f, 16.0f, 30.0f}) {
                const float angle = float(turn) * 1.047f + 0.3f;
                const Vec3 from{std::sin(angle) * away, height * away / 14, -std::cos(angle) * away};
                camera->SetPosition(from);
                camera->SetRotation(Quat::LookRotation(Vec3{0, 0.8f, 0} - from));
                const std::string seen = Format("from {} at {} turned {}", away, height, turn);
                for (const Ref<SceneObject>& shown : stage->Children())
                    if (shown->name.starts_with("model"))
                        shown->SetActive(false);
                const Bitmap behind = DrawnFromWhatIsKept().second;
                for (const Ref<SceneObject>& shown : stage->Children())
                    shown->SetActive(true);
                const Bitmap picture = DrawnFromWhatIsKept().second;
                outlinesAs(true, false);
                coarser += DrawnFromWhatIsKept().first;
                outlinesAs(false, false);
                const auto [all, asModels] = DrawnFromWhatIsKept();
                asTheModels += all;
                outlinesAs(true, true);
                // The models show as they did, but for a pixel here and there where the band's edge moved over
                // theirs, and no more of them touches what lies behind.
                const auto [shown, bare] = models(picture, behind);
                const auto [shownAsModels, bareAsModels] = models(asModels, behind);
                EXPECT_LE(std::abs(shown - shownAsModels), shownAsModels / 250 + 2) << seen;
                EXPECT_LE(bare, bareAsModels) << seen;
            }
    EXPECT_LT(coarser * 100, asTheModels * 98) << coarser << " of " << asTheModels;
}

TEST(ModelShapes, AHousesWallsAndRoofHoldTogetherTheBallThatItsWallsSay) {
    // Every point of the ball lies inside the walls or inside the roof, each a closed convex shape, at every level:
    // inside every one of its faces' planes.
    const Ref<Mesh> mesh = Street::House(Inks::CREAM, Inks::RED).MakeMesh();
    const int walls = mesh->FindSubMesh("walls"), roof = mesh->FindSubMesh("roof");
    ASSERT_GE(walls, 0);
    ASSERT_GE(roof, 0);
    int held = -1;
    for (int section = 0; section < mesh->sections.Count(); ++section)
        if (mesh->sections[section].subMesh == walls)
            held = section;
    ASSERT_GE(held, 0);
    const MeshSection& section = mesh->sections[held];
    // Larger than the walls hold alone: it reaches up into the roof.
    EXPECT_GT(section.solidCenter.y + section.solidRadius, 2.2f);
    const auto inside = [&](std::span<const int> triangles, Vec3 point) {
        for (size_t first = 0; first < triangles.size(); first += 3) {
            const Vec3 a = mesh->vertices[triangles[first]], b = mesh->vertices[triangles[first + 1]],
                       c = mesh->vertices[triangles[first + 2]];
            if (Vec3::Dot(Vec3::Cross(b - a, c - a), a - point) < 0)
                return false;
        }
        return true;
    };
    constexpr int POINTS = 4000;
    for (int level = 0; level <= Model::LEVELS; ++level) {
        int outside = 0;
        for (int index = 0; index < POINTS; ++index) {
            // Spread evenly over the ball.
            const float up = 1 - 2 * (float(index) + 0.5f) / POINTS, round = 2.39996f * float(index);
            const float across = std::sqrt(1 - up * up);
            const Vec3 point = section.solidCenter +
                               Vec3{across * std::cos(round), up, across * std::sin(round)} * section.solidRadius;
            outside +=
                !inside(mesh->SectionTriangles(level, held), point) && !inside(mesh->SubMeshTriangles(roof), point);
        }
        EXPECT_EQ(outside, 0) << level;
    }
}

TEST_F(Models, WhatAHouseHidesBehindItsWallsAndRoofIsNotSentAndWhatPeeksOverIs) {
    // A tree behind a house: wholly behind the walls and the roof, it is not sent; raised until it comes out over the
    // roof, it is, and the picture is the one drawn as if the house held no ball, to the byte.
    const Ref<SceneObject> stage = Stage({Street::House(Inks::CREAM, Inks::RED), Street::Tree()}, 0);
    const Ref<MeshRenderer> house = stage->Find("model 0")->Get<MeshRenderer>();
    const Ref<SceneObject> tree = stage->Find("model 1");
    List<MeshSection>& sections = house->mesh->sections;
    std::vector<std::pair<int, float>> held;
    for (int section = 0; section < sections.Count(); ++section)
        if (sections[section].solidRadius > 0)
            held.emplace_back(section, sections[section].solidRadius);
    const auto holding = [&](bool on) {
        for (const auto& [section, radius] : held)
            sections[section].solidRadius = on ? radius : 0;
    };
    const auto draw = DrawnFromWhatIsKept;
    tree->SetActive(false);
    const int alone = draw().first;
    tree->SetActive(true);
    int hidden = 0, shown = 0;
    // From wholly behind, its leaves within the ball that the walls and the roof hold, to over the roof.
    for (float lift = -0.5f; lift < 2.5f; lift += 0.125f) {
        tree->SetPosition({0.3f, lift, 8});
        holding(true);
        const auto [sent, picture] = draw();
        holding(false);
        const auto [asBefore, before] = draw();
        int differing = 0;
        for (size_t index = 0; index < picture.pixels.size(); ++index)
            differing += picture.pixels[index] != before.pixels[index];
        ASSERT_EQ(differing, 0) << lift;
        if (lift == -0.5f)
            EXPECT_EQ(sent, alone);
        hidden += sent == alone;
        shown += sent > alone;
    }
    EXPECT_GT(hidden, 0);
    EXPECT_GT(shown, 3);
}

TEST_F(Models, AHousesWindowsAndDoorAreOutlinedAllRoundAgainstItsWalls) {
    // Close, a little from the side, from along the street and square on: between the glass of a window, or the wood
    // of the door, and the wall there is always the outline; one that went into the wall left it in dashes.
    Node root = pack.Template("stage");
    root.Child("key").KeyLight();
    root.Child("house").Model3D(Street::House(0xf2e2b8, Inks::RED));
    const Ref<SceneObject> stage = root->Copy();
    const Ref<SceneObject> camera = SceneObject::Create("camera", stage);
    camera->tag = Camera::MAIN_TAG;
    camera->Add<Camera>()->orthographic = false;
    enum Kind { OUTLINE, GLASS, WALL, WOOD, OTHER };
    const auto kind = [](Pixel pixel) {
        if (std::max({pixel.r, pixel.g, pixel.b}) < 110)
            return OUTLINE;
        if (pixel.b > pixel.r + 40)
            return GLASS;
        if (pixel.r > pixel.b + 20 && pixel.g > pixel.b + 10)
            return pixel.b > 90 ? WALL : pixel.g > pixel.b + 20 ? WOOD : OTHER;
        return OTHER;
    };
    const std::pair<Vec3, Vec3> views[] = {
        {{-1.2f, 1.6f, -5.5f}, {-0.2f, 1.4f, -1.5f}},
        {{-5.5f, 1.2f, -2.6f}, {-1.5f, 1.1f, 0}},
        {{-4.5f, 1.2f, 0.3f}, {-1.5f, 1.1f, 0}},
    };
    int glass = 0, wood = 0;
    for (const auto& [from, at] : views) {
        SCOPED_TRACE(from.z);
        camera->SetPosition(from);
        camera->SetRotation(Quat::LookRotation(at - from));
        Engine::Step();
        const Bitmap picture = Display::Capture();
        int touching = 0;
        for (int y = 0; y + 1 < picture.height; ++y)
            for (int x = 0; x + 1 < picture.width; ++x) {
                const Kind here = kind(picture.At(x, y));
                glass += here == GLASS;
                wood += here == WOOD;
                for (const Kind there : {kind(picture.At(x + 1, y)), kind(picture.At(x, y + 1))})
                    touching += (here == WALL && (there == GLASS || there == WOOD)) ||
                                (there == WALL && (here == GLASS || here == WOOD));
            }
        EXPECT_EQ(touching, 0);
    }
    EXPECT_GT(glass, 20000);
    EXPECT_GT(wood, 10000);
}

TEST_F(Models, APartInlaidInAnothersFaceLeavesNoRingOfOutlineOnThatFace) {
    // A white ball set into an orange head's face, its middle a little out of it: outlined, its hull showed as a ring
    // on the face apart from it, where the head curves away under the hull; inlaid, the face is as clean as the head
    // alone, still outlined round its edge.
    const Model head = Model::Sphere(2, Inks::ORANGE, "head");
    const Model eye = Model::Sphere(0.5f, Inks::WHITE, "eye").Scaled({1, 1.3f, 0.7f}).At({0.35f, 0.3f, -0.91f});
    const auto outlinePixels = [&](const Model& model) {
        Node root = pack.Template("stage");
        root.Child("camera").PerspectiveCamera({1.2f, 0.6f, -6}, {0, 0.1f, 0}, 40);
        root.Child("key").KeyLight();
        // The outline as wide whatever the eye adds to the model's size.
        const Bounds bounds = model.LocalBounds();
        root.Child("head").Model3D(model, Node::MODEL_OUTLINE,
                                   0.03f / std::max({bounds.size.x, bounds.size.y, bounds.size.z}));
        const Ref<SceneObject> stage = root->Copy();
        const Bitmap picture = Display::Capture();
        stage->DestroyNow();
        int dark = 0;
        for (const Pixel& pixel : picture.pixels)
            dark += std::max({pixel.r, pixel.g, pixel.b}) < 110;
        return dark;
    };
    const int alone = outlinePixels(head), ringed = outlinePixels(head.With(eye)),
              inlaid = outlinePixels(head.With(eye.Inlaid()));
    EXPECT_GT(alone, 5000);
    EXPECT_GT(ringed, alone + 300);
    EXPECT_NEAR(inlaid, alone, 20);
}

TEST_F(Models, AWheelUnderARoundedBodyIsNotSentWhereTheBodysCornersHideItAndIsWhereItShows) {
    // A truck's body raised on a wheel, seen from above and behind: rolled from behind the body to under it, the
    // wheel is seen through the body's back and its rounded upright edge, whose thin faces cover no cell whole and
    // lie far outside the ball that the body holds, and nearer than the body's far end, where its outline notes its
    // cells. There it is not sent; behind the body, where it shows, and out beside the body's edge, it is, and the
    // picture is the one drawn as if the body said nothing of what it holds, to the byte. The wheel's object stands
    // nearer the eye than the body's, as a vehicle's back wheels do, so the body is planned first by what it drew.
    constexpr float AHEAD = 2;
    const Ref<SceneObject> stage = Stage({Model::RoundedBox({2.4f, 1.55f, 4.7f}, Inks::RED).At({0, 1.22f, 0}),
                                          Model::Wheel(1.0f, 0.4f).At({0, 0, AHEAD})},
                                         0);
    const Ref<MeshRenderer> body = stage->Find("model 0")->Get<MeshRenderer>();
    const Ref<SceneObject> wheel = stage->Find("model 1");
    MeshSection& section = body->mesh->sections[0];
    const float held = section.solidRadius;
    ASSERT_GT(held, 0);
    const auto draw = DrawnFromWhatIsKept;
    wheel->SetActive(false);
    const int alone = draw().first;
    wheel->SetActive(true);
    // The triangles sent with the wheel at `at`, as the body says what it holds, and the same without.
    const auto sent = [&](Vec3 at) {
        wheel->SetPosition(at - Vec3{0, 0, AHEAD});
        const auto [triangles, picture] = draw();
        section.solidRadius = 0;
        const auto [asBefore, before] = draw();
        section.solidRadius = held;
        int differing = 0;
        for (size_t index = 0; index < picture.pixels.size(); ++index)
            differing += picture.pixels[index] != before.pixels[index];
        EXPECT_EQ(differing, 0) << at.x << " " << at.z;
        return std::pair{triangles, asBefore};
    };
    int hidden = 0, shown = 0;
    float lastShown = -INFINITY, firstHidden = INFINITY;
    for (float z = -4; z <= 2; z += 0.25f) {
        const auto [triangles, asBefore] = sent({-1.15f, 0.5f, z});
        EXPECT_GT(asBefore, alone) << z;
        if (triangles == alone) {
            ++hidden;
            firstHidden = std::min(firstHidden, z);
        } else {
            ++shown;
            lastShown = z;
        }
    }
    EXPECT_GT(hidden, 3);
    EXPECT_GT(shown, 3);
    EXPECT_LT(lastShown, firstHidden);
    // Out beside the body, its outer side shows past the body's edge.
    EXPECT_GT(sent({-1.7f, 0.5f, 1}).first, alone);
}

TEST_F(Models, WhatLiesBehindTheEdgeOfAnOutlinedModelIsNotSentWhereTheModelAndItsOutlineCoverItTogether) {
    // A small ball far behind a large outlined ball or box, moved out past its edge: where all of it lies behind the
    // model and its outline's rim, it is not sent, farther out than a round model hides it alone, by the ball that it
    // holds and the outline of its corners, and up to where it shows but for a step; where a pixel of it shows beside
    // them, it is, and the picture is the one drawn with the outline sent whole, to the byte. A translucent or
    // dissolving outline covers nothing.
    const std::pair<Model, bool> FRONTS[] = {{Model::Sphere(2.4f, Inks::GREEN), true},
                                             {Model::RoundedBox({2.4f, 2.4f, 2.4f}, Inks::ORANGE), false}};
    for (const auto& [model, round] : FRONTS) {
        SCOPED_TRACE(round ? "ball" : "box");
        const Ref<SceneObject> stage = Stage({model, Model::Sphere(0.5f, Inks::RED)}, 0);
        const Ref<MeshRenderer> front = stage->Find("model 0")->Get<MeshRenderer>();
        const Ref<SceneObject> behind = stage->Find("model 1");
        Ref<Material> outline;
        for (const Ref<Material>& material : front->OwnMaterials())
            if (material->HasProperty(HULL_WIDTH))
                outline = material;
        ASSERT_TRUE(outline);
        const float width = outline->GetFloat(HULL_WIDTH);
        const auto draw = DrawnFromWhatIsKept;
        // The triangles sent with the ball behind and without it.
        const auto sent = [&](Vec3 at) {
            behind->SetActive(false);
            const int alone = draw().first;
            behind->SetActive(true);
            behind->SetPosition(at);
            const auto [triangles, picture] = draw();
            return std::tuple{triangles, alone, picture};
        };
        // Along the ray from the eye through the middle of the large ball, half as far again, and then out to the side.
        const Vec3 eye = Camera::Main()->Owner()->Position(), middle = front->WorldBounds().center;
        const Vec3 along =
            eye + (middle - eye) * 1.5f - (behind->Get<MeshRenderer>()->WorldBounds().center - behind->Position());
        behind->SetActive(false);
        const Bitmap without = draw().second;
        behind->SetActive(true);
        int hiddenByRims = 0, hiddenWhole = 0, shown = 0, sentUnseen = 0;
        float firstShown = INFINITY, lastHidden = 0, onlyByRims = -1;
        for (float out = 0; out < 3; out += 0.0625f) {
            const Vec3 at = along + Vec3{out, 0, 0};
            outline->SetFloat(HULL_WIDTH, width);
            const auto [withRims, aloneWithRims, picture] = sent(at);
            outline->SetFloat(HULL_WIDTH, 0);
            const auto [whole, aloneWhole, wholePicture] = sent(at);
            int differing = 0;
            for (size_t index = 0; index < picture.pixels.size(); ++index)
                differing += picture.pixels[index] != wholePicture.pixels[index];
            ASSERT_EQ(differing, 0) << out;
            sentUnseen += withRims > aloneWithRims && picture.pixels == without.pixels;
            if (withRims == aloneWithRims && whole > aloneWhole)
                onlyByRims = out;
            hiddenByRims += withRims == aloneWithRims;
            hiddenWhole += whole == aloneWhole;
            if (withRims == aloneWithRims)
                lastHidden = out;
            else if (firstShown == INFINITY)
                firstShown = out;
            shown += withRims > aloneWithRims;
        }
        if (round)
            EXPECT_GT(hiddenByRims, hiddenWhole);
        // Of the places where it shows nothing, it is sent at most at the last before it shows: the cells along the
        // edge, which the outline covers only in part, hide the pixels of them that the small ball may reach.
        EXPECT_LE(sentUnseen, 1);
        EXPECT_GE(hiddenByRims, hiddenWhole);
        EXPECT_GT(hiddenByRims, 10);
        EXPECT_GT(shown, 10);
        EXPECT_LT(lastHidden, firstShown + 0.01f);

        // Just beside the model, where only the outline's rim with it hides the ball.
        if (onlyByRims < 0) {
            stage->SetActive(false);
            continue;
        }
        const Vec3 beside = along + Vec3{onlyByRims, 0, 0};
        outline->SetFloat(HULL_WIDTH, width);
        ASSERT_EQ(std::get<0>(sent(beside)), std::get<1>(sent(beside)));
        const std::pair<const char*, std::function<void(bool)>> CHANGES[] = {
            {"translucent",
             [&](bool on) { outline->SetMainColor(Color(Node::MODEL_OUTLINE).WithAlpha(on ? 0.5f : 1)); }},
            {"dissolving",
             [&](bool on) {
                 outline->coats[0].dissolve = on ? "_Dissove_Value" : "";
                 outline->SetFloat("_Dissove_Value", 0.6f);
             }},
        };
        for (const auto& [what, change] : CHANGES) {
            change(true);
            const auto [triangles, alone, picture] = sent(beside);
            EXPECT_GT(triangles, alone) << what;
            change(false);
            EXPECT_EQ(std::get<0>(sent(beside)), std::get<1>(sent(beside))) << what;
        }
        stage->SetActive(false);
    }
}

TEST_F(Models, AnOutlinesRimFollowsEveryChangeOfItsModelAndIsFoundAgainOnceTheModelIsAsItWas) {
    // A model changed where it stands is drawn as a fresh copy of it is, to the byte, and drawn as before once it is
    // changed back: what its outline's rim is known again by tells both apart, the same numbers in another order too.
    const Ref<SceneObject> stage = Stage({Model::Sphere(2.4f, Inks::GREEN)}, 0);
    const Ref<MeshRenderer> ball = stage->Find("model 0")->Get<MeshRenderer>();
    const Ref<Mesh> mesh = ball->mesh;
    int hull = -1;
    for (int index = 0; index < ball->materials.Count(); ++index)
        if (ball->materials[index]->HasProperty(HULL_WIDTH))
            hull = index;
    ASSERT_GE(hull, 0);
    const std::span<const int> hullTriangles = mesh->SubMeshTriangles(hull);
    // Two vertices of the outline from far apart on the ball.
    const int one = hullTriangles[0], other = hullTriangles[hullTriangles.size() / 2];
    ASSERT_NE(mesh->vertices[one], mesh->vertices[other]);
    const auto differing = [](const Bitmap& a, const Bitmap& b) {
        int count = 0;
        for (size_t index = 0; index < a.pixels.size(); ++index)
            count += a.pixels[index] != b.pixels[index];
        return count;
    };
    const Bitmap first = DrawnFromWhatIsKept().second;
    const std::pair<const char*, std::function<void()>> CHANGES[] = {
        {"every vertex moved out",
         [&] {
             for (Vec3& vertex : mesh->vertices)
                 vertex = vertex * 1.05f;
         }},
        {"two vertices swapped",
         [&] {
             std::swap(mesh->vertices[one], mesh->vertices[other]);
             std::swap(mesh->normals[one], mesh->normals[other]);
         }},
    };
    for (const auto& [what, change] : CHANGES) {
        const List<Vec3> vertices = mesh->vertices, normals = mesh->normals;
        change();
        const Bitmap changed = DrawnFromWhatIsKept().second;
        EXPECT_GT(differing(changed, first), 0) << what;
        ball->mesh = CopyAsset(mesh);
        EXPECT_EQ(differing(DrawnFromWhatIsKept().second, changed), 0) << what;
        ball->mesh = mesh;
        mesh->vertices = vertices;
        mesh->normals = normals;
        EXPECT_EQ(differing(DrawnFromWhatIsKept().second, first), 0) << what;
    }
}

TEST_F(Models, OutlinesOfTheFlatShapesAreClosedAndFitInOne) {
    for (const char* shape : {"circle", "oval", "square", "rectangle", "triangle", "diamond", "pentagon", "hexagon",
                              "octagon", "star", "heart", "cross", "arrow", "drop", "semicircle", "cloud"}) {
        SCOPED_TRACE(shape);
        const std::vector<Vec2> outline = Outline2D(shape);
        Vec2 low = outline[0], high = outline[0];
        float area = 0;
        for (size_t i = 0; i < outline.size(); ++i) {
            low = Vec2::Min(low, outline[i]);
            high = Vec2::Max(high, outline[i]);
            area += Vec2::Cross(outline[i], outline[(i + 1) % outline.size()]) / 2;
        }
        EXPECT_NEAR(std::max(high.x - low.x, high.y - low.y), 1, 1e-4f);
        EXPECT_GT(area, 0.2f);
        const Model solid = Model::Extrusion(shape, 2, 0.5f, Inks::GOLD);
        EXPECT_NEAR(solid.LocalBounds().size.z, 0.5f, 1e-4f);
        EXPECT_NEAR(std::max(solid.LocalBounds().size.x, solid.LocalBounds().size.y), 2, 1e-3f);
    }
    EXPECT_THROW(Outline2D("blob"), Error);
}

/// A ball whose lid closes, as a face's eye does: a model in two poses of the same verbs.
Model Eye(float open) {
    return Model::Sphere(1, Inks::WHITE, "ball")
        .With(Model::Sphere(1.02f, Inks::ORANGE, "lid").Scaled({1, open, 1}).At({0, 0.5f * (1 - open), 0}))
        .With(Model::Cone(0.3f, 0.4f, Inks::BLUE, "tip").AsPiece("tip", {0, 0.6f, 0}));
}

TEST_F(Models, ABlendedModelMovesEveryVertexOutlineTooToItsPoseByTheWeight) {
    const Node node = pack.Template("eye").BlendedModel3D(Eye(1), {{"shut", Eye(0.1f)}, {"still", Eye(1)}});
    const auto renderer = node.Get<SkinnedMeshRenderer>();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(node->GetAll<MeshRenderer>().Count(), 1);
    ASSERT_EQ(renderer->BlendShapeCount(), 2);
    EXPECT_EQ(renderer->SharedMesh()->BlendShapeIndex("shut"), 0);
    // A pose that changes nothing moves no vertex; the piece keeps its own plain mesh.
    EXPECT_TRUE(renderer->SharedMesh()->blendShapes[1].indices.Empty());
    EXPECT_TRUE(node->Find("tip")->Get<MeshRenderer>());
    EXPECT_FALSE(node->Find("tip")->Get<SkinnedMeshRenderer>());

    const Ref<SceneObject> live = node->Copy();
    const auto shown = live->Get<SkinnedMeshRenderer>();
    const Bounds bounds = Eye(1).LocalBounds();
    const float rim = 0.015f * std::max({bounds.size.x, bounds.size.y, bounds.size.z});
    // It bends whole: its coarser levels would not bend with it.
    const Model opened = Eye(1).WithoutLevels(), closed = Eye(0.1f).WithoutLevels();
    const Ref<Mesh> open = opened.With(opened.Hull(rim).Named("outline").Painted(Node::MODEL_OUTLINE)).MakeMesh();
    const Ref<Mesh> shut = closed.With(closed.Hull(rim).Named("outline").Painted(Node::MODEL_OUTLINE)).MakeMesh();
    ASSERT_EQ(shown->Deformed().vertices.Count(), open->vertices.Count());
    for (const float weight : {0.0f, 50.0f, 100.0f}) {
        SCOPED_TRACE(weight);
        shown->SetBlendShapeWeight(0, weight);
        const Mesh& drawn = shown->Deformed();
        float worst = 0;
        for (int vertex = 0; vertex < drawn.vertices.Count(); ++vertex) {
            const Vec3 expected = Vec3::Lerp(open->vertices[vertex], shut->vertices[vertex], weight / 100);
            worst = std::max(worst, (drawn.vertices[vertex] - expected).Length());
        }
        EXPECT_LT(worst, 1e-4f);
    }
    EXPECT_EQ(shown->materials.Count(), open->SubMeshCount());
    // The ball lies inside the open lid, but shows as the lid shuts: nothing of it is left out.
    EXPECT_EQ(shown->SharedMesh()->triangles.Count(), open->triangles.Count());
    EXPECT_THROW(pack.Template("odd").BlendedModel3D(Eye(1), {{"ball", Model::Sphere(1, Inks::WHITE)}}),
                 std::invalid_argument);
}

TEST(ModelShapes, AMappedModelShowsOnlyItsShareOfThePicture) {
    const Ref<Mesh> mesh = Model::Sphere(1, Inks::RED).Mapped({0.5f, 0}, {1, 0.25f}).MakeMesh();
    Vec2 low{1, 1}, high{0, 0};
    for (const Vec2 uv : mesh->uvs) {
        low = Vec2::Min(low, uv);
        high = Vec2::Max(high, uv);
    }
    EXPECT_NEAR(low.x, 0.5f, 1e-5f);
    EXPECT_NEAR(low.y, 0, 1e-5f);
    EXPECT_NEAR(high.x, 1, 1e-5f);
    EXPECT_NEAR(high.y, 0.25f, 1e-5f);
}

TEST(ModelShapes, OnlySomePartsKeepThoseWithTheirLevelsAndThePiecesThatHoldThem) {
    const Model car = Vehicles::Make("toy_car");
    const Model wheels = car.Only({"wheels", "hub"});
    EXPECT_TRUE(wheels.Parts().empty());
    ASSERT_EQ(wheels.Pieces().size(), 4u);
    for (const Model::Piece& piece : wheels.Pieces()) {
        const std::vector<Model::Part> parts = piece.model.Merged();
        ASSERT_EQ(parts.size(), 2u) << piece.name;
        EXPECT_EQ(parts[0].name, "wheels");
        EXPECT_EQ(parts[1].name, "hub");
    }
    const Model glass = car.Only({"windows"});
    EXPECT_TRUE(glass.Pieces().empty());
    ASSERT_EQ(glass.Merged().size(), 1u);
    ASSERT_EQ(glass.Levels().size(), size_t(Model::LEVELS));
    for (const Model& level : glass.Levels())
        EXPECT_EQ(level.Merged().size(), 1u);
    // Its mesh holds its own vertices alone, and lies where the car's windows do.
    const Ref<Mesh> mesh = glass.MakeMesh();
    EXPECT_LT(mesh->vertices.Count(), car.MakeMesh()->vertices.Count() / 2);
    const Bounds shown = glass.LocalBounds(), whole = car.LocalBounds();
    EXPECT_LT(shown.size.y, whole.size.y / 2);
    EXPECT_GT(shown.Min().y, whole.Min().y + 0.5f);
}

}
}
