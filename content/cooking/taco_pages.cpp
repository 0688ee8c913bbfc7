/*
 * Builds five pages of the taco game, 1 and 5 to 8: mixing the dough, choosing a filling, the
 * stir-fry, the plates and the sauces. Each builder adds the page's manager component, creates the
 * child nodes, hands them to the manager's fields and registers sounds and voices in English and
 * Spanish. Children created later are drawn over earlier ones, so the order of the calls is part
 * of the picture. The plate and sauce pages also reach into the shared scene, so the tortilla and
 * its fillings must exist before they are built.
 */
#include "content/cooking/taco_pages.h"

#include "content/cooking/shared_kitchen.h"
#include "games/cooking/shared/cooking_parts.h"
#include "games/cooking/shared/paint_custom.h"
#include "games/cooking/taco/taco_chopper.h"
#include "games/cooking/taco/taco_mix.h"
#include "games/cooking/taco/taco_plate.h"
#include "games/cooking/taco/taco_sauce.h"
#include "games/cooking/taco/taco_stir.h"

#include <cmath>

namespace Quorbel::Kit::TacoKit {
namespace {

using namespace Cooking;

constexpr Ink GLOW = 0xfff3a0, CHOSEN = 0x4cc247, SHADOW = {0x3a3550, 0.18f};

// Call it before creating what stands on the shadow, or the shadow is drawn on top. It lets
// touches through.
Node ShadowUnder(const Node& page, Vec2 at, float width) {
    return page.Child("shadow").At(at).Picture(Art::Oval(6, 1, SHADOW, Finish::Flat), width).Untouchable();
}

/// An effect with a burst of stars on "framework" and a ring of them on "circle".
Ref<Animator> Effects(const Node& page, Vec2 at, float size) {
    const Node effect = page.Child("Particle").At(at).StartState("idle", Hold(0.1f));
    effect.Child("puff").Sparkles(size * 0.6f).Hidden();
    effect.Child("stars").Sparkles(size).Hidden();
    effect.Reaction("framework", Show("puff").Then(Hold(1.2f)));
    effect.Reaction("circle", Show("stars").Then(Hold(1.5f)));
    return effect.Get<Animator>();
}

// The glow becomes the node's own picture, so a tool's drawing has to be a child of it, as with
// the whisk and the spatula below.
Node Glowing(const Node& node, float size) {
    node.Picture(Art::Glow(GLOW), size).Add<GlowObj>();
    return node;
}

// Page 1: the ingredients and the bowl.

constexpr Vec2 BOWL_AT{100, -110};
/// The middle of the bowl's inside, where the stirring finger circles.
constexpr Vec2 MIX_AT{97, -51};
constexpr float BOWL_WIDTH = 760;
constexpr float INGREDIENT_SIZE = 270, INGREDIENT_Y = 300;
constexpr float INGREDIENT_XS[] = {-690, -230, 230, 690};

Art BowlBack() {
    Sketch s(8, 5);
    // The rim is 7.8 wide at height 1.15, just where the outline of BowlFront starts and ends at
    // -3.9 and 3.9. Both are drawn in a frame of 8 by 5, so at the same place and width they close
    // into one bowl with the contents between.
    s.Pen(0x4a9acb, 0.1f).Oval(0, 1.15f, 7.8f, 2.6f, 0xe6f6ff);
    return s.Pen(Inks::NONE, 0).Oval(0, 1.05f, 7.1f, 2.1f, 0xbfe0f2);
}

Art BowlFront() {
    Sketch s(8, 5);
    s.Pen(0x3f88b8, 0.1f)
        .Path("M-3.9 1.15C-3.8-1.6-2.2-2.45 0-2.45C2.2-2.45 3.8-1.6 3.9 1.15C3.1.35 1.8.05 0 .05"
              "C-1.8.05-3.1.35-3.9 1.15z",
              0x8fd0f0, 0x4a9acb);
    s.Pen(Inks::NONE, 0).Line({{-3.1f, 0.2f}, {-2.5f, -1.3f}}, {0xffffff, 0.55f}, 0.2f);
    return s.Box(0, -2.45f, 2.6f, 0.22f, 0x3f88b8, 0.11f);
}

/// What each ingredient leaves in the bowl, in a frame of 6 by 2.
Art InBowl(int index) {
    Sketch s(6, 2);
    switch (index) {
    case 0:
        s.Pen(0x7ab8e0, 0.06f).Oval(-0.6f, -0.1f, 3.2f, 0.9f, {0x9fd8ff, 0.85f});
        s.Pen(Inks::NONE, 0).Oval(-1.1f, 0.05f, 0.9f, 0.2f, {0xffffff, 0.7f});
        break;
    case 1:
        s.Pen(0xe2d6bd, 0.06f).Path("M-1.5-.3C-1.2.5-.3.8 0 .8C.3.8 1.2.5 1.5-.3z", 0xfffaf0, 0xf1e6d0);
        break;
    case 2:
        s.Pen(0xb9a22a, 0.05f).Oval(1.0f, -0.15f, 1.9f, 0.6f, {0xd9c93f, 0.9f});
        s.Pen(Inks::NONE, 0).Oval(0.7f, -0.05f, 0.6f, 0.15f, {0xffffff, 0.6f});
        break;
    default:
        s.Put(KitchenArt::FriedEgg(), 0.2f, 0.2f, 1.6f);
        break;
    }
    return s;
}

/// The dough that grows with the stirring, one lump a stir.
Art DoughLump(float size) {
    return Sketch(1, 1)
        .Pen(0xd9b982, 0.05f)
        .Oval(0, 0, 0.9f * size, 0.62f * size, 0xf6e2b6)
        .Pen(Inks::NONE, 0)
        .Oval(-0.15f * size, 0.1f * size, 0.3f * size, 0.12f * size, {0xffffff, 0.6f});
}

Art Flour() {
    Sketch s(8, 4);
    for (int puff = 0; puff < 9; ++puff) {
        const float x = -3.2f + 0.8f * float(puff), y = 0.4f * std::sin(2.1f * float(puff));
        s.Dot(x, y, 1.1f + 0.3f * float(puff % 3), {0xffffff, 0.35f});
    }
    return s;
}

Art Whisk() {
    Sketch s(2, 6);
    s.Pen(0x5a3a22, 0.08f).Box(0, 2.1f, 0.44f, 1.9f, 0xb07a4a, 0.2f);
    s.Box(0, 1.05f, 0.34f, 0.3f, 0xa8b4c2, 0.05f);
    s.Pen(Inks::NONE, 0);
    for (const float bend : {-0.75f, -0.4f, 0.0f, 0.4f, 0.75f})
        s.Line(Format("M0 .95C{} .2 {} -1.9 0 -2.6", bend * 1.35f, bend * 1.05f), 0x8d99a8, 0.12f);
    return s;
}

Art Arrow() {
    return Art::Shape("arrow", Inks::YELLOW).Outlined(Inks::WHITE, 0.06f).Rotated(-90);
}

// Layers go from back to front: shadow, back of the bowl, flour cloud, ingredients, dough, front
// of the bowl, glow. What sits between the two halves of the bowl looks as if it were inside it,
// so a new content node belongs before "bowl_front".
void MixPage(Pack& pack, const Node& page) {
    ShadowUnder(page, BOWL_AT + Vec2(0, -205), 640);
    page.Child("bowl_back").At(BOWL_AT).Picture(BowlBack(), BOWL_WIDTH).Untouchable();
    const Node flour = page.Child("flourBg").At(MIX_AT + Vec2(0, 10)).Picture(Flour(), 700).Untouchable().Hidden();
    const Node inBowl = page.Child("inBowl").At(MIX_AT);
    const Vec2 spots[] = {{-110, -10}, {120, 25}, {160, -30}, {-20, 30}};
    for (int index = 0; index < 4; ++index)
        inBowl.Child(Format("in{}", index)).At(spots[index]).Picture(InBowl(index), 560).Untouchable().Hidden();
    const Node bubbles = page.Child("bubbles").At(MIX_AT);
    for (int index = 0; index < 8; ++index) {
        // The lumps wind outwards from 40 to 152, stretched sideways and flattened to suit the
        // bowl's opening: the last lies at most 243 across and 84 up or down. They also grow, from
        // 150 to 234, so the dough swells as more of them show.
        const float turn = float(index) * 2.4f, reach = 40 + 16 * float(index);
        bubbles.Child("dough")
            .At(1.6f * reach * std::cos(turn), 0.55f * reach * std::sin(turn))
            .Picture(DoughLump(1), 150 + 12 * float(index))
            .Untouchable()
            .Hidden()
            .StartState("pop", Pop(0.3f));
    }
    page.Child("bowl_front").At(BOWL_AT).Picture(BowlFront(), BOWL_WIDTH).Untouchable();
    const Node bowlGlow = page.Child("bowlGlow").At(MIX_AT).Picture(Art::Glow(GLOW), 700).Untouchable().Hidden();
    bowlGlow.Idle(Twinkle(1.2f, 0.4f));

    // The bowl's inside takes a press or a drag, which brings the whisk there.
    const Node area = page.Child("bowl_area").At(MIX_AT).Size(620, 330).TouchArea();
    // The name is what each ingredient's collisionName asks for below; rename them together.
    page.Child("bowl_in").At(MIX_AT).Size(620, 300).Trigger();

    // The ingredients come after the bowl, so that one dragged over it is seen in front.
    const Node glows = page.Child("glows");
    const Node buttons = page.Child("buttons");
    buttons.Child("shelf").At(0, INGREDIENT_Y - 150).Picture(Art::Box(19, 0.5f, 0xc98f55, 0.2f), 1900).Untouchable();

    const auto manager = page.Add<MixManager>();
    const Art pictures[] = {KitchenArt::Glass(0x9fd8ff), KitchenArt::Sack(0xf3e6cc, 0xc9a36b),
                            KitchenArt::Bottle(0xc8c43a), Art("egg")};
    for (int index = 0; index < 4; ++index) {
        const Vec2 at{INGREDIENT_XS[index], INGREDIENT_Y};
        const Node glow = glows.Child(Format("glow{}", index)).At(at).Picture(Art::Glow(GLOW), INGREDIENT_SIZE * 1.4f);
        glow.Untouchable();
        glow.Child("hint").At(0, 210).Picture(Arrow(), 130).Untouchable().Hidden().Idle(Bob(0.8f, 24));
        const Node item = buttons.Child(Format("ingredient{}", index)).At(at);
        // Small enough not to brush another ingredient on its way down to the bowl.
        item.Picture(pictures[index], INGREDIENT_SIZE).Trigger(0.5f).Idle(Bob(2.2f, 8), 0.5f * float(index));
        item.Add<Button>()->pressedScale = 1.08f;
        const auto food = item.Add<Step1FoodMoveOrClick>();
        // Must stay the number in the names of the glow and of the picture in the bowl, which
        // belong to the same ingredient.
        food->index = index;
        food->collisionName = "bowl_in";
    }
    glows.Add<GlowController>();

    // The whisk, with the head that stirs at the finger.
    const Node whisk = page.Child("whisk").At(MIX_AT + Vec2(430, 60)).Hidden();
    Glowing(whisk, 330);
    whisk.Child("picture").At(20, 190).Turned(-12).Picture(Whisk(), 470);
    whisk.Child("tool").Size(90, 90).Trigger();
    whisk.Add<ToolObj>();
    area.Add<Cooking::bowl>()->toolObj = whisk;

    // Four spots round the bowl's inside: a circle of the whisk comes into each once.
    for (const Vec2 spot : {Vec2{-180, 0}, Vec2{180, 0}, Vec2{0, 95}, Vec2{0, -95}}) {
        const Node trigger = page.Child("stir").At(MIX_AT + spot).Size(110, 110).Trigger().Hidden();
        trigger.Add<MixTrigger>();
        manager->mixTriggers.Add(trigger);
    }

    const Node bar = page.Child("progress").Anchor(Align::BOTTOM).At(0, 90).FillBar(900, 70, 0xffb347);
    // The bar only shows progress; left interactable, a finger could drag it forward.
    bar.Get<Slider>()->interactable = false;
    manager->slider = bar.Get<Slider>();
    manager->tool = whisk;
    manager->buttonsObj = buttons;
    manager->bowlObj = inBowl;
    manager->bubbles = bubbles;
    manager->flourBg = flour;
    manager->bowlGlowObj = bowlGlow;
    manager->particleAnim = Effects(page, MIX_AT, 3);

    AddSounds(pack, {{"water", Effect::Splash},
                     {"flour", Effect::Puff},
                     {"olive oil", Effect::Drip},
                     {"egg", Sound(Effect::Crack).Then(Effect::Squish)},
                     {"notice", Effect::Magic},
                     {"mix", Sound(Effect::Squish).Lasting(0.5f)}});
    // The first list is English, the second Spanish. A key has to stand in both, spelled alike,
    // for its line to be heard in both languages.
    AddVoices(pack,
              {{"02.taco_water", "Water!"},
               {"02.taco_flour", "Flour!"},
               {"02.taco_olive oil", "Olive oil!"},
               {"02.taco_egg", "An egg!"},
               {"02.taco_mix them up", "Now mix them up! Stir the bowl with the whisk."}},
              {{"02.taco_water", "¡Agua!"},
               {"02.taco_flour", "¡Harina!"},
               {"02.taco_olive oil", "¡Aceite de oliva!"},
               {"02.taco_egg", "¡Un huevo!"},
               {"02.taco_mix them up", "¡Ahora mézclalo todo! Remueve con el batidor."}});
}

// Page 5: the fillings.

struct Choice {
    const char* name;
    // Passed to OnClick as text, so the compiler won't notice a spelling that differs from the
    // method of ChooseTopping.
    const char* method;
    Art picture;
};

Art FillingBowl(const Art& food) {
    Sketch s(5, 5);
    s.Oval(0, -1.7f, 4.4f, 0.7f, SHADOW);
    s.Pen(0xc9a36b, 0.1f).Dot(0, 0, 4.8f, 0xfff6e4);
    s.Pen(0xb5651d, 0.1f).Path("M-2 .1C-1.9-1.4-1-1.9 0-1.9C1-1.9 1.9-1.4 2 .1z", 0xf08a3c, 0xd2691e);
    s.Put(food, 0, 0.5f, 3.2f);
    return s.Pen(0xb5651d, 0.1f).Oval(0, 0.1f, 4, 0.5f, 0xf5a05a);
}

void FillingPage(Pack& pack, const Node& page) {
    const auto choose = page.Add<ChooseTopping>();
    page.Child("tortilla").At(0, 330).Picture(TortillaArt(true), 300).Untouchable().Idle(Bob(2.4f, 10));
    // FillingHeap is asked for "bean", since with "beans" it would draw lettuce.
    const Choice choices[] = {{"meat", "MeatClick", Art("cut-of-meat")},
                              {"egg", "EggClick", Art("egg")},
                              {"beans", "BeansClick", FillingHeap("bean")}};
    for (int index = 0; index < 3; ++index) {
        // The buttons take their places from the manager's own hint positions, so the two can't
        // drift apart; HINTS must hold at least three.
        const Vec3 at = ChooseTopping::HINTS[index];
        const Node button = page.Child(choices[index].name).At(at.x, at.y);
        // Made before the picture, so it shines from behind the bowl. It is wider than the bowl,
        // 620 against 440, and must not take touches meant for a neighbour.
        const Node mark = button.Child("chosen").Hidden();
        mark.Picture(Art::Glow(GLOW), 620).Untouchable();
        mark.Child("ring").Picture(Art::Ring(CHOSEN, 0.06f), 470).Untouchable().Idle(Pulse(0.6f, 1.05f));
        button.Child("picture")
            .Picture(FillingBowl(choices[index].picture), 440)
            .OnClick(choose, choices[index].method)
            .Idle(Bob(2.4f, 10), 0.8f * float(index));
        // selectObjs is filled as meat, egg, beans. FOODS further down runs meat, beans, egg, so
        // an index from here does not fit there.
        choose->selectObjs.Add(mark);
    }
    AddSounds(pack, {{"flip", Effect::Pop}});
    AddVoices(pack, {{"02.taco_which in taco", "What shall we put in the taco? Meat, egg or beans?"}},
              {{"02.taco_which in taco", "¿Qué ponemos en el taco? ¿Carne, huevo o frijoles?"}});
}

// Page 6: the stir-fry.

constexpr Vec2 STOVE_AT{-40, -170};
constexpr Vec2 PAN_AT{0, 140}; ///< From the stove.
constexpr float PAN_SIZE = 560;
constexpr float STIR_SECONDS = 6;

Art Stove() {
    Sketch s(10, 4);
    s.Pen(0x3a3f4a, 0.1f).Box(0, 0, 9.6f, 3.4f, 0x6c7586, 0.4f);
    s.Box(0, 1.4f, 9.6f, 0.6f, 0x8a94a6, 0.25f);
    s.Pen(0x2a2e36, 0.08f).Oval(0, 1.45f, 3.6f, 0.7f, 0x30343c);
    for (const float x : {-3.5f, 3.5f})
        s.Pen(0x2a2e36, 0.06f).Dot(x, -0.5f, 0.9f, 0xd7dbe2).Line({{x, -0.5f}, {x + 0.25f, -0.2f}}, 0x2a2e36, 0.1f);
    return s;
}

Art Pan() {
    Sketch s(10, 5);
    // The handle comes first, so that the body covers its inner end: it starts at 2.1 and the body
    // reaches 2.4. The handle also pushes the body 0.9 left of the frame's middle, which the
    // offsets of -0.14 of PAN_SIZE on the page make up for.
    s.Pen(0x1f2228, 0.1f).Box(3.9f, 0.3f, 3.6f, 0.55f, 0x3b2a1e, 0.27f);
    s.Pen(0x1f2228, 0.12f).Oval(-0.9f, 0, 6.6f, 3.6f, 0x44474f);
    return s.Pen(Inks::NONE, 0).Oval(-0.9f, 0.08f, 5.8f, 3, 0x2d3036).Oval(-2.1f, 0.9f, 1.6f, 0.35f, {0xffffff, 0.2f});
}

Art Flame() {
    Sketch s(4, 1.6f);
    for (int tongue = 0; tongue < 7; ++tongue) {
        const float x = -1.65f + 0.55f * float(tongue);
        s.Path(Format("M{} -.6C{} 0 {} .3 {} .75C{} .3 {} 0 {} -.6z", x - 0.25f, x - 0.3f, x - 0.1f, x, x + 0.1f,
                      x + 0.3f, x + 0.25f),
               0x5ab0ff, 0x2f6fe0);
    }
    return s;
}

Art Spatula() {
    Sketch s(2, 7);
    s.Pen(0x5a3a22, 0.08f).Box(0, 1.9f, 0.42f, 3.6f, 0xb07a4a, 0.2f);
    s.Path("M-.8-1.2H.8L.7-3.2Q0-3.45-.7-3.2z", 0xe8ecf1, 0xb8c2ce);
    s.Pen(Inks::NONE, 0);
    for (const float x : {-0.35f, 0.0f, 0.35f})
        s.Line({{x, -1.5f}, {x, -2.9f}}, 0x8d99a8, 0.1f);
    return s;
}

Art Bar(Ink ink) {
    return Sketch(8, 1).Pen(ink.Darker(0.3f), 0.06f).Box(0, 0, 7.9f, 0.8f, ink, 0.4f);
}

struct Food {
    const char* name;
    Ink raw, cooked, edge;
    // Chooses another way of cooking: a runny egg fades out while pieces already in the cooked
    // colour fade in. Other foods keep their pieces in sight and change their tint.
    bool egg;
};

// In the order of `TacoStirFoodType` from 1: meat, beans, egg.
const Food FOODS[] = {
    {"meat", 0xf2a0a0, 0x8a4b2a, 0x6a2a1a, false},
    {"beans", 0xc9603e, 0x7a2e22, 0x3d1a12, false},
    {"egg", 0xfff6d8, 0xffd84a, 0xe0a516, true},
};

/// What the raw colour is multiplied by to look cooked.
Color Browning(const Food& food) {
    // Divides channel by channel, so raw times the result is cooked: for the meat's red, 138 / 242
    // is about 0.57. A raw colour may have no channel at zero. In the table the cooked colour is
    // nowhere brighter than the raw one, so a result stays at 1 or below.
    const Color raw = Color::Hex(food.raw.rgb), cooked = Color::Hex(food.cooked.rgb);
    return {cooked.r / raw.r, cooked.g / raw.g, cooked.b / raw.b, 1};
}

Art Piece(const Food& food, int index) {
    Sketch s(1, 1);
    // Painted white, because the node's tint gives the colour; a coloured piece would have its own
    // colour multiplied in as well.
    if (food.egg)
        return s.Pen(food.edge, 0.05f).Oval(0, 0, 0.95f, 0.7f, Inks::WHITE);
    return s.Pen(food.edge, 0.06f).Oval(0, 0, 0.9f - 0.1f * float(index % 3), 0.66f, Inks::WHITE);
}

/// The filling in the pan, a skeleton of pieces: "animation1" tosses them round and round as they cook, "animation2"
/// flips them up out of the pan and back, "standby2" lets them settle.
Ref<Skeleton> StirSkeleton(const Node& mask, const Food& food) {
    const Node skeleton = mask.Child(food.name).Size(PAN_SIZE, PAN_SIZE * 0.55f).Hidden();
    if (food.egg)
        skeleton.Child("runny").Picture(KitchenArt::FriedEgg(), 300).Untouchable();
    // Three motions grow side by side in the loop: + plays parts together, Then puts one after
    // another and On aims at a child by name, so the names used here must match those of the
    // nodes.
    Motion stir = Hold(0);
    Motion toss = Hold(0);
    Motion settle = Hold(0);
    constexpr int PIECES = 11;
    for (int index = 0; index < PIECES; ++index) {
        // The golden angle again, but starting 60 out, so the reach goes from about 83 to 167. The
        // next line draws it out sideways by 1.45 and flattens it by 0.55 to the oval of the pan.
        const float turn = float(index) * 2.39996f, reach = 60 + 110 * std::sqrt((float(index) + 0.5f) / PIECES);
        const Vec2 at{1.45f * reach * std::cos(turn), 0.55f * reach * std::sin(turn)};
        const std::string name = Format("piece{}", index);
        skeleton.Child(name)
            .At(at)
            .Turned(float(index * 37 % 360))
            .Picture(Piece(food, index), 90)
            .Tint(food.egg ? food.cooked : food.raw);
        // Each piece goes round its own small loop, several times while it cooks.
        Motion loop = Hold(0);
        const float step = STIR_SECONDS / 8;
        Vec2 from{};
        for (int leg = 0; leg < 8; ++leg) {
            // 1.5708 is a quarter turn, so eight legs make two rounds; odd pieces go one way and
            // even ones the other.
            const float angle = turn + float(leg) * 1.5708f * (index % 2 ? 1 : -1);
            // The start of the circle is taken off, so offsets are counted from where the piece
            // lies: legs 0 and 4 come to zero, and the piece leaves without a jump.
            const Vec2 to{60 * std::cos(angle) - 60 * std::cos(turn), 24 * std::sin(angle) - 24 * std::sin(turn)};
            loop = loop.Then(Slide(step, from, to));
            from = to;
        }
        loop = loop.Then(Slide(step, from, {}));
        Motion cook = loop.On(name) + Turn(STIR_SECONDS, 0, index % 2 ? 300.0f : -300.0f).On(name);
        // The tint multiplies the raw colour, up to the cooked one; the egg's pieces come out of the runny egg.
        const Motion cooked = food.egg ? Alpha(STIR_SECONDS * 0.3f, 0, 1) : TintTo(STIR_SECONDS, Browning(food));
        // The finished look, set almost at once, so that tossing and settling show cooked pieces
        // from their first moment, whatever state the stirring left.
        const Motion done = food.egg ? Alpha(0.01f, 1, 1) : TintTo(0.01f, Browning(food));
        stir = stir + cook + cooked.On(name);
        toss = toss + (Hop(0.9f, 90 + 12 * float(index % 4)) + Turn(0.9f, 0, 180) + done).On(name);
        settle = settle + (Squash(0.5f, 0.15f) + done).On(name);
    }
    if (food.egg) {
        // The runny egg sets into fluffy pieces.
        stir = stir + Alpha(STIR_SECONDS * 0.6f, 1, 0).On("runny");
        toss = toss + Hide("runny");
        settle = settle + Hide("runny");
    }
    skeleton.Animation("animation1", stir.Lasting(STIR_SECONDS));
    skeleton.Animation("animation2", toss + Squash(0.4f).Delay(0.6f));
    skeleton.Animation("standby2", settle + Bob(1, 6));
    const Ref<Skeleton> made = skeleton.Get<Skeleton>();
    // The pieces must not be seen before the stirring fades them in; the runny egg stands for them
    // until then.
    if (food.egg) {
        for (int index = 0; index < PIECES; ++index)
            skeleton.Find(Format("piece{}", index)).Get<Image>()->SetAlpha(0);
    }
    return made;
}

void StirPage(Pack& pack, const Node& page) {
    const auto stir = page.Add<StirManager>();
    const Node flooring = page.Child("Flooring").At(STOVE_AT);
    flooring.Child("worktop").At(0, -120).Picture(Art::Box(22, 3, 0xd8a66a, 0.3f), 2600).Untouchable();
    const Node stove = flooring.Child("Gas stove");
    stove.Picture(Stove(), 1100).Untouchable();
    // Made before the pan, so the flames come out from behind it. With PAN_SIZE 560 they sit 78
    // left of the pan's node and 168 below it, under the round body.
    const Node fire = stove.Child("fire").At(PAN_AT + Vec2(-0.14f * PAN_SIZE, -0.3f * PAN_SIZE)).Picture(Flame(), 460);
    fire.Untouchable();
    fire.Idle(Pulse(0.35f, 1.08f) + Twinkle(0.5f, 0.75f));
    stir->fireObj = fire;

    const Node pan = stove.Child("pan").At(PAN_AT);
    // The body is 6.6 of the drawing's 10 units, so the picture has to be about 848 wide for the
    // body to measure 560.
    pan.Picture(Pan(), PAN_SIZE * 10 / 6.6f).Untouchable();
    // The pan's inside counts, and two spots in it, so that stirring round comes back into something.
    pan.Trigger({PAN_SIZE * 0.8f, PAN_SIZE * 0.42f}, {-PAN_SIZE * 0.14f, 0});
    for (const float x : {-0.3f, 0.05f})
        pan.Child("MixTrrigger").At(x * PAN_SIZE, 0).Size(90, 90).Trigger();
    const Node mask = pan.Child("mask").At(-PAN_SIZE * 0.14f, 5);
    // The oval is that of the pan's dark inside: 5.8 units are 492 wide there and 493 here. The
    // mask cuts its children to that shape without being seen itself.
    mask.Picture(Art::Oval(5.8f, 3, Inks::WHITE, Finish::Flat), PAN_SIZE * 0.88f).Untouchable();
    mask.Add<Mask>()->showGraphic = false;
    // Added in the order of FOODS, so the position in stirSkeletons is the food type less one.
    for (const Food& food : FOODS)
        stir->stirSkeletons.Add(StirSkeleton(mask, food));
    mask.Child("smoke").At(0, 60).Smoke(Inks::WHITE, 1.6f);

    const Node frame = page.Child("bar").Anchor(Align::TOP).At(0, -110);
    frame.Picture(Bar(0xfff3df), 880).Untouchable();
    const Node fill = frame.Child("fill").Picture(Bar(0xff8c3a), 860).Untouchable();
    const Ref<Image> image = fill.Get<Image>();
    image->fillMethod = FillMethod::LeftToRight;
    image->SetFillAmount(0);
    frame.Child("icon").At(-500, 0).Picture("fire", 120).Untouchable();
    stir->sliderImg = image;

    const Vec2 rest{StirManager::TOOL_HINT.x - 40, StirManager::TOOL_HINT.y};
    const Node spatula = page.Child("spatula").At(rest);
    Glowing(spatula, 360);
    spatula.Child("picture").At(10, 170).Turned(-8).Picture(Spatula(), 420);
    // The blade, at the finger, is what stirs.
    spatula.Trigger({110, 110}, {0, -10});
    spatula.Add<ShovelObj>();
    // The effect hangs on the page and not on the stove, so the stove's place and the pan's have
    // to be added, which gives -40, -30. It comes last and so plays in front.
    stir->particleAnim = Effects(page, STOVE_AT + PAN_AT, 3.2f);

    AddSounds(pack, {{"flipper guide", Effect::Magic},
                     {"cook meat", Sound(Effect::Sizzle).Louder(-6)},
                     {"cook egg", Sound(Effect::Sizzle).Louder(-8).Pitched(3)},
                     {"cook beans", Sound(Effect::Bubbles).Louder(-6)},
                     {"placing", Effect::Drop}});
    AddVoices(pack,
              {{"02.taco_cook frying pan", "Let's cook it in the frying pan! Stir it with the spatula."},
               {"02.taco_perfect", "Perfect!"}},
              {{"02.taco_cook frying pan", "¡Cocinémoslo en la sartén! Remueve con la espátula."},
               {"02.taco_perfect", "¡Perfecto!"}});
}

// Page 7: the plates.

constexpr Vec2 PLATE_AT{-620, -40};
constexpr float PLATE_SIZE = 480;

void PlatePage(Pack& pack, const Node& page) {
    // The maker's pizzaObjs must be filled by now: the loop below goes through them once, and a
    // filling added later would not reach this page's manager.
    const TacoScene& scene = Scene(pack);
    const auto placing = page.Add<PlacingManager>();
    const Node plate = page.Child("plate").At(PLATE_AT);
    plate.Child("dish")
        .Picture(Sketch(6, 6)
                     .Oval(0.1f, -0.25f, 5.9f, 5.7f, SHADOW)
                     .Pen(0xd9e2ec, 0.1f)
                     .Dot(0, 0, 5.8f, 0xfdfbf6)
                     .Dot(0, 0, 4.4f, 0xf3f5f8),
                 PLATE_SIZE)
        .Untouchable();
    // Sprites are made in the order of FILLINGS, and the first is shown from the start, so the
    // list may not be empty.
    for (const char* name : FILLINGS)
        placing->plateObjs.Add(pack.UiSprite(FillingHeap(name), PLATE_SIZE * 0.8f, name));
    const Node item = plate.Child("item").Picture(placing->plateObjs[0]).Size(PLATE_SIZE * 0.8f, PLATE_SIZE * 0.8f);
    item.Trigger(0.6f);
    item.Add<VegetableDragOrBack>()->collisionName = "tortilla_drop";
    placing->placing = item.Get<Image>();
    placing->plate = plate;
    // What the plate brings shows on the tortilla itself, which lies under this page.
    for (const Ref<SceneObject>& filling : scene.maker->pizzaObjs)
        placing->Objs.Add(filling);
    const Vec2 tortilla = TORTILLA_AT + TORTILLA_MIDDLE;
    page.Child("tortilla_drop").At(tortilla).Size(TORTILLA_SIZE * 0.75f, TORTILLA_SIZE * 0.75f).Trigger();
    placing->particleAnim = Effects(page, tortilla, 3.5f);

    AddSounds(pack, {{"onion drop", Sound(Effect::Drop).Then(Effect::Squish)},
                     {"drag and drop", Sound(Effect::Pick).Lasting(0.4f)},
                     {"new plate", Effect::Whoosh}});
    AddVoices(pack,
              {{"02.taco_place vegetables", "Put the food from the plate on the tortilla."},
               {"02.taco_are you done", "Are you done?"},
               {"02.taco_press check btn", "Press the green check button."}},
              {{"02.taco_place vegetables", "Pon la comida del plato en la tortilla."},
               {"02.taco_are you done", "¿Has terminado?"},
               {"02.taco_press check btn", "Pulsa el botón verde."}});
}

// Page 8: the sauces.

/// A stamp of the brush, in turn 0 to 3: a blob of sauce, white where the brush tints it.
Art Blob(int turn, Ink ink, Ink spot) {
    Sketch s(1, 1);
    // Gives -0.16, -0.08, 0 and 0.08 for turns 0 to 3. It moves the one point where the outline
    // starts and ends, so both places in the path need the same value to meet.
    const float lean = 0.08f * float(turn - 2);
    s.Path(
        Format("M-.42 {}C-.46-.3-.2-.44.05-.42C.36-.4.46-.12.42.12C.38.38.1.46-.1.42C-.34.38-.4.2-.42 {}z", lean, lean),
        ink);
    for (int dot = 0; dot < 3; ++dot)
        s.Dot(-0.2f + 0.18f * float(dot), 0.12f * std::sin(float(turn + dot) * 2.1f), 0.09f + 0.02f * float(turn),
              spot);
    return s;
}

/// Slices of jalapeño.
Art Chili(int turn) {
    Sketch s(1, 1);
    for (int ring = 0; ring < 3; ++ring) {
        // 2.1 is about a third of a turn, so the three rings stand round the middle; 1.1 per turn
        // rotates the group. They reach 0.42 out, inside the half width of 0.5.
        const float angle = float(turn) * 1.1f + float(ring) * 2.1f;
        const float x = 0.25f * std::cos(angle), y = 0.25f * std::sin(angle);
        s.Pen(0x2f7a22, 0.05f).Dot(x, y, 0.34f, 0x6fbf3a).Pen(Inks::NONE, 0).Dot(x, y, 0.2f, 0xd8efa0);
        s.Dot(x + 0.04f, y, 0.05f, 0xfff6c0).Dot(x - 0.04f, y + 0.03f, 0.05f, 0xfff6c0);
    }
    return s;
}

/// A sprinkle over the whole tortilla, as a shaker makes.
Art Specks(int turn, Ink ink) {
    Sketch s(1, 1);
    constexpr int SPECKS = 16;
    for (int speck = 0; speck < SPECKS; ++speck) {
        const float angle = float(speck) * 2.39996f + float(turn);
        const float reach = 0.42f * std::sqrt((float(speck) + 0.5f) / SPECKS);
        s.Dot(reach * std::cos(angle), reach * std::sin(angle), 0.011f + 0.004f * float((speck + turn) % 3), ink);
    }
    return s;
}

Art Guacamole(int turn) {
    Sketch s(1, 1);
    s.Put(Blob(turn, 0x8cc63f, 0x5a8f2a), 0, 0, 1);
    for (int chunk = 0; chunk < 3; ++chunk)
        s.Dot(-0.15f + 0.15f * float(chunk), -0.1f + 0.1f * float((chunk + turn) % 2), 0.1f, 0xe84a3a);
    return s;
}

// Adds six stamps for each turn, so a stamp's position is turn * 6 plus its place in the list
// below. SaucePage counts on that and on m_sourceSprite being empty at first: a new kind of stamp
// changes the 6 there, and a second call would append another set.
void AddStamps(Pack& pack, TacoGameData& data) {
    for (int turn = 0; turn < PaintCustom::BRUSH_TURNS; ++turn) {
        const std::pair<const char*, Art> stamps[] = {
            {"sauce_brush_0", Blob(turn, Inks::WHITE, {0xffffff, 0.6f})},
            {"sauce_brush_chili_", Chili(turn)},
            {"sauce_brush_pepper_", Specks(turn, 0x2a2522)},
            {"sauce_brush_tomato_", Blob(turn, 0xe0301e, 0xff6a55)},
            {"sauce_brush_avocado_", Guacamole(turn)},
            {"sauce_brush_salt_", Specks(turn, 0xffffff)},
        };
        // The shakers' specks cover the whole tortilla, and are drawn large enough for it.
        for (const auto& [stem, art] : stamps) {
            const bool specks = std::string(stem).find("pepper") != std::string::npos ||
                                std::string(stem).find("salt") != std::string::npos;
            data.m_sourceSprite.Add(pack.Sprite(art, specks ? 4.5f : 1.6f, stem + std::to_string(turn)));
        }
    }
}

void SaucePage(Pack& pack, const Node& page) {
    TacoScene& scene = Scene(pack);
    AddStamps(pack, *scene.data);
    const auto sauce = page.Add<TacoSourceManager>();

    // The sauce stays on the tortilla, over the fillings: it is painted inside the tortilla's round.
    const Node tortilla{pack, scene.tortilla};
    const Node round = tortilla.Child("sauce_round").At(TORTILLA_MIDDLE).Size(TORTILLA_SIZE, TORTILLA_SIZE);
    round.Picture(Art::Circle(Inks::WHITE, Finish::Flat), TORTILLA_SIZE * 0.95f).Untouchable();
    round.Add<Mask>()->showGraphic = false;
    // The local pose is kept, though it was meant for another parent, so the next line puts the
    // sauce at the middle of the round.
    scene.sauce->SetParent(round.Object(), Keep::LocalPose);
    UiRect::Of(scene.sauce)->SetAnchoredPosition(Vec2::ZERO);
    // Moves the round to just above the fillings and leaves later siblings on top. The number only
    // makes sense among siblings, so the fillings must be a child of the tortilla too.
    round.Object()->SetSiblingIndex(scene.fillings->SiblingIndex() + 1);
    const auto surface = scene.sauce->Add<Painter::RawImageCanvas>();
    surface->brush = Painter::Brush(pack.Texture(Art::Circle(Inks::WHITE, Finish::Flat), 64, 64),
                                    0.3f * TacoSourceManager::BRUSH_SHARE, Color::Hex(0xFECF2C),
                                    Painter::Brush::ColorBlendType::TintBrush);
    surface->paintedMessage = "ShowUnDoOrReDoBtn";
    scene.sauce->Add<SaucePaintSurface>();
    sauce->paintController = surface;
    sauce->paintManager = surface;
    const auto custom = page.Child("PaintCustom").Add<PaintCustom>();
    for (int turn = 0; turn < PaintCustom::BRUSH_TURNS; ++turn)
        custom->change.Add(scene.data->m_sourceSprite[turn * 6]);

    const Node buttons = page.Child("sauces");
    for (int index = 0; index < 8; ++index) {
        // Two columns beside the tortilla, clear of the check button at the top right.
        const float x = index < 4 ? -770 : 770, y = 130 - 180 * float(index % 4);
        const Node button = KitchenKit::ChoiceButton(buttons, Format("sauce{}", index), SauceArt(index), sauce,
                                                     "SelectSource", index, 172)
                                .At(x, y);
        if (index == 0)
            button.Find("highlight").Hidden(false);
    }
    sauce->sourceButtons = buttons;
    // Empty nodes that UndoRedo fills through the pointers. Both buttons start hidden, as there is
    // nothing to take back before the first stroke.
    Node undo{pack, {}}, redo{pack, {}};
    KitchenKit::UndoRedo(page, sauce, "UnDo", "Redo", {-100, 440}, &undo, &redo);
    sauce->undoBtn = undo.Hidden();
    sauce->redoBtn = redo.Hidden();

    // The hint paints: a hand that goes to and fro over the tortilla.
    const Node hint = page.Child("sauce_hint").At(TORTILLA_AT + TORTILLA_MIDDLE).Hidden();
    hint.Child("hand").Picture(PointingHand(), 260).Untouchable();
    hint.StartState("paint", Slide(1.2f, {-200, 80}, {200, -80}).Then(Slide(1.2f, {200, -80}, {-200, 80})).Loop());
    // The finger is optional: if the path or the component isn't there, the page is built without
    // linking the hint.
    if (const Ref<PastaTutorial> finger =
            Node{pack, scene.game->Owner()}.Find("Canvas_Tuto/finger").Get<PastaTutorial>())
        finger->CustomTutoCanvas = hint;

    AddSounds(pack, {{"touch to apply", Effect::Pick},
                     {"redo undo", Effect::Whoosh},
                     {"cheese sauce", Sound(Effect::Squish).Lasting(0.6f)},
                     {"jalapeno", Sound(Effect::Snip).Lasting(0.5f)},
                     {"sour cream", Sound(Effect::Squish).Pitched(4).Lasting(0.6f)},
                     {"pepper", Sound(Effect::Shake).Lasting(0.8f)},
                     {"ketchup", Sound(Effect::Squish).Pitched(-3).Lasting(0.6f)},
                     {"mustard", Sound(Effect::Squish).Pitched(2).Lasting(0.6f)},
                     {"guacamole", Sound(Effect::Squish).Pitched(-5).Lasting(0.6f)},
                     {"salt", Sound(Effect::Shake).Pitched(5).Lasting(0.8f)}});
    AddVoices(pack,
              {{"02.taco_select sauce", "Pick a sauce and paint it on the taco with your finger."},
               {"02.taco_cheese", "Cheese sauce!"},
               {"02.taco_jalapeno", "Jalapeño!"},
               {"02.taco_sour cream", "Sour cream!"},
               {"02.taco_pepper", "Pepper!"},
               {"02.taco_ketchup", "Ketchup!"},
               {"02.taco_mustard", "Mustard!"},
               {"02.taco_guacamole", "Guacamole!"},
               {"02.taco_salt", "Salt!"}},
              {{"02.taco_select sauce", "Elige una salsa y píntala en el taco con el dedo."},
               {"02.taco_cheese", "¡Salsa de queso!"},
               {"02.taco_jalapeno", "¡Jalapeño!"},
               {"02.taco_sour cream", "¡Crema agria!"},
               {"02.taco_pepper", "¡Pimienta!"},
               {"02.taco_ketchup", "¡Kétchup!"},
               {"02.taco_mustard", "¡Mostaza!"},
               {"02.taco_guacamole", "¡Guacamole!"},
               {"02.taco_salt", "¡Sal!"}});
}

}

// The pages are built by the two-argument functions of the same name above; these outer ones only
// look up the page by its number.
void MixPage(Pack& pack) {
    MixPage(pack, Page(pack, 1));
}

void FillingPage(Pack& pack) {
    FillingPage(pack, Page(pack, 5));
}

void StirPage(Pack& pack) {
    StirPage(pack, Page(pack, 6));
}

void PlatePage(Pack& pack) {
    PlatePage(pack, Page(pack, 7));
}

// Needs the sauce, the tortilla, the fillings and the data of the shared scene, which have to be
// set up before this call.
void SaucePage(Pack& pack) {
    SaucePage(pack, Page(pack, 8));
}

}
