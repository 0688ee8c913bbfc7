/*
 * Builds a game in which balloons of two sizes are dragged from a cart to the outlines held by a
 * small and a big character. GameSet makes a Size record for each and passes it through Holder and
 * Balloons, so both sizes share one layout with their own heights and places. Node names made from
 * the size's word tie the parts together, since the closing motion finds the characters and
 * outlines by them. The recipe puts two mirrored sets into the game's data.
 */
#include "content/park/shared.h"
#include "games/park/balloon/balloon_game.h"

namespace Quorbel::Kit {
namespace {

using namespace BalloonSizes;

// The balloon and its outline are both drawn from this path, so at equal heights one fits the
// other exactly.
const std::string SKIN = "M0-.44C-.56-.26-.52 .5 0 .5C.52 .5 .56-.26 0-.44z";
constexpr Ink STRING = 0x7d7794;
constexpr float GROUND = -4.5f;
/// Above the characters, whose orders add up with every balloon.
constexpr int PIECE_ORDER = 150;

/// All that goes with one of the two sizes.
struct Size {
    std::string word;
    float balloon, figure; ///< Heights.
    Vec2 bunch;            ///< The middle of its four outlines.
    List<Vec2> stall;      ///< The two places where its balloons wait.
    // Balloon i takes tint firstInk + 2i: 0, 2, 4 and 6 for the small ones, 1, 3, 5 and 7 for the
    // big ones, so the sizes share no tint number.
    int firstInk;
};

Art BalloonArt(Ink ink) {
    return Sketch(0.84f, 1.04f)
        .Pen(ink.Darker(0.3f), 0.02f)
        .Polygon({{0, -0.4f}, {0.06f, -0.5f}, {-0.06f, -0.5f}}, ink)
        .Path(SKIN, ink.Lighter(0.15f), ink)
        .Line("M-.26 .16Q-.24 .32-.1 .38", {0xffffff, 0.7f}, 0.06f);
}

Art OutlineArt() {
    return Sketch(0.84f, 1.04f).Path(SKIN, {0xffffff, 0.8f}).Line(SKIN, 0x5f6db3, 0.025f, 0.05f);
}

/// From the knot of a balloon at `from`.
Node Tie(const Node& balloon, const Size& size, Vec2 from, Vec2 to) {
    // The line is drawn in the balloon's own space, so `from` must be where the balloon stands.
    // The knot is 0.45 of the height below its middle, or 1.08 for a balloon of 2.4.
    const Vec2 knot{0, -0.45f * size.balloon}, end = to - from;
    return balloon.Child("string").Line(0.035f, STRING, {knot, end});
}

Node Holder(const Node& scene, const Size& size, Who who, int order) {
    const Node figure = scene.Child("ch_" + size.word).Character(who, size.figure).Order(order);
    figure.Child("shadow").Picture(GroundShadow(), 0.6f * size.figure).At(0, -size.figure / 2).Order(-1);
    // Half its height above GROUND puts the figure's feet on it: one of 4.2 is centred at -2.4.
    return figure.At(size.bunch.x - 0.22f * size.figure, GROUND + size.figure / 2)
        .Reacts({{"idle", Act::Idle},
                 {"happy", Acting(Act::Laugh, 0.8f)},
                 {"ending", (Looking(Mood::Joyful) + Sway(0.5f, 20).On(Limb::LEFT_LEG) +
                             Sway(0.5f, -20).On(Limb::RIGHT_LEG) + Sway(0.5f, 30).On(Limb::LEFT_ARM))
                                .Loop()}});
}

/// Two outlines and two balloons show at first, and each of those balloons brings one more of both. So whichever the
/// child takes, there is an outline for every balloon.
void Balloons(const Node& set, const Node& bunch, const Size& size, Vec2 stall) {
    Pack& pack = set.GetPack();
    const Node pieces = set.Child(size.word + " balloons");
    // The figure's middle is 0.22 of its height left of the bunch and the hand 0.03 right of it.
    // Change one without the other and the strings leave the hand.
    const Vec2 hand{size.bunch.x + 0.03f * size.figure, GROUND + 0.23f * size.figure};
    // Small balloons would get 1.08 across, so the minimum of 1.4 applies to them; big ones get
    // 1.92.
    const Vec2 touchArea{Math::Max(1.4f, 0.8f * size.balloon), size.balloon};
    const List<Vec2> offsets = {{-0.44f, -0.42f}, {0.44f, -0.46f}, {-0.4f, 0.5f}, {0.42f, 0.46f}};
    for (int i = 0; i < offsets.Count(); ++i) {
        const bool later = i >= 2;
        const Vec2 place = size.bunch + offsets[i] * size.balloon;
        const Node guide = bunch.Child("guide_" + size.word).At(place).Picture(OutlineArt(), size.balloon);
        Tie(guide, size, place, hand).Order(-1);
        guide.Trigger(touchArea).Hidden(later).Idle(Breathe(2 + 0.3f * float(i), 0.015f));

        const auto sprite = pack.Sprite(BalloonArt(Inks::Rainbow(size.firstInk + 2 * i)), size.balloon, "balloon");
        const Node piece = pieces.Child("balloon").At(size.stall[i % 2]).Hidden(later);
        // The picture is a child of its own, so swaying and inflating act on it and leave the
        // piece's place to the dragging.
        piece.Child("picture").Picture(sprite).Order(PIECE_ORDER).Idle(Sway(2.2f + 0.3f * float(i), 4));
        piece.StartState("inflate", Pop().On("picture")).Trigger(touchArea).Draggable<BalloonTouchSystem>();
        const auto drag = piece.Get<BalloonTouchSystem>();
        drag->CorrectSprite = sprite;
        drag->ShadowObj = Tie(piece, size, size.stall[i % 2], stall).Order(-1);
        // Balloon 2 follows balloon 0 and balloon 3 follows 1, each at the stall place of the one
        // before it. The lookup is by child index, so nothing else may be put under `pieces`.
        if (later)
            pieces[i - 2].Get<BalloonTouchSystem>()->NextObj = {guide, piece};
    }
}

Art Cart() {
    Sketch cart(3.2f, 2);
    // The pen is set back to none after the body, so the stripes and wheels get no outline.
    cart.Pen(0xb8434a, 0.05f).Box(0, 0.2f, 2.6f, 1.2f, Inks::WHITE, 0.15f).Pen(Inks::NONE, 0);
    for (const float x : {-0.9f, 0.0f, 0.9f})
        cart.Box(x, 0.2f, 0.45f, 1.14f, 0xff7a78);
    cart.Box(0, 0.82f, 3, 0.24f, Inks::GOLD, 0.12f);
    for (const float x : {-0.85f, 0.85f})
        cart.Dot(x, -0.52f, 0.9f, Inks::NAVY).Dot(x, -0.52f, 0.6f, Inks::CREAM).Dot(x, -0.52f, 0.2f, Inks::GOLD);
    return cart;
}

/// `side` is 1 with the big character on the right, and -1 with it on the left.
Node GameSet(Pack& pack, const std::string& name, Who smallOne, Who bigOne, float side) {
    // With `side` at 1 the small bunch is at x -4.9 and the big one at 4.2; -1 swaps the sides and
    // leaves the heights alone.
    const Size small{"small", 1.35f, 2.6f, {-4.9f * side, 0.4f}, {{0.5f * side, 1.5f}, {-1.8f * side, -1.1f}}, 0};
    const Size big{"big", 2.4f, 4.2f, {4.2f * side, 2.5f}, {{-1.6f * side, 1.7f}, {0.3f * side, -0.9f}}, 1};
    const Vec2 stall{-0.7f * side, -2.75f};

    const Node set = pack.Template(name), scene = set.Child("scene");
    Holder(scene, small, smallOne, 1);
    Holder(scene, big, bigOne, 2);
    for (const Size& size : {small, big})
        Balloons(set, scene.Child(size.word + " outlines"), size, stall);
    const Node finale = scene.Child("finale").Hidden();
    finale.Child("rainbow").Picture(Scenery::Rainbow(), 8).At(stall.x, 1).Order(-2);
    finale.Child("confetti").At(0, 1).Confetti(1.5f);
    // The characters and the scene have a state of this name too, so one name serves the whole
    // ending.
    finale.State("ending", Pop(0.8f).On("rainbow"));
    set.Child("cart").Picture(Cart()).At(stall.x, GROUND + 1);

    Motion lift;
    for (const auto& [size, height] : {std::pair{small, 3.0f}, {big, 2.0f}}) {
        // The character and its outlines get the same rise, 3 for the small and 2 for the big, so
        // the strings stay in the hand.
        const Motion rise = SlideTo(3.5f, {0, height}).Eased(Ease::InOutSine);
        lift = lift + rise.On("ch_" + size.word) + rise.On(size.word + " outlines");
    }
    scene.State("ending", lift);
    return set;
}

RECIPE("lb_shapes_colors_balloon") {
    const Node root = pack.Controller().Touches();
    root.Backdrop(Fair::Grounds(0x86d2fb, 0xf4fcff));
    Fair::Opening(root, "Big balloons, small balloons! Where does each one fit?");
    root.Child("stage");
    root.Add<BalloonGame>()->correctEffectObj = Fair::CorrectEffect(root, 0.8f);

    const auto data = Fair::GameData<BalloonGameData>(
        pack, "balloon", 3, Tune::Stroll,
        {{"dingling", Effect::Chime}, {"rainbow", Sound(Effect::Magic).Louder(-4)}, {"wrong", Effect::Boing}},
        {{"big", "Big!"},
         {"big_balloon", "A big balloon!"},
         {"small", "Small!"},
         {"small_balloon", "A small balloon!"},
         {"yay", Say("Hooray!", Voice::Child)}});
    data->GameSets = {GameSet(pack, "rabbit and bear", Who::Rabbit, Who::Bear, 1),
                      GameSet(pack, "frog and panda", Who::Frog, Who::Panda, -1)};
    Fair::KeepsSides(root);
}

}
}
