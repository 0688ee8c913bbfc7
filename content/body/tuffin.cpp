/*
 * Builds the scene and data of a game in which a cat hurt on its leg and tail is treated with a
 * washer, ointment and bandages, between a garden intro and an ending with balloons. The recipe
 * creates the game manager first, and the helpers then build their nodes and enter them in its
 * fields and lists, where the order of adding is the index. The wound positions and one
 * SharedModels object are passed through the helpers, so germs, smears, rings and effects meet at
 * the same places. The cat must exist before the bandages, which need its wraps, and before the
 * garden's cat can take its look.
 */
#include "content/kit/kit.h"
#include "content/kit/shared_models.h"
#include "framework/ui/transition_manager.h"
#include "games/body/tuffin/tuffin_tools.h"

#include <functional>

namespace Quorbel::Kit {
namespace {

using namespace TreatTheTuffinGame;
using Names = TreatTheTuffinGameNames;

constexpr Ink FUR = 0xffa94d, FUR_LIGHT = Inks::CREAM, SORE = 0xf0606e, SCRATCH = 0xb8364a, LASH = 0x4a2f2a;
constexpr Ink BAG_RED = 0xe8505b, WATER = 0x8fd6ff, GERM_GREEN = 0x8fd65a, GERM_PURPLE = 0xb58ae8;
// Purple, then yellow. AddBandages reads this, BANDAGE_AT and its own colour names with one index,
// and the recipe makes the bandage materials in the same order, so the tables must be reordered
// together.
constexpr Ink BANDAGE_INKS[] = {0xc9a0f0, 0xffd95a};
constexpr Ink TUBE_INKS[] = {0xff7aa8, 0x4fcfa8};
/// The cat is the kit's, twice its size: 2.7 tall, sitting at the origin and facing the camera along -z.
constexpr float CAT_SCALE = 2;
/// Where the wounds are, on the front of a front leg and on the tail beside the cat, in the world.
constexpr Vec3 LEG_WOUND{0.24f, 0.5f, -0.58f}, TAIL_WOUND{1.13f, 0.62f, 0.44f};
/// The leg and the tail, where the bandage goes round them.
constexpr Vec3 LEG_AXIS_AT{0.24f, 0.5f, -0.4f}, TAIL_AXIS_AT{1.12f, 0.6f, 0.6f};
// Degrees about z, shared by the tail's sore, smear and bandage so that all three lean alike.
constexpr float TAIL_LEAN = -12;
/// The doctor's view: both treatment cameras stand here and look at their part.
constexpr Vec3 DOCTOR_EYE{1.3f, 1.45f, -3.4f}, LEG_LOOK{0.45f, 0.8f, -0.45f}, TAIL_LOOK{1.0f, 0.85f, 0.25f};
/// Zoomed in, a view still holds the cat's ears.
constexpr float CLOSE_VIEW = 64, WIDE_VIEW = 72;
/// The room's wall and floor, from side to side: the doctor's view, turned toward the leg and wide open, still ends
/// on the wall on a screen of 21 by 9.
constexpr float ROOM_WIDTH = 60;
/// Where the tools wait between the camera and the cat.
constexpr Vec3 WASHER_AT{1.24f, 0.82f, -2.2f}, TUBE_AT{1.23f, 0.9f, -2.18f};
constexpr Vec3 BANDAGE_AT[] = {{1.4f, 0.94f, -2.12f}, {1.17f, 0.64f, -2.28f}};
// AddHint works out the tapping hand's place from this too, so the hand follows when the bag is
// moved.
constexpr Vec3 BAG_AT{1.9f, 0, -1.0f};
/// The hand hint stands in a frame of its own, a quarter of world units, so that the game's table of places for it
/// lands by the tools.
constexpr Vec3 HINT_FRAME_AT{0.97f, 1.33f, -1.55f};
// Lengths in the frame are world lengths divided by this: 0.25 in the world is 1 in the frame.
constexpr float HINT_FRAME_SCALE = 0.25f;
/// The intro plays in a garden away from the clinic.
constexpr Vec3 GARDEN_AT{40, 0, 0};

// Sets position, rotation and scale at once. Arguments left out put the rotation back to zero and
// the scale to 1, so a second call on a node wipes what the first one turned or scaled.
void Place(const Node& node, Vec3 at, Vec3 euler = {}, float scale = 1) {
    node->SetLocalPosition(at);
    node->SetLocalEuler(euler);
    node->SetLocalScale({scale, scale, scale});
}

/// Shows on `node` the very mesh and materials of `like`, so that a thing shown many times is stored once.
Node SameModel(const Node& node, const Node& like) {
    const auto renderer = node.Add<MeshRenderer>();
    renderer->mesh = like.Get<MeshRenderer>()->mesh;
    renderer->materials = like.Get<MeshRenderer>()->materials;
    return node;
}

/// The sore patches of the leg and the tail, the first part of the cat's body: each shows its half of the body's
/// first texture, so that one material paints either as sore or as fur.
Model SorePatches() {
    // Both patches are white because their colour comes from the texture. The leg is mapped to the
    // left half of the picture and the tail to the right, the same halves that SoreArt paints.
    const Model leg = Model::Sphere(0.17f, Inks::WHITE, "sore").Scaled({1.1f, 1.3f, 0.35f}).Mapped({0, 0}, {0.5f, 1});
    const Model tail = Model::Sphere(0.15f, Inks::WHITE, "sore").Scaled({1, 1.5f, 0.4f}).Mapped({0.5f, 0}, {1, 1});
    // The wounds are given in the world, but AddCat scales the whole body afterwards, so they are
    // divided first: 0.24 becomes 0.12 here and 0.24 again on the cat. The 0.03 grows as well and
    // sets the patch 0.06 deeper than the wound point.
    return leg.At(LEG_WOUND / CAT_SCALE + Vec3{0, 0, 0.03f})
        .With(tail.Turned({0, 0, TAIL_LEAN}).At(TAIL_WOUND / CAT_SCALE + Vec3{0, 0, 0.03f}));
}

/// The body's first texture: the leg's half on the left, the tail's on the right, each fur or a scraped sore.
Art SoreArt(bool leg, bool tail) {
    Sketch art(2, 1);
    // Paints one half of a picture 2 wide and 1 high, centred on x. The box is 1.02 wide, a little
    // more than its half, so no empty seam is left in the middle or at the edge. Only a sore half
    // gets the three slanting scratches.
    const auto half = [&](float x, bool sore) {
        art.Box(x, 0, 1.02f, 1.02f, sore ? SORE : FUR, 0);
        if (sore)
            for (const float y : {-0.2f, 0.0f, 0.2f})
                art.Line(Format("M{} {}L{} {}", x - 0.4f, y - 0.05f, x + 0.4f, y + 0.05f), SCRATCH, 0.05f);
    };
    half(-0.5f, leg);
    half(0.5f, tail);
    return art;
}

// The name serves both the material and its texture, so each pair of flags needs a name of its
// own.
Ref<Material> SoreMaterial(Pack& pack, bool leg, bool tail, const std::string& name) {
    const Ref<Material> material = ModelSurface(name, Inks::WHITE);
    material->SetMainTexture(pack.Texture(SoreArt(leg, tail), 128, 64, name));
    return material;
}

/// A little germ with eyes, a ball of `size`.
Model Germ(float size, Ink ink) {
    // Six spikes at steps of 1.05 radians, about 60 degrees, go once round the ball. Eyes and
    // pupils lie toward -z, where the camera is, with the pupils further out: for size 0.13 the
    // eyes are at -0.052 and the pupils at about -0.068, so the white does not hide them.
    Model germ = Model::Bead(size, ink, "germ", 6, 14);
    for (int spike = 0; spike < 6; ++spike)
        germ = germ.With(
            Model::Bead(size * 0.3f, ink.Darker(0.15f), "spikes", 4, 8)
                .At(Vec3{std::cos(float(spike) * 1.05f), std::sin(float(spike) * 1.05f), 0.2f} * (size * 0.5f)));
    for (const float side : {-1.0f, 1.0f})
        germ = germ.With(Model::Bead(size * 0.28f, Inks::WHITE, "germ_eyes", 4, 10)
                             .At({side * size * 0.18f, size * 0.1f, -size * 0.4f}))
                   .With(Model::Bead(size * 0.14f, LASH, "germ_pupils", 3, 8)
                             .At({side * size * 0.18f, size * 0.1f, -size * 0.52f}));
    return germ;
}

/// Three germs on the wound.
void AddGerms(const Node& cat, const std::string& part, Vec3 wound, SharedModels& looks) {
    // ForPart and the cat's ending state hide this node by its name, so the prefix must be the
    // same in all three places.
    const Node germs = cat.Child("poorcat_tuffin_germs_" + part);
    // The things on a wound are layered toward the camera: the smear at 0.01, the germs at 0.06
    // and the dotted ring at 0.08 in front of it.
    Place(germs, wound + Vec3{0, 0, -0.06f});
    const Vec3 spots[] = {{-0.08f, 0.08f, 0}, {0.08f, 0.03f, -0.01f}, {0, -0.09f, -0.02f}};
    for (int index = 0; index < 3; ++index) {
        // The ink and the key for the shared model come from the same test, index 1 or not, so one
        // key stands for one colour at both wounds.
        const Ink ink = index == 1 ? GERM_PURPLE : GERM_GREEN;
        const Node germ = looks.Show(germs.Child(Format("germ_{}", index)), Format("germ {}", index == 1),
                                     [ink] { return Germ(0.13f, ink); });
        Place(germ, spots[index]);
        // Each germ has its own wobble time, 0.9, 1.1 and 1.3, and starts 0.3 later than the one
        // before, so they do not move in step.
        germ.Idle(Wobble(0.9f + 0.2f * float(index), 12) + Bob(1.1f, 0.02f), 0.3f * float(index));
    }
    germs.StartState("ch_germs_idle", Breathe(1.2f, 0.05f).Loop())
        .State(Names::GERMS_DIE, (Shake(0.5f).Then(Shrink(0.4f))).Then(Hide()));
}

/// The wound's smear: a flat blob whose shape 0 spreads it over the wound.
void AddOintmentTarget(const Node& cat, const std::string& part, Vec3 wound, float lean) {
    const Node holder = cat.Child("ointment_" + part);
    Place(holder, wound + Vec3{0, 0, -0.01f}, {0, 0, lean});
    // Dab and spread are the same sphere under different scales, which keeps their points matched,
    // as a blend shape needs. At full weight the blob goes from 0.06 each way to about 0.2 wide
    // and 0.26 high.
    const Model dab = Model::Sphere(0.06f, Inks::WHITE, "smear").Scaled({1, 1, 0.3f});
    const Model spread = Model::Sphere(0.06f, Inks::WHITE, "smear").Scaled({3.4f, 4.4f, 0.45f});
    const Node smear = holder.Child("smear").BlendedModel3D(dab, {{"spread", spread}}, Inks::NONE).Hidden();
    auto material = ModelSurface("ointment smear", Inks::WHITE.Mixed(0xfff4e0, 0.5f));
    material->SetColor("_TextureColor", {1, 1, 1, 0});
    smear.Get<SkinnedMeshRenderer>()->materials = {material};
}

/// A dotted ring round the wound, shown when the child should rub there.
Ref<SceneObject> AddGuideLine(const Node& cat, const std::string& part, Vec3 wound) {
    const Node guide = cat.Child("guideline_" + part).Hidden();
    Place(guide, wound + Vec3{0, 0, -0.08f});
    Model ring;
    // Twelve steps of 0.5236 radians, 30 degrees each, make an oval 0.2 to the side and 0.24 up:
    // dot 3 is at the top. All dots join one model, so the ring pulses as a whole.
    for (int dot = 0; dot < 12; ++dot) {
        const float angle = float(dot) * 0.5236f;
        ring = ring.With(
            Model::Bead(0.035f, Inks::WHITE, "dots", 4, 8).At({std::cos(angle) * 0.2f, std::sin(angle) * 0.24f, 0}));
    }
    guide.Model3D(ring, Inks::NONE).Idle(Pulse(0.9f, 1.12f).Loop());
    return guide.Object();
}

/// Three turns of bandage round a part, each shown by a stroke of the child's.
void AddWrap(const Node& cat, const std::string& part, Vec3 axis, float lean, float across) {
    const Node wrap = cat.Child("bandage_" + part);
    Place(wrap, axis, {0, 0, lean});
    // The nodes are named from 1 while the loop counts from 0, because the cat's states look for
    // "turn_1" to "turn_3". They sit at -0.13, 0 and 0.13 along the part, from the bottom up.
    for (int turn = 0; turn < 3; ++turn) {
        // The shape "tight" draws the ring in to 0.94 of its width and keeps its height, so a ring
        // 0.44 across ends at about 0.41.
        const Model ring = Model::Torus(across, 0.07f, Inks::WHITE, "bandage").Scaled({1, 1.6f, 1});
        const Node shown = wrap.Child(Format("turn_{}", turn + 1))
                               .BlendedModel3D(ring, {{"tight", ring.Scaled({0.94f, 1, 0.94f})}})
                               .Hidden();
        Place(shown, {0, -0.13f + 0.13f * float(turn), 0});
    }
}

/// States of the cat for one hurt part: the other part's germs, smear and bandage stay away.
Motion ForPart(const std::string& part, const Motion& motion) {
    // Any name but "leg" is taken for the tail. Both parts' things stay under the one cat the
    // whole time, so each state for a part has to hide the other's itself and does not rely on the
    // state before it.
    const std::string other = part == "leg" ? "tail" : "leg";
    return motion + Hide("poorcat_tuffin_germs_" + other) + Hide("ointment_" + other) + Hide("bandage_" + other);
}

// Shape 2 of the eyelids goes up to full weight between 2.6 and 2.7 seconds and is back at 2.8.
// The last key only adds a rest up to 3.4 before a loop starts again.
Motion Blink() {
    return Keys(Property::BlendShape, {2}, {{0, 0}, {2.6f, 0}, {2.7f, 100}, {2.8f, 0}, {3.4f, 0}})
        .On("ch_cat_eyelash_Msh");
}

Node AddCat(const Node& root, TreatTheTuffinGameManager& game, Pack& pack, SharedModels& looks) {
    const Node cat = root.Child("ch_cat_tuffin");
    // The sore patches come first so that their material takes slot 0, which is replaced just
    // below and again for the garden's cat. With the order turned round, the sore picture would
    // land on another part of the cat.
    const Node body =
        cat.Child("ch_cat_body").BlendedModel3D(SorePatches().With(Pets::Cat(FUR, FUR_LIGHT)).Scaled(CAT_SCALE), {});
    const Ref<SkinnedMeshRenderer> skin = body.Get<SkinnedMeshRenderer>();
    // The leg is hurt first. The tail's material waits in the data asset and is not on the cat
    // yet.
    skin->materials[0] = SoreMaterial(pack, true, false, "cat_hurt_leg");
    game.tuffinMat = skin;
    const Node lashes = cat.Child("ch_cat_eyelash_Msh")
                            .BlendedModel3D(Pets::CatEyelids(FUR, LASH, CAT_SCALE),
                                            Pets::CatEyelidShapes(FUR, LASH, CAT_SCALE), Inks::NONE);
    const Ref<SkinnedMeshRenderer> eyes = lashes.Get<SkinnedMeshRenderer>();
    // Blink moves shape 2 alone, so the states built here leave these two weights as they are set.
    eyes->SetBlendShapeWeight(29, 100);
    eyes->SetBlendShapeWeight(30, 100);

    AddGerms(cat, "leg", LEG_WOUND, looks);
    AddGerms(cat, "tail", TAIL_WOUND, looks);
    AddOintmentTarget(cat, "leg", LEG_WOUND, 0);
    AddOintmentTarget(cat, "tail", TAIL_WOUND, TAIL_LEAN);
    // Leg, then tail: the cameras and the effects are added in the same order, so a part has the
    // same place in each of them.
    game.guideLineList = {AddGuideLine(cat, "leg", LEG_WOUND), AddGuideLine(cat, "tail", TAIL_WOUND)};
    // A bandage goes round the middle of the part, not its surface, so it takes the axis point,
    // which for the leg lies 0.18 behind the wound.
    AddWrap(cat, "leg", LEG_AXIS_AT, 0, 0.44f);
    AddWrap(cat, "tail", TAIL_AXIS_AT, TAIL_LEAN, 0.4f);

    Node states = cat.StartState("ch_cat_wait", (Breathe(3, 0.02f) + Blink()).Loop());
    // The part's name is joined to the end of each state's name, and for bandaging the stroke
    // follows it, as in "leg2".
    for (const std::string part : {"leg", "tail"}) {
        const Motion sad = (Sway(3.2f, 3) + Breathe(2.4f, 0.02f) + Blink()).Loop();
        states.State(Names::TUFFIN_INJURY_IDLE + part, ForPart(part, sad))
            .State(Names::TUFFIN_STEP_COMPLETE + part,
                   ForPart(part, Hop(0.6f, 0.25f).Then((Sway(3.2f, 3) + Blink()).Loop())));
        for (int stroke = 1; stroke <= 3; ++stroke) {
            // Each stroke's state shows every turn up to its own, so it looks right even if the
            // one before was skipped. Stroke 2 shows turns 1 and 2, and only turn 2, the new one,
            // pops.
            Motion wrapped = Wobble(0.5f, 4).Then((Breathe(2.4f, 0.02f) + Blink()).Loop());
            for (int turn = 1; turn <= stroke; ++turn)
                wrapped = wrapped + Show(Format("bandage_{}/turn_{}", part, turn));
            wrapped = wrapped + (Pop(0.35f).On(Format("bandage_{}/turn_{}", part, stroke)));
            states.State(Names::TUFFIN_BANDING + part + std::to_string(stroke), ForPart(part, wrapped));
        }
    }
    // The ending is not tied to a part, so it hides the germs, smears and bandages of both. Hiding
    // a bandage's parent takes its three turns along.
    const Motion healed = Hide("poorcat_tuffin_germs_leg") + Hide("poorcat_tuffin_germs_tail") + Hide("ointment_leg") +
                          Hide("ointment_tail") + Hide("bandage_leg") + Hide("bandage_tail");
    states.State(Names::TUFFIN_ENDING, healed + Hop(0.7f, 0.4f).Then((Hop(0.6f, 0.2f) + Sway(1.2f, 6)).Loop()));
    game.tuffinAnim = states.Get<Animator>();
    return cat;
}

/// A leafy plant in a clay pot, as a waiting room has: a tree would not grow on the clinic's floor.
Model PottedPlant() {
    const Ink clay = 0xe8845a;
    // Pairs of radius and height, turned round the upright axis: out along the bottom, up the
    // side, round the thicker rim, then in to the middle at 0.7, so the pot is closed under the
    // soil.
    return Model::Lathe({{0, 0},
                         {0.3f, 0},
                         {0.4f, 0.6f},
                         {0.46f, 0.62f},
                         {0.46f, 0.74f},
                         {0.38f, 0.74f},
                         {0.37f, 0.7f},
                         {0, 0.7f}},
                        clay, "pot", false, 20)
        .With(Model::Cylinder(0.7f, 0.04f, 0x7a4a2a, "soil").At({0, 0.68f, 0}))
        .With(Street::Tree(0x6fcf4f).Scaled(0.5f).At({0, 0.66f, 0}));
}

void AddRoom(const Node& stage) {
    const Node floor =
        stage.Child("floor").Model3D(Model::RoundedBox({ROOM_WIDTH, 0.4f, 14}, 0xbfe6d8, "floor", 0.1f), Inks::NONE);
    // The slab is 0.4 thick, so its middle at -0.2 puts the top at height 0, where the cat sits.
    Place(floor, {0, -0.2f, 2});
    const Node wall =
        stage.Child("wall").Model3D(Model::RoundedBox({ROOM_WIDTH, 9, 0.4f}, 0xfff1dc, "wall", 0.1f), Inks::NONE);
    // The wall's front is at 3.2 - 0.2 = 3.0. The stripe below, 0.1 thick around 2.95, ends
    // exactly there and stands out from it.
    Place(wall, {0, 4.3f, 3.2f});
    const Node stripe = stage.Child("stripe").Model3D(
        Model::RoundedBox({ROOM_WIDTH, 0.9f, 0.1f}, 0x9ad3c0, "stripe", 0.05f), Inks::NONE);
    Place(stripe, {0, 0.6f, 2.95f});
    const Node cushion = stage.Child("cushion").Model3D(
        Model::Cylinder(2.6f, 0.22f, 0x7fb2ff, "cushion").With(Model::Torus(2.7f, 0.34f, 0x5c94f0, "rim")));
    Place(cushion, {0.1f, 0.02f, 0.1f});
    const Node heart = stage.Child("poster").Model3D(
        Model::Extrusion("heart", 1.2f, 0.1f, 0xff8fa8, "heart")
            .With(Model::Extrusion("cross", 0.5f, 0.12f, Inks::WHITE, "cross").At({0, 0.05f, -0.04f})));
    Place(heart, {-1.6f, 2.6f, 2.9f});
    heart.Idle(Pulse(1.6f, 1.05f).Loop());
    const Node plant = stage.Child("plant").Model3D(PottedPlant());
    Place(plant, {3.4f, 0, 1.6f});
}

/// The medical bag on the floor: a tap on its box opens it; "_2" for the tools, "_4" for the bandages, "out" when
/// a bandage is chosen.
void AddBag(const Node& stage, TreatTheTuffinGameManager& game) {
    const Node bag = stage.Child("medicalbag");
    Place(bag, BAG_AT, {0, 25, 0}, 1.2f);
    const Node hit = bag.Child("bag_touch");
    const auto box = hit.Add<BoxCollider3D>();
    // Larger than the bag's 0.72 by 0.5 by 0.46, so a tap just beside it still counts. The bag's
    // scale of 1.2 stretches this box too.
    box->size = {0.9f, 0.8f, 0.7f};
    box->center = {0, 0.25f, 0};
    // The handler is given by name as text, so when the manager's method is renamed the compiler
    // will not point here.
    hit.Add<TouchReciever3D>()->onTouchBegin.Bind(Ref<Object>(&game), "MedicalBagTouch");
    const Node look = bag.Child("look").Model3D(
        Model::RoundedBox({0.72f, 0.5f, 0.46f}, BAG_RED, "bag", 0.1f)
            .At({0, 0.25f, 0})
            .With(Model::Torus(0.3f, 0.05f, 0x8c2f3c, "handle").Turned({90, 0, 0}).At({0, 0.56f, 0}))
            .With(Model::Extrusion("cross", 0.26f, 0.04f, Inks::WHITE, "cross").At({0, 0.27f, -0.24f})));
    // The lid is a child of the look because the opening states tilt it through the path
    // "look/lid".
    const Node lid =
        look.Child("lid").Model3D(Model::RoundedBox({0.74f, 0.08f, 0.48f}, BAG_RED.Darker(0.1f), "lid", 0.04f));
    Place(lid, {0, 0.52f, 0});
    // Both opening states tilt the lid by 70 degrees in 0.4 seconds and differ only in the
    // lead-in, a hop or a wobble. The last state hides the bag only after it has shrunk.
    game.medicalBagAnim = bag.StartState("ani_medicalbag_idle", (Wobble(1.4f, 3)).Loop())
                              .State(Names::MEDICAL_OPEN + std::string("2"),
                                     Hop(0.5f, 0.15f).Then(Keys(Property::TiltX, {{0, 0}, {0.4f, -70}}).On("look/lid")))
                              .State(Names::MEDICAL_OPEN + std::string("4"),
                                     Wobble(0.5f, 6).Then(Keys(Property::TiltX, {{0, 0}, {0.4f, -70}}).On("look/lid")))
                              .State(Names::MEDICAL_OUT, Shrink(0.5f).Then(Hide()))
                              .Get<Animator>();
}

Model Washer() {
    return Model::Cylinder(0.2f, 0.34f, WATER, "bottle")
        .With(Model::Cylinder(0.12f, 0.08f, Inks::WHITE, "cap").At({0, 0.21f, 0}))
        .With(Model::Cone(0.1f, 0.14f, Inks::WHITE, "nozzle").At({0, 0.3f, 0}))
        .With(Model::Extrusion("drop", 0.1f, 0.03f, 0x3f8fe0, "drop").At({0, 0, -0.11f}));
}

/// A tool's look turns to lean its tip at the wound when it is held, and shrinks away when done.
Node ToolLook(const Node& tool, const std::string& name) {
    // The states sit on this child and not on the tool, so bobbing and shrinking act on the look
    // while the tool's own position stays free to be moved. The tool scripts get their animator
    // from here.
    return tool.Child(name)
        .StartState(Names::IDLE, Bob(1.6f, 0.015f).Loop())
        .State(Names::TOUCH, Pulse(0.25f, 1.12f))
        .State(Names::DISAPPEAR, Shrink(0.4f));
}

// Puts the place, the touch box, the touch receiver and the script on one node, and gives back the
// script so that the caller can fill in its fields. The look is added separately with ToolLook.
template <class Tool>
Ref<Tool> ToolBody(const Node& tool, Vec3 at, Vec3 touchSize) {
    Place(tool, at);
    const auto box = tool.Add<BoxCollider3D>();
    box->size = touchSize;
    tool.Add<TouchReciever3D>();
    return tool.Add<Tool>();
}

void AddWasher(const Node& stage, TreatTheTuffinGameManager& game) {
    const Node tool = stage.Child("tool_wash").Hidden();
    const auto washer = ToolBody<TreatTheTuffinGameInjector>(tool, WASHER_AT, {0.5f, 0.6f, 0.4f});
    const Node look = ToolLook(tool, "look");
    look.Child("bottle").Model3D(Washer());
    // The lean carries the tip toward the cat: a point 0.36 above the middle moves to about 0.21
    // left and 0.29 up. The tip and the water are children of the look and turn with it.
    Place(look, {}, {0, 0, 35});
    const Node tip = look.Child("tip");
    Place(tip, {0, 0.36f, 0});
    const Node water = tip.Child("water").Hidden();
    Model spray;
    // Seven drops climb from 0.03 to 0.15 beyond the tip while circling by 2.1 radians a step, in
    // sizes 0.03, 0.04 and 0.05 by turns. The sine and cosine make a loose spiral in place of a
    // straight row.
    for (int drop = 0; drop < 7; ++drop)
        spray = spray.With(Model::Bead(0.03f + 0.01f * float(drop % 3), WATER, "water", 4, 10)
                               .At({0.06f * std::sin(float(drop) * 2.1f), 0.03f + 0.02f * float(drop),
                                    0.05f * std::cos(float(drop) * 2.1f)}));
    water.Model3D(spray, Inks::NONE).Idle((Pulse(0.2f, 1.25f) + Wobble(0.3f, 8)).Loop());
    washer->objectAnim = look.Get<Animator>();
    washer->objectPointTran = tip;
    washer->popWaterObj = water;
    // The washer has 0, the ointment 1, and both bandages share 2.
    washer->tutoIndex = 0;
    // The recipe's calls decide the places in this list: washer 0, ointment 1, purple bandage 2,
    // yellow bandage 3.
    game.DragObjList.Add(tool.Object());
}

void AddTube(const Node& stage, TreatTheTuffinGameManager& game) {
    const Node tool = stage.Child("tool_ointment").Hidden();
    const auto tube = ToolBody<TreatTheTuffinGameOintment>(tool, TUBE_AT, {0.4f, 0.6f, 0.4f});
    const Node look = ToolLook(tool, "tube");
    // The tube and its cap are white here; its two colours are kept as materials in the data
    // asset, made from TUBE_INKS.
    look.Child("body").Model3D(Model::Capsule(0.16f, 0.4f, Inks::WHITE, "tube").Scaled({1, 1, 0.6f}));
    const Node cap = look.Child("cap").Model3D(Model::Cylinder(0.09f, 0.1f, Inks::WHITE, "cap"));
    Place(cap, {0, 0.24f, 0});
    Place(look, {}, {0, 0, 30});
    const Node tip = look.Child("tip");
    Place(tip, {0, 0.32f, 0});
    tube->objectAnim = look.Get<Animator>();
    tube->objectPointTran = tip;
    tube->tutoIndex = 1;
    // Shape 0 is "spread", the only shape AddOintmentTarget gives a smear. A shape put before it
    // there would have to change this number.
    tube->blendShapeIndex = 0;
    game.DragObjList.Add(tool.Object());
}

List<Ref<TreatTheTuffinGameBandage>> AddBandages(const Node& stage, TreatTheTuffinGameManager& game,
                                                 const List<Ref<SkinnedMeshRenderer>>& wraps, SharedModels& looks) {
    List<Ref<TreatTheTuffinGameBandage>> bandages;
    const char* colours[] = {"purple", "yellow"};
    for (int index = 0; index < 2; ++index) {
        const Node tool = stage.Child(Format("tool_bandage_{}", colours[index])).Hidden();
        const auto bandage = ToolBody<TreatTheTuffinGameBandage>(tool, BANDAGE_AT[index], {0.45f, 0.45f, 0.4f});
        const Node look = ToolLook(tool, "look");
        const Node sparkles = look.Child("fx");
        for (int sparkle = 0; sparkle < 2; ++sparkle) {
            const Node star = looks.Show(
                sparkles.Child(Format("sparkle_{}", sparkle)), "sparkle",
                [] { return Model::Extrusion("star", 0.09f, 0.02f, Inks::GOLD, "sparkle"); }, Inks::NONE);
            // Star 0 sits low on the left and star 1 high on the right; they twinkle at different
            // speeds and spin opposite ways.
            Place(star, {sparkle ? 0.17f : -0.15f, sparkle ? 0.14f : -0.1f, -0.1f});
            star.Idle(Twinkle(0.8f + 0.3f * float(sparkle)) + Spin(2, sparkle ? 1.0f : -1.0f));
        }
        // Turned on its side so that the roll's axis lies across the view. The core is 0.01 longer
        // than the roll, so its white ends stick out a little and do not share a plane with the
        // roll's ends.
        look.Child("roll").Model3D(Model::Cylinder(0.26f, 0.2f, BANDAGE_INKS[index], "roll")
                                       .Turned({0, 0, 90})
                                       .With(Model::Cylinder(0.09f, 0.21f, Inks::WHITE, "core").Turned({0, 0, 90})));
        const Node strip =
            look.Child("strip").Model3D(Model::RoundedBox({0.18f, 0.22f, 0.02f}, BANDAGE_INKS[index], "strip", 0.01f));
        Place(strip, {0, 0.2f, -0.08f});
        const Node tip = look.Child("tip");
        Place(tip, {0, 0.3f, -0.08f});
        bandage->objectAnim = look.Get<Animator>();
        bandage->objectPointTran = tip;
        bandage->tutoIndex = 2;
        bandage->myBandageIndex = index;
        bandage->bandageColor = colours[index];
        // Ends in an underscore because the part comes after it: with "leg" it gives
        // "ani_dragandswipe_purple_leg", one of the states AddHint makes.
        bandage->tutoAnimStr = Format("ani_dragandswipe_{}_", colours[index]);
        // Both bandages get the same list, with the leg's turns before the tail's.
        bandage->bandageSMR = wraps;
        game.DragObjList.Add(tool.Object());
        bandages.Add(bandage);
    }
    // Linked after the loop, since the second bandage does not exist yet while the first is being
    // built.
    bandages[0]->otherBandageObj = bandages[1]->Owner();
    bandages[1]->otherBandageObj = bandages[0]->Owner();
    return bandages;
}

/// Effects by index: ointment done (leg, tail), healing glow (leg, tail), bandage done (leg, tail), the ending's.
void AddEffects(const Node& stage, TreatTheTuffinGameManager& game, SharedModels& looks) {
    const Node effects = stage.Child("fx");
    game.fxParent = effects;
    // Makes a hidden ring of hearts spread evenly round a point: five hearts are 72 degrees apart.
    // The colour is part of the shared model's key, so pink and gold hearts do not get mixed up.
    const auto hearts = [&](const std::string& name, Vec3 at, Ink ink, int count, float spread) {
        const Node burst = effects.Child(name).Hidden();
        Place(burst, at);
        for (int index = 0; index < count; ++index) {
            const float angle = float(index) * 6.283f / float(count);
            const Node heart = looks.Show(
                burst.Child(Format("heart_{}", index)), Format("heart {}", ink.rgb),
                [ink] { return Model::Extrusion("heart", 0.12f, 0.04f, ink, "heart"); }, Inks::NONE);
            Place(heart, {std::cos(angle) * spread, std::sin(angle) * spread, -0.15f});
            // Plays through once: each heart pops, bobs twice, shrinks and hides, and starts 0.1
            // after its neighbour. The healing stars and the ending's shapes loop instead.
            heart.Idle(Pop(0.4f).Then(Bob(1.2f, 0.04f).Repeat(2)).Then(Shrink(0.3f)).Then(Hide()), 0.1f * float(index));
        }
        return burst;
    };
    hearts("fx_ointment_leg", LEG_WOUND, 0xff7aa8, 5, 0.22f);
    hearts("fx_ointment_tail", TAIL_WOUND, 0xff7aa8, 5, 0.22f);
    // Stands between the two pairs of heart bursts on purpose: the children's order is the
    // effect's index, so moving this loop would change which effect a number means.
    for (const auto& [name, at] : {std::pair{"fx_heal_leg", LEG_WOUND}, std::pair{"fx_heal_tail", TAIL_WOUND}}) {
        const Node glow = effects.Child(name).Hidden();
        Place(glow, at + Vec3{0, 0, -0.12f});
        for (int index = 0; index < 4; ++index) {
            // The key "sparkle" is also used in AddBandages, so both places must describe the same
            // star.
            const Node star = looks.Show(
                glow.Child(Format("star_{}", index)), "sparkle",
                [] { return Model::Extrusion("star", 0.09f, 0.02f, Inks::GOLD, "sparkle"); }, Inks::NONE);
            Place(star, {0.14f * std::cos(float(index) * 1.57f), 0.16f * std::sin(float(index) * 1.57f), 0});
            star.Idle((Twinkle(0.6f) + Spin(1.4f, 1)).Loop(), 0.15f * float(index));
        }
    }
    hearts("fx_bandage_leg", LEG_WOUND, Inks::GOLD, 6, 0.3f);
    hearts("fx_bandage_tail", TAIL_WOUND, Inks::GOLD, 6, 0.3f);
    const Node ending = effects.Child("fx_ending").Hidden();
    Place(ending, {0.3f, 1.5f, -0.6f});
    for (int index = 0; index < 10; ++index) {
        const float angle = float(index) * 0.628f;
        const char* shape = index % 2 ? "heart" : "star";
        const Node heart = looks.Show(ending.Child(Format("heart_{}", index)), Format("ending {}", shape),
                                      [shape] { return Model::Extrusion(shape, 0.3f, 0.06f, Inks::WHITE, "sparkle"); });
        // The ten shapes share two white models, one for the star and one for the heart, so each
        // gets its own colour as the first material and keeps the last one it had. The braces are
        // worked out before the assignment, so Last still reads the old list.
        auto& paints = heart.Get<MeshRenderer>()->materials;
        paints = {ModelSurface("sparkle", Inks::Rainbow(index)), paints.Last()};
        Place(heart, {std::cos(angle) * 1.9f, std::sin(angle) * 1.2f + 0.3f, 0});
        heart.Idle(Pop(0.5f).Then((Bob(1.4f, 0.1f) + Sway(1.8f, 12)).Loop()), 0.08f * float(index));
    }
}

/// The hand that shows what to do: it taps the bag, or carries a tool to the wound.
void AddHint(const Node& stage, TreatTheTuffinGameManager& game) {
    const Node frame = stage.Child("tutorial_frame");
    Place(frame, HINT_FRAME_AT, {}, HINT_FRAME_SCALE);
    const Node hint = frame.Child("tutorial").Hidden();
    hint.Child("hand").Picture(PointingHand(), 1.3f);
    const auto toward = [](Vec3 from, Vec3 wound) {
        // Where the wound shows on the hint's own plane, as the doctor's eye sees it.
        const float share = (from.z - DOCTOR_EYE.z) / (wound.z - DOCTOR_EYE.z);
        // Walks from the eye toward the wound and stops at the tool's depth. From the washer to
        // the leg the share is 1.2 / 2.82, about 0.43, which puts the point near 0.85 and 1.05;
        // less the washer's place and divided by 0.25, the hand moves about -1.56 across and 0.9
        // up.
        const Vec3 seen = DOCTOR_EYE + (wound - DOCTOR_EYE) * share;
        return Vec2{seen.x - from.x, seen.y - from.y} / HINT_FRAME_SCALE;
    };
    // The way back takes 0.01 seconds, so the hand seems to start afresh and does not show a drag
    // in the wrong direction.
    const auto drag = [](Vec2 to) {
        return Slide(1.1f, {}, to)
            .Eased(Ease::InOutQuad)
            .Then(Hold(0.5f))
            .Then(Slide(0.01f, to, {}))
            .Then(Hold(0.4f))
            .Loop();
    };
    // Carries the bandage to the wound, then sweeps 1.4 frame units to each side, 0.35 in the
    // world, and returns to the wound. No slide leads back to the start; the loop begins there
    // again.
    const auto swipe = [](Vec2 to) {
        return Slide(0.8f, {}, to)
            .Then(Slide(0.35f, to, to + Vec2{-1.4f, 0}))
            .Then(Slide(0.5f, to + Vec2{-1.4f, 0}, to + Vec2{1.4f, 0}))
            .Then(Slide(0.35f, to + Vec2{1.4f, 0}, to))
            .Then(Hold(0.3f))
            .Loop();
    };
    Node states = hint.StartState(Names::TUTORIAL, Pulse(0.6f, 1.15f).Loop())
                      .State("ani_tap_medicalbag", (Pulse(0.35f, 0.85f).Then(Hold(0.4f))).Loop());
    for (const auto& [part, wound] :
         {std::pair{std::string("leg"), LEG_WOUND}, std::pair{std::string("tail"), TAIL_WOUND}}) {
        // These paths start from the washer's place, and those of both bandages from the first
        // bandage's. Moving either tool changes the hand's path with it.
        states.State("ani_dragfinger_poorcattuffin_" + part, drag(toward(WASHER_AT, wound)));
        for (const char* colour : {"purple", "yellow"})
            states.State(Format("ani_dragandswipe_{}_{}", colour, part), swipe(toward(BANDAGE_AT[0], wound)));
    }
    game.tutoObj = hint;
    game.tutoTran = hint;
    game.tutoAnim = states.Get<Animator>();
    // The fingertip on the cross at the front of the bag, the hand in front of it.
    const Vec3 bag = (BAG_AT + Vec3{-0.14f, 0.3f, -0.45f} - HINT_FRAME_AT) / HINT_FRAME_SCALE;
    // In the frame's own units: the cross is at 1.76, 0.3, -1.45 in the world, which becomes 3.16,
    // -4.12, 0.4 after taking off the frame's place and dividing by its scale.
    game.tutoPos = bag;
    game.tutoRot = Quat::Euler({0, 0, 10});
    game.tutoAnimStr = "ani_tap_medicalbag";
}

/// Where the garden's flowers grow: near the camera, low enough to leave the running cat whole, and beside it.
constexpr Vec3 GARDEN_CLUMPS[] = {{-3.5f, 0, -4.2f}, {-1.3f, 0, -4.6f}, {1.5f, 0, -4.3f}, {3.4f, 0, -3.7f},
                                  {-3.6f, 0, 1.6f},  {3.3f, 0, 1.2f},   {0.9f, 0, 2.4f}};

/// Three flowers of one colour on green stems, each with five round petals about a yellow middle, facing the camera.
Model FlowerClump(Ink petals) {
    Model clump = Model::Bead(0.3f, 0x6fc04e, "leaves", 4, 8).Scaled({1.4f, 0.4f, 1}).At({0, 0.05f, 0});
    const Vec3 heads[] = {{0, 0.55f, 0}, {-0.32f, 0.4f, 0.12f}, {0.3f, 0.45f, -0.1f}};
    for (const Vec3 head : heads) {
        // A stem as long as the head is high, with its middle at half that height, reaches from
        // the ground to the flower: for 0.55 it is centred at 0.275. The yellow middle sits 0.05
        // nearer the camera so that the petals do not cover it.
        clump = clump.With(Model::Cylinder(0.05f, head.y, 0x5fb548, "stem").At({head.x, head.y / 2, head.z}))
                    .With(Model::Bead(0.14f, Inks::YELLOW, "middle", 4, 8).At(head + Vec3{0, 0, -0.05f}));
        for (int petal = 0; petal < 5; ++petal) {
            const float angle = 6.2832f * float(petal) / 5;
            clump = clump.With(Model::Bead(0.16f, petals, "petals", 4, 8)
                                   .At(head + Vec3{std::cos(angle) * 0.12f, std::sin(angle) * 0.12f, 0}));
        }
    }
    return clump;
}

/// A round bush of three balls of leaves.
Model GardenBush() {
    return Model::Bead(0.9f, 0x62c257, "leaves")
        .At({0, 0.4f, 0})
        .With(Model::Bead(0.7f, 0x58b24c, "leaves").At({-0.5f, 0.3f, 0.1f}))
        .With(Model::Bead(0.65f, 0x6fcf4f, "leaves").At({0.5f, 0.28f, -0.05f}));
}

/// The garden where Tuffin chases a ball, trips and hurts itself. Gives the cat there, for the clinic's cat to lend
/// its look.
Node AddIntro(const Node& root, SharedModels& looks) {
    const Node stage = root.Child("stage_intro");
    const Node garden = stage.Child("garden");
    Place(garden, GARDEN_AT);
    // The motions below name their targets "tuffin" and "ball" as children of this node, and its
    // states are what plays the whole intro.
    const Node shown = garden.Child("ani_intro").Hidden();
    const Node lawn =
        shown.Child("lawn").Model3D(Model::RoundedBox({30, 0.4f, 20}, 0x9ed86b, "lawn", 0.1f), Inks::NONE);
    Place(lawn, {0, -0.2f, 4});
    for (const auto& [x, z] :
         {std::pair{-5.0f, 5.0f}, std::pair{4.5f, 6.0f}, std::pair{8.0f, 3.0f}, std::pair{-8.5f, 2.0f}})
        Place(looks.Show(shown.Child("tree"), "tree", [] { return Street::Tree(0x6fcf4f); }), {x, 0, z});
    // Clumps of flowers and bushes fill the lawn from the camera to the cat, clear of the way the cat runs.
    for (int clump = 0; clump < 7; ++clump) {
        // The loop's count of 7 is the length of GARDEN_CLUMPS and has to change along with the
        // table.
        const Vec3 at = GARDEN_CLUMPS[clump];
        Place(shown.Child("flower").Model3D(FlowerClump(Inks::Rainbow(clump * 2))), at, {}, 1.4f);
    }
    for (const Vec3 at : {Vec3{-4.2f, 0, -2.6f}, Vec3{4.4f, 0, -2.2f}, Vec3{-6.5f, 0, 3.5f}, Vec3{6.2f, 0, 1.5f}})
        Place(shown.Child("bush").Model3D(GardenBush()), at);
    const Node ball =
        shown.Child("ball").Model3D(Model::Sphere(0.5f, 0xff7aa8, "ball")
                                        .With(Model::Torus(0.52f, 0.04f, Inks::WHITE, "stripe").Turned({0, 0, 60})));
    Place(ball, {-1.0f, 0.25f, -0.4f});
    // Empty for now: the recipe gives it the clinic cat's mesh once that cat is built.
    const Node cat = shown.Child("tuffin");
    Place(cat, {-2.6f, 0, 0}, {0, 30, 0});
    // Four hops of 0.55 seconds fill the 2.2 seconds of the run exactly. The cat goes from -2.6 to
    // 0.2, the middle of the intro camera's view, and the ball from -1.0 to 2.0, so it stays
    // ahead.
    const Motion play = Slide(2.2f, {}, {2.8f, 0}).Eased(Ease::OutQuad).With(Hop(0.55f, 0.5f).Repeat(4)).On("tuffin") +
                        Slide(2.4f, {}, {3.0f, 0}).Eased(Ease::OutQuad).With(Spin(2.4f, -1.5f)).On("ball");
    const Motion trip = Turn(0.35f, 0, -35).Then(Shake(0.5f)).Then(Turn(0.4f, -35, 0)).On("tuffin");
    const Motion sad = (Sway(1.8f, 6) + Breathe(1.2f, 0.04f)).Loop().On("tuffin");
    // After the hold of 0.3 and the chase of 2.4 the cat trips at about 2.7 seconds and turns sad
    // at about 3.95. The sound times in the recipe are set by hand to match, so a changed length
    // here needs new times there.
    const Motion intro = Hold(0.3f).Then(play).Then(trip).Then(sad);
    shown.StartState("ani_intro_wait", Hold(1));
    // The same motion is stored under three names, so whichever of them is asked for plays the
    // same intro.
    for (const char* suffix : {"_16_9", "_pad", "_phone"})
        shown.State(std::string(Names::INTRO_ANIM) + suffix, intro);
    return cat;
}

/// The rounded square that closes over the screen between the scenes: grown, it covers the corners of any screen.
void AddTransition(const Node& root, Pack& pack) {
    const Node canvas = root.Child("transition").OverlayCanvas(90);
    const Ref<Sprite> shape = pack.UiSprite(Art::Box(1, 1, Inks::WHITE, 0.25f, Finish::Flat), 512, "transition_shape");
    const Node hole = canvas.Child("hole").Picture(shape).Size(0, 0);
    hole.Add<Mask>()->showGraphic = false;
    const Node cover = hole.Child("cover").Size(0, 0);
    const auto cutout = cover.Add<Veilshift::CutoutMaskUI>();
    cutout->sprite = shape;
    // Neither the cover nor the hole takes part in touch tests, so the overlay does not catch
    // touches meant for what lies beneath it.
    cutout->raycastTarget = false;
    hole.Get<Image>()->raycastTarget = false;
    const auto manager = canvas.Add<Veilshift::TransitionManager>();
    // Read from the game's manager so that the game and the transition work with one and the same
    // duration.
    manager->transitionTime = TreatTheTuffinGameManager::TRANSITION_TIME;
    manager->transitionImage = shape;
    manager->transitionColor = Color(Ink(0xb58ae8));
    manager->transitionCanvas = canvas.Get<UiRect>();
    manager->parentMaskImage = hole.Get<Image>();
    manager->parentMaskRect = hole.Get<UiRect>();
    manager->cutoutMask = cutout;
    manager->maskRect = cover.Get<UiRect>();
    manager->transitionSoundClip = pack.Clip("transition_whoosh", Effect::Whoosh);
}

void AddCameras(const Node& cameras, TreatTheTuffinGameManager& game) {
    const Node intro = cameras.Child("cam_intro")
                           .PerspectiveCamera(GARDEN_AT + Vec3{0.2f, 2.6f, -10}, GARDEN_AT + Vec3{0.2f, 1.0f, 0}, 40);
    // The list's order is intro 0, leg 1, tail 2, ending 3. Only the intro camera starts visible.
    game.gameCamList.Add(intro.Get<Camera>());
    for (const auto& [part, look] :
         {std::pair{std::string("leg"), LEG_LOOK}, std::pair{std::string("tail"), TAIL_LOOK}}) {
        const Node camera = cameras.Child("cam_" + part).PerspectiveCamera(DOCTOR_EYE, look, WIDE_VIEW).Hidden();
        // Zooming in is the start state and narrows the view from 72 to 64; zooming out starts at
        // 64, where the first ends, so the picture does not jump between them.
        camera
            .StartState("poorcat_cam_zoom_in_" + part,
                        Keys(Property::FieldOfView, {{0, WIDE_VIEW}, {1.2f, CLOSE_VIEW, Ease::InOutQuad}}))
            .State(Names::CAM_OUT + part,
                   Keys(Property::FieldOfView, {{0, CLOSE_VIEW}, {1, WIDE_VIEW, Ease::InOutQuad}}));
        game.gameCamList.Add(camera.Get<Camera>());
    }
    const Node ending =
        cameras.Child("cam_ending").PerspectiveCamera({0.3f, 2.0f, -6.4f}, {0.3f, 1.2f, 0}, 40).Hidden();
    game.gameCamList.Add(ending.Get<Camera>());
}

void AddHealedStage(const Node& stage) {
    for (int index = 0; index < 4; ++index) {
        // Even balloons go left and odd ones right. The whole-number division index / 2 makes
        // pairs: the first pair is at 2.0 to the side and 2.6 up, the second at 2.7 and 3.1.
        const float side = index % 2 ? 1.0f : -1.0f;
        const Node balloon =
            stage.Child(Format("balloon_{}", index))
                .Model3D(Model::Sphere(0.7f, Inks::Rainbow(index * 2), "balloon")
                             .Scaled({1, 1.2f, 1})
                             .With(Model::Cylinder(0.02f, 1.6f, Inks::WHITE, "string").At({0, -1.2f, 0})));
        Place(balloon, {side * (2.0f + 0.7f * float(index / 2)), 2.6f + 0.5f * float(index / 2), 0.8f});
        balloon.Idle(Bob(2 + 0.3f * float(index), 0.12f) + Sway(2.6f, 4), 0.4f * float(index));
    }
}

}

RECIPE("lb_tuffin_treat") {
    const Node root = pack.Controller();
    root.Add<TouchEventSystem3D>();
    const Ref<TreatTheTuffinGameManager> game = root.Add<TreatTheTuffinGameManager>();
    AddCameras(root.Child("cameras"), *game);
    root.Child("key_light").KeyLight();
    // One object for the whole recipe, so that a model asked for under the same key in different
    // helpers can be shared.
    SharedModels looks;
    const Node introCat = AddIntro(root, looks);

    const Node treatment = root.Child("stage_treatment").Hidden();
    AddRoom(treatment);
    AddBag(treatment, *game);
    // The cat hangs on the root, as the effects do, and not on the treatment stage, so both can
    // still be seen with the healed stage when the treatment is hidden.
    const Node cat = AddCat(root, *game, pack, looks);
    const Ref<Material> healthy = SoreMaterial(pack, false, false, "cat_healthy");
    // Slot 0 is the sore patches, and the healthy material paints both as plain fur, so the cat in
    // the garden is whole before its fall.
    SameModel(introCat, cat.Find("ch_cat_body")).Get<MeshRenderer>()->materials[0] = healthy;
    // Collected from the finished cat. AddWrap hides each turn, so the search has to include
    // hidden nodes or it would leave them out.
    List<Ref<SkinnedMeshRenderer>> wraps;
    for (const char* part : {"bandage_leg", "bandage_tail"})
        for (const Ref<SkinnedMeshRenderer>& turn :
             cat.Find(part)->GetAllInChildren<SkinnedMeshRenderer>(Hidden::Include))
            wraps.Add(turn);
    AddWasher(treatment, *game);
    AddTube(treatment, *game);
    AddBandages(treatment, *game, wraps, looks);
    AddEffects(root, *game, looks);
    AddHint(treatment, *game);
    const Node healed = root.Child("stage_healed").Hidden();
    AddHealedStage(healed);
    // Intro, treatment, healed: the order of the game's steps. The last two stages were hidden
    // when they were made, so the scene opens on the intro.
    game->gameStepList = {root.Find("stage_intro").Object(), treatment.Object(), healed.Object()};
    AddTransition(root, pack);

    const auto data = pack.Asset<TreatTheTuffinGameData>("tuffin_treat_1");
    data->m_soundData =
        pack.Sounds(Louder({{Names::INTRO_BGM, Sound(Tune::Stroll).Lasting(9)}, {Names::GAME_BGM, Tune::Lullaby}},
                           -MUSIC_UNDER_SOFT_LINES),
                    {{Names::ENDING, Effect::Fanfare},
                     {Names::ENDING_MEOW, Sound(Effect::Meow).Pitched(3)},
                     {Names::GAME_APPLY_DONE, Effect::Sparkle},
                     {Names::GAME_BANDAGE, Effect::Whoosh},
                     {Names::GAME_TUFFINMEOW, Sound(Effect::Meow).Pitched(-2)},
                     {Names::GAME_TUFFINMEOW2, Sound(Effect::Meow).Pitched(4)},
                     {Names::GAME_GERMDIE, Sound(Effect::Pop).Then(Effect::Squeak)},
                     {Names::GAME_GESTURE, Effect::Tick},
                     {Names::GAME_HEAL, Effect::Sparkle},
                     {Names::GAME_KIT_OPEN, Effect::Click},
                     {Names::GAME_OINTMENT, Effect::Squish},
                     {Names::GAME_TOUCH, Effect::Tap},
                     {Names::GAME_WASH, Effect::Spray},
                     {"intro_play", Effect::Giggle},
                     {"intro_bump", Effect::Thud},
                     {"intro_cry", Sound(Effect::Meow).Pitched(-5)},
                     {"intro_line", Say("Oh no! Tuffin is hurt. Let's help Tuffin!")}});
    // The spoken line also stands in the sounds above, so a change of wording has to be made in
    // both.
    data->m_locSoundData = pack.Voices({{"intro_line", "Oh no! Tuffin is hurt. Let's help Tuffin!"}});
    // Seconds into the intro, under the names given in the sound list: the thud at 2.6 comes just
    // as the cat trips, and the line at 4.2 once it sits there sad.
    data->m_introSoundTimeline = {
        {"intro_play", 0.6f}, {"intro_bump", 2.6f}, {"intro_cry", 3.2f}, {"intro_line", 4.2f}};
    // Healthy is 0 and the hurt tail is 1. The hurt leg is not in the list because AddCat has
    // already put it on the body.
    data->m_catBodyMaterial = {healthy, SoreMaterial(pack, false, true, "cat_hurt_tail")};
    for (const Ink ink : TUBE_INKS)
        data->m_ointmentMaterial.Add(ModelSurface("ointment tube", ink));
    for (const Ink ink : BANDAGE_INKS)
        data->m_bandageMaterial.Add(ModelSurface("bandage", ink));
}

}
