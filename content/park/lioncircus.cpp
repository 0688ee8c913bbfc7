/*
 * Builds a circus stage where a voice names a row of shapes and the player picks the one that
 * comes next. The recipe sets out both rounds at once, with the second magician, the longer board
 * and the second set of props hidden at first. Nodes react through named states, and "box_left"
 * and "box_right" name both the answer boxes and the magician's pointing states. Board and Curtain
 * share the timing constants, so that the pulses, the voice and the opening curtain stay in step.
 */
#include "content/park/shared.h"
#include "games/park/lioncircus/lion_circus_game.h"

namespace Quorbel::Kit {
namespace {

using namespace LionCircus;
using Anims = LionCircusGameAnimNames;

// A shape of 1.75 has to fit the cards of both boards. The tighter one has a spacing of 2.05,
// which makes its cards 2.05 - 0.14 = 1.91 wide.
constexpr float SHAPE_SIZE = 1.75f, LION_HEIGHT = 2.7f;
constexpr float BEAT = 1.1f;            ///< Seconds for each shape that the voice names.
constexpr float CURTAIN_SECONDS = 0.7f; ///< The game's wait before it names the second pattern.
constexpr float JUMP_SECONDS = 1.9f;
constexpr Ink VELVET = 0xd8404f, PLUM = 0x5b3f9e;

void Lion(const Node& holder) {
    const Node lion = holder.Child("lion").Character(Figure(Who::Cat).Colored(0xffc94d).Wearing(VELVET), LION_HEIGHT);
    Sketch mane(9, 9);
    for (const auto& [radius, ink] : {std::pair{3.3f, Ink(0xb5561f)}, {2.9f, Ink(0xdd7a2c)}}) {
        for (const Vec2 at : Around(12, {}, {radius, radius * 0.92f}))
            mane.Dot(at.x, at.y, 2.2f, ink);
    }
    // The picture is made 9 * unit wide and its node is scaled by 1 / unit, so the mane measures 9
    // in the head's own coordinates, the same as the sketch. Both factors must use the same unit.
    const float unit = LION_HEIGHT / 10;
    lion.Find(Limb::HEAD).Child("mane").At(0, 2.3f).Scaled(1 / unit).Picture(mane, 9 * unit).Order(-1);

    const Motion glad = Acting(Act::Celebrate, JUMP_SECONDS);
    const Motion somersault = Hop(JUMP_SECONDS / 2, 1.2f) + Spin(JUMP_SECONDS / 2);
    const float half = JUMP_SECONDS / 2;
    // The lion moves 2.7 to the side and back in 1.9 seconds, with one hop of 0.95 for each way.
    // The distance is the gap between the second round's drums, which stand at x = -5.2 and -2.5.
    const Motion throughTheHoop =
        Keys(Property::X, {{0, 0}, {half, 2.7f}, {JUMP_SECONDS, 0}}) + Hop(half, 1.1f).Repeat(2);
    lion.Order(6).Acts({{"ch_lion_idle", Act::Idle},
                        {Anims::NEXT_ROUND_LION, Act::Wave},
                        {Format("{}1", Anims::LION_JUMP), (glad + somersault).Loop()},
                        {Format("{}2", Anims::LION_JUMP), (glad + throughTheHoop).Loop()}});
}

Node Magician(const Node& holder, Ink suit) {
    const Node magician = holder.Child("magician")
                              .Character(Figure(Who::Rabbit).Wearing(suit).Hat("top-hat").Holding("magic-wand"), 3.3f)
                              .Order(5);
    magician.Child("trick").At(0, 1.6f).Sparkles().Plays(Sound(Effect::Magic).Louder(-4)).Hidden();
    const Motion points = Acting(Act::Point, 0.6f);
    // The pointing pose is drawn for one side only. For the left box the rig is mirrored by a
    // scale of -1 that is the same at start and end, so the figure flips at once instead of
    // squeezing through zero width.
    return magician.Reacts({{Anims::MAGICIAN_IDLE, Act::Idle},
                            {Anims::MAGICIAN_CORRECT, Act::Dance},
                            {Anims::MAGICIAN_TOUCH, Acting(Act::Laugh) + Show("trick")},
                            {"box_left", points + Scale(0.01f, Vec2{-1, 1}, Vec2{-1, 1}).On("rig")},
                            {"box_right", points}});
}

/// Each place swells as the voice names it, from `delay` seconds on.
void Board(const Node& stage, int places, float spacing, float delay) {
    const float width = float(places) * spacing + 0.7f, height = spacing + 0.75f;
    Sketch sign(width + 0.2f, height + 0.2f);
    sign.Box(0, 0, width, height, Inks::GOLD.Darker(0.15f), 0.5f).Box(0, 0, width - 0.16f, height - 0.16f, PLUM, 0.42f);
    for (const float side : {-1.0f, 1.0f}) {
        const float x = width / 2 - 0.5f, y = side * (height / 2 - 0.25f);
        for (const Vec2 at : Row(places * 4, {-x, y}, {x, y}))
            sign.Dot(at.x, at.y, 0.17f, 0xffe98a);
    }
    const Node board = stage.Child(Format("board of {}", places)).At(0, 2.3f).Picture(sign).Order(2).Hidden();

    const auto card = stage.GetPack().Sprite(Art::Box(1, 1, Inks::CREAM, -1, Finish::Flat), spacing - 0.14f);
    // The hold keeps the state as long as the voice needs. On the board of six it lasts 5 * 1.1 =
    // 5.5 seconds, and the fifth pulse, delayed by the curtain, runs from 0.7 + 4 * 1.1 = 5.1 to
    // 5.49, just inside it.
    Motion naming = Hold(float(places - 1) * BEAT);
    for (int i = 0; i < places; ++i) {
        const std::string name = Format("slot {}", i);
        // Subtracting half of places - 1 centers the row: four places with a spacing of 2.5 stand
        // at -3.75, -1.25, 1.25 and 3.75. The last place is the one to guess, so it gets a cover
        // and no pulse.
        const Node slot = board.Child(name).At((float(i) - float(places - 1) / 2) * spacing, 0).Picture(card).Order(3);
        if (i < places - 1) {
            naming = naming + Pulse(0.39f, 1.25f).Delay(delay + float(i) * BEAT).On(name);
        } else {
            const Art cover = Art::Box(1, 1, VELVET).With(IconArt(Icon::Question), {}, 0.8f);
            slot.Child("cover").Picture(cover, spacing - 0.14f).Order(4).Idle(Breathe(1.2f, 0.05f));
        }
    }
    board.StartState("naming", naming);
}

Node SelectBox(const Node& holder) {
    const Node box = holder.Child("box");
    const Art chest = Sketch(2.7f, 2.9f)
                          .Box(0, -1.3f, 2.7f, 0.3f, Inks::GOLD.Darker(0.15f), 0.12f)
                          .Put(Art::Box(2.5f, 2.5f, 0x3fb8c9), 0, 0)
                          .Box(0, 0, 2.1f, 2.1f, Inks::CREAM, 0.3f);
    box.Child("chest").Picture(chest).Order(7);
    box.Child("anchor");
    box.Child("glow").Picture(Art::Glow(Inks::YELLOW), 2.2f).Scaled(2.2f).Order(1).Hidden();
    return box.StartState(Anims::BOX_STOP, Hold())
        .State(Anims::BOX_SCALE, Pulse(1, 1.08f).Loop())
        .State(Anims::BOX_WRONG, Shake())
        .State(Anims::BOX_CORRECT, Show("glow") + Hop())
        .Trigger({2.6f, 2.7f})
        .Touchable();
}

/// It is shut when the second round begins, and opens on it.
void Curtain(const Node& stage) {
    Sketch folds(3, 2.6f);
    // The folds are 0.25 apart but 0.27 wide, so neighbors overlap a little and no gap shows
    // between them.
    for (int i = 0; i < 12; ++i)
        folds.Box(-1.375f + 0.25f * float(i), 0, 0.27f, 2.6f, i % 2 ? VELVET : VELVET.Darker(0.15f));
    const auto cloth = stage.GetPack().Sprite(folds);
    const Node curtain = stage.Child("curtain");
    Motion opening;
    for (const float side : {-1.0f, 1.0f}) {
        const std::string name = side < 0 ? "left" : "right";
        // At scale 4 a cloth is 3 * 4 = 12 wide, so with centers at -6 and 6 the two halves meet
        // at x = 0 and cover 24 across.
        curtain.Child(name).At(side * 6, 0).Scaled(4).Picture(cloth).Order(100, "FX").Hidden();
        opening = opening + Show(name).Then(SlideTo(CURTAIN_SECONDS + 0.2f, {side * 12, 0}).On(name)).Then(Hide(name));
    }
    curtain.State(Anims::NEXT_ROUND, opening);
}

Art Drum(Ink ink) {
    Sketch drum(2.2f, 1.3f);
    drum.Polygon({{-0.85f, 0.45f}, {0.85f, 0.45f}, {1.05f, -0.55f}, {-1.05f, -0.55f}}, ink, 0.1f);
    for (const float x : {-0.6f, 0.0f, 0.6f})
        drum.Put(Art::Star(Inks::WHITE, Finish::Flat), x, -0.12f, 0.45f);
    return drum.Box(0, -0.55f, 2.2f, 0.18f, Inks::GOLD, 0.09f).Oval(0, 0.45f, 1.9f, 0.36f, Inks::GOLD);
}

void Props(const Node& stage) {
    const Node props = stage.Child("props").At(0, -3.85f);
    props.Child("shadow").Picture(GroundShadow(), 4).At(-3.9f, -0.55f);
    props.Child("first round").Picture(Drum(Inks::BLUE)).At(-3.7f, 0).Order(2);
    const Node second = props.Child("second round").Hidden();
    for (const float x : {-5.2f, -2.5f})
        second.Child("drum").Picture(Drum(Inks::PURPLE)).At(x, 0).Order(2);
    Sketch hoop(1.6f, 5);
    hoop.Box(0, -1.7f, 0.14f, 1.6f, Inks::GOLD.Darker()).Pen(Inks::ORANGE, 0.16f).Oval(0, 0.7f, 1.1f, 3.2f, Inks::NONE);
    for (const Vec2 at : Around(8, {0, 0.7f}, {0.55f, 1.6f}))
        hoop.Put(Art::Star(Inks::YELLOW), at.x, at.y, 0.4f);
    second.Child("hoop").Picture(hoop).At(-3.75f, 2).Order(3);
}

RECIPE("lb_shapes_colors_lioncircus") {
    const Node root = pack.Controller().Touches();
    const auto game = root.Add<LionCircusGame>();
    root.Backdrop(Theme::Circus);
    const Node effects = root.Child("effects");
    game->Particles = {Fair::CorrectEffect(effects, 1.2f), effects.Child("confetti").Confetti(0.7f).Hidden()};
    game->scales = {1.1f, 0.9f};

    const Node stage = root.Child("stage");
    Lion(stage.Child("lion holder").At(-3.7f, -2.05f));
    const Node magicians = stage.Child("magicians").At(2.55f, -2.3f);
    Magician(magicians.Child("first"), Inks::NAVY).Trigger({2, 3.4f}).Touchable();
    Magician(magicians.Child("second").Hidden(), Inks::PURPLE);
    Board(stage, 4, 2.5f, 0);
    Board(stage, 6, 2.05f, CURTAIN_SECONDS);
    const Node asking = SelectBox(stage.Child("box_left").At(0.05f, -2.9f));
    SelectBox(stage.Child("box_right").At(5.05f, -2.9f));
    asking.Child("question").Plays(pack.Clip("question", Sound("Which shape comes next?").Louder(-3))).Hidden();
    // SelectBox has already set up this state for both boxes. The left one names it again with the
    // question added, so that the question is spoken once and not by both, and it repeats the same
    // pulse so that the boxes still swell alike.
    asking.State(Anims::BOX_SCALE, Show("question") + Pulse(1, 1.08f).Loop());
    Curtain(stage);
    for (const float side : {-1.0f, 1.0f})
        stage.Child("balloon")
            .Picture(Scenery::Balloon(side < 0 ? Inks::MINT : Inks::PINK), 3)
            .At(side * 8, 0)
            .Idle(Bob(3));
    Props(stage);
    stage.Child("finale").At(0, 2).ConfettiRain({20, 8}).Hidden();

    const List<std::string> shapes = {"circle", "triangle", "square"};
    const List<Ink> inks = {Inks::RED, Inks::GREEN, Inks::BLUE};
    SoundList voices = Fair::Words(shapes);
    for (const std::string& shape : shapes)
        voices.push_back({"lion_" + shape, Say(shape + "!", Voice::Deep)});
    const auto data = Fair::GameData<LionCircusGameData>(
        pack, "lioncircus", 8, Tune::Fair,
        {{"boing1", Effect::Boing}, {"clap", Effect::Applause}, {"rainbow", Effect::Magic}}, voices);
    for (int i = 0; i < shapes.Count(); ++i) {
        // A triangle is widest near its base, so its face sits 0.16 lower than on the other
        // shapes. Order 8 on the template puts a shape in front of the chest, which has 7.
        const Art art = Art::Shape(shapes[i], inks[i]).With(Face(), {0, shapes[i] == "triangle" ? -0.16f : 0}, 0.45f);
        data->shapeObjects.Add(pack.Template(shapes[i] + "_shape").Picture(art, SHAPE_SIZE).Order(8));
    }
    Fair::KeepsSides(root);
}

}
}
