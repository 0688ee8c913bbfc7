/*
 * Builds the scene and the data of the ship game. The recipe hangs sail, hull, animals and shape
 * boxes on one deck below the axle, so that a turn of "ship" carries them together, while stand,
 * holders and effects stay on the root. It hands the nodes to VikingGame and puts the piece
 * templates and colours into the data asset. PieceName and Body serve both the loose pieces and
 * their copies in the boxes, which keeps the two alike.
 */
#include "content/park/shared.h"
#include "games/park/viking/viking_game.h"

namespace Quorbel::Kit {
namespace {

using namespace Viking;

// EFFECT_SECONDS times both the piece that sinks into its box and the correct effect, so the two
// last equally long.
constexpr float PIECE_SIZE = 1.85f, EFFECT_SECONDS = 0.9f;
// This is the top of the stand: its legs meet at y = 3.2 in a picture placed at 1.2. If one moves,
// the other must follow.
constexpr Vec2 AXLE{0, 4.4f};
constexpr Ink HULL = 0xc9793f, STEEL = 0x5f7fd6;

// Variant 0 carries no number: "ch_star", then "ch_star_1" and "ch_star_2".
std::string PieceName(const std::string& shape, int variant) {
    return variant == 0 ? "ch_" + shape : Format("ch_{}_{}", shape, variant);
}

/// A piece's white body, for the game to colour, as child 0 of `node`.
Node Body(const Node& node, const std::string& shape, int variant) {
    const bool narrow = shape == "triangle" || shape == "star";
    // The variant picks the mood, so it must be 0, 1 or 2. More pieces a shape would need more
    // moods here.
    const Mood mood = List<Mood>{Mood::Happy, Mood::Joyful, Mood::Talking}[variant];
    const Node body = node.Child("body").Picture(Art::Shape(shape, Inks::WHITE), PIECE_SIZE);
    body.Child("edge").Picture(Art::Shape(shape, Inks::WHITE, Finish::Flat).Outlined(), PIECE_SIZE).Order(-1);
    // A triangle is widest low down, so its face sits lower. Narrow shapes get a smaller face, to
    // keep it inside the body.
    body.Child("face").At(0, shape == "triangle" ? -0.3f : -0.05f).Picture(Face(mood), narrow ? 0.8f : 1.1f);
    return body;
}

Node PieceTemplate(Pack& pack, const std::string& shape, int variant) {
    const Node piece = pack.Template(PieceName(shape, variant)).Group(20);
    const Node body = Body(piece, shape, variant);
    // The bow goes to the third triangle and the first pentagon. The test compares template names,
    // so a change in PieceName must be matched here.
    if (piece->name == "ch_triangle_2" || piece->name == "ch_pentagon") {
        const Art bow = Sketch(0.7f, 0.4f)
                            .Pen(Inks::GREY, 0.04f)
                            .Polygon({{-0.32f, 0.17f}, {0.32f, -0.17f}, {0.32f, 0.17f}, {-0.32f, -0.17f}}, Inks::WHITE)
                            .Dot(0, 0, 0.16f, Inks::WHITE);
        body.Child("hair").At(0, shape == "triangle" ? 0.12f : 0.5f).Child("bow").Picture(bow);
    }
    return piece.Trigger({PIECE_SIZE, PIECE_SIZE}).Draggable<VikingTouchSystem>();
}

/// A box with a hole of the shape, into which its pieces sink.
Node ShapeCase(const Node& parent, const std::string& shape) {
    const Node box = parent.Child("case_" + shape).Group(8);

    box.Child("box")
        .Picture(Art::Box(2.6f, 2.6f, Inks::CREAM).With(Art::Shape(shape, 0x5a4a6e, Finish::Flat), {}, 2))
        .Order(-2);
    // It lies behind the box and is 0.35 larger, so a rim of 0.175 shows around the box when it
    // lights up.
    box.Child("light").Picture(Art::Box(2.95f, 2.95f, Inks::YELLOW, -1, Finish::Flat)).Order(-3).Hidden();
    for (int variant = 0; variant < VikingGame::PIECES_A_SHAPE; ++variant) {
        // A ready copy of each variant sits hidden in the box, named after its template. Its start
        // state is the sinking, so showing the copy is enough to play it.
        const Node placed = box.Child(PieceName(shape, variant) + "(Clone)");
        Body(placed, shape, variant);
        // The pulse of 0.4 s and the shrinking of 0.5 s add up to EFFECT_SECONDS, which must
        // therefore stay above 0.4.
        placed.StartState("sink", Pulse(0.4f).Then(Shrink(EFFECT_SECONDS - 0.4f)).On("body")).Hidden();
    }
    return box.StartState("rest", Hold())
        .Reaction("ani_case_light", Show("light") + Twinkle(0.25f).Repeat(3).On("light"))
        .Trigger({2.7f, 2.9f})
        .Touchable()
        .Hidden();
}

Art Stand() {
    Sketch stand(12, 7.4f);
    for (const float side : {-1.0f, 1.0f}) {
        stand.Line({{0, 3.2f}, {side * 5.2f, -3.3f}}, STEEL.Darker(), 0.42f)
            .Line({{0, 3.2f}, {side * 5.2f, -3.3f}}, STEEL, 0.3f)
            .Box(side * 5.2f, -3.4f, 1.2f, 0.4f, STEEL.Darker(), 0.15f);
        // The dots stand at 1 to 8 ninths of the leg, which leaves the top and the foot free.
        for (int i = 1; i < 9; ++i)
            stand.Dot(side * 5.2f * i / 9, 3.2f - 6.5f * i / 9, 0.16f, Inks::CREAM);
    }
    return stand;
}

Art Sail() {
    const std::string cloth = "M-1.7 1.1Q0 1.35 1.7 1.1Q2.2 0 1.9-1Q0-.6-1.9-1Q-2.2 0-1.7 1.1z";
    Sketch stripes(7, 5);
    for (const float x : {-1.4f, 0.0f, 1.4f})
        stripes.Box(x, 0, 0.7f, 3, 0xf2635c);
    // The stripes are plain bars cut to the outline of the cloth. The cloth is then drawn again
    // without a filling, because the stripes would otherwise cover the inner half of its edge.
    return Sketch(7, 5)
        .Line("M-3.2-2.3L0 2.1L3.2-2.3", Inks::GOLD.Darker(0.15f), 0.14f)
        .Box(0, 0, 0.24f, 4.4f, HULL.Darker())
        .Path(cloth, Inks::WHITE)
        .Put(stripes.Done().Clipped(cloth), 0, 0)
        .Pen(HULL.Darker(), 0.06f)
        .Path(cloth, Inks::NONE)
        .Put(Art::Circle(Inks::GOLD), 0, 2.1f, 0.7f);
}

Art Hull() {
    const std::string planks = "M-5.3 1.1Q0-.1 5.3 1.1Q5-1.6 2.8-1.6H-2.8Q-5-1.6-5.3 1.1z";
    Sketch hull(12.4f, 5.6f);
    // The dark stroke comes first and the hull's colour, 0.14 narrower, on top of it. That leaves
    // a rim of 0.07, as wide as the pen line around the planks.
    for (const auto& [ink, width] : {std::pair{HULL.Darker(0.35f), 0.62f}, {HULL, 0.48f}}) {
        hull.Line("M-4.9 .2Q-5.6 1-5.3 2.1", ink, width)
            .Line("M4.9 .2Q5.9 1.3 5.7 2Q5.4 2.5 5.1 2.05", ink, width - 0.1f);
    }
    // The planks follow the head and the strokes at both ends, so they cover the lower ends of
    // those. The pen is put away before the eye, which has no rim.
    hull.Pen(HULL.Darker(0.35f), 0.07f)
        .Polygon({{-5.3f, 2.4f}, {-4.8f, 2.75f}, {-4.95f, 2}}, Inks::GOLD, 0.08f)
        .Oval(-5.55f, 2.15f, 1.2f, 0.8f, HULL)
        .Path(planks, HULL)
        .Pen(Inks::NONE, 0)
        .Dot(-5.5f, 2.28f, 0.26f, Inks::WHITE)
        .Dot(-5.53f, 2.28f, 0.15f, Inks::BLACK)
        .Line("M-6 2q.25-.15 .5-.03", HULL.Darker(0.5f), 0.05f)
        .Line("M-5 .1Q0-.8 5 .1M-4.5-.75Q0-1.3 4.5-.75", HULL.Darker(0.18f), 0.06f)
        .Line("M-5.2 1.05Q0-.1 5.2 1.05", Inks::GOLD, 0.24f);
    for (const float side : {-1.0f, 1.0f})
        hull.Put("anchor", side * 3.85f, -0.3f, 1);
    return hull;
}

/// Out to each side and back, about the axle.
Motion Swing(float seconds, float degrees) {
    return Sway(seconds, degrees).On("ship");
}

RECIPE("lb_shapes_colors_viking") {
    const Node root = pack.Controller().Touches();
    root.Backdrop(Theme::Park);
    root.Child("stand").Picture(Stand()).At(0, 1.2f);
    const auto game = root.Add<VikingGame>();

    const Node ride = root.Child("ride").At(AXLE);
    // The offset cancels the place of the ride: at rest the deck's coordinates equal the root's,
    // and yet the ship turns about the axle.
    const Node deck = ride.Child("ship").Child("deck").At(-AXLE);
    deck.Child("sail").Picture(Sail()).At(0, 2.3f).Order(2);
    deck.Child("hull").Picture(Hull()).At(0, -0.5f).Order(6);
    game->VikingAnimator = ride.StartState("rest", Hold())
                               .Reaction("ani_viking_correct", Wobble(1.6f, 9).On("ship"))
                               .State("ani_viking_complete", Swing(2.4f, 24).Loop());

    // The left side is added first, so it is entry 0 of AnimalsAnimParent. Its receiver passes
    // true to AnimalTouchSound, the right one false.
    for (const bool left : {true, false}) {
        const Node side = deck.Child(left ? "left" : "right").At(left ? -3.8f : 3.8f, 1.35f);
        for (const Who who : left ? List<Who>{Who::Fox, Who::Pig} : List<Who>{Who::Panda, Who::Cat}) {
            side.Child("set")
                .Hidden()
                .Child("animal")
                .Character(Figure(who).Hat(Hats::Cap()), 2.7f)
                .Order(4)
                .Reacts({{"idle", Act::Idle}, {"ch_happy", Act::Cheer}, {"ch_happy_end", Act::Celebrate}});
        }
        const auto reciever = side.Trigger({1.8f, 2.6f}).TouchOnly().Touchable().Get<TouchReciever>();
        reciever->onTouchBegin.Bind(game, "AnimalTouchSound", left);
        reciever->onTouchEnd.Bind(game, "TouchEnd");
        game->AnimalsAnimParent.Add(side);
    }

    int holders = 0;
    for (const Vec2 place : Row(VikingGame::PIECE_COUNT, {-5.4f, -3.7f}, {5.4f, -3.7f})) {
        // The beats run 1.8, 1.95, 2.1 and 2.25 s and then start over, so that neighbours bob out
        // of step.
        const float beat = 1.8f + 0.15f * float(holders++ % 4);
        game->ShapePositions.Add(root.Child("holder").At(place).StartState("ani_pos", Bob(beat, 0.08f).Loop()));
    }
    game->CorrectEffectObj = Fair::CorrectEffect(root, 1.2f, EFFECT_SECONDS);
    game->FireWorkObj = Fair::Fireworks(root);
    Fair::Opening(root, "Put each shape into its box, and the ship will swing!");

    List<std::string> shapes;
    for (int i = 0; i < VikingGame::SHAPE_COUNT; ++i)
        shapes.Add(VikingGameSoundNames::OfShape(i));
    const auto data = Fair::GameData<VikingGameData>(pack, "viking", 2, Tune::March,
                                                     {{"correct", Effect::Chime},
                                                      {"yihee", Say("Yippee!", Voice::Child)},
                                                      {"giggle", Effect::Giggle},
                                                      {"wrong", Effect::Boing},
                                                      {"ending", Sound(Effect::Cheer).Louder(-4)}},
                                                     Fair::Words(shapes));
    const Node figures = deck.Child("figures").At(0, -0.35f);
    game->CorrectParent = figures;
    // One pass adds the box of a shape and its column of templates, so child i of the figures and
    // column i both belong to `shapes[i]`.
    for (const std::string& shape : shapes) {
        ShapeCase(figures, shape).At(shape == shapes[0] ? -1.45f : 1.45f, 0);
        // This has to be a reference: the templates must land in the column that the asset holds,
        // not in a copy.
        auto& row = data->ColumnArray.Add({}).RowArray;
        for (int variant = 0; variant < VikingGame::PIECES_A_SHAPE; ++variant)
            row.Add(PieceTemplate(pack, shape, variant));
    }
    for (const Ink ink : {Inks::RED, Inks::ORANGE, Inks::GREEN, Inks::BLUE.Lighter(0.15f), Inks::PURPLE, Inks::PINK})
        data->Colors.Add(Fair::Html(ink));
    Fair::KeepsSides(root);
}

}
}
