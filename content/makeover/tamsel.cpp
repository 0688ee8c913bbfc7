/*
 * Builds the whole makeover of Tamsel in code: his pictures, one figure for each part of the game,
 * the stages with their tools and buttons, and the sounds and spoken lines. The recipe at the end
 * makes the root and the game manager, then calls the builders, which hide what they make and
 * store it in the manager's fields. Figures and stages are separate nodes beneath the root. The
 * hair stage must be built before the dressed figure, which borrows the hair sprites that stage
 * puts into the manager.
 */
#include "content/makeover/shared_bathroom.h"
#include "content/makeover/shared_dino.h"
#include "content/makeover/shared_sounds.h"
#include "games/makeover/tamsel/tamsel_game_manager.h"

namespace Quorbel::Kit {
namespace {

using namespace Dev;
using namespace MakeoverContent;

/// Tamsel's fur, as the game tints it when he is dry: his pictures are drawn pale and take it from their renderer.
constexpr Ink FUR = 0x27bf97;
// This BELLY hides the one of the same name in MakeoverContent: code in this unnamed namespace
// finds the nearer one first.
constexpr Ink PALE = 0xf4fbf8, PALE_SHADE = 0xd2e6df, BELLY = 0xfff4d6, NOSE = 0x2f5d55;
/// The seven hair colours, in the order of the colour buttons.
const Ink HAIR[] = {0x27bf97, 0xff4077, 0xffbb33, 0x9c57ff, 0xff982a, 0x474ff4, 0xff85d6};
// How far below its grip a washing tool works. The shampoo's triggers and foam and the shower's
// triggers are all placed by it, so they move together.
constexpr float TOOL_REACH = 220;

/// The round head, drawn pale for the fur colour to tint.
Art HeadArt() {
    // The ears go first so that the head covers their roots.
    return Sketch(4, 3.6f)
        .Pen(PALE_SHADE, 0.1f)
        .Oval(-1.55f, 0.9f, 0.9f, 1.2f, PALE)
        .Oval(1.55f, 0.9f, 0.9f, 1.2f, PALE)
        .Oval(0, 0, 3.8f, 3.3f, PALE)
        .Pen(Inks::NONE, 0)
        .Oval(-1.55f, 0.9f, 0.45f, 0.7f, 0xffd1dc)
        .Oval(1.55f, 0.9f, 0.45f, 0.7f, 0xffd1dc)
        .Done();
}

/// The friendly face on the head: big eyes, a little nose and a smile. It keeps its own colours.
Art FaceArt() {
    // The pupils sit 0.08 nearer the middle than the whites, which makes the eyes look at the
    // viewer. Both highlights are shifted 0.1 to the right of their pupils, as from one light.
    return Sketch(3, 1.8f)
        .Dot(-0.7f, 0.3f, 0.78f, Inks::WHITE)
        .Dot(0.7f, 0.3f, 0.78f, Inks::WHITE)
        .Dot(-0.62f, 0.26f, 0.5f, 0x25303a)
        .Dot(0.62f, 0.26f, 0.5f, 0x25303a)
        .Dot(-0.52f, 0.4f, 0.16f, Inks::WHITE)
        .Dot(0.72f, 0.4f, 0.16f, Inks::WHITE)
        .Oval(0, -0.2f, 0.36f, 0.24f, NOSE)
        .Line("M-.4-.45Q0-.85 .4-.45", NOSE, 0.1f)
        .Oval(-1.15f, -0.35f, 0.5f, 0.3f, {0xff8fa8, 0.6f})
        .Oval(1.15f, -0.35f, 0.5f, 0.3f, {0xff8fa8, 0.6f})
        .Done();
}

// Pale like the head, for the same tint. Arms and feet are drawn before the trunk, which covers
// where they join it.
Art BodyArt() {
    return Sketch(3.4f, 3)
        .Pen(PALE_SHADE, 0.1f)
        .Oval(-1.35f, 0.1f, 0.7f, 1.4f, PALE)
        .Oval(1.35f, 0.1f, 0.7f, 1.4f, PALE)
        .Oval(-0.7f, -1.25f, 1, 0.6f, PALE)
        .Oval(0.7f, -1.25f, 1, 0.6f, PALE)
        .Oval(0, 0, 2.8f, 2.8f, PALE)
        .Done();
}

/// A lock of hair: a soft flame of fur. `lean` bends it to a side.
Art TuftArt(Ink ink, float lean) {
    // Only the tip and one control point follow `lean`; the root stays from -0.7 to 0.7. A lean of
    // 0.6 puts the tip at x = 0.18, and -0.6 puts it at -0.18.
    return Sketch(1.6f, 1.8f)
        .Pen(Ink(ink).Darker(0.25f), 0.08f)
        .Path(Format("M-.7-.8Q-.8 .2 {} .85Q{} .3 .7-.8z", 0.3f * lean, 0.5f + 0.2f * lean), ink)
        .Pen(Inks::NONE, 0)
        .Oval(-0.2f, -0.1f, 0.25f, 0.7f, {0xffffff, 0.35f})
        .Done();
}

/// Where Tamsel's parts sit, in his own units for a figure of `size` from feet to hair.
struct Places {
    // Each place and size below is a share of this, so figures of different sizes keep the same
    // proportions.
    float size;
    Vec2 head() const { return {0, 0.2f * size}; }
    Vec2 body() const { return {0, -0.25f * size}; }
    // Part 0 is the middle lock, 1 the left and 2 the right; no other index is valid. For a size
    // of 620 the middle lock sits at (0, 310) and the left one at about (-105, 279).
    Vec2 tuft(int part) const {
        const float x[] = {0, -0.17f, 0.17f};
        const float y[] = {0.5f, 0.45f, 0.45f};
        return {x[part] * size, y[part] * size};
    }
    float tuftSize() const { return 0.26f * size; }
};

/// Tamsel's clips: a hello, an idle that breathes, a curious look, a wet and a dry look and a shiver under the dryer.
void Clips(const Node& tamsel) {
    // The idles, the greeting and the shiver under the dryer loop until another state takes over.
    // The curious look and the hops play once.
    const Motion idle = Breathe(2.4f, 0.03f).Loop();
    tamsel.StartState("tamsel_idle", idle)
        .State("tamsel_idle_water", Breathe(1.6f, 0.02f).Loop())
        .State("hi", Wobble(0.8f, 8).Loop())
        .States({"tamsel_curious", "tamsel_curious_water"}, Sway(0.8f, 9))
        .States({"tamsel_dry_L_01", "tamsel_dry_R_01"}, Shake(0.3f, 0.05f).Loop())
        .States({"tamsel_dry_01", "tamsel_dry_02"}, Hop(0.5f))
        .States({"tamsel_react_01", "tamsel_react_02", "tamsel_react_03"}, Hop(0.5f));
}

/// The figure: body, head with face and the three locks, each a renderer of its own. `parts` gets the fur renderers
/// in the order the game tints them: head, body, then the middle lock.
Node Figure(const Node& parent, const std::string& name, float size) {
    // What covers what is set by the order numbers and not by the order of the children: body 20,
    // belly 21, head 22, face 23, hair 24. Body, head and hair are tinted; belly and face are
    // pictures of their own so that they keep their colours.
    const Places at{size};
    const Node tamsel = parent.Child(name).Order(20);
    tamsel.Child("body").At(at.body()).Picture(BodyArt(), 0.5f * size).Order(20).Tint(FUR);
    tamsel.Child("head").At(at.head()).Picture(HeadArt(), 0.62f * size).Order(22).Tint(FUR);
    tamsel.Child("hair_02").At(at.tuft(0)).Picture(TuftArt(PALE, 0), at.tuftSize()).Order(24).Tint(FUR);
    tamsel.Child("belly")
        .At(at.body() + Vec2{0, -0.02f * size})
        .Picture(Art::Oval(2, 1.8f, BELLY), 0.3f * size)
        .Order(21);
    tamsel.Child("face").At(at.head() + Vec2{0, -0.03f * size}).Picture(FaceArt(), 0.34f * size).Order(23);
    Clips(tamsel);
    return tamsel;
}

// The wash and the blow-dry: Tamsel with bubble spots, drops on his hair and a shine once he is dry.

Node WashedTamsel(const Node& root, TamselGameManager& game) {
    const float size = 620;
    const Places at{size};
    const Node tamsel = Figure(root, "tamsel_0", size);
    // The fourth child shines once he is dry.
    tamsel.Child("fx_dry").At(at.head()).Sparkles(2.2f * U).Hidden();
    // Figure has already made five children, so this one would be the sixth. Moving it to index 3
    // pushes the belly and the face back; children added later go behind it and leave it in place.
    tamsel->Find("fx_dry")->SetSiblingIndex(3);
    // The drops hang on the lock itself, so they move with it, and hiding this one node hides all
    // five. Their places are shares of the lock's size, and their order of 30 puts them above the
    // hair.
    const Node drops = tamsel.Find("hair_02").Child("water").Hidden();
    const Vec2 dropAt[] = {{-0.3f, 0.1f}, {0.25f, 0.3f}, {0.05f, -0.3f}, {-0.45f, -0.4f}, {0.45f, -0.25f}};
    for (int i = 0; i < 5; ++i)
        drops.Child(Format("drop_{}", i))
            .At(dropAt[i] * at.tuftSize())
            .Picture("droplet", 0.3f * at.tuftSize())
            .Order(30);
    // Two children are called "head" from here on: the drawn one, made first, and this touch area.
    // The list of sprites below needs the drawn one, for its renderer.
    tamsel.Child("head_area").At(at.head()).Trigger({0.55f * size, 0.5f * size}).Named("head");
    tamsel.Child("body_area").At(at.body()).Trigger({0.45f * size, 0.4f * size}).Named("Trigger");
    const Ref<Container> parts = tamsel.Add<Container>();
    // The order is the one the game tints by. Belly and face are left out, so a change of the
    // fur's tint does not reach them.
    parts->sprites = {tamsel.Find("head").Get<SpriteRenderer>(), tamsel.Find("body").Get<SpriteRenderer>(),
                      tamsel.Find("hair_02").Get<SpriteRenderer>()};
    // Within reach of the shampoo on every screen: the head and the shoulders.
    const Vec2 spots[] = {{-0.17f, 0.36f}, {0, 0.4f},        {0.17f, 0.36f},  {-0.25f, 0.22f},
                          {0.25f, 0.22f},  {-0.2f, 0.07f},   {0.2f, 0.07f},   {-0.08f, 0.3f},
                          {0.08f, 0.3f},   {-0.22f, -0.08f}, {0.22f, -0.08f}, {0, -0.1f}};
    // Each of the twelve spots is a trigger with three bubbles of its own. The places are shares
    // of the size: the first, (-0.17, 0.36), lands at about (-105, 223).
    for (int i = 0; i < int(std::size(spots)); ++i) {
        const Node spot = tamsel.Child(Format("bubble_spot_{}", i)).At(spots[i] * size).Order(40);
        spot.Trigger({90, 90});
        const Vec2 bubbleAt[] = {{-22, 10}, {20, 16}, {0, -18}};
        for (int b = 0; b < 3; ++b)
            spot.Child(Format("bubble_{}", b))
                .At(bubbleAt[b])
                .Picture(SoapBubble(0.06f, 0.8f), b == 0 ? 95 : 55)
                .Order(40 + b)
                .Hidden();
        // The pop hides the three bubbles by name, so a bubble added or renamed above must be
        // changed here too. The hold keeps the state going for 0.3 after they are gone.
        spot.StartState("bubble", Breathe(1.6f, 0.05f).Loop())
            .State("pop", Hide("bubble_0") + Hide("bubble_1") + Hide("bubble_2") + Hold(0.3f));
        spot.Add<WashTrigger_Tamsel>();
        // Switched off so that the start state does not run on a spot that has no foam yet.
        spot.Get<Animator>()->SetEnabled(false);
    }
    game.m_mainCharater0 = tamsel.Hidden();
    return tamsel;
}

void WashStage(const Node& root, TamselGameManager& game) {
    const Node stage = root.Child("stage_wash").Hidden();
    Bar(stage.Child("Canvas").CameraCanvas(70), "soap", "shower");
    // An order of 45 puts the tub in front of Tamsel and of the bubbles (40 to 42) but behind the
    // tools (60).
    stage.Child("tub").At(-363, -470).Picture("bathtub", 560).Order(45);
    const Node shampoo = Tool(stage, "shampoo", {430, 60}, Art("lotion-bottle"), 280);
    // Three areas of 60, set 60 apart, join into one strip from -90 to 90 below the bottle.
    for (const float x : {-60.0f, 0.0f, 60.0f})
        shampoo.Child("WashPhysics").At(x, -TOOL_REACH).Trigger({60, 60});
    shampoo.Find("WashPhysics").With<Physics2DEventSender>();
    const Ref<Shampoo> foam = shampoo.Add<Shampoo>();
    foam->y = -TOOL_REACH;
    foam->random = 60;
    // One order above the tool, so the foam is seen in front of the bottle.
    for (int i = 0; i < 5; ++i)
        foam->bubbles.Add(shampoo.Child(Format("foam_{}", i))
                              .At(0, -TOOL_REACH)
                              .Picture(SoapBubble(0.06f, 0.8f), 50)
                              .Order(TOOL_ORDER + 1));
    // The shower has a holder of its own at the stage's origin, so its home of (430, 60) is the
    // same place as the shampoo's.
    const Node shower = Tool(stage.Child("shower_holder"), "shower", {430, 60}, Art("shower").Rotated(-35), 300);
    // The four areas are 34 wide and 50 apart, so there are gaps of 16 between them, like separate
    // jets. Each is 120 high around -240 and reaches from 180 to 300 below the grip.
    for (const float x : {-70.0f, -20.0f, 30.0f, 80.0f})
        shower.Child("ShowerPhysics").At(x, -TOOL_REACH - 20).Trigger({34, 120});
    game.stage1 = stage;
}

/// A hair dryer that blows to the left, its nozzle a little below the hand.
Art DryerArt() {
    // The handle is drawn before the round housing, which covers its upper end. The nozzle points
    // to negative x, which is why the trigger and the air in the dry stage have negative offsets.
    return Sketch(3.2f, 2.6f)
        .Pen(0x9c3b66, 0.08f)
        .Box(0.75f, -0.55f, 0.55f, 1.5f, 0xff7ab8, 0.2f)
        .Oval(0.6f, 0.45f, 1.6f, 1.3f, 0xff9ec9)
        .Box(-0.55f, 0.45f, 1.3f, 0.7f, 0xff9ec9, 0.15f)
        .Box(-1.25f, 0.45f, 0.25f, 0.9f, 0xd9dde6, 0.08f)
        .Pen(Inks::NONE, 0)
        .Dot(0.6f, 0.45f, 0.6f, 0xffd6ea)
        .Done();
}

void DryStage(const Node& root, TamselGameManager& game) {
    const Node stage = root.Child("stage_dry").Hidden();
    Bar(stage.Child("Canvas").CameraCanvas(70), "dashing-away", "sparkles");
    // The holder stands where Tamsel does: left of it the dryer turns round.
    const Node holder = stage.Child("dryer_holder").At(-355, 0);
    // The home is measured from the holder: -355 + 785 = 430, where the shampoo and the shower
    // wait too. If the holder moves, this number must change with it.
    const Node dryer = Tool(holder, "dryer", {785, 60}, DryerArt(), 300);
    dryer.Get<ToolObject>()->speedGrade = 1;
    // The area that dries sits at the nozzle, left of and below the grip, apart from the larger
    // area by which the dryer is held.
    const Node nozzle = dryer.Child("Fast").At(-170, -110).Trigger({120, 120});
    nozzle.Child("air").At(-40, 0).Spray(180, 0xe8f7ff, 0.8f * U);
    // The dryer's trigger script gets the nozzle's event sender, so the nozzle has to be complete
    // before the script is set up.
    const Ref<Physics2DEventSender> air = nozzle.With<Physics2DEventSender>().Get<Physics2DEventSender>();
    dryer.Add<DryTrigger_Tamsel>()->m_fast = air;
    game.stage2 = stage;
}

// The hair: a close Tamsel whose three locks are touched and coloured.

/// The hair stage shows Tamsel close: its figure's size, for which the hair colours are drawn.
constexpr float CLOSE_SIZE = 1050;

void HairStage(const Node& root, Pack& pack, TamselGameManager& game) {
    const float size = CLOSE_SIZE;
    const Places at{size};
    const Node tamsel = Figure(root, "tamsel_3", size);
    // The figure comes with a single middle lock. It is removed because the three locks made below
    // take its place, each able to be touched and coloured alone.
    tamsel->Find("hair_02")->Destroy();
    // Pointers to the manager's own lists, so that the loop fills them in place. Their order is
    // that of the parts: middle, left, right.
    List<Ref<Sprite>>* sets[] = {&game.Sprite_Set_1, &game.Sprite_Set_2, &game.Sprite_Set_3};
    const float leans[] = {0, -0.6f, 0.6f};
    const Node lines = tamsel.Child("tamsel_hair_line");
    for (int part = 0; part < 3; ++part) {
        List<Ref<Sprite>>& set = *sets[part];
        // The sprites are drawn in their real colours and not tinted, 21 in all. A colour has the
        // same index here, in HAIR and among the buttons. The first equals FUR, so the locks begin
        // in the colour of the rest of him.
        for (int colour = 0; colour < 7; ++colour)
            set.Add(pack.Sprite(TuftArt(HAIR[colour], leans[part]), at.tuftSize(), Format("hair_{}_{}", part, colour)));
        const Node lock = tamsel.Child(Format("hair_{}", part)).At(at.tuft(part)).Picture(set[0]).Order(24 + part);
        lock.Trigger(0.9f).Touchable();
        const Node sparkle = lock.Child("fx_colour").Hidden();
        // The three stars form a shallow V across the lock: at -0.3, 0 and 0.3 of its size, with
        // the middle one 0.2 lower than the others.
        for (int star = 0; star < 3; ++star)
            sparkle.Child(Format("star_{}", star))
                .At(Vec2{-0.3f + 0.3f * float(star), 0.45f - 0.2f * float(star % 2)} * at.tuftSize())
                .Picture(Art::Star(Inks::WHITE), 0.3f * at.tuftSize())
                .Order(30)
                .StartState("twinkle", Pop(0.4f).Then(Twinkle(0.8f).Loop()));
        // A yellow copy of the lock, 1.18 times its size and one order or more behind it, so that
        // just a rim shows round the lock. At order 23 it still lies in front of the head.
        lines.Child(Format("line_{}", part))
            .At(at.tuft(part))
            .Picture(TuftArt(0xfff27a, leans[part]), at.tuftSize() * 1.18f)
            .Order(23);
    }
    game.m_mainCharater3 = tamsel.Hidden();

    const Node stage = root.Child("stage_hair").Hidden();
    const Node canvas = stage.Child("Canvas").CameraCanvas(70);
    const Node buttons = canvas.Child("HairContent").At(540, 120);
    // The buttons zigzag down two columns, each 110 below the last, from 330 to -330. The seventh
    // has no partner and goes to the middle. Neighbours are about 186 apart, more than their size
    // of 150. An eighth colour would need a new layout as well as a longer HAIR.
    for (int colour = 0; colour < 7; ++colour) {
        const Vec2 place{colour % 2 == 0 ? -75.0f : 75.0f, 330 - 110.0f * float(colour)};
        const Node button = buttons.Child(Format("colour_{}", colour))
                                .At(colour == 6 ? Vec2{0, place.y} : place)
                                .PictureButton(Art::Circle(HAIR[colour]), 150);
        button.Add<ButtonInfo>();
    }
    game.stage3 = stage;
}

// The clothes and the accessories.

struct Outfit {
    // Becomes part of the names of nodes and clips: "cape" gives "tamsel_body_cape", "tap_cape"
    // and "ending_cape". It has to be unique in the list.
    std::string word;
    Art look;
    Art icon;
};

// Called once for the figure and once for the buttons. Both walk the list in the same order, so
// the outfits and their buttons keep matching positions.
List<Outfit> Clothes() {
    // The common shirt, with a hem in the trim colour. The stripes and the overalls are this shirt
    // with a further shape laid on top.
    const auto shirt = [](Ink ink, Ink trim) {
        return Sketch(3, 2.6f)
            .Pen(Ink(ink).Darker(0.3f), 0.08f)
            .Path("M-1.3 .9L-.5 1.2Q0 .9 .5 1.2L1.3 .9L1.1-1.1L-1.1-1.1z", ink)
            .Pen(Inks::NONE, 0)
            .Box(0, -0.95f, 2.2f, 0.3f, trim, 0.1f)
            .Done();
    };
    return {
        {"dress",
         Sketch(3, 2.8f)
             .Pen(0xc2185b, 0.08f)
             .Path("M-.8 1.1L.8 1.1L1.4-1.2L-1.4-1.2z", 0xff6fa8)
             .Pen(Inks::NONE, 0)
             .Dot(0, 0.3f, 0.3f, Inks::WHITE)
             .Dot(-0.6f, -0.6f, 0.3f, Inks::WHITE)
             .Dot(0.6f, -0.6f, 0.3f, Inks::WHITE)
             .Done(),
         Art("dress")},
        {"stripes", shirt(0x4aa3ff, Inks::WHITE).With(Art::Box(2.2f, 0.25f, Inks::WHITE), {0, 0.1f}, 2.2f),
         Art("t-shirt")},
        {"overalls", shirt(0xffd84a, 0x3f6fd8).With(Art::Box(1.4f, 1.2f, 0x3f6fd8, 0.2f), {0, -0.4f}, 1.4f),
         Art("jeans")},
        {"cape",
         Sketch(3.2f, 2.8f)
             .Pen(0x6a1b9a, 0.08f)
             .Path("M-.6 1.1L.6 1.1L1.5-1.2Q0-.9-1.5-1.2z", 0xa45cff)
             .Pen(Inks::NONE, 0)
             .Put(Art::Star(Inks::YELLOW), 0, 0, 0.8f)
             .Done(),
         Art("crown").Greyed()},
    };
}

struct Accessory {
    std::string name;
    Art art;
    Vec2 at; ///< On the head, in shares of the figure's size.
    // Also a share of the figure's size: the crown's 0.22 is about 130 on a figure of 590.
    float size;
};

List<Accessory> Accessories() {
    return {{"crown", Art("crown"), {0, 0.58f}, 0.22f},
            {"glasses", Art("glasses"), {0, 0.19f}, 0.3f},
            {"bow", Art("ribbon"), {0.17f, 0.4f}, 0.16f},
            {"cap", Art("billed-cap"), {0, 0.52f}, 0.26f}};
}

// Does not use Figure, because head and body must be separate branches here: each has its own
// clips, and each carries the things worn on it. The colour lists of the hair stage must be filled
// already, as the first sprite of each is read.
void DressedTamsel(const Node& root, TamselGameManager& game) {
    const float size = 590;
    const Places at{size};
    const Node tamsel = root.Child("tamsel_4").Order(20);
    const Node body = tamsel.Child("tamsel_body_basic");
    body.Child("body").At(at.body()).Picture(BodyArt(), 0.5f * size).Order(20).Tint(FUR);
    body.Child("shine").At(at.body()).Sparkles(1.6f * U).Hidden();
    body.Child("belly")
        .At(at.body() + Vec2{0, -0.02f * size})
        .Picture(Art::Oval(2, 1.8f, BELLY), 0.3f * size)
        .Order(21);
    const Node head = tamsel.Child("tamsel_head_basic");
    head.Child("head").At(at.head()).Picture(HeadArt(), 0.62f * size).Order(22).Tint(FUR);
    head.Child("face").At(at.head() + Vec2{0, -0.03f * size}).Picture(FaceArt(), 0.34f * size).Order(23);
    // The locks take the hair stage's colours, drawn for the close Tamsel.
    const List<Ref<Sprite>>* sets[] = {&game.Sprite_Set_1, &game.Sprite_Set_2, &game.Sprite_Set_3};
    List<Ref<SpriteRenderer>> hair;
    // The sprites were drawn for a figure of 1050, where a lock is 273. Scaling by 590 / 1050
    // makes it about 153, which is 0.26 of 590, as Places would give.
    for (int part = 0; part < 3; ++part)
        hair.Add(head.Child(Format("hair_{}", part))
                     .At(at.tuft(part))
                     .Picture((*sets[part])[0])
                     .Scaled(size / CLOSE_SIZE)
                     .Order(24 + part)
                     .Get<SpriteRenderer>());
    // This container holds the three locks alone, in the order of the parts, unlike the washed
    // figure's, which holds head, body and middle lock.
    tamsel.Add<Container>()->sprites = hair;

    // "basic" stands for no outfit. With the four outfits it gives five words, and so five clips
    // of each kind.
    List<std::string> words = {"basic"};
    const List<Outfit> clothes = Clothes();
    for (const Outfit& outfit : clothes)
        words.Add(outfit.word);
    List<std::string> taps, endings, bodyTaps;
    for (const std::string& word : words) {
        taps.Add("tap_" + word);
        endings.Add("ending_" + word);
        bodyTaps.Add("tap_body_" + word);
    }
    // Gives a part the same set of clip names as the others, so one name can be played on head,
    // body and whatever is worn, and they move alike. The clips for taps on the body are added
    // just for the accessories and their anchor.
    const auto dance = [&](const Node& part, bool withBodyTaps) {
        part.StartState("tamsel_idle", Breathe(2.4f, 0.03f).Loop())
            .States(taps, Squash(0.35f, 0.12f))
            .States(endings, (Hop(0.5f, 40) + Sway(0.5f, 6)).Loop())
            .State("out", Wobble(0.5f, 10));
        if (withBodyTaps)
            part.States(bodyTaps, Squash(0.35f, 0.12f));
    };
    dance(head, false);
    dance(body, false);

    const Node outfits = body.Child("parts_body");
    // An empty child for wearing nothing. It takes index 0, so the first outfit is child 1. The
    // accessories below follow the same pattern.
    outfits.Child("body_plain");
    for (const Outfit& outfit : clothes) {
        const Node item = outfits.Child("tamsel_body_" + outfit.word).Hidden();
        item.Child("look").At(at.body() + Vec2{0, 0.02f * size}).Picture(outfit.look, 0.42f * size).Order(26);
        item.Child("shine").At(at.body()).Sparkles(1.2f * U).Hidden();
        dance(item, false);
    }
    const Node accessoryAnchor = head.Child("tamsel_acsr_basic");
    dance(accessoryAnchor, true);
    const Node accessories = accessoryAnchor.Child("acsr");
    accessories.Child("acsr_plain");
    for (const Accessory& accessory : Accessories()) {
        // The hidden node carries the clips and its child the picture, so the place on the head
        // stays untouched when the clips move the node. Order 28 puts it over the hair (24 to 26)
        // and the clothes (26).
        const Node item = accessories.Child("acsr_" + accessory.name).Hidden();
        item.Child("look").At(accessory.at * size).Picture(accessory.art, accessory.size * size).Order(28);
        dance(item, true);
    }
    // The game finds the effects and puts them away until they play.
    head.Child("fx_acsr").Sparkles(1.4f * U);
    body.Child("fx_body").At(at.body()).Puff(Inks::WHITE, 1.6f * U);
    tamsel.Child("fx_tamsel_out").At(at.head()).Hearts(1.6f * U);
    // A tap on the dressed Tamsel at the ending makes him dance again.
    tamsel.Trigger({0.6f * size, 0.95f * size}, {0, 0.05f * size}).Touchable();
    game.m_mainCharater4 = tamsel.Hidden();
}

// Fills two columns from the top: even indices go left and odd ones right. The division is between
// integers on purpose, so 2 and 3 share a row: index 3 lands at (95, 10).
Node ItemButton(const Node& parent, const std::string& name, const Art& icon, int index) {
    const Node button = parent.Child(name)
                            .At(index % 2 == 0 ? -95.0f : 95.0f, 200 - 190.0f * float(index / 2))
                            .PictureButton(icon, 170);
    button.Add<ButtonInfo>();
    return button;
}

void ItemStage(const Node& root, Pack& pack, TamselGameManager& game) {
    const Node stage = root.Child("stage_items").Hidden();
    const Node canvas = stage.Child("Canvas").CameraCanvas(70);
    const Node items = canvas.Child("ItemPanel").At(470, -160);
    const Node accessories = items.Child("AcsrContent");
    int index = 0;
    for (const Accessory& accessory : Accessories())
        ItemButton(accessories, accessory.name, accessory.art, index++);
    // Lies at the same place as the accessories' panel, so the two are pages of one area and not
    // neighbours.
    const Node clothesPanel = canvas.Child("ClothesPanel").At(470, -160);
    const Node clothes = clothesPanel.Child("ClothesContent");
    // Counts from 0 again, so that the clothes also start at the upper left of their grid.
    index = 0;
    for (const Outfit& outfit : Clothes())
        ItemButton(clothes, outfit.word, outfit.icon, index++);
    const auto tab = [&](const std::string& name, const Art& icon, bool on) {
        return pack.UiSprite(RoundButton(icon, on ? Inks::YELLOW : Inks::CREAM), 150, name);
    };
    // Pairs of off and on, first for the accessories and then for the clothes. The indices used
    // below depend on this order: 0 shows the accessories' tab unlit and 3 shows the clothes' tab
    // lit, so the clothes are the page marked at the start.
    game.m_pageSprite = {tab("tab_acsr_off", Art("crown"), false), tab("tab_acsr_on", Art("crown"), true),
                         tab("tab_clothes_off", Art("t-shirt"), false), tab("tab_clothes_on", Art("t-shirt"), true)};
    const Node first = canvas.Child("Page1Btn").At(400, 380).Size(150, 150);
    first.With<Button>();
    first.Child("Page1Image").Picture(game.m_pageSprite[0]);
    const Node second = canvas.Child("Page2Btn").At(570, 380).Size(150, 150);
    second.With<Button>();
    second.Child("Page2Image").Picture(game.m_pageSprite[3]);
    game.stage4 = stage;
}

}

RECIPE("lb_makeover_tamsel") {
    pack.SetViewHeight(VIEW);
    // Dressed, Tamsel stands far to the left with his hair and hat above him: a square or 4:3 screen sees all of him.
    const Art bathroom = Bathroom::Room();
    const Node root = MakeoverRoot(pack, bathroom, 800);
    // Order 15 keeps these bubbles behind Tamsel, whose parts start at 20.
    root.Child("fx_bubble_group").At(0, -200).Bubbles({1400, 400}, 0.6f * U).Order(15);
    root.Add<MakeoverData_TamselManager>();
    // Made before the builders run, since they write their figures, stages and buttons into it.
    const Ref<TamselGameManager> game = root.Add<TamselGameManager>();
    const Node backdrop = root.Find("Background/Backdrop");
    game->m_bg = backdrop.Get<Image>();
    // The ending's party, the first child of the backdrop.
    const Node party = backdrop.Child("party").Hidden();
    party->SetSiblingIndex(0);
    party.Child("confetti_left").At(-500, 400).Confetti(2 * U);
    party.Child("confetti_right").At(500, 400).Confetti(2 * U);
    // One backdrop for each part, in the order wash, hair, items, ending. The first is the same
    // picture the root already shows.
    game->m_bgSprites = {BackdropSprite(pack, bathroom, "bg_wash"), BackdropSprite(pack, Theme::Room, "bg_hair"),
                         BackdropSprite(pack, Theme::Room, "bg_items"),
                         BackdropSprite(pack, Theme::Party, "bg_ending")};
    game->m_washValue = 16;

    WashedTamsel(root, *game);
    game->stage0 = root.Child("stage_hello").Hidden();
    WashStage(root, *game);
    DryStage(root, *game);
    // Must stay ahead of DressedTamsel: it fills the three sprite lists from which the dressed
    // figure takes its locks.
    HairStage(root, pack, *game);
    DressedTamsel(root, *game);
    ItemStage(root, pack, *game);
    TutorialFinger(root, *game);
    CheckButton(root, *game, {470, -330});

    const auto data = pack.Asset<Makeover_TamselGameData>("makeover_tamsel");
    // The fields must be named in the order in which the struct declares them. `own` is not given
    // and stays empty, and the fast tool's motor runs 3 semitones above the free tool's.
    data->m_soundData = pack.Sounds(MakeoverMusic(), MakeoverSounds({.bath = true,
                                                                     .bar = true,
                                                                     .freeTool = true,
                                                                     .fastToolPitch = 3,
                                                                     .items = true,
                                                                     .ending = {Effect::Giggle, Effect::Fanfare}}));
    data->m_locSoundData = pack.Voices({
        {"Intro01", "Hi, I'm Tamsel! My fur is all messy. Will you help me get ready?"},
        {"Stage01Tutorial01", "Rub the shampoo on my head to make lots of bubbles!"},
        {"Stage01Tutorial02", "Now rinse the bubbles off with the shower!"},
        {"Stage01StepOneVoice01", "Hee hee, that tickles!"},
        {"Stage01StepOneVoice02", "More bubbles, please!"},
        {"Stage01StepOneVoice03", "Bubbles everywhere!"},
        {"Stage03Tutorial01", "Touch a lock of my hair, then pick a colour!"},
        {"Stage03Tutorial02", "Colour all three locks!"},
        {"Stage04Tutorial01", "What shall I wear? Pick some clothes and something for my head!"},
        {"Ending01", "Thank you! I look wonderful!"},
        {"Ending02", "Look at my hair! I love it!"},
        {"Ending03", "I'm all ready to party!"},
        {"EndingTap01", "Hee hee!"},
        {"EndingTap02", "Let's dance!"},
        {"EndingTap03", "Do you like my clothes?"},
        {"EndingTap04", "Wheee!"},
    });
}

}
