/*
 * Builds the digestion game as one stage template and fills the adapter, game object and data
 * asset that present it. Functions returning Art draw each part around its own origin, while the
 * positions above them are in world units, so the Add functions subtract a node's position before
 * placing children or paths. The food is three nodes, on the plate, in the mouth and pipe, and in
 * the tummy and intestines, whose named states tell one journey. States refer to sounds by number
 * and to children by name, so lists, names and shared constants have to change together.
 */
#include "content/kit/kit.h"
#include "games/body/digestion/digestion_game_framework.h"
#include "games/body/shared/animation_event_controller.h"
#include "games/body/shared/my_body_adapters.h"

namespace Quorbel::Kit {
namespace {

using namespace MyBody;
using Dev::MyBodyDigestGameFramework;
using Game = DigestionGameFramework;

// The effects and voices, by their places in the adapter's lists; the animations play them.
enum SfxIndex { PICK, BACK, MUNCH, GULP, SQUISH, BUBBLE, WHOOSH, POP, FANFARE, YUM };
// The recipe's English and Spanish voice lists both follow this order. V_TUMMY is 3 and so stands
// for the fourth line of either list; a line put in the middle shifts all the later ones.
enum VoiceIndex { V_START, V_MOUTH, V_PIPE, V_TUMMY, V_TUBE, V_DONE };

// Where the body's parts lie, in the world. The body stands right of the middle, the plate on the left, so that all
// of it fits a square screen.
constexpr Vec2 BODY_AT = {1, -0.2f};
constexpr Vec2 HEAD = {1, 3.3f};
constexpr Vec2 MOUTH_AT = {1, 2.72f};
constexpr Vec2 ESO_AT = {1.22f, 1.45f};
// The lower end of the food pipe. EsoArt ends its curve here and AddFood1 brings the ball to rest
// here, so drawing and motion stay together when it changes.
constexpr Vec2 ESO_FOOT = {1.5f, 0.72f};
constexpr Vec2 LIVER_AT = {-0.15f, 0.55f};
constexpr Vec2 STO_AT = {2.3f, 0.05f};
constexpr Vec2 INTS_AT = {1, -2.6f};
/// The food in the tummy lies low in it, below the tummy's face.
constexpr Vec2 FOOD2_AT = {2.45f, -0.45f};
constexpr Vec2 FOOD_AT = {-3.55f, -2.1f};
/// The large intestine runs up the left, across under the tummy and down the right.
const List<Vec2> INTL_WAY = {{-0.55f, -4.05f}, {-0.55f, -1.4f}, {2.6f, -1.4f}, {2.6f, -4.05f}, {1.5f, -4.35f}};

constexpr Ink SKIN = 0xffd9b8, SKIN_EDGE = 0xd99a78, HAIR = 0x6b4328, SHIRT = 0x7ccfe8, SHIRT_EDGE = 0x4a9ec0,
              BELLY = 0xfff0f1, BELLY_EDGE = 0xe59aa6, LINE = 0x6b3a3a;
/// Inside the tummy, from its walls inwards: deeper rose at the walls and lighter towards the middle, so that it has
/// depth, with ribs and round soft cells behind the organs.
constexpr Ink BELLY_WALL = 0xf6b3bd, BELLY_DEEP = 0xfccad0, RIB = {0xffffff, 0.6f}, CELL = {0xffffff, 0.42f};
constexpr Ink MOUTH_INK = 0xc9455b, TONGUE = 0xff8fa3, ESO_INK = 0xf7909f, LIVER_INK = 0xd9735b, STO_INK = 0xff9db4,
              INTS_INK = 0xffc08a, INTL_INK = 0xf59a62, FOOD_MUSH = 0xf2b25c;

Art BodyArt() {
    const Vec2 at = BODY_AT;
    Sketch s(7.4f, 9.9f);
    // These take world positions into the picture, whose origin sits at BODY_AT. The arm at world
    // (3.95, 0.1) is drawn at (2.95, 0.3), so the numbers below compare directly with the organ
    // positions above.
    const auto x = [&](float world) { return world - at.x; };
    const auto y = [&](float world) { return world - at.y; };
    // Later shapes cover earlier ones: the neck goes in before the shirt, and the three belly
    // boxes narrow from 4.9 to 4.35 to 3.6 so that a rim of each stays visible.
    s.Pen(SHIRT_EDGE, 0.08f)
        // Arms first, behind the shirt.
        .Box(x(-1.95f), y(0.1f), 1, 2.6f, SHIRT, 0.5f)
        .Box(x(3.95f), y(0.1f), 1, 2.6f, SHIRT, 0.5f)
        .Pen(SKIN_EDGE, 0.06f)
        .Dot(x(-2.0f), y(-1.35f), 0.85f, SKIN)
        .Dot(x(4.0f), y(-1.35f), 0.85f, SKIN)
        .Box(x(1), y(2.05f), 1.1f, 0.8f, SKIN, 0.2f)
        .Pen(SHIRT_EDGE, 0.08f)
        .Box(x(1), y(-1.5f), 5.8f, 6.7f, SHIRT, 1.3f)
        .Pen(BELLY_EDGE, 0.08f)
        .Box(x(1), y(-1.55f), 4.9f, 6.0f, BELLY_WALL, 1.0f)
        .Pen(Inks::NONE, 0)
        .Box(x(1), y(-1.5f), 4.35f, 5.45f, BELLY_DEEP, 0.85f)
        .Box(x(1), y(-1.45f), 3.6f, 4.7f, BELLY, 0.7f);
    // A quadratic curve passes, at its middle, halfway between its ends and its control point. The
    // first rib has ends at 0.8 and its control at 1.5, so its crown is at 1.15; each further rib
    // lies 0.42 lower.
    for (int rib = 0; rib < 3; ++rib) {
        const float top = 1.35f - 0.42f * float(rib);
        s.Line(Format("M{} {}Q{} {} {} {}", x(-1.1f), y(top - 0.55f), x(1), y(top + 0.15f), x(3.1f), y(top - 0.55f)),
               RIB, 0.2f);
    }
    for (const Vec3 cell : {Vec3{-1.0f, -0.5f, 0.55f}, Vec3{3.05f, -0.95f, 0.5f}, Vec3{-1.0f, -3.4f, 0.45f},
                            Vec3{3.1f, -3.2f, 0.6f}, Vec3{0.25f, -0.9f, 0.4f}, Vec3{1.95f, -1.0f, 0.35f},
                            Vec3{-0.85f, -2.2f, 0.35f}, Vec3{3.15f, -2.1f, 0.4f}, Vec3{1.2f, -4.15f, 0.3f}})
        s.Dot(x(cell.x), y(cell.y), cell.z, CELL);
    s.Pen(SKIN_EDGE, 0.08f)
        .Oval(x(HEAD.x), y(HEAD.y), 2.7f, 2.5f, SKIN)
        .Pen(SKIN_EDGE, 0)
        // Hair, eyes and cheeks; the mouth is a part of its own.
        .Path(Format("M{} {}Q{} {} {} {}Q{} {} {} {}Q{} {} {} {}Z", x(-0.3f), y(3.75f), x(0.1f), y(4.75f), x(1.1f),
                     y(4.6f), x(2.1f), y(4.7f), x(2.3f), y(3.75f), x(1.4f), y(4.05f), x(-0.3f), y(3.75f)),
              HAIR)
        .Oval(x(0.5f), y(3.35f), 0.34f, 0.46f, LINE)
        .Oval(x(1.5f), y(3.35f), 0.34f, 0.46f, LINE)
        .Dot(x(0.56f), y(3.45f), 0.12f, Inks::WHITE)
        .Dot(x(1.56f), y(3.45f), 0.12f, Inks::WHITE)
        .Oval(x(0.05f), y(2.85f), 0.5f, 0.3f, Ink(0xff9fa8))
        .Oval(x(1.95f), y(2.85f), 0.5f, 0.3f, Ink(0xff9fa8));
    return s;
}

Art MouthArt() {
    return Sketch(1.2f, 0.7f)
        .Pen(LINE, 0.05f)
        .Path("M-0.55 0.2Q0 0.32 0.55 0.2Q0.45 -0.32 0 -0.32Q-0.45 -0.32 -0.55 0.2Z", MOUTH_INK)
        .Pen(LINE, 0)
        .Path("M-0.46 0.2Q0 0.3 0.46 0.2L0.4 0.1Q0 0.16 -0.4 0.1Z", Inks::WHITE)
        .Oval(0, -0.18f, 0.5f, 0.22f, TONGUE);
}

Art EsoArt() {
    // Both ends come from the shared positions: top is (-0.22, 0.92) and foot is (0.28, -0.73).
    // Moving the mouth or the foot bends the pipe to match, but the sketch keeps its fixed size
    // and still has to hold the result.
    const Vec2 top = MOUTH_AT - ESO_AT + Vec2{0, -0.35f}, foot = ESO_FOOT - ESO_AT;
    const std::string way = Format("M{} {}C{} {} {} {} {} {}", top.x, top.y, top.x, top.y - 0.6f, foot.x - 0.05f,
                                   foot.y + 0.6f, foot.x, foot.y);
    return Sketch(1, 2.2f).Line(way, Ink(ESO_INK).Darker(0.25f), 0.5f).Line(way, ESO_INK, 0.38f);
}

Art LiverArt() {
    return Sketch(2.1f, 1.4f)
        .Pen(Ink(LIVER_INK).Darker(0.3f), 0.06f)
        .Path("M-1 0.35Q-0.9 0.68 -0.3 0.62Q0.4 0.58 0.95 0.3Q1.05 0.1 0.75 -0.05Q0.1 -0.35 -0.35 -0.6Q-0.9 -0.7 "
              "-1 -0.2Z",
              LIVER_INK)
        .Pen(LIVER_INK, 0)
        .Oval(-0.45f, 0.28f, 0.6f, 0.22f, Ink(LIVER_INK).Lighter(0.25f));
}

Art StomachArt() {
    return Sketch(2.4f, 2)
        .Pen(Ink(STO_INK).Darker(0.3f), 0.07f)
        .Path("M-0.75 0.95Q-0.95 0.3 -0.7 -0.25Q-0.35 -0.95 0.35 -0.88Q1.1 -0.8 1.12 -0.1Q1.1 0.45 0.6 0.55Q0.1 "
              "0.6 -0.2 0.95Z",
              STO_INK)
        .Pen(STO_INK, 0)
        .Oval(0.35f, -0.45f, 0.8f, 0.3f, Ink(STO_INK).Lighter(0.3f));
}

Art SmallIntestineArt() {
    // The same path is drawn twice, wide and dark, then narrow and light, which leaves an edge of
    // 0.05 on both sides. The two copies of the text have to change together.
    return Sketch(2.6f, 1.9f)
        .Line("M-0.9 0.75C0.4 0.75 1 0.6 1 0.35C1 0.05 -1 0.2 -1 -0.1C-1 -0.4 1 -0.25 1 -0.55C1 -0.8 -0.2 -0.75 "
              "-0.8 -0.8",
              Ink(INTS_INK).Darker(0.25f), 0.36f)
        .Line("M-0.9 0.75C0.4 0.75 1 0.6 1 0.35C1 0.05 -1 0.2 -1 -0.1C-1 -0.4 1 -0.25 1 -0.55C1 -0.8 -0.2 -0.75 "
              "-0.8 -0.8",
              INTS_INK, 0.26f);
}

// Takes the position of the node that carries the picture. With (1, -2.75) the first point of
// INTL_WAY becomes (-1.55, -1.3); any other value than the node's own would shift the tube away
// from its trigger and the food's path.
Art LargeIntestineArt(Vec2 at) {
    std::vector<Vec2> way;
    for (const Vec2 point : INTL_WAY)
        way.push_back(point - at);
    return Sketch(3.9f, 3.7f).Line(way, Ink(INTL_INK).Darker(0.25f), 0.62f).Line(way, INTL_INK, 0.5f);
}

/// A little round table that the plate stands on.
Art TableArt() {
    constexpr Ink WOOD = 0xd9a066;
    return Sketch(3, 2.4f)
        .Pen(Ink(WOOD).Darker(0.35f), 0.06f)
        .Box(0, -0.35f, 0.35f, 1.7f, Ink(WOOD).Darker(0.15f), 0.1f)
        .Oval(0, -1.1f, 1.4f, 0.3f, Ink(WOOD).Darker(0.15f))
        .Oval(0, 0.85f, 2.9f, 0.6f, WOOD);
}

/// The chewed food: a soft round bite with a happy face.
Art MushArt(float size) {
    // All measures are shares of size, so the face keeps its proportions. At 0.8 the body is 0.72
    // across and each eye 0.096.
    return Sketch(size, size)
        .Pen(Ink(FOOD_MUSH).Darker(0.3f), size * 0.05f)
        .Dot(0, 0, size * 0.9f, FOOD_MUSH)
        .Pen(FOOD_MUSH, 0)
        .Dot(-size * 0.16f, size * 0.08f, size * 0.12f, LINE)
        .Dot(size * 0.16f, size * 0.08f, size * 0.12f, LINE)
        .Line(Format("M{} {}Q0 {} {} {}", -size * 0.14f, -size * 0.12f, -size * 0.26f, size * 0.14f, -size * 0.12f),
              LINE, size * 0.05f);
}

/// A pointing hand and a ring: tap here. Hidden until a state shows it.
void AddHint(const Node& parent, const std::string& name, Vec2 world, Vec2 parentAt) {
    // The child is placed relative to its parent, so parentAt has to be the parent's own position.
    // For the pipe's hint, ESO_AT minus MOUTH_AT gives (0.22, -1.27).
    const Node hint = parent.Child(name).At(world - parentAt).Hidden();
    hint.Child("ring").Picture(Art::Ring(Inks::WHITE, 0.14f), 1.5f).Order(20).Idle(Scale(0.9f, 0.6f, 1.25f).Loop());
    hint.Child("hand")
        .Picture(PointingHand(), 1.3f)
        .At(0.15f, -0.2f)
        .Order(21)
        .Idle(Keys(Property::Y, {{0, -0.25f}, {0.45f, 0}, {0.9f, -0.25f}}).Loop());
}

void AddPop(const Node& parent, const std::string& name, Vec2 world, Vec2 parentAt) {
    parent.Child(name).At(world - parentAt).Sparkles(1.1f).Hidden();
}

/// Motion along a way of offsets, evenly by length.
Motion Along(float seconds, const List<Vec2>& way) {
    // The total length comes first, because each key's time is the share of the way done by then.
    // For (0, 0), (3, 0), (3, 1) in 2 seconds the length is 4 and the keys fall at 0, 1.5 and 2.
    float length = 0;
    for (int i = 1; i < way.Count(); ++i)
        length += (way[i] - way[i - 1]).Length();
    List<CurveKey> xs, ys;
    float done = 0;
    for (int i = 0; i < way.Count(); ++i) {
        if (i > 0)
            done += (way[i] - way[i - 1]).Length();
        // A way of one point, or of equal points, has no length; its keys then get time 0 instead
        // of a division by zero.
        const float t = length > 0 ? seconds * done / length : 0;
        xs.Add({t, way[i].x});
        ys.Add({t, way[i].y});
    }
    return Keys(Property::X, xs) + Keys(Property::Y, ys);
}

// The clip travels as a plain number: GULP sends 3, the place of gulp in the recipe's effect list,
// counted from 0. The motion comes back with the event added, so calls can be nested for several
// sounds.
Motion Sounding(Motion motion, float at, SfxIndex clip) {
    return motion.Event(at, "PlayAudio", int(clip));
}

Motion Speaking(Motion motion, float at, VoiceIndex line) {
    return motion.Event(at, "PlayLanguageAudio", int(line));
}

Node Animated(const Node& node) {
    return node.With<AnimationEventController>(
        [](AnimationEventController& events) { events.mybodyType = AnimationEventController::MyBodyType::DIGEST; });
}

// The lengths of the stomach's pulse and of one squash. AddOrgans builds the stomach's states from
// them and AddFood2 works out from them when to ask for a tap, so both follow a change here.
constexpr float STO_ON_SECONDS = 0.8f, STO_IDLE_SECONDS = 0.9f;

/// The food on its plate: the child drags it to the mouth.
Node AddFood(const Node& stage, Game& game, Pack& pack) {
    stage.Child("table").At(FOOD_AT + Vec2{0, -1.75f}).Picture(TableArt()).Order(1);
    stage.Child("plate").At(FOOD_AT + Vec2{0, -0.75f}).Picture(Art::Oval(2.4f, 0.7f, Inks::WHITE), 2.4f).Order(2);
    const Node food = Animated(stage.Child("Food0").At(FOOD_AT).Trigger({1.6f, 1.6f}));
    food.With<Kapo::Mybody::CollisionDetect>();
    food.Child("gm08_food_sprite").Picture("red-apple", 1.8f).Order(30);
    for (const char* look : {"red-apple", "banana", "carrot"})
        game.foodSpriteGroup.Add(pack.Sprite(look, 1.8f, Format("food_{}", look)));
    // The four states move the sprite child and leave Food0 itself alone, so they do not compete
    // with the drag for its position. The trigger sits on Food0 and keeps its size when
    // gm08_food_in shrinks the picture.
    food.StartState("gm08_food_start", Speaking(Hop(0.6f, 0.3f).On("gm08_food_sprite"), 0.3f, V_START))
        .State("gm08_food_stop", Sounding(Pulse(0.3f, 1.15f).On("gm08_food_sprite"), 0, PICK))
        .State("gm08_food_in", Sounding(ScaleTo(0.5f, 0.55f).On("gm08_food_sprite"), 0, YUM))
        .State("gm08_food_idle", Sounding(Wobble(0.5f, 10).On("gm08_food_sprite"), 0, BACK));
    return food;
}

/// The bite in the mouth and the food pipe. Its ball moves; its hints stay where they are.
Node AddFood1(const Node& stage) {
    const Node food = Animated(stage.Child("Food1").At(MOUTH_AT));
    food.Child("ball").Picture(MushArt(0.8f)).Order(31);
    AddHint(food, "hint_mouth", MOUTH_AT + Vec2{0, -0.1f}, MOUTH_AT);
    AddHint(food, "hint_pipe", ESO_AT, MOUTH_AT);
    AddPop(food, "pop_mouth", MOUTH_AT, MOUTH_AT);
    AddPop(food, "pop_pipe", ESO_FOOT, MOUTH_AT);
    // Offsets from MOUTH_AT, where the ball's parent stands: pipeFoot is (0.5, -2.0), and tummy is
    // (1.45, -3.17), the place of Food2.
    const Vec2 inPipe = {0.05f, -0.5f}, pipeFoot = ESO_FOOT - MOUTH_AT, tummy = FOOD2_AT - MOUTH_AT;

    // Three squashes of 0.5 seconds with a munch 0.05 seconds into each. The chewing is over at
    // 1.5, which is when the hint and the voice line come.
    Motion chew = Sounding(Sounding(Sounding(Squash(0.5f, 0.25f).Repeat(3).On("ball"), 0.05f, MUNCH), 0.55f, MUNCH),
                           1.05f, MUNCH);
    // Each state takes up the ball where the one before left it: at the centre, then inPipe, then
    // pipeFoot, then tummy. A state that left the position out would lose this chain, so
    // gm08_food01_tap02 slides from pipeFoot to pipeFoot just to hold the ball there while it is
    // squashed. In gm08_food01_move the hint and voice wait 1.6 seconds, until the slide has
    // ended.
    food.StartState("gm08_food01_chew", Speaking(chew + Show("hint_mouth").Delay(1.5f), 1.5f, V_MOUTH))
        .State("gm08_food01_tap",
               Sounding(Slide(0.5f, {0, 0}, inPipe).On("ball") + Show("pop_mouth") + Squash(0.5f, 0.3f).On("ball"), 0,
                        GULP))
        .State("gm08_food01_move", Speaking(Sounding(Slide(1.6f, inPipe, pipeFoot).Eased(Ease::InOutQuad).On("ball") +
                                                         Show("hint_pipe").Delay(1.6f) + Hold(2),
                                                     0, WHOOSH),
                                            1.6f, V_PIPE))
        .State("gm08_food01_tap02",
               Sounding(Slide(0.5f, pipeFoot, pipeFoot).On("ball") + Squash(0.5f, 0.35f).On("ball") + Show("pop_pipe"),
                        0, POP))
        .State("gm08_food01_move02", Sounding(Slide(0.7f, pipeFoot, tummy).Eased(Ease::InQuad).On("ball"), 0.1f, GULP));
    return food;
}

/// The food in the tummy and on through the intestines, as three little bits.
Node AddFood2(const Node& stage) {
    const Node food = Animated(stage.Child("Food2").At(FOOD2_AT));
    const Node bits = food.Child("bits");
    bits.Child("bit").Picture(MushArt(0.5f)).At(-0.25f, 0.1f).Order(31);
    bits.Child("bit").Picture(MushArt(0.45f)).At(0.25f, 0.15f).Order(31);
    bits.Child("bit").Picture(MushArt(0.45f)).At(0, -0.22f).Order(31);
    // Two nodes are called energy. This one travels with the bits and is reached as bits/energy;
    // the firework below hangs on Food2, stays at world (1, -1.3) and is reached as energy.
    bits.Child("energy").Sparkles(2.4f).Hidden();
    AddHint(food, "hint_tummy", STO_AT + Vec2{0.3f, -0.2f}, FOOD2_AT);
    AddHint(food, "hint_tube", INTL_WAY[1] + Vec2{0, -1.1f}, FOOD2_AT);
    AddPop(food, "pop_tummy", STO_AT, FOOD2_AT);
    food.Child("energy").At(Vec2{1, -1.3f} - FOOD2_AT).Firework(2.6f).Hidden();

    // Starts at (0, 0), where the bits rest, so the journey begins without a jump. The middle
    // points are world positions set by hand on the folds of SmallIntestineArt, which swing
    // between x 0 and 2 at INTS_AT; they do not follow if the drawing or its node moves.
    List<Vec2> throughSmall = {{0, 0}};
    for (const Vec2 point : List<Vec2>{FOOD2_AT + Vec2{-0.5f, -0.3f},
                                       {1.1f, -1.85f},
                                       {0.05f, -2.2f},
                                       {1.95f, -2.55f},
                                       {0.05f, -2.9f},
                                       {1.6f, -3.25f},
                                       {0.3f, -3.45f},
                                       INTL_WAY[0] + Vec2{0, 0.25f}})
        throughSmall.Add(point - FOOD2_AT);
    // The way ends 0.25 above the start of the large intestine, at (-3.0, -3.35) from FOOD2_AT.
    // The waiting state holds the bits here and the last journey starts here, so the loop below
    // skips INTL_WAY[0].
    const Vec2 tubeStart = throughSmall.Last();
    List<Vec2> throughLarge = {tubeStart};
    for (int i = 1; i < INTL_WAY.Count(); ++i)
        throughLarge.Add(INTL_WAY[i] - FOOD2_AT);

    // One pulse of the stomach, three squashes and a margin: 0.8 + 2.7 + 0.2 = 3.7 seconds. The
    // bits wobble 4 times 0.9, or 3.6 seconds, so hint and voice come just after they settle.
    const float churn = STO_ON_SECONDS + 3 * STO_IDLE_SECONDS + 0.2f;
    // As in AddFood1, each state goes on from the last position. In gm08_food02_tap02 the sparkles
    // come at 2.3 seconds, just before the bits vanish at 2.4 with the firework and fanfare; the
    // hold to 3.4 leaves the ending a further second.
    food.StartState("gm08_food02_churn",
                    Speaking(Wobble(0.9f, 14).Repeat(4).On("bits") + Show("hint_tummy").Delay(churn), churn, V_TUMMY))
        .State("gm08_food02_tap", Sounding(Squash(0.5f, 0.3f).On("bits") + Show("pop_tummy"), 0, POP))
        .State("gm08_food02_move",
               Sounding(Sounding(Along(2.6f, throughSmall).On("bits") + Spin(2.6f, 2).On("bits"), 0, WHOOSH), 1.3f,
                        BUBBLE))
        .State("gm08_food02_idle02", Speaking(Slide(0.6f, tubeStart, tubeStart).On("bits") +
                                                  Bob(0.6f, 0.12f).Repeat(2).On("bits/bit") + Show("hint_tube"),
                                              0.2f, V_TUBE))
        .State("gm08_food02_tap02",
               Speaking(Sounding(Sounding(Along(2.4f, throughLarge).On("bits") + Hide("bits/bit").Delay(2.4f) +
                                              Show("bits/energy").Delay(2.3f) + Show("energy").Delay(2.4f) + Hold(3.4f),
                                          0, WHOOSH),
                                 2.4f, FANFARE),
                        2.5f, V_DONE));
    return food;
}

/// The organs, in the order of the game's list after the three food forms.
List<Node> AddOrgans(const Node& stage) {
    const Node mouth = Animated(stage.Child("Mouth").At(MOUTH_AT).Tag("WayPoint"));
    // The organs' states move the look child, so node and trigger keep their place and size. The
    // Order values stack the large intestine lowest at 9 and the mouth highest at 12.
    mouth.Child("look").Picture(MouthArt()).Order(12);
    mouth.Trigger({1.7f, 1.2f});
    mouth.StartState("gm08_mouth_idle", Breathe(2, 0.05f).On("look").Loop())
        .State("gm08_mouth_on", Sounding(Squash(0.33f, 0.3f).Repeat(3).On("look"), 0, MUNCH));

    const Node eso = Animated(stage.Child("Eso").At(ESO_AT).Tag("WayPoint"));
    eso.Child("look").Picture(EsoArt()).Order(11);
    eso.Trigger({1.5f, 1.8f});
    eso.StartState("gm08_eso_idle", Hold(0.5f)).State("gm08_eso_on", Sounding(Squash(0.8f, 0.18f).On("look"), 0, GULP));

    const Node liver = Animated(stage.Child("Liver").At(LIVER_AT));
    liver.Child("look").Puppet(LiverArt(), 2.1f, 0.4f, {-0.1f, 0.08f}).Order(11);
    liver.StartState("gm08_liver_idle", Breathe(2.6f, 0.04f).On("look").Loop())
        .State("gm08_liver_on", Sounding(Hop(0.6f, 0.25f).On("look").Then(Wobble(0.6f, 10).On("look")), 0, BUBBLE));

    const Node sto = Animated(stage.Child("Sto").At(STO_AT).Tag("WayPoint"));
    sto.Child("look").Puppet(StomachArt(), 2.4f, 0.42f, {0.02f, 0.06f}).Order(11);
    sto.Trigger({2.2f, 1.9f});
    sto.StartState("gm08_sto_rest", Breathe(2.4f, 0.04f).On("look").Loop())
        .State("gm08_sto_on", Sounding(Pulse(STO_ON_SECONDS, 1.15f).On("look"), 0, SQUISH))
        .State("gm08_sto_idle", Sounding(Squash(STO_IDLE_SECONDS, 0.14f).On("look"), 0.1f, SQUISH).Loop());

    const Node intS = Animated(stage.Child("IntS").At(INTS_AT));
    intS.Child("look").Picture(SmallIntestineArt()).Order(10);
    intS.StartState("gm08_intS_idle", Hold(0.5f)).State("gm08_intS_on", Wobble(0.65f, 4).Repeat(4).On("look"));

    // The node, its picture and its trigger line all use this one position, which is what makes
    // the three coincide.
    const Vec2 intLAt = {1, -2.75f};
    List<Vec2> tube;
    for (const Vec2 point : INTL_WAY)
        tube.Add(point - intLAt);
    const Node intL = Animated(stage.Child("IntL").At(intLAt).Tag("WayPoint"));
    intL.Child("look").Picture(LargeIntestineArt(intLAt)).Order(9);
    // The trigger follows the line of the tube. A box around it would also cover the small
    // intestine, which lies inside the frame.
    intL.EdgeTrigger(tube, 0.55f);
    intL.StartState("gm08_intL_idle", Hold(0.5f)).State("gm08_intL_on", Pulse(0.8f, 1.04f).Repeat(3).On("look"));

    return {mouth, eso, liver, sto, intS, intL};
}

}

RECIPE("lb_digestion") {
    const Node root = pack.Controller();
    const auto adapter = root.Add<MyBodyDigestGameFramework>();
    adapter->_gamePlayingPrefabParentObj = root.Child("Playable");
    adapter->BGMName = "digestion_bgm";

    const Node stage = pack.Template("Digestion");
    // At home, where the boy has his snack.
    stage.Backdrop(Theme::Kitchen);
    stage.Child("body").Picture(BodyArt()).At(BODY_AT).Order(1);
    // Has to exist before AddFood runs, which adds its sprites to foodSpriteGroup.
    const Ref<Game> game = stage.Add<Game>();

    // The food forms before the organs, and the food the child drags last of all, so that it lies in front.
    const Node food1 = AddFood1(stage);
    const Node food2 = AddFood2(stage);
    const List<Node> organs = AddOrgans(stage);
    const Node food = AddFood(stage, *game, pack);
    game->lstFoods = {food.Object(), food1.Object(), food2.Object()};
    // The organs are read by place, so this relies on the order in which AddOrgans returns them:
    // the stomach is organs[3] and comes to place 6 here.
    const List<Node> all = {food, food1, food2, organs[0], organs[1], organs[2], organs[3], organs[4], organs[5]};
    for (const Node& part : all)
        game->diAniList.Add({part->name, part.Get<Animator>()});

    stage.Child("Guide")
        .At(FOOD_AT + Vec2{0.2f, -0.2f})
        .Picture(PointingHand(), 1.5f)
        .Order(40)
        .StartState("gm03_guide_point", Pulse(0.5f, 1.08f).Loop())
        .State("gm03_guide_out", FadeOut(0.4f));

    const auto data = pack.Asset<MyBodyGameDataContainer>("mybody_digestion_1");
    data->m_gameObject = stage;
    // The ten effects stand in the order of SfxIndex. The animations send only the place, so a
    // swap here plays another sound with no complaint from the compiler.
    data->m_soundData = pack.Sounds({{"digestion_bgm", Tune::Stroll}}, {{"pick", Effect::Pick},
                                                                        {"back", Effect::Drop},
                                                                        {"munch", Effect::Munch},
                                                                        {"gulp", Effect::Gulp},
                                                                        {"squish", Effect::Squish},
                                                                        {"bubble", Effect::Bubble},
                                                                        {"whoosh", Effect::Whoosh},
                                                                        {"pop", Effect::Pop},
                                                                        {"fanfare", Effect::Fanfare},
                                                                        {"yum", Effect::Yum}});
    // Both languages need the same six keys in the order of VoiceIndex, since a state sends one
    // number for either of them.
    data->m_locSoundData = pack.Voices({{"start", "Yummy! Drag the food into the mouth."},
                                        {"mouth", "Munch, munch! Tap the mouth to swallow."},
                                        {"pipe", "Down the food pipe! Tap it to push the food on."},
                                        {"tummy", "The tummy is squishing the food. Tap the tummy!"},
                                        {"tube", "Now tap the big tube around the belly!"},
                                        {"done", "Well done! The food gives you lots of energy!"}},
                                       {{"start", "¡Qué rico! Arrastra la comida a la boca."},
                                        {"mouth", "¡Ñam, ñam! Toca la boca para tragar."},
                                        {"pipe", "¡Baja por el tubo! Tócalo para empujar la comida."},
                                        {"tummy", "La barriga está apretando la comida. ¡Toca la barriga!"},
                                        {"tube", "¡Ahora toca el tubo grande de la barriga!"},
                                        {"done", "¡Muy bien! ¡La comida te da mucha energía!"}});
}

}
