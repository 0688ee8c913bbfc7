/*
 * Builds the cookie-cutter game's scene: five pages, a button canvas, a page wipe and a data asset
 * of sprites and sounds. The recipe at the end adds the game component before the pages, since
 * several page builders link their touch parts to it; only the intro page starts visible. Motions
 * and lookups reach nodes by child names and paths such as "oven/rack", so a renamed node must be
 * renamed there too. Many renderers start without a picture, while the data asset carries the
 * sprites of each shape.
 */
#include "content/dessert/cookie/cookie_art.h"
#include "games/dessert/cookie/cookie_cutter_game.h"

namespace Quorbel::Kit {
namespace {

using namespace CookieCutter;
using namespace CookieArt;
using Game = CookieCutterGame;

// World places. What the child touches keeps within x = ±4.8, for a square screen.
const List<float> PLACES_X = {-2.6f, 0, 2.6f};
// Loops up to `Game::CUTTER_COUNT` index `PLACES_X`, so that count must not exceed its three
// entries. Tray and cutters share these places, which puts each cutter straight below a piece of
// dough.
constexpr Vec2 TRAY_AT = {0, 1.25f}, CUTTERS_AT = {0, -2.55f};
constexpr Vec2 OVEN_AT = {0, 1.4f};
// The window, the glow and the oven button are measured for an oven 6 units wide and multiplied by
// `OVEN_SCALE`, here about 1.07, so a new size carries them along.
constexpr float OVEN_SIZE = 6.4f, OVEN_SCALE = OVEN_SIZE / 6;
constexpr float COOKIE_SIZE = 2, CUTTER_SIZE = 2.1f, EAT_SIZE = 2.3f;
constexpr float PIN_Y = 2.9f;
/// How far the tray comes down to the oven; the tablet's starts higher, and comes as far.
constexpr float TRAY_DROP = 3.85f, PAD_TRAY_DROP = 4.05f;

// Adds a renderer with a drawing order but no sprite, so it shows nothing until one is set.
Node Blank(const Node& node, int order) {
    return node.With<SpriteRenderer>().Order(order);
}

// Whatever the act, its state is called "idle". Order 20 draws her in front of the trays and the
// dough.
Node Grandma(const Node& parent, Vec2 at, float height, Act act) {
    return parent.Child("grandma")
        .At(at)
        .Character(Figure(Who::Grandma).Hat(Hats::Cook()).Wearing(0xff9ec4), height)
        .Order(20)
        .Acts({{"idle", Acting(act)}});
}

// Page 0: grandma asks for help.

void IntroPage(const Node& pages) {
    const Node page = pages.Child("intro");
    Grandma(page, {-2.8f, -0.9f}, 5.6f, Act::Wave);
    page.Child("dough").At(2.6f, -1.7f).Picture(DoughLump(), 2.6f).Order(12).Idle(Breathe(2, 0.05f));
    // Takes shapes 0, 2 and 4, so `Shapes()` must hold at least five. Delays of 0.8, 0.95 and 1.1
    // s drop the cookies one after another.
    for (int i = 0; i < 3; ++i) {
        const CookieShape& shape = Shapes()[i * 2];
        page.Child("cookie")
            .At(1.4f + 1.3f * float(i), 1.6f - 0.3f * float(i % 2))
            .Picture(BakedCookie(shape), 1.5f)
            .Order(14)
            .StartState("fall", SlideIn(0.5f, {0, 6}).Delay(0.8f + 0.15f * float(i)).Then(Hop(0.4f, 0.3f)));
    }
}

// Page 1: the dough and the rolling pin.

void DoughPage(const Node& pages, const Ref<Game>& game) {
    const Node page = pages.Child("dough").Hidden();
    Grandma(page, {-7, -1.4f}, 4.4f, Act::Idle);
    const Node dough = page.Child("dough").At(0, -0.6f);
    dough.Child("lump").Picture(DoughLump(), 3.2f).Order(10);
    dough.Child("half").Picture(DoughSheet(5.2f, 2.8f), 5.2f).Order(10).Hidden();
    dough.Child("sheet").Picture(DoughSheet(7.6f, 3.6f), 7.6f).Order(10).Hidden();
    // Each `DoneTrigger` moves the dough one step on, from lump to half to sheet. No transition
    // leads back, and none leaves `dough_2`.
    dough.StartState("dough_0", Hold(0.1f))
        .State("dough_1", Hide("lump") + Show("half") + Squash(0.5f, 0.15f))
        .State("dough_2", Hide("lump") + Hide("half") + Show("sheet") + Squash(0.5f, 0.15f))
        .OnTrigger("DoneTrigger", "dough_1", "dough_0")
        .OnTrigger("DoneTrigger", "dough_2", "dough_1");
    // A second layer, so that the squashing while `isDrag` is true runs beside the spreading
    // states instead of replacing them.
    dough.StartState("resting", Hold(0.1f), 1)
        .State("rolling", Squash(0.6f, 0.05f).Loop(), 1)
        .OnBool("isDrag", true, "rolling", "resting")
        .OnBool("isDrag", false, "resting", "rolling");

    // The lines across the pin's way: touches pass through them.
    for (const float y : {0.9f, -2.0f})
        page.Child("stroke").At(0, y).Layer(2).EdgeTrigger({{-3.4f, 0}, {3.4f, 0}}, 0.05f);

    // At 2.9 the pin rests above both stroke lines, at 0.9 and -2.0, so one pull downward can
    // cross the two.
    const Node pin = page.Child("rolling_pin").At(0, PIN_Y).Picture(RollingPin(), 6.2f).Order(30);
    pin.Trigger({6.2f, 1.1f}).Draggable<CookieCutterDoughTouchSystem>();
    pin.StartState("invite", Wobble(1.4f, 4).Loop()).State("stop", Hold(0.1f));
    const auto rolling = pin.Get<CookieCutterDoughTouchSystem>();
    rolling->gameManager = game;
    rolling->doughAnim = dough.Get<Animator>();
    rolling->ReturnBackPos = {0, PIN_Y, 0};

    const Node hint = page.Child("tutorial").At(1.2f, 0);
    hint.Child("hand").Picture(PointingHand(), 1.5f).Order(40);
    // The hand moves from 2.7 down to -2.4, past both stroke lines, and so shows the whole pull.
    hint.State("slice_finger", Slide(1.2f, {0, PIN_Y - 0.2f}, {0, -2.4f}).Then(Hold(0.4f)).Loop());
    rolling->tutorial = hint.Get<Animator>();
}

// Page 2: cutting, then the oven.

void Oven(const Node& page) {
    const Node oven = page.Child("oven").At(OVEN_AT).Hidden();
    oven.Picture(CookieArt::Oven(), OVEN_SIZE).Order(4);
    const Vec2 window = Vec2(0, 0.7f) * OVEN_SCALE;
    const Node glow = oven.Child("glow").At(window).Picture(OvenGlow().Stretched(4.4f * OVEN_SCALE, 2.4f * OVEN_SCALE));
    // Starts transparent, because the baking motion fades it in.
    glow.Order(5).Get<SpriteRenderer>()->color.a = 0;
    const Node rack = oven.Child("rack").At(window - Vec2(0, 0.5f)).Hidden();
    for (int p = 0; p < Game::CUTTER_COUNT; ++p) {
        const Node side = rack.Child(Format("side_{}", p)).At(1.5f * float(p - 1), 0).Hidden();
        // The baked picture lies over the raw one and starts transparent, so that baking can
        // cross-fade the two in one spot.
        Blank(side.Child("baked"), 7)->Get<SpriteRenderer>()->color.a = 0;
        Blank(side.Child("raw"), 6);
    }
}

// From back to front: shadow 4, sheet 5, dough 7, flour 8, cookie 9, outline 10. The order numbers
// decide this, not the order in which the nodes are made.
void Tray(const Node& layout) {
    const Node tray = layout.Child("tray").At(TRAY_AT);
    tray.State("ani_tray_press", Squash(0.35f, 0.06f));
    for (int p = 0; p < Game::CUTTER_COUNT; ++p) {
        const Node target = tray.Child(Format("dough_{}", p)).At(PLACES_X[p], 0).Child("target");
        target.Picture(DoughRound(), 2.4f).Order(7).Trigger(0.8f);
        target.State("ani_dough_press", Squash(0.35f, 0.12f));
        target.Child("flour").Picture(Art::Circle({0xffffff, 0.35f}, Finish::Flat), 0.5f).At(-0.6f, 0.5f).Order(8);
        Blank(target.Child("outline"), 10).Hidden();
        Blank(target.Child("cookie"), 9).Hidden();
    }
    tray.Child("sheet").Picture(BakingTray(8.6f, 2.7f), 8.6f).Order(5);
    tray.Child("shadow").At(0, -1.35f).Picture(Art::Oval(8, 0.5f, {0x000000, 0.15f}, Finish::Flat), 8.2f).Order(4);
    for (int p = 0; p < Game::CUTTER_COUNT; ++p) {
        const Node cut = Blank(tray.Child(Format("cut_{}", p)).At(PLACES_X[p], 0), 8).Hidden();
        // One order below its cut and shifted right and down, so that it shows past the edge as a
        // shadow.
        const Node shade = Blank(cut.Child("shade").At(0.05f, -0.08f), 7);
        shade.Get<SpriteRenderer>()->color = {0.35f, 0.2f, 0.1f, 0.3f};
    }
}

void Cutters(const Node& layout) {
    const Node cutters = layout.Child("cutters").At(CUTTERS_AT);
    for (int k = 0; k < Game::CUTTER_COUNT; ++k) {
        const Node cutter = cutters.Child(Format("cutter_{}", k)).At(PLACES_X[k], 0);
        // The drag and its touch box belong to the cutter, the pulse to this child, so the glow
        // motion does not resize the touch box.
        const Node mold = cutter.Child("mold");
        Blank(mold.Child("outline"), 32);
        Blank(mold.Child("glow"), 31)->Get<SpriteRenderer>()->color.a = 0;
        // Fade in, hold and fade out add up to 0.4 + 0.5 + 0.4 = 1.3 s, the length of the pulse
        // beside them; change them together.
        mold.StartState("empty", Hold(0.1f))
            .State("ani_mold_glow", Alpha(0.4f, 0, 1).On("glow").Then(Hold(0.5f)).Then(Alpha(0.4f, 1, 0).On("glow")) +
                                        Pulse(1.3f, 1.12f));
        cutter.Trigger({CUTTER_SIZE, CUTTER_SIZE}).Draggable<CookieCutterCutterTouchSystem>();
    }
    cutters.Child("board").Picture(Art::Box(8.4f, 2.5f, Inks::WOOD, 0.4f, Finish::Matte), 8.4f).Order(2);
}

// The cutters join `touchMolds` from left to right, so index k there is `cutter_k`.
Node CuttingPage(const Node& pages, const Ref<Game>& game) {
    const Node page = pages.Child("cutting").Hidden();
    Oven(page);
    const Node layout = page.Child("layout");
    Tray(layout);
    Cutters(layout);
    for (int k = 0; k < Game::CUTTER_COUNT; ++k)
        game->touchMolds.Add(layout.Find(Format("cutters/cutter_{}", k)).Get<CookieCutterCutterTouchSystem>());

    // The tray takes over the cutters' row: from 1.25 a drop of 3.85 brings it to -2.6, close to
    // their -2.55.
    const auto goingDown = [](float drop) {
        return Slide(0.8f, {}, {0, -7}).On("layout/cutters") + Slide(1, {}, {0, -drop}).On("layout/tray") +
               Show("oven") + SlideIn(1, {0, 8}).On("oven");
    };
    page.State("ani_bg_transition", goingDown(TRAY_DROP)).State("ani_bg_transition_pad", goingDown(PAD_TRAY_DROP));
    // Slides are offsets from a node's own place, so the tray begins at `-TRAY_DROP`, where
    // `ani_bg_transition` ends. It shrinks for 0.9 s and is then hidden; the rack appears at 0.8
    // s, slightly earlier, so that the cookies' place is never left empty between the two.
    Motion baking =
        Hide("layout/cutters") + Show("oven") +
        (Slide(0.9f, {0, -TRAY_DROP}, {0, -0.9f}) + Scale(0.9f, 1, 0.45f)).On("layout/tray").Then(Hide("layout/tray")) +
        Show("oven/rack").Delay(0.8f) +
        Alpha(0.6f, 0, 1).On("oven/glow").Delay(1.1f).Then(Twinkle(0.8f, 0.6f).On("oven/glow").Repeat(5));
    // All sides change together, from 3.6 s to 4.6 s, the baked picture coming in as the raw one
    // goes.
    for (int p = 0; p < Game::CUTTER_COUNT; ++p) {
        const std::string side = Format("oven/rack/side_{}", p);
        baking = baking + (Alpha(1, 0, 1).On(side + "/baked") + Alpha(1, 1, 0).On(side + "/raw")).Delay(3.6f);
    }
    page.State("ani_oven_transition", baking);
    // Off until something enables it, so that showing the page does not start a motion.
    page.Get<Animator>()->SetEnabled(false);
    return page;
}

// Page 3: the baked tray.

Node BakedPage(const Node& pages) {
    const Node page = pages.Child("baked").Hidden();
    Grandma(page, {-7, -1.2f}, 4.6f, Act::Cheer);
    const Node tray = page.Child("baked_tray").At(0, -0.6f);
    tray.Picture(BakingTray(9, 3.1f), 9).Order(5);
    tray.Child("steam").At(0, 1).Smoke(Inks::WHITE, 0.8f);
    const Node baked = page.Child("baked").At(0, -0.6f);
    for (int p = 0; p < Game::CUTTER_COUNT; ++p) {
        // Spread 5% wider than the cutting places, to ±2.73, to suit the wider tray.
        const Node place = baked.Child(Format("baked_{}", p)).At(PLACES_X[p] * 1.05f, 0).Hidden();
        Blank(place.Child("cookie"), 8);
    }
    page.StartState("serve",
                    Hop(0.6f, 0.4f).On("baked_tray") + Hop(0.6f, 0.4f).On("baked") + Pop(0.5f).On("baked_tray/steam"));
    // `serve` is the start state and would play as soon as the page is shown; switched off, it
    // waits until the animator is enabled.
    page.Get<Animator>()->SetEnabled(false);
    return page;
}

// Page 4: eating.

Node EatingPage(const Node& pages, const Ref<Game>& game) {
    const Node page = pages.Child("eating").Hidden();
    const Node plates = page.Child("plates").At(0, -0.6f);
    for (int p = 0; p < Game::CUTTER_COUNT; ++p) {
        // The outer slots lie at 2.6 × 1.25 = 3.25 and reach 4.4 with half their touch box, inside
        // the limit of 4.8. Neighbours are 3.25 apart, more than the box's 2.3, so the boxes do
        // not overlap.
        const Node slot = plates.Child(Format("slot_{}", p)).At(PLACES_X[p] * 1.25f, 0);
        slot.Trigger({EAT_SIZE, EAT_SIZE}).Touchable();
        slot.Child("crumbs")
            .At(0.4f, 0.4f)
            .Burst({Art::Polygon(5, 0xd9954a), Art::Polygon(6, 0xa8652c)}, 0.6f, 8)
            .Hidden();
        slot.Child("last_bite").Hearts(0.8f).Hidden();
        game->endingCookies.Add(slot.Get<TouchReciever>());
    }
    // The dishes have their own parent, made after the slots, so hiding a slot leaves its dish in
    // view and the slots stay the first children of `plates`.
    const Node dishes = plates.Child("dishes");
    for (int p = 0; p < Game::CUTTER_COUNT; ++p)
        dishes.Child("plate").At(PLACES_X[p] * 1.25f, -0.55f).Picture(Plate(), 3).Order(6);
    const Node eaten = plates.Child("all_eaten").Hidden();
    Grandma(eaten, {0, 2.2f}, 3.2f, Act::Cheer);
    eaten.Child("hearts").At(0, 2.4f).Hearts(1.4f);
    eaten.Child("confetti").At(0, 5).ConfettiRain({16, 1});
    return page;
}

// Makes a template with one state per bite, `cookie_bite01` up to `BITES`, each swapping in its
// own bitten sprite. The fixed 0 in the name gives two digits only up to nine bites.
Ref<SceneObject> Eatable(Pack& pack, const CookieShape& shape) {
    const Node cookie = pack.Template("cookie_" + shape.name).Picture(BakedCookie(shape), EAT_SIZE).Order(20);
    for (int bite = 1; bite <= Game::BITES; ++bite) {
        const auto bitten = pack.Sprite(BittenCookie(shape, bite), EAT_SIZE, Format("{}_bite_{}", shape.name, bite));
        cookie.State(Format("cookie_bite0{}", bite), Swap(bitten) + Squash(0.3f, 0.15f));
    }
    cookie.State("CookieScale", Pulse(0.7f, 1.2f).Repeat(2));
    return cookie;
}

// Clicks are bound by method name, so `OvenButton` and `CheckButton` must match the game's
// spelling. Both buttons start hidden.
void Interface(const Node& root, const Ref<Game>& game) {
    const Node ui = root.Child("UI").CameraCanvas(30).ByHeight();
    // One world unit is taken as 108 canvas units: (1.4 - 1.95 × 1.067) × 108 is about -73. The
    // button thus follows the oven's height and size.
    ui.Child("btn_oven")
        .At(0, (OVEN_AT.y - 1.95f * OVEN_SCALE) * 108)
        .PictureButton(Art("fire"), 170, 0xffd23f)
        .OnClick(game, "OvenButton")
        .Idle(Pulse(0.8f, 1.1f))
        .Hidden();
    ui.Child("btn_check")
        .Anchor(Align::TOP_RIGHT)
        .At(-160, -160)
        .IconButton(Icon::Check, 220)
        .OnClick(game, "CheckButton", true)
        .Idle(Pulse(0.9f, 1.08f))
        .Hidden();
}

Node PageTransition(const Node& root) {
    const Node transition = root.Child("transition").OverlayCanvas(60).Hidden();
    // At the full scale of 5.5 the cookie is 3850 canvas units wide.
    transition.Child("cookie").Picture(BakedCookie(Shapes()[3]), 700).Untouchable();
    // It covers the screen from 0.7 s to 1.6 s: the game changes pages at 1.5 s.
    const Motion cover = Scale(0.7f, 0, 5.5f) + Turn(0.7f, 0, 160);
    // Starts at the scale and angle where the cover ends, so nothing jumps at 1.6 s; the cookie is
    // gone at 2.1 s.
    const Motion uncover = Scale(0.5f, 5.5f, 0) + Turn(0.5f, 160, 260);
    transition.StartState("wipe", cover.Then(Hold(0.9f)).Then(uncover).On("cookie"));
    return transition;
}

}

RECIPE("lb_cookie_cutter") {
    const Node root = pack.Controller().Touches();
    root.Backdrop(Theme::Kitchen);
    const auto game = root.Add<Game>();
    Interface(root, game);
    // The pages are added in the order of their numbers, intro as 0 to eating as 4; keep the two
    // in line.
    const Node pages = root.Child("pages");
    game->gameObjParent = pages;
    IntroPage(pages);
    DoughPage(pages, game);
    const Node cutting = CuttingPage(pages, game);
    const Node baked = BakedPage(pages);
    const Node eating = EatingPage(pages, game);
    // These paths can be found only after the three pages are built. In each parent the first
    // children are the cookie places, from left to right.
    game->changeSpriteParents = {cutting.Find("oven/rack"), baked.Find("baked"), eating.Find("plates")};
    game->transition = PageTransition(root);

    auto data = pack.Asset<CookieCutterGameData>("cookie_cutter_1");
    // Each pass adds one entry to all seven lists, so an index means the same shape in each of
    // them. Leaving out a sprite for one shape would shift every later entry of that list.
    for (const CookieShape& shape : Shapes()) {
        data->m_basicSprites.Add(pack.Sprite(RawCookie(shape), COOKIE_SIZE, "raw_" + shape.name));
        data->m_bakedSprites.Add(pack.Sprite(BakedCookie(shape), COOKIE_SIZE, "baked_" + shape.name));
        data->m_sideViewSprites.Add(pack.Sprite(SideCookie(shape, false), 1.3f, "side_raw_" + shape.name));
        data->m_sideViewBakedSprites.Add(pack.Sprite(SideCookie(shape, true), 1.3f, "side_baked_" + shape.name));
        data->m_moldSprites.Add(pack.Sprite(Cutter(shape, false), CUTTER_SIZE, "cutter_" + shape.name));
        // At 1.15 times the cutter's size, about 2.4, the glow reaches out from behind it.
        data->m_moldGlowSprites.Add(pack.Sprite(Cutter(shape, true), CUTTER_SIZE * 1.15f, "cutter_glow_" + shape.name));
        data->m_cookies.Add(Eatable(pack, shape));
    }
    data->m_soundData = pack.Sounds({{"bgm_cookie", Sound(Tune::Kitchen).Louder(-MUSIC_UNDER_SOFT_LINES)}},
                                    {{"step", Effect::Pop},
                                     {"fall", Effect::Fall},
                                     {"lets help grandma", Effect::Chime},
                                     {"cookie run", Effect::Giggle},
                                     {"try to touch", Effect::Sparkle},
                                     {"spread", Effect::Squish},
                                     {"done spreading", Effect::Magic},
                                     {"stamp", Effect::Snap},
                                     {"check btn", Effect::Click},
                                     {"going down", Effect::Whoosh},
                                     {"into oven", Effect::Clang},
                                     {"close oven", Effect::Knock},
                                     {"in the oven", Effect::Fire},
                                     {"baked completed", Effect::Ding},
                                     {"transition", Effect::Whoosh},
                                     {"put down tray", Effect::Clang},
                                     {"cookie", Effect::Munch},
                                     {"done eating", Effect::Yum}});
    // This key also names a chime among the effects above, so consider both when renaming it.
    data->m_locSoundData = pack.Voices({{"lets help grandma", "Let's help Grandma bake some cookies!"}});
}

}
