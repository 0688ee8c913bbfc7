#include "content/builder/content_builder.h"
#include "content/kit/characters/child_making.h"
#include "content/kit/kit.h"
#include "engine/packages/catalog.h"
#include "engine/packages/package.h"
#include "engine/render/hull_rim.h"
#include "engine/store/files.h"
#include "tests/support/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace Quorbel::Kit {
namespace {

class RiggedChild : public testing::Test {
protected:
    ~RiggedChild() override { EXPECT_EQ(log.Errors(), std::vector<std::string>{}); }

    /// How many pixels of two pictures of one size differ.
    static int Differing(const Bitmap& a, const Bitmap& b) {
        int count = 0;
        for (size_t at = 0; at < a.pixels.size(); ++at)
            count += a.pixels[at] != b.pixels[at];
        return count;
    }
    /// The triangles sent for a picture drawn whole the second time running, once the first has readied what it keeps.
    static int TrianglesDrawnTwice() {
        Display::Invalidate();
        Display::Draw();
        Display::Invalidate();
        return Display::Draw().triangles;
    }
    static Ref<SkinnedMeshRenderer> Renderer(const Ref<SceneObject>& child, const char* name) {
        return child->Find(name)->Get<SkinnedMeshRenderer>();
    }
    /// The first object named as the bone, or else the first below it whose name holds the bone's name: the way the
    /// party's costumes bind their parts.
    static Ref<SceneObject> FindBone(const Ref<SceneObject>& root, const std::string& bone) {
        return root->name == bone ? root : FindHolding(root, bone);
    }
    static Ref<SceneObject> FindHolding(const Ref<SceneObject>& root, const std::string& bone) {
        for (const Ref<SceneObject>& child : root->Children()) {
            if (child->name.find(bone) != std::string::npos)
                return child;
            if (Ref<SceneObject> found = FindHolding(child, bone))
                return found;
        }
        return {};
    }

    /// The kit's child dressed in each of the parts, in their order, as a scene object of its own.
    Ref<SceneObject> Dressed(std::initializer_list<ChildPart> parts) {
        Node child = pack.Template("child").RiggedChild();
        for (const ChildPart& part : parts)
            child = child.Dress(part);
        return child->Copy();
    }

    /// A stage of the given name with a perspective camera and the key light, the child set on it.
    Ref<SceneObject> OnAStage(const char* name, const Ref<SceneObject>& child) {
        Node stage = pack.Template(name);
        stage.Child("camera").Tag(Camera::MAIN_TAG).With<Camera>([](Camera& camera) {
            camera.orthographic = false;
            camera.fieldOfView = 30;
        });
        stage.Child("key").With<Light>()->SetLocalEuler({16, -10, 0});
        const Ref<SceneObject> shown = stage->Copy();
        child->SetParent(shown);
        return shown;
    }

    LogCapture log;
    Engine engine{{.seed = 1, .width = 480, .height = 600}};
    Pack pack{"test"};
};

TEST_F(RiggedChild, HasItsBonesByNameAndTheFaceShapesThatGamesCountOn) {
    const Ref<SceneObject> child = pack.Template("child").RiggedChild()->Copy();
    for (const char* bone : ChildRig::BONES)
        EXPECT_TRUE(child->FindDeep(bone)) << bone;
    EXPECT_TRUE(child->Find(ChildRig::HEAD_POINT));

    const auto face = Renderer(child, ChildRig::FACE)->SharedMesh();
    ASSERT_EQ(face->blendShapes.Count(), 51);
    const std::pair<int, const char*> named[] = {
        {21, "e_io_blink_00"}, {24, "m_open_00"},  {27, "m_i_00"},     {35, "m_opensad_00"}, {37, "m_frown_00"},
        {45, "m_moveup_00"},   {47, "m_moveR_00"}, {48, "m_moveL_00"}, {49, "e_winkR_00"},   {50, "e_winkL_00"}};
    for (const auto& [index, name] : named)
        EXPECT_EQ(face->blendShapes[index].name, name);
    for (const BlendShape& shape : face->blendShapes)
        EXPECT_FALSE(shape.indices.Empty()) << shape.name << " moves nothing";
    EXPECT_EQ(Renderer(child, ChildRig::GUM)->BlendShapeCount(), 1);
    EXPECT_EQ(Renderer(child, ChildRig::TONGUE)->BlendShapeCount(), 2);
    EXPECT_EQ(Renderer(child, ChildRig::EYEBROW)->BlendShapeCount(), 6);
    EXPECT_EQ(Renderer(child, ChildRig::EYEBROW)->SharedMesh()->blendShapes[4].name, "eb_midup_r_01");

    // A blink closes the eyes: the dark marks get much thinner.
    const auto renderer = Renderer(child, ChildRig::FACE);
    const auto eyeHeight = [&] {
        float low = 1e9f, high = -1e9f;
        const Mesh& shown = renderer->Deformed();
        const auto& colors = renderer->SharedMesh()->colors;
        for (int index = 0; index < shown.vertices.Count(); ++index)
            if (Ink(colors[index]).rgb == 0x3d2b33 && shown.vertices[index].x < 0)
                low = std::min(low, shown.vertices[index].y), high = std::max(high, shown.vertices[index].y);
        return high - low;
    };
    const float open = eyeHeight();
    renderer->SetBlendShapeWeight(21, 100);
    EXPECT_LT(eyeHeight(), open / 2);
}

TEST_F(RiggedChild, APartMadeApartFollowsTheChildsBonesOnceBoundByName) {
    const Ref<SceneObject> child = Dressed({Outfits::Shorts()});
    const Ref<SceneObject> jumper = pack.Template("jumper").PartToWear(Outfits::Jumper())->Copy(child->Find("Parts"));
    const auto part = jumper->Get<SkinnedMeshRenderer>();
    ASSERT_EQ(part->bones.Count(), int(std::size(ChildRig::BONES)));
    EXPECT_FALSE(part->bones[4]->IsWithin(child->Find(ChildRig::ARMATURE)));

    List<Ref<SceneObject>> bones;
    for (int index = 0; index < part->bones.Count(); ++index)
        bones.Add(FindBone(child->Find(ChildRig::ARMATURE), part->BoneName(index)));
    part->bones = bones;
    // No bone's name is held in another's, so a search by part of a name finds the bone itself.
    for (int index = 0; index < part->bones.Count(); ++index) {
        ASSERT_TRUE(part->bones[index] && part->bones[index]->IsWithin(child->Find(ChildRig::ARMATURE)));
        EXPECT_EQ(part->bones[index]->name, ChildRig::BONES[index]);
    }

    // Raising the left arm lifts the sleeve's cuff with the hand inside it.
    const auto cuff = [&] {
        float sum = 0;
        int count = 0;
        const Mesh& shown = part->Deformed();
        const auto& weights = part->SharedMesh()->boneWeights;
        for (int index = 0; index < shown.vertices.Count(); ++index)
            if (part->BoneName(weights[index].bone0) == "elbow_l" && weights[index].weight0 > 0.9f)
                sum += jumper->ToWorld(shown.vertices[index]).y, ++count;
        return sum / float(std::max(count, 1));
    };
    const float hanging = cuff();
    child->Find(ChildRig::ARM_L)->SetLocalEuler({0, 0, 100});
    EXPECT_GT(cuff(), hanging + 0.15f);
    const Vec3 hand = child->FindDeep("hand_l")->Position();
    EXPECT_GT(hand.y, 0.55f);
}

TEST_F(RiggedChild, EachMoodSetsTheFaceAndAnAnimatorStateEasesToIt) {
    Node node = pack.Template("child").RiggedChild().Looking(Mood::Sad);
    const auto face = node.Find(ChildRig::FACE).Get<SkinnedMeshRenderer>();
    EXPECT_EQ(face->GetBlendShapeWeight(ChildFaceShapes().IndexOf("m_sad_00")), 100);
    EXPECT_EQ(node.Find(ChildRig::EYEBROW).Get<SkinnedMeshRenderer>()->GetBlendShapeWeight(4), 100);

    node.StartState("calm", Hold(1)).State("joy", ChildFaceTo(0.3f, Mood::Joyful));
    const Ref<SceneObject> child = node->Copy();
    child->Get<Animator>()->Play("joy");
    for (int frame = 0; frame < 30; ++frame)
        Engine::Step();
    const auto live = Renderer(child, ChildRig::FACE);
    EXPECT_NEAR(live->GetBlendShapeWeight(ChildFaceShapes().IndexOf("m_laugh_00")), 100, 0.01f);
    EXPECT_NEAR(live->GetBlendShapeWeight(ChildFaceShapes().IndexOf("m_sad_00")), 0, 0.01f);
}

TEST(RiggedChildPackage, ComesBackWithItsBonesShapesAndStates) {
    Testing::TempDir folder;
    const Builder::Job job{"lb_child", "the child", [] {
                               Pack made{"lb_child"};
                               const Node child = made.Template("child")
                                                      .RiggedChild()
                                                      .Dress(Outfits::Jumper())
                                                      .Looking(Mood::Surprised)
                                                      .StartState("calm", Hold(1))
                                                      .State("sad", ChildFaceTo(0.2f, Mood::Sad));
                               return std::map<std::string, Ref<Quorbel::Object>>{{"child", child.Object()}};
                           }};
    ASSERT_EQ(Builder::BuildContent({job}, {folder / "content", folder / "builtin.zip", 1}),
              std::vector<std::string>{});
    LogCapture log;
    Engine engine;
    const std::string catalog = Files::Read(folder / "content/catalog.json").value_or("");
    const auto package =
        Package::OpenFile("lb_child", folder / ("content/" + Catalog::Parse(catalog).entries.at(0).Path()));
    const Ref<SceneObject> child = package->Load("child").As<SceneObject>()->Copy();

    const auto face = child->Find(ChildRig::FACE)->Get<SkinnedMeshRenderer>();
    EXPECT_EQ(face->SharedMesh()->blendShapes.Count(), 51);
    EXPECT_EQ(face->GetBlendShapeWeight(ChildFaceShapes().IndexOf("m_surprise_00")), 100);
    const auto jumper = child->Find("Parts/jumper")->Get<SkinnedMeshRenderer>();
    EXPECT_EQ(jumper->bones[4], child->FindDeep("head"));
    const Vec3 rest = jumper->Deformed().vertices[0];
    child->FindDeep("hips")->SetLocalPosition({0, 1.34f, 0});
    EXPECT_NEAR(jumper->Deformed().vertices[0].y, rest.y + 1, 1e-4f);

    child->Get<Animator>()->Play("sad");
    for (int frame = 0; frame < 20; ++frame)
        Engine::Step();
    EXPECT_NEAR(face->GetBlendShapeWeight(ChildFaceShapes().IndexOf("m_sad_00")), 100, 0.01f);
    EXPECT_NEAR(face->GetBlendShapeWeight(ChildFaceShapes().IndexOf("m_surprise_00")), 0, 0.01f);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

TEST(ChildTube, KeepsEveryRingRoundWhereItTurnsThroughTheWayToTheRight) {
    // As the tuft on top curls over: up, along to the right, then down to a point. Each ring of a width stays that
    // wide, and the tube does not twist through itself from one ring to the next.
    using namespace ChildMaking;
    const std::vector<Vec3> centres{
        {0.02f, 0.24f, 0.02f}, {0.05f, 0.3f, 0.02f}, {0.1f, 0.32f, 0.02f}, {0.13f, 0.3f, 0.02f}};
    const std::vector<float> radii{0.045f, 0.035f, 0.02f, 0};
    constexpr int AROUND = 10;
    constexpr float DEPTH = 0.6f;
    Builder builder("tube");
    builder.Tube(centres, radii, 0x7a4b2e, [](Vec3) { return Only(HEAD); }, DEPTH, AROUND);
    const SkinnedMesh& mesh = builder.Mesh();
    ASSERT_EQ(mesh.vertices.Count(), int(centres.size()) * AROUND);
    for (size_t ring = 0; ring < centres.size(); ++ring) {
        SCOPED_TRACE(ring);
        for (int step = 0; step < AROUND; ++step) {
            const Vec3 at = mesh.vertices[int(ring) * AROUND + step];
            const float away = (at - centres[ring]).Length();
            EXPECT_GE(away, radii[ring] * DEPTH - 1e-5f) << step;
            EXPECT_LE(away, radii[ring] + 1e-5f) << step;
            // Each vertex stands across from the one of the same step on the ring before, not from its far side.
            if (ring > 0 && radii[ring] > 0) {
                const Vec3 was = mesh.vertices[int(ring - 1) * AROUND + step] - centres[ring - 1];
                EXPECT_GT(Vec3::Dot(was.Normalized(), (at - centres[ring]).Normalized()), 0) << step;
            }
        }
    }
}

TEST_F(RiggedChild, FarAwayItsRoundShapesTakeFewerOfTheirOwnVerticesWhichTheBonesMoveToo) {
    const Ref<SceneObject> child =
        pack.Template("child").RiggedChild().Dress(Outfits::TShirt()).Dress(Outfits::Trainers())->Copy();
    // Each coarser level of a shape, and of its outline, names only vertices that the mesh's own triangles name, which
    // the bones and the face's shapes move.
    for (const char* name : {ChildRig::BODY, ChildRig::FACE, ChildRig::HAIR1}) {
        SCOPED_TRACE(name);
        const Ref<SkinnedMesh> mesh = Renderer(child, name)->SharedMesh();
        ASSERT_EQ(mesh->levels.Count(), 5);
        EXPECT_GT(mesh->sections.Count(), 1);
        std::vector<bool> own(size_t(mesh->vertices.Count()));
        for (const int index : mesh->triangles)
            own[size_t(index)] = true;
        for (const MeshLevel& level : mesh->levels) {
            for (const int index : level.triangles)
                ASSERT_TRUE(own[size_t(index)]) << index;
            EXPECT_LT(level.triangles.Count(), mesh->triangles.Count());
        }
        EXPECT_EQ(mesh->FindSubMesh("outline"), mesh->SubMeshCount() - 1);
        EXPECT_TRUE(std::ranges::any_of(
            mesh->sections, [&](const MeshSection& section) { return section.subMesh == mesh->SubMeshCount() - 1; }));
    }

    // Far away the child is drawn in fewer triangles; near, whole.
    const Ref<SceneObject> shown = OnAStage("far", child);
    const Ref<SceneObject> camera = Camera::Main()->Owner();
    const auto trianglesFrom = [&](float distance) {
        camera->SetPosition({0, 0.6f, -distance});
        return TrianglesDrawnTwice();
    };
    const int near = trianglesFrom(2), far = trianglesFrom(12), tiny = trianglesFrom(150);
    // A child some eight pixels tall, as along a drive's road, takes the last form, with fewer rings as well.
    const auto dropLevels = [&](int kept) {
        for (const auto& renderer : child->GetAllInChildren<SkinnedMeshRenderer>()) {
            const Ref<SkinnedMesh> fewer = CopyAsset(*renderer->mesh).As<SkinnedMesh>();
            while (fewer->levels.Count() > kept)
                fewer->levels.RemoveAt(fewer->levels.Count() - 1);
            renderer->mesh = fewer;
        }
    };
    dropLevels(3);
    const int tinyBefore = trianglesFrom(150);
    EXPECT_LT(tiny * 10, tinyBefore * 7) << tiny << " of " << tinyBefore;
    dropLevels(0);
    EXPECT_EQ(trianglesFrom(2), near);
    const int whole = trianglesFrom(12);
    EXPECT_LT(far * 10, whole * 9) << far << " of " << whole;
}

using Kit::ChildMaking::DistanceToTriangle;

TEST_F(RiggedChild, ItsCoarserShapesLieNoFurtherFromItsOwnThanTheySay) {
    // Each vertex of a shape that a coarser form leaves out lies within that form's deviation of it: the hair's
    // fringe too, whose columns reach down unevenly. The outline's hull goes out along normals, and takes its shape's
    // level.
    const Ref<SceneObject> child = Dressed({Outfits::TShirt(), Outfits::Shorts(), Outfits::Trainers()});
    for (const char* name : {ChildRig::BODY, ChildRig::FACE, ChildRig::HAIR1, "tshirt", "shorts", "trainers"}) {
        SCOPED_TRACE(name);
        const Ref<SceneObject> found = child->FindDeep(name);
        ASSERT_TRUE(found);
        const Ref<SkinnedMesh> mesh = found->Get<SkinnedMeshRenderer>()->SharedMesh();
        const int outline = mesh->FindSubMesh("outline");
        for (int section = 0; section < mesh->sections.Count(); ++section)
            for (int level = 1; mesh->sections[section].subMesh != outline && level < mesh->LevelCount(section);
                 ++level) {
                const std::span<const int> own = mesh->SectionTriangles(0, section);
                std::span<const int> coarse = mesh->SectionTriangles(level, section);
                // A detail that a level leaves out, as an ear, lies as far off the rest of its sub-mesh.
                std::vector<int> rest;
                if (coarse.empty()) {
                    const MeshSection& placed = mesh->sections[section];
                    const std::span<const int> all = mesh->SubMeshTriangles(placed.subMesh);
                    const int from = int(all.data() - mesh->triangles.Data());
                    for (int index = 0; index < int(all.size()); ++index)
                        if (from + index < placed.firstIndex || from + index >= placed.firstIndex + placed.indexCount)
                            rest.push_back(all[size_t(index)]);
                    coarse = rest;
                }
                const float deviation = mesh->levels[level - 1].sections[section].deviation;
                float farthest = 0;
                for (const int vertex : own) {
                    float nearest = INFINITY;
                    for (size_t at = 0; at < coarse.size(); at += 3)
                        nearest =
                            std::min(nearest, DistanceToTriangle(mesh->vertices[vertex], mesh->vertices[coarse[at]],
                                                                 mesh->vertices[coarse[at + 1]],
                                                                 mesh->vertices[coarse[at + 2]]));
                    farthest = std::max(farthest, nearest);
                }
                EXPECT_LE(farthest, deviation + 1e-5f) << "section " << section << " at level " << level;
            }
    }

    // A shoe is a long, low egg: its first coarser form halves its rows, which lie nearer than its columns would,
    // so that one seen 32 pixels across, as in a street, is drawn in half its faces.
    const Ref<SkinnedMesh> shoes = child->FindDeep("trainers")->Get<SkinnedMeshRenderer>()->SharedMesh();
    const MeshSection& shoe = shoes->sections[0];
    EXPECT_EQ(shoes->LevelFor(0, 32 / (2 * shoe.radius)), 1);
    EXPECT_EQ(shoes->SectionTriangles(1, 0).size() * 2, shoes->SectionTriangles(0, 0).size());
}

TEST_F(RiggedChild, ItsClosedPartsThatMoveWithOneBoneHideTheirBacksInEveryPose) {
    // Shoes of closed shapes that each move with a foot leave out the faces that turn away; boots, which bend at the
    // ankle, clothes and hats, which are open, the face, whose marks take shapes, and the hair show both sides.
    const Ref<SceneObject> child = Dressed({Outfits::Shorts(), Outfits::Trainers(), Outfits::Cap()});
    const auto cull = [&](const char* name) {
        const Ref<SceneObject> found = child->FindDeep(name);
        return found ? found->Get<SkinnedMeshRenderer>()->materials[0]->cull : FaceCull::Front;
    };
    EXPECT_EQ(cull("trainers"), FaceCull::Back);
    EXPECT_EQ(cull(ChildRig::BODY), FaceCull::Back);
    EXPECT_EQ(cull(ChildRig::FACE), FaceCull::Back) << "the head";
    for (const char* open : {"shorts", "cap", ChildRig::HAIR1, ChildRig::EYEBROW})
        EXPECT_EQ(cull(open), FaceCull::None) << open;
    const auto face = child->FindDeep(ChildRig::FACE)->Get<SkinnedMeshRenderer>();
    ASSERT_EQ(face->materials.Count(), 3);
    EXPECT_EQ(face->SharedMesh()->subMeshes[1].name, "marks");
    EXPECT_EQ(face->materials[1]->cull, FaceCull::None) << "the marks, which the face's shapes move";
    // Boots bend at the ankle; shoes with a hole, a vertex shared by two bones or a shape of their own show both sides.
    const ChildPart trainers = Outfits::Trainers();
    const auto changed = [&](const std::function<void(SkinnedMesh&)>& change) {
        const Ref<SkinnedMesh> mesh = CopyAsset(*trainers.mesh).As<SkinnedMesh>();
        change(*mesh);
        return ChildPart{Wear::Shoes, "changed", mesh};
    };
    const std::pair<const char*, ChildPart> BOTH_SIDES[] = {
        {"boots", Outfits::Boots()},
        {"a hole", changed([](SkinnedMesh& mesh) { mesh.triangles[3 * 60 + 2] = mesh.triangles[3 * 60 + 1]; })},
        {"two bones",
         changed([](SkinnedMesh& mesh) { mesh.boneWeights[mesh.triangles[0]] = {13, 12, 0, 0, 0.5f, 0.5f, 0, 0}; })},
        {"a shape", changed([](SkinnedMesh& mesh) { mesh.blendShapes.Add({"toe", {0}, {Vec3{0, 0.01f, 0}}, {}}); })},
    };
    for (const auto& [what, part] : BOTH_SIDES) {
        const Ref<SceneObject> dressed = pack.Template(what).RiggedChild().Dress(part)->Copy();
        EXPECT_EQ(dressed->FindDeep(part.name)->Get<SkinnedMeshRenderer>()->materials[0]->cull, FaceCull::None) << what;
        dressed->SetActive(false);
    }

    // From below, behind and the side, the feet turned and the knees bent, the shoes' and the head's both sides shown
    // or not: the same picture; and so round the head, the mouth shut and open wide.
    const Ref<SceneObject> shown = OnAStage("stage", child);
    const Ref<SceneObject> camera = Camera::Main()->Owner();
    const Ref<Material> shoes = child->FindDeep("trainers")->Get<SkinnedMeshRenderer>()->materials[0];
    const auto picture = [&](FaceCull faces) {
        shoes->cull = face->materials[0]->cull = faces;
        Display::Invalidate();
        Display::Draw();
        return Display::Capture();
    };
    for (const Vec3 from : {Vec3{0, 0.3f, -1.2f}, Vec3{0.9f, -0.3f, 0.6f}, Vec3{-1.1f, 0.1f, 0.2f}}) {
        camera->SetPosition(from);
        camera->SetRotation(Quat::LookRotation(Vec3{0, 0.1f, 0} - from));
        child->FindDeep("foot_l")->SetLocalEuler({40, 20, 0});
        child->FindDeep("knee_r")->SetLocalEuler({-60, 0, 0});
        child->FindDeep("foot_r")->SetLocalEuler({-30, 0, 35});
        EXPECT_TRUE(picture(FaceCull::Back).pixels == picture(FaceCull::None).pixels) << from.x;
    }
    const Vec3 head = child->Find(ChildRig::HEAD_POINT)->Position();
    for (const float open : {0.0f, 100.0f})
        for (const Vec3 from : {Vec3{0, 0, -1}, Vec3{0, -0.7f, -0.6f}, Vec3{0.9f, 0.2f, 0.4f}, Vec3{0, 0.4f, 1}}) {
            face->SetBlendShapeWeight(24, open);
            camera->SetPosition(head + from);
            camera->SetRotation(Quat::LookRotation(-from));
            EXPECT_TRUE(picture(FaceCull::Back).pixels == picture(FaceCull::None).pixels) << open << " " << from.y;
        }
}

TEST_F(RiggedChild, ItsOpenShellsLeaveOutTheirBacksWhereTheGapAtTheirRimIsUnderAPixel) {
    // Clothes and hair say how far their rims stand off the skin and the head; the marks and brows, which take
    // shapes, and the closed shoes and head say nothing.
    const Ref<SceneObject> child = Dressed({Outfits::Jumper(), Outfits::Trousers(), Outfits::Trainers()});
    const auto gapOf = [&](const char* name, int part) {
        const float* gap = child->FindDeep(name)->Get<SkinnedMeshRenderer>()->materials[part]->numbers.Find(SHELL_GAP);
        return gap ? *gap : 0.0f;
    };
    for (const char* open : {"jumper", "trousers", ChildRig::HAIR1}) {
        EXPECT_GT(gapOf(open, 0), 0.005f) << open;
        EXPECT_LT(gapOf(open, 0), 0.1f) << open;
    }
    for (const auto& [name, part] : std::initializer_list<std::pair<const char*, int>>{
             {"trainers", 0}, {ChildRig::BODY, 0}, {ChildRig::FACE, 0}, {ChildRig::FACE, 1}, {ChildRig::EYEBROW, 0}})
        EXPECT_EQ(gapOf(name, part), 0) << name << " " << part;

    // Where the gap spans a pixel or more, both sides are sent; farther, only the fronts, and the picture changes by
    // a pixel here and there at most, where a sliver of a back showed through it.
    const Ref<SceneObject> shown = OnAStage("shells", child);
    const Ref<SceneObject> camera = Camera::Main()->Owner();
    std::vector<std::pair<Ref<Material>, float>> shells;
    for (const auto& renderer : child->GetAllInChildren<SkinnedMeshRenderer>())
        for (const Ref<Material>& material : renderer->materials)
            if (const float* gap = material->numbers.Find(SHELL_GAP))
                shells.emplace_back(material, *gap);
    ASSERT_GE(shells.size(), 3u);
    const auto drawn = [&](float distance, bool gaps) {
        for (const auto& [material, gap] : shells)
            material->SetFloat(SHELL_GAP, gaps ? gap : 0);
        camera->SetPosition({0.4f, 0.7f, -distance});
        camera->SetRotation(Quat::LookRotation(Vec3{0, 0.5f, 0} - camera->Position()));
        const int triangles = TrianglesDrawnTwice();
        return std::pair{triangles, Display::Capture()};
    };
    for (const float distance : {2.0f, 40.0f, 150.0f}) {
        const auto [fronts, frontsPicture] = drawn(distance, true);
        const auto [both, bothPicture] = drawn(distance, false);
        if (distance < 10) {
            EXPECT_EQ(fronts, both);
            EXPECT_EQ(Differing(frontsPicture, bothPicture), 0);
        } else {
            EXPECT_LT(fronts, both) << distance;
            EXPECT_LE(Differing(frontsPicture, bothPicture), 4) << distance;
        }
    }
}

TEST_F(RiggedChild, ItsOutlineIsNotSentWhereItsBandSpansUnderAQuarterOfAPixelAsItsBonesScaleIt) {
    // The outline's band is as wide as its material says, in the child's own units, which the skeleton's scale
    // widens: a child four times as tall, four times as far, shows the same band.
    const Ref<SceneObject> child = Dressed({Outfits::Jumper(), Outfits::Trousers(), Outfits::Trainers()});
    const Ref<SceneObject> shown = OnAStage("outlines", child);
    const Ref<SceneObject> camera = Camera::Main()->Owner();
    std::vector<Ref<Material>> outlines;
    for (const auto& renderer : child->GetAllInChildren<SkinnedMeshRenderer>())
        for (const Ref<Material>& material : renderer->materials)
            if (const float* width = material->numbers.Find(HULL_WIDTH)) {
                EXPECT_FLOAT_EQ(*width, ChildMaking::RIM);
                outlines.push_back(material);
            }
    ASSERT_GE(outlines.size(), 6u);
    const auto drawn = [&](float scale, float distance, bool thinLeftOut) {
        for (const Ref<Material>& material : outlines)
            material->SetFloat(HULL_WIDTH, thinLeftOut ? ChildMaking::RIM : 0);
        child->Find(ChildRig::ARMATURE)->SetLocalScale(scale);
        camera->SetPosition({0, 0.5f * scale, -distance});
        camera->SetRotation(Quat::LookRotation(Vec3::FORWARD));
        const int triangles = TrianglesDrawnTwice();
        return std::pair{triangles, Display::Capture()};
    };
    // At 600 pixels high and 30 degrees, a band 0.007 wide spans about 7.8 / distance pixels: some 0.4 of a pixel
    // where the child is 20 units away for each of its scale, 0.15 where it is 52.
    for (const float scale : {1.0f, 4.0f}) {
        const auto [nearSent, nearPicture] = drawn(scale, 20 * scale, true);
        const auto [nearWhole, nearWholePicture] = drawn(scale, 20 * scale, false);
        EXPECT_EQ(nearSent, nearWhole) << scale;
        EXPECT_EQ(Differing(nearPicture, nearWholePicture), 0) << scale;
        const auto [farSent, farPicture] = drawn(scale, 52 * scale, true);
        const auto [farWhole, farWholePicture] = drawn(scale, 52 * scale, false);
        EXPECT_LT(farSent, farWhole * 3 / 4) << scale;
        EXPECT_LE(Differing(farPicture, farWholePicture), 16) << scale;
    }
}

TEST_F(RiggedChild, ItsCoarsestFormIsTakenWhereItIsAFewPixelsTallAsItsBonesScaleIt) {
    // The coarsest form leaves the ears out and keeps few rings: it is for a child some eight to sixteen pixels tall
    // on the screen. The other levels are taken in the child's own units, so a child whose skeleton is scaled four
    // times takes them as one four times smaller would, but not that one.
    const Ref<SceneObject> child = Dressed({Outfits::Jumper(), Outfits::Trousers(), Outfits::Trainers()});
    const Ref<SceneObject> shown = OnAStage("few", child);
    const Ref<SceneObject> camera = Camera::Main()->Owner();
    std::vector<std::pair<Ref<SkinnedMeshRenderer>, Ref<Mesh>>> own, fewer;
    for (const auto& renderer : child->GetAllInChildren<SkinnedMeshRenderer>()) {
        const Ref<SkinnedMesh> copy = CopyAsset(*renderer->mesh).As<SkinnedMesh>();
        if (copy->levels.Empty())
            continue;
        ASSERT_EQ(copy->levels.Count(), 5) << renderer->Name();
        // Drawn as before it had one: the coarsest form is the far one again.
        copy->levels[4] = copy->levels[3];
        own.emplace_back(renderer, renderer->mesh);
        fewer.emplace_back(renderer, copy);
    }
    const auto drawn = [&](const auto& meshes, float scale, float tall) {
        for (const auto& [renderer, mesh] : meshes)
            renderer->mesh = mesh;
        child->Find(ChildRig::ARMATURE)->SetLocalScale(scale);
        // At 600 pixels high and 30 degrees, a unit spans some 1120 / distance pixels.
        camera->SetPosition({0, 0.5f * scale, -1120 * 1.05f * scale / tall});
        camera->SetRotation(Quat::LookRotation(Vec3::FORWARD));
        const int triangles = TrianglesDrawnTwice();
        return std::pair{triangles, Display::Capture()};
    };
    for (const float scale : {1.0f, 4.0f}) {
        SCOPED_TRACE(scale);
        // Forty pixels tall only a tube's rings that lie nearly in line with those beside them are left out: the
        // picture is the one without the coarsest form, to the pixel.
        const auto [tall, tallPicture] = drawn(own, scale, 40);
        const auto [tallBefore, tallBeforePicture] = drawn(fewer, scale, 40);
        EXPECT_GE(tall * 20, tallBefore * 19) << tall << " of " << tallBefore;
        EXPECT_EQ(Differing(tallPicture, tallBeforePicture), 0);
        // Ten pixels tall it sends a twelfth fewer at least, and looks the same but for a pixel here and there.
        const auto [small, smallPicture] = drawn(own, scale, 10);
        const auto [smallBefore, smallBeforePicture] = drawn(fewer, scale, 10);
        EXPECT_LT(small * 12, smallBefore * 11) << small << " of " << smallBefore;
        EXPECT_LE(Differing(smallPicture, smallBeforePicture), 12);
    }
}

TEST_F(RiggedChild, AFarChildWhoseOutlineIsNotSentDrawsItWhereItsBonesStandOnceItComesNear) {
    // Far away its outline's vertices are left as they were while it moves; drawn near again, the outline stands
    // where the bones are now, as on a child that was never far, and far away it looks as such a child does.
    const Ref<SceneObject> moving = Dressed({Outfits::Jumper(), Outfits::Trousers()});
    const Ref<SceneObject> stage = OnAStage("coming", moving);
    const Ref<SceneObject> camera = Camera::Main()->Owner();
    const auto picture = [&](const Ref<SceneObject>& child, float turn, float distance) {
        child->Find(ChildRig::ARM_R)->SetLocalEuler({0, 0, turn});
        child->Find(ChildRig::HEAD)->SetLocalEuler({0, turn / 3, 0});
        camera->SetPosition({0, 0.5f, -distance});
        camera->SetRotation(Quat::LookRotation(Vec3::FORWARD));
        // The picture that it moved for, and the same again with nothing moved.
        Display::Invalidate();
        const int triangles = Display::Draw().triangles;
        const Bitmap first = Display::Capture();
        Display::Invalidate();
        EXPECT_EQ(Display::Draw().triangles, triangles);
        EXPECT_TRUE(Display::Capture().pixels == first.pixels);
        return std::pair{triangles, first};
    };
    const float steps[][2] = {{-10, 60}, {-25, 60}, {-40, 60}, {-55, 4}, {-20, 60}, {-70, 60}, {-5, 4}};
    for (const auto& [turn, distance] : steps) {
        const auto [triangles, shown] = picture(moving, turn, distance);
        moving->SetActive(false);
        const Ref<SceneObject> fresh = Dressed({Outfits::Jumper(), Outfits::Trousers()});
        fresh->SetParent(stage);
        const auto [freshTriangles, freshShown] = picture(fresh, turn, distance);
        EXPECT_EQ(triangles, freshTriangles) << turn;
        EXPECT_TRUE(shown.pixels == freshShown.pixels) << turn;
        fresh->SetActive(false);
        moving->SetActive(true);
    }
}

TEST_F(RiggedChild, ItsFaceIsOfOneToneFromTheBrowsToTheChinUnderTheLightsOfItsGames) {
    // The light of the kit's pictures, the tooth-brushing game's from beside the camera, and the kit's own from high
    // above, as the drives have it.
    const Vec3 lights[] = {Quat::Euler({16, -10, 0}) * Vec3::FORWARD, {-0.15f, -0.12f, 1}, {0.45f, -0.8f, 0.4f}};
    const Ref<SceneObject> child = pack.Template("child").RiggedChild()->Copy();
    for (int light = 0; light < 3; ++light) {
        SCOPED_TRACE(light);
        const Ref<SceneObject> stage = pack.Template(Format("stage_{}", light))->Copy();
        const auto camera = SceneObject::Create("camera", stage)->Add<Camera>();
        camera->Owner()->tag = Camera::MAIN_TAG;
        camera->orthographic = false;
        camera->fieldOfView = 20;
        camera->Owner()->SetPosition({0, 0.8f, -2.5f});
        const Ref<SceneObject> key = SceneObject::Create("key", stage);
        key->Add<Light>();
        key->SetRotation(Quat::LookRotation(lights[light]));
        Engine::Step();
        const Bitmap picture = Display::Capture();
        // A point of the head's front, across and up from its middle, clear of the marks of the face at rest.
        const auto seen = [&](float u, float v) {
            const Vec3 at{0.27f * u, 0.8f + 0.25f * v, -0.25f * std::sqrt(1 - u * u - v * v)};
            const Vec3 screen = camera->WorldToScreen(at);
            return picture.At(int(screen.x), int(screen.y));
        };
        const Pixel brow = seen(0, 0.08f);
        // The head, not the sky behind it.
        ASSERT_NE(brow, picture.At(0, 0));
        for (const Vec2 low : {Vec2{0, -0.72f}, Vec2{-0.38f, -0.58f}, Vec2{0.38f, -0.58f}}) {
            const Pixel pixel = seen(low.x, low.y);
            EXPECT_LE(std::abs(int(pixel.r) - int(brow.r)) + std::abs(int(pixel.g) - int(brow.g)) +
                          std::abs(int(pixel.b) - int(brow.b)),
                      6)
                << low.x << ", " << low.y;
        }
        stage->DestroyNow();
    }
}

/// Three faces in each outfit, saved for a person to look at beside the pictures of the 2D cast.
TEST_F(RiggedChild, SavesPicturesOfThreeFacesInEachOutfit) {
    const char* folder = std::getenv("QUORBEL_PICTURES");
    const std::filesystem::path into =
        folder ? std::filesystem::path(folder) : std::filesystem::path(Testing::BuildDir()) / "pictures";
    std::filesystem::create_directories(into);

    const Node stage = pack.Template("stage");
    stage.Child("camera").Tag(Camera::MAIN_TAG).With<Camera>([](Camera& camera) {
        camera.orthographic = false;
        camera.fieldOfView = 30;
        camera.backgroundColor = Color::Hex(0xcfe8ff);
    });
    stage.Find("camera")->SetLocalPosition({0, 0.64f, -3.15f});
    stage.Find("camera")->SetLocalEuler({3, 0, 0});
    stage.Child("key").With<Light>()->SetLocalEuler({16, -10, 0});

    const std::pair<const char*, std::vector<ChildPart>> outfits[] = {
        {"play", {Outfits::TShirt(), Outfits::Shorts(), Outfits::Trainers()}},
        {"winter", {Outfits::Jumper(), Outfits::Trousers(), Outfits::Boots(), Outfits::Beanie()}},
        {"party", {Outfits::Dress(), Outfits::Trainers(0xc79af5), Outfits::PartyHat()}},
        {"bunny", {Outfits::BunnySuit(), Outfits::Trainers(0xff8fb3)}},
        {"dino", {Outfits::DinoSuit(), Outfits::Boots(0x86d65c)}},
        {"sunny", {Outfits::TShirt(0xffcf45), Outfits::Skirt(), Outfits::Trainers(), Outfits::Cap()}},
    };
    const std::pair<const char*, Mood> faces[] = {{"happy", Mood::Happy}, {"joyful", Mood::Joyful}, {"sad", Mood::Sad}};
    std::vector<Bitmap> pictures;
    // The open mouth that a tooth-brushing game holds, with the upper teeth and the tongue showing.
    const auto openWide = [](const Ref<SceneObject>& child) {
        const auto set = [&](const char* name, std::initializer_list<std::pair<int, float>> weights) {
            const auto renderer = child->Find(name)->Get<SkinnedMeshRenderer>();
            renderer->blendWeights.Clear();
            for (const auto& [shape, weight] : weights)
                renderer->SetBlendShapeWeight(shape, weight);
        };
        set(ChildRig::FACE, {{21, 14}, {24, 80}, {27, 100}, {35, 12}, {37, 23}, {45, 44}});
        set(ChildRig::GUM, {{0, 40}});
        set(ChildRig::TONGUE, {{0, 100}, {1, 100}});
        set(ChildRig::EYEBROW, {{4, 35}, {5, 33}});
    };
    const auto shoot = [&](const Node& child, const std::string& name, auto pose) {
        const Ref<SceneObject> liveStage = stage->Copy();
        const Ref<SceneObject> live = child->Copy();
        live->Find(ChildRig::ARM_R)->SetLocalEuler({0, 0, -35});
        pose(live);
        Engine::Step();
        pictures.push_back(Display::Capture());
        std::ofstream(into / ("child_" + name + ".png"), std::ios::binary) << EncodePng(pictures.back()).Text();
        live->DestroyNow();
        liveStage->DestroyNow();
    };
    for (const auto& [outfit, parts] : outfits) {
        const bool girl = std::string(outfit) == "party" || std::string(outfit) == "sunny";
        const ChildLooks looks{.hair = girl ? Ink(0x4a3340) : Ink(0x7a4b2e), .bunches = girl};
        for (const auto& [faceName, mood] : faces) {
            Node child = pack.Template("child").RiggedChild(looks).Looking(mood);
            for (const ChildPart& part : parts)
                child.Dress(part);
            shoot(child, Format("{}_{}", outfit, faceName), [mood](const Ref<SceneObject>& live) {
                live->Find(ChildRig::HEAD)->SetLocalEuler({0, 0, mood == Mood::Sad ? -6.0f : 5.0f});
            });
        }
    }
    // The other moods of the cast, in the first outfit.
    for (const auto& [faceName, mood] : {std::pair{"talking", Mood::Talking},
                                         {"surprised", Mood::Surprised},
                                         {"hungry", Mood::Hungry},
                                         {"asleep", Mood::Asleep}}) {
        Node child = pack.Template("child").RiggedChild().Looking(mood);
        for (const ChildPart& part : outfits[0].second)
            child.Dress(part);
        shoot(child, Format("play_{}", faceName), [](const Ref<SceneObject>&) {});
    }
    Node brushing = pack.Template("child").RiggedChild().Dress(Outfits::TShirt()).Dress(Outfits::Shorts());
    shoot(brushing, "open_wide", openWide);

    // Each picture shows the child large and in the middle, and differs from every other.
    for (size_t index = 0; index < pictures.size(); ++index) {
        const Bitmap& picture = pictures[index];
        const Pixel sky = picture.At(5, 5);
        int covered = 0;
        for (const Pixel& pixel : picture.pixels)
            covered += pixel != sky;
        EXPECT_GT(covered, int(picture.pixels.size()) / 5) << index;
        EXPECT_NE(picture.At(240, 300), sky) << index;
        for (size_t other = 0; other < index; ++other)
            EXPECT_NE(picture.pixels, pictures[other].pixels) << index << " and " << other;
    }
}

}
}
