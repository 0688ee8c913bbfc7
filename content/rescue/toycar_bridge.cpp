#include "content/kit/kit.h"
#include "content/kit/shared_models.h"
#include "framework/props/camera_props.h"
#include "games/rescue/toycar_bridge/toycar_bridge_game.h"

#include <functional>
#include <optional>

namespace Quorbel::Kit {
namespace {

using namespace ToyCarBridge;
using Names = ToyCarBridegeNames;

/// The deck runs along x over the gap, its top at y = 0, 3 units wide along z; seven pieces stand side by side.
constexpr int DECK = 7;
constexpr float PIECE_STEP = 1.5f, PIECE_WIDTH = 1.4f, DECK_WIDTH = 3;
constexpr float GAP_HALF = DECK * PIECE_STEP / 2;
/// What is hit and what overlaps a gap is a box a little larger than a piece, so that a child's drop is forgiven.
constexpr Vec3 PIECE_BOX{1.45f, 1.6f, 3.2f};
constexpr float RIVER_Y = -5;
/// Both cameras look at the bridge from the front and above; the tray floats in front of it at the same distance
/// from the eye, so that a piece dragged from the tray reaches the gaps.
constexpr Vec3 EYE{-0.3f, 8.5f, -13.5f}, LOOK{-0.3f, -1.4f, 0};
constexpr Vec3 INTRO_EYE{1.0f, 5.2f, -13}, INTRO_LOOK{1.0f, -0.6f, 0};
constexpr float VIEW = 40;
constexpr float TRAY_DROP = 3.5f; ///< How far below the deck the tray shows, in the camera's plane.
constexpr float SLOT_STEP = 2.6f;
/// The car waits on the right bank, facing the bridge, and crosses to the left one.
constexpr float CAR_WAIT_X = 7.2f;
constexpr Ink ROPE = 0xd9b77a, SKY = 0x8fd6ff, HORIZON = 0xfff4dc, MEADOW = 0x9ed86b;

/// One piece of the deck: its look about its middle, how high its middle stands, and a letter on its front, as toy
/// blocks have, which its ghost loses with its picture.
struct DeckPiece {
    std::string name;
    Model model;
    float middle = -0.2f;
    std::string letter;
    Vec3 letterAt;
    float letterSize = 0.72f;
};

/// What makes one bridge look like its topic.
struct Style {
    std::string key;
    std::vector<DeckPiece> deck;
    std::vector<int> missing; ///< The pieces that can fall out.
    Ink bankSide, bankTop, river, tray;
    std::function<void(const Node&, SharedModels&)> frame;   ///< What holds the deck: posts, rails, beams.
    std::function<void(const Node&, SharedModels&)> scenery; ///< What stands on the banks.
    float crushTime = 1.3f, dropTime = 1.7f, changeTime = 2.6f;
};

Vec3 CameraUp(Vec3 eye, Vec3 look) {
    const Vec3 forward = (look - eye).Normalized();
    return Vec3::Cross(forward, Vec3::Cross(Vec3::UP, forward)).Normalized();
}

float PieceX(int index) {
    return (float(index) - float(DECK - 1) / 2) * PIECE_STEP;
}

/// The look of a bridge piece: lit in the kit's tones, drawn among the translucent things so that it can be made a
/// ghost, its picture in "_Main_Texture" and a tint that the ghost greys.
Ref<Material> PieceSurface(const std::string& name, Ink ink) {
    const Ref<Material> material = ModelSurface(name, ink);
    material->solid = false;
    material->shader = "Toycar/BridgePiece";
    material->coats[0] = {.texture = Names::MAIN_TEXTURE, .color = "_Color", .tint = Names::GHOST_COLOR};
    material->SetColor(Names::GHOST_COLOR, Color::WHITE);
    return material;
}

/// The letter's picture: dark on white, so that on the label it darkens the block's own colour.
Ref<Texture> LetterPicture(Pack& pack, const std::string& letter) {
    const Art art = Art::Box(1, 1, Inks::WHITE, 0, Finish::Flat).With(Art::Text(letter, 0x5a5a66), {}, 0.78f);
    return pack.Texture(art, 128, 128, "bridge_letter_" + letter);
}

/// Shows a piece's model with the bridge pieces' materials, and no outline, which a ghost could not see through.
Node ShowPiece(Pack& pack, const Node& node, const DeckPiece& piece) {
    Model model = piece.model;
    if (!piece.letter.empty()) {
        // A thin plate of the block's colour on its front face, whose picture is the letter.
        const Ink ink = model.Parts().front().ink;
        model = model.With(Model::Extrusion("square", piece.letterSize, 0.03f, ink, "letter").At(piece.letterAt));
    }
    node.Model3D(model, Inks::NONE);
    auto& materials = node.Get<MeshRenderer>()->materials;
    const std::vector<Model::Part> parts = model.Merged();
    for (size_t index = 0; index < parts.size() && int(index) < materials.Count(); ++index) {
        materials[int(index)] = PieceSurface(parts[index].name, parts[index].ink);
        if (parts[index].name == "letter")
            materials[int(index)]->SetTexture(Names::MAIN_TEXTURE, LetterPicture(pack, piece.letter));
    }
    return node;
}

/// A piece of the bridge that the game can take out: a trigger box, the piece trigger and the place of its effect.
Node AddPiece(Pack& pack, const Node& deck, const DeckPiece& piece, int index) {
    const Node shown = ShowPiece(pack, deck.Child(piece.name), piece);
    shown->SetLocalPosition({PieceX(index), piece.middle, 0});
    shown.Child("effect_place")->SetLocalPosition({0, 0.6f - piece.middle, -0.6f});
    const auto box = shown.Add<BoxCollider3D>();
    box->size = PIECE_BOX;
    box->center = {0, -0.1f - piece.middle, 0};
    box->isTrigger = true;
    shown.Add<ToyCarBridegeTrigger>()->triggerName = piece.name;
    return shown;
}

Model Lying(const Model& upright) {
    return upright.Turned({90, 0, 0});
}

/// A thin upright rod with round ends, of few sides, for ropes and vines.
Model Rod(float diameter, float length, Ink ink, const std::string& part) {
    const float radius = diameter / 2, reach = std::max(length / 2 - radius, 0.0f);
    return Model::Lathe({{0, -reach - radius},
                         {radius * 0.7f, -reach - radius * 0.7f},
                         {radius, -reach},
                         {radius, reach},
                         {radius * 0.7f, reach + radius * 0.7f},
                         {0, reach + radius}},
                        ink, part, false, 8);
}

// The three decks.

std::vector<DeckPiece> WoodDeck() {
    constexpr Ink HONEY = 0xe3a75e, KNOT = 0x9a6a3f;
    const auto plank = [](Ink ink) { return Model::RoundedBox({PIECE_WIDTH, 0.4f, DECK_WIDTH}, ink, "plank", 0.1f); };
    Model knotted = plank(0xf0c050);
    for (const float z : {-0.7f, 0.6f})
        knotted = knotted.With(Model::Sphere(0.3f, KNOT, "knot").Scaled({1.3f, 0.25f, 1}).At({0.15f * z, 0.2f, z}));
    const Model twin =
        Model::RoundedBox({0.62f, 0.4f, DECK_WIDTH}, 0x9b6440, "plank", 0.1f)
            .At({-0.38f, 0, 0})
            .With(Model::RoundedBox({0.62f, 0.4f, DECK_WIDTH}, 0x9b6440, "plank", 0.1f).At({0.38f, 0, 0}));
    const Model halfLog = Model::Extrusion("semicircle", PIECE_WIDTH, DECK_WIDTH, 0xf4d9a4, "log").Turned({0, 0, 0});
    return {
        {"plank_left", plank(HONEY)},   {"plank_red", plank(0xc8643c)}, {"log_half", halfLog, -0.3f},
        {"plank_middle", plank(HONEY)}, {"plank_twin", twin},           {"plank_knots", knotted},
        {"plank_right", plank(HONEY)},
    };
}

std::vector<DeckPiece> BlockDeck() {
    const auto block = [](Ink ink) { return Model::RoundedBox({PIECE_WIDTH, 0.9f, DECK_WIDTH}, ink, "block", 0.14f); };
    const Model round = Lying(Model::Cylinder(1.3f, DECK_WIDTH, 0xffd23c, "block"));
    const Model hexagon = Model::Extrusion("hexagon", 1.45f, DECK_WIDTH, 0x4f8ff0, "block");
    const Model wedge = Model::Extrusion("triangle", 1.45f, DECK_WIDTH, 0x55c26a, "block").Turned({0, 0, 180});
    constexpr float FRONT = -DECK_WIDTH / 2 - 0.02f;
    return {
        {"block_orange", block(0xff9a3c), -0.45f, "A", {0, 0, FRONT}},
        {"block_red", block(0xf0484f), -0.45f, "B", {0, 0, FRONT}},
        {"block_round", round, -0.65f, "C", {0, 0, FRONT}},
        {"block_purple", block(0xa071e0), -0.45f, "D", {0, 0, FRONT}},
        {"block_hexagon", hexagon, -0.62f, "E", {0, 0, FRONT}},
        {"block_wedge", wedge, -0.45f, "F", {0, 0.2f, FRONT}, 0.5f},
        {"block_pink", block(0xff7ab8), -0.45f, "G", {0, 0, FRONT}},
    };
}

std::vector<DeckPiece> JungleDeck() {
    constexpr Ink BARK = 0x8b5a2e, MOSS = 0x6fbf3f;
    const auto log = [](float diameter, Ink ink) { return Lying(Model::Cylinder(diameter, DECK_WIDTH, ink, "log")); };
    Model bamboo;
    for (const float x : {-0.46f, 0.0f, 0.46f}) {
        bamboo = bamboo.With(
            Lying(Model::Lathe({{0, -1.5f}, {0.22f, -1.5f}, {0.22f, 1.5f}, {0, 1.5f}}, 0xc8e05a, "bamboo", false, 12))
                .At({x, 0, 0}));
        for (const float z : {-0.9f, 0.2f, 1.1f})
            bamboo = bamboo.With(Lying(Model::Lathe({{0, -0.05f}, {0.25f, -0.05f}, {0.25f, 0.05f}, {0, 0.05f}},
                                                    0x8fb03a, "rings", false, 12))
                                     .At({x, 0, z}));
    }
    Model mossy = log(1.25f, 0x7a4f2a);
    for (const float z : {-0.8f, 0.5f})
        mossy = mossy.With(Model::Sphere(0.7f, MOSS, "moss").Scaled({1, 0.4f, 1.2f}).At({0, 0.55f, z}));
    return {
        {"log_left", log(1.25f, BARK), -0.6f},    {"log_big", log(1.35f, 0x5e3a1e), -0.65f},
        {"bamboo_bundle", bamboo, -0.22f},        {"log_middle", log(1.25f, BARK), -0.6f},
        {"log_red", log(1.2f, 0xc0563a), -0.58f}, {"log_mossy", mossy, -0.6f},
        {"log_right", log(1.25f, BARK), -0.6f},
    };
}

// What holds each deck, and what stands about it.

void Posts(const Node& frame, SharedModels& looks, Ink ink, float height, float diameter) {
    for (const float x : {-GAP_HALF - 0.3f, GAP_HALF + 0.3f})
        for (const float z : {-1.75f, 1.75f})
            looks.Show(frame.Child("post"), "post", [&] { return Model::Cylinder(diameter, height, ink, "post"); })
                ->SetLocalPosition({x, height / 2 - 0.6f, z});
}

/// A rope or vine along the bridge at each side, sagging in the middle.
void Rails(const Node& frame, SharedModels& looks, Ink ink, float height, float thickness, float sag) {
    constexpr int SEGMENTS = 6;
    const float from = -GAP_HALF - 0.3f, to = GAP_HALF + 0.3f;
    Model rail;
    for (int segment = 0; segment < SEGMENTS; ++segment) {
        const auto at = [&](int step) {
            const float share = float(step) / SEGMENTS, x = from + (to - from) * share;
            return Vec3{x, height - sag * 4 * share * (1 - share), 0};
        };
        const Vec3 a = at(segment), b = at(segment + 1), middle = (a + b) / 2, along = b - a;
        const float degrees = std::atan2(along.y, along.x) * Math::RAD_TO_DEG;
        rail =
            rail.With(Rod(thickness, along.Length() + thickness, ink, "rail").Turned({0, 0, degrees - 90}).At(middle));
    }
    for (const float z : {-1.75f, 1.75f})
        looks.Show(frame.Child("rail"), "rail", [&] { return rail; })->SetLocalPosition({0, 0, z});
}

void WoodFrame(const Node& frame, SharedModels& looks) {
    for (const float z : {-1.1f, 1.1f})
        looks
            .Show(frame.Child("beam"), "beam",
                  [] { return Model::RoundedBox({2 * GAP_HALF + 1.2f, 0.35f, 0.35f}, 0x7a4a2a, "beam", 0.08f); })
            ->SetLocalPosition({0, -0.6f, z});
    Posts(frame, looks, 0x9b6440, 1.7f, 0.36f);
    Rails(frame, looks, ROPE, 1.0f, 0.12f, 0.35f);
}

void BlockFrame(const Node& frame, SharedModels&) {
    // At each end a tower of toy blocks behind the road, and one low block in front of it, which hides no car.
    constexpr Ink COLOURS[] = {0x4f8ff0, 0xffd23c, 0xf0484f, 0x55c26a};
    for (const float x : {-GAP_HALF - 0.55f, GAP_HALF + 0.55f}) {
        const int side = x > 0 ? 1 : 0;
        for (int level = 0; level < 2; ++level)
            frame.Child("tower_block")
                .Model3D(Model::RoundedBox({0.9f, 0.9f, 0.9f}, COLOURS[(level * 2 + side) % 4], "block", 0.14f))
                ->SetLocalPosition({x, 0.45f + 0.9f * float(level), 2.0f});
        frame.Child("tower_top")
            .Model3D(Model::Extrusion("triangle", 1.1f, 0.9f, side ? 0xa071e0 : 0xff9a3c, "roof"))
            ->SetLocalPosition({x, 2.2f, 2.0f});
        frame.Child("corner_block")
            .Model3D(Model::RoundedBox({0.7f, 0.7f, 0.7f}, COLOURS[(side + 3) % 4], "block", 0.12f))
            ->SetLocalPosition({x, 0.35f, -2.0f});
    }
}

void JungleFrame(const Node& frame, SharedModels& looks) {
    static constexpr Ink VINE = 0x3f9a3a;
    for (const float z : {-1.2f, 1.2f})
        looks
            .Show(frame.Child("vine_under"), "vine_under",
                  [] { return Rod(0.14f, 2 * GAP_HALF + 1, VINE, "vine").Turned({0, 0, 90}); })
            ->SetLocalPosition({0, -0.75f, z});
    Posts(frame, looks, 0x6b4423, 1.9f, 0.45f);
    Rails(frame, looks, VINE, 1.1f, 0.16f, 0.4f);
    // Leaves along the vines.
    for (int leaf = 0; leaf < 6; ++leaf) {
        const float share = (float(leaf) + 0.7f) / 6.6f;
        const float turn = leaf % 2 ? -25.0f : 25.0f;
        looks
            .Show(frame.Child("leaf"), Format("leaf {}", turn),
                  [&] { return Model::Sphere(0.5f, 0x57b84a, "leaf").Scaled({1, 0.25f, 0.6f}).Turned({0, 0, turn}); })
            ->SetLocalPosition(
                {-GAP_HALF - 0.3f + share * (2 * GAP_HALF + 0.6f), 1.1f - 1.6f * share * (1 - share) - 0.04f, -1.8f});
    }
}

void Place(const Node& node, Vec3 at, float turn = 0) {
    node->SetLocalPosition(at);
    node->SetLocalEuler({0, turn, 0});
}

void WoodScenery(const Node& scenery, SharedModels& looks) {
    const std::pair<float, float> trees[] = {{-9.5f, 2.5f}, {-12.5f, 0.5f}, {9.8f, 3.0f}, {12.6f, -0.5f}};
    for (const auto& [x, z] : trees) {
        const Ink leaves = x < 0 ? Inks::GREEN : 0x6fcf4f;
        Place(looks.Show(scenery.Child("tree"), Format("tree {}", leaves.rgb), [&] { return Street::Tree(leaves); }),
              {x, 0, z});
    }
    for (const auto& [x, z] : {std::pair{-7.2f, -3.2f}, std::pair{11.5f, -3.8f}})
        Place(looks.Show(scenery.Child("rock"), "rock",
                         [] { return Model::Sphere(1.0f, 0xb8b4ad, "rock").Scaled({1.3f, 0.7f, 1}); }),
              {x, 0.2f, z});
}

void BlockScenery(const Node& scenery, SharedModels&) {
    constexpr Ink TOPS[] = {0xff7ab8, 0xffd23c, 0x55c26a, 0xa071e0};
    const std::pair<float, float> trees[] = {{-9.0f, 2.0f}, {-12.2f, -0.5f}, {9.6f, 2.6f}, {12.4f, -1.0f}};
    int index = 0;
    for (const auto& [x, z] : trees)
        Place(scenery.Child("toy_tree").Model3D(Street::LollipopTree(TOPS[index++ % 4])), {x, 0, z});
    Place(
        scenery.Child("ball").Model3D(Model::Sphere(1.1f, 0xf0484f, "ball")
                                          .With(Model::Torus(1.12f, 0.12f, Inks::WHITE, "stripe").Turned({70, 0, 0}))),
        {-7.4f, 0.55f, -3.4f});
    Place(scenery.Child("cube").Model3D(Model::RoundedBox({1.1f, 1.1f, 1.1f}, 0x4f8ff0, "block", 0.15f)),
          {11.4f, 0.55f, -3.6f}, 20);
}

void JungleScenery(const Node& scenery, SharedModels& looks) {
    const std::pair<float, float> palms[] = {{-9.0f, 2.2f}, {-12.5f, 0.0f}, {9.5f, 2.8f}, {12.8f, -0.8f}};
    int index = 0;
    for (const auto& [x, z] : palms)
        Place(looks.Show(scenery.Child("palm"), "palm", Street::PalmTree), {x, 0, z}, float(index++) * 50);
    for (const auto& [x, z] : {std::pair{-7.0f, -3.4f}, std::pair{11.6f, -3.6f}})
        Place(looks.Show(scenery.Child("bush"), "bush",
                         [] { return Model::Sphere(1.4f, 0x2f9e53, "bush").Scaled({1.3f, 0.8f, 1}); }),
              {x, 0.3f, z});
}

// The parts of every bridge.

/// The two banks, the water below and the bridge's frame.
void AddLand(const Node& land, const Style& style, SharedModels& looks) {
    for (const float side : {-1.0f, 1.0f}) {
        const Node bank = looks.Show(land.Child(side < 0 ? "bank_left" : "bank_right"), "bank", [&] {
            return Model::RoundedBox({9, 5.2f, 22}, style.bankSide, "cliff", 0.4f)
                .At({0, -2.6f - 0.2f, 0})
                .With(Model::RoundedBox({9.2f, 0.4f, 22.2f}, style.bankTop, "grass", 0.15f).At({0, -0.2f, 0}));
        });
        bank->SetLocalPosition({side * (GAP_HALF + 4.5f), 0, 1});
    }
    looks
        .Show(
            land.Child("river"), "river",
            [&] { return Model::RoundedBox({2 * GAP_HALF + 2, 0.4f, 30}, style.river, "water", 0.1f); }, Inks::NONE)
        ->SetLocalPosition({0, RIVER_Y, 1});
}

/// The toy car, facing along -x inside its mover.
Model ToyCarWithFace() {
    Model car = Vehicles::Make("toy_car");
    for (const float side : {-1.0f, 1.0f})
        car =
            car.With(Model::Sphere(0.36f, Inks::WHITE, "eyes").Scaled({1, 1.15f, 0.5f}).At({side * 0.34f, 1.58f, 0.6f}))
                .With(Model::Sphere(0.17f, 0x2b2b3a, "pupils").Scaled({1, 1.2f, 0.5f}).At({side * 0.32f, 1.56f, 0.7f}));
    return car.With(
        Model::Torus(0.42f, 0.06f, 0x2b2b3a, "smile").Scaled({1, 1, 0.6f}).Turned({80, 0, 0}).At({0, 1.28f, 0.9f}));
}

/// The same shapes as `like` and its pieces, standing as they do there, stored once.
void SameShapes(const Node& node, const Node& like) {
    node.SameModel3D(like);
    for (const Ref<SceneObject>& child : like->Children()) {
        if (!child->Get<MeshRenderer>())
            continue;
        const Node copy = node.Child(child->name);
        copy->SetLocalPosition(child->LocalPosition());
        copy->SetLocalRotation(child->LocalRotation());
        SameShapes(copy, Node(node.GetPack(), child));
    }
}

/// The toy car in its mover, facing along -x; it takes the shapes of the car shown first, which all bridges share.
Node AddCar(const Node& parent, const std::string& name, std::optional<Node>& first) {
    const Node car = parent.Child(name).Child("car");
    if (first)
        SameShapes(car, *first);
    else
        first = car.Model3D(ToyCarWithFace());
    car->SetLocalEuler({0, -90, 0});
    return car;
}

void CarStates(const Node& car) {
    const Motion idle = (Breathe(1.6f, 0.03f) + Sway(2.2f, 2)).Loop();
    car.StartState("ani_gv_car_idle_sad", idle)
        .State(Names::B_ANIM_CORRECT, Hop(0.5f, 0.5f).Then(Wobble(0.5f, 8)))
        .Transition(Names::B_ANIM_CORRECT, "ani_gv_car_idle_sad")
        .State("ani_gv_car_ready", (Hop(0.45f, 0.3f).Then(Hold(0.2f))).Loop())
        .OnBool(Names::ENDING_BOOL, true, "ani_gv_car_ready", "ani_gv_car_idle_sad")
        .State(Names::B_ANIM_JUMP2, Hop(0.7f, 1.2f).Then((Bob(0.3f, 0.05f)).Loop()))
        .State(Names::B_ANIM_ENDING, (Hop(0.55f, 0.8f).Then(Wobble(0.4f, 10))).Loop());
}

/// Stars that burst out where a piece snaps in; shown again, they burst again.
Node AddCorrectEffect(const Node& parent) {
    const Node effect = parent.Child("correct_effect").Hidden();
    effect->SetRotation(Quat::LookRotation(LOOK - EYE));
    Motion burst = Hold(0);
    for (int star = 0; star < 8; ++star) {
        const float angle = float(star) * 0.785f;
        const std::string name = Format("star_{}", star);
        effect.Child(name).Model3D(Model::Extrusion("star", 0.55f, 0.12f, star % 2 ? Inks::GOLD : 0xff7ab8, "star"),
                                   Inks::NONE);
        burst =
            burst +
            (Pop(0.25f)
                 .With(Slide(0.7f, {}, {std::cos(angle) * 1.8f, std::sin(angle) * 1.4f + 0.6f}).Eased(Ease::OutQuad))
                 .With(Spin(0.9f, 1))
                 .Then(Shrink(0.3f)))
                .On(name);
    }
    effect.StartState("burst", burst);
    return effect;
}

/// A hand that shows, when the bridge comes into view, how a piece is taken up from the tray to the bridge: three
/// times, and then it goes. It ends on the middle of the deck, which never has a gap, so that it points to no gap of
/// another piece. It stands a little nearer the eye than the tray, so that it shows over the pieces.
void AddDragHint(const Node& scene, Vec3 tray) {
    const Node hint = scene.Child("drag_hint");
    hint->SetLocalPosition(tray + (EYE - LOOK).Normalized() * 2);
    hint->SetRotation(Quat::LookRotation(LOOK - EYE));
    hint.Child("hand").Picture(PointingHand(), 1.7f)->SetLocalPosition({0.35f, -0.55f, 0});
    const Motion once =
        (FadeIn(0.2f) + Slide(1.1f, {-SLOT_STEP / 2, 0}, {-0.3f, TRAY_DROP - 0.2f}).Eased(Ease::InOutQuad))
            .Then(Hold(0.35f))
            .Then(FadeOut(0.25f))
            .On("hand");
    hint.StartState("show", Hold(0.4f).Then(once.Repeat(3)).Then(Hide("hand")));
}

Ref<Camera> AddCamera(const Node& node, Vec3 eye, Vec3 look) {
    node.PerspectiveCamera(eye, look, VIEW, SKY, HORIZON, MEADOW).Tag("Untagged");
    node.Get<Skybox>()->SetEnabled(false);
    const auto keep = node.Add<CameraKeepsWidth>();
    keep->halfHeight = 5;
    keep->halfWidth = 8.9f;
    return node.Get<Camera>();
}

Node MakeBridge(Pack& pack, const Style& style, std::optional<Node>& firstCar) {
    const Node bridge = pack.Template("bridge_" + style.key);
    const auto container = bridge.Add<ToyCarBridgeContainer>();

    // The play: the bridge with its gaps, the tray and the car waiting to cross.
    SharedModels looks;
    const Node scene = bridge.Child("scene").Hidden();
    AddLand(scene.Child("land"), style, looks);
    style.frame(scene.Child("frame"), looks);
    style.scenery(scene.Child("scenery"), looks);
    const Node deck = scene.Child("deck");
    for (int index = 0; index < DECK; ++index) {
        const Node piece = AddPiece(pack, deck, style.deck[size_t(index)], index);
        if (std::ranges::find(style.missing, index) != style.missing.end())
            container->selectedBlockObjects.Add(piece.Object());
    }

    const Vec3 down = CameraUp(EYE, LOOK) * -TRAY_DROP;
    const Node tray = scene.Child("tray");
    tray->SetLocalPosition(down);
    tray.Child("board")
        .Model3D(Model::RoundedBox({4 * SLOT_STEP + 0.6f, 0.3f, DECK_WIDTH + 0.8f}, style.tray, "tray", 0.14f))
        ->SetLocalPosition({0, -1.1f, 0});
    const Node slots = tray.Child("slots");
    for (int slot = 0; slot < ToyCarBridgeGameManager::PIECES; ++slot) {
        const Node place = slots.Child(Format("slot_{}", slot));
        place->SetLocalPosition({(float(slot) - 1.5f) * SLOT_STEP, 0, 0});
        place.Child("holder");
        Node states = place.StartState("ani_randomblock_rest", Hold(1));
        for (int kind = 1; kind <= 3; ++kind)
            states.State(
                Names::BLOCK_IDLE + std::to_string(kind),
                (Bob(1.4f + 0.3f * float(kind), 0.18f) + Sway(2.0f + 0.4f * float(kind), 4)).Loop().On("holder"));
    }
    container->touchObjPos = slots;
    AddDragHint(scene, down);

    const Node car = AddCar(scene, "toy_car", firstCar);
    car.Parent()->SetLocalPosition({CAR_WAIT_X, 0, 0});
    CarStates(car);
    container->gameToyCarAnim = car.Get<Animator>();
    container->endingPos = {GAP_HALF - 0.95f - CAR_WAIT_X, 0, 0};
    // Over the two seconds of its drive the car goes about 11.4 units, from the bridge's right end to the left bank.
    container->moveVector = {-0.95f, 0, 0};
    container->yRotate = -90;
    container->correctEffect = AddCorrectEffect(scene);
    container->sceneObjects = {scene.Object()};
    const Node cam = bridge.Child("cam").Hidden();
    container->cam = AddCamera(cam, EYE, LOOK);

    // The intro: the car drives on, crashes, and four pieces tumble into the water. It shows the same shapes.
    const Node intro = bridge.Child("intro");
    AddLand(intro.Child("land"), style, looks);
    style.frame(intro.Child("frame"), looks);
    style.scenery(intro.Child("scenery"), looks);
    const Node introDeck = intro.Child("deck");
    Motion story = Hold(0);
    for (int index = 0; index < DECK; ++index) {
        const DeckPiece& piece = style.deck[size_t(index)];
        const Node shown = introDeck.Child(piece.name).SameModel3D(deck.Find(piece.name));
        shown->SetLocalPosition({PieceX(index), piece.middle, 0});
        if (std::ranges::find(style.missing, index) == style.missing.end())
            continue;
        const float lean = index % 2 ? 40.0f : -50.0f;
        story = story +
                (Hold(style.dropTime - 0.1f + 0.08f * float(index))
                     .Then(Shake(0.25f, 0.1f))
                     .Then(Slide(0.9f, {}, {0.4f * (index % 2 ? 1.0f : -1.0f), RIVER_Y - 0.5f})
                               .Eased(Ease::InQuad)
                               .With(Turn(0.9f, 0, lean))))
                    .On("deck/" + piece.name) +
                (Hold(style.dropTime + 1.2f + 0.08f * float(index)).Then(Hide("deck/" + piece.name)));
    }
    const Node introCar = AddCar(intro, "intro_car", firstCar);
    const float enter = CAR_WAIT_X + 6, onBridge = 2.2f;
    story = story +
            (Slide(style.crushTime, {enter - CAR_WAIT_X, 0}, {onBridge - CAR_WAIT_X, 0})
                 .Eased(Ease::OutQuad)
                 .Then(Slide(0.5f, {onBridge - CAR_WAIT_X, 0.0f}, {0, 0}).Eased(Ease::OutQuad).With(Hop(0.5f, 0.9f))))
                .On("intro_car");
    story = story + (Hold(style.crushTime).Then(Wobble(0.6f, 18)).Then((Shake(0.5f, 0.08f).Then(Hold(0.4f))).Loop()))
                        .On("intro_car/car");
    introCar.Parent()->SetLocalPosition({CAR_WAIT_X, 0, 0});
    intro.StartState("ani_bridge_intro", story);
    container->introObjects = {intro.Object()};
    const Node introCam = bridge.Child("intro_cam");
    AddCamera(introCam, INTRO_EYE, INTRO_LOOK);
    container->introCam = introCam;
    container->crushTime = style.crushTime;
    container->dropTime = style.dropTime;
    container->changeTime = style.changeTime;
    return bridge;
}

Style Wood() {
    return {.key = "wood",
            .deck = WoodDeck(),
            .missing = {1, 2, 4, 5},
            .bankSide = 0xa8754a,
            .bankTop = 0x8fd65a,
            .river = 0x5ec8f0,
            .tray = 0x9b6440,
            .frame = WoodFrame,
            .scenery = WoodScenery};
}

Style Block() {
    return {.key = "block",
            .deck = BlockDeck(),
            .missing = {1, 2, 4, 5},
            .bankSide = 0xffc857,
            .bankTop = 0x7fd4a0,
            .river = 0x6fa8ff,
            .tray = 0x4f8ff0,
            .frame = BlockFrame,
            .scenery = BlockScenery};
}

Style Jungle() {
    return {.key = "jungle",
            .deck = JungleDeck(),
            .missing = {1, 2, 4, 5},
            .bankSide = 0x7a5230,
            .bankTop = 0x3f9a3a,
            .river = 0x3fb8c8,
            .tray = 0x57b84a,
            .frame = JungleFrame,
            .scenery = JungleScenery};
}

}

RECIPE("lb_toycar_bridge") {
    const Node root = pack.Controller();
    const auto game = root.Add<ToyCarBridgeGameManager>();
    const Node ui = root.Child("UICamera");
    const auto uicam = ui.Add<Camera>();
    uicam->overlay = true;
    uicam->clear = CameraClear::Depth;
    uicam->cullingMask = Layers::Mask("UI");
    ui.Tag(Camera::MAIN_TAG);
    game->uicam = uicam;
    root.Child("KeyLight").KeyLight();
    root.Child("Sounds");
    root.Child("BridgePlace");

    auto sky = Make<Material>();
    sky->name = "bridge_sky";
    sky->SetColor("_SkyColor", Color(Ink(SKY)));
    sky->SetColor("_HorizonColor", Color(Ink(HORIZON)));
    sky->SetColor("_GroundColor", Color(Ink(MEADOW)));
    game->skybox = sky;

    const auto data = pack.Asset<ToycarBridgeGameData>("toycar_bridge_1");
    std::optional<Node> firstCar;
    for (const Style& style : {Block(), Wood(), Jungle()})
        data->m_bridgeSceneObjects.Add(MakeBridge(pack, style, firstCar).Object());
    const std::string broken = "Oh no! The bridge is broken. Can you fix it?";
    const std::string fixed = "Hooray! The bridge is fixed!";
    data->m_soundData = pack.Sounds({{Names::GAME_BGM, Sound(Tune::Stroll).Louder(-MUSIC_UNDER_SOFT_LINES)}},
                                    {{Names::W_DRIVE, Effect::Zoom},
                                     {Names::W_BUMP, Effect::Bump},
                                     {Names::CRUSH, Effect::Crash},
                                     {Names::B_DROP, Sound(Effect::Fall).Then(Effect::Splash)},
                                     {Names::TRASITION, Sound(Effect::Sad).Then(Say(broken))},
                                     {Names::TOUCH, Effect::Pick},
                                     {Names::CORRECT, Sound(Effect::Snap).With(Effect::Chime, 0.05f)},
                                     {Names::WRONG, Effect::Boing},
                                     {Names::ENDING_BGM, Effect::Fanfare},
                                     {Names::TELEPORT, Effect::Magic},
                                     {Names::B_JUMP, Sound(Effect::Cheer).Then(Say(fixed))},
                                     {Names::B_SAD, Effect::Sad}});
    data->m_locSoundData = pack.Voices({{"broken", broken}, {"fixed", fixed}});
}

}
