/*
 * Builds a carousel on which horses, then bears, then balloons are matched to seats by color. Ride
 * makes the seats with their riders and horses already in place but hidden, and Pile makes the
 * draggable things on the ground. The nodes carry empty renderers, while the recipe stores the
 * pictures for all five color sets in the game's data. A set's number is its index in WORDS, INKS
 * and each of the data lists, so these have to keep the same order and length.
 */
#include "content/park/shared.h"
#include "games/park/merrygoround/merry_go_round_game.h"

namespace Quorbel::Kit {
namespace {

using namespace MerryGoRound;
using Game = MerryGoRoundGame;
using Anims = MerryGoRoundAnimNames;

/// The five sets, by their words. Pink and purple, which are easily mistaken, are sets 2 and 3.
const List<std::string> WORDS = {"red", "blue", "pink", "purple", "yellow"};
// Runs parallel to WORDS: the ink at an index is the color that the word there names, so an entry
// must be added to both.
const List<Ink> INKS = {Inks::RED, Inks::BLUE, 0xff7ab8, Inks::PURPLE, Inks::YELLOW};

constexpr float HORSE_SIZE = 2.7f, GROUND_BEAR = 2.5f, SEATED_BEAR = 2.1f, BALLOON_SIZE = 2.3f;
constexpr float SEAT_Y = 0.35f, PILE_Y = -3.3f;
constexpr Ink GILT = 0xf2c14e;
const List<float> SEAT_X = {-4.3f, 0, 4.3f}, PILE_X = {-4.6f, 0, 4.6f};

Art Horse(Ink ink) {
    return Art("carousel-horse").Repainted(ink);
}

/// The pole that runs through a seat, from the roof down to the floor, in the horse's place.
Sketch Pole(bool dressed, Ink ink) {
    // Returned as an unfinished sketch so that the two handle functions can draw on top. The nine
    // slanted stripes start at y = 2 and step down by 0.45 to -1.6, which keeps them on the pole.
    Sketch pole(HORSE_SIZE, 4.4f);
    pole.Box(0.06f, 0.15f, 0.2f, 4.1f, GILT.Darker(0.15f), 0.1f).Box(0.02f, 0.15f, 0.08f, 4.1f, GILT.Lighter(0.4f));
    for (int i = 0; i < 9; ++i)
        pole.Line({{-0.05f, 2 - 0.45f * float(i)}, {0.17f, 1.8f - 0.45f * float(i)}}, dressed ? ink : GILT.Darker(0.3f),
                  0.07f);
    return pole;
}

// The silhouette has the size of the real horse, so a horse placed on the seat covers its own
// outline.
Art HandleBefore(Ink ink) {
    return Pole(false, ink).Put(Horse(ink).Silhouette({ink.rgb, 0.9f}).Outlined(Inks::WHITE, 0.04f), 0, 0, HORSE_SIZE);
}

Art HandleAfter(Ink ink) {
    return Pole(true, ink).Put(Art::Star(ink), 0.06f, 2, 0.5f).Put(Art::Star(ink), 0.06f, -1.7f, 0.4f);
}

/// A horse's finery, each in the frame of the whole horse.
std::vector<Art> HorseRow(Ink ink) {
    // Positions and sizes are given as fractions of half the horse, so 0.42 becomes 0.42 * 1.35 =
    // 0.567. Each extra is put on a blank canvas as large as the horse, so that all five pictures
    // line up when laid on one point. Ride makes five "look" nodes to match.
    const float h = HORSE_SIZE / 2;
    const auto extra = [&](const Art& art, float x, float y, float size) {
        return Art::Blank(HORSE_SIZE, HORSE_SIZE).With(art, {x * h, y * h}, size * h);
    };
    return {Horse(ink), extra(Art("sparkles"), -0.55f, 0.95f, 0.45f),
            extra(Art::Heart(ink.Lighter(0.35f)), 0.42f, -0.05f, 0.3f),
            extra(Art("ribbon").Repainted(ink.Darker(0.1f)), 0.75f, 0.15f, 0.35f),
            extra(Art::Star(Inks::YELLOW), -0.1f, 0.35f, 0.22f)};
}

// Drawn in white, since a tint on white shows as the tint's own color. The color of each set is
// stored separately in rideBearPantColors.
Art Trouser() {
    return Sketch(0.4f, 0.4f).Pen(0x8a8a99, 0.03f).Box(0, 0, 0.36f, 0.34f, Inks::WHITE, 0.08f);
}

Art BearBody(Ink ink, Mood mood) {
    return Portrait(Figure(Who::Bear).Wearing(ink), mood);
}

/// A bear as the game dresses it: a body with a head for the hat, then two trousers.
Node Bear(const Node& node, float height, const std::string& role) {
    // The offsets are fractions of the height, so one layout serves both sizes. For the seated
    // bear of 2.1 the head is at 0.33 * 2.1 = 0.69, and its scale of 2.1 / 2.5 = 0.84 shrinks the
    // hat, whose sprite is made for the ground bear.
    const Node body = node.Child("body").With<SpriteRenderer>().Order(6);
    body.Child("head")
        .At(0, 0.33f * height)
        .Scaled(height / GROUND_BEAR)
        .Child("hat")
        .At(0, 0.33f)
        .With<SpriteRenderer>()
        .Order(7);
    const Ref<Sprite> trouser = node.GetPack().Sprite(Trouser(), 0.16f * height, "trouser_" + role);
    for (const float side : {-1.0f, 1.0f})
        node.Child("trouser").At(side * 0.1f * height, -0.4f * height).Picture(trouser).Order(7);
    return node;
}

Art Roof() {
    Sketch roof(12.4f, 2.6f);
    const List<Ink> stripes = {0xf2635c, Inks::CREAM};
    for (int i = 0; i < 10; ++i) {
        // Each stripe is 1.2 wide at the eaves and 0.12 of that at the top, so the ten of them run
        // from -6 to 6 below and narrow to -0.72 to 0.72 above.
        const float a = -6 + 1.2f * float(i), b = a + 1.2f;
        roof.Polygon({{a * 0.12f, 1.1f}, {b * 0.12f, 1.1f}, {b, -0.55f}, {a, -0.55f}}, stripes[i % 2]);
    }
    for (int i = 0; i < 10; ++i)
        roof.Path(Format("M{} -.55a.6 .5 0 0 0 1.2 0z", -6 + 1.2f * float(i)), stripes[i % 2].Darker(0.08f));
    roof.Box(0, -0.55f, 12.2f, 0.16f, GILT, 0.08f);
    for (int i = 0; i < 21; ++i)
        roof.Dot(-6 + 0.6f * float(i), -0.55f, 0.16f, 0xfff6a8);
    return roof.Put(Art("triangular-flag"), 0.15f, 1.4f, 0.7f);
}

Art Floor() {
    Sketch floor(12.2f, 1.6f);
    floor.Oval(0, 0.1f, 12, 1.2f, 0xd9a5f0)
        .Box(0, -0.25f, 12, 0.7f, 0x9b6bd6, 0.3f)
        .Oval(0, 0.2f, 11.4f, 0.8f, 0xe9c4f7);
    for (int i = 0; i < 13; ++i)
        floor.Dot(-5.6f + 0.93f * float(i), -0.25f, 0.18f, 0xfff6a8);
    return floor;
}

/// Pale, so that a yellow horse stands out against it.
Art Column() {
    Sketch column(1, 4);
    column.Box(0, 0, 0.9f, 4, 0xf3e6ff, 0.2f);
    for (int i = 0; i < 6; ++i)
        column.Box(0, -1.65f + 0.66f * float(i), 0.9f, 0.12f, 0xc9a6ef);
    return column;
}

void Ride(const Node& stage) {
    const Node ride = stage.Child("ride");
    const Node carousel = ride.Child("carousel");
    for (int i = 0; i < Game::SEAT_COUNT; ++i) {
        const Node seat = carousel.Child(Format("seat {}", i)).At(SEAT_X[i], SEAT_Y).With<SpriteRenderer>().Order(3);
        seat.Trigger({3.2f, 3.4f}, {0, 0.35f}).Hidden();

        const Node bearPart = seat.Child("bear").At(0.05f, 0.95f).Hidden();
        const Node rider = Bear(bearPart.Child("rider"), SEATED_BEAR, "seated");
        // The outer node is shown and popped by the rider's states, while the picture inside it
        // sways on its own. Keeping them on separate nodes stops the two motions from driving the
        // same one.
        const Node balloon = rider.Child("balloon").At(0.95f, 0.35f).Scaled(0.7f).Hidden();
        balloon.Child("picture").With<SpriteRenderer>().Order(5).Idle(Sway(2.4f, 6));
        rider.StartState("sit", Hold())
            .State(Anims::CORRECT_ANIM, Show("balloon") + Pop().On("balloon") + Breathe(1.6f, 0.04f).Loop())
            .State(Anims::ENDING, Show("balloon") + (Hop(0.7f, 0.25f) + Sway(1.4f, 6)).Loop());
        rider.Child("shine").Sparkles(0.6f);

        const Node horsePart = seat.Child("horse").Hidden();
        const Node horse = horsePart.Child("horse");
        for (int k = 0; k < 5; ++k)
            horse.Child(Format("look {}", k)).With<SpriteRenderer>().Order(k == 0 ? 4 : 5);
        // The delays of 0, 0.4 and 0.8 seconds spread the horses over the bob of 1.2 seconds, so
        // they rise one after another.
        horse.StartState("arrive", Pop(0.4f)).State(Anims::ENDING, Bob(1.2f, 0.35f).Delay(0.4f * float(i)).Loop());
        horsePart.Child("sparkles").Sparkles(0.9f);
    }
    carousel.Child("lights").At(0, 2.9f).Glitter({12, 0.6f}).Hidden();
    carousel.StartState("still", Hold()).State(Anims::ENDING, Show("lights") + Sway(2.2f, 2).Loop());

    ride.Child("roof").At(0, 3.1f).Picture(Roof()).Order(12).Idle(Bob(3, 0.03f));
    ride.Child("column").At(0, 0.9f).Picture(Column()).Order(1);
    ride.Child("floor").At(0, -1.55f).Picture(Floor()).Order(2);
}

/// The horse at the pile's place, and the bear and the balloon, which the game puts lower, drawn in the same spot.
void Pile(const Node& ground, const Node& shadows, int i) {
    const Node pile = ground.Child(Format("pile {}", i)).At(PILE_X[i], PILE_Y).Group(40);

    const Node horse = pile.Child("horse");
    horse.Child("look").Idle(Bob(2.2f + 0.2f * float(i), 0.06f)).Child("picture").With<SpriteRenderer>();

    // The downward shift of the node and the upward shift of its "look" cancel out, so the bear is
    // seen at the pile's height although its node lies lower.
    const Node bear = pile.Child("bear").At(0, -Game::LOWER_ITEMS).Hidden();
    Bear(bear.Child("look").At(0, Game::LOWER_ITEMS), GROUND_BEAR, "ground").Idle(Sway(2.4f, 3));
    const Node balloon = pile.Child("balloon").At(0, -Game::LOWER_ITEMS).Hidden();
    balloon.Child("look").At(0, Game::LOWER_ITEMS + 0.1f).Idle(Bob(1.8f, 0.1f)).Child("picture").With<SpriteRenderer>();
    // Just the first pile carries the spoken lines, so that each is heard once and not from three
    // piles together.
    if (i == 0) {
        bear.Child("say").Plays(ground.GetPack().Clip(
            "bears", Sound("Now the bears! Put each bear on the horse of its color.").Louder(-3)));
        balloon.Child("say").Plays(
            ground.GetPack().Clip("balloons", Sound("Now give each bear the balloon of its color!").Louder(-3)));
    }

    // The shadow belongs to a separate parent, so dragging the pile does not carry it along. The
    // touch system is given a reference to it instead.
    const Node shadow = shadows.Child("shadow").At(PILE_X[i], PILE_Y - 1.1f).Picture(GroundShadow(), 2.6f);
    pile.Trigger({2.8f, 2.7f}).Draggable<MerryGoRoundTouchSystem>().Get<MerryGoRoundTouchSystem>()->ShadowObj = shadow;
}

RECIPE("lb_shapes_colors_merrygoround") {
    const Node root = pack.Controller().Touches();
    const auto game = root.Add<Game>();
    root.Backdrop(Fair::Grounds(0x8fd3f7, 0xe8f7ff));
    const Node effects = root.Child("effects");
    game->_particle = Fair::CorrectEffect(effects, 1.3f);
    Fair::Opening(effects, "Put each horse on the seat of the same color!", 0.8f);

    const Node stage = root.Child("stage");
    const Node ground = stage.Child("ground").Hidden();
    Ride(stage);
    const Node shadows = stage.Child("shadows");
    const Node hints = stage.Child("hints").Hidden();
    for (int i = 0; i < Game::SEAT_COUNT; ++i) {
        hints.Child("hint")
            .At(SEAT_X[i], SEAT_Y + 0.1f)
            .Picture(Art::Glow(Inks::WHITE), 3.6f)
            .Order(2)
            .Idle(Pulse(1.3f, 1.12f));
        Pile(ground, shadows, i);
    }

    SoundList voices;
    for (int set = 0; set < WORDS.Count(); ++set) {
        std::string line = WORDS[set] + "!";
        // Turns "red" into the line "Red!", while the voice's key stays in lower case with an
        // added s, "reds".
        line[0] = char(std::toupper(line[0]));
        voices.push_back({WORDS[set] + "s", line});
    }
    const auto data = Fair::GameData<MerryGoRoundGameData>(
        pack, "merrygoround", 9, Tune::Fair,
        {{MerryGoRoundSoundNames::CORRECT, Sound(Effect::Sparkle).With(Effect::Chime, 0.1f)},
         {MerryGoRoundSoundNames::WRONG, Effect::Boing}},
        voices);
    // Each pass adds exactly one entry to each list, so blue is at index 1 in all of them. The
    // horse entry is itself a list of five pictures.
    for (int set = 0; set < WORDS.Count(); ++set) {
        const std::string& word = WORDS[set];
        const Ink ink = INKS[set];
        data->groundHorseSprites.Add({pack.Sprites(HorseRow(ink), HORSE_SIZE, "horse_" + word + "_")});
        data->groundBearBodySprites.Add(pack.Sprite(BearBody(ink, Mood::Happy), GROUND_BEAR, "ground_bear_" + word));
        data->rideBearBodySprites.Add(pack.Sprite(BearBody(ink, Mood::Joyful), SEATED_BEAR, "ride_bear_" + word));
        data->bearHatSprites.Add(pack.Sprite(Hats::Party(ink), 0.7f, "hat_" + word));
        data->rideBearPantColors.Add(Fair::Html(ink));
        data->rideBearBalloonSprites.Add(pack.Sprite(Scenery::Balloon(ink), BALLOON_SIZE, "balloon_" + word));
        data->horseDefaultHandleSprites.Add(pack.Sprite(HandleBefore(ink), 0, "handle_" + word));
        data->horseCorrectHandleSprites.Add(pack.Sprite(HandleAfter(ink), 0, "handleok_" + word));
    }
    Fair::KeepsSides(root);
}

}
}
