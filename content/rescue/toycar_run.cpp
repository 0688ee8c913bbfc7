#include "content/kit/kit.h"
#include "content/kit/models/vehicles.h"
#include "content/kit/shared_models.h"
#include "games/rescue/toycar_run/toycar_run_car.h"
#include "games/rescue/toycar_run/toycar_run_game_manager.h"
#include "games/rescue/toycar_run/toycar_run_tiles.h"

#include <functional>

namespace Quorbel::Kit {
namespace {

using namespace ToyCarRun;
using Names = ToyCarRunGameSoundNames;

constexpr int GROUND_LAYER = 13;
constexpr float TILE_LENGTH = 50;
constexpr int TILE_COUNT = 7;
constexpr float FIRST_TILE_Z = -380;
constexpr float LANE = 2.5f;
constexpr int ROWS_A_TILE = 3;
/// The rows of a tile, from its middle along the road.
constexpr float ROW_Z[ROWS_A_TILE] = {-14, 2, 18};
/// The car's middle, where its controller's capsule is, a skin's width over the road.
constexpr float CAR_MIDDLE = 1.08f;
constexpr float START_Z = -392;
constexpr float CAR_TOP_SPEED = 10;

/// The view on a pad, a square screen and 16:9: behind the car and above it, looking down the road.
constexpr Vec3 PAD_EYE{0, 5.6f, -22};
constexpr Vec3 PAD_LOOK{0, 1.2f, 12};
constexpr float FIELD_OF_VIEW = 34;

constexpr Ink ROAD = 0x646d8f, KERB_RED = 0xf0505a, KERB_WHITE = 0xfff4e8, VERGE = 0x8fd65a, VERGE_DARK = 0x78c24a;
constexpr Ink CONE = 0xff8a2a, BANANA = 0xffd93a, HAMMER_HEAD = 0xf0505a, HAMMER_HANDLE = 0xffd95a;
constexpr Ink BLOCK_INKS[] = {0x5aa9ff, 0xff7aa8, 0x7ad66b, 0xb58ae8};
constexpr Ink COIN = 0xffc83a;

void Place(const Node& node, Vec3 at, Vec3 euler = {}, float scale = 1) {
    node->SetLocalPosition(at);
    node->SetLocalEuler(euler);
    node->SetLocalScale({scale, scale, scale});
}

/// The node's first part in another ink: a shared mesh in the colours of its own.
Node Paint(const Node& node, const std::string& part, Ink ink) {
    node.Get<MeshRenderer>()->materials[0] = ModelSurface(part, ink);
    return node;
}

Ref<BoxCollider3D> Box(const Node& node, Vec3 size, Vec3 center, bool trigger = false) {
    const auto box = node.Add<BoxCollider3D>();
    box->size = size;
    box->center = center;
    box->isTrigger = trigger;
    return box;
}

// The road.

/// A tile of play road: the kit's road in toy colours, with red and white kerbs and a strip of grass on each side.
Model PlayRoad() {
    Model road = Street::Road(TILE_LENGTH, 3, LANE);
    for (const float side : {-1.0f, 1.0f}) {
        for (int stripe = 0; stripe < 20; ++stripe)
            road =
                road.With(Model::RoundedBox({0.7f, 0.34f, 2.5f}, stripe % 2 ? KERB_WHITE : KERB_RED, "kerb_stripes", 0)
                              .At({side * 4.3f, 0.17f, -TILE_LENGTH / 2 + 1.25f + 2.5f * float(stripe)}));
        road = road.With(Model::RoundedBox({60, 0.2f, TILE_LENGTH}, VERGE, "verge", 0).At({side * 35.5f, -0.12f, 0}));
    }
    // Nothing shows through the road: the faces that its shapes hide, as where the stripes meet end to end, go.
    return road.WithoutHiddenFaces();
}

Model BlockStack(Ink bottom, Ink top) {
    return Model::RoundedBox({1.6f, 1.6f, 1.6f}, bottom, "block", 0.2f)
        .At({0, 0.8f, 0})
        .With(Model::RoundedBox({1.1f, 1.1f, 1.1f}, top, "block_top", 0.15f).Turned({0, 25, 0}).At({0.1f, 2.15f, 0}));
}

Model Ball(Ink ink) {
    return Model::Sphere(1.4f, ink, "ball")
        .At({0, 0.7f, 0})
        .With(Model::Torus(1.42f, 0.12f, Inks::WHITE, "stripe").Turned({0, 0, 70}).At({0, 0.7f, 0}));
}

/// Toys and trees along both sides of a tile, different on each tile.
void AddScenery(const Node& tile, int index, SharedModels& looks) {
    const Node scenery = tile.Child("scenery");
    const std::function<Model()> makers[] = {
        [] { return Street::LollipopTree(0x6fcf4f).Scaled(1.2f); },
        [] { return Street::House(Inks::CREAM, 0xf0606e); },
        [] { return BlockStack(BLOCK_INKS[0], BLOCK_INKS[1]); },
        [] { return Street::LollipopTree(0xffa94d).Scaled(1.2f); },
        [] { return Ball(0xff7aa8); },
        [] { return Street::House(Inks::CREAM, 0xf0606e); },
        [] { return Street::Fir(); },
        [] { return BlockStack(BLOCK_INKS[2], BLOCK_INKS[3]); },
    };
    const char* names[] = {"tree", "house", "blocks", "orange_tree", "ball", "blue_house", "fir", "green_blocks"};
    constexpr int COUNT = int(std::size(makers));
    constexpr int SPOTS = 6;
    for (int spot = 0; spot < SPOTS; ++spot) {
        const float side = spot % 2 ? 1.0f : -1.0f;
        const int kind = (index * 3 + spot * 5) % COUNT;
        const bool house = kind == 1 || kind == 5;
        // The blue house is the red-roofed one in other colours.
        const Node thing = looks.Show(scenery.Child(names[kind]), house ? "house" : names[kind], makers[kind]);
        if (house) {
            Paint(thing, "walls", kind == 5 ? 0xcfe8ff : Inks::CREAM);
            thing.Get<MeshRenderer>()->materials[1] = ModelSurface("roof", kind == 5 ? 0x5a8fe0 : 0xf0606e);
        }
        const float z = -TILE_LENGTH / 2 + TILE_LENGTH / SPOTS * (float(spot) + 0.5f);
        // Houses face the road; everything stands clear of the kerb.
        Place(thing, {side * (house ? 8.5f : 7.0f + float((spot + index) % 3)), 0, z}, {0, house ? -90 * side : 0, 0});
    }
}

Node AddTile(const Node& tiles, int index, SharedModels& looks) {
    const Node tile = tiles.Child(Format("Tile_{}", index)).Hidden();
    const Node road = looks.Show(tile.Child("road"), "road", PlayRoad, Inks::NONE);
    road->layer = GROUND_LAYER;
    if (index == 0) {
        // The tiles after it share its look. Behind the start the road goes on as far as the camera sees.
        road.Get<MeshRenderer>()->materials[0] = ModelSurface("road", ROAD);
        Place(road.Child("behind").SameModel3D(road), {0, 0, -TILE_LENGTH});
    }
    Box(road, {9.2f, 0.4f, TILE_LENGTH}, {0, -0.2f, 0});
    AddScenery(tile, index, looks);
    const Node rows = tile.Child("rows");
    for (int row = 0; row < ROWS_A_TILE; ++row) {
        const Node shown = rows.Child(Format("row_{}", row));
        Place(shown, {0, 0, ROW_Z[row]});
        for (int lane = 0; lane < 3; ++lane)
            Place(shown.Child(Format("slot_{}", lane)), {(float(lane) - 1) * LANE, 0, 0});
    }
    return tile;
}

// The obstacles and coins.

/// A traffic cone on its square foot, with a white band round its middle.
Model Cone() {
    constexpr float FOOT = 0.16f, WIDTH = 1.2f, HEIGHT = 1.6f;
    // The cone's radius at a height over the road, and the band a little proud of it.
    const auto radius = [](float y) { return WIDTH / 2 * (1 - (y - FOOT) / HEIGHT) + 0.03f; };
    constexpr float BAND_LOW = 0.6f, BAND_HIGH = 0.9f;
    return Model::RoundedBox({1.3f, FOOT, 1.3f}, CONE, "base", 0.05f)
        .At({0, FOOT / 2, 0})
        .With(Model::Cone(WIDTH, HEIGHT, CONE, "cone").At({0, FOOT + HEIGHT / 2, 0}))
        .With(
            Model::Lathe({{0, BAND_LOW}, {radius(BAND_LOW), BAND_LOW}, {radius(BAND_HIGH), BAND_HIGH}, {0, BAND_HIGH}},
                         Inks::WHITE, "stripe"));
}

Model ToyBlock(Ink ink) {
    return Model::RoundedBox({1.7f, 1.7f, 1.7f}, ink, "block", 0.25f)
        .At({0, 0.85f, 0})
        .With(Model::Extrusion("star", 1.0f, 0.1f, Inks::WHITE, "star").At({0, 0.9f, -0.86f}))
        .With(Model::Extrusion("heart", 0.8f, 0.1f, Inks::YELLOW, "heart").Turned({-90, 0, 0}).At({0, 1.72f, 0}));
}

Model BananaPeel() {
    Model peel = Model::Capsule(0.45f, 1.3f, BANANA, "banana").Turned({0, 0, 80}).At({0, 0.3f, 0});
    for (int flap = 0; flap < 3; ++flap)
        peel = peel.With(Model::Capsule(0.3f, 0.9f, BANANA, "peel")
                             .Turned({60, float(flap) * 120, 0})
                             .At({0.3f * std::cos(float(flap) * 2.1f), 0.2f, 0.3f * std::sin(float(flap) * 2.1f)}));
    return peel.With(Model::Sphere(0.16f, 0x7a4a2a, "tip").At({0.68f, 0.4f, 0}))
        .With(Model::Sphere(0.16f, 0x7a4a2a, "tip").At({-0.68f, 0.2f, 0}));
}

/// A squeaky toy hammer hung from a gantry at the right of its lane: it swings up towards the coming car and bonks
/// down onto the lane, again and again. Turned about the vertical, the gantry stands at the left.
void AddHammer(const Node& hammer, SharedModels& looks) {
    static constexpr Vec3 PIVOT{0, 4.4f, 0};
    static constexpr float POST_X = 1.9f, REACH = 3.4f;
    looks.Show(hammer.Child("stand"), "hammer stand", [] {
        return Model::Cylinder(0.3f, PIVOT.y + 0.2f, 0x5aa9ff, "stand")
            .At({POST_X, PIVOT.y / 2 + 0.1f, 0})
            .With(Model::RoundedBox({1.0f, 0.2f, 1.0f}, 0x5aa9ff, "stand_foot", 0.06f).At({POST_X, 0.1f, 0}))
            .With(Model::Cylinder(0.26f, POST_X + 0.3f, 0x5aa9ff, "stand")
                      .Turned({0, 0, 90})
                      .At({POST_X / 2, PIVOT.y, 0}))
            .With(Model::Sphere(0.5f, Inks::YELLOW, "knob").At({POST_X, PIVOT.y + 0.2f, 0}))
            .With(Model::Sphere(0.4f, Inks::YELLOW, "knob").At(PIVOT));
    });
    const Node arm = hammer.Child("arm");
    Place(arm, PIVOT);
    looks.Show(arm.Child("look"), "hammer arm", [] {
        return Model::Cylinder(0.22f, REACH, HAMMER_HANDLE, "handle")
            .At({0, -REACH / 2, 0})
            .With(Model::Cylinder(1.1f, 1.5f, HAMMER_HEAD, "head").Turned({0, 0, 90}).At({0, -REACH, 0}))
            .With(Model::Cylinder(1.14f, 0.2f, Inks::WHITE, "head_bands").Turned({0, 0, 90}).At({0.55f, -REACH, 0}))
            .With(Model::Cylinder(1.14f, 0.2f, Inks::WHITE, "head_bands").Turned({0, 0, 90}).At({-0.55f, -REACH, 0}));
    });
    const Node headHit = arm.Child("hammer_head_1").Tag("Obstacle");
    Place(headHit, {0, -REACH, 0});
    Box(headHit, {1.4f, 1.1f, 1.1f}, {}, true);
    // Raised towards the car for a while, a quick bonk, a moment on the lane and up again.
    hammer.Idle(
        Keys(Property::TiltX, {{0, -80}, {1.3f, -80}, {1.5f, 0, Ease::InQuad}, {2.0f, 0}, {2.4f, -80, Ease::OutQuad}})
            .On("arm"));
}

void AddObstacles(const Node& pool, SharedModels& looks) {
    int number = 0;
    const auto obstacle = [&](const std::string& kind) {
        return pool.Child(Format("{}_{}", kind, ++number)).Tag("Obstacle").Hidden();
    };
    for (int index = 0; index < 8; ++index) {
        const Node cone = obstacle("cone");
        looks.Show(cone.Child("look"), "cone", Cone);
        // The tip is thin: a car that jumps clears it once it clears the stripe.
        Box(cone, {1.3f, 1.5f, 1.3f}, {0, 0.75f, 0});
    }
    for (int index = 0; index < 8; ++index) {
        const Node block = obstacle("block");
        const Ink ink = BLOCK_INKS[index % 4];
        Paint(looks.Show(block.Child("look"), "block", [ink] { return ToyBlock(ink); }), "block", ink);
        Place(block.Find("look"), {}, {0, float(index % 3 - 1) * 12, 0});
        Box(block, {1.6f, 1.6f, 1.6f}, {0, 0.8f, 0});
    }
    for (int index = 0; index < 6; ++index) {
        const Node banana = obstacle("banana");
        looks.Show(banana.Child("look"), "banana", BananaPeel);
        Place(banana.Find("look"), {}, {0, float(index) * 50, 0}, 1.6f);
        Box(banana, {2.0f, 1.2f, 1.6f}, {0, 0.6f, 0});
    }
    for (int index = 0; index < 5; ++index)
        AddHammer(obstacle("hammer"), looks);
}

void AddCoins(const Node& pool, SharedModels& looks) {
    for (int index = 0; index < 3; ++index) {
        const Node coin = pool.Child(Format("coin_{}", index + 1)).Hidden();
        const Node look = looks.Show(coin.Child("look"), "coin", [] {
            return Model::Cylinder(1.3f, 0.22f, COIN, "coin")
                .Turned({90, 0, 0})
                .With(Model::Extrusion("star", 0.75f, 0.3f, 0xfff08a, "star"));
        });
        Place(look, {0, 1.3f, 0});
        look.Idle(Keys(Property::TiltY, {{0, 0}, {1.2f, 360}}) + Bob(1.2f, 0.15f));
        coin.Child("glow").Glitter({1.6f, 1.6f}, 0.8f)->SetLocalPosition({0, 1.3f, -0.3f});
        Box(coin, {1.4f, 1.6f, 0.8f}, {0, 1.3f, 0});
    }
}

// The finish.

Model Arch() {
    Model arch;
    for (const float side : {-1.0f, 1.0f})
        arch = arch.With(Model::Cylinder(0.5f, 5.2f, Inks::WHITE, "posts").At({side * 4.6f, 2.6f, 0}))
                   .With(Model::Sphere(0.8f, Inks::YELLOW, "knobs").At({side * 4.6f, 5.4f, 0}));
    for (int square = 0; square < 12; ++square)
        for (int row = 0; row < 2; ++row)
            arch = arch.With(Model::RoundedBox({0.78f, 0.6f, 0.3f}, (square + row) % 2 ? Inks::WHITE : 0x3a3550,
                                               (square + row) % 2 ? "flag_white" : "flag_dark", 0)
                                 .At({-4.3f + 0.78f * float(square), 4.9f - 0.6f * float(row), 0}));
    return arch;
}

Model Balloon(Ink ink) {
    return Model::Sphere(1.0f, ink, "balloon")
        .Scaled({1, 1.2f, 1})
        .With(Model::Cylinder(0.04f, 1.6f, Inks::WHITE, "string").At({0, -1.4f, 0}));
}

/// The friend cars wait beyond the finish, facing the child's car; each cheers with confetti when it arrives.
void AddFinish(const Node& finish, SharedModels& looks) {
    struct Friend {
        const char* vehicle;
        Vec3 at;
        float turn;
    };
    const Friend friends[] = {{"toy_truck", {-LANE - 0.8f, 0, 6.5f}, 130},
                              {"police_car", {LANE + 0.8f, 0, 6.5f}, 230},
                              {"car", {-LANE - 0.6f, 0, 13}, 150},
                              {"ambulance", {LANE + 0.6f, 0, 13}, 210}};
    for (int index = 0; index < 4; ++index) {
        const Friend& one = friends[index];
        const Node car = finish.Child(Format("friend_{}", one.vehicle));
        Place(car, one.at, {0, one.turn, 0});
        const Node cheer = car.Child("anim");
        looks.Show(cheer.Child("body"), one.vehicle, [&] { return Vehicles::Make(one.vehicle); });
        cheer.Child("confetti").Confetti(1.4f).Hidden()->SetLocalPosition({0, 3, 0});
        cheer.StartState("idle", Bob(1.6f + 0.2f * float(index), 0.08f).Loop())
            .State("ending_happy", Show("confetti") + (Hop(0.6f, 0.9f) + Wobble(0.6f, 6)).Then(Hop(0.5f, 0.5f)).Loop());
    }
    const Node arch = finish.Child("arch");
    looks.Show(arch, "arch", Arch);
    Place(arch, {0, 0, 9});
    for (int index = 0; index < 4; ++index) {
        const float side = index % 2 ? 1.0f : -1.0f;
        const Ink ink = Inks::Rainbow(index * 2);
        const Node balloon =
            Paint(looks.Show(finish.Child(Format("balloon_{}", index)), "balloon", [ink] { return Balloon(ink); }),
                  "balloon", ink);
        Place(balloon,
              {side * (4.6f + 0.9f * float(index / 2)), 6.8f + 0.6f * float(index / 2), 9 - 0.6f * float(index / 2)});
        balloon.Idle(Bob(2 + 0.3f * float(index), 0.2f) + Sway(2.6f, 5), 0.4f * float(index));
    }
    // The line that sends the car to the middle lane, and the finish that stops it.
    Box(finish.Child("EndingLine"), {9, 3, 4}, {0, 1.5f, 2}, true);
    const Node stop = finish.Child("Ending");
    Place(stop, {0, 0, 9.6f});
    Box(stop, {2.4f, 3, 0.6f}, {0, 1.5f, 0});
}

// The car.

void AddCar(Pack& pack, ToyCarRunGameManager& game, SharedModels& looks) {
    Node car = pack.Template("toy_car_runner").Tag("Player");
    const auto controller = car.Add<CharacterController>();
    controller->radius = 0.9f;
    controller->height = 2;
    controller->stepOffset = 0.2f;
    const Node look = car.Child("look");
    Place(look, {0, -CAR_MIDDLE, 0});
    look.Child("body").Model3D(Vehicles::Make("toy_car"));
    const Node stars = look.Child("stars").Hidden();
    Place(stars, {0, 2.6f, 0});
    for (int star = 0; star < 5; ++star) {
        const float angle = float(star) * 1.2566f;
        const Node shown = looks.Show(stars.Child(Format("star_{}", star)), "dizzy star",
                                      [] { return Model::Extrusion("star", 0.45f, 0.12f, Inks::YELLOW, "star"); });
        Place(shown, {std::cos(angle) * 0.9f, 0.15f * std::sin(angle * 2), std::sin(angle) * 0.9f});
    }
    stars.Idle(Keys(Property::TiltY, {{0, 0}, {1, 360}}));
    const Node check = car.Child("groundCheck");
    Place(check, {0, -1, 0});
    const Node sparkle = car.Child("coin_fx").Sparkles(1.6f);
    Place(sparkle, {0, 1.4f, 0});
    // Ahead of the car in its own lane: an obstacle coming into it makes the car honk.
    const Node warning = car.Child("warning");
    Box(warning, {1.6f, 2, 10}, {0, 0, 13}, true);
    warning.Add<ToyCarRunGameWarning>();

    const Motion rumble = (Bob(0.3f, 0.03f)).On("look");
    const Motion drive = (Bob(0.25f, 0.05f) + Sway(0.5f, 1.5f)).On("look");
    car.StartState("idle", rumble.Loop())
        .State("drive", drive.Loop())
        .OnBool("isGameStarted", true, "drive", "idle")
        .State("jump", Keys(Property::TiltX, {{0, 0}, {0.2f, -12}, {0.9f, 6}}).On("look"))
        .OnTrigger("jump", "jump")
        .Reaction("landing", Squash(0.3f, 0.15f).On("look"))
        .Reaction("MoveLeft", Keys(Property::Angle, {{0, 0}, {0.12f, 12}, {0.35f, 0}}).On("look"))
        .Reaction("MoveRight", Keys(Property::Angle, {{0, 0}, {0.12f, -12}, {0.35f, 0}}).On("look"))
        .Reaction("Coin", Pulse(0.4f, 1.2f).On("look"))
        .Reaction("Bump", (Shake(0.6f, 0.3f) + Show("look/stars")).On("look").Then(Hold(0.6f) + Show("look/stars")))
        .Reaction("Banana", Keys(Property::TiltY, {{0, 0}, {0.9f, 720, Ease::OutQuad}}).On("look"))
        .Reaction("Hammer",
                  Keys(Property::ScaleY, {{0, 1}, {0.1f, 0.5f}, {0.5f, 0.5f}, {0.8f, 1, Ease::OutQuad}}).On("look") +
                      Show("look/stars"))
        .State("Stop", (Hop(0.5f, 0.3f)).Then(Bob(1.2f, 0.05f).Loop()).On("look"));

    const auto runner = car.Add<ToyCarRunGamePlayerController>();
    runner->maxSpeed = CAR_TOP_SPEED;
    runner->forwardSpeed = 0;
    runner->laneDistance = LANE;
    runner->groundLayer = 1 << GROUND_LAYER;
    runner->groundCheck = check;
    runner->coinEffects = {sparkle.Object()};
    game.characterPrefabs = car;
}

// The countdown: a traffic light goes red, yellow, green.

void AddCountdown(const Node& root, ToyCarRunGameManager& game) {
    const Node canvas = root.Child("countdown_canvas").OverlayCanvas(5);
    const Node light = canvas.Child("startingText").Anchor(Align::TOP).At(0, -150).Hidden();
    light.Child("box").Picture(Art::Box(2.8f, 1, 0x3a3550, 0.3f), 560);
    const Ink lamps[] = {0xff4a4a, 0xffd23a, 0x4ad66b};
    const char* names[] = {"red", "yellow", "green"};
    for (int index = 0; index < 3; ++index) {
        const Node lamp = light.Child(names[index]).At(-175 + 175 * float(index), 0);
        lamp.Picture(Art::Circle(lamps[index].Darker(0.55f)), 150);
        lamp.Child("on")
            .Picture(Art::Circle(lamps[index]).With(Art::Circle(Inks::WHITE).Faded(0.5f), {-0.2f, 0.2f}, 0.3f), 160)
            .Hidden();
    }
    // Under the light a hand swipes to one side and back: that is what moves the car to another lane.
    const Node hint = light.Child("swipe_hint").At(0, -260);
    hint.Child("arrows").Picture(Art("left-right-arrow"), 130);
    hint.Child("hand")
        .Picture(PointingHand(), 190)
        .At(0, -60)
        .Idle((Slide(0.5f, {-170, 0}, {170, 0}).Eased(Ease::InOutQuad))
                  .Then(Slide(0.5f, {170, 0}, {-170, 0}).Eased(Ease::InOutQuad))
                  .Loop());
    const auto on = [](const char* name) {
        return Show(std::string(name) + "/on") + Pop(0.3f).On(std::string(name) + "/on");
    };
    // In step with the beeps, a second apart, and the go a second after the last: each lamp pops in 0.3 s.
    light.StartState("count", on("red")
                                  .Then(Hold(0.7f))
                                  .Then(on("yellow"))
                                  .Then(Hold(0.7f))
                                  .Then(Pulse(0.4f, 1.2f).On("yellow/on"))
                                  .Then(Hold(0.6f))
                                  .Then(Hide("red/on") + Hide("yellow/on") + on("green") + Pulse(0.5f, 1.1f)));
    game.startingText = light;
}

}

RECIPE("lb_toycar_run") {
    const Node root = pack.Controller().Touches();
    root.Child("key_light").KeyLight();
    SharedModels looks;

    const Node manager = root.Child("GameManager");
    Place(manager, {0, CAR_MIDDLE, START_Z});
    const Ref<ToyCarRunGameManager> game = manager.Add<ToyCarRunGameManager>();
    // The engine hums under the music while the car drives.
    manager.Source(pack.Clip("toycar_drive", Effect::Engine), true).Get<SoundSource>()->volume = 0.35f;
    const Node camera = manager.Child("Main Camera")
                            .PerspectiveCamera(PAD_EYE + Vec3{0, 0, START_Z}, PAD_LOOK + Vec3{0, 0, START_Z},
                                               FIELD_OF_VIEW, 0x8fd6ff, 0xfff4dc, VERGE_DARK);
    camera.Add<ToyCarRunGameCameraController>()->offset = {0, 0, PAD_EYE.z};
    AddCar(pack, *game, looks);

    // Swipes anywhere on the screen are read in units of a view 500 high, turned half round so that the reader's
    // mirroring gives right as right and up as up.
    const Node swipes = root.Child("SwipeManager");
    const auto reader = swipes.Add<ToyCarRunSwipeManager>();
    const Node subcam = swipes.Child("subcam");
    Place(subcam, {0, 0, -10}, {0, 0, 180});
    const auto view = subcam.Add<Camera>();
    view->orthographicSize = 250;
    view->overlay = true;
    view->cullingMask = 0;
    reader->subcam = view;
    reader->touchZone = swipes.Child("touchZone").Trigger({100000, 100000}).TouchOnly().Touchable();

    const Node tiles = root.Child("TileManager");
    const auto builder = tiles.Add<ToyCarRunGameTileManager>();
    for (int index = 0; index < TILE_COUNT; ++index)
        builder->tilePrefabs.Add(AddTile(tiles, index, looks).Object());
    builder->tileLength = TILE_LENGTH;
    builder->zSpawn = FIRST_TILE_Z;
    const Node obstacles = tiles.Child("ObstaclePool");
    AddObstacles(obstacles, looks);
    builder->ObstaclePool = obstacles;
    const Node coins = tiles.Child("CoinPool");
    AddCoins(coins, looks);
    builder->CoinPool = coins;
    const Node finish = tiles.Child("EndingObjs").Hidden();
    AddFinish(finish, looks);
    game->EndingObjs = finish;
    AddCountdown(root, *game);

    const Ref<SoundData> sounds =
        pack.Sounds({{Names::BGM, Sound(Tune::Race).Louder(-3)}},
                    {{Names::ENGINE_START, Sound(Effect::Engine).Lasting(1.2f)},
                     {Names::COUNT_DOWN, Effect::Beep},
                     {Names::COUNT_DOWN_GO, Sound(Effect::Beep).Pitched(12).Then(Say("Let's go!"))},
                     {Names::DRIVE, Effect::Engine},
                     {Names::LANE_MOVE, Effect::Whoosh},
                     {Names::COIN, Effect::Coin},
                     {Names::NEAR_OBSTACLE, Sound(Effect::Horn).Then(Effect::Horn)},
                     {Names::BANANA, Sound(Effect::Squeak).Then(Effect::Whoosh)},
                     {Names::HIT, Effect::Bump},
                     {Names::HAMMER, Sound(Effect::Squeak).With(Effect::Thud, 0)},
                     {Names::ENDING, Sound(Effect::Fanfare).Then(Say("Hooray! You found your friends!"))}});
    pack.Put("toycar_run_1", sounds);
}

}
