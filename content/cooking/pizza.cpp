/*
 * Builds the pizza cooking game: its pages, the pan with its paintable sauce, and its pictures,
 * sounds and voices. The recipe at the end runs the builders in order and hands their nodes and
 * animators to the game object. One function gives the outline of a shape, and the dough's top,
 * the crust, the baked and the burnt pictures are cut from it or laid over it, so they line up.
 * Sprites get names joined from parts such as shape, mix and number, and the recipe fetches the
 * brushes by name, so the pictures must be made before that.
 */
#include "content/cooking/shared_kitchen.h"
#include "games/cooking/pizza/pizza_game_manager.h"
#include "games/cooking/pizza/pizza_parts.h"
#include "games/cooking/shared/paint_custom.h"

namespace Quorbel::Kit {
namespace {

using namespace Cooking;
using namespace KitchenKit;
using Game = PizzaGameManager;

// The drawings use 100 pixels a unit: the 6.4 unit frame of a shape fills PAN's 640 pixels, and
// the 7 by 5.2 dough frame fills the 700 by 520 nodes on the dough page. Change one side and the
// other must follow.
constexpr float PAN = 640, DOUGH_FRAME_W = 7, DOUGH_FRAME_H = 5.2f;
// PAN_PART is the offset of plate, dough and crust within the pan node, so in the scene they lie
// at (535 - 152, -144 + 126) = (383, -18).
constexpr Vec2 PAN_AT = {535, -144}, PAN_PART = {-152, 126};
constexpr Ink CRUST = 0xe8b26a, PLATE = 0xc98f5a;

// The dough's colours, by the special ingredients.

struct Mix {
    const char* suffix;
    // The swirl is drawn only for suffixes that begin with _Mix; the other rows just repeat the
    // dough's colour.
    Ink dough, swirl;
    bool sprinkles;
};

const List<Mix>& Mixes() {
    // Row order sets the order of the rolling sprites in Pictures, and row 0 is the plain dough
    // shown on the shape buttons.
    static const List<Mix> MIXES = {
        {"", 0xf6dfb0, 0xf6dfb0, false},
        {"_Choco", 0x9a6040, 0x9a6040, false},
        {"_Rainbow", 0xf6dfb0, 0xf6dfb0, true},
        {"_Strawberry", 0xffbccb, 0xffbccb, false},
        {"_Choco_Twinkle", 0x9a6040, 0x9a6040, true},
        {"_Strawberry_Twinkle", 0xffbccb, 0xffbccb, true},
        {"_Mix", 0x9a6040, 0xff9fb6, false},
        {"_Mix_Twinkle", 0x9a6040, 0xff9fb6, true},
    };
    return MIXES;
}

/// The three shapes, in a frame of PAN units: the character's head, a circle, a heart.
Art ShapeOf(PizzaState shape, Ink ink) {
    // Each branch ends in the same 6.4 by 6.4 frame. That lets tops, crusts, swirls and burns of
    // one shape be laid over each other without any offset.
    switch (shape) {
    case PizzaState::GVT:
        // A head 5.5 wide and two ears of 1.9. The lowest point is -0.35 - 2.75 = -3.1 and the
        // ears reach 2.05 + 0.95 = 3, so the head stays inside the frame's 3.2.
        return Sketch(6.4f, 6.4f).Dot(0, -0.35f, 5.5f, ink).Dot(-2.05f, 2.05f, 1.9f, ink).Dot(2.05f, 2.05f, 1.9f, ink);
    case PizzaState::Heart:
        return Art::Heart(ink, Finish::Flat).Sized(6.2f).Framed(6.4f, 6.4f);
    // Leaves the switch instead of returning, so that a value without a case also gets the circle
    // and the function returns on every path.
    case PizzaState::Default:
        break;
    }
    return Art::Circle(ink, Finish::Flat).Sized(6.2f).Framed(6.4f, 6.4f);
}

Art Sprinkles(float width, float height) {
    return KitchenArt::Sprinkles(width, height, 46, 0.13f, 0.09f);
}

/// The dough's top, in its colour, swirled and sprinkled as the mix says.
Art DoughTop(PizzaState shape, const Mix& mix) {
    Art top = ShapeOf(shape, mix.dough);
    // Matches _Mix and _Mix_Twinkle alike. The strokes are clipped to the shape so that they
    // cannot stand out past its edge; the white shape serves only as a stencil.
    if (std::string(mix.suffix).starts_with("_Mix"))
        top = top.With(Sketch(6.4f, 6.4f)
                           .Line("M-2.4 .8C-1.2 2.2 .8-.6 2.4 1", mix.swirl, 0.45f)
                           .Line("M-2.2-1C-.8 .4 1-2 2.3-.8", mix.swirl, 0.38f)
                           .Done()
                           .Inside(ShapeOf(shape, Inks::WHITE)));
    // Comes after the swirl so that the sprinkles lie over it, and is clipped too, because they
    // are strewn over the whole square frame.
    if (mix.sprinkles)
        top = top.With(Sprinkles(6.4f, 6.4f).Inside(ShapeOf(shape, Inks::WHITE)));
    return top;
}

Art CrustOf(PizzaState shape, Ink ink) {
    // Cuts the same shape at 0.86 out of the middle, so that only a rim is left. On the circle
    // that is (6.2 - 6.2 * 0.86) / 2 = 0.43 units, or 43 pixels on the pan. The dough and sauce
    // beneath show through the hole.
    return ShapeOf(shape, ink).Outside(ShapeOf(shape, Inks::WHITE).Scaled(0.86f));
}

/// The dough on the worktop at each stage of rolling: a ball, flatter and wider, and last the shape.
Art RollingStage(int stage, PizzaState shape, const Mix& mix) {
    // `stage` must lie between 0 and 4. The four widths serve stages 0 to 3, and the test below
    // keeps stage 4 from reading past them.
    const float widths[] = {2.4f, 3.4f, 4.4f, 5.2f};
    Art dough;
    if (stage < 4) {
        // The dough gets wider and relatively flatter: stage 0 is 2.4 by 2.04 and stage 3 is 5.2
        // by 2.86, as the factor falls from 0.85 to 0.55. The chosen shape plays no part until
        // stage 4.
        const float width = widths[stage];
        dough = Art::Oval(width, width * (0.85f - 0.1f * float(stage)), mix.dough);
        if (mix.sprinkles)
            dough = dough.With(Sprinkles(width, width).Inside(Art::Oval(width, width * 0.7f, Inks::WHITE)));
    } else {
        dough = DoughTop(shape, mix).Sized(5);
    }
    // One frame for all five stages, so that the dough seems to grow when the sprites are swapped.
    // Framed tightly, each stage would be blown up to the same width.
    return dough.Framed(DOUGH_FRAME_W, DOUGH_FRAME_H);
}

// The sauces and toppings.

struct SauceLook {
    Art jar;
    Ink ink;
};

List<SauceLook> Sauces() {
    // The order is the sauce's number, which its button passes on click. Eight rows fill the two
    // by four grid on the sauce page, and the first ink is also the colour that the brush starts
    // with in Pan.
    return {{Art("tomato"), 0xff5d2b}, {Art("leafy-green"), 0x4caf3c},   {Art("strawberry"), 0xe8304a},
            {Art("lemon"), 0xffe064},  {Art("chocolate-bar"), 0x6b3a22}, {Art("hot-pepper"), 0xde3945},
            {Art("rose"), 0xFF907A},   {Art("glass-of-milk"), 0xfff0b2}};
}

/// A blob of sauce for the brush: white for the sauces that the brush tints, else in the sauce's own colours.
Art SauceBlob(int turn, Ink ink, Ink speck) {
    Sketch sketch(1, 1);
    // Four heights for four blobs. `turn` comes in as 1 to 4, so 4 wraps round to entry 0 and
    // gives the round one.
    const float squash[] = {1, 0.85f, 0.92f, 0.8f};
    sketch.Oval(0, 0, 0.9f, 0.9f * squash[turn % 4], ink);
    // The angles depend on `turn` as well as on `dot`, so the specks sit elsewhere in each blob
    // and the four do not look like one repeated stamp.
    for (int dot = 0; dot < 5; ++dot)
        sketch.Dot(0.32f * std::cos(float(dot + turn) * 1.3f), 0.3f * std::sin(float(dot * 2 + turn)), 0.09f, speck);
    return sketch;
}

struct ToppingLook {
    // Goes into the sprite names exactly as spelled, double letters included: the first row gives
    // the base name img_topping_cheesee_0.
    const char* sprite;
    Art picture;
};

List<ToppingLook> Toppings() {
    const Art marshmallow = KitchenArt::Marshmallow();
    // White, so that it can take on other colours: ToppingPage recolours it four times for its
    // button.
    const Art jellybean = Art::Oval(0.9f, 0.55f, Inks::WHITE).Rotated(25);
    const Art popping = Sketch(1, 1)
                            .Dot(-0.2f, 0.1f, 0.3f, 0xff5db1)
                            .Dot(0.2f, 0.2f, 0.26f, 0x5dc8ff)
                            .Dot(0.05f, -0.2f, 0.3f, 0xffd23f)
                            .Dot(-0.25f, -0.2f, 0.2f, 0x8be05d);
    const Art pepperoni = Art::Circle(0xc8323a).With(Sketch(1, 1)
                                                         .Dot(-0.2f, 0.15f, 0.14f, 0xe87a70)
                                                         .Dot(0.2f, -0.1f, 0.12f, 0xe87a70)
                                                         .Dot(0.05f, 0.25f, 0.1f, 0xe87a70));
    const Art gingerbread = Sketch(1, 1)
                                .Dot(0, 0.3f, 0.38f, 0xc07838)
                                .Box(0, -0.1f, 0.42f, 0.5f, 0xc07838, 0.15f)
                                .Line({{-0.2f, 0.05f}, {-0.42f, -0.1f}}, 0xc07838, 0.14f)
                                .Line({{0.2f, 0.05f}, {0.42f, -0.1f}}, 0xc07838, 0.14f)
                                .Line({{-0.12f, -0.3f}, {-0.2f, -0.45f}}, 0xc07838, 0.14f)
                                .Line({{0.12f, -0.3f}, {0.2f, -0.45f}}, 0xc07838, 0.14f)
                                .Dot(-0.07f, 0.33f, 0.05f, Inks::WHITE)
                                .Dot(0.07f, 0.33f, 0.05f, Inks::WHITE);
    return {{"cheesee", Art("cheese-wedge")},
            {"pepperoni", pepperoni},
            {"mushroom", Art("mushroom")},
            {"marshmello", marshmallow},
            {"bacon", Art("bacon")},
            {"olive", Art("olive")},
            {"paprika", Art("bell-pepper")},
            {"egg", KitchenArt::FriedEgg()},
            {"gingerbread", gingerbread},
            {"pepperr", Art("hot-pepper")},
            {"jellybean", jellybean},
            {"shrimp", Art("shrimp")},
            {"fish", Art("fish")},
            {"candyy", popping}};
}

// The pages.

void DoughPage(const Node& steps, const Ref<Game>& game, const Ref<Sprite>& title) {
    // Hidden as a whole. Inside it the popup is visible from the start, while the rolling pin and
    // the burst are hidden on their own account.
    const Node page = steps.Child("Step_Dough").Hidden();
    const Node popup = page.Child("DoughPopup");
    popup.Child("panel")
        .Size(1900, 700)
        .Picture(Art::Box(19, 7, {0xfff6e6, 0.92f}, 0.8f, Finish::Flat), 1900)
        .Untouchable();
    popup.Child("TextImage").At(100, 250).Picture(title).Untouchable();
    const Node shapes = popup.Child("Popup_Step2");
    const float xs[] = {-523, 71, 730};
    // The game is passed only the button's index, so this order is what the index means: 0 is GVT,
    // 1 the circle, 2 the heart.
    const PizzaState order[] = {PizzaState::GVT, PizzaState::Default, PizzaState::Heart};
    for (int index = 0; index < 3; ++index) {
        const Node button = shapes.Child(Format("shape_{}", index)).At(xs[index], -100).Size(420, 420);
        // At 470 pixels it is wider than the 420 pixel button, so it shows as a gold rim around
        // it.
        button.Child("chosen").Picture(Art::Ring(Inks::GOLD, 0.1f), 470).Untouchable().Hidden();
        button
            .Picture(Art::Circle(0xfffaf0).With(DoughTop(order[index], Mixes()[0]).With(CrustOf(order[index], CRUST)),
                                                {}, 0.78f),
                     420)
            .OnClick(game, "OnSelectDoughBtn", index);
    }
    const Node dough = page.Child("DoughParent").At(0, 20).Size(700, 520);
    // One image for each rolling stage, with no sprite set yet. The first is shown and the other
    // four wait, which fits the five sprites that Pictures stores for each mix and shape.
    for (int stage = 0; stage < 5; ++stage)
        dough.Child(Format("dough_{}", stage)).Size(700, 520).Hidden(stage > 0).With<Image>();
    dough.Trigger({560, 230}).With<Physics2DEventSender>();
    game->DoughParent = dough;
    game->DoughPopup = popup;
    const Art pin = Sketch(9, 1.3f)
                        .Box(-3.9f, 0, 1.2f, 0.5f, 0xb07a4a, 0.25f)
                        .Box(3.9f, 0, 1.2f, 0.5f, 0xb07a4a, 0.25f)
                        .Box(0, 0, 6.6f, 1.1f, 0xe7c08e, 0.5f)
                        .Box(0, 0.25f, 6, 0.2f, {0xffffff, 0.4f}, 0.1f);
    // The 9 by 1.3 drawing fills 900 by 130 pixels, and the trigger is 20 pixels smaller each way.
    game->Stick =
        page.Child("Stick").At(0, 300).Size(900, 130).Picture(pin, 900).Trigger({880, 110}).Touchable().Hidden();
    const Node burst = page.Child("dough_fx").At(0, 20).Hidden();
    burst.Child("ring").Sparkles(2.8f).Hidden();
    // The trigger named circle starts the state named ring, which shows the child named ring and
    // pulses it. The burst node is hidden as well, so it has to be shown before the ring can be
    // seen.
    burst.StartState("idle", Hold(0.1f)).State("ring", Show("ring") + Pulse(1, 1.2f)).OnTrigger("circle", "ring");
    game->particleAnim = burst.Get<Animator>();
}

Node SaucePage(const Node& steps, const Ref<Game>& game, Node& undo, Node& redo) {
    const Node page = steps.Child("Step_Sauce").Hidden();
    const Node buttons = page.Child("Buttons").At(-560, 0);
    const List<SauceLook> sauces = Sauces();
    const List<Vec2> places = Grid(2, 4, {230, 230});
    for (int index = 0; index < sauces.Count(); ++index) {
        const Art picture = Art::Circle(sauces[index].ink, Finish::Flat)
                                .With(Art::Circle({0xffffff, 0.35f}, Finish::Flat), {-0.18f, 0.18f}, 0.3f)
                                .With(sauces[index].jar, {0.18f, -0.18f}, 0.62f);
        ChoiceButton(buttons, Format("sauce_{}", index), picture, game, "OnSourceSelectBtn", index, 210)
            .At(places[index]);
    }
    // The two buttons come back through the reference parameters, which the recipe reads after
    // this call.
    UndoRedo(page, game, "SourceUnDo", "SourceRedo", {300, -440}, &undo, &redo);
    game->audioSource = page.Child("sauce_sound").Source(Ref<SoundClip>{}, true).Get<SoundSource>();
    return page;
}

Node ToppingPage(const Node& steps, const Ref<Game>& game) {
    List<Art> pictures;
    for (const ToppingLook& topping : Toppings()) {
        Art picture = topping.picture;
        // The button shows four beans in different colours, while the sprites in Pictures are made
        // from the single white bean. The match is by name, so renaming the topping would leave a
        // lone white bean on the button.
        if (std::string(topping.sprite) == "jellybean")
            picture = Sketch(1, 1)
                          .Put(picture.Recolored(0xf2202b), -0.2f, 0.15f, 0.5f)
                          .Put(picture.Recolored(0xffc217), 0.2f, 0.2f, 0.5f)
                          .Put(picture.Recolored(0x4cc420), -0.1f, -0.2f, 0.5f)
                          .Put(picture.Recolored(0xc330e2), 0.22f, -0.18f, 0.5f);
        pictures.Add(picture);
    }
    return KitchenKit::ToppingPage(steps, game, pictures, {300, -440});
}

Art OvenArt() {
    // Drawn at 100 pixels a unit. The window is the box at (1.5, -1.9), and OvenPage places the
    // light and the pizza by that point, so they have to move with it.
    return Sketch(10, 8)
        .Box(0, -0.6f, 9.6f, 6.8f, 0xd8dde6, 0.5f)
        .Box(0, 2.25f, 9.6f, 1.1f, 0xb6bec9, 0.4f)
        .Box(1.5f, -1.9f, 6.6f, 3.9f, 0x5b6472, 0.4f)
        .Box(-3.4f, -1.9f, 1.6f, 3.9f, 0xc4cbd6, 0.3f)
        .Box(1.5f, 0.45f, 5.2f, 0.22f, 0x9aa3b0, 0.11f);
}

Node OvenPage(const Node& steps, const Ref<Game>& game) {
    const Node page = steps.Child("Step_Oven").Hidden();
    page.Source(Ref<SoundClip>{}, true);
    const Node oven = page.Child("oven").At(0, -40).Picture(OvenArt(), 1000).Untouchable();
    // The window's centre in the oven's pixels: (1.5, -1.9) becomes (150, -190). At 6.2 by 3.5 the
    // glow fits inside the 6.6 by 3.9 window.
    oven.Child("oven_light")
        .At(150, -190)
        .Picture(Art::Box(6.2f, 3.5f, {0xffb347, 0.45f}, 0.4f, Finish::Flat), 620)
        .Untouchable()
        .Hidden()
        .Idle(Pulse(1.6f, 1.03f));
    // The pizza behind the glass, which the flame bakes.
    const Node inside = page.Child("pizza_in_oven").At(150, -230).Picture(Art("pizza").Rotated(-45), 300).Untouchable();
    // The pizza belongs to the page, not to the oven, so its y adds the oven's own offset: -190 -
    // 40 = -230. Its states use the same names for the strength of the fire as the frying pan's: a
    // pale tint, then golden, and at big a dark brown with a shake.
    inside.StartState("raw", Hold(0.1f))
        .State("small", TintTo(1.5f, Color::Hex(0xfff0d8)))
        .State("medium", TintTo(2, Color::Hex(0xffd9a0)) + Pulse(1, 1.05f))
        .State("big", TintTo(1.5f, Color::Hex(0x5a3a2a)) + Shake(0.4f, 6).Repeat(3));
    game->PanAnim = inside.Get<Animator>();
    game->FireAnim = Flame(page, {150, -350}, 200, 0.35f, 1.6f).Get<Animator>();
    const Node gauge = page.Child("oven_gauge").At(-50, -40);
    gauge.Picture(Art::Circle(Inks::WHITE).With(Art::Ring(0x5b6472, 0.08f)), 230).Untouchable();
    const Node hand = gauge.Child("needle");
    const Node needle = gauge.Child("needle_picture").Hidden();
    needle.Picture(NeedleArt(), 200).Untouchable();
    (void)hand;
    // One full turn of the needle's picture. The animator is switched off straight after, so the
    // needle does not start moving with the page but only once the animator is enabled.
    gauge.StartState("bake", Turn(20, 0, -360).On("needle_picture"));
    gauge.Get<Animator>()->SetEnabled(false);
    FireButton(page, game, {350, -40});
    const Figure cook = Figure(Who::Bear).Hat(Hats::Cook()).Wearing(Inks::WHITE);
    game->GVTAnim = Cook(page, cook, {-700, -130}, 520, "chef", true).Get<Animator>();
    game->BigSmoke = page.Child("smoke").At(150, 330).Smoke({0x5a5560, 0.8f}, 2).Hidden();
    return page;
}

Node Pan(const Node& scene, const Ref<Game>& game) {
    Pack& pack = scene.GetPack();
    const Node pan = scene.Child("PanObj").At(PAN_AT).Hidden();
    // Gathers the plate, the dough, the crust and the three colliders in one component. The fields
    // are filled as the nodes are made below.
    const auto dresser = pan.Add<PizzaPanUpdate>();
    dresser->pizzaGameManager = game;
    dresser->Plate = pan.Child("Plate").At(PAN_PART).Picture(pack.UiSprite(
        Art::Circle(PLATE, Finish::Flat).With(Art::Ring(PLATE.Darker(0.2f), 0.04f)), 680, "plate_default"));
    const Node dough = pan.Child("Dough").At(PAN_PART).Size(PAN, PAN);
    dough.Add<Image>();
    // The mask limits children to the outline of the dough's image, so that sauce painted on
    // dough_color cannot show outside the shape. The crust is a sibling, not a child, and is not
    // clipped.
    dough.Add<Mask>();
    dough.CircleTrigger(300);
    // Traces the face of the GVT shape: its centre at -0.35 and its width of 5.5 become (0, -35)
    // and a radius of 275. It has to be added before the heart, since the two are told apart by
    // order below.
    dough.PolygonTrigger([] {
        List<Vec2> corners;
        for (const Vec2 point : Around(16, {0, -35}, {275, 275}))
            corners.Add(point);
        return corners;
    }());
    // The heart, with its point at (0, -300) and the dip between its halves at (0, 200). Both
    // sides mirror each other and keep within 300 of the middle, just inside the 620 pixel
    // drawing.
    dough.PolygonTrigger({{0, -300},
                          {-230, -60},
                          {-300, 110},
                          {-250, 260},
                          {-120, 300},
                          {0, 200},
                          {120, 300},
                          {250, 260},
                          {300, 110},
                          {230, -60}});
    dough.Touchable();
    const auto polygons = dough->GetAll<PolygonCollider2D>();
    // The circle serves the default shape, although the field is named for a polygon. Of the
    // polygons, index 0 is the face and index 1 the heart, in the order they were added.
    dresser->DefaultPolygon = dough.Get<CircleCollider2D>();
    dresser->GVTPolygon = polygons[0];
    dresser->HeartPolygon = polygons[1];
    // The three areas overlap, so left enabled they would answer touches together, whatever the
    // shape. They start disabled, and the dresser holds a reference to each.
    for (const auto& collider : dough->GetAll<Collider2D>())
        collider->SetEnabled(false);
    dresser->Dough = dough;

    const Node sauce = dough.Child("dough_color").Stretch().Hidden();
    sauce.Add<RawImage>();
    const auto surface = sauce.Add<Painter::RawImageCanvas>();
    // A round white tip of 64 by 64, tinted with the ink of the first sauce, tomato. White matters
    // here because the tint supplies the colour.
    surface->brush = Painter::Brush(pack.Texture(Art::Circle(Inks::WHITE, Finish::Flat), 64, 64), 0.14f,
                                    Color::Hex(0xff5d2b), Painter::Brush::ColorBlendType::TintBrush);
    surface->paintedMessage = "ShowUnDoOrReDoBtn";
    sauce.Add<SaucePaintSurface>();
    // Both fields refer to the same canvas, so what is done through one is seen through the other.
    game->paintController = surface;
    game->paintManager = surface;

    // Made after the dough, so that the rim covers the outer edge of the sauce. The node for the
    // toppings comes later still.
    dresser->Crust = pan.Child("Crust").At(PAN_PART).Size(PAN, PAN).With<Image>().Untouchable();
    pan.Child("Toppings");
    pan.Child("UndoGroup");
    // Marks the middle of the pizza, not of the pan node, and is scaled so that children can be
    // placed in sprite units.
    game->centerObject = pan.Child("center").At(PAN_PART).Scaled(SPRITE_SCALE);
    return pan;
}

// The data.

Ref<PizzaResourceData> Pictures(Pack& pack, const List<Ref<Sprite>>& backgrounds) {
    const auto data = Make<PizzaResourceData>();
    data->bg_sprites = backgrounds;
    List<Ref<Sprite>>& common = data->common_sprites;
    for (const Mix& mix : Mixes()) {
        // Two sprites for each mix: _01 is the top and _02 the crust, as in gvt_Choco_01.
        for (const auto& [shape, name] : {std::pair{PizzaState::GVT, "gvt"}, {PizzaState::Heart, "heart"}}) {
            common.Add(pack.UiSprite(DoughTop(shape, mix), PAN, name + std::string(mix.suffix) + "_01"));
            common.Add(pack.UiSprite(CrustOf(shape, CRUST), PAN, name + std::string(mix.suffix) + "_02"));
        }
        // For the circle the number comes before the suffix, as in img_pizza_01_Choco, the other
        // way round from the two shapes above.
        common.Add(pack.UiSprite(DoughTop(PizzaState::Default, mix), PAN, "img_pizza_01" + std::string(mix.suffix)));
        common.Add(pack.UiSprite(CrustOf(PizzaState::Default, CRUST), PAN, "img_pizza_02" + std::string(mix.suffix)));

        const std::string stem = "img" + std::string(mix.suffix) + "_dough_0";
        for (int stage = 0; stage < 4; ++stage) {
            // The first four stages look the same for all three shapes, so one sprite is shared by
            // the three lists; only the fifth differs. Each mix fills five places, so row m at
            // stage s is entry 5 * m + s: _Rainbow, row 2, ends at 14.
            const Ref<Sprite> rolled =
                pack.UiSprite(RollingStage(stage, PizzaState::Default, mix), 700, stem + std::to_string(stage + 1));
            data->selectDoughs_sprites_gvt.Add(rolled);
            data->selectDoughs_sprites_heart.Add(rolled);
            data->selectDoughs_sprites_default.Add(rolled);
        }
        data->selectDoughs_sprites_gvt.Add(pack.UiSprite(RollingStage(4, PizzaState::GVT, mix), 700, stem + "5"));
        data->selectDoughs_sprites_heart.Add(pack.UiSprite(RollingStage(4, PizzaState::Heart, mix), 700, stem + "5"));
        data->selectDoughs_sprites_default.Add(
            pack.UiSprite(RollingStage(4, PizzaState::Default, mix), 700, stem + "5"));
    }
    // Baked pizzas have one pair of colours whatever the mix. The recipe repeats both values for
    // the default shape, so they have to be changed in both places.
    const Ink baked = 0xf2c276, bakedCrust = 0xc98a3e;
    for (const auto& [shape, name] : {std::pair{PizzaState::GVT, "gvt"}, {PizzaState::Heart, "heart"}}) {
        common.Add(pack.UiSprite(ShapeOf(shape, baked), PAN, name + std::string("_pizza_well_01")));
        common.Add(pack.UiSprite(CrustOf(shape, bakedCrust), PAN, name + std::string("_pizza_well_02")));
        // A plate in the outline of the pizza, 1.06 times as large so that a rim shows around it.
        // The frame grows to 6.8 and the sprite to 680, which keeps the scale at 100 pixels a
        // unit.
        common.Add(
            pack.UiSprite(ShapeOf(shape, PLATE).Scaled(1.06f).Framed(6.8f, 6.8f), 680, name + std::string("_0")));
    }
    // A dark, slightly see-through layer in the shape's outline with two darker spots. The recipe
    // draws the circle's burn with the same values, so a change here belongs there too.
    const auto burnt = [](PizzaState shape) {
        return ShapeOf(shape, {0x2a1a12, 0.78f})
            .With(Sketch(6.4f, 6.4f).Dot(-1, 1, 1.2f, {0x100806, 0.6f}).Dot(1.2f, -0.8f, 1.4f, {0x100806, 0.6f}));
    };
    common.Add(pack.Sprite(burnt(PizzaState::GVT), 6.4f, "img_pizza_gvt_burnt"));
    common.Add(pack.Sprite(burnt(PizzaState::Heart), 6.4f, "img_pizza_heart_burnt"));
    const List<SauceLook> sauces = Sauces();
    // Four brushes a kind, numbered from 1. The recipe looks up the plain ones by number up to
    // PaintCustom::BRUSH_TURNS, so there must be a picture for each of those.
    for (int turn = 1; turn <= 4; ++turn) {
        common.Add(pack.Sprite(SauceBlob(turn, Inks::WHITE, {0xffffff, 0.7f}), 0.64f, Format("sauce_brush_0{}", turn)));
        // Basil, strawberry and chocolate have specks in a second colour, which a single tint over
        // a white blob could not give. They are therefore drawn in their own colours.
        common.Add(pack.Sprite(SauceBlob(turn, 0x4caf3c, 0x2f7a22), 0.64f, Format("sauce_brush_basil_0{}", turn)));
        common.Add(pack.Sprite(SauceBlob(turn, 0xe8304a, 0xffe9a0), 0.64f, Format("sauce_brush_strawberry_0{}", turn)));
        common.Add(pack.Sprite(SauceBlob(turn, 0x6b3a22, 0x8a5236), 0.64f, Format("sauce_brush_choco_0{}", turn)));
    }
    for (const ToppingLook& topping : Toppings())
        common.AddAll(ToppingSprites(pack, "img_topping_" + std::string(topping.sprite) + "_0", topping.picture));
    common.Add(pack.UiSprite(KitchenArt::Skip(), 210, "skip"));
    return data;
}

Ref<SoundData> KitchenSounds(Pack& pack) {
    return pack.Sounds({{"pizza_bgm", Tune::Kitchen}},
                       KitchenEffects({{"step2_roller", Effect::Squish},
                                       {"step2_doughbigger", Effect::Pop},
                                       {"step3_applysauce", Sound(Effect::Squish).Lasting(0.6f)},
                                       {"step3_applysauce2", Sound(Effect::Drip).Lasting(0.6f)},
                                       {"step5_fire", Effect::Fire},
                                       {"step6_pizzacut", Effect::Slice},
                                       {"touch_tomato", Effect::Squish},
                                       {"touch_jam", Effect::Yum},
                                       {"touch_lemon", Effect::Giggle},
                                       {"touch_nutella", Effect::Yum},
                                       {"touch_hotsauce", Effect::Boing},
                                       {"touch_nosauce", Effect::Munch},
                                       {"touch_rawdough", Effect::Squish},
                                       {"touch_burn", Effect::Oops}}));
}

Ref<LocSoundData> KitchenVoices(Pack& pack) {
    // The step3 and step4 lines run in the order of Sauces and Toppings, and the reactions cover
    // the eight sauces plus plain, raw and burnt.
    return pack.Voices({
        {"step1_drag_ingredients", "Let's put everything in the bowl!"},
        {"step1_flour_voice", "Flour!"},
        {"step1_water_voice", "Water!"},
        {"step1_oil_voice", "Olive oil!"},
        {"step1_salt_voice", "A little salt!"},
        {"step1_yeast_voice", "Yeast, to make it puffy!"},
        {"step1_choco_voice", "Chocolate!"},
        {"step1_candy_voice", "Rainbow sprinkles!"},
        {"step1_jam_voice", "Strawberry jam!"},
        {"step1-2_special_popup", "Shall we add something special? Pick one, or skip!"},
        {"step1-3_mix", "Now stir it round and round!"},
        {"step2_popup", "What shape shall we make?"},
        {"step2_tutorial", "Roll the dough flat, up and down!"},
        {"step3_intro_sauce", "Pick a sauce and paint it on the pizza!"},
        {"step3_tomatosauce_voice", "Tomato sauce!"},
        {"step3_basilpesto_voice", "Green basil sauce!"},
        {"step3_jam_voice", "Sweet strawberry jam!"},
        {"step3_lemonsauce_voice", "Lemon sauce!"},
        {"step3_chocosauce_voice", "Chocolate sauce!"},
        {"step3_hotsauce_voice", "Hot, hot sauce!"},
        {"step3_rosesauce", "Pink rose sauce!"},
        {"step3_creamsauce", "Creamy white sauce!"},
        {"step4_choose_topping", "Now pick a topping and put it on!"},
        {"step4_cheese_voice", "Cheese!"},
        {"step4_pepperoni_voice", "Pepperoni!"},
        {"step4_mushroom_voice", "Mushrooms!"},
        {"step4_marshmello_voice", "Marshmallows!"},
        {"step4_bacon_voice", "Bacon!"},
        {"step4_olive_voice", "Olives!"},
        {"step4_paprika_voice", "Peppers!"},
        {"step4_egg_voice", "An egg!"},
        {"step4_cookie_voice", "Gingerbread cookies!"},
        {"step4_pepper_voice", "Chili peppers!"},
        {"step4_jellybean_voice", "Jelly beans!"},
        {"step4_shrimp_voice", "Shrimp!"},
        {"step4_fish_voice", "Fish!"},
        {"step4_poppingcandy_voice", "Popping candy!"},
        {"step5_touch_to_oven", "Into the oven! Tap the fire button to make it hot!"},
        {"step5_flame_too_weak_pizza", "The fire is too small. Tap the fire!"},
        {"step5_flame_good", "That's just right!"},
        {"step5_flame_too_high_pizza", "Oh no, it's too hot!"},
        {"tomatopizza_reaction", "Yummy tomato pizza!"},
        {"step6_bazil", "Mmm, basil pizza!"},
        {"strawberrypizza_reaction", "A sweet strawberry pizza!"},
        {"lemonpizza_reaction", "A sour lemon pizza!"},
        {"chocopizza_reaction", "Chocolate pizza, how sweet!"},
        {"hotsaucepizza_reaction", "Wow, that's spicy!"},
        {"rosepizza_reaction", "A pretty pink pizza!"},
        {"pizza_reaction", "A creamy pizza, delicious!"},
        {"none_reaction", "A plain pizza. Crunchy!"},
        {"raw_reaction", "Hmm, it's still soft. It needed more fire!"},
        {"burn_reaction", "Oh dear, it's burnt!"},
    });
}

}

RECIPE("lb_pizza_pizza") {
    const Node root = pack.Controller().Touches();
    const auto game = root.Add<Game>();
    game->gameState = GameState::Pizza;
    game->nowStep = PastaStep::Resources;
    game->MaxR_Count = 3;
    const auto [scene, top] = MakeCanvases(root);
    const List<Ref<Sprite>> backgrounds = Backgrounds(pack, 0xffe9c2, 0xc98f5a);
    game->bgSprite = Background(scene).Get<SpriteRenderer>();
    game->bgSprite->sprite = backgrounds[0];
    // Names six entries one by one, so Backgrounds has to return at least six.
    game->bgList = {backgrounds[0], backgrounds[1], backgrounds[2], backgrounds[3], backgrounds[4], backgrounds[5]};

    const Node steps = scene.Child("Steps");
    const List<Ingredient> ingredients = {
        Staple("flour"),
        Staple("water"),
        Staple("oil"),
        Staple("salt"),
        {"yeast", Art("jar"), Art("jar").Faded(0.45f), Art::Oval(0.7f, 0.35f, 0xf2e0a0, Finish::Flat), Effect::Pop},
    };
    // Chocolate, candy, strawberry: the popup below lists the same three in the same order, and
    // the two should stay in step.
    const List<Art> specials = {Art("chocolate-bar"), Sprinkles(1.3f, 1.3f), Art("strawberry")};
    const Node resources = IngredientPage<PastaResource>(steps, *game, ingredients, specials, 0xf6dfb0);
    (void)resources;
    // Picked by position: entry 0 heads the special ingredients popup and entry 1 the dough page.
    const Ref<LocSpriteData> titles =
        Titles(pack, 0x8a4a20, {{"title", "Something special?", 8, 900}, {"dough_txt_title", "Pick a shape!", 6, 800}});
    DoughPage(steps, game, titles->m_lstEN[1]);
    // Empty nodes that hold no object until SaucePage fills them, so they can be given to the game
    // only after that call.
    Node undo{pack, nullptr}, redo{pack, nullptr};
    SaucePage(steps, game, undo, redo);
    game->undoBtn = undo;
    game->redoBtn = redo;
    ToppingPage(steps, game);
    OvenPage(steps, game);
    EndingPage(steps, *game, {0, 120});
    game->PanObj = Pan(scene, game);
    game->CommonSlider = ProgressBar(scene);

    game->ResourcePopup = SpecialPopup(
        top, game, {{Art("chocolate-bar"), 0x9a6040}, {Sprinkles(1, 1), 0xff8fb6}, {Art("strawberry"), 0xe8304a}},
        titles->m_lstEN[0]);
    game->CheckBtn = CheckButton<Cooking::CheckBtn>(top, game);
    const auto hint = FingerHint<PizzaPastaTutorial>(top);
    // Sits close to the middle of the dough: 535 - 152 * 0.9 = 398.2 and -144 + 126 * 0.9 = -30.6.
    // It is on the top canvas, so the pan's offsets are added up here.
    const Node sauceHint = top.Child("sauce_hint").At(PAN_AT + PAN_PART * 0.9f).Hidden();
    sauceHint.Child("hand").At(-90, 0).Picture(PointingHand(), 260).Untouchable();
    // The hand slides across and back again, so each loop ends where the next begins and there is
    // no jump.
    sauceHint.StartState("paint", Slide(1.2f, {-160, 60}, {160, -60}).Then(Slide(1.2f, {160, -60}, {-160, 60})).Loop());
    hint->CustomTutoCanvas = sauceHint;

    const auto custom = root.Child("PaintCustom").Add<PaintCustom>();
    // Made once, before the brushes are looked up in its common sprites, and stored in the data
    // asset at the end. Moving it below the loop would leave nothing to look up.
    const Ref<PizzaResourceData> pictures = Pictures(pack, backgrounds);
    for (int turn = 1; turn <= PaintCustom::BRUSH_TURNS; ++turn)
        custom->change.Add(PizzaResourceData::Named(pictures->common_sprites, Format("sauce_brush_0{}", turn)));

    KitchenClips(pack, root, *game, "choco");

    // A template with an empty renderer: the sprite is not set here, and the shine on it starts
    // hidden.
    const Node topping = pack.Template("topping").Scaled(SPRITE_SCALE);
    topping.Add<SpriteRenderer>();
    topping.Add<PastaTopping>();
    SpritePart(topping, "shine", Art::Oval(0.3f, 0.14f, {0xffffff, 0.8f}, Finish::Flat).Rotated(25), 0.3f, 4)
        .At(-0.12f, 0.1f)
        .Hidden();
    game->ToppingObj = topping;
    const Node burnt = pack.Template("burnt");
    // The picture is 6.4 units wide but the sprite is made 6.6, so the scorch reaches slightly
    // past the circle's own size.
    burnt.Add<SpriteRenderer>()->sprite = pack.Sprite(
        ShapeOf(PizzaState::Default, {0x2a1a12, 0.78f})
            .With(Sketch(6.4f, 6.4f).Dot(-1, 1, 1.2f, {0x100806, 0.6f}).Dot(1.2f, -0.8f, 1.4f, {0x100806, 0.6f})),
        6.6f, "img_pizza_default_burnt");
    game->go_badBurn = burnt;
    const Node slice = pack.Template("slice");
    const auto line = slice.Add<SpriteRenderer>();
    line->sprite = pack.Sprite(Art::Box(6.5f, 0.07f, 0xfff4dc, 0.035f, Finish::Flat), 6.5f, "cut_line");
    // Fully transparent at first: the cut line exists but is not seen until its alpha is raised.
    line->color = Color::WHITE.WithAlpha(0);
    const Node cutter = slice.Child("cutter");
    SpritePart(cutter, "wheel",
               Sketch(1, 1)
                   .Dot(0, 0, 0.7f, 0xc4cbd6)
                   .Dot(0, 0, 0.2f, 0x5b6472)
                   .Line({{0, 0}, {0.45f, 0.45f}}, 0xe0403a, 0.16f),
               0.9f, 0);
    // The cutter slides from -3.2 to 3.2, nearly the whole 6.5 of the cut line. The spin applies
    // to the wheel child alone; on the cutter itself it would turn everything under that node.
    cutter.StartState("roll", Slide(1, {-3.2f, 0}, {3.2f, 0}) + Spin(1).On("wheel"));
    game->go_Slice = slice;
    game->goodBurnSpriteDefaultDough = pack.UiSprite(ShapeOf(PizzaState::Default, 0xf2c276), PAN, "default_well_01");
    game->goodBurnSpriteDefaultCrust = pack.UiSprite(CrustOf(PizzaState::Default, 0xc98a3e), PAN, "default_well_02");

    // One face for each of the eight sauces, in the order of Sauces, and then plain, raw and
    // burnt.
    const List<std::pair<const char*, const char*>> faces = {
        {"face_tomato", "face-savoring-food"},     {"face_basil", "smiling-face-with-heart-eyes"},
        {"face_strawberry", "star-struck"},        {"face_lemon", "grinning-squinting-face"},
        {"face_choco", "drooling-face"},           {"face_hot", "hot-face"},
        {"face_rose", "smiling-face-with-hearts"}, {"face_cream", "beaming-face-with-smiling-eyes"},
        {"face_plain", "slightly-smiling-face"},   {"face_raw", "confounded-face"},
        {"face_burnt", "astonished-face"}};
    EndingFaces(pack, *game, faces);

    // The titles and pictures stored here are the same objects that the pages and the brushes
    // above already use, so nothing is built twice.
    const auto data = pack.Asset<PizzaGameData>("pizza_pizza_1");
    data->m_soundData = KitchenSounds(pack);
    data->m_locSoundData = KitchenVoices(pack);
    data->m_locSpriteData = titles;
    data->m_locResourceData = pictures;
}

}
