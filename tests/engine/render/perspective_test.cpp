#include "tests/engine/render/drawing_fixture.h"

#include "engine/render/hull_rim.h"
#include "engine/render/shade.h"
#include "tests/support/draw_catcher.h"

#include <utility>

namespace Quorbel {
namespace {

/// The triangles sent in a drawing of the whole screen anew.
int TrianglesSentAnew() {
    Display::Invalidate();
    return Display::Draw().triangles;
}

/// The fixture's camera, seeing in perspective, with a key light behind it that shines straight ahead.
class Perspective : public DrawingTest {
protected:
    Perspective() {
        camera->orthographic = false;
        key->Owner()->SetEuler({0, 0, 0});
    }

    /// A copy of `original` has drawn nothing before, and draws what the original drew (`drawn`), shown alone.
    static void ExpectACopyDraws(const Ref<SceneObject>& original, const Bitmap& drawn, const char* what) {
        const Ref<SceneObject> copy = original->Copy();
        original->SetActive(false);
        Display::Invalidate();
        EXPECT_EQ(Difference(Display::Capture(), drawn), 0) << what;
        copy->DestroyNow();
        original->SetActive(true);
    }

    /// A sky of blue above, white at the horizon and green below, behind everything the camera sees.
    void ShowSky() {
        auto sky = Make<Material>();
        sky->SetColor("_SkyColor", {0, 0.5f, 1});
        sky->SetColor("_HorizonColor", WHITE);
        sky->SetColor("_GroundColor", {0, 0.5f, 0});
        RenderSettings::skybox = sky;
        camera->clear = CameraClear::Sky;
    }

    /// A shape drawn from kept vertices and the same handed over anew, each by a sketch of its own, solid and culling
    /// its back faces.
    struct KeptAndAnew {
        explicit KeptAndAnew(TriangleSet shape) : box(std::move(shape)) {
            kept->Set(box.vertices);
            paint.solid = true;
            paint.cull = FaceCull::Back;
        }
        KeptAndAnew(const KeptAndAnew&) = delete;
        KeptAndAnew& operator=(const KeptAndAnew&) = delete;

        TriangleSet box;
        std::shared_ptr<KeptVertices> kept = std::make_shared<KeptVertices>();
        Paint paint;
        Ref<Sketched> fromKept = Sketch([this](DrawList& out) { out.KeptTriangles(paint, kept, box.indices); });
        Ref<Sketched> anew = Sketch([this](DrawList& out) { out.Triangles(paint, box.vertices, box.indices); });
    };

    static Ref<MeshRenderer> Panel(Ref<Material> material, Vec3 position, Vec2 size = {4, 4}) {
        auto renderer = SceneObject::Create("panel")->Add<MeshRenderer>();
        renderer->mesh = Mesh::Quad(size);
        renderer->materials = {material};
        renderer->SetPosition(position);
        return renderer;
    }
    /// What the screen shows at a point of the world.
    static Pixel At(const Bitmap& picture, Vec3 point) {
        const Vec3 seen = Camera::Main()->WorldToScreen(point);
        return picture.At(int(seen.x), int(seen.y));
    }
    static Pixel Tone(Color color, float share) {
        const Color ambient = RenderSettings::ambientLight.Get();
        const float key = 0.4f * share;
        return Pixel::From({color.r * std::min(ambient.r + key, 1.0f), color.g * std::min(ambient.g + key, 1.0f),
                            color.b * std::min(ambient.b + key, 1.0f)});
    }

    Ref<Light> key = SceneObject::Create("key")->Add<Light>();
};

TEST_F(Perspective, AMeshDrawsEachSubMeshWithItsMaterialInTheTonesOfTheKeyLight) {
    auto mesh = Make<Mesh>();
    mesh->vertices = {Vec3{-3, -1, 0}, Vec3{-3, 1, 0}, Vec3{-1, 1, 0}, Vec3{-1, -1, 0},
                      Vec3{1, -1, 0},  Vec3{1, 1, 0},  Vec3{3, 1, 0},  Vec3{3, -1, 0}};
    const int left[] = {0, 1, 2, 0, 2, 3}, right[] = {4, 5, 6, 4, 6, 7};
    mesh->AddSubMesh("left", left);
    mesh->AddSubMesh("right", right);
    mesh->RecalculateNormals();
    EXPECT_EQ(mesh->normals[0], Vec3::BACK);
    EXPECT_EQ(mesh->FindSubMesh("right"), 1);
    EXPECT_EQ(mesh->FindSubMesh("middle"), -1);
    auto shape = SceneObject::Create("shape")->Add<MeshRenderer>();
    shape->mesh = mesh;
    shape->materials = {Lit(RED), Lit(GREEN)};

    // Facing the light, each half shows its own colour; edge on, the shadow tone; between, the middle one.
    const struct {
        float turn, share;
    } CASES[] = {{0, 1}, {60, 0.55f}, {90, 0}, {180, 0}};
    for (const auto& [turn, share] : CASES) {
        key->Owner()->SetEuler({0, turn, 0});
        const Bitmap picture = Display::Capture();
        EXPECT_EQ(At(picture, {-2, 0, 0}), Tone(RED, share)) << turn;
        EXPECT_EQ(At(picture, {2, 0, 0}), Tone(GREEN, share)) << turn;
        EXPECT_EQ(At(picture, {0, 0, 0}), Pixel::From(BLUE)) << turn;
    }

    RenderSettings::tones = 2;
    key->Owner()->SetEuler({0, 60, 0});
    EXPECT_EQ(At(Display::Capture(), {-2, 0, 0}), Tone(RED, 1));
    key->SetEnabled(false);
    EXPECT_EQ(At(Display::Capture(), {2, 0, 0}), Pixel::From(GREEN));
    shape->materials.Add(Lit({1, 1, 1, 0.5f}, 3000));
    EXPECT_TRUE(Near(At(Display::Capture(), {2, 0, 0}), Pixel::From({0.5f, 1, 0.5f})));
}

/// Adds a square of `cells` by `cells` cells, two triangles each, `2 * half` wide round `middle` in the plane z 0.
void AddGrid(Mesh& mesh, Vec2 middle, float half, int cells) {
    const int base = mesh.vertices.Count();
    for (int row = 0; row <= cells; ++row)
        for (int column = 0; column <= cells; ++column) {
            mesh.vertices.Add({middle.x - half + 2 * half * float(column) / float(cells),
                               middle.y - half + 2 * half * float(row) / float(cells), 0});
            if (row > 0 && column > 0) {
                const int corner = base + row * (cells + 1) + column;
                for (int index :
                     {corner - cells - 2, corner - 1, corner, corner - cells - 2, corner, corner - cells - 1})
                    mesh.triangles.Add(index);
            }
        }
}

/// A strip 4 high bent round the line x 0, z 3 in `steps` flat faces, from x -3 over `sweep` of a turn that reaches
/// `depth` towards the camera, its normals pointing outwards.
Ref<Mesh> DrumStrip(int steps, float sweep, float depth) {
    auto mesh = Make<Mesh>();
    for (int step = 0; step <= steps; ++step) {
        const float angle = float(step) / float(steps) * sweep, x = -std::cos(angle) * 3, z = -std::sin(angle) * depth;
        mesh->vertices.Add({x, -2, z + 3});
        mesh->vertices.Add({x, 2, z + 3});
        mesh->normals.Add(Vec3{x, 0, z}.Normalized());
        mesh->normals.Add(Vec3{x, 0, z}.Normalized());
        if (step > 0)
            for (int corner : {0, 1, 3, 0, 3, 2})
                mesh->triangles.Add((step - 1) * 2 + corner);
    }
    return mesh;
}

TEST_F(Perspective, AToneChangesSharplyAcrossARoundSurface) {
    // A strip bent like a quarter of a drum, lit from the side: its tones meet in straight, sharp edges.
    auto drum = SceneObject::Create("drum")->Add<MeshRenderer>();
    drum->mesh = DrumStrip(4, Math::PI / 2, 3);
    drum->materials = {Lit(WHITE)};
    key->Owner()->SetEuler({0, 90, 0}); // Shines along +x: the left end faces it.

    const Bitmap picture = Display::Capture();
    std::vector<Pixel> seen;
    for (int x = 0; x < picture.width; ++x)
        if (const Pixel pixel = picture.At(x, 50); pixel != Pixel::From(BLUE) && (seen.empty() || seen.back() != pixel))
            seen.push_back(pixel);
    EXPECT_EQ(seen, (std::vector{Tone(WHITE, 1), Tone(WHITE, 0.55f), Tone(WHITE, 0)}));
}

TEST_F(Perspective, EachToneEndsWhereTheFacingRunningStraightAcrossTheFaceCrossesItsEdge) {
    // A panel that recedes to the right, its left side turned nearly full to the key and its right side nearly edge
    // on, in two triangles: the facing runs straight across it in the world, so each tone ends on the line where it
    // crosses an edge, which lies nearer the left on the screen than in the world, as the panel recedes.
    constexpr float LEFT_FACING = 0.7f, RIGHT_FACING = 0.1f;
    const Vec3 left{-6, 0, -3}, right{6, 0, 6};
    const auto facing = [](float share) { return Vec3{std::sqrt(1 - share * share), 0, -share}; };
    auto mesh = Make<Mesh>();
    mesh->vertices = {left + Vec3{0, -2, 0}, left + Vec3{0, 2, 0}, right + Vec3{0, 2, 0}, right + Vec3{0, -2, 0}};
    mesh->normals = {facing(LEFT_FACING), facing(LEFT_FACING), facing(RIGHT_FACING), facing(RIGHT_FACING)};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    auto panel = SceneObject::Create("panel")->Add<MeshRenderer>();
    panel->mesh = mesh;
    panel->materials = {Lit(WHITE)};

    const struct {
        int tones;
        std::vector<float> edges, shares;
    } CASES[] = {{3, {0.6f, 0.2f}, {1, 0.55f, 0}}, {2, {0.3f}, {1, 0}}};
    for (const auto& [tones, edges, shares] : CASES) {
        RenderSettings::tones = tones;
        // Drawn anew, and then from what is kept.
        for (int time = 0; time < 3; ++time) {
            Display::Invalidate();
            const Bitmap picture = Display::Capture();
            for (size_t edge = 0; edge < edges.size(); ++edge) {
                const float along = (LEFT_FACING - edges[edge]) / (LEFT_FACING - RIGHT_FACING);
                for (const float height : {-1.0f, 1.0f}) {
                    const Vec3 seen =
                        Camera::Main()->WorldToScreen(Vec3::Lerp(left, right, along) + Vec3{0, height, 0});
                    // The first pixel whose middle lies beyond the line takes the next tone, give or take one.
                    const int first = int(std::ceil(seen.x - 0.5f)), y = int(seen.y);
                    EXPECT_EQ(picture.At(first - 2, y), Tone(WHITE, shares[edge])) << tones << " " << edge;
                    EXPECT_EQ(picture.At(first + 1, y), Tone(WHITE, shares[edge + 1])) << tones << " " << edge;
                }
            }
        }
    }
}

/// Half a drum, open towards the camera, with a material for the faces seen from outside and one for those seen from
/// inside; lit from the side, so that its tones' edges cross its faces.
Ref<MeshRenderer> HalfDrum(Ref<Material> outside, Ref<Material> inside) {
    auto drum = SceneObject::Create("drum")->Add<MeshRenderer>();
    drum->mesh = DrumStrip(6, Math::PI, 2);
    drum->materials = {outside, inside};
    drum->materials[0]->cull = FaceCull::Back;
    drum->materials[1]->cull = FaceCull::Front;
    return drum;
}

TEST_F(Perspective, ALitPartKeptCutBetweenPicturesFollowsEveryChangeOfWhatItWasCutFrom) {
    auto drum = HalfDrum(Lit(WHITE), Lit(RED));
    const Ref<Mesh> mesh = drum->mesh;
    key->Owner()->SetEuler({0, 70, 0});
    // What holds the light turns it too.
    const Ref<SceneObject> holder = SceneObject::Create("holder");
    key->Owner()->SetParent(holder);

    // Each picture is drawn anew: the first after a change is cut as before, the later ones from what was kept.
    const auto pictures = [] {
        std::vector<Bitmap> drawn;
        for (int time = 0; time < 3; ++time) {
            Display::Invalidate();
            drawn.push_back(Display::Capture());
        }
        return drawn;
    };
    const auto same = [](const Bitmap& a, const Bitmap& b) {
        return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
    };
    std::vector<Bitmap> last = pictures();
    const std::pair<const char*, std::function<void()>> CHANGES[] = {
        {"a vertex", [&] { mesh->vertices[4] = mesh->vertices[4] + Vec3{0, 0.5f, 0}; }},
        {"a normal", [&] { mesh->normals[2] = Vec3{0, 0, -1}; }},
        {"the triangles", [&] { std::swap(mesh->triangles[0], mesh->triangles[6]); }},
        {"the transform", [&] { drum->Owner()->SetEuler({0, 20, 0}); }},
        {"the light's way", [&] { key->Owner()->SetEuler({0, 40, 0}); }},
        {"the turn of what holds the light", [&] { holder->SetEuler({0, 15, 0}); }},
        {"the light's strength", [&] { key->intensity = 0.6f; }},
        {"the ambient light", [&] { RenderSettings::ambientLight = Color{0.3f, 0.3f, 0.5f, 1}; }},
        {"the tones", [&] { RenderSettings::tones = 2; }},
        {"the colours", [&] { mesh->colors = List<Color>::Filled(mesh->vertices.Count(), {1, 0.5f, 0.5f, 1}); }},
    };
    for (const auto& [what, change] : CHANGES) {
        change();
        const std::vector<Bitmap> drawn = pictures();
        EXPECT_FALSE(same(drawn[0], last[0])) << what;
        EXPECT_TRUE(same(drawn[1], drawn[0])) << what;
        EXPECT_TRUE(same(drawn[2], drawn[0])) << what;
        // A copy has nothing kept, and draws what the original does.
        const Ref<SceneObject> copy = drum->Owner()->Copy();
        drum->Owner()->SetActive(false);
        Display::Invalidate();
        EXPECT_TRUE(same(Display::Capture(), drawn[0])) << what;
        copy->DestroyNow();
        drum->Owner()->SetActive(true);
        last = drawn;
    }
}

TEST_F(Perspective, ALitPartThatOnlyMovesIsDrawnFromWhatItKeptAndShowsWhatACopyDrawsAnew) {
    // Moved, it turns no normal and keeps its tones, so it sets no vertices anew; turned, it is cut anew.
    auto drum = HalfDrum(Lit(WHITE), Lit(RED));
    drum->Owner()->SetEuler({0, 20, 0});
    key->Owner()->SetEuler({0, 70, 0});
    const auto keep = [] {
        for (int time = 0; time < 2; ++time) {
            Display::Invalidate();
            Display::Draw();
        }
    };
    const std::pair<const char*, std::function<void()>> CHANGES[] = {
        {"a move", [&] { drum->Owner()->SetPosition({0.75f, -0.5f, 1}); }},
        {"a move back", [&] { drum->Owner()->SetPosition({-1.5f, 0.25f, 0}); }},
        {"a turn", [&] { drum->Owner()->SetEuler({0, 35, 0}); }},
    };
    for (const auto& [what, change] : CHANGES) {
        keep();
        const Bitmap before = Display::Capture();
        change();
        const uint64_t stamp = KeptVertices::NewestStamp();
        Display::Invalidate();
        const Bitmap drawn = Display::Capture();
        EXPECT_EQ(KeptVertices::NewestStamp() == stamp, std::string_view(what) != "a turn") << what;
        EXPECT_NE(Difference(drawn, before), 0) << what;
        ExpectACopyDraws(drum->Owner(), drawn, what);
    }
}

TEST_F(Perspective, ALitPartThatTurnsAtEveryPictureShowsEachChangeOfItsMeshMaterialAndLightAsACopyDoes) {
    // Turned by a little at each picture, it shows the same faces each time, drawn anew with its tones found anew.
    auto drum = HalfDrum(Lit(WHITE), Lit(RED));
    key->Owner()->SetEuler({0, 70, 0});
    Mesh& mesh = *drum->mesh;
    mesh.colors = List<Color>::Filled(mesh.vertices.Count(), WHITE);
    bool first = true;
    const auto turned = [&] {
        first = !first;
        drum->Owner()->SetEuler({0, first ? 20.0f : 20.25f, 0});
        Display::Invalidate();
        return Display::Capture();
    };
    const std::pair<const char*, std::function<void()>> CHANGES[] = {
        {"a vertex's colour", [&] { mesh.colors[3] = {1, 0.5f, 0, 1}; }},
        {"a vertex", [&] { mesh.vertices[5] = mesh.vertices[5] + Vec3{0, 0.25f, 0}; }},
        {"a normal", [&] { mesh.normals[4] = mesh.normals[5] = mesh.normals[4] * -1; }},
        {"the material's colour", [&] { drum->materials[0]->SetMainColor({0.5f, 1, 0.5f, 1}); }},
        {"the light's colour", [&] { key->color = {1, 0.8f, 0.6f, 1}; }},
        {"the ambient light", [&] { RenderSettings::ambientLight = Color{0.3f, 0.3f, 0.5f, 1}; }},
        {"the tones", [&] { RenderSettings::tones = 2; }},
    };
    for (const auto& [what, change] : CHANGES) {
        const Bitmap before = turned();
        turned();
        change();
        const Bitmap drawn = turned();
        EXPECT_NE(Difference(drawn, before), 0) << what;
        // A copy has drawn nothing before, and draws what the original does.
        ExpectACopyDraws(drum->Owner(), drawn, what);
        turned();
    }
}

TEST_F(Perspective, AKeptPartWhoseMeshLosesTheVerticesItNamesIsNotDrawnFromWhatWasKept) {
    auto drum = HalfDrum(Lit(WHITE), Lit(RED));
    for (int time = 0; time < 3; ++time) {
        Display::Invalidate();
        Display::Draw();
    }
    drum->SetEnabled(false);
    Display::Invalidate();
    const Bitmap without = Display::Capture();
    drum->SetEnabled(true);

    // Its triangles still name the vertices that went, which are read no more: the part is not drawn, and says why.
    Mesh& mesh = *drum->mesh;
    const int kept = mesh.vertices.Count() / 2;
    mesh.vertices.Resize(kept);
    mesh.normals.Resize(kept);
    Display::Invalidate();
    EXPECT_EQ(Difference(Display::Capture(), without), 0);
    EXPECT_TRUE(log.Has("A triangle names vertex"));
    log.Clear();
}

TEST_F(Perspective, EveryPartThatDrawsAMeshSharedByManyFollowsItsChangesAtTheNextPicture) {
    // Unlit, so that nothing but the mesh tells whether what was kept of each part still holds.
    auto left = Panel(Material::Create({}, WHITE), {-3, 0, 0}, {2, 2});
    auto right = Panel(Material::Create({}, WHITE), {3, 0, 0}, {2, 2});
    left->materials[0]->solid = right->materials[0]->solid = true;
    const Ref<Mesh> mesh = left->mesh;
    right->mesh = mesh;
    mesh->colors = List<Color>::Filled(4, RED);
    const auto drawn = [&](Color color, const char* what) {
        for (int time = 0; time < 3; ++time) {
            Display::Invalidate();
            const Bitmap picture = Display::Capture();
            EXPECT_EQ(At(picture, {-3.5f, 0.5f, 0}), Pixel::From(color)) << what << ", picture " << time;
            EXPECT_EQ(At(picture, {3.5f, 0.5f, 0}), Pixel::From(color)) << what << ", picture " << time;
        }
    };
    drawn(RED, "at first");
    mesh->colors[1] = mesh->colors[0] = mesh->colors[2] = mesh->colors[3] = GREEN;
    drawn(GREEN, "its colours");
    // The same colours in another order: the corner that is red changes, and the numbers of the list do not.
    const auto redder = [&](Vec3 corner, Vec3 other, const char* what) {
        for (int time = 0; time < 3; ++time) {
            Display::Invalidate();
            const Bitmap picture = Display::Capture();
            for (const float x : {-3.0f, 3.0f})
                EXPECT_GT(At(picture, corner + Vec3{x, 0, 0}).r, At(picture, other + Vec3{x, 0, 0}).r + 100)
                    << what << ", picture " << time;
        }
    };
    const Vec3 topLeft{-0.8f, 0.8f, 0}, bottomRight{0.8f, -0.8f, 0};
    mesh->colors[1] = RED;
    redder(topLeft, bottomRight, "the top left");
    std::swap(mesh->colors[1], mesh->colors[3]);
    redder(bottomRight, topLeft, "the bottom right");
    mesh->colors[3] = GREEN;
    drawn(GREEN, "its colours again");
    // A quarter as wide: the points looked at, near the edges, show what lies behind.
    for (Vec3& vertex : mesh->vertices)
        vertex.x *= 0.25f;
    Display::Invalidate();
    const Bitmap narrower = Display::Capture();
    EXPECT_NE(At(narrower, {-3.5f, 0.5f, 0}), Pixel::From(GREEN));
    EXPECT_NE(At(narrower, {3.5f, 0.5f, 0}), Pixel::From(GREEN));
    EXPECT_EQ(At(narrower, {-3, 0.5f, 0}), Pixel::From(GREEN));
}

TEST_F(Perspective, TranslucentThingsGoBackToFrontAfterSolidOnesAndTheLateQueueLast) {
    auto nearer = Panel(Lit({1, 0, 0, 0.5f}, 3000), {0, 0, 0}, {10, 10});
    auto farther = Panel(Lit({0, 1, 0, 0.5f}, 3000), {0, 0, 4}, {10, 10});
    Panel(Lit(WHITE), {1, 0, 2});
    // Red over green over blue on the left, whatever came first in the hierarchy; on the right the wall hides green.
    Bitmap picture = Display::Capture();
    EXPECT_TRUE(Near(At(picture, {-1.5f, 0, 0}), Pixel::From({0.5f, 0.25f, 0.25f})));
    EXPECT_TRUE(Near(At(picture, {1.5f, 0, 0}), Pixel::From({1, 0.5f, 0.5f})));

    nearer->SetPosition({0, 0, 6});
    picture = Display::Capture();
    EXPECT_TRUE(Near(At(picture, {-1.5f, 0, 0}), Pixel::From({0.25f, 0.5f, 0.25f})));
    EXPECT_EQ(At(picture, {1.5f, 0, 0}), Pixel::From(WHITE));
    nearer->materials[0]->renderQueue = 3002;
    EXPECT_TRUE(Near(At(Display::Capture(), {-1.5f, 0, 0}), Pixel::From({0.5f, 0.25f, 0.25f})));
    farther->materials[0]->renderQueue = 3003;
    EXPECT_TRUE(Near(At(Display::Capture(), {-1.5f, 0, 0}), Pixel::From({0.25f, 0.5f, 0.25f})));
}

TEST_F(Perspective, AnOverlayCameraDrawsAfterItsBaseOverItsPicture) {
    auto ui = AddCamera();
    ui->orthographic = false;
    ui->overlay = true;
    ui->depth = -5;
    ui->cullingMask = 1 << 5;
    camera->cullingMask = 1;
    camera->viewport = {0.5f, 0, 0.5f, 1};
    auto wall = Panel(Lit(RED), {0, 0, -8}, {40, 40});
    auto badge = Panel(Lit(GREEN), {0, 0, 0}, {2, 2});
    badge->Owner()->layer = 5;
    EXPECT_EQ(Camera::All(), List<Ref<Camera>>{camera});

    camera->stack.Add(ui);
    EXPECT_EQ(Camera::All(), (List<Ref<Camera>>{camera, ui}));
    EXPECT_EQ(ui->Base(), camera);
    EXPECT_EQ(ui->ScreenRect(), camera->ScreenRect());
    // The wall is nearer the cameras than the badge, but the overlay clears depth, not colour.
    Bitmap picture = Display::Capture();
    EXPECT_EQ(picture.At(150, 50), Pixel::From(GREEN));
    EXPECT_EQ(picture.At(110, 50), Pixel::From(RED));
    EXPECT_EQ(picture.At(40, 50), Pixel::From({0, 0, 0}));

    ui->clear = CameraClear::Nothing;
    EXPECT_EQ(Display::Capture().At(150, 50), Pixel::From(RED));
    ui->clear = CameraClear::Depth;
    auto studio = RenderTexture::Create(40, 20);
    camera->targetTexture = studio;
    EXPECT_EQ(Display::Capture().At(150, 50), Pixel::From({0, 0, 0}));
    EXPECT_EQ(studio->Pixels().At(30, 10), Pixel::From(GREEN));
    EXPECT_EQ(studio->Pixels().At(22, 10), Pixel::From(RED));
    camera->SetEnabled(false);
    EXPECT_EQ(studio->Pixels().At(30, 10), Pixel::From(GREEN));
    camera->Render();
    const std::optional<Bitmap> saved = DecodeImage(studio->EncodePng());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->At(30, 10), Pixel::From(GREEN));
}

TEST_F(Perspective, ADissolveCoatUncoversTheMeshFromTheBottomUp) {
    auto paint = Material::Create({}, RED);
    paint->coats[0].dissolve = "_Dissove_Value";
    paint->renderQueue = 3001;
    auto body = Panel(Lit(WHITE), {0, 0, 0});
    body->materials.Add(paint);

    const struct {
        float value;
        Color low, high;
    } CASES[] = {{0, WHITE, WHITE}, {0.5f, RED, WHITE}, {1, RED, RED}};
    for (const auto& [value, low, high] : CASES) {
        body->materials[1]->SetFloat("_Dissove_Value", value);
        const Bitmap picture = Display::Capture();
        EXPECT_EQ(At(picture, {0, -1, 0}), Pixel::From(low)) << value;
        EXPECT_EQ(At(picture, {0, 1, 0}), Pixel::From(high)) << value;
    }
}

TEST_F(Perspective, ADissolveSpansTheWholeMeshWhicheverOfItsFacesAreDrawn) {
    // Two panels of one mesh, the upper one from y 0 to 2 facing the camera, the lower one from -2 to 0 behind it
    // facing away; the coat culls the faces turned away, so it draws one panel at a time.
    auto mesh = Make<Mesh>();
    mesh->vertices = {Vec3{-2, 0, 0},  Vec3{-2, 2, 0}, Vec3{2, 2, 0}, Vec3{2, 0, 0},
                      Vec3{-2, -2, 1}, Vec3{-2, 0, 1}, Vec3{2, 0, 1}, Vec3{2, -2, 1}};
    mesh->triangles = {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6};
    auto paint = Material::Create({}, RED);
    paint->coats[0].dissolve = "_Dissove_Value";
    paint->renderQueue = 3001;
    paint->cull = FaceCull::Back;
    auto body = SceneObject::Create("body")->Add<MeshRenderer>();
    body->mesh = mesh;
    body->materials = {Material::Create({}, WHITE), paint};

    const struct {
        float turn, value, y;
        Color below, above; // a quarter of the mesh's height below y and above it
    } CASES[] = {{0, 0.5f, 0.5f, WHITE, WHITE},
                 {0, 0.75f, 1, RED, WHITE},
                 {180, 0.5f, -1, RED, RED},
                 {180, 0.25f, -1, RED, WHITE}};
    for (const auto& [turn, value, y, below, above] : CASES) {
        body->Owner()->SetEuler({0, turn, 0});
        paint->SetFloat("_Dissove_Value", value);
        // Drawn anew, and then from what was kept of it.
        for (int picture = 0; picture < 3; ++picture) {
            const Bitmap shown = Display::Capture();
            const float z = turn == 0 ? 0 : -1;
            EXPECT_EQ(At(shown, {0, y - 0.5f, z}), Pixel::From(below)) << turn << " " << value << " " << picture;
            EXPECT_EQ(At(shown, {0, y + 0.5f, z}), Pixel::From(above)) << turn << " " << value << " " << picture;
        }
    }
}

TEST_F(Perspective, CulledFacesAndTheSkyBehindEverything) {
    auto front = Panel(Lit(RED), {-2, 0, 0}, {2, 2});
    auto back = Panel(Lit(GREEN), {2, 0, 0}, {2, 2});
    front->materials[0]->cull = FaceCull::Back;
    back->materials[0]->cull = FaceCull::Front;
    Bitmap picture = Display::Capture();
    EXPECT_EQ(At(picture, {-2, 0, 0}), Pixel::From(RED));
    EXPECT_EQ(At(picture, {2, 0, 0}), Pixel::From(BLUE));

    // A mirror keeps the faces as they were; a half turn shows the other.
    back->Owner()->SetLocalScale({-1, 1, 1});
    EXPECT_EQ(At(Display::Capture(), {2, 0, 0}), Pixel::From(BLUE));
    front->Owner()->SetEuler({0, 180, 0});
    back->Owner()->SetEuler({0, 180, 0});
    picture = Display::Capture();
    EXPECT_EQ(At(picture, {-2, 0, 0}), Pixel::From(BLUE));
    EXPECT_EQ(At(picture, {2, 0, 0}), Tone(GREEN, 0));

    // The sky shades from its colour at the top through the horizon's to the ground's, behind everything.
    ShowSky();
    picture = Display::Capture();
    const Pixel top = picture.At(20, 99), horizon = picture.At(20, 50), bottom = picture.At(20, 0);
    EXPECT_TRUE(top.b > 240 && top.r < 120) << int(top.r) << " " << int(top.b);
    EXPECT_TRUE(bottom.b < 120 && bottom.g > 130) << int(bottom.g) << " " << int(bottom.b);
    EXPECT_GT(horizon.r, 230);
    EXPECT_EQ(At(picture, {2, 0, 0}), Tone(GREEN, 0));
}

TEST_F(Perspective, TheClearUnderTheSkyIsLeftOutWhereNothingLetsItShow) {
    // A solid panel before the sky, over a screen filled with red: the sky and the panel fill every pixel, whatever
    // the camera's clear, which is left out.
    camera->backgroundColor = RED;
    auto panel = Panel(Material::Create({}, GREEN), {0, 0, 5});
    panel->materials[0]->solid = true;
    Display::Invalidate();
    Display::Draw();
    ASSERT_EQ(Display::Capture().At(0, 0), Pixel::From(RED));
    ShowSky();
    Display::Invalidate();
    const int calls = Display::Draw().drawCalls;
    const Bitmap picture = Display::Capture();
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            ASSERT_NE(picture.At(x, y), Pixel::From(RED)) << x << " " << y;
    camera->backgroundColor = BLUE;
    Display::Invalidate();
    EXPECT_EQ(Display::Draw().drawCalls, calls);
    EXPECT_EQ(Difference(Display::Capture(), picture), 0);

    // A translucent solid panel hides the sky by depth but lets the clear show through: it is drawn.
    panel->materials = {Material::Create({}, {0, 1, 0, 0.5f})};
    panel->materials[0]->solid = true;
    camera->backgroundColor = RED;
    Display::Invalidate();
    EXPECT_EQ(Display::Draw().drawCalls, calls + 1);
    const Pixel through = At(Display::Capture(), {0, 0, 5});
    EXPECT_GT(through.r, 100);
    EXPECT_GT(through.g, 60);
    EXPECT_EQ(through.b, 0);
}

TEST_F(Perspective, TheSkyHidesByDepthAlone) {
    // The sky notes nothing of what it hides in the cells: a small translucent panel that lies behind it, drawn after
    // it, well inside one of the grid's squares of the sky, whose cells its triangles cover, is sent, and the depth
    // test leaves the sky as it was.
    ShowSky();
    const int alone = TrianglesSentAnew();
    const Bitmap picture = Display::Capture();
    const float beyond = camera->nearClip + (camera->farClip - camera->nearClip) * 0.99f;
    // The squares of the sky's grid are 25 by 12.5 pixels: this one's middle is at 112.5, 56.25.
    auto behind =
        Panel(Material::Create({}, {1, 0, 0, 0.5f}), camera->ViewportToWorld({0.57f, 0.5625f, beyond}), {15, 15});
    behind->materials[0]->renderQueue = Material::TRANSPARENT_QUEUE;
    EXPECT_EQ(TrianglesSentAnew(), alone + 2);
    EXPECT_EQ(Difference(Display::Capture(), picture), 0);
}

TEST_F(Perspective, TheSkyIsNotSentWhereSolidThingsHideAllOfIt) {
    // A solid wall over the lower half of the view: the sky's triangles behind it are left out, and the picture is
    // the sky's above it.
    ShowSky();
    const int sky = TrianglesSentAnew();
    const Bitmap alone = Display::Capture();
    auto wall = Panel(Material::Create({}, GREEN), {0, -20, 5}, {400, 40});
    wall->materials[0]->solid = true;
    const int both = TrianglesSentAnew();
    EXPECT_LE(both, 2 + sky * 5 / 8);
    EXPECT_GE(both, 2 + sky * 3 / 8);
    const Bitmap picture = Display::Capture();
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            ASSERT_EQ(picture.At(x, y), y < 50 ? Pixel::From(GREEN) : alone.At(x, y)) << x << " " << y;
}

TEST_F(Perspective, WhatIsLeftOutBeforeTheDeviceWouldNotHaveShown) {
    // A panel of triangles each smaller than a pixel, over a wall far wider than the view, whose corners all lie beyond
    // its edges: both fill every pixel that they would if each triangle went to the device.
    auto fine = Make<Mesh>();
    AddGrid(*fine, {0, 0}, 2, 100);
    fine->RecalculateNormals();
    auto paint = Material::Create({}, RED);
    paint->solid = true;
    paint->cull = FaceCull::Back;
    auto panel = SceneObject::Create("fine")->Add<MeshRenderer>();
    panel->mesh = fine;
    panel->materials = {paint};
    auto wall = Panel(Material::Create({}, GREEN), {0, 0, 5}, {400, 400});
    wall->materials[0]->solid = true;

    const auto check = [&](const char* seenBy) {
        const Bitmap picture = Display::Capture();
        const Vec3 low = Camera::Main()->WorldToScreen({-2, -2, 0}), high = Camera::Main()->WorldToScreen({2, 2, 0});
        ASSERT_GT(high.x - low.x, 20) << seenBy;
        int holes = 0;
        for (int y = int(low.y) + 2; y < int(high.y) - 2; ++y)
            for (int x = int(low.x) + 2; x < int(high.x) - 2; ++x)
                holes += picture.At(x, y) != Pixel::From(RED);
        EXPECT_EQ(holes, 0) << seenBy;
        EXPECT_EQ(picture.At(0, 0), Pixel::From(GREEN)) << seenBy;
        EXPECT_EQ(picture.At(199, 99), Pixel::From(GREEN)) << seenBy;
    };
    check("in perspective");
    // Seen from behind, the panel's faces turn away; from an orthographic camera, they face it again.
    panel->Owner()->SetEuler({0, 180, 0});
    EXPECT_EQ(At(Display::Capture(), {0, 0, 0}), Pixel::From(GREEN));
    panel->Owner()->SetEuler({0, 0, 0});
    camera->orthographic = true;
    camera->orthographicSize = 3;
    check("orthographic");
    paint->cull = FaceCull::Front;
    EXPECT_EQ(At(Display::Capture(), {0, 0, 0}), Pixel::From(GREEN));
}

TEST_F(Perspective, WhatLiesWhollyBeyondAnEdgeOfTheViewIsNotSent) {
    // A long strip of squares that reaches far beyond both sides of the view, and the same strip cut to the squares
    // that reach to within a square of the view: each sends the same triangles, drawn anew and from what is kept, and
    // shows the same picture.
    const float left = camera->ViewportToWorld({0, 0.5f, 10}).x, right = camera->ViewportToWorld({1, 0.5f, 10}).x;
    ASSERT_LT(right - left, 30);
    const auto strip = [](float from, float to) {
        auto mesh = Make<Mesh>();
        for (float x = -40; x < 40; x += 1) {
            if (x + 1 < from || x > to)
                continue;
            const int first = mesh->vertices.Count();
            for (const Vec3 corner : {Vec3{x, -1, 0}, Vec3{x, 1, 0}, Vec3{x + 1, 1, 0}, Vec3{x + 1, -1, 0}}) {
                mesh->vertices.Add(corner);
                mesh->normals.Add(Vec3::BACK);
            }
            mesh->triangles.AddAll(List<int>{first, first + 1, first + 2, first, first + 2, first + 3});
        }
        return mesh;
    };
    auto paint = Lit(RED);
    paint->cull = FaceCull::Back;
    auto shown = SceneObject::Create("strip")->Add<MeshRenderer>();
    shown->materials = {paint};
    const auto drawn = [&](const Ref<Mesh>& mesh, std::vector<int>& sent) {
        shown->mesh = mesh;
        for (int drawing = 0; drawing < 3; ++drawing)
            sent.push_back(TrianglesSentAnew());
        return Display::Capture();
    };
    std::vector<int> whole, cut;
    const Bitmap all = drawn(strip(-40, 40), whole);
    const Ref<Mesh> nearer = strip(left - 1, right + 1);
    const Bitmap near = drawn(nearer, cut);
    EXPECT_EQ(whole, cut);
    // Nor are the squares beyond the edges that the cut strip keeps.
    EXPECT_LT(cut[0], nearer->triangles.Count() / 3);
    EXPECT_EQ(Difference(all, near), 0);
    EXPECT_EQ(At(all, {0, 0, 0}), Tone(RED, 1));
}

TEST_F(Perspective, AFaceWithTwoCornersAtOnePointIsNeverSent) {
    // A panel with two faces more, each naming a vertex of its own that lies where one of the panel's corners lies, as
    // the pole of a round shape whose vertices are not shared has them: they fill no pixel however they are culled,
    // drawn anew or from what is kept.
    auto mesh = Mesh::Quad({2, 2});
    mesh->vertices.Add(mesh->vertices[0]);
    mesh->vertices.Add(mesh->vertices[1]);
    mesh->normals.Add(Vec3::BACK);
    mesh->normals.Add(Vec3::BACK);
    mesh->uvs.Add({0, 0});
    mesh->uvs.Add({0, 1});
    // Each along a diagonal of the panel, whose box holds the middles of many pixels.
    mesh->triangles.AddAll(List<int>{0, 4, 2, 1, 5, 3});
    auto paint = Material::Create({}, RED);
    paint->solid = true;
    auto panel = SceneObject::Create("panel")->Add<MeshRenderer>();
    panel->mesh = mesh;
    panel->materials = {paint};
    panel->SetPosition({0, 0, 0});
    for (const FaceCull cull : {FaceCull::None, FaceCull::Back, FaceCull::Front}) {
        paint->cull = cull;
        const int shown = cull == FaceCull::Front ? 0 : 2;
        for (const char* drawing : {"anew", "again", "from what is kept"})
            EXPECT_EQ(TrianglesSentAnew(), shown) << drawing << " culling " << int(cull);
        EXPECT_EQ(At(Display::Capture(), {0, 0, 0}), cull == FaceCull::Front ? Pixel::From(BLUE) : Pixel::From(RED));
    }
}

TEST_F(Perspective, EachSectionIsDrawnAtTheCoarsestLevelThatItsSizeOnTheScreenHides) {
    // Two squares in one sub-mesh, each a section drawn in red by the mesh itself, in green at its first coarser level
    // and in white at its second; the left one lies further from itself at each, so it gives way nearer. A plate
    // just behind them, in no section, is drawn as it is; lying so close, it holds them to the rule for shapes that
    // another runs alongside (see the next test).
    auto mesh = Make<Mesh>();
    const auto square = [&](List<int>& into, float x, Color color, Vec2 half = {0.25f, 0.25f}, float z = 0) {
        const int first = mesh->vertices.Count();
        for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) {
            mesh->vertices.Add({x + corner.x * half.x, corner.y * half.y, z});
            mesh->colors.Add(color);
        }
        into.AddAll(List<int>{first, first + 1, first + 2, first, first + 2, first + 3});
    };
    square(mesh->triangles, 0, {1, 1, 0}, {0.7f, 0.3f}, 0.005f);
    square(mesh->triangles, -0.35f, RED);
    square(mesh->triangles, 0.35f, RED);
    mesh->sections = {MeshSection{0, 6, 6, {-0.35f, 0, 0}, 0.36f}, MeshSection{0, 12, 6, {0.35f, 0, 0}, 0.36f}};
    const float DEVIATIONS[2][2] = {{0.024f * Mesh::LEVEL_PIXELS, 0.012f * Mesh::LEVEL_PIXELS},
                                    {0.08f * Mesh::LEVEL_PIXELS, 0.04f * Mesh::LEVEL_PIXELS}};
    for (int level = 0; level < 2; ++level) {
        MeshLevel& coarser = mesh->levels.Add({});
        for (int section = 0; section < 2; ++section) {
            coarser.sections.Add({coarser.triangles.Count(), 6, DEVIATIONS[level][section]});
            square(coarser.triangles, section == 0 ? -0.35f : 0.35f, level == 0 ? GREEN : WHITE);
        }
    }
    auto shown = SceneObject::Create("squares")->Add<MeshRenderer>();
    shown->mesh = mesh;
    shown->materials = {Material::Create({}, WHITE)};
    camera->fieldOfView = 20;

    // At a distance d one unit spans about 100 / 2 / tan(10 degrees) / d = 283.6 / d pixels, from the near side of a
    // square's ball, 0.36 nearer, and each square's ball, 0.72 across, 204 / d: up to 32 pixels across (d over 6.7) a
    // level may lie a pixel off, from 64 (d under 3.5) half a pixel, and between, 32 pixels over the size. So a level
    // whose deviation is e is drawn from d = sqrt(283.6 x e x 204 / 32) on where that is under 6.7, and from
    // 283.6 x e: the left square's from 5.0 and 11.7, the right one's from 3.7 and 6.4.
    const struct {
        float distance;
        Color left, right;
    } CASES[] = {{3, RED, RED}, {4.3f, RED, GREEN}, {8, GREEN, WHITE}, {14, WHITE, WHITE}, {28, WHITE, WHITE}};
    for (const auto& [distance, left, right] : CASES) {
        shown->SetPosition({0, 0, distance - 10});
        const Bitmap picture = Display::Capture();
        EXPECT_EQ(At(picture, {-0.35f, 0, distance - 10}), Pixel::From(left)) << distance;
        EXPECT_EQ(At(picture, {0.35f, 0, distance - 10}), Pixel::From(right)) << distance;
        EXPECT_EQ(At(picture, {0, 0.2f, distance - 10}), Pixel::From({1, 1, 0})) << distance;
    }
    // With the half pixel alone, the right square would still be drawn by its first coarser level at 8, and the left
    // one at 14: being small on the screen is what lets them lie a pixel off.
    EXPECT_GT(0.02f * 283.6f / (8 - 0.36f), Mesh::LEVEL_PIXELS);
    EXPECT_LE(0.02f * 283.6f / (8 - 0.36f), Mesh::LevelPixels(0.72f * 283.6f / (8 - 0.36f)));
    EXPECT_EQ(Mesh::LevelPixels(10), Mesh::SMALL_PIXELS);
    EXPECT_FLOAT_EQ(Mesh::LevelPixels(Mesh::SMALL_ACROSS * 1.6f), Mesh::SMALL_PIXELS / 1.6f);
    EXPECT_EQ(Mesh::LevelPixels(500), Mesh::LEVEL_PIXELS);

    // Made twice as large, it takes each level at twice the distance.
    shown->Owner()->SetLocalScale({2, 2, 2});
    shown->SetPosition({0, 0, 8.6f - 10});
    EXPECT_EQ(At(Display::Capture(), {0.7f, 0, -1.4f}), Pixel::From(GREEN));
    // Near the edge of the view a shape is stretched across it, and keeps a finer level.
    shown->Owner()->SetLocalScale({1, 1, 1});
    shown->SetPosition({0, 0, 12 - 10});
    EXPECT_EQ(At(Display::Capture(), {-0.35f, 0, 2}), Pixel::From(WHITE));
    shown->SetPosition({4.37f, 0, 12 - 10});
    EXPECT_EQ(At(Display::Capture(), {4.02f, 0, 2}), Pixel::From(GREEN));
}

TEST_F(Perspective, ASectionTakesTheLevelThatAClearShapeMayOnlyWhereNoOtherShapeRunsCloseAlongsideIt) {
    // A square drawn in red by the mesh itself, in green at its first coarser level and in white at its second; beside
    // it, in the same mesh, a small blue square in no section, placed as each case says.
    // At 4.5 the square's ball, 0.72 across, spans 49 pixels: over SMALL_ACROSS, so that the first level, 0.012 and
    // 0.82 of a pixel off, is refused to a shape that another may lie close to, but within CLEAR_ACROSS, where it is
    // allowed; the second, 0.04 off, is not.
    const float distance = 4.5f, pixelsPerUnit = 283.6f / (distance - 0.36f), across = 0.72f * pixelsPerUnit;
    ASSERT_GT(0.012f * pixelsPerUnit, Mesh::LevelPixels(across));
    ASSERT_LE(0.012f * pixelsPerUnit, Mesh::LevelPixels(across, true));
    ASSERT_GT(0.04f * pixelsPerUnit, Mesh::LevelPixels(across, true));
    // At 17.4 it spans 12 pixels, under half of SMALL_ACROSS: a first level 0.09 and 1.5 pixels off is allowed a
    // clear shape alone, and a second, 0.2 off, is not.
    const float far = 17.4f, farPixels = 283.6f / (far - 0.36f), farAcross = 0.72f * farPixels;
    ASSERT_GT(0.09f * farPixels, Mesh::LevelPixels(farAcross));
    ASSERT_LE(0.09f * farPixels, Mesh::LevelPixels(farAcross, true));
    ASSERT_GT(0.2f * farPixels, Mesh::LevelPixels(farAcross, true));
    EXPECT_EQ(Mesh::LevelPixels(Mesh::SMALL_ACROSS / 4, true), Mesh::TINY_PIXELS);
    EXPECT_FLOAT_EQ(Mesh::LevelPixels(Mesh::SMALL_ACROSS / 1.6f, true), Mesh::SMALL_PIXELS * 1.6f);
    EXPECT_EQ(Mesh::LevelPixels(Mesh::SMALL_ACROSS / 4), Mesh::SMALL_PIXELS);
    const struct {
        const char* name;
        Vec3 at;     ///< The blue square's middle.
        bool edgeOn; ///< It stands square to the red one, edge on to the camera.
        Color seen;  ///< What the red square shows where the blue one is not.
    } CASES[] = {
        {"alone, far off", {3, 0, 0}, false, GREEN},
        {"laid 0.004 over it", {-0.15f, 0.15f, -0.004f}, false, RED},
        {"laid 0.02 under it", {-0.15f, 0.15f, 0.02f}, false, RED},
        {"laid 0.03 over it, more than twice as far as the level lies off", {-0.15f, 0.15f, -0.03f}, false, GREEN},
        {"standing on it, meeting it square", {-0.15f, 0.15f, -0.1f}, true, GREEN},
    };
    camera->fieldOfView = 20;
    const auto seen = [&](float at, Vec3 blueAt, bool edgeOn, std::initializer_list<float> deviations) {
        auto mesh = Make<Mesh>();
        const auto square = [&](List<int>& into, Color color) {
            const int first = mesh->vertices.Count();
            for (const Vec2 corner :
                 {Vec2{-0.25f, -0.25f}, Vec2{-0.25f, 0.25f}, Vec2{0.25f, 0.25f}, Vec2{0.25f, -0.25f}}) {
                mesh->vertices.Add({corner.x, corner.y, 0});
                mesh->colors.Add(color);
            }
            into.AddAll(List<int>{first, first + 1, first + 2, first, first + 2, first + 3});
        };
        square(mesh->triangles, RED);
        const int blue = mesh->vertices.Count();
        for (const Vec2 corner : {Vec2{-0.1f, -0.1f}, Vec2{-0.1f, 0.1f}, Vec2{0.1f, 0.1f}, Vec2{0.1f, -0.1f}}) {
            mesh->vertices.Add(blueAt + (edgeOn ? Vec3{corner.x, 0, corner.y} : Vec3{corner.x, corner.y, 0}));
            mesh->colors.Add({0, 0, 1});
        }
        mesh->triangles.AddAll(List<int>{blue, blue + 1, blue + 2, blue, blue + 2, blue + 3});
        mesh->sections = {MeshSection{0, 0, 6, {}, 0.36f}};
        bool first = true;
        for (const float deviation : deviations) {
            MeshLevel& coarser = mesh->levels.Add({});
            coarser.sections.Add({coarser.triangles.Count(), 6, deviation});
            square(coarser.triangles, std::exchange(first, false) ? GREEN : WHITE);
        }
        auto shown = SceneObject::Create("squares")->Add<MeshRenderer>();
        shown->mesh = mesh;
        shown->materials = {Material::Create({}, WHITE)};
        shown->SetPosition({0, 0, at - 10});
        const Pixel pixel = At(Display::Capture(), {0.15f, -0.15f, at - 10});
        shown->Owner()->DestroyNow();
        return pixel;
    };
    for (const auto& [name, at, edgeOn, color] : CASES)
        EXPECT_EQ(seen(distance, at, edgeOn, {0.012f, 0.04f}), Pixel::From(color)) << name;
    for (const auto& [name, at, edgeOn, color] : {CASES[0], CASES[1]})
        EXPECT_EQ(seen(far, at, edgeOn, {0.09f, 0.2f}), Pixel::From(color)) << name << ", far";
}

TEST_F(Perspective, ShapesOfOneSubMeshInOnePlainColourAreClearOfEachOther) {
    // As in the test before, a square and a small one laid 0.004 over it, at 4.5, where the square's first coarser
    // level is allowed a clear shape and refused one that another runs close alongside; here both are of one colour,
    // that of their material, and the coarser form is the square's left half, so that its right half tells which is
    // drawn. In one sub-mesh drawn in plain colour the one shows through the other in the same colour, and the square
    // is clear; in sub-meshes of their own, or in a material that reads a texture, it is not.
    const struct {
        const char* name;
        bool apart, textured, coarser;
    } CASES[] = {
        {"one sub-mesh in plain colour", false, false, true},
        {"each in a sub-mesh of its own", true, false, false},
        {"one sub-mesh whose material reads a texture", false, true, false},
    };
    camera->fieldOfView = 20;
    const float distance = 4.5f;
    for (const auto& [name, apart, textured, coarser] : CASES) {
        auto mesh = Make<Mesh>();
        const auto square = [&](List<int>& into, Vec3 middle, Vec2 low, Vec2 high) {
            const int first = mesh->vertices.Count();
            for (const Vec2 corner : {low, Vec2{low.x, high.y}, high, Vec2{high.x, low.y}})
                mesh->vertices.Add(middle + Vec3{corner.x, corner.y, 0});
            into.AddAll(List<int>{first, first + 1, first + 2, first, first + 2, first + 3});
        };
        square(mesh->triangles, {}, {-0.25f, -0.25f}, {0.25f, 0.25f});
        square(mesh->triangles, {-0.15f, 0.15f, -0.004f}, {-0.1f, -0.1f}, {0.1f, 0.1f});
        if (apart)
            mesh->subMeshes = {SubMesh{"square", 0, 6}, SubMesh{"over", 6, 6}};
        mesh->sections = {MeshSection{0, 0, 6, {}, 0.36f}};
        MeshLevel& level = mesh->levels.Add({});
        level.sections.Add({0, 6, 0.012f});
        square(level.triangles, {}, {-0.25f, -0.25f}, {0, 0.25f});
        auto shown = SceneObject::Create("squares")->Add<MeshRenderer>();
        shown->mesh = mesh;
        const Ref<Texture> white = textured ? Texture::Create(4, 4, WHITE) : nullptr;
        shown->materials = {Material::Create(white, WHITE)};
        if (apart)
            shown->materials.Add(Material::Create({}, WHITE));
        shown->SetPosition({0, 0, distance - 10});
        EXPECT_EQ(At(Display::Capture(), {0.15f, -0.15f, distance - 10}), Pixel::From(coarser ? BLUE : WHITE)) << name;
        EXPECT_EQ(At(Display::Capture(), {-0.15f, -0.15f, distance - 10}), Pixel::From(WHITE)) << name;
        shown->Owner()->DestroyNow();
    }
}

/// A box about the origin, each face of its own colour, clockwise seen from outside.
TriangleSet ColouredBox(Vec3 size) {
    TriangleSet box;
    const Vec3 half = size / 2;
    const Color COLOURS[] = {{1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}, {1, 0.5f, 0}};
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            const int first = int(box.vertices.size());
            const auto unit = [](int along) { return Vec3{along == 0 ? 1.0f : 0, along == 1 ? 1.0f : 0, along == 2}; };
            const Vec3 normal = unit(axis) * side;
            Vec3 u = unit((axis + 1) % 3), v = unit((axis + 2) % 3);
            if (side > 0)
                std::swap(u, v);
            for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) {
                const Vec3 at = normal + u * corner.x + v * corner.y;
                box.vertices.push_back(
                    {{at.x * half.x, at.y * half.y, at.z * half.z}, {}, COLOURS[axis * 2 + (side > 0)]});
            }
            for (int corner : {0, 1, 2, 0, 2, 3})
                box.indices.push_back(first + corner);
        }
    return box;
}

TEST_F(Perspective, KeptVerticesShowAsTheyWouldIfHandedOverAnewWhereverTheyStand) {
    KeptAndAnew shapes(ColouredBox({3, 2, 4}));
    auto& [box, kept, paint, fromKept, anew] = shapes;
    const auto place = [](const Ref<Sketched>& shape, Vec3 at, Vec3 turn, Vec3 scale) {
        shape->Owner()->SetPosition(at);
        shape->Owner()->SetEuler(turn);
        shape->Owner()->SetLocalScale(scale);
    };
    const auto picture = [](const Ref<Sketched>& shown, const Ref<Sketched>& hidden) {
        shown->SetEnabled(true);
        hidden->SetEnabled(false);
        // Both give the same pieces, which would not be drawn again.
        Display::Invalidate();
        return Display::Capture();
    };
    // Moved, turned, mirrored and seen from inside, where it culls the faces that the camera sees from behind.
    const struct {
        Vec3 at, turn, scale;
        FaceCull cull;
    } CASES[] = {{{0, 0, 0}, {20, 30, 0}, {1, 1, 1}, FaceCull::Back},
                 {{-4, 1, 2}, {-35, 140, 10}, {1, 1, 1}, FaceCull::Back},
                 {{3, -1, 0}, {20, 30, 0}, {-1, 1, 1}, FaceCull::Back},
                 {{0, 0, -9}, {0, 15, 0}, {1, 1, 1}, FaceCull::Front},
                 {{1, 0, 0}, {60, 0, 45}, {2, 0.5f, 1}, FaceCull::None}};
    for (const auto& [at, turn, scale, cull] : CASES) {
        paint.cull = cull;
        place(fromKept, at, turn, scale);
        place(anew, at, turn, scale);
        const Bitmap kept = picture(fromKept, anew), handed = picture(anew, fromKept);
        int differing = 0;
        for (size_t index = 0; index < kept.pixels.size(); ++index)
            differing += kept.pixels[index] != handed.pixels[index];
        // Turned on the device rather than on the processor, a vertex may round the other way at the edges.
        EXPECT_LE(differing, 4) << at.x << " " << turn.y;
        EXPECT_NE(At(kept, at), Pixel::From(BLUE)) << at.x << " " << turn.y;
    }

    // The same kept vertices in two places at once, and changed.
    paint.cull = FaceCull::Back;
    place(fromKept, {-5, 0, 0}, {}, {1, 1, 1});
    place(anew, {5, 0, 0}, {}, {1, 1, 1});
    anew->draw = [&](DrawList& out) { out.KeptTriangles(paint, kept, box.indices); };
    fromKept->SetEnabled(true);
    const auto shows = [&](Color colour) {
        const Bitmap picture = Display::Capture();
        return At(picture, {-5, 0, -2}) == Pixel::From(colour) && At(picture, {5, 0, -2}) == Pixel::From(colour) &&
               At(picture, {0, 0, 0}) == Pixel::From(BLUE);
    };
    EXPECT_TRUE(shows({0, 1, 1}));
    std::vector<Vertex> greener = box.vertices;
    for (Vertex& vertex : greener)
        vertex.color = GREEN;
    kept->Set(greener);
    EXPECT_TRUE(shows(GREEN));

    // Colours that blend across each face: a kept triangle of them is not filled in one.
    std::vector<Vertex> blended = box.vertices;
    for (size_t index = 0; index < blended.size(); ++index)
        blended[index].color = index % 3 ? RED : GREEN;
    kept->Set(blended);
    place(anew, {-5, 0, 0}, {}, {1, 1, 1});
    anew->draw = [&](DrawList& out) { out.Triangles(paint, blended, box.indices); };
    const Bitmap keptBlend = picture(fromKept, anew), handedBlend = picture(anew, fromKept);
    int differing = 0;
    for (size_t index = 0; index < keptBlend.pixels.size(); ++index)
        differing += keptBlend.pixels[index] != handedBlend.pixels[index];
    EXPECT_LE(differing, 4);
}

TEST_F(Perspective, KeptVerticesReachingPastTheEdgesOfTheTargetShowWhereTheyLieOnTargetsOfEverySize) {
    // The device sees kept vertices through a view wider than the target, where each of its sides is a whole number
    // of pixels twice over: crossing its edges, running behind the eye and beyond the wider view, a box shows as the
    // same box handed over anew, on the screen, in a render texture and in one of odd sides.
    KeptAndAnew shapes(ColouredBox({30, 4, 30}));
    auto& [box, kept, paint, fromKept, anew] = shapes;
    for (const auto& shape : {fromKept, anew}) {
        shape->Owner()->SetPosition({2, -3, 5});
        shape->Owner()->SetEuler({0, 25, 0});
    }
    const struct {
        int width, height;
    } TARGETS[] = {{0, 0}, {40, 20}, {61, 33}, {7, 250}};
    for (const auto& [width, height] : TARGETS) {
        const Ref<RenderTexture> target = width ? RenderTexture::Create(width, height) : nullptr;
        camera->targetTexture = target;
        const auto picture = [&](const Ref<Sketched>& shown, const Ref<Sketched>& hidden) {
            shown->SetEnabled(true);
            hidden->SetEnabled(false);
            Display::Invalidate();
            Bitmap screen = Display::Capture();
            return target ? target->Pixels() : screen;
        };
        const Bitmap fromWhatIsKept = picture(fromKept, anew), handed = picture(anew, fromKept);
        int differing = 0, boxes = 0;
        for (size_t index = 0; index < handed.pixels.size(); ++index) {
            differing += fromWhatIsKept.pixels[index] != handed.pixels[index];
            boxes += handed.pixels[index] != Pixel::From(BLUE);
        }
        EXPECT_LE(differing, 4) << width << " x " << height;
        // It covers the lower part of the picture, out to its sides.
        EXPECT_GT(boxes, int(handed.pixels.size()) / 4) << width << " x " << height;
        EXPECT_LT(boxes, int(handed.pixels.size())) << width << " x " << height;
        int sides = 0;
        for (int y = 0; y < handed.height; ++y)
            sides += fromWhatIsKept.At(0, y) != Pixel::From(BLUE) &&
                     fromWhatIsKept.At(handed.width - 1, y) != Pixel::From(BLUE);
        EXPECT_GT(sides, handed.height / 4) << width << " x " << height;
    }
}

TEST_F(Perspective, AKeptTriangleReachingBehindTheEyeShowsWhereItCrossesTheViewThoughNoCornerLiesOnTheScreen) {
    // Flat on the ground below the eye, from far to the left ahead to the right behind: the corners ahead lie beyond
    // the screen's left edge, and so would the one behind, were it placed on the screen as one ahead is, but the
    // middle of the triangle crosses the lower half of the view. Laid out as it is, the corner behind is the least
    // along its own z; turned half round about the upright, with its corners turned back, it is the most, and the
    // same triangle shows where it did.
    for (const bool turned : {false, true}) {
        SCOPED_TRACE(turned);
        TriangleSet ground;
        for (const Vec3 at : {Vec3{-100, -1, 0}, Vec3{-100, -1, 40}, Vec3{50, -1, -20}})
            ground.vertices.push_back({turned ? Vec3{-at.x, at.y, -at.z} : at, {}, RED});
        ground.indices = {0, 1, 2};
        KeptAndAnew shapes(std::move(ground));
        auto& [triangle, kept, paint, fromKept, anew] = shapes;
        paint.cull = FaceCull::None;
        for (const Ref<Sketched>& each : {fromKept, anew})
            each->Owner()->SetEuler({0, turned ? 180.0f : 0.0f, 0});
        const auto picture = [](const Ref<Sketched>& shown, const Ref<Sketched>& hidden) {
            shown->SetEnabled(true);
            hidden->SetEnabled(false);
            Display::Invalidate();
            return Display::Capture();
        };
        const Bitmap fromWhatIsKept = picture(fromKept, anew), handed = picture(anew, fromKept);
        int differing = 0, red = 0;
        for (size_t index = 0; index < handed.pixels.size(); ++index) {
            differing += fromWhatIsKept.pixels[index] != handed.pixels[index];
            red += fromWhatIsKept.pixels[index] == Pixel::From(RED);
        }
        EXPECT_LE(differing, 4);
        EXPECT_GT(red, 500);
    }
}

TEST_F(Perspective, AModelDrawnAnewAndThenFromWhatIsKeptIsOnePictureWhichIsNotDrawnTwice) {
    // A part is drawn anew at the first drawing after a change, and from what is kept at the next, which is the same
    // picture: a lit drum cut into tones, seen from inside and out, and a box of plain faces under a translucent
    // textured coat, both also in the mirror.
    auto drum = HalfDrum(Lit(WHITE), Lit(RED));
    drum->SetPosition({3, 0, 0});
    key->Owner()->SetEuler({0, 70, 0});
    const TriangleSet faces = ColouredBox({3, 2, 2});
    auto boxMesh = Make<Mesh>();
    for (const Vertex& vertex : faces.vertices) {
        boxMesh->vertices.Add(vertex.position);
        boxMesh->colors.Add(vertex.color);
    }
    boxMesh->triangles.AddAll(List<int>(faces.indices));
    auto plain = Material::Create({}, WHITE);
    plain->solid = true;
    plain->cull = FaceCull::Back;
    auto coat = Material::Create(Texture::Create(4, 4, GREEN), {1, 1, 1, 0.5f});
    coat->cull = FaceCull::Back;
    auto box = SceneObject::Create("box")->Add<MeshRenderer>();
    box->mesh = boxMesh;
    box->materials = {plain, coat};
    box->SetPosition({-4, 0, 0});
    box->Owner()->SetEuler({20, 30, 0});
    Display::Draw();

    const std::pair<const char*, std::function<void()>> CHANGES[] = {
        {"the drum's place", [&] { drum->SetPosition({3, 0.5f, 0}); }},
        {"the box's turn", [&] { box->Owner()->SetEuler({20, 50, 0}); }},
        {"the camera", [&] { camera->Owner()->SetPosition({0.5f, 0, -10}); }},
        {"a vertex", [&] { drum->mesh->vertices[4] = drum->mesh->vertices[4] + Vec3{0, 0.5f, 0}; }},
        {"the light", [&] { key->Owner()->SetEuler({0, 50, 0}); }},
        {"a colour", [&] { plain->SetMainColor({1, 1, 0.5f}); }},
        {"a mirror",
         [&] {
             drum->Owner()->SetLocalScale({-1, 1, 1});
             box->Owner()->SetLocalScale({1, -1, 1});
         }},
    };
    for (const auto& [what, change] : CHANGES) {
        const Bitmap before = Display::Capture();
        change();
        const DrawStats changed = Display::Draw();
        EXPECT_TRUE(changed.drawn) << what;
        EXPECT_GT(changed.redrawnPixels, 0) << what;
        EXPECT_FALSE(Display::Draw().drawn) << what;
        EXPECT_FALSE(Display::Draw().drawn) << what;
        EXPECT_NE(Difference(Display::Capture(), before), 0) << what;
        // What stays on the screen is what a drawing from what is kept gives, but for a vertex rounded at an edge.
        const Bitmap shown = Display::Capture();
        Display::Invalidate();
        int differing = 0;
        const Bitmap fromKept = Display::Capture();
        for (size_t index = 0; index < shown.pixels.size(); ++index)
            differing += shown.pixels[index] != fromKept.pixels[index];
        EXPECT_LE(differing, 8) << what;
    }
}

TEST_F(Perspective, ALitPartThatTwoCamerasShowIsNotDrawnAgainOnceItHasMovedAndStoodStill) {
    // Moved, the drum is drawn anew by the first camera and kept by the second, which sets the vertices that the
    // first draws it from at the next picture: the same triangles, known by their corners, so nothing is drawn again.
    auto drum = HalfDrum(Lit(WHITE), Lit(RED));
    key->Owner()->SetEuler({0, 70, 0});
    auto second = AddCamera();
    second->orthographic = false;
    second->depth = 5;
    second->viewport = {0.5f, 0, 0.5f, 1};
    Display::Draw();
    for (const float x : {0.5f, 1.0f}) {
        drum->SetPosition({x, 0, 0});
        EXPECT_TRUE(Display::Draw().drawn) << x;
        for (int picture = 0; picture < 3; ++picture)
            EXPECT_FALSE(Display::Draw().drawn) << x << " " << picture;
        const Bitmap shown = Display::Capture();
        Display::Invalidate();
        EXPECT_EQ(Difference(Display::Capture(), shown), 0) << x;
    }
}

TEST_F(Perspective, APartThatTwoCamerasComeToShowAtOtherLevelsIsKeptForEachAndNotDrawnAgainUnchanged) {
    // Two squares, each a section, red in the mesh and white at its one coarser level, seen near by both cameras,
    // each on its half of the screen, at the mesh's own level and kept. The second camera then steps back and sees
    // them at the coarser level: the first still draws them from what it kept, the second keeps its own, and an
    // unchanged picture is not drawn again.
    auto mesh = Make<Mesh>();
    const auto square = [&](List<int>& into, float x, Color color) {
        const int first = mesh->vertices.Count();
        for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) {
            mesh->vertices.Add({x + corner.x * 0.25f, corner.y * 0.25f, 0});
            mesh->colors.Add(color);
        }
        into.AddAll(List<int>{first, first + 1, first + 2, first, first + 2, first + 3});
    };
    square(mesh->triangles, -0.35f, RED);
    square(mesh->triangles, 0.35f, RED);
    mesh->sections = {MeshSection{0, 0, 6, {-0.35f, 0, 0}, 0.36f}, MeshSection{0, 6, 6, {0.35f, 0, 0}, 0.36f}};
    MeshLevel& coarser = mesh->levels.Add({});
    for (int section = 0; section < 2; ++section) {
        coarser.sections.Add({coarser.triangles.Count(), 6, 0.02f});
        square(coarser.triangles, section == 0 ? -0.35f : 0.35f, WHITE);
    }
    auto shown = SceneObject::Create("squares")->Add<MeshRenderer>();
    shown->mesh = mesh;
    shown->materials = {Material::Create({}, WHITE)};
    shown->SetPosition({0, 0, -7});
    camera->fieldOfView = 20;
    camera->viewport = {0, 0, 0.5f, 1};
    auto second = AddCamera();
    second->orthographic = false;
    second->fieldOfView = 20;
    second->depth = 5;
    second->viewport = {0.5f, 0, 0.5f, 1};

    const auto seen = [&](const Camera& by) {
        const Vec3 at = by.WorldToScreen({0.35f, 0, -7});
        return Display::Capture().At(int(at.x), int(at.y));
    };
    EXPECT_EQ(seen(*second), Pixel::From(RED));
    for (int picture = 0; picture < 2; ++picture)
        EXPECT_FALSE(Display::Draw().drawn) << picture;
    second->SetPosition({0, 0, -40});
    EXPECT_TRUE(Display::Draw().drawn);
    for (int picture = 0; picture < 3; ++picture)
        EXPECT_FALSE(Display::Draw().drawn) << picture;
    EXPECT_EQ(seen(*camera), Pixel::From(RED));
    EXPECT_EQ(seen(*second), Pixel::From(WHITE));
    const Bitmap kept = Display::Capture();
    Display::Invalidate();
    EXPECT_EQ(Difference(Display::Capture(), kept), 0);
}

TEST_F(Perspective, SolidPartsArePlannedInOneOrderHoweverOftenAPictureWithNothingMovedIsPlanned) {
    // A lit strip of columns, each a section, far behind a plain wall and out past its edge, whose object stands
    // nearer the camera than the wall's: by the box round each, the wall is planned first and hides the columns behind
    // it. Moved, or a vertex changed, the strip is drawn anew, then made and kept, each time planned after the wall,
    // so that the pictures after the first are the same.
    auto strip = Make<Mesh>();
    constexpr int COLUMNS = 8, ROWS = 4;
    for (int column = 0; column < COLUMNS; ++column) {
        const int first = strip->triangles.Count(), base = strip->vertices.Count();
        const float left = -2 + 4.0f * float(column) / COLUMNS, right = left + 4.0f / COLUMNS;
        for (int row = 0; row <= ROWS; ++row) {
            const float y = -1 + 2.0f * float(row) / ROWS;
            strip->vertices.Add({left, y, 10});
            strip->vertices.Add({right, y, 10});
            if (row > 0)
                for (int corner : {-2, 0, 1, -2, 1, -1})
                    strip->triangles.Add(base + row * 2 + corner);
        }
        strip->sections.Add({0, first, strip->triangles.Count() - first, {(left + right) / 2, 0, 10}, 1.1f});
    }
    strip->RecalculateNormals();
    auto behind = SceneObject::Create("strip")->Add<MeshRenderer>();
    behind->mesh = strip;
    behind->materials = {Lit(RED)};
    behind->materials[0]->cull = FaceCull::Back;
    behind->SetPosition({4, 0, -5});
    auto wall = Panel(Material::Create({}, GREEN), {0, 0, 0}, {6, 4});
    wall->materials[0]->solid = true;
    Display::Draw();

    const std::pair<const char*, std::function<void()>> CHANGES[] = {
        {"moved", [&] { behind->SetPosition({4.5f, 0, -5}); }},
        {"a vertex", [&] { strip->vertices[1] = strip->vertices[1] + Vec3{0.02f, 0.02f, 0}; }},
    };
    for (const auto& [what, change] : CHANGES) {
        change();
        EXPECT_TRUE(Display::Draw().drawn) << what;
        for (int picture = 0; picture < 3; ++picture)
            EXPECT_FALSE(Display::Draw().drawn) << what << " " << picture;
    }
    // The columns wholly behind the wall, two, are left out.
    const int sent = TrianglesSentAnew();
    EXPECT_LE(sent, 2 + (COLUMNS - 2) * ROWS * 2);
    EXPECT_GT(sent, 2 + COLUMNS * ROWS);
    const Pixel beside = At(Display::Capture(), {5.5f, 0, 5});
    EXPECT_GT(beside.r, 0);
    EXPECT_EQ(beside.g + beside.b, 0);
}

TEST_F(Perspective, ASectionDrawnAnewThatShowsPastAWallByOneCornerAloneIsDrawn) {
    // A section of two triangles far behind a solid wall, one of which reaches up past the wall's top by its tip
    // alone: the box round the section holds the tip, whichever of its indices names it, so it is not left out.
    auto wall = Panel(Material::Create({}, GREEN), {0, 0, 0}, {6, 4});
    wall->materials[0]->solid = true;
    const Vec3 tip{0, 5, 0}, left{-2, 0, 0}, right{2, 0, 0};
    const std::vector<Vec3> behind{{-1, -1, 0}, {1, -1, 0}, {0, -0.5f, 0}};
    for (const bool tipFirst : {true, false}) {
        auto mesh = Make<Mesh>();
        for (const Vec3 corner : tipFirst ? std::vector{tip, left, right} : behind)
            mesh->vertices.Add(corner);
        for (const Vec3 corner : tipFirst ? behind : std::vector{left, right, tip})
            mesh->vertices.Add(corner);
        mesh->triangles.AddAll({0, 1, 2, 3, 4, 5});
        mesh->sections = {MeshSection{0, 0, 6, {0, 2, 0}, 5}};
        auto shape = SceneObject::Create("shape")->Add<MeshRenderer>();
        shape->mesh = mesh;
        shape->materials = {Material::Create({}, RED)};
        shape->materials[0]->solid = true;
        shape->materials[0]->cull = FaceCull::None;
        shape->SetPosition({0, 0, 5});
        // Drawn anew at first, and then from what it keeps.
        EXPECT_EQ(At(Display::Capture(), {0, 4, 5}), Pixel::From(RED)) << tipFirst;
        Display::Invalidate();
        EXPECT_EQ(At(Display::Capture(), {0, 4, 5}), Pixel::From(RED)) << tipFirst;
        shape->Owner()->DestroyNow();
    }
}

TEST_F(Perspective, APartPutAwayLetsGoOfWhatItKeptAndShowsTheSameWhenItComesBack) {
    // A scene put away while another stands holds nothing of what its parts kept: shown again, they are drawn anew
    // and then kept again, in the same picture.
    auto drum = HalfDrum(Lit(WHITE), Lit(RED));
    key->Owner()->SetEuler({0, 70, 0});
    Display::Draw();
    Display::Draw();
    ASSERT_TRUE(drum->DrawnBounds(0) && drum->DrawnBounds(1));
    const Bitmap kept = Display::Capture();

    drum->Owner()->SetActive(false);
    EXPECT_FALSE(drum->DrawnBounds(0) || drum->DrawnBounds(1));
    Display::Draw();
    EXPECT_NE(Difference(Display::Capture(), kept), 0);

    drum->Owner()->SetActive(true);
    Display::Draw();
    EXPECT_EQ(Difference(Display::Capture(), kept), 0);
    Display::Draw();
    EXPECT_TRUE(drum->DrawnBounds(0) && drum->DrawnBounds(1));
    Display::Invalidate();
    EXPECT_EQ(Difference(Display::Capture(), kept), 0);
}

TEST_F(Perspective, WhatSolidThingsNearerHideIsNotSent) {
    // Two squares of fine triangles far behind a plain wall, each a section of one mesh: what the wall hides all of is
    // left out, and the picture is the same. Moved to the left, the left square shows in part beside the wall, and is
    // sent, while the other is still hidden; both are sent as soon as the wall lets them through.
    auto squares = Make<Mesh>();
    const auto square = [&](Vec2 middle) {
        const int first = squares->triangles.Count();
        AddGrid(*squares, middle, 1, 20);
        squares->sections.Add({0, first, squares->triangles.Count() - first, {middle.x, middle.y, 0}, 1.5f});
    };
    square({-1.5f, 0});
    square({1.5f, 0});
    auto paint = Material::Create({}, RED);
    paint->solid = true;
    paint->cull = FaceCull::Back;
    auto behind = SceneObject::Create("squares")->Add<MeshRenderer>();
    behind->mesh = squares;
    behind->materials = {paint};
    behind->SetPosition({0, 0, 10});
    auto wall = Panel(Material::Create({}, GREEN), {0, 0, 0}, {6, 4});
    wall->materials[0]->solid = true;

    const auto without = [&] {
        behind->SetEnabled(false);
        const int triangles = TrianglesSentAnew();
        const Bitmap picture = Display::Capture();
        behind->SetEnabled(true);
        return std::pair(triangles, picture);
    };
    const auto [wallAlone, wallPicture] = without();
    for (int time = 0; time < 3; ++time)
        EXPECT_EQ(TrianglesSentAnew(), wallAlone) << time;
    EXPECT_EQ(Difference(Display::Capture(), wallPicture), 0);

    // Seen through the wall, both squares are sent; with the wall solid again and the squares moved to the left, only
    // the one beside it.
    const Color solid = GREEN, seeThrough{0, 1, 0, 0.5f};
    behind->SetPosition({-4, 0, 10});
    wall->materials[0]->SetMainColor(seeThrough);
    const int both = TrianglesSentAnew();
    wall->materials[0]->SetMainColor(solid);
    const int left = TrianglesSentAnew();
    EXPECT_GT(left, wallAlone);
    EXPECT_LT(left, both - 100);
    EXPECT_EQ(TrianglesSentAnew(), left);
    EXPECT_EQ(At(Display::Capture(), {-6.3f, 0, 10}), Pixel::From(RED));
    behind->SetEnabled(false);
    EXPECT_EQ(TrianglesSentAnew(), wallAlone);
}

TEST_F(Perspective, WhatOneCameraFindsHiddenIsSeenByTheNextThatSeesNothingBeforeIt) {
    // The first camera sees a plain wall before a red square of fine triangles; the next, drawn over its picture from
    // the same place, sees the square and a small panel nearer beside it, which is planned first, but not the wall.
    auto fine = Make<Mesh>();
    AddGrid(*fine, {0, 0}, 1, 20);
    fine->sections.Add({0, 0, fine->triangles.Count(), {0, 0, 0}, 1.5f});
    auto red = Material::Create({}, RED);
    red->solid = true;
    red->cull = FaceCull::Back;
    auto square = SceneObject::Create("square")->Add<MeshRenderer>();
    square->mesh = fine;
    square->materials = {red};
    square->SetPosition({0, 0, 10});
    auto wall = Panel(Material::Create({}, GREEN), {0, 0, 0}, {10, 8});
    wall->materials[0]->solid = true;
    wall->Owner()->layer = 1;
    auto beside = Panel(Material::Create({}, WHITE), {8, 0, 0}, {2, 2});
    beside->materials[0]->solid = true;

    auto next = SceneObject::Create("next")->Add<Camera>();
    next->orthographic = false;
    next->fieldOfView = camera->fieldOfView;
    next->SetPosition(camera->Owner()->Position());
    next->Owner()->SetRotation(camera->Owner()->Rotation());
    next->depth = camera->depth + 1;
    next->clear = CameraClear::Depth;
    next->cullingMask = ~(1 << 1);
    for (int time = 0; time < 3; ++time) {
        Display::Invalidate();
        EXPECT_EQ(At(Display::Capture(), {0, 0, 10}), Pixel::From(RED)) << time;
    }
    next->SetEnabled(false);
    Display::Invalidate();
    EXPECT_EQ(At(Display::Capture(), {0, 0, 10}), Pixel::From(GREEN));
}

TEST_F(Perspective, EachTriangleOfAHullIsLeftOutWhereWhatIsNearerHidesAllOfItAndNoneThatShows) {
    // A hull's faces, drawn from behind, behind solid walls and out past their edges: each triangle that the walls hide
    // wholly is left out, and the picture is the one drawn with every triangle sent, to the byte, wherever the hull
    // stands, moved in steps smaller than a pixel. Small triangles cross a wall's edge, some turned to lie nearer than
    // the far end of the wall's faces, and large ones reach across a gap between two walls narrower than they are,
    // their corners hidden.
    const auto gridOf = [](int cells) {
        auto grid = Make<Mesh>();
        for (int row = 0; row <= cells; ++row)
            for (int column = 0; column <= cells; ++column) {
                grid->vertices.Add(
                    {-2 + 4.0f * float(column) / float(cells), -2 + 4.0f * float(row) / float(cells), 0});
                grid->normals.Add(Vec3::FORWARD);
                if (row > 0 && column > 0) {
                    const int corner = row * (cells + 1) + column;
                    for (int index :
                         {corner - cells - 2, corner, corner - 1, corner - cells - 2, corner - cells - 1, corner})
                        grid->triangles.Add(index);
                }
            }
        return grid;
    };
    auto hull = SceneObject::Create("hull")->Add<MeshRenderer>();
    hull->materials = {Material::Create({}, RED)};
    hull->materials[0]->solid = true;
    hull->materials[0]->cull = FaceCull::Front;
    auto wall = Panel(Material::Create({}, GREEN), {0, 0, 0}, {8, 6});
    auto beside = Panel(wall->materials[0], {0, 0, 0}, {8, 6});
    wall->materials[0]->solid = true;
    // The second drawing of two, from what is kept, with the hull's width said or not; without it, not solid either,
    // so that every triangle facing away is sent.
    const auto drawn = [&](float width) {
        hull->materials[0]->SetFloat(HULL_WIDTH, width);
        hull->materials[0]->solid = width > 0;
        TrianglesSentAnew();
        const int sent = TrianglesSentAnew();
        return std::pair(sent, Display::Capture());
    };

    // The other wall, where there are two, leaves a gap of 0.3 to the right of the first.
    struct Standing {
        int cells;
        float wallTurned, turned, away;
        bool two;
    };
    for (const Standing standing : {Standing{10, 0, 0, 4, false}, Standing{10, -15, 60, 1.5f, false},
                                    Standing{2, -15, 60, 1.5f, false}, Standing{2, 0, 0, 4, true}}) {
        const std::string seen = Format("{} cells turned {}", standing.cells, standing.turned);
        hull->mesh = gridOf(standing.cells);
        wall->Owner()->SetEuler({0, standing.wallTurned, 0});
        hull->Owner()->SetEuler({0, standing.turned, 0});
        beside->SetEnabled(standing.two);
        beside->SetPosition({8.3f, 0, 0});
        hull->SetEnabled(false);
        const int wallsAlone = drawn(0).first;
        hull->SetEnabled(true);
        int hiddenSome = 0, sentAll = 0;
        for (float out = 0; out < 8; out += 0.07f) {
            hull->SetPosition(standing.two ? Vec3{4 - out, 0.3f, standing.away} : Vec3{-out, 0.3f, standing.away});
            const auto [whole, wholePicture] = drawn(0);
            const auto [each, picture] = drawn(0.1f);
            ASSERT_EQ(Difference(picture, wholePicture), 0) << seen << " " << out;
            EXPECT_LE(each, whole) << seen << " " << out;
            hiddenSome += each > wallsAlone && each < whole;
            sentAll += each == whole && whole > wallsAlone;
        }
        EXPECT_GT(hiddenSome, 10) << seen;
        // Between two walls it never shows whole.
        EXPECT_EQ(sentAll > 10, !standing.two) << seen;
    }
}

TEST_F(Perspective, EachTriangleOfASolidPartIsLeftOutWhereWhatIsNearerHidesAllOfIt) {
    // A solid sheet of fine triangles, one section whose box reaches out past a solid wall before it, moved across
    // the wall's edge in steps smaller than a pixel: each triangle that the wall hides wholly is left out, and the
    // picture is the one of the same sheet drawn not solid, which writes no depth and sends every triangle that
    // faces the eye.
    auto sheet = Make<Mesh>();
    AddGrid(*sheet, {0, 0}, 2, 16);
    sheet->sections.Add({0, 0, sheet->triangles.Count(), {}, 3});
    auto behind = SceneObject::Create("sheet")->Add<MeshRenderer>();
    behind->mesh = sheet;
    behind->materials = {Material::Create({}, RED)};
    behind->materials[0]->cull = FaceCull::Back;
    auto wall = Panel(Material::Create({}, GREEN), {0, 0, 0}, {6, 4});
    wall->materials[0]->solid = true;
    // The second drawing of two, from what is kept.
    const auto drawn = [&](bool solid) {
        behind->materials[0]->solid = solid;
        TrianglesSentAnew();
        const int sent = TrianglesSentAnew();
        return std::pair(sent, Display::Capture());
    };
    behind->SetEnabled(false);
    const int wallAlone = drawn(true).first;
    behind->SetEnabled(true);
    int hiddenSome = 0;
    for (float out = 0; out < 6; out += 0.13f) {
        behind->SetPosition({-out, 0.2f, 3});
        const auto [all, wholePicture] = drawn(false);
        const auto [each, picture] = drawn(true);
        ASSERT_EQ(Difference(picture, wholePicture), 0) << out;
        EXPECT_LE(each, all) << out;
        hiddenSome += each > wallAlone && each < all;
    }
    EXPECT_GT(hiddenSome, 10);
}

/// A box of `size` about the origin, one solid colour with its back faces culled.
Ref<MeshRenderer> SolidBox(Vec3 size, Color colour) {
    auto box = SceneObject::Create("box")->Add<MeshRenderer>();
    box->mesh = Make<Mesh>();
    const TriangleSet cube = ColouredBox(size);
    for (const Vertex& vertex : cube.vertices)
        box->mesh->vertices.Add(vertex.position);
    for (const int index : cube.indices)
        box->mesh->triangles.Add(index);
    box->materials = {Material::Create({}, colour)};
    box->materials[0]->solid = true;
    box->materials[0]->cull = FaceCull::Back;
    return box;
}

/// A ball of `rings` from pole to pole and `sides` round about the origin, its faces looking out, as one section that
/// says the ball that it holds: as far as its nearest face's plane.
Ref<Mesh> HoldingBall(float radius, int rings, int sides) {
    auto mesh = Make<Mesh>();
    for (int ring = 0; ring <= rings; ++ring)
        for (int side = 0; side <= sides; ++side) {
            const float up = Math::PI * (float(ring) / float(rings) - 0.5f), round = 2 * Math::PI * float(side) / sides;
            mesh->vertices.Add(Vec3{std::cos(up) * std::cos(round), std::sin(up), std::cos(up) * std::sin(round)} *
                               radius);
        }
    float held = radius;
    const auto face = [&](int a, int b, int c) {
        const Vec3 pa = mesh->vertices[a], normal = Vec3::Cross(mesh->vertices[b] - pa, mesh->vertices[c] - pa);
        if (normal.SqrLength() < 1e-12f)
            return;
        const bool out = Vec3::Dot(normal, pa + mesh->vertices[b] + mesh->vertices[c]) > 0;
        for (int index : {a, out ? b : c, out ? c : b})
            mesh->triangles.Add(index);
        held = std::min(held, std::abs(Vec3::Dot(normal.Normalized(), pa)));
    };
    for (int ring = 0; ring < rings; ++ring)
        for (int side = 0; side < sides; ++side) {
            const int corner = ring * (sides + 1) + side, above = corner + sides + 1;
            face(corner, above, above + 1);
            face(corner, above + 1, corner + 1);
        }
    mesh->sections = {MeshSection{0, 0, mesh->triangles.Count(), {}, radius, {}, held * 0.999f}};
    return mesh;
}

/// What a ball's saying that it holds `held` changes: the triangles sent with it and without, each the second drawing
/// of two, so from what is kept, and the picture with it; the one without is left on the screen.
struct WithAndWithoutTheBall {
    int sent = 0, asBefore = 0;
    Bitmap picture;
};

WithAndWithoutTheBall DrawnWithAndWithout(MeshSection& section, float held) {
    WithAndWithoutTheBall result;
    section.solidRadius = held;
    TrianglesSentAnew();
    result.sent = TrianglesSentAnew();
    result.picture = Display::Capture();
    section.solidRadius = 0;
    TrianglesSentAnew();
    result.asBefore = TrianglesSentAnew();
    return result;
}

TEST_F(Perspective, WhatARoundSolidShapeHidesIsNotSent) {
    // A ball that says what it holds, before a box: where the ball hides all of the box, the box is not sent, drawn
    // anew or from what is kept, and where it hides some of the box's triangles, those are not. Wherever the box
    // stands, as it comes out past the ball's rim, the picture is the one drawn as if the ball said nothing, to the
    // byte, in perspective and seen square on, in the middle and off it.
    auto ball = SceneObject::Create("ball")->Add<MeshRenderer>();
    ball->mesh = HoldingBall(3, 16, 32);
    ball->materials = {Material::Create({}, RED)};
    ball->materials[0]->solid = true;
    ball->materials[0]->cull = FaceCull::Back;
    const float held = ball->mesh->sections[0].solidRadius;
    auto box = SolidBox({1.5f, 1.5f, 1.5f}, GREEN);

    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        for (const Vec3 middle : {Vec3{0, 0, 2}, Vec3{5, 2, 2}}) {
            ball->SetPosition(middle);
            ball->SetEnabled(true);
            box->SetEnabled(false);
            const int alone = TrianglesSentAnew();
            box->SetEnabled(true);
            int hidden = 0, shown = 0;
            for (float out = 0; out < 5; out += 0.125f) {
                box->SetPosition(middle + Vec3{out, out / 2, 8});
                const auto [sent, asBefore, picture] = DrawnWithAndWithout(ball->mesh->sections[0], held);
                ASSERT_EQ(Difference(Display::Capture(), picture), 0) << orthographic << " " << middle.x << " " << out;
                hidden += sent == alone;
                shown += sent > alone;
                // Each of its triangles that the ball hides wholly is left out as well.
                EXPECT_LE(sent, asBefore) << out;
            }
            EXPECT_GT(hidden, 3) << orthographic;
            EXPECT_GT(shown, 3) << orthographic;
        }
    }
}

TEST_F(Perspective, ARoundShapeBehindIsHiddenByTheCellsThatItsBallIsSeenIn) {
    // A ball far behind a nearer one that says what it holds: where all of it is seen within the nearer ball's rim it
    // is not sent, though the corners of its box stand out past that rim; as it comes out past the rim, it is sent,
    // and the picture is the one drawn as if the nearer ball said nothing, to the byte.
    const auto solidBall = [](float radius, Color color) {
        auto renderer = SceneObject::Create("ball")->Add<MeshRenderer>();
        renderer->mesh = HoldingBall(radius, 16, 32);
        renderer->materials = {Material::Create({}, color)};
        renderer->materials[0]->solid = true;
        renderer->materials[0]->cull = FaceCull::Back;
        return renderer;
    };
    auto front = solidBall(5, RED);
    const float held = front->mesh->sections[0].solidRadius;
    // 2.2 times as far from the eye, at 0.75 of the size that the nearer one looks: the corners of its box lie past
    // the rim.
    constexpr float FARTHER = 2.2f;
    auto behind = solidBall(8.2f, GREEN);
    behind->mesh->sections[0].solidRadius = 0;

    for (const Vec3 middle : {Vec3{0, 0, 2}, Vec3{4, 1, 2}}) {
        front->SetPosition(middle);
        behind->SetEnabled(false);
        const int alone = TrianglesSentAnew();
        behind->SetEnabled(true);
        int hidden = 0, shown = 0;
        for (float out = 0; out < 8; out += 0.25f) {
            const Vec3 eye = camera->Owner()->Position();
            behind->SetPosition(eye + (middle - eye) * FARTHER + Vec3{out, out / 2, 0});
            const auto [sent, asBefore, picture] = DrawnWithAndWithout(front->mesh->sections[0], held);
            ASSERT_EQ(Difference(Display::Capture(), picture), 0) << middle.x << " " << out;
            if (out == 0)
                EXPECT_EQ(sent, alone) << middle.x;
            hidden += sent == alone;
            shown += sent > alone;
            EXPECT_LE(sent, asBefore) << out;
        }
        EXPECT_GT(shown, 3) << middle.x;
        EXPECT_GT(hidden, 0) << middle.x;
    }
}

TEST_F(Perspective, ABallThatShapesHoldTogetherIsHeldRoundTheMeshAsItsVerticesStandNow) {
    // A ball of two halves, each a section that says it holds the whole ball with the other, so that each is held
    // round the box of the whole mesh. Once the mesh's vertices move, what it hides of a box behind is what a mesh
    // made where they now stand hides, and the picture the one drawn as if it said nothing, to the byte.
    const auto halves = [](Vec3 offset) {
        Ref<Mesh> mesh = HoldingBall(3, 16, 32);
        for (int index = 0; index < mesh->vertices.Count(); ++index)
            mesh->vertices[index] += offset;
        const MeshSection whole = mesh->sections[0];
        const int half = whole.indexCount / 6 * 3;
        const auto section = [&](int first, int count) {
            return MeshSection{0, first, count, whole.center + offset, whole.radius, offset, whole.solidRadius};
        };
        mesh->sections = {section(0, half), section(half, whole.indexCount - half)};
        return mesh;
    };
    auto ball = SceneObject::Create("ball")->Add<MeshRenderer>();
    ball->materials = {Material::Create({}, RED)};
    ball->materials[0]->solid = true;
    ball->materials[0]->cull = FaceCull::Back;
    ball->SetPosition({0, 0, 2});
    auto box = SolidBox({1.5f, 1.5f, 1.5f}, GREEN);

    const Vec3 offset{0.5f, 2.5f, 0};
    int hidden = 0;
    for (float out = 0; out < 8; out += 0.25f) {
        box->SetPosition({out / 4, out, 10});
        // Drawn twice where it stood, so that its box is known, and then moved.
        ball->mesh = halves({});
        TrianglesSentAnew();
        TrianglesSentAnew();
        for (int index = 0; index < ball->mesh->vertices.Count(); ++index)
            ball->mesh->vertices[index] += offset;
        for (MeshSection& section : ball->mesh->sections) {
            section.center += offset;
            section.solidCenter += offset;
        }
        const int moved = TrianglesSentAnew();
        const Bitmap picture = Display::Capture();
        ball->mesh = halves(offset);
        EXPECT_EQ(moved, TrianglesSentAnew()) << out;
        for (MeshSection& section : ball->mesh->sections)
            section.solidRadius = 0;
        const int asBefore = TrianglesSentAnew();
        ASSERT_EQ(Difference(Display::Capture(), picture), 0) << out;
        hidden += moved < asBefore;
    }
    EXPECT_GT(hidden, 3);
}

TEST_F(Perspective, WhatARoundShapeMaySendIsLeftOutOnlyBehindTheDepthOfItsNearestPoint) {
    // Near the edge of a wide view, a ball stands behind a wall that its front comes through: its nearest point, the
    // one farthest along the way that depth grows, lies nearer than the wall, while the point of it nearest the eye,
    // along the ray through its middle, lies behind. It is sent, and shows through, while a little farther back it
    // is not sent.
    camera->fieldOfView = 120;
    auto ball = SceneObject::Create("ball")->Add<MeshRenderer>();
    ball->mesh = HoldingBall(2, 16, 32);
    ball->mesh->sections[0].solidRadius = 0;
    ball->materials = {Material::Create({}, RED)};
    ball->materials[0]->solid = true;
    ball->materials[0]->cull = FaceCull::Back;
    auto wall = Panel(Material::Create({}, GREEN), {0, 0, -1.5f}, {60, 20});
    wall->materials[0]->solid = true;

    ball->SetEnabled(false);
    const int alone = TrianglesSentAnew();
    ball->SetEnabled(true);
    // 10 from the eye along the view, 60 degrees off it: 9 along the ray through its middle, 8 at its nearest.
    const float across = 10 * std::tan(Math::PI / 3);
    ball->SetPosition({across, 0, 0});
    TrianglesSentAnew();
    EXPECT_GT(TrianglesSentAnew(), alone);
    const Pixel seen = At(Display::Capture(), {across, 0, -1.9f});
    EXPECT_EQ(seen, Pixel::From(RED));
    ball->SetPosition({across, 0, 0.6f});
    TrianglesSentAnew();
    EXPECT_EQ(TrianglesSentAnew(), alone);
}

TEST_F(Perspective, SolidPartsPlannedNearestFirstAreDrawnInTheirOwnOrder) {
    // Two meshes on the same square where they stand, the second with a triangle more that comes nearer the eye: once
    // each is kept, the second is planned first, being nearer, so that what it hides may be left out of the first;
    // but the two are drawn in their own order, so that on the square, where their depths are the same to the bit, the
    // second, drawn later, still wins, as in the first picture.
    const std::vector<Vec3> corners = {{-2, -2, 5}, {-2, 2, 5}, {2, 2, 5}, {2, -2, 5}, {4, 0, 2}};
    for (const auto& [color, indices] : {std::pair{RED, std::vector<int>{0, 1, 2, 0, 2, 3}},
                                         std::pair{GREEN, std::vector<int>{0, 1, 2, 0, 2, 3, 3, 2, 4}}}) {
        auto renderer = SceneObject::Create("mesh")->Add<MeshRenderer>();
        renderer->mesh = Make<Mesh>();
        for (const Vec3 corner : corners)
            renderer->mesh->vertices.Add(corner);
        for (const int index : indices)
            renderer->mesh->triangles.Add(index);
        auto material = Material::Create({}, color);
        material->solid = true;
        material->cull = FaceCull::None;
        renderer->materials = {material};
    }
    TrianglesSentAnew();
    const Bitmap first = Display::Capture();
    EXPECT_EQ(At(first, {0, 0, 5}), Pixel::From(GREEN));
    for (int time = 0; time < 3; ++time)
        TrianglesSentAnew();
    EXPECT_EQ(Difference(Display::Capture(), first), 0);
}

TEST_F(Perspective, EachCoatOfAKeptModelSharesItsVerticesInItsOwnTint) {
    struct Catcher final : Testing::DrawCatcher {
        std::vector<std::shared_ptr<const KeptVertices>> kept;
        void KeptTriangles(const Paint&, const std::shared_ptr<const KeptVertices>& vertices,
                           std::span<const int>) override {
            kept.push_back(vertices);
        }
    };
    auto material = Material::Create({}, {1, 0.5f, 0.25f, 1});
    material->coats.Add(MaterialCoat{.texture = "", .color = "_Glow", .blend = BlendMode::Additive});
    material->SetColor("_Glow", {0, 0, 1, 0.5f});
    const TriangleSet box = ColouredBox({1, 1, 1});
    const auto shared = std::make_shared<const std::vector<Vertex>>(box.vertices);
    Catcher out;
    KeptCoats coats;
    material->DrawKept(out, shared, box.indices, 1, coats);
    material->DrawKept(out, shared, box.indices, 1, coats);
    ASSERT_EQ(out.kept.size(), 4u);
    // Made once, and held as colours beside the one copy of the vertices.
    EXPECT_EQ(out.kept[2], out.kept[0]);
    EXPECT_EQ(out.kept[3], out.kept[1]);
    for (const Color tint : {Color{1, 0.5f, 0.25f, 1}, Color{0, 0, 1, 0.5f}}) {
        const KeptVertices& coat = *out.kept[tint.b == 1 ? 1 : 0];
        EXPECT_EQ(&coat.Vertices(), shared.get());
        const std::vector<Vertex> tinted = coat.Tinted();
        ASSERT_EQ(tinted.size(), box.vertices.size());
        for (size_t index = 0; index < tinted.size(); ++index) {
            const Color expected = box.vertices[index].color * tint;
            EXPECT_EQ(tinted[index].color, expected) << index;
            EXPECT_EQ(coat.Colours()[index] >> 24, Pixel::Byte(expected.a)) << index;
        }
    }
    // A change of tint makes them anew.
    material->SetColor("_Glow", {0, 1, 0, 1});
    material->DrawKept(out, shared, box.indices, 1, coats);
    EXPECT_NE(out.kept[5], out.kept[1]);
    EXPECT_EQ(out.kept[5]->Colours()[0] >> 24, 255u);
}

TEST_F(Perspective, CopiesOfAModelKeepItsShapeOnceEachInItsOwnPlaceAndLight) {
    struct Catcher final : Testing::DrawCatcher {
        std::vector<std::shared_ptr<const KeptVertices>> kept;
        void KeptTriangles(const Paint&, const std::shared_ptr<const KeptVertices>& vertices,
                           std::span<const int>) override {
            kept.push_back(vertices);
        }
    };
    key->Owner()->SetEuler({0, 70, 0});
    auto drum = HalfDrum(Lit(WHITE), Lit(RED));
    auto unlit = Material::Create({}, GREEN);
    unlit->solid = true;
    drum->materials.Add(unlit);
    std::vector<Ref<MeshRenderer>> copies{drum};
    for (const float turn : {0.0f, 60.0f}) {
        const Ref<MeshRenderer> copy = drum->Owner()->Copy()->Get<MeshRenderer>();
        copy->SetPosition({4, 0, 0});
        copy->Owner()->SetEuler({0, turn, 0});
        copies.push_back(copy);
    }
    // Each part of each copy drawn twice, as a still scene is: the second from what was kept of the first.
    const auto keptOf = [&](const Ref<MeshRenderer>& shown) {
        Catcher out;
        for (int time = 0; time < 2; ++time) {
            out.kept.clear();
            for (int part = 0; part < shown->PartCount(); ++part)
                shown->DrawPart(out, part);
        }
        EXPECT_EQ(out.kept.size(), 3u);
        return out.kept;
    };
    const auto facing = [](const KeptVertices& kept) {
        return kept.Tones() ? kept.Tones()->facing : std::vector<float>{};
    };
    std::vector<std::vector<std::shared_ptr<const KeptVertices>>> kept;
    for (const Ref<MeshRenderer>& copy : copies)
        kept.push_back(keptOf(copy));
    for (size_t part = 0; part < 3; ++part) {
        // One set of vertices for every copy, which a lit part faces the light from where it stands.
        EXPECT_EQ(&kept[1][part]->Vertices(), &kept[0][part]->Vertices()) << part;
        EXPECT_EQ(&kept[2][part]->Vertices(), &kept[0][part]->Vertices()) << part;
        EXPECT_EQ(facing(*kept[1][part]), facing(*kept[0][part])) << part;
        if (part < 2)
            EXPECT_NE(facing(*kept[2][part]), facing(*kept[0][part])) << part;
    }

    // One that moves keeps the same; a change of the mesh is taken once for all.
    copies[1]->SetPosition({-4, 1, 0});
    EXPECT_EQ(&keptOf(copies[1])[0]->Vertices(), &kept[0][0]->Vertices());
    const Vec3 moved = drum->mesh->vertices[4] + Vec3{0, 0.5f, 0};
    drum->mesh->vertices[4] = moved;
    const auto first = keptOf(copies[0]), second = keptOf(copies[2]);
    EXPECT_EQ(&second[0]->Vertices(), &first[0]->Vertices());
    EXPECT_NE(&first[0]->Vertices(), &kept[0][0]->Vertices());
    EXPECT_TRUE(
        std::ranges::any_of(first[0]->Vertices(), [&](const Vertex& vertex) { return vertex.position == moved; }));
    EXPECT_FALSE(
        std::ranges::any_of(kept[0][0]->Vertices(), [&](const Vertex& vertex) { return vertex.position == moved; }));
}

TEST_F(Perspective, KeptVerticesOfManySizesComeAndGoWhileOthersStay) {
    // A square that stays throughout, beside one made anew at each picture with many more vertices than it shows,
    // so that the device's room for them fills, grows and is packed again as they go.
    const auto square = [](Vec2 middle, Color colour, int hidden) {
        std::vector<Vertex> vertices(size_t(hidden), Vertex{{0, 0, 50}, {}, colour});
        for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}})
            vertices.push_back({{middle.x + corner.x, middle.y + corner.y, 0}, {}, colour});
        auto kept = std::make_shared<KeptVertices>();
        kept->Set(std::move(vertices));
        return kept;
    };
    const auto show = [](const std::shared_ptr<KeptVertices>* kept) {
        return Sketch([kept](DrawList& out) {
            const int first = int((*kept)->Vertices().size()) - 4;
            const int indices[] = {first, first + 1, first + 2, first, first + 2, first + 3};
            out.KeptTriangles({}, *kept, indices);
        });
    };
    std::shared_ptr<KeptVertices> staying = square({-5, 0}, GREEN, 3000), coming, late;
    show(&staying);
    show(&coming);
    for (int time = 0; time < 24; ++time) {
        const Color colour = time % 2 ? RED : WHITE;
        coming = square({5, 0}, colour, (time * 7 % 5 + 1) * 9000);
        if (time == 5) {
            late = square({0, 3}, {1, 1, 0}, 20000);
            show(&late);
        }
        Display::Invalidate();
        ASSERT_TRUE(Shows({{{-5, 0}, GREEN}, {{5, 0}, colour}, {{0, 3}, time >= 5 ? Color{1, 1, 0} : BLUE}})) << time;
    }
    // Once the large ones have gone, the room is made smaller round what stays.
    coming = square({5, 0}, RED, 0);
    late = square({0, 3}, WHITE, 0);
    Display::Invalidate();
    EXPECT_TRUE(Shows({{{-5, 0}, GREEN}, {{5, 0}, RED}, {{0, 3}, WHITE}}));
}

TEST_F(Perspective, APartRunningOnBehindTheEyeIsDrawnAgainOnlyWhereItShows) {
    // A floor below the eye that runs on behind it, handed over anew or drawn from what is kept: as it moves, what is
    // drawn again is what it reaches of the view below the horizon, not the whole screen, and the picture is the same
    // as one drawn whole.
    TriangleSet floor;
    for (const Vec2 corner : {Vec2{-20, -30}, Vec2{20, -30}, Vec2{20, 30}, Vec2{-20, 30}})
        floor.vertices.push_back({{corner.x, -2, corner.y}, {}, GREEN});
    floor.indices = {0, 1, 2, 0, 2, 3};
    KeptAndAnew shapes(std::move(floor));
    shapes.paint.cull = FaceCull::None;
    for (const bool kept : {false, true}) {
        const Ref<Sketched>& shown = kept ? shapes.fromKept : shapes.anew;
        shapes.fromKept->SetEnabled(kept);
        shapes.anew->SetEnabled(!kept);
        Display::Invalidate();
        const Bitmap before = Display::Capture();
        ASSERT_EQ(before.At(100, 10), Pixel::From(GREEN));
        ASSERT_EQ(before.At(100, 90), Pixel::From(BLUE));
        shown->Owner()->SetPosition({0.5f, 0, 1});
        const DrawStats moved = Display::Draw();
        EXPECT_GT(moved.redrawnPixels, 0) << kept;
        EXPECT_LE(moved.redrawnPixels, 200 * 50) << kept;
        const Bitmap picture = Display::Capture();
        Display::Invalidate();
        EXPECT_EQ(Difference(Display::Capture(), picture), 0) << kept;
        shown->Owner()->SetPosition({});
    }
}

TEST_F(Perspective, TheSkyIsNotDrawnAgainWhereOnlyWhatHidesItOrThePlaceOfTheEyeChanged) {
    // A wall over the lower part of the view hides some of the sky's triangles, which are left out: as it rises,
    // others are, but the sky's pixels above it stay as they were, and only what the wall reaches is drawn again.
    ShowSky();
    auto wall = Panel(Material::Create({}, GREEN), {0, -20, 5}, {400, 40});
    wall->materials[0]->solid = true;
    Display::Invalidate();
    Display::Draw();
    // The rows that the wall reaches, before it rose and after.
    const auto reach = [&](float rise) { return int(std::ceil(camera->WorldToScreen({0, rise, 5}).y)); };
    float last = 0;
    for (const float rise : {1.0f, 3.0f, 2.0f}) {
        wall->SetPosition({0, -20 + rise, 5});
        const DrawStats risen = Display::Draw();
        EXPECT_GT(risen.redrawnPixels, 0) << rise;
        EXPECT_LE(risen.redrawnPixels, 200 * (std::max(reach(rise), reach(last)) + 2)) << rise;
        const Bitmap picture = Display::Capture();
        Display::Invalidate();
        EXPECT_EQ(Difference(Display::Capture(), picture), 0) << rise;
        last = rise;
    }
    // A camera that slides without turning sees the same sky: nothing is drawn again.
    wall->Owner()->SetActive(false);
    Display::Draw();
    camera->SetPosition({0.37f, 0.11f, -9.3f});
    EXPECT_FALSE(Display::Draw().drawn);
}

TEST_F(Perspective, WhatAnUnchangedFlatPictureOverTheViewCoversIsNotDrawnAgainWhereLittleChanged) {
    // An opaque band over the lower part of the view, by a flat camera over the one in perspective, and a solid panel
    // that moves from under it to above it: only what of the panel the band leaves is drawn again.
    auto ui = AddCamera();
    ui->overlay = true;
    ui->clear = CameraClear::Depth;
    ui->cullingMask = 1 << 5;
    camera->cullingMask = 1;
    camera->stack.Add(ui);
    auto band = Show(Stored(Bitmap(20, 4, Pixel::From(RED))), {0, -3, 0}, 20);
    band->Owner()->layer = 5;
    auto still = Panel(Lit(WHITE), {-6, 3, 0}, {2, 2});
    auto panel = Panel(Lit(GREEN), {2, -2, 0}, {4, 4});
    const int bandTop = 40;
    Display::Invalidate();
    Display::Draw();
    panel->SetPosition({2, -1.5f, 0});
    // The panel's corners on the screen: it reaches from row 15 or so, well under the band, to above it.
    const Vec3 low = camera->WorldToScreen({0, -4, 0}), high = camera->WorldToScreen({4, 0.5f, 0});
    ASSERT_LT(low.y, bandTop - 10);
    ASSERT_GT(high.y, bandTop + 4);
    const DrawStats moved = Display::Draw();
    EXPECT_GT(moved.redrawnPixels, 0);
    EXPECT_LE(moved.redrawnPixels, int(high.x - low.x + 4) * int(high.y + 2 - bandTop));
    const Bitmap picture = Display::Capture();
    EXPECT_EQ(picture.At(100, 20), Pixel::From(RED));
    Display::Invalidate();
    EXPECT_EQ(Difference(Display::Capture(), picture), 0);
}

}
}
