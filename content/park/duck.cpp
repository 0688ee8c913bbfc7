/*
 * Builds the scene, templates and data of a pond game in which coloured ducks go into baskets. The
 * recipe hangs two baskets, three water lines and a curtain on one root and hands them to DuckGame
 * through its fields. Ducks and crabs become pack templates instead of scene nodes. One list of
 * colour names drives the spoken words and the coloured sprites and lights, so an index means the
 * same colour throughout the data. Shapes drawn in white here have coloured counterparts in that
 * data.
 */
#include "content/park/shared.h"
#include "games/park/duck/floaters.h"

namespace Quorbel::Kit {
namespace {

using namespace DuckPond;

// The ducks' speed is fixed, so a view higher than usual gives a child the time to catch one.
constexpr float VIEW_HEIGHT = 16;
// The basket's picture, its weave and the width of its touch area all use this size. With centres
// at x -4.9 and 4.9, two baskets 8 wide leave a gap of 1.8 in the middle.
constexpr Vec2 BASKET{8, 2.8f};

// Shapes are painted in call order, and a pen stays set until the next Pen call. The beak
// therefore comes first, to lie behind the body, and the pen is switched off before the highlights
// and the eye, which have no rim.
Art DuckArt(Ink ink) {
    const Ink rim = ink.Darker(0.35f);
    return Sketch(3, 2.7f)
        .Pen(0xb8531c, 0.05f)
        .Path("M-.95 .72Q-1.3 .62-1.45 .66Q-1.5 .25-.9 .28z", 0xffa23e)
        .Pen(rim, 0.07f)
        .Path("M-.7 .1C-1.5-.4-1.1-1.25 0-1.25C1.1-1.25 1.5-.6 1.38 .3Q1-.05 .3 .05z", ink)
        .Dot(-0.42f, 0.58f, 1.35f, ink)
        .Path("M-.15-.4Q.4-.2 .9-.35Q.75-.95 .25-.9Q-.2-.85-.15-.4z", ink.Lighter(0.2f))
        .Pen(Inks::NONE, 0)
        .Oval(-0.2f, 1, 0.36f, 0.18f, {0xffffff, 0.5f})
        .Dot(-0.62f, 0.72f, 0.26f, Inks::BLACK)
        .Dot(-0.66f, 0.77f, 0.09f, Inks::WHITE)
        .Oval(-0.38f, 0.38f, 0.3f, 0.2f, {0xffffff, 0.35f});
}

Art BasketArt(Ink ink) {
    const std::string body = "M-3.8 1L-3.3-1Q-3.2-1.35-2.8-1.35H2.8Q3.2-1.35 3.3-1L3.8 1z";
    Sketch weave(BASKET.x, BASKET.y);
    for (int row = 0; row < 4; ++row) {
        // Odd rows shift by half a column, like bricks. Boxes 0.8 wide at a spacing of 1 leave
        // gaps of 0.2 between them.
        for (int column = -4; column <= 4; ++column)
            weave.Box(column + (row % 2) * 0.5f, 0.5f - row * 0.5f, 0.8f, 0.32f, ink.Lighter(0.18f), 0.16f);
    }
    // The body path is used twice, as the filled shape and as the clip for the weave. The weave is
    // then shrunk to 0.96 so that it stays inside the drawn rim. The bar goes on last and covers
    // the upper edge of both.
    return Sketch(BASKET.x, BASKET.y)
        .Pen(ink.Darker(0.35f), 0.1f)
        .Path(body, ink)
        .Put(weave.Done().Clipped(body).Scaled(0.96f), 0, 0)
        .Box(0, 1.02f, 7.85f, 0.6f, ink, 0.3f);
}

// Returns the inner "basket" node, not its holder, so the states below move the basket while the
// holder keeps the position. Drawing orders build the depth: outline 0, free places 1, seated
// ducks 2, basket front 3, light bar 4, lights 5.
Node Basket(const Node& root, float x) {
    const Node basket = root.Child(DuckGame::HOLDER_NAME).At(x, 2.3f).Child("basket");
    basket.Picture(BasketArt(Inks::WOOD)).Order(3);
    const Vec2 reach{BASKET.x, 4.4f};
    // The basket's own collider starts disabled, while the places below get triggers of their own
    // over the same area.
    basket.Trigger(reach, {0, 1.2f}).Get<Collider2D>()->SetEnabled(false);

    const Node places = basket.Child("places");
    for (const Vec2 at : Row(DuckGame::DUCKS_A_BASKET, {-2.85f, 2}, {2.85f, 2})) {
        const Node slot = places.Child("slot").At(at);
        // DuckArt is 3 wide, so a scale of 0.68 gives 2.04, the size passed for the silhouette
        // below. A seated duck thus covers its shadow exactly. Change both numbers together.
        slot.Child("seated")
            .Picture(DuckArt(Inks::WHITE))
            .Scaled(0.68f)
            .Order(2)
            .Hidden()
            .StartState("arrive", Pop().Then(Sway(2, 5).Loop()));
        // Any free place takes a duck from anywhere over its basket.
        slot.Child("place")
            .Picture(DuckArt(Inks::WHITE).Silhouette({0x2c2a4a, 0.22f}), 2.04f)
            .Order(1)
            .Trigger(reach, Vec2{0, 1.2f} - at);
        slot.Child("sparkles").Sparkles(1.5f).Hidden();
    }

    const Node lights = basket.Child("lights").At(0, 1.02f);
    // Motions joined with + run together and Then puts one after another. The nine lights thus
    // share one state, each starting 0.04 later than its neighbour, so the last begins at 0.32.
    // Each pulse finds its light by name, which is why the names are numbered.
    Motion blink = Hold(0.9f);
    for (int i = 0; i < 9; ++i) {
        const std::string name = Format("light {}", i);
        lights.Child(name).At((i - 4) * 0.85f, 0).Picture(Art::Circle(Inks::WHITE, Finish::Flat), 0.32f).Order(5);
        blink = blink + Pulse(0.3f, 2).Repeat(2).Delay(0.04f * i).On(name);
    }
    lights.Child("background").Picture(Art::Box(7.5f, 0.42f, Inks::WHITE, 0.21f, Finish::Flat)).Order(4);
    lights.State("ani_basket_light", blink);

    basket.Child("outline").Picture(BasketArt(Inks::WHITE).Outlined(Inks::WHITE, 0.022f)).Order(0).Hidden();
    return basket.State("ani_basket", Hop(0.6f, 0.7f).Then(Wobble(0.5f, 4)))
        .State("ani_outline", Show("outline") + Twinkle(0.6f, 0.1f).Repeat(4).On("outline"))
        .Hidden();
}

// At y -3.7 and 8.8 high, the cloth reaches from -8.1 to 0.7. That is just past the bottom of a
// view 16 high and covers all three water lines, but stays below the baskets.
Node Curtain(const Node& root) {
    Sketch cloth(4, 8.8f);
    cloth.Box(0, 0, 4, 8.8f, 0x1f9c9c);
    for (const float x : {-1.0f, 1.0f})
        cloth.Box(x, 0, 1.5f, 8.8f, 0x2bb5b0).Box(x - 0.2f, 0, 0.4f, 8.8f, 0x4cc9c2);
    cloth.Put(Art::Star(Inks::CREAM), -1, 1.5f, 1).Put(Art::Star(Inks::CREAM), 1, -1.5f, 1);
    // One sprite serves all ten panels.
    const auto panel = root.GetPack().Sprite(cloth, 0, "curtain");

    const Node curtain = root.Child("curtain").At(0, -3.7f).Group(20);
    Motion open = Show("opening") + Hold(1.3f);
    // Panels 4 wide stand 3.94 apart, so neighbours overlap by 0.06 and show no seam. The first is
    // centred at 1.97, which makes the two halves overlap by the same amount in the middle. A
    // slide of 20 carries the inner edge from -0.03 to 19.97 before the half is hidden.
    for (const auto& [name, side] : {std::pair{"left", -1.0f}, {"right", 1.0f}}) {
        const Node half = curtain.Child(name);
        for (int i = 0; i < 5; ++i)
            half.Child("panel").At(side * (1.97f + 3.94f * i), 0).Picture(panel);
        open = open + SlideTo(1.2f, {side * 20, 0}).Eased(Ease::InOutSine).On(name).Then(Hide(name));
    }
    // Hidden at first, because the opening state above shows it together with the moving cloth.
    Fair::Opening(curtain, "Put each duck in the basket of the same color!", 0.1f).Hidden();
    return curtain.State("ani_intro_curtain_open", open);
}

/// The booth from behind the baskets down to the water, in the usual backdrop's units.
Art Booth() {
    Sketch booth(24, 10);
    booth.Box(0, 0, 24, 10, 0xfff3d6);
    // The first and last stripes are centred on the edges at -12 and 12, so half of each falls
    // outside the sketch.
    for (int i = -6; i <= 6; ++i)
        booth.Box(2.0f * i, 3, 1, 5, 0xffe9bd);
    booth.Path("M-12 .5H12V-5H-12z", 0xb4eef5, 0x6fcbe8);
    // Sixteen arcs of 1.5 span the full width of 24. The fill closes the wave down to the bottom,
    // while the line strokes the open wave and so draws no border at the sides. The faint fills
    // overlap, which makes the water darker with each line downwards.
    for (const float y : {-1.55f, -3.0f, -4.45f}) {
        std::string wave = Format("M-12 {}", y + 0.35f);
        for (int i = 0; i < 16; ++i)
            wave += "q.75-.45 1.5 0";
        booth.Path(wave + "V-5H-12z", {0x3aa8dc, 0.16f}).Line(wave, {0xffffff, 0.7f}, 0.07f);
    }
    booth.Box(0, 0.25f, 24, 0.3f, {0x2a6f96, 0.2f}).Box(0, 0.48f, 24, 0.34f, Inks::WOOD);
    booth.Box(0, 0.62f, 24, 0.08f, Inks::WOOD.Lighter());
    for (const float side : {-1.0f, 1.0f})
        booth.Stand("teddy-bear", side * 9.9f, 0.62f, 1.7f).Stand("wrapped-gift", side * 11.4f, 0.62f, 1.1f);
    return booth;
}

// Bobbing and swaying are applied to the picture, so the trigger on the parent does not sway with
// it.
Node DuckTemplate(Pack& pack) {
    const Node duck = pack.Template("duck").Group();
    duck.Child("picture").Picture(DuckArt(Inks::WHITE));
    duck.Child("splash").Splash(Inks::SKY, 1.6f).Hidden();
    duck.Child("hearts").Hearts(1.6f).Hidden();
    return duck.StartState("ani_duck", (Bob(1.4f, 0.12f) + Sway(1.4f, 6)).On("picture").Loop())
        .Trigger({3, 2.3f})
        .Draggable<DuckTouchSystem>();
}

Node CrabTemplate(Pack& pack) {
    const Node crab = pack.Template("crab").Group();
    // Added before the picture, because its _touchAnim supplies the name of the state that hops,
    // spins and shrinks the crab.
    const auto floater = crab.Add<DuckWrongObject>();
    crab.Child("picture")
        .Picture(Art("crab").Repainted(0xc98c6a), 2.6f)
        .StartState("float", (Bob(1.1f, 0.15f) + Sway(0.8f, 8)).Loop())
        .State(floater->_touchAnim, (Hop(0.7f, 1.6f) + Spin(0.7f)).Then(Shrink(0.2f)));
    crab.Child("splash").Splash(Inks::WHITE, 1.6f).Plays(Effect::Bubble).Hidden();
    return crab.Trigger({2.6f, 2.3f}).TouchOnly().Touchable();
}

RECIPE("lb_shapes_colors_duck") {
    pack.SetViewHeight(VIEW_HEIGHT);
    const Node root = pack.Controller().Touches();
    root.Child("camera").MainCamera(VIEW_HEIGHT / 2);
    root.Backdrop(Booth());
    Fair::Awning(root, 0x2bb5b0);
    // On a canvas, which shrinks on a narrow screen so that they still stand beside the baskets there.
    const Node beside = root.Child("beside").CameraCanvas(-1);
    beside.Child("keeper")
        .Character(Figure(Who::Penguin).Hat(Hats::Cap()), 240)
        .At(-870, 188)
        .Acts({{"wave", Act::Wave}})
        .Untouchable();
    beside.Child("helper").Character(Who::Frog, 216).At(870, 176).Acts({{"idle", Act::Idle}}).Untouchable();

    const auto game = root.Add<DuckGame>();
    for (const float x : {-4.9f, 4.9f}) {
        // The same node goes into both lists in the same order, left basket first, so an index
        // picks the same basket in either.
        const Node basket = Basket(root, x);
        game->baskets.Add(basket);
        game->Basket.Add(basket);
    }
    for (const float y : {-1.35f, -3.75f, -6.15f})
        game->line.Add(root.Child(DuckGame::HOLDER_NAME).At(-DuckGame::POND_END / 2, y));
    game->Curtain = Curtain(root);

    List<std::string> colors;
    for (int i = 0; i < DuckGame::COLOR_COUNT; ++i)
        colors.Add(DuckGameSoundName::OfColor(i));
    const auto data = Fair::GameData<DuckGameData>(pack, "duck", 1, Tune::Sea,
                                                   {{"right", Sound(Effect::Chime).With(Effect::Quack, 0.2f)},
                                                    {"splash", Effect::Splash},
                                                    {"wrong", Effect::Oops},
                                                    {"ball", Effect::Boing},
                                                    {DuckGameSoundName::TOBREK, Effect::Giggle}},
                                                   Fair::Words(colors));
    // Each pass adds one entry to each of four lists, in the order of OfColor. Adding to one list
    // without the others would pair a duck with the wrong basket or lights.
    for (const std::string& color : colors) {
        const Ink ink = Inks::Named(color);
        data->duckSprites.Add(pack.Sprite(DuckArt(ink), 0, "duck_" + color));
        data->basketSprites.Add(pack.Sprite(BasketArt(ink), 0, "basket_" + color));
        data->basketLightColors.Add(Fair::Html(ink.Lighter(0.8f)));
        data->basketLightBackGroundColors.Add(Fair::Html(ink.Darker(0.15f)));
    }
    data->duckSceneObject = DuckTemplate(pack);
    data->wrongObject = CrabTemplate(pack);
}

}
}
