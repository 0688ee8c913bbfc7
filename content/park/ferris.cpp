/*
 * Builds a wheel with three gondolas, six bears waiting to be dragged, and the sprites and colours
 * that dress them. Bears on the ground and bears in the cabins come from the same helper, which
 * returns the nodes of a figure's clothes so that callers can wire them into the game's
 * components. Everything dressable starts white. The recipe first sets up the ride and its turning
 * state, then the queue of bears, then the data, whose lists all follow one order of colours.
 */
#include "content/park/shared.h"
#include "games/park/ferris/ferris_wheel_game.h"

namespace Quorbel::Kit {
namespace {

using namespace Ferris;

// CABIN leads from the top of a gondola's hanger to the middle of its cabin. The picture is moved
// by it and the door is placed at it, so the seats stay inside the drawn cabin if it changes.
constexpr Vec2 HUB{0, 1.85f}, CABIN{0, -1.45f};
// Used for both the drawn rim and the places of the gondolas, which keeps the hangers on the rim.
constexpr float RADIUS = 2.9f;
constexpr Ink FUR = 0xd9b48c, STEEL = 0xf7f4ff, STEEL_RIM = 0x9c94c9;
/// Clothes are drawn in a figure's units, which are this many to one of the sprite's.
constexpr float WARDROBE_SCALE = 4;

// Shrinks the art to a quarter, and Wear enlarges its node four times, so the two cancel: a shirt
// 4.6 wide becomes a sprite of 1.15 and is worn at 4.6. A garment sprite made without this step
// would appear four times too large on such a node.
Ref<Sprite> Garment(Pack& pack, const Art& art, const std::string& name) {
    return pack.Sprite(art.Scaled(1 / WARDROBE_SCALE), 0, name);
}

Sketch Cloth(Ink ink, float width, float height) {
    return Sketch(width, height).Pen(ink.Darker(0.35f), 0.12f);
}

// The outline pen is dropped after the body, so the small bear's heart and the big bear's two
// buttons are drawn without a rim.
Art Shirt(Ink ink, bool small) {
    Sketch shirt = Cloth(ink, 4.6f, 4.2f);
    shirt.Path("M-1.3 1.85C-2.5 0-2.3-1.95 0-1.95C2.3-1.95 2.5 0 1.3 1.85z", ink).Pen(Inks::NONE, 0);
    if (small)
        return shirt.Put(Art::Heart(Inks::WHITE, Finish::Flat), 0, 0, 1.1f);
    return shirt.Dot(0, 0.5f, 0.45f, Inks::WHITE).Dot(0, -0.5f, 0.45f, Inks::WHITE);
}

// Takes no ink, unlike the brimmed hat: the data holds just a colour for the small bear's hat, but
// a finished sprite per colour for the big bear's, whose band is a lighter tone of the same ink.
Art Beanie() {
    return Cloth(Inks::WHITE, 5, 3.4f)
        .Dot(0, 1.05f, 1.1f, Inks::WHITE)
        .Path("M-2-1.2C-2 1.4 2 1.4 2-1.2z", Inks::WHITE)
        .Box(0, -1.2f, 4.5f, 0.8f, Inks::WHITE, 0.4f);
}

Art BrimmedHat(Ink ink) {
    return Cloth(ink, 5.6f, 3.4f)
        .Box(0, -0.2f, 3.2f, 2.2f, ink, 0.7f)
        .Box(0, -0.7f, 3.2f, 0.5f, ink.Lighter(0.6f))
        .Box(0, -1.2f, 5.3f, 0.7f, ink, 0.35f);
}

// The garment becomes a child of the limb, so it follows that limb when the figure acts. The
// position is in the figure's units.
Node Wear(const Node& bear, const std::string& limb, const std::string& name, const Art& art, Vec2 at) {
    return bear.Find(limb).Child(name).At(at).Scaled(WARDROBE_SCALE).Picture(Garment(bear.GetPack(), art, name));
}

struct Bear {
    Node figure, clothes, hat;
};

/// In white, for the game to dress.
Bear AddBear(const Node& parent, bool small, float height) {
    const Node figure = parent.Child("figure").Character(Figure(Who::Bear).Colored(FUR).Wearing(Inks::WHITE), height);
    return {figure, Wear(figure, Limb::FIGURE + "/body", "clothes", Shirt(Inks::WHITE, small), {0, -2.25f}),
            Wear(figure, Limb::HEAD, "hat", small ? Beanie() : BrimmedHat(Inks::WHITE), {0, 5.1f})};
}

Node WaitingBear(const Node& root, bool small, float x) {
    const float height = small ? 1.7f : 2.25f;
    // Half the height is added so that both sizes stand with their feet at -4.8: the centre is at
    // -3.95 for a small bear and at -3.675 for a big one. The trigger starts at the feet and
    // reaches 0.3 above the head.
    const Node node = root.Child(small ? "small bear" : "big bear").At(x, -4.8f + height / 2);
    const auto drag =
        node.Trigger({1.7f, height + 0.3f}, {0, 0.15f}).Draggable<FerrisTouchSystem>().Get<FerrisTouchSystem>();
    const Bear bear = AddBear(node, small, height);
    drag->BodySprite = bear.clothes;
    drag->HatSprite = bear.hat;
    const Art trouser = Cloth(Inks::WHITE, 1.7f, 1.7f).Box(0, 0, 1.45f, 1.4f, Inks::WHITE, 0.25f);
    drag->LeftPantSprite = Wear(bear.figure, Limb::LEFT_LEG, "trouser", trouser, {0, -0.3f});
    drag->RightPantSprite = Wear(bear.figure, Limb::RIGHT_LEG, "trouser", trouser, {0, -0.3f});
    // Boots belong to the small bear alone. For a big bear the two SmallPant fields are not
    // assigned here.
    if (small) {
        const Art boot = Cloth(Inks::WHITE, 1.8f, 1.1f).Box(0, 0, 1.6f, 0.85f, Inks::WHITE, 0.42f);
        drag->SmallLeftPantSprite = Wear(bear.figure, Limb::LEFT_LEG, "boot", boot, {-0.14f, -1.17f});
        drag->SmallRightPantSprite = Wear(bear.figure, Limb::RIGHT_LEG, "boot", boot, {0.14f, -1.17f});
    }

    bear.figure.Child("puff").Puff(Inks::WHITE, 0.6f);
    bear.figure.Child("sparkles").Sparkles(0.5f);
    bear.figure.Child("shadow").Picture(GroundShadow(), 0.6f * height).At(0, -height / 2).Order(-1);
    // The figure is hidden, not the node around it, which carries the trigger and the drag
    // component and is what the caller receives.
    bear.figure.Order(20)
        .Acts({{"arrive", Acting(Act::Appear).Then(Acting(Act::Wave, 3))}, {"idle", Act::Idle}})
        .Transition("arrive", "idle")
        .Hidden();
    return node;
}

/// Held by the top of its hanger.
Art GondolaArt(Ink ink) {
    // After the move the node's origin lies at the top of the hanger, within 0.05. Spins and
    // wobbles therefore turn the cabin about the point where it hangs.
    return Sketch(3.4f, 3.1f)
        .Line("M0 1.4V1", STEEL_RIM, 0.12f)
        .Pen(ink.Darker(0.35f), 0.06f)
        .Box(0, -0.3f, 3.1f, 2.2f, ink, 0.55f)
        .Box(0, 0, 2.6f, 1.4f, ink.Lighter(0.65f), 0.3f)
        .Path("M-1.65 .7Q-1.4 1.25 0 1.25Q1.4 1.25 1.65 .7z", ink)
        .Dot(0, 1.35f, 0.22f, Inks::GOLD)
        .Done()
        .Moved(CABIN);
}

Node Gondola(const Node& wheel, const std::string& name) {
    const Node gondola = wheel.Child(name).Picture(GondolaArt(Inks::WHITE)).Order(3);
    const Node target = gondola.Child("door").At(CABIN).Trigger({3, 1.6f}, {0, 0.5f});
    // Each cabin holds a hidden bear of either size. Both seats have the same name and the small
    // one comes first, so the order of this list matters to code that goes by child index.
    for (const bool small : {true, false}) {
        const float height = small ? 1.4f : 1.8f;
        // The feet of both sizes rest at -1.15 below the door node. Order 4 puts the bears in
        // front of the cabin, and the rail at order 5 passes in front of them.
        const Node seat = target.Child("seat").At(small ? -0.7f : 0.6f, -1.15f + height / 2).Hidden();
        const Bear bear = AddBear(seat, small, height);
        bear.figure.Order(4).Acts({{"idle", Act::Idle}, {"ch_bear_happy", Acting(Act::Dance, 3.6f).Loop()}});
        const auto colors = seat.Add<FerrisCorrectColorAction>();
        colors->HatSpriteRenderer = bear.hat;
        colors->ClothesSpriteRenderer = bear.clothes;
    }
    target.Child("rail").Picture(Art::Box(2.9f, 0.2f, STEEL, 0.1f, Finish::Matte)).At(0, -1).Order(5);
    return gondola;
}

Art WheelArt() {
    Sketch wheel(6.4f, 6.4f);
    // The whole frame is drawn wide in the rim colour, then again narrower in steel, which leaves
    // an edge of 0.04 on each side. Finishing one pass before the next keeps rim lines from
    // cutting across the steel where spokes and rings cross.
    for (const auto& [ink, width] : {std::pair{STEEL_RIM, 0.17f}, {STEEL, 0.09f}}) {
        for (const Vec2 end : Around(12, {}, {RADIUS, RADIUS}))
            wheel.Line({{0, 0}, end}, ink, width);
        for (const float radius : {RADIUS, 1.5f})
            wheel.Pen(ink, width + 0.06f).Dot(0, 0, 2 * radius, Inks::NONE);
    }
    wheel.Pen(Inks::GOLD.Darker(0.15f), 0.03f);
    for (const Vec2 bulb : Around(24, {}, {RADIUS, RADIUS}))
        wheel.Dot(bulb.x, bulb.y, 0.24f, 0xfff3b0);
    return wheel.Put(Art::Circle(STEEL).With(Art::Star(Inks::GOLD), {}, 0.7f), 0, 0, 1);
}

Art Legs() {
    // The legs meet at 2.3 above the middle of the sketch. The recipe lowers the picture by 2.3,
    // which brings that point to the hub.
    return Sketch(6, 5.2f)
        .Line("M-2-2.3L0 2.3L2-2.3", STEEL_RIM, 0.4f)
        .Line("M-2-2.3L0 2.3L2-2.3", STEEL, 0.26f)
        .Pen(STEEL_RIM, 0.06f)
        .Box(0, -2.3f, 5.4f, 0.4f, STEEL, 0.18f);
}

// Adds one entry to each of eight lists, so it must run once per colour and in the order of the
// colour voices. Otherwise a gondola and a bear's clothes with the same index would differ in
// colour.
void AddWardrobe(Pack& pack, FerrisGameData& data, const std::string& color) {
    const Ink ink = Inks::Named(color);
    data.basketSprites.Add(pack.Sprite(GondolaArt(ink), 0, "gondola_" + color));
    data.smallBearBodySprites.Add(Garment(pack, Shirt(ink, true), "small_shirt_" + color));
    data.smallBearPantColors.Add(Fair::Html(ink));
    data.smallBearLegColors.Add(Fair::Html(ink.Darker(0.12f)));
    data.smallBearHatColors.Add(Fair::Html(ink));
    data.bearClothesSprites.Add(Garment(pack, Shirt(ink, false), "shirt_" + color));
    data.bearHatSprites.Add(Garment(pack, BrimmedHat(ink), "hat_" + color));
    data.bearPantColors.Add(Fair::Html(ink.Darker(0.12f)));
}

RECIPE("lb_shapes_colors_ferris") {
    const Node root = pack.Controller().Touches();
    root.Backdrop(Fair::Grounds(0xa9b4f5, 0xffe9e0));
    const auto game = root.Add<FerrisWheelGame>();

    const Node ride = root.Child("ride").At(HUB).StartState("rest", Hold()).Hidden();
    ride.Child("legs").Picture(Legs()).At(0, -2.3f);
    const Node wheel = ride.Child("wheel").Picture(WheelArt()).Order(1);
    // The wheel turns once in 7 and each gondola turns back at the same rate about its hanger.
    // After a quarter turn the wheel has added 90 degrees and the gondola has taken 90 away, so
    // the cabin stays upright. The durations must remain equal.
    Motion turn = Spin(7).On("wheel");
    for (const Vec2 place : Around(3, {}, {RADIUS, RADIUS})) {
        // The count is read before the gondola is added, which gives the names gondola_0 to
        // gondola_2. The reaction bears the same name, so the name alone is enough to wobble that
        // cabin.
        const std::string name = Format("gondola_{}", game->FerrisWheels.Count());
        game->FerrisWheels.Add(Gondola(wheel, name).At(place));
        ride.Reaction(name, Wobble(1, 9).On("wheel/" + name));
        turn = turn + Spin(7, -1).On("wheel/" + name);
    }
    game->FerrisAnim = ride.State("ferris_wheel_rotate", turn.Loop());

    // No bear stands beside its partner.
    const List<Vec2> queue = Row(FerrisWheelGame::BEAR_COUNT, {-5.3f, 0}, {5.3f, 0});
    // Even list positions are small bears and odd ones big. Positions 0 and 1 stand at places 0
    // and 3, 2 and 3 at places 4 and 1, 4 and 5 at places 2 and 5, so each pair is three places
    // apart. The sizes still alternate from left to right. The places are written out for six
    // bears.
    for (const int place : {0, 3, 4, 1, 2, 5})
        game->bears.Add(WaitingBear(root, game->bears.Count() % 2 == 0, queue[place].x));
    game->correctEffectObj = Fair::CorrectEffect(root, 0.8f);
    game->FireworkObj = Fair::Fireworks(root);
    Fair::Opening(root, "The bears want a ride! Find the cabin of the same color.", 1);

    List<std::string> colors;
    for (int i = 0; i < FerrisWheelGame::COLOR_COUNT; ++i)
        colors.Add(FerrisGameSoundNames::OfColor(i));
    const Sound pop = Effect::Pop;
    const auto data =
        Fair::GameData<FerrisGameData>(pack, "ferris", 4, Tune::Fair,
                                       {{"bopbop", pop.With(pop.Pitched(2), 0.3f).With(pop.Pitched(4), 0.6f)},
                                        {"star_dling", Effect::Sparkle},
                                        {"yay_all", Effect::Cheer},
                                        {"bop", Effect::Boing}},
                                       Fair::Words(colors));
    for (const std::string& color : colors)
        AddWardrobe(pack, *data, color);
    Fair::KeepsSides(root);
}

}
}
