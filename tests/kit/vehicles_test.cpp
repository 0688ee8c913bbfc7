#include "content/kit/kit.h"
#include "content/kit/models/vehicles.h"
#include "tests/support/paths.h"
#include "tests/support/test_content.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace Quorbel::Kit {
namespace {

void Save(const Bitmap& picture, const std::string& name) {
    const std::string folder = Testing::BuildDir() + "/pictures";
    std::filesystem::create_directories(folder);
    const Blob png = EncodePng(picture);
    std::ofstream(folder + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.Data()), std::streamsize(png.Size()));
}

/// The share of the picture in one of the ink's tones: its hue, lit or shaded.
float Covers(const Bitmap& picture, Ink ink) {
    const Color colour = Color(ink);
    const float top = std::max({colour.r, colour.g, colour.b});
    int seen = 0;
    for (const Pixel& pixel : picture.pixels) {
        const float brightest = float(std::max({pixel.r, pixel.g, pixel.b}));
        if (brightest < 60)
            continue;
        if (std::abs(float(pixel.r) / brightest - colour.r / top) < 0.08f &&
            std::abs(float(pixel.g) / brightest - colour.g / top) < 0.08f &&
            std::abs(float(pixel.b) / brightest - colour.b / top) < 0.08f)
            ++seen;
    }
    return float(seen) / float(picture.pixels.size());
}

/// One model alone, turned to show its front and its left side, filling most of a 640x480 picture. A ray through
/// the middle of the picture must find its collider.
Bitmap Portrait(const Model& model, Vec3 turn = {0, 145, 0}) {
    const Engine engine({.seed = 1, .width = 640, .height = 480});
    LogCapture log;
    Pack pack("portrait");
    Node root = pack.Template("portrait");
    const Bounds bounds = model.LocalBounds();
    const float size = bounds.size.Length() * 0.7f;
    const Vec3 middle{0, bounds.center.y, 0};
    root.Child("camera").PerspectiveCamera(middle + Vec3{0, size * 0.45f, -size * 1.55f}, middle, 40);
    root.Child("key").KeyLight();
    root.Child("model").Model3D(model.Turned(turn)).ModelCollider(true);
    const Ref<SceneObject> stage = root->Copy();
    const Bitmap picture = Display::Capture();
    const Hit3D hit = Physics3D::Raycast(Camera::Main()->ScreenRay({320, 240}));
    EXPECT_TRUE(hit.collider && hit.collider->Owner()->IsWithin(stage->Child(2)));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
    return picture;
}

struct Expected {
    const char* name;
    Ink body;
    std::vector<std::string> parts;
    std::vector<std::string> pieces; ///< Their paths below the vehicle's object, beside the wheels.
    int wheels = 4;
};

const Expected VEHICLES[] = {
    {"car", Inks::RED, {"body", "windows", "wheels", "hub", "lights", "bumper"}, {}},
    {"school_bus", Inks::YELLOW, {"body", "windows", "wheels", "lights", "stripe"}, {}},
    {"fire_truck",
     Inks::RED,
     {"body", "windows", "wheels", "ladder", "turntable", "light_bar", "stripe"},
     {"ladder", "light_bar"},
     6},
    {"police_car", Inks::WHITE, {"body", "windows", "wheels", "light_bar", "stripe", "badge"}, {"light_bar"}},
    {"ambulance", Inks::WHITE, {"body", "windows", "wheels", "light_bar", "cross", "stripe"}, {"light_bar"}},
    {"excavator", Inks::YELLOW, {"body", "windows", "tracks", "arm", "bucket"}, {"arm", "arm/bucket"}, 0},
    {"bulldozer", Inks::ORANGE, {"body", "windows", "tracks", "blade"}, {"blade"}, 0},
    {"mail_truck", Inks::BLUE, {"body", "windows", "wheels", "letter", "stripe"}, {}},
    {"garbage_truck", Inks::WHITE, {"body", "windows", "wheels", "bin"}, {"bin"}, 6},
    {"helicopter", Inks::BLUE, {"body", "windows", "rotor", "tail", "skids"}, {"rotor", "tail_rotor"}, 0},
    {"toy_car", Inks::PINK, {"body", "windows", "wheels", "hub", "badge"}, {}},
    {"toy_truck", Inks::MINT, {"body", "windows", "wheels", "bed"}, {}},
};

/// The paths of a model's pieces, each before those within it.
void PiecePaths(const Model& model, const std::string& above, std::vector<std::string>& paths) {
    for (const Model::Piece& piece : model.Pieces()) {
        paths.push_back(above + piece.name);
        PiecePaths(piece.model, above + piece.name + "/", paths);
    }
}

TEST(Vehicles, EachStandsOnTheRoadFacingAlongItWithItsPartsAndShowsItsColours) {
    ASSERT_EQ(Vehicles::Names().size(), std::size(VEHICLES));
    for (size_t index = 0; index < std::size(VEHICLES); ++index) {
        const Expected& expected = VEHICLES[index];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(Vehicles::Names()[index], expected.name);
        const Model vehicle = Vehicles::Make(expected.name);
        const Ref<Mesh> mesh = vehicle.Flat().MakeMesh();
        for (const std::string& part : expected.parts)
            EXPECT_GE(mesh->FindSubMesh(part), 0) << part;
        // The body is the first part, so that material 0 recolours the vehicle.
        EXPECT_EQ(mesh->subMeshes[0].name,
                  expected.name == std::string("excavator") || expected.name == std::string("bulldozer") ? "tracks"
                                                                                                         : "body");

        const Bounds bounds = vehicle.LocalBounds();
        EXPECT_NEAR(bounds.center.y - bounds.size.y / 2, 0, 0.06f);
        EXPECT_GT(bounds.size.z, bounds.size.x);
        EXPECT_LT(std::abs(bounds.center.x), 0.3f);

        const Bitmap picture = Portrait(vehicle);
        Save(picture, std::string("kit_vehicle_") + expected.name + ".png");
        EXPECT_GT(Covers(picture, expected.body), 0.03f);
    }
    EXPECT_THROW(Vehicles::Make("tractor"), std::invalid_argument);
}

TEST(Vehicles, WhatAGameMovesIsAChildObjectStandingWhereItTurns) {
    const Engine engine({.seed = 1, .width = 320, .height = 240});
    LogCapture log;
    Pack pack("pieces");
    for (const Expected& expected : VEHICLES) {
        SCOPED_TRACE(expected.name);
        const Model vehicle = Vehicles::Make(expected.name);
        std::vector<std::string> paths, wanted;
        PiecePaths(vehicle, "", paths);
        for (const char* axle : {"front", "middle", "back"})
            for (const char* side : {"left", "right"})
                if (expected.wheels == 6 || (expected.wheels == 4 && axle != std::string("middle")))
                    wanted.push_back(std::string("wheel_") + axle + "_" + side);
        wanted.insert(wanted.end(), expected.pieces.begin(), expected.pieces.end());
        std::ranges::sort(paths);
        std::ranges::sort(wanted);
        EXPECT_EQ(paths, wanted);

        const Node node = pack.Template(expected.name).Model3D(vehicle).ModelCollider(true);
        for (const std::string& path : paths) {
            SCOPED_TRACE(path);
            const Ref<SceneObject> piece = node->Find(path);
            ASSERT_TRUE(piece);
            EXPECT_EQ(piece->LocalRotation(), Quat{});
            const Ref<Mesh> mesh = piece->Get<MeshRenderer>()->mesh;
            EXPECT_EQ(mesh->subMeshes.Last().name, "outline");
            EXPECT_TRUE(piece->Get<MeshCollider3D>());
            if (path.starts_with("wheel_")) {
                // It turns in place about its axle, on the ground; the outline is left out.
                Bounds wheel{mesh->vertices[mesh->triangles[0]], {}};
                for (int index = 0; index < mesh->subMeshes.Last().firstIndex; ++index)
                    wheel.Include(mesh->vertices[mesh->triangles[index]]);
                EXPECT_LT(wheel.center.Length(), 0.01f);
                EXPECT_NEAR(piece->LocalPosition().y, wheel.size.y / 2, 0.05f);
            }
        }
    }

    // Turned by their transforms, the pieces move as the vehicle's parts do.
    enum Change { Rises, StaysInPlace };
    const struct {
        const char* vehicle;
        const char* turned;
        Vec3 degrees;
        const char* watched;
        Change change;
    } MOVES[] = {
        {"excavator", "arm", {-30, 0, 0}, "arm/bucket", Rises},
        {"excavator", "arm/bucket", {-60, 0, 0}, "arm/bucket", Rises},
        {"fire_truck", "ladder", {-30, 0, 0}, "ladder", Rises},
        {"garbage_truck", "bin", {-30, 0, 0}, "bin", Rises},
        {"bulldozer", "blade", {-25, 0, 0}, "blade", Rises},
        {"helicopter", "rotor", {0, 45, 0}, "rotor", StaysInPlace},
        {"helicopter", "tail_rotor", {45, 0, 0}, "tail_rotor", StaysInPlace},
        {"car", "wheel_front_left", {90, 0, 0}, "wheel_front_left", StaysInPlace},
    };
    for (const auto& [name, turned, degrees, watched, change] : MOVES) {
        SCOPED_TRACE(std::string(name) + " " + turned);
        const Ref<SceneObject> vehicle = pack.Template(name).Model3D(Vehicles::Make(name))->Copy();
        const Ref<MeshRenderer> shown = vehicle->Find(watched)->Get<MeshRenderer>();
        const Bounds before = shown->WorldBounds();
        vehicle->Find(turned)->SetLocalEuler(degrees);
        const Bounds after = shown->WorldBounds();
        if (change == Rises)
            EXPECT_GT(after.Max().y - before.Max().y, 0.25f);
        else
            EXPECT_LT((Vec2{after.center.x, after.center.z} - Vec2{before.center.x, before.center.z}).Length(), 0.02f);
    }
    // A box round the vehicle holds its pieces too: the rotor reaches far beyond the cabin.
    const Node helicopter = pack.Template("boxed").Model3D(Vehicles::Make("helicopter")).ModelCollider();
    EXPECT_GT(helicopter.Get<BoxCollider3D>()->size.x, 4.5f);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

TEST(Vehicles, TheCatsCoarserShapesNeverShowItsBodyThroughTheBellyLaidJustOverIt) {
    // The cream belly lies just over the orange body. Seen from the front at sizes where a clear shape may lie a
    // pixel off, the cat drawn at its levels shows no orange within the cream that it shows drawn whole: where the
    // whole cat's pixel and all round it, two pixels each way, are cream, so is the other's.
    const Engine engine({.seed = 1, .width = 640, .height = 480});
    Pack pack("cat");
    const Model cat = Pets::Cat();
    const auto isCream = [](const Pixel& pixel) { return pixel.b > 150 && pixel.r - pixel.b < 60; };
    for (const float distance : {4.5f, 5.5f, 6.5f, 8.0f}) {
        SCOPED_TRACE(distance);
        Bitmap pictures[2];
        for (const bool whole : {true, false}) {
            Node root = pack.Template("cat");
            root.Child("camera").PerspectiveCamera({0, 0.6f, -distance}, {0, 0.5f, 0}, 40);
            root.Child("key").KeyLight();
            root.Child("cat").Model3D(whole ? cat.WithoutLevels() : cat);
            const Ref<SceneObject> stage = root->Copy();
            pictures[whole] = Display::Capture();
            stage->DestroyNow();
        }
        const Bitmap &whole = pictures[1], &levelled = pictures[0];
        int cream = 0, flecks = 0;
        for (int y = 2; y + 2 < whole.height; ++y)
            for (int x = 2; x + 2 < whole.width; ++x) {
                bool within = true;
                for (int dy = -2; dy <= 2 && within; ++dy)
                    for (int dx = -2; dx <= 2 && within; ++dx)
                        within = isCream(whole.At(x + dx, y + dy));
                cream += within;
                flecks += within && !isCream(levelled.At(x, y));
            }
        EXPECT_GT(cream, 300);
        EXPECT_EQ(flecks, 0);
    }
}

TEST(Vehicles, TheCatIsRoundAndHasItsParts) {
    const Model cat = Pets::Cat();
    const Ref<Mesh> mesh = cat.MakeMesh();
    for (const char* part : {"body", "head", "legs", "tail", "ears", "eyes", "nose"})
        EXPECT_GE(mesh->FindSubMesh(part), 0) << part;
    const Bounds bounds = cat.LocalBounds();
    EXPECT_NEAR(bounds.center.y + bounds.size.y / 2, 1.35f, 0.2f);
    EXPECT_NEAR(bounds.center.y - bounds.size.y / 2, 0, 0.03f);
    const Bitmap picture = Portrait(cat, {0, -25, 0});
    Save(picture, "kit_cat.png");
    EXPECT_GT(Covers(picture, 0xffa94d), 0.08f);
}

/// The lowest and the frontmost points of the lid over one eye: the one on the left of the screen, or the other.
std::pair<float, float> LidReach(const Model& eyelids, bool left) {
    const Ref<Mesh> mesh = eyelids.MakeMesh();
    float lowest = 10, front = 10;
    for (const int vertex : mesh->SubMeshTriangles(mesh->FindSubMesh("lid")))
        if ((mesh->vertices[vertex].x < 0) == left) {
            lowest = std::min(lowest, mesh->vertices[vertex].y);
            front = std::min(front, mesh->vertices[vertex].z);
        }
    return {lowest, front};
}

TEST(Vehicles, TheCatsEyelidsShutOverItsEyesByTheIndexOfTheirShapes) {
    const auto shapes = Pets::CatEyelidShapes();
    ASSERT_EQ(shapes.size(), 31u);
    const std::pair<int, const char*> named[] = {{0, "blink_l"},  {2, "blink"},      {25, "happy_l"},
                                                 {26, "happy_r"}, {29, "worried_l"}, {30, "worried_r"}};
    for (const auto& [index, name] : named)
        EXPECT_EQ(shapes[size_t(index)].first, name);

    // The cat's eyes stand 0.065 above and below 0.96, their fronts at z -0.345.
    const Model rest = Pets::CatEyelids();
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left);
        EXPECT_GT(LidReach(rest, left).first, 1.0f);
        const auto [lowest, front] = LidReach(shapes[2].second, left);
        EXPECT_LT(lowest, 0.9f);
        EXPECT_LT(front, -0.345f);
    }
    // One eye's blink leaves the other open.
    EXPECT_LT(LidReach(shapes[0].second, true).first, 0.9f);
    EXPECT_GT(LidReach(shapes[0].second, false).first, 1.0f);

    // Every look has the vertices of the rest, so that they make one mesh's blend shapes; the lids need no outline.
    Pack pack("eyelids");
    const Node eyes = pack.Template("eyes").BlendedModel3D(rest, shapes, Inks::NONE);
    EXPECT_EQ(eyes.Get<SkinnedMeshRenderer>()->BlendShapeCount(), 31);
    EXPECT_LT(eyes.Get<SkinnedMeshRenderer>()->SharedMesh()->FindSubMesh("outline"), 0);

    // Made for a cat of twice the size, they lie where the small ones would, scaled.
    const Bounds small = Pets::CatEyelids().LocalBounds(), big = Pets::CatEyelids(0xffa94d, 0x4a2f2a, 2).LocalBounds();
    EXPECT_LT((big.center - small.center * 2).Length(), 1e-5f);
    EXPECT_LT((big.size - small.size * 2).Length(), 1e-5f);
}

/// Where the dashes of one lane line lie along a tile, end to end.
std::vector<std::pair<float, float>> Dashes(const Ref<Mesh>& road, float x) {
    const int part = road->FindSubMesh("lane_marks");
    std::map<int, std::pair<float, float>> dashes;
    const auto triangles = road->SubMeshTriangles(part);
    for (const int vertex : triangles) {
        const Vec3 at = road->vertices[vertex];
        if (std::abs(at.x - x) > 0.2f)
            continue;
        // Dashes are further apart than they are long: round to the stretch they lie in.
        auto& [low, high] = dashes.try_emplace(int(std::floor(at.z)), at.z, at.z).first->second;
        low = std::min(low, at.z);
        high = std::max(high, at.z);
    }
    std::vector<std::pair<float, float>> out;
    for (const auto& [key, span] : dashes)
        out.push_back(span);
    return out;
}

TEST(Vehicles, RoadTilesJoinEndToEndWithTheDashesInStep) {
    struct Case {
        float length;
        int lanes;
        float laneWidth;
    };
    for (const Case tile : {Case{20, 3, 2.5f}, Case{50, 3, 2.5f}, Case{10, 2, 3.5f}, Case{7, 4, 3}}) {
        SCOPED_TRACE(tile.length);
        const Ref<Mesh> road = Street::Road(tile.length, tile.lanes, tile.laneWidth).MakeMesh();
        for (const char* part : {"road", "lane_marks", "edges", "kerb"})
            EXPECT_GE(road->FindSubMesh(part), 0) << part;
        float gapAcross = -1;
        for (int line = 1; line < tile.lanes; ++line) {
            const float x = (float(line) - float(tile.lanes) / 2) * tile.laneWidth;
            std::vector<std::pair<float, float>> dashes = Dashes(road, x);
            ASSERT_FALSE(dashes.empty());
            std::sort(dashes.begin(), dashes.end());
            // The gap from the last dash over the join to the first of the next tile is the gap between dashes.
            const float across = dashes.front().first + tile.length / 2 + tile.length / 2 - dashes.back().second;
            if (dashes.size() > 1)
                EXPECT_NEAR(across, dashes[1].first - dashes[0].second, 0.05f);
            if (gapAcross >= 0)
                EXPECT_NEAR(across, gapAcross, 1e-3f);
            gapAcross = across;
        }
        // The road's surface is at 0, the whole length of the tile, and wide enough for every lane.
        const Bounds bounds = Street::Road(tile.length, tile.lanes, tile.laneWidth).LocalBounds();
        EXPECT_NEAR(bounds.size.z, tile.length, 1e-3f);
        EXPECT_GT(bounds.size.x, float(tile.lanes) * tile.laneWidth + 3);
    }
}

TEST(Vehicles, AStreetWithThreeVehiclesInItsLanes) {
    const Engine engine({.seed = 1, .width = 1280, .height = 720});
    LogCapture log;
    Pack pack("street");
    Node root = pack.Template("street");
    root.Child("camera").PerspectiveCamera({-3, 7, -16}, {0, 0.5f, 8}, 45);
    root.Child("key").KeyLight();
    for (int tile = 0; tile < 3; ++tile)
        root.Child("road").Model3D(Street::Road(), Inks::NONE)->SetLocalPosition({0, 0, -10 + 20 * float(tile)});
    root.Child("town").Town(60, 7, {0, 0, 20});
    const std::pair<const char*, Vec3> DRIVING[] = {
        {"school_bus", {-2.5f, 0, 6}}, {"fire_truck", {0, 0, 0}}, {"police_car", {2.5f, 0, -6}}};
    for (const auto& [name, place] : DRIVING)
        root.Child(name).Model3D(Vehicles::Make(name)).ModelCollider()->SetLocalPosition(place);
    const Ref<SceneObject> street = root->Copy();
    const Bitmap picture = Display::Capture();
    Save(picture, "kit_street.png");
    EXPECT_GT(Covers(picture, Inks::YELLOW), 0.01f);
    EXPECT_GT(Covers(picture, Inks::RED), 0.01f);
    EXPECT_GT(Covers(picture, Inks::GREEN), 0.005f);
    const Ref<SceneObject> town = street->Find("town");
    ASSERT_TRUE(town);
    std::set<std::string> kinds;
    for (const Ref<SceneObject>& thing : town->Children()) {
        kinds.insert(thing->name);
        EXPECT_GT(std::abs(thing->Position().x), 7) << thing->name;
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"house", "tree", "fir", "lamp_post"}));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

}
}
