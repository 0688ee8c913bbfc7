/*
 * Builds the ice cream game's scene and fills its sprite lists with drawings made in code. One
 * table of looks feeds both: a look gives a backdrop and three variants, and a variant's shape
 * word also names a cone state, a spoken line and its sprites. The recipe walks that table several
 * times in the same order, so backgrounds, shape words and sprites agree by position. Cone and
 * Piece lay out the nodes, whose parents the recipe then hands to the game component.
 */
#include "content/park/shared.h"
#include "games/park/icecream/ice_cream_game.h"

#include <cmath>

namespace Quorbel::Kit {
namespace {

using namespace IceCreamCone;
using Game = IceCreamGame;
using Anims = IceCreamGameAnimNames;

/// The upper scoop's effect shines at a fixed height, so the view is higher than usual to leave room for the topping.
constexpr float VIEW_HEIGHT = 12;
// UPPER, TOPPING and WAFER are measured from a cone's own origin, where the lower scoop sits, and
// CONE_Y places that origin on the stage. UPPER subtracts CONE_Y because the game gives the upper
// scoop's height on the stage, so changing CONE_Y leaves that scoop where it was.
constexpr float CONE_Y = 1.8f, UPPER = Game::UPPER_SCOOP_Y - CONE_Y, TOPPING = UPPER + 1.2f, WAFER = -1.4f;
constexpr float PIECE_Y = -3.85f, SCOOP_SIZE = 2.35f, TOPPING_SIZE = 1.5f, DISH_SIZE = 2;
// Shared by the stands and the pieces, so each piece starts straight below a cone. Piece indexes
// it with a number below Game::CONE_COUNT, so it needs at least that many entries.
const List<float> COLUMNS = {-4.8f, 0, 4.8f};

/// What one variant looks like.
struct Variant {
    std::string shape;
    Ink lower, upper, rim, topping;
};

/// Two backgrounds, each with three variants.
struct Look {
    Art backdrop;
    List<Variant> variants;
};

constexpr Ink STRAWBERRY = 0xff94bd, VANILLA = 0xfff1c9, CHOCOLATE = 0xa5683f, MINT = 0x92e3c0, LEMON = 0xfff07a,
              BLUEBERRY = 0x98a6ff, ORANGE = 0xffb066, WAFFLE = 0xe5a65a;

Art Counter(const Art& room, Ink top, Ink front) {
    Sketch counter(24, 10);
    counter.Put(room, 0, 0)
        .Box(0, -3.3f, 24, 3.6f, front)
        .Box(0, -1.45f, 24, 0.4f, top, 0.1f)
        .Box(0, -1.7f, 24, 0.1f, front.Darker(0.2f));
    for (int i = 0; i < 12; ++i)
        counter.Box(-11 + 2 * float(i), -3.4f, 1.2f, 2.6f, front.Lighter(0.25f), 0.25f);
    return counter;
}

// A variant's place in this table fixes its index in the sprite lists. The triangle is the second
// variant of the second look, so its index is 1 * 3 + 1 = 4; inserting a variant shifts the later
// ones.
List<Look> Looks() {
    return {{Counter(BackdropArt(Theme::Shop), 0xfff6fa, 0xf7a8c4),
             {{"star", STRAWBERRY, VANILLA, 0xff7aa8, Inks::GOLD},
              {"heart", CHOCOLATE, STRAWBERRY, 0x8a5533, Inks::RED},
              {"circle", MINT, CHOCOLATE, 0x62c79e, 0xff5b7f}}},
            {Counter(BackdropArt(Theme::Beach), 0xfff3d6, 0x56b7e0),
             {{"square", LEMON, BLUEBERRY, 0xffd84a, 0x7a4a2a},
              {"triangle", ORANGE, LEMON, 0xff9440, WAFFLE},
              {"diamond", BLUEBERRY, ORANGE, 0x7686f0, 0x4fd0ff}}}};
}

/// A round scoop with the variant's shape pressed into it, and sprinkles.
Art Scoop(const std::string& shape, Ink ink) {
    Sketch scoop(1, 1);
    scoop.Pen(ink.Darker(0.25f), 0.025f).Oval(0, 0.06f, 0.94f, 0.8f, ink).Pen(Inks::NONE, 0);
    for (int i = 0; i < 6; ++i)
        scoop.Dot(-0.38f + 0.152f * float(i), -0.3f, 0.21f, ink);
    scoop.Oval(-0.17f, -0.42f, 0.1f, 0.2f, ink).Oval(0.24f, -0.44f, 0.09f, 0.2f, ink);
    scoop.Oval(-0.22f, 0.33f, 0.26f, 0.1f, {0xffffff, 0.5f});
    for (int i = 0; i < 12; ++i) {
        // Twelve steps of 0.52 come to 6.24 radians, just short of a full turn, so the sprinkles
        // form an even ring around the pressed shape and no two fall on the same spot.
        const float turn = 0.52f * float(i), x = 0.36f * std::cos(turn), y = 0.04f + 0.28f * std::sin(turn);
        scoop.Line({{x, y}, {x + 0.04f, y + 0.03f}}, Inks::Rainbow(i), 0.03f);
    }
    const Art pressed = Art::Shape(shape, ink.Lighter(0.55f), Finish::Matte).Outlined(ink.Darker(0.35f), 0.07f);
    return Art(scoop).With(pressed, {0, 0.05f}, 0.5f).Outlined(Inks::WHITE, 0.03f);
}

Art Topping(const Variant& variant) {
    if (variant.shape == "square") {
        Sketch bar(1, 1);
        bar.Box(0, 0, 0.9f, 0.9f, variant.topping, 0.08f);
        for (const float at : {-0.15f, 0.15f})
            bar.Line({{at, -0.42f}, {at, 0.42f}}, variant.topping.Darker(0.3f), 0.04f)
                .Line({{-0.42f, at}, {0.42f, at}}, variant.topping.Darker(0.3f), 0.04f);
        return bar.Done().Outlined(Inks::WHITE, 0.04f);
    }
    return Art::Shape(variant.shape, variant.topping)
        .With(Art("sparkles"), {0.3f, 0.3f}, 0.3f)
        .Outlined(Inks::WHITE, 0.04f);
}

Art Wafer(Ink rim) {
    // One path serves as both the filled cone and the clip for the grid, so the crossed lines,
    // which run past the sides, end at the cone's edge. The rim goes on last and covers the wide
    // end.
    const std::string cone = "M-1 1.2L0-1.45L1 1.2z";
    Sketch grid(2.2f, 3);
    for (int i = -4; i <= 4; ++i)
        grid.Line({{0.3f * float(i) - 1, -1.6f}, {0.3f * float(i) + 1, 1.4f}}, WAFFLE.Darker(0.25f), 0.05f)
            .Line({{0.3f * float(i) + 1, -1.6f}, {0.3f * float(i) - 1, 1.4f}}, WAFFLE.Darker(0.25f), 0.05f);
    return Sketch(2.2f, 3)
        .Pen(WAFFLE.Darker(0.4f), 0.06f)
        .Path(cone, WAFFLE)
        .Pen(Inks::NONE, 0)
        .Put(grid.Done().Clipped(cone), 0, 0)
        .Box(0, 1.2f, 2.2f, 0.4f, rim, 0.2f);
}

Art Mark(const std::string& shape) {
    return Art::Shape(shape, Inks::WHITE, Finish::Matte).Outlined(0x7a4a2a, 0.08f);
}

Art Guide() {
    return Sketch(2.4f, 2.4f).Line("M-1.1 0A1.1 1.1 0 1 0 1.1 0A1.1 1.1 0 1 0-1.1 0", Inks::WHITE, 0.08f, 0.22f);
}

Art Dish() {
    return Sketch(2.4f, 1)
        .Oval(0, -0.05f, 2.3f, 0.75f, 0xc9d3e6)
        .Oval(0, 0.05f, 2.1f, 0.6f, Inks::WHITE)
        .Oval(0, 0.07f, 1.3f, 0.32f, 0xeef2f9);
}

/// A wooden block with a hole that holds the cone's tip.
Art Rack() {
    return Sketch(2.3f, 1)
        .Pen(Inks::WOOD.Darker(0.3f), 0.05f)
        .Box(0, -0.05f, 2.2f, 0.8f, Inks::WOOD, 0.2f)
        .Pen(Inks::NONE, 0)
        .Box(0, 0.2f, 2.1f, 0.22f, Inks::WOOD.Lighter(0.3f), 0.11f)
        .Oval(0, 0.22f, 0.7f, 0.16f, Inks::WOOD.Darker(0.45f));
}

Motion Arrives(const std::string& part) {
    return Show(part) + Pop(0.35f).On(part);
}

/// Every state shows what the ones before it showed, since leaving a state puts back what it changed.
void Cone(const Node& holder, const List<std::string>& shapes) {
    // The draw orders stack a cone from back to front: shadow 2, topping place 8, guides 9, wafer
    // 10, mouth 11, badge 12, lower scoop 13, upper scoop 14, topping 15. The recipe gives the
    // rack 16, so that it covers the cone's tip.
    const Node cone = holder.Child("cone").Hidden();
    const Node marks = cone.Child("marks");
    marks.Child("badge").At(0, WAFER - 0.2f).With<SpriteRenderer>().Order(12).Scaled(0.7f);
    marks.Child("place").At(0, TOPPING).With<SpriteRenderer>().Tint({0xffffff, 0.5f}).Order(8);
    cone.Child("sparkles").At(0, TOPPING).Sparkles(1.2f).Hidden();
    cone.Child("hearts").At(0, UPPER).Hearts(1.4f).Hidden();
    cone.Child("topping").At(0, TOPPING).With<SpriteRenderer>().Order(15).Hidden();
    cone.Child("upper").At(0, UPPER).With<SpriteRenderer>().Order(14).Hidden();
    cone.Child("lower").With<SpriteRenderer>().Order(13).Hidden();
    cone.Child("wafer").At(0, WAFER).With<SpriteRenderer>().Order(10);
    cone.Child("guide lower").With<SpriteRenderer>().Order(9);
    cone.Child("guide upper").At(0, UPPER).With<SpriteRenderer>().Order(9);
    cone.Child("shadow").At(0, WAFER - 1.75f).With<SpriteRenderer>().Order(2);
    cone.Child("mouth").At(0, -0.25f).With<SpriteRenderer>().Order(11);

    // The lower scoop pops in here, while the next motion shows it at once without a pop, so that
    // just the newly added scoop seems to land.
    const Motion lower = Arrives("lower") + Hide("guide lower");
    const Motion upper = Show("lower") + Hide("guide lower") + Arrives("upper") + Hide("guide upper");
    const Motion filled = Show("lower") + Show("upper") + Hide("guide lower") + Hide("guide upper");
    cone.StartState("waiting", Hold()).State(Anims::ICECREAM_0, lower).State(Anims::ICECREAM_1, upper);
    for (const std::string& shape : shapes) {
        std::string line = shape + " on top!";
        // The first letter picks the article: "star" gives "A star on top!", and a word such as
        // "oval" would give "An oval on top!".
        line = (shape[0] == 'a' || shape[0] == 'o' ? "An " : "A ") + line;
        cone.Child("say " + shape).Plays(cone.GetPack().Clip("on top " + shape, Sound(line).Louder(-3))).Hidden();
        // A cone gets a state for all six shapes, not just the three of one look, because the same
        // stands serve both looks.
        cone.State(shape, filled + Arrives("topping") + Hide("marks/place") + Show("sparkles") + Show("say " + shape));
    }
    cone.State(Anims::ENDING, filled + Show("topping") + Hide("marks/place") + Show("hearts") +
                                  (Hop(0.8f, 0.25f) + Wobble(0.8f, 5)).Loop());
    cone.Trigger({2.6f, 6.4f}, {0, 0.6f});
}

Node Piece(const Node& pieces, int j) {
    // Inside a piece the shadow has order 0, the dish 1 and the picture 2, so the dish lies behind
    // what it carries. The dish is a child of the picture and moves with it; the shadow is the
    // picture's sibling and does not.
    const Node piece = pieces.Child(Format("piece {}", j)).At(COLUMNS[j], PIECE_Y).Group(50);
    const Node picture = piece.Child("picture").With<SpriteRenderer>().Order(2);
    picture.Child("dish").At(0, -0.75f).Picture(Dish(), DISH_SIZE + 0.4f).Order(1).Hidden();
    piece.Child("shadow").At(0, -1.2f).Picture(GroundShadow(), 2.4f).Order(0);
    const auto drag = piece.Trigger({2.4f, 2.4f}).Draggable<IceCreamTouchSystem>().Get<IceCreamTouchSystem>();
    // The positions follow the order of the children, picture and then shadow. The second repeats
    // the shadow's placement above, so the two have to be changed together.
    drag->_resetChilidPos = {picture->LocalPosition(), Vec3{0, -1.2f, 0}};
    return piece;
}

RECIPE("lb_shapes_colors_icecream") {
    pack.SetViewHeight(VIEW_HEIGHT);
    const Node root = pack.Controller().Touches();
    root.Child("camera").MainCamera(VIEW_HEIGHT / 2);
    const auto game = root.Add<Game>();
    const List<Look> looks = Looks();

    const Node backgrounds = root.Child("backgrounds");
    for (const Look& look : looks)
        backgrounds.Child("background").Hidden().Backdrop(look.backdrop);
    game->BgParent = backgrounds;

    List<std::string> shapes;
    for (const Look& look : looks)
        for (const Variant& variant : look.variants)
            shapes.Add(variant.shape);
    const Node cones = root.Child("cones");
    for (const float x : COLUMNS) {
        const Node holder = cones.Child("stand").At(x, CONE_Y);
        Cone(holder, shapes);
        holder.Child("rack").At(0, WAFER - 1.35f).Picture(Rack()).Order(16);
    }
    game->IceCreamAnimParent = cones;

    const Node pieces = root.Child("pieces");
    // Pieces are counted by the game's constant and stands by COLUMNS, so both counts must agree
    // for each piece to have its cone.
    for (int j = 0; j < Game::CONE_COUNT; ++j)
        Piece(pieces, j);
    Fair::Opening(pieces[0], "Find the cone with the same shape!", 0.9f);
    game->DragObjectParent = pieces;
    game->Particle = Fair::CorrectEffect(root, 1.4f);

    const auto data = Fair::GameData<IceCreamGameData>(pack, "icecream", 7, Tune::Kitchen,
                                                       {{IceCreamGameSoundNames::START, Effect::Magic},
                                                        {IceCreamGameSoundNames::APPEAR, Sound(Effect::Pop).Louder(-4)},
                                                        {IceCreamGameSoundNames::ICECREAM_CORRECT, Effect::Chime},
                                                        {IceCreamGameSoundNames::TOPPING_CORRECT, Effect::Sparkle},
                                                        {IceCreamGameSoundNames::WRONG, Effect::Boing}},
                                                       {});
    for (const Look& look : looks) {
        // The outer loop adds one light, two shadows and two guides per look, and the inner loop
        // adds one sprite per variant to each of its lists. The guide for the second look's upper
        // scoop is therefore at index 1 * 2 + 1 = 3.
        data->iceCreamLightSprite.Add(pack.Sprite(Art::Glow(Inks::YELLOW), 3, "light"));
        for (const Variant& variant : look.variants) {
            data->iceCreamFloorOneSprite.Add(
                pack.Sprite(Scoop(variant.shape, variant.lower), SCOOP_SIZE, "lower_" + variant.shape));
            // The upper scoop is 0.1 smaller than the lower one. Its guide is reduced by the same
            // amount further down, so that ring and scoop keep matching.
            data->iceCreamFloorTwoSprite.Add(
                pack.Sprite(Scoop(variant.shape, variant.upper), SCOOP_SIZE - 0.1f, "upper_" + variant.shape));
            data->iceCreamAnimCornSprites.Add(pack.Sprite(Wafer(variant.rim), 0, "cone_" + variant.shape));
            data->iceCreamToppingSprites.Add(pack.Sprite(Topping(variant), TOPPING_SIZE, "top_" + variant.shape));
            data->iceCreamToppingDishSprites.Add(pack.Sprite(Topping(variant), DISH_SIZE, "dish_" + variant.shape));
            data->iceCreamToppingShapeSprite.Add(pack.Sprite(Mark(variant.shape), 1.1f, "topping_" + variant.shape));
        }
        data->iceCreamAnimShadowSprites.Add(pack.Sprite(GroundShadow(), 2.2f, "cone shadow"));
        data->iceCreamAnimShadowSprites.Add(
            pack.Sprite(Art::Oval(2, 0.5f, {0x7a4a2a, 0.45f}, Finish::Flat), 2, "mouth shadow"));
        data->iceCreamGuideSprite.Add(pack.Sprite(Guide(), SCOOP_SIZE, "guide lower"));
        data->iceCreamGuideSprite.Add(pack.Sprite(Guide(), SCOOP_SIZE - 0.1f, "guide upper"));
    }
}

}
}
