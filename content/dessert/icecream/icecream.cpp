/*
 * Builds the ice cream game as a set of prepared node trees, with their pictures, touch areas,
 * sounds and animation states. The recipe at the end makes the root, the interface and the hints,
 * then fills the data asset with nine step templates and the sound tables. The cone is made in
 * steps 3, 4 and 5, the cup in steps 3, 6, 7 and 8. Names tie the parts together: many states are
 * called after a flavour, often through helpers of the game manager such as Game::PourState. Lists
 * filled by looping over Flavours() share its order, so one index means the same flavour in them.
 */
#include "content/dessert/icecream/icecream_art.h"
#include "content/dessert/shared_dessert.h"
#include "games/dessert/icecream/icecream_game_manager.h"

namespace Quorbel::Kit {
namespace {

using namespace Dessert;
using DessertKit::Topping;
using namespace IcecreamArt;
using Game = IcecreamGameManager;

// Where things stand, in world units. What the child touches keeps within x = ±4.8, for a square screen.
constexpr Vec2 BLENDER = {-3.1f, -0.4f};
// The columns below stand 1.95 apart, which leaves 0.2 between two buttons. The right column ends
// at 3.5 + 0.875 = 4.375, still within 4.8.
constexpr float BUTTON_SIZE = 1.75f;
// Matched by index with Flavours(), so there must be at least as many places as flavours; a
// seventh flavour would read past the end.
const List<Vec2> FLAVOUR_PLACES = {{-0.4f, 1.4f},  {1.55f, 1.4f},  {3.5f, 1.4f},
                                   {-0.4f, -0.9f}, {1.55f, -0.9f}, {3.5f, -0.9f}};
// The mixer's base hangs 1.95 below this point, at (-1.4, -1.75), which is exactly BLEND_BUTTON.
// Move the two together or the button leaves the base.
constexpr Vec2 MIXER = {-1.4f, 0.2f};
constexpr Vec2 BLEND_BUTTON = {-1.4f, -1.75f};
constexpr Vec2 TUB = {-1.57f, -2.5f}, CONE_JUG = {3.3f, 0.2f};
constexpr Vec2 CUP = {3.2f, -2.7f}, CUP_JUG = {-2.8f, 0.2f};
/// The jug pours from above and beside its target.
constexpr Vec2 POUR_FROM = {1.3f, 2.2f};
// In degrees. The jug, its stream and the ghost share it, so that the stream falls straight and
// the ghost shows the real pose.
constexpr float JUG_TILT = 70;
constexpr Vec2 MACHINE = {0.8f, 0.6f}, LEVER = {2.75f, 1.9f};
constexpr Vec2 FREEZE_BUTTON = {3.6f, -3.4f};
constexpr float FIRST_LINE_X = -3.3f;
// World height at which a scraped line ends. The lines are centred at y = 2, so offsets inside a
// line subtract 2 from it.
constexpr float LINE_BOTTOM = -0.4f;
constexpr Vec2 SCRAPE_CUP = {0, -3.3f};
constexpr Vec2 ICECREAM_AT = {0.9f, 0.7f};
/// The finished ice cream is shown at a hundredth of its scale, so what sits in it is a hundred times its size.
constexpr float HUNDRED = 100;
constexpr float BLEND_SECONDS = 3.3f, FREEZE_SECONDS = 3.3f, SOFT_SECONDS = 3;

// Gives the node a renderer with a place in the drawing order but no picture yet. The controllers
// get these as slots for a sprite that depends on the child's choice.
Node Blank(const Node& node, int order) {
    return node.With<SpriteRenderer>().Order(order);
}

// The hint.

Motion Tapping(Vec2 at) {
    const Vec2 from = at + Vec2(0.9f, -1);
    // Then puts motions one after another, while + elsewhere runs them side by side. The slide of
    // 0.01 seconds takes the hand back unseen, so that a round of 1.31 seconds starts again from
    // the lower right.
    return Slide(0.5f, from, at).Then(Squash(0.3f)).Then(Hold(0.5f)).Then(Slide(0.01f, at, from)).Loop().On("hand");
}

// Like Tapping but without the squash and with a rest of 1.6 seconds, so that it reads as press
// and hold.
Motion Holding(Vec2 at) {
    const Vec2 from = at + Vec2(0.9f, -1);
    return Slide(0.5f, from, at).Then(Hold(1.6f)).Then(Slide(0.01f, at, from)).Loop().On("hand");
}

// The hand comes in from the lower right in 0.4 seconds, then takes 1.4 for the drag itself, slow
// enough to show the path.
Motion Dragging(Vec2 from, Vec2 to) {
    return Slide(0.4f, from + Vec2(0.8f, -0.9f), from)
        .Then(Slide(1.4f, from, to))
        .Then(Hold(0.5f))
        .Then(Slide(0.01f, to, from))
        .Loop()
        .On("hand");
}

// The motions play on a child named "hand", so the hand is set up before the states that move it.
void Hints(const Node& tutorial) {
    DessertKit::Hand(tutorial);
    // The cup's jug comes from the left, so the x of POUR_FROM is mirrored for it. The drags end
    // at (-0.27, 3.3) for the cone and (1.9, 3.1) for the cup.
    const Vec2 coneFinger = TUB + POUR_FROM + Vec2(0, 3.6f), cupFinger = CUP + Vec2(-POUR_FROM.x, POUR_FROM.y + 3.6f);
    // The ends come from the same constants as the real objects, so a moved button takes its hint
    // along. The scratch starts where ScrapeStep puts the scoop and stops at the end of the first
    // line.
    tutorial.State("tutorial_select_fruit", Tapping(FLAVOUR_PLACES[0]))
        .State("tutorial_touch_blender", Holding(BLEND_BUTTON))
        .State("tutorial_cone_pour_milk", Dragging(CONE_JUG, coneFinger))
        .State("tutorial_cup_pour_milk", Dragging(CUP_JUG, cupFinger))
        .State("tutorial_lever", Tapping(LEVER))
        .State("tutorial_freeze", Holding(FREEZE_BUTTON))
        .State("tutorial_scratch", Dragging({FIRST_LINE_X, 4}, {FIRST_LINE_X, LINE_BOTTOM}));
}

// Step 1: the flavour.

Node SelectStep(Pack& pack) {
    const Node step = pack.Template("step_1_select").With<Icecream_StepEvents>();
    step.Plays(Sound(Silence(0.4f)).Then("Which flavour would you like?"));
    // The hold outlasts the event by 0.1 seconds, so that the event falls inside the state. Keep
    // that margin when changing either time.
    step.StartState("intro", Hold(1.6f).Event(1.5f, "ShowSelectTuto"));

    const Node blender = step.Child("img_blender").At(BLENDER);
    blender.Child("base").At(0, -1.9f).Picture(BlenderBase(), 3).Order(6);
    const Node jar = blender.Child("jar").At(0, 0.4f).Picture(BlenderJar(), 4).Order(8);
    // The fruit is ordered in front of the jar, 9 over 8, and stays hidden until the state of its
    // flavour shows it.
    for (const Flavour& flavour : Flavours()) {
        const std::string fruit = "fruit_" + flavour.name;
        blender.Child(fruit).At(0, -0.4f).Picture(Art(flavour.fruit), 1.8f).Order(9).Hidden();
        // The fruit drops in from 3 above during 0.45 seconds, and the jar starts to wobble at
        // 0.4, just as the fruit arrives.
        blender.State("select_" + flavour.name,
                      Show(fruit) + SlideIn(0.45f, {0, 3}).On(fruit) + Wobble(0.5f).Delay(0.4f).On("jar"));
    }
    (void)jar;

    const Node buttons = step.Child("TouchRecieverContainer");
    for (int i = 0; i < Flavours().Count(); ++i) {
        const Flavour& flavour = Flavours()[i];
        const Node button = buttons.Child("select_" + flavour.name).At(FLAVOUR_PLACES[i]);
        // The halo is half as large again as the button and lies one order behind it, so that a
        // rim shows around it. Its tint has no alpha at rest; the glow state raises it and takes
        // it back within 1.1 seconds.
        button.Child("glow")
            .Picture(Art::Glow(0xfff27a), BUTTON_SIZE * 1.5f)
            .Order(9)
            .Tint({0xffffff, 0})
            .State("02_select_glow", Alpha(0.4f, 0, 1).Then(Hold(0.3f)).Then(Alpha(0.4f, 1, 0)))
            .State("New State", Hold(0.1f));
        button.Picture(FlavourButton(flavour), BUTTON_SIZE, "btn_" + flavour.name).Order(10);
        // The radius is half the picture's size, 0.875, so neighbouring touch areas do not
        // overlap.
        button.CircleTrigger(BUTTON_SIZE / 2).Touchable();
    }
    return step;
}

// Step 2: the blend.

Node BlendStep(Pack& pack) {
    const Node step = pack.Template("step_2_blend");
    const auto controller = step.Add<Icecream_ObjController>();
    const Node mixer = step.Child("img_blender_mix").At(MIXER);
    mixer.Child("base").At(0, -1.95f).Picture(BlenderBase(), 3.4f).Order(6);
    mixer.Child("jar").At(0, 0.5f).Picture(BlenderJar(), 4.6f).Order(9);
    // Adds one state per flavour in which the fruit shrinks away while its mix fades in, both over
    // BLEND_SECONDS.
    for (const Flavour& flavour : Flavours()) {
        const std::string mix = "mix_" + flavour.name, fruit = "fruit_" + flavour.name;
        // Same place and size as the jar, and drawn on the same 1.6 by 2.4 frame, so the mix sits
        // inside the glass. Changing one of the pair means changing the other.
        mixer.Child(mix).At(0, 0.5f).Picture(Mix(flavour), 4.6f).Order(10).Hidden();
        mixer.Child(fruit).At(0, -0.2f).Picture(Art(flavour.fruit), 1.8f).Order(11).Hidden();
        // Both parts last 3.3 seconds, 11 x 0.3 for the jar and 6 x 0.55 for the whole mixer, so
        // they stop together with the fade.
        const Motion churn = Shake(0.3f, 0.06f).Repeat(11).On("jar") + Sway(0.55f, 4).Repeat(6);
        // The name comes from the manager's own helper, so that the state and the code that asks
        // for it cannot drift apart in spelling.
        mixer.State(Game::BlendState(flavour.name), Show(mix) + Show(fruit) + FadeIn(BLEND_SECONDS).On(mix) +
                                                        Shrink(BLEND_SECONDS).On(fruit) + churn + Hold(BLEND_SECONDS));
    }
    // Both pictures have the same size, so swapping them does not make the button jump.
    controller->btn_up = pack.Sprite(BlenderButton(false), 1.5f, "btn_up");
    controller->btn_press = pack.Sprite(BlenderButton(true), 1.5f, "btn_down");
    const Node button = step.Child("button_on").At(BLEND_BUTTON).Picture(controller->btn_up).Order(12);
    button.CircleTrigger(0.8f).Touchable();
    // The picture sits on the button node itself and not on a child, so the node given to the
    // controller is the one that shows btn_up.
    controller->blenderBtnSR = button;

    const Node guide = step.Child("guide").At(3.6f, -1.4f);
    guide.Character(Figure(Who::Bear).Hat(Hats::Cook()).Wearing(Inks::WHITE), 4.6f)
        .Order(4)
        .Acts({{"idle", Act::Talk}});
    // The bubble holds a small copy of the unpressed button, which tells a child who cannot read
    // what to press.
    const Node bubble = step.Child("img_talk_gvt").At(3.4f, 2.6f).Picture(Art::Bubble(2.6f, 2.2f, 0.3f), 2.6f).Order(5);
    bubble.Child("button").At(0, 0.15f).Picture(BlenderButton(false), 1).Order(6);
    bubble.Idle(Bob(2.5f, 0.1f));
    return step;
}

// Step 3: the pour.

/// A jug that tilts and pours, `side` 1 for pouring to the right.
Node PouringJug(const Node& jug, float side, bool cup, const Ref<Icecream_ObjController>& controller) {
    // Jug() is drawn with its spout on the right, so it is mirrored for pouring to the left.
    const Art glass = side > 0 ? Jug() : Jug().FlippedX();
    jug.Child("glass").Picture(glass, 2.4f).Order(16);
    // Starts with the first flavour's milk as a stand-by picture. The controller gets this node,
    // and the recipe fills listMilkBody with the milk of each flavour at the same size of 2.4.
    const Node milk =
        jug.Child("milk").Picture(side > 0 ? JugMilk(Flavours()[0]) : JugMilk(Flavours()[0]).FlippedX(), 2.4f);
    milk.Order(17);
    controller->milkBody = milk;
    const Vec2 spout = {side * 0.84f, 1.02f};
    for (const Flavour& flavour : Flavours()) {
        const std::string stream = "stream_" + flavour.name;
        // The stream is drawn 2 high around its middle. Moving it down by 1 puts its upper end at
        // the spout, so that it turns and grows from there.
        jug.Child(stream).At(spout).Picture(Stream(flavour).Moved({0, -1}), 2.4f).Order(14).Hidden();
        // For side 1 the jug turns to -70, clockwise, and for side -1 to 70.
        const Motion tilt = Turn(0.5f, 0, -side * JUG_TILT);
        // The stream is a child of the jug and inherits its tilt, so it is turned back by the same
        // angle: -70 + 70 = 0, straight down. The delay equals the time of the tilt, and the
        // stream then lengthens over 0.3 seconds.
        const Motion flow =
            (Show(stream) + Turn(0.01f, 0, side * JUG_TILT).On(stream) + Scale(0.3f, {1, 0}, {1, 1}).On(stream))
                .Delay(0.5f);
        // The jug tilts until 0.5, stays until 2.7 and is upright again at 3.2. The stream is
        // hidden at 0.5 + 0.3 + 2 = 2.8, just after the jug starts back.
        jug.State(Game::PourState(flavour.name, cup),
                  tilt.Then(Hold(2.2f)).Then(Turn(0.5f, -side * JUG_TILT, 0)) + flow.Then(Hold(2)).Then(Hide(stream)));
    }
    return jug;
}

/// A faint tilted jug where the jug pours from, so that the child sees where to bring it.
void PourGhost(const Node& ghost, float side) {
    // Uses the glass, size and angle of PouringJug, so that the jug covers the ghost when it is
    // held in the right place.
    const Art glass = side > 0 ? Jug() : Jug().FlippedX();
    ghost.Turned(-side * JUG_TILT)
        .Picture(glass.Silhouette({0xffffff, 0.55f}).Outlined({0xff8fb6, 0.8f}, 0.04f), 2.4f)
        .Order(5)
        .Idle(Twinkle(1.4f, 0.5f));
}

// Holds two complete scenes, one for the cone and one for the cup. Both start hidden, so one of
// them has to be shown before there is anything to drag.
Node PourStep(Pack& pack, const Ref<Game>& game) {
    const Node step = pack.Template("step_3_pour");
    step.Plays(Sound(Silence(0.6f)).Then("Drag the jug and pour it in!"));

    const Node cone = step.Child("cone_set").Hidden();
    const Node coneJug = cone.Child("ani_blender").At(CONE_JUG);
    // The cone's jug stands on the right and pours to the left. Its controller, touch area and
    // pouring states share one node.
    PouringJug(coneJug, -1, false, coneJug.Add<Icecream_ObjController>());
    coneJug.CircleTrigger(0.8f).Touchable();
    cone.Child("img_shadow").At(CONE_JUG + Vec2(0, -1.35f)).Picture(GroundShadow(), 2).Order(3);
    const Node tub = cone.Child("tub").At(TUB);
    tub.Child("img_tub_glow").Picture(Art::Glow(0xfff27a), 3.6f).Order(4).Idle(Twinkle(1.2f, 0.4f));
    tub.Child("bowl").Picture(Tub(), 2.6f).Order(6);
    for (const Flavour& flavour : Flavours()) {
        const std::string milk = "milk_" + flavour.name;
        tub.Child(milk).At(0, 0.3f).Picture(TubMilk(flavour), 2.2f).Order(7).Hidden();
        // The delay of 0.8 seconds covers the tilt and the growing of the stream. Counted from the
        // same start as the pour, the tub is full at 2.6, before the jug turns back at 2.7.
        tub.State(Game::FillState(flavour.name, false), (Show(milk) + Scale(1.8f, 0.2f, 1).On(milk)).Delay(0.8f));
    }
    // The area the jug has to reach, 1.3 square around (-0.27, -0.3) in the world. The ghost
    // stands on the same point, so keep them together.
    tub.Child("target").At(POUR_FROM).Trigger({1.3f, 1.3f});
    PourGhost(tub.Child("ghost").At(POUR_FROM), -1);
    cone.Child("machine").At(TUB + Vec2(0, 3.9f)).Picture(Machine(), 4.2f).Order(2);
    // The animator is off, so the star stands still until something switches it on.
    cone.Child("img_machine_star")
        .At(TUB + Vec2(0.9f, 5.2f))
        .Picture(Art::Star(Inks::GOLD).Outlined(Inks::WHITE, 0.06f), 0.9f)
        .Order(3)
        .StartState("shine", Spin(1.2f) + Pulse(0.6f).Loop())
        .Get<Animator>()
        ->SetEnabled(false);

    const Node cup = step.Child("cup_set").Hidden();
    const Node holder = cup.Child("img_blender").At(CUP_JUG);
    // Unlike the cone's, this jug splits the work: the pouring states are on the child "jug",
    // while the controller and the touch area are on the holder. Code that plays a state has to go
    // to the right one of the two.
    PouringJug(holder.Child("jug"), 1, true, holder.Add<Icecream_ObjController>());
    holder.CircleTrigger(0.8f).Touchable();
    const Node paperCup = cup.Child("cup").At(CUP);
    paperCup.Child("back").Picture(PaperCup(), 2.6f).Order(6);
    for (const Flavour& flavour : Flavours()) {
        const std::string milk = "milk_" + flavour.name;
        paperCup.Child(milk).At(0, 0.55f).Picture(TubMilk(flavour), 2.2f).Order(7).Hidden();
        paperCup.State(Game::FillState(flavour.name, true), (Show(milk) + Scale(1.8f, 0.2f, 1).On(milk)).Delay(0.8f));
    }
    // POUR_FROM with x mirrored, since this jug comes from the left: (1.9, -0.5) in the world.
    paperCup.Child("target").At(-POUR_FROM.x, POUR_FROM.y).Trigger({1.3f, 1.3f});
    PourGhost(paperCup.Child("ghost").At(-POUR_FROM.x, POUR_FROM.y), 1);
    cup.Child("img_shadow").At(CUP_JUG + Vec2(0, -1.35f)).Picture(GroundShadow(), 2).Order(3);
    (void)game;
    return step;
}

// Step 4: the lever, for the cone.

Node Swirl(const Node& parent, const Flavour& flavour, float width) {
    // Keeps the tiers as separate nodes so that LeverStep can pop them in one by one through the
    // names "tier_0" to "tier_2" and "tip". It is returned hidden, and a caller that wants it at
    // once has to undo that.
    const Node swirl = parent.Child("swirl_" + flavour.name).Hidden();
    // Heights scale with the width: for 1.7 the tiers sit at about -0.6, -0.09 and 0.43, with the
    // tip at 0.85. A higher tier has a higher order and covers the top of the one below.
    for (int tier = 0; tier < 3; ++tier)
        swirl.Child(Format("tier_{}", tier))
            .At(0, width * (-0.35f + 0.3f * float(tier)))
            .Picture(SoftTier(flavour, tier), width)
            .Order(21 + tier);
    swirl.Child("tip").At(0, width * 0.5f).Picture(SoftTip(flavour), width).Order(24);
    return swirl;
}

Node LeverStep(Pack& pack) {
    const Node step = pack.Template("step_4_lever");
    step.Plays(Sound(Silence(0.6f)).Then("Pull the lever!"));
    const Node lever = step.Child("lever").At(LEVER);
    // An empty pivot. The pictures hang 0.6 above it, so turning the arm swings the lever about
    // its foot and carries the glow along.
    const Node arm = lever.Child("arm");
    arm.Child("handle").At(0, 0.6f).Picture(Lever(false), 2.2f).Order(12);
    arm.Child("lever_glow")
        .At(0, 0.6f)
        .Picture(Lever(true), 2.4f)
        .Order(11)
        .StartState("glow", Twinkle(0.8f, 0.3f).Loop());
    lever.StartState("ani_lever_highlight", Pulse(0.8f, 1.08f).Loop().On("arm"))
        .State("ani_lever", TurnTo(0.35f, -55).On("arm"));
    // Raised by 0.7 to lie over the knob. It belongs to the lever and not to the arm, so it stays
    // put when the arm swings.
    lever.CircleTrigger(0.85f, {0, 0.7f}).Touchable();

    const Node machine = step.Child("machine").At(MACHINE);
    machine.Child("body").Picture(Machine(), 5.4f).Order(10);
    // The holder is drawn in front of the cone, 19 over 18, so that the cone seems to stand in it.
    // The swirl starts at 21, in front of both.
    machine.Child("holder").At(0, -2.55f).Picture(ConeHolder(), 2).Order(19);
    machine.Child("cone").At(0, -2.2f).Picture(WaffleCone(), 1.9f).Order(18);
    for (const Flavour& flavour : Flavours()) {
        const std::string swirl = "swirl_" + flavour.name;
        Swirl(machine, flavour, 1.7f).At(0, -0.8f);
        Motion grow = Show(swirl);
        // The tiers start at 0.2, 1.0 and 1.8 seconds, from the bottom up, and the tip follows at
        // 2.6.
        for (int tier = 0; tier < 3; ++tier)
            grow = grow + Pop(0.45f).Delay(0.2f + 0.8f * float(tier)).On(Format("{}/tier_{}", swirl, tier));
        grow = grow + Pop(0.4f).Delay(2.6f).On(swirl + "/tip");
        machine.State(Game::SoftState(flavour.name), grow + Hold(SOFT_SECONDS));
    }
    DessertKit::Customers(step, {-3.7f, -1.6f}, 4.2f);
    return step;
}

// Step 6: the freezer, for the cup.

Node FreezeStep(Pack& pack) {
    const Node step = pack.Template("step_6_freeze");
    step.Plays(Sound(Silence(0.6f)).Then("Hold the button to freeze it!"));
    const Node mix = step.Child("freeze_mix").At(0, 1.6f);
    for (const Flavour& flavour : Flavours()) {
        const std::string liquid = "liquid_" + flavour.name, frozen = "frozen_" + flavour.name;
        mix.Child(liquid).Picture(Slab(flavour, false), 7).Order(6).Hidden();
        mix.Child(frozen).Picture(Slab(flavour, true), 7).Order(7).Hidden();
        // The frozen slab fades in over the liquid one, which stays visible beneath it. They share
        // place, size and shape, so the child sees frost forming and no second slab.
        mix.State(Game::FreezeState(flavour.name),
                  Show(liquid) + Show(frozen) + FadeIn(FREEZE_SECONDS).On(frozen) + Hold(FREEZE_SECONDS));
    }
    const Node freezer = step.Child("freezer").At(0, 1.6f);
    freezer.Child("tray").Picture(Tray(), 7.8f).Order(4);
    freezer.Child("box").At(0, -3.3f).Picture(Freezer(), 8).Order(3);
    freezer.Child("frost").At(0, 0).Falling({"snowflake"}, {7, 4}, 0.6f);
    // Shakes the tray alone; the slab belongs to freeze_mix and keeps still.
    freezer.StartState("cold", Shake(0.25f, 0.03f).Loop().On("tray"));
    const Node button = step.Child("btn_freeze").At(FREEZE_BUTTON).Picture(FreezerButton(), 1.6f).Order(12);
    button.CircleTrigger(0.8f).Touchable();
    return step;
}

// Step 7: scraping four lines into two scoops.

Node ScrapeStep(Pack& pack) {
    const Node step = pack.Template("step_7_scrape");
    step.Plays(Sound(Silence(0.6f)).Then("Scrape the ice cream into rolls!"));
    const auto controller = step.Add<Icecream_ObjController>();
    const Node block = step.Child("block").At(0, 1.9f);
    controller->frozneIcecreamBack = Blank(block.Child("tray"), 4);
    controller->frozneIcecream = Blank(block.Child("slab"), 5);
    // The four lists grow together, one entry per flavour, so a single flavour index picks a
    // matching tray, slab, scoop and curl. The tray looks the same for each flavour but still
    // needs its entry.
    for (const Flavour& flavour : Flavours()) {
        controller->listFrozenIceceamBack.Add(pack.Sprite(Tray(), 9.4f, "tray_" + flavour.name));
        controller->listFrozenIceceam.Add(pack.Sprite(Slab(flavour, true), 8.4f, "slab_" + flavour.name));
        controller->listScoopIcecreamSP.Add(pack.Sprite(Scoop(flavour), 1.7f, "scoop_" + flavour.name));
        controller->listScoopSmallIcecreamSP.Add(pack.Sprite(Curl(flavour), 1, "curl_" + flavour.name));
    }
    step.Child("MaskParent");
    // The count and the spacing come from the controller, so that the layout agrees with the
    // numbers its code uses.
    for (int i = 0; i < Icecream_ObjController::SCOOP_LINES; ++i) {
        const float x = FIRST_LINE_X + Icecream_ObjController::LINE_SPACING * float(i);
        const Node line = step.Child(Format("line_{}", i)).At(x, 2).Hidden();
        line.Child("guide").Picture(IcecreamArt::Line(), 4.6f).Order(7);
        // Centred at y = 2 and 4.8 high, it runs from 4.4 down to -0.4, which is LINE_BOTTOM.
        line.Trigger({0.6f, 4.8f});
        // The position is relative to the line: -0.4 - 2 = -2.4, which is -0.4 in the world, at
        // the foot of the line.
        line.Child("LineEnd").At(0, LINE_BOTTOM - 2).Trigger({1.2f, 0.4f});
        controller->listScoopLine.Add(line);
        const Node curl = step.Child(Format("curl_{}", i)).At(x, LINE_BOTTOM - 0.3f);
        controller->listScoopSmallIcecreamSR.Add(Blank(curl, 9));
        // Switches off the renderer and leaves the node unhidden, so the curl is shown later by
        // enabling its renderer.
        curl.Get<SpriteRenderer>()->SetEnabled(false);
    }
    const Node cup = step.Child("Cup").At(SCRAPE_CUP);
    cup.Child("back").Picture(PaperCup(), 2.6f).Order(10);
    for (const Vec2 at : {Vec2(-0.45f, 0.95f), Vec2(0.45f, 1.15f)})
        controller->listScoopIcecreamSR.Add(Blank(cup.Child("scoop").At(at).Hidden(), 11));

    // Starts at the top of the first line, inside that line's trigger, which reaches up to 4.4.
    const Node scoop = step.Child("scoop").At(FIRST_LINE_X, 4);
    scoop.Child("mark").Picture(Art::Oval(0.7f, 0.22f, {0x3a2050, 0.05f}, Finish::Flat), 0.7f).Order(6).Hidden();
    scoop.Child("tool").At(0.5f, 0.5f).Picture(Art("spoon").Rotated(-35), 2.2f).Order(20);
    scoop.CircleTrigger(0.8f).Touchable().With<Icecream_ScoopController>();
    return step;
}

// Steps 5 and 8: the decoration, on two shelves.

List<Topping> Decorations() {
    return {{"sprinkles", Sprinkles()},
            {"cherry", Art("cherries")},
            {"cookie", Art("cookie")},
            {"candy", Art("candy")},
            {"star", Art::Star(Inks::GOLD).Outlined(Inks::WHITE, 0.05f)},
            {"heart", Art::Heart(0xff5b7f).Outlined(Inks::WHITE, 0.05f)}};
}

// These names must differ from those in Decorations(), because Shelf names the sprites of both
// lists "on_" plus the name.
List<Topping> Syrups() {
    const List<std::pair<std::string, Ink>> sauces = {{"chocolate", 0x5a3220}, {"strawberry", 0xe8355a},
                                                      {"caramel", 0xd98a2b},   {"blueberry", 0x5a5fd6},
                                                      {"mint", 0x3fbf8a},      {"honey", 0xf2b81f}};
    List<Topping> syrups;
    for (const auto& [name, ink] : sauces)
        syrups.Add({name, Syrup(ink)});
    return syrups;
}

Node Shelf(Pack& pack, const Node& step, const std::string& name, const List<Topping>& toppings,
           Icecream_DecoController::DecoType type, const Ref<Icecream_ObjController>& controller) {
    const Node shelf = step.Child(name).OverlayCanvas(12);
    shelf.Child("panel").Anchor(Align::BOTTOM).At(0, 175).Panel(1560, 310, {0xfff6fa, 0.95f}).Untouchable();
    // Six slots of 230 with five gaps of 20 take 1480 of the 1500. A seventh topping would need
    // 1730 and no longer fit.
    const Node row = shelf.Child("row").Anchor(Align::BOTTOM).At(0, 175).Size(1500, 260).InRow(20);
    const Ref<Sprite> slot = pack.UiSprite(Slot(), 230, "slot_press");
    // A sauce spreads over the whole top of the ice cream, so it is about twice the size of a
    // single topping.
    const float decoSize = type == Icecream_DecoController::DecoType::deco ? 1.3f : 2.7f;
    for (const Topping& topping : toppings) {
        const Node item = row.Child(topping.name).Size(230, 230).Picture(slot);
        item.Child("picture").Picture(topping.picture, 190).Untouchable();
        const Node glow = item.Child("glow").Picture(Art::Ring(0xfff27a, 0.1f), 250).Untouchable();
        // With no alpha and its animator off, the ring stays unseen until the controller starts it
        // through listDecoGlowAnim.
        glow.Get<Image>()->color.a = 0;
        glow.State("02_glow", Alpha(0.4f, 0, 1).Then(Hold(0.2f)).Then(Alpha(0.4f, 1, 0)));
        glow.Get<Animator>()->SetEnabled(false);
        controller->listDecoGlowAnim.Add(glow.Get<Animator>());

        const auto deco = item.Add<Icecream_DecoController>();
        deco->decoType = type;
        deco->decoName = topping.name;
        deco->decoSP = pack.Sprite(topping.picture, decoSize, "on_" + topping.name);
        const auto events = item.Add<PointerEvents>();
        // One touch does two things: it starts the topping's own drag or choice and also tells the
        // controller to end the scroll hint.
        events->onDown.Bind(deco, "OnBegin");
        events->onDown.Bind(controller, "DisableScrollAnim");
        controller->listDecoCtrl.Add(deco);
    }
    return shelf;
}

Node IcecreamTemplate(Pack& pack, const Flavour& flavour, bool cup) {
    const Node icecream = pack.Template(Format("icecream_{}_{}", cup ? "cup" : "cone", flavour.name)).Scaled(HUNDRED);
    if (!cup) {
        icecream.Child("cone").At(0, -1.3f).Picture(WaffleCone(), 2.9f).Order(20);
        // Swirl returns its node hidden for the lever step; here the ice cream is finished and has
        // to show.
        Swirl(icecream, flavour, 2.3f).At(0, 0.55f).Hidden(false);
        return icecream;
    }
    // The scoops lie behind the cup, 20 against 21, and the band repeats the rim in front at 22.
    // Syrup at 26 and topping at 27 come on top.
    icecream.Child("cup").At(0, -1.3f).Picture(PaperCup(), 2.6f).Order(21);
    icecream.Child("scoop_left").At(-0.5f, 0.1f).Picture(Scoop(flavour), 2.1f).Order(20);
    icecream.Child("scoop_right").At(0.45f, 0.45f).Picture(Scoop(flavour), 2.1f).Order(20);
    icecream.Child("band").At(0, -0.52f).Picture(CupFront(), 2.6f).Order(22);
    return icecream;
}

Node DecoStep(Pack& pack, const std::string& name, bool cup) {
    const Node step = pack.Template(name);
    const auto controller = step.Add<Icecream_ObjController>();
    step.StartState("intro", Hold(0.6f).Event(0.5f, "PlayDecoGlow"));

    step.Child("stand").At(ICECREAM_AT + Vec2(0, -2.4f)).Picture(Plate(), 3.4f).Scaled({1, 0.35f}).Order(3);
    // The scale of 0.01 cancels the HUNDRED of the templates placed in it: 0.01 x 100 = 1. Change
    // both or neither.
    const Node parent = step.Child("icecream_parent").At(ICECREAM_AT).Scaled(0.01f).Group(20);
    parent.Get<SortingGroup>()->SetEnabled(false);
    const Vec2 syrupAt = cup ? Vec2(0, 0.85f) : Vec2(0, 0.75f), decoAt = cup ? Vec2(0, 1.5f) : Vec2(0, 1.75f);
    // Position and scale are both multiplied by HUNDRED to undo the parent's scale. The cone's
    // topping at 1.75 is stored as 175 and appears at 1.75 again.
    controller->syrup = Blank(parent.Child("syrup").At(syrupAt * HUNDRED).Scaled(HUNDRED), 26);
    controller->deco = Blank(parent.Child("deco").At(decoAt * HUNDRED).Scaled(HUNDRED), 27);
    for (const Flavour& flavour : Flavours())
        controller->listIcecreamPrefab.Add(IcecreamTemplate(pack, flavour, cup));

    // Build this shelf before the syrups. Both add to the same controller lists, so entries 0 to 5
    // are toppings and 6 to 11 are sauces.
    const Node decoShelf =
        Shelf(pack, step, "shelf_deco", Decorations(), Icecream_DecoController::DecoType::deco, controller);
    decoShelf.Plays(Sound(Silence(0.8f)).Then("Pick a topping, then press the check!"));
    const Node syrupShelf =
        Shelf(pack, step, "shelf_syrup", Syrups(), Icecream_DecoController::DecoType::syrup, controller);
    syrupShelf.Hidden().Plays(Sound(Silence(0.3f)).Then("Now add some yummy sauce!"));

    const Node hint = decoShelf.Child("scroll_hint");
    controller->m_finger =
        hint.Child("tutorial_icecream").At(-560, 130).Picture(PointingHand(), 200).Untouchable().Hidden();
    // At x = -625 the ring surrounds the first slot: the row is 1480 wide, so its left edge is at
    // -740 and the first centre 115 further in.
    controller->m_button =
        hint.Child("btn_hint").At(-625, 175).Picture(Art::Ring(Inks::WHITE, 0.12f), 250).Untouchable().Hidden();
    hint.StartState(
        "show", (Show("tutorial_icecream") + Show("btn_hint") +
                 (Slide(0.5f, {90, -110}, {0, 0}).Then(Squash(0.3f)).Then(Hold(0.6f))).Loop().On("tutorial_icecream") +
                 Pulse(0.7f).Loop().On("btn_hint")));
    controller->m_scrollAnim = hint.Get<Animator>();
    controller->m_scrollAnim->SetEnabled(false);

    DessertKit::Customers(step, {-3.9f, -1.4f}, 4.2f);
    return step;
}

// The recipe.

RECIPE("lb_dessert_icecream") {
    const Node root = pack.Controller().Touches();
    root.Backdrop(Theme::Shop);
    const auto game = root.Add<Game>();
    const DessertKit::DessertUi ui = DessertKit::Interface(root, Art("ice-cream"));
    Hints(ui.tutorial);
    // Taken after Hints, which puts the states on this node.
    game->tutorialAnim = ui.tutorial.Get<Animator>();
    // Same size as the flavour buttons, so it can take the place of one without a jump.
    game->emptyPlate = pack.Sprite(Plate(), BUTTON_SIZE, "btn_press");

    auto data = pack.Asset<IceCreamData>("dessert_icecream_1");
    // The place in the list is the step's number, and step_0 is an empty template that keeps the
    // count right. Braces build their entries from left to right, so the templates are also made
    // in this order.
    data->stepObjs = {pack.Template("step_0"), SelectStep(pack), BlendStep(pack),
                      PourStep(pack, game),    LeverStep(pack),  DecoStep(pack, "step_5_deco_cone", false),
                      FreezeStep(pack),        ScrapeStep(pack), DecoStep(pack, "step_8_deco_cup", true)};
    for (const Flavour& flavour : Flavours())
        data->listMilkBody.Add(pack.Sprite(JugMilk(flavour), 2.4f, "milk_" + flavour.name));

    // The game plays its music at 0.125 of its level, more than the tune's peaks leave room for.
    const Sound KITCHEN_MUSIC = Sound(Tune::Kitchen).Softened(4).Louder(MusicMakeUp(0.125f));
    // The first list holds the music and the second the effects. The names are the keys of the
    // sounds, so keep their spelling, spaces included.
    data->m_soundData = pack.Sounds({{"icecream bgm", KITCHEN_MUSIC}}, {{"topping applied", Effect::Pop},
                                                                        {"blender on", Effect::Click},
                                                                        {"blender", Effect::Motor},
                                                                        {"select completed", Effect::Chime},
                                                                        {"pouring milk", Effect::Pour},
                                                                        {"pour", Effect::Pour},
                                                                        {"icecream_try to touch", Effect::Magic},
                                                                        {"icecream machine", Effect::Squish},
                                                                        {"freezing", Effect::Sizzle},
                                                                        {"scratch", Effect::Scrub},
                                                                        {"scoop cup", Effect::Drop}});
    // One fixed instruction, followed by a spoken name for each flavour under a key such as
    // "10.icecream_mint".
    SoundList voices = {{"10.icecream_turn on the blender", "Hold the button to turn on the blender!"}};
    for (const Flavour& flavour : Flavours())
        voices.push_back({"10.icecream_" + flavour.name, flavour.spoken});
    data->m_locSoundData = pack.Voices(voices);
    data->common_Data = DessertKit::CommonData(pack);
}

}
}
