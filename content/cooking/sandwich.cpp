/*
 * Draws and assembles a two-page sandwich game: a child picks a bread and cuts it with a sliding
 * knife, then picks a print and pulls a toaster's lever. The palettes in BREADS and the prints in
 * PRINTS feed drawing functions that return vector art, and the page builders turn that art into
 * sprites, nodes and motions. They hand these to the game's components through fields and lists
 * whose order carries meaning. The recipe at the end loads sounds, voices and titles first, then
 * builds both pages and gives them to SandwichManager. Page coordinates grow rightwards and
 * upwards.
 */
#include "content/cooking/shared_cooking.h"
#include "games/cooking/sandwich/sandwich_steps.h"

#include <cmath>

namespace Quorbel::Kit {
namespace {

using namespace Cooking;
using namespace CookingKit;

// One loaf's palette, shared by its side view, its slices and its toast, so that a change here
// reaches every picture of that bread.
struct Bread {
    // On toast, toastEdge does three jobs: the browner ring around the middle, the pores in place
    // of pore, and, darkened by half, the ink of the print.
    Ink crust, crustDark, crumb, pore, toast, toastEdge;
    bool seeds;
};

// In the order of SandwichType.
const Bread BREADS[] = {
    {0x6e3f22, 0x4a2714, 0xb07a4a, 0x8c5a30, 0x7e4a24, 0x5a3015, true},  // black: a dark rye loaf
    {0xdc9a48, 0xa8652a, 0xfff0cf, 0xeed9a8, 0xeaa84f, 0xc47a2c, false}, // white
};
// The order of the print buttons and of every list of printed toast and sandwiches. OPTION_XS and
// the method names in ToastPage follow it by index, so a new print must be added in all of them at
// the same position.
const SandwichPrintingType PRINTS[] = {SandwichPrintingType::None, SandwichPrintingType::Gorvanti,
                                       SandwichPrintingType::Tollivex};

constexpr Ink BOARD = 0xd8a66a, BOARD_DARK = 0xa8743c, PLATE = 0xfdfbf6, PLATE_RIM = 0xd9e2ec;
constexpr Ink LETTUCE = 0x6cc24a, LETTUCE_DARK = 0x3f8f2f, TOMATO = 0xe8423a, CHEESE = 0xffcc3a, HAM = 0xf49aa6;
constexpr Ink TOASTER = 0xe9505a, TOASTER_DARK = 0xa8333c, CHROME = 0xe3e8ef, CHROME_DARK = 0x8d97a6;
// Marks the chosen item on both pages: the ring around a bread button and the rim of a print
// option.
constexpr Ink CHOSEN = 0x4cc247;

/// A slice of bread seen from the front, in a frame of 5.6 square.
constexpr const char* SLICE = "M-1.9-2.4H1.9Q2.1-2.4 2.1-2.2V.8C2.7 1.1 2.7 2.5 1.5 2.5C.9 2.8-.9 2.8-1.5 2.5"
                              "C-2.7 2.5-2.7 1.1-2.1.8V-2.2Q-2.1-2.4-1.9-2.4z";

// Page places, in canvas units from the middle of the screen.
constexpr Vec2 WHITE_AT{-350, -100}, BLACK_AT{450, -100};
constexpr Vec2 LOAF_AT{0, -40};
// LoafArt is 10 units wide, so one unit is 110 here. That puts the cut, 4 units right of the
// middle, at 440, which is CUT_X.
constexpr float LOAF_WIDTH = 1100, LOAF_HEIGHT = 360;
/// The knife's cut, from the loaf's middle: between the end piece and the next.
constexpr float CUT_X = 440;
constexpr Vec2 TOASTER_AT{570, -10};
// Canvas units for one unit of ToasterArt, which is 9 wide: 700 / 9 is about 77.8. Parts laid over
// the toaster's picture are placed with it.
constexpr float TOASTER_SIZE = 700, TOASTER_UNIT = TOASTER_SIZE / 9;
// The top edge of the toaster's body: the box in ToasterArt reaches 2.4 units above its middle,
// 2.4 * 77.8 is about 187, and the toaster stands at -10, which gives 177.
constexpr float TOASTER_TOP = 177, SLOT_X[] = {400, 660};
/// The slices hang in holders of this scale, so that the toast's jump, in its own units, lands on the counter.
constexpr float HOLDER_SCALE = 0.35f, HOLDER_Y = 402, SLICE_SIZE = 230;
constexpr Vec2 PLATE_AT{-450, 90};
// The options stand 344 apart. The shelf behind them is centred on the middle one, at -136.
constexpr float OPTIONS_Y = -322, OPTION_XS[] = {-480, -136, 208};

// The angle of the line between two points, in degrees, counterclockwise from pointing right. From
// (0, 0) to (100, -100) it gives -45. The order of the points matters: swapping them turns the
// result by 180.
float Degrees(Vec2 from, Vec2 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * 180 / 3.14159265f;
}

/// The characters that the toaster prints: a bear and a rabbit of our own.
Art PrintMark(SandwichPrintingType print, Ink ink) {
    // Whatever is not Gorvanti becomes the rabbit, None included, so callers test for None before
    // they ask for a mark.
    return HeadOf(Figure(print == SandwichPrintingType::Gorvanti ? Who::Bear : Who::Rabbit)).Silhouette(ink);
}

// Stacks the same outline at shrinking widths, so that the crust stays visible as a rim: 5.6 for
// the crust, 4.75 for the crumb. Toast has one layer more, a brown ring at 4.75 under the lighter
// middle at 4.3. Later shapes cover earlier ones, so the pores, seeds and print must come after
// the layers.
Art SliceArt(const Bread& bread, bool toasted, SandwichPrintingType print) {
    Sketch s(5.6f, 5.6f);
    s.Pen(bread.crustDark, 0.14f).Path(SLICE, toasted ? bread.crust.Darker(0.12f) : bread.crust);
    // Without this the crust's pen would also outline each pore and seed.
    s.Pen(Inks::NONE, 0);
    if (toasted) {
        s.Put(Art::Path(5.6f, 5.6f, SLICE, bread.toastEdge, Finish::Flat), 0, 0.02f, 4.75f);
        s.Put(Art::Path(5.6f, 5.6f, SLICE, bread.toast, Finish::Flat), 0, 0.05f, 4.3f);
    } else {
        s.Put(Art::Path(5.6f, 5.6f, SLICE, bread.crumb, Finish::Flat), 0, 0.02f, 4.75f);
    }
    const Ink pore = toasted ? bread.toastEdge : bread.pore;
    for (const Vec2 at : {Vec2{-1.2f, 1.1f},
                          {0.9f, 1.5f},
                          {-0.4f, -0.9f},
                          {1.3f, -0.4f},
                          {-1.4f, -1.7f},
                          {0.6f, -1.8f},
                          {0.1f, 0.5f},
                          {-0.7f, 1.9f}})
        s.Oval(at.x, at.y, 0.28f, 0.2f, pore);
    if (bread.seeds) {
        for (const Vec2 at : {Vec2{-0.9f, 0.2f}, {1.2f, 0.7f}, {0.3f, -1.3f}, {-1.6f, -0.6f}, {0.8f, 2.0f}})
            s.Oval(at.x, at.y, 0.34f, 0.16f, 0x3c2212);
    }
    if (print != SandwichPrintingType::None)
        s.Put(PrintMark(print, {bread.toastEdge.Darker(0.5f).rgb, 0.8f}), 0, 0.1f, 2.9f);
    return s;
}

/// The whole loaf from the side, 10 by 3.3 to match the page's 1100 by 360; its end pieces are 1 wide each.
Art LoafArt(const Bread& bread) {
    // The outline is flat below and rounded above, and nearly fills the frame from -4.95 to 4.95.
    // Loaf crops this picture at x = 3 and x = 4, so a change of width or frame moves the cuts as
    // well.
    constexpr const char* LOAF = "M-4.95-1.3Q-4.95-1.6-4.6-1.6H4.6Q4.95-1.6 4.95-1.3V.45C4.95 1.4 4.3 1.62 3 1.62"
                                 "H-3C-4.3 1.62-4.95 1.4-4.95.45z";
    Sketch s(10, 3.3f);
    s.Pen(bread.crustDark, 0.09f).Path(LOAF, bread.crust.Lighter(0.12f), bread.crust.Darker(0.12f));
    s.Pen(Inks::NONE, 0).Oval(-0.3f, 1.2f, 8.6f, 0.32f, bread.crust.Lighter(0.3f));
    s.Box(0, -1.45f, 9.6f, 0.22f, bread.crust.Darker(0.2f), 0.1f);
    for (float x : {-3.6f, -2.2f, -0.8f, 0.6f, 2.0f})
        s.Line(Format("M{} 1.45Q{} 1.05 {} .85", x - 0.35f, x, x + 0.35f), bread.crustDark, 0.11f);
    // A dark loaf gets pale seeds, a plain one only lighter flecks of its own crust. The sine
    // below scatters them in height between 0.15 and 0.65.
    const Ink speck = bread.seeds ? Ink(0xf2dfb0) : bread.crust.Lighter(0.45f);
    for (float x : {-3.9f, -2.9f, -1.5f, -0.4f, 1.2f, 2.6f, 3.6f, 4.4f})
        s.Oval(x, 0.4f + 0.25f * std::sin(3 * x), 0.22f, 0.1f, speck);
    // Where the knife goes: dashes between the pieces.
    for (float x : {3, 4})
        s.Line(Format("M{} 1.5V-1.5", x), {0xffffff, 0.75f}, 0.09f, 0.28f);
    return s;
}

// Drawn upright, with the handle above and the blade below. The handle's middle is at y = 1.7,
// which BreadPage relies on to hang the knife from the finger.
Art KnifeArt() {
    Sketch s(1.4f, 5);
    s.Pen(0x4b2c17, 0.06f).Box(0, 1.7f, 0.62f, 1.5f, 0x8a5430, 0.28f);
    s.Dot(0, 2.1f, 0.14f, CHROME).Dot(0, 1.4f, 0.14f, CHROME);
    s.Pen(CHROME_DARK, 0.06f).Box(0, 0.88f, 0.8f, 0.2f, CHROME, 0.06f);
    s.Path("M-.36.78H.36V-1.9Q.3-2.45-.36-2.45z", 0xf4f7fb, 0xc5cedb);
    s.Pen(Inks::NONE, 0).Line("M-.18.6V-1.9", {0xffffff, 0.8f}, 0.08f);
    return s;
}

// A dashed line with its arrowhead to the right. BreadPage turns it by the track's slant, so the
// arrow points from the knife's rest to the end of the cut.
Art TrackArt() {
    return Sketch(6, 1)
        .Line("M-2.8 0H2.3", {0xffffff, 0.85f}, 0.16f, 0.32f)
        .Polygon({{2.3f, 0.34f}, {2.9f, 0}, {2.3f, -0.34f}}, {0xffffff, 0.9f}, 0.05f);
}

// A cutting board of any size, in units, with the frame equal to the board. The grain lines stop
// 0.8 before the right edge so that they stay clear of the hole there.
Art BoardArt(float width, float height) {
    Sketch s(width, height);
    s.Pen(BOARD_DARK, 0.08f).Box(0, 0, width - 0.1f, height - 0.1f, BOARD, 0.6f);
    s.Pen(Inks::NONE, 0);
    // Grain every 0.7 units, kept off the rounded edges. A board 6.4 high gets eight lines, from
    // -2.6 up to 2.3.
    for (float y = -height / 2 + 0.6f; y < height / 2 - 0.4f; y += 0.7f)
        s.Line(Format("M{} {}H{}", -width / 2 + 0.6f, y, width / 2 - 0.8f), BOARD.Darker(0.08f), 0.06f);
    return s.Dot(width / 2 - 0.5f, 0, 0.35f, BOARD_DARK);
}

Art PlateArt() {
    return Sketch(6, 3)
        .Oval(0, -0.08f, 5.9f, 2.6f, {0x3a3550, 0.15f})
        .Pen(PLATE_RIM, 0.08f)
        .Oval(0, 0, 5.8f, 2.5f, PLATE)
        .Oval(0, 0.05f, 4.2f, 1.7f, 0xf3f5f8);
}

// A leaf with a straight upper edge and a frill below. Each wave is 0.5 wide, and its control
// point at -.55 makes it hang about 0.275 down. To show the frill upwards, as at the top of the
// sandwich, the leaf is turned by 180.
Art Lettuce(float width) {
    Sketch s(width, 1.2f);
    std::string edge = Format("M{} 0", -width / 2);
    // The margin of 0.1 keeps a rounding error in x from adding a whole extra wave when the width
    // is a multiple of 0.5.
    for (float x = -width / 2; x < width / 2 - 0.1f; x += 0.5f)
        edge += Format("Q{} -.55 {} 0", x + 0.25f, x + 0.5f);
    edge += Format("L{} .45H{}z", width / 2, -width / 2);
    return s.Pen(LETTUCE_DARK, 0.07f).Path(edge, LETTUCE.Lighter(0.2f), LETTUCE);
}

Art TomatoSlice() {
    return Sketch(1.6f, 1.6f)
        .Pen(0xb3261f, 0.06f)
        .Dot(0, 0, 1.5f, TOMATO)
        .Pen(Inks::NONE, 0)
        .Dot(0, 0, 1.1f, 0xff6b5e)
        .Dot(-0.3f, 0.2f, 0.16f, 0xffe08a)
        .Dot(0.3f, 0.2f, 0.16f, 0xffe08a)
        .Dot(0, -0.32f, 0.16f, 0xffe08a);
}

Art CheeseSlice() {
    return Sketch(3, 3)
        .Pen(0xd79b12, 0.07f)
        .Box(0, 0, 2.6f, 2.6f, CHEESE, 0.12f)
        .Pen(Inks::NONE, 0)
        .Dot(-0.6f, 0.5f, 0.4f, 0xf2b520)
        .Dot(0.6f, -0.4f, 0.3f, 0xf2b520)
        .Dot(0.2f, 0.8f, 0.22f, 0xf2b520);
}

/// The fillings that wait on the plate for the toast.
Art Fillings() {
    Sketch s(6, 3.4f);
    s.Put(PlateArt(), 0, -0.6f, 6);
    s.Put(Lettuce(2.6f), -1.3f, -0.3f, 2.6f, 8).Put(Lettuce(2.2f), 1.4f, -0.2f, 2.2f, -10);
    s.Put(CheeseSlice(), 1.2f, 0.3f, 1.5f, 20).Put(TomatoSlice(), -1.4f, 0.25f, 1).Put(TomatoSlice(), -0.5f, 0.1f, 1);
    s.Pen(0xd0707c, 0.05f).Oval(0.3f, -0.7f, 1.6f, 0.8f, HAM);
    return s;
}

/// The finished sandwich on its plate: the toast on top with its print, the fillings showing at its edges.
Art SandwichArt(const Bread& bread, SandwichPrintingType print) {
    Sketch s(6, 6);
    s.Put(PlateArt(), 0, -1.9f, 6);
    // The lower slice is plain bread and goes down before the fillings. The toast comes last, a
    // little smaller than the spread of the leaves, so that they peep out around it.
    s.Put(SliceArt(bread, false, SandwichPrintingType::None), 0.25f, -0.15f, 4.3f, -6);
    s.Put(Lettuce(4.6f), 0, -1.55f, 4.7f).Put(Lettuce(4.4f), 0.1f, 1.7f, 4.4f, 180);
    s.Put(CheeseSlice(), 1.55f, -1.0f, 1.9f, 45).Put(TomatoSlice(), -1.7f, -1.2f, 1.3f);
    s.Pen(0xd0707c, 0.05f).Oval(-1.75f, 0.4f, 0.9f, 1.5f, HAM).Pen(Inks::NONE, 0);
    return s.Put(SliceArt(bread, true, print), -0.1f, 0.05f, 4.3f, 4);
}

Art LoafButton(const Bread& bread) {
    Sketch s(5, 5);
    s.Pen(0xc9a36b, 0.08f).Dot(0, 0, 4.8f, 0xfff6e4);
    s.Put(LoafArt(bread), -0.1f, -0.3f, 4.2f);
    return s.Put(SliceArt(bread, false, SandwichPrintingType::None), 1.2f, 0.35f, 2, -12);
}

// One print option, plain or chosen. Both share a frame of 3 square, but ToastPage shows the
// chosen one at 290 instead of 250, so its disc grows from about 208 to 261 and covers the plain
// one beneath.
Art OptionArt(const Bread& bread, SandwichPrintingType print, bool chosen) {
    Sketch s(3, 3);
    if (chosen)
        s.Put(Art::Glow(0xfff3a0), 0, 0, 3);
    s.Pen(chosen ? CHOSEN : Ink(0xc9a36b), chosen ? 0.16f : 0.07f).Dot(0, 0, chosen ? 2.7f : 2.5f, 0xfffaf0);
    s.Put(SliceArt(bread, true, print), 0, 0.02f, chosen ? 2.1f : 1.9f);
    if (print == SandwichPrintingType::None)
        return s;
    // The print's character itself, in colour, so that the child knows whom the toast will show.
    const Figure figure(print == SandwichPrintingType::Gorvanti ? Who::Bear : Who::Rabbit);
    return s.Put(HeadOf(figure).Outlined(Inks::WHITE, 0.06f), 0.95f, 0.95f, 1.05f);
}

Art ToasterArt() {
    Sketch s(9, 5);
    s.Oval(0, -2.35f, 8.6f, 0.5f, {0x3a3550, 0.18f});
    // The body's height of 4.8 decides TOASTER_TOP, and with it where the slots sit and the slices
    // rest.
    s.Pen(TOASTER_DARK, 0.1f).Box(0, 0, 8.6f, 4.8f, TOASTER, 1.3f);
    s.Pen(Inks::NONE, 0).Box(0, 1.8f, 7.6f, 0.5f, TOASTER.Lighter(0.25f), 0.25f);
    s.Pen(CHROME_DARK, 0.07f).Box(0, -0.3f, 8.62f, 0.8f, CHROME, 0.1f);
    s.Pen(Inks::NONE, 0).Line("M-3.9-.15H3.9", {0xffffff, 0.8f}, 0.1f);
    // Three lamps, off; the ones that come on lie over them.
    for (float x : {-2.1f, -1.0f, 0.1f})
        s.Pen(0x5a1d22, 0.06f).Dot(x, -1.3f, 0.55f, 0x7a2a30);
    // The lever's groove on the right.
    s.Pen(Inks::NONE, 0).Box(4.1f, -0.24f, 0.34f, 4.3f, 0x6b1e25, 0.17f);
    return s.Pen(0x6b1e25, 0.06f).Dot(2.2f, -1.3f, 0.95f, CHROME).Line("M2.2-1.3L2.5-.95", 0x4a4f5a, 0.1f);
}

// Shown 270 wide, this 3 by 0.4 frame comes out 36 high, the figure that ToastPage uses for the
// holder's height.
Art SlotArt() {
    return Sketch(3, 0.4f).Box(0, 0, 2.9f, 0.3f, 0x3b1418, 0.14f);
}

// The lit dot has the size of the unlit ones in ToasterArt, 0.55, so it hides the one it lies on,
// while the glow spreads beyond it.
Art LampOn() {
    return Sketch(1.2f, 1.2f).Put(Art::Glow(0xfff08a), 0, 0, 1.2f).Pen(0xd99b1a, 0.05f).Dot(0, 0, 0.55f, 0xffd84a);
}

Art KnobArt() {
    return Sketch(2.2f, 1)
        .Pen(0x2d2d38, 0.07f)
        .Box(0, 0, 2.1f, 0.75f, 0x3e3f4d, 0.35f)
        .Pen(Inks::NONE, 0)
        .Box(0, 0.15f, 1.7f, 0.2f, 0x6d6f82, 0.1f);
}

Art TitleArt(const std::string& words) {
    Sketch s(9, 1.6f);
    s.Pen(0xc2662f, 0.08f).Box(0, 0, 8.8f, 1.4f, 0xffb45c, 0.7f);
    s.Put(Art::Text(words, Inks::WHITE, 0xc2662f), 0.4f, 0, 6.4f);
    return s.Put(SliceArt(BREADS[1], false, SandwichPrintingType::None), -3.6f, 0, 1.2f);
}

/// A loaf that the knife cuts twice: each cut tips the end piece over, it lands face up in front, and the rest of
/// the loaf moves up to the knife. The pieces are cut from one picture.
Node Loaf(const Node& panel, const std::string& name, const Bread& bread) {
    const Art loaf = LoafArt(bread);
    // Canvas units per unit of LoafArt, 110. Each crop below is shown at its longer side times
    // this, 8 for the body and 3.3 for an end piece, so the parts join into one loaf without a
    // change of scale.
    const float unit = LOAF_WIDTH / 10;
    const Node skeleton = panel.Child(name).At(LOAF_AT).Size(LOAF_WIDTH, LOAF_HEIGHT).Hidden();
    // The crop covers x from -5 to 3, whose middle is -1, so the body is set one unit to the left.
    skeleton.Child("body").Picture(loaf.Cropped({-1, 0}, 8, 3.3f), 8 * unit).At(-unit, 0).Untouchable();
    // The middles of the end pieces: the outer one covers 4 to 5 and rests at 495, the inner one
    // covers 3 to 4 and rests at 385.
    const Vec2 rests[] = {{4.5f * unit, 0}, {3.5f * unit, 0}};
    // Landing places and tilts, by piece. The places are measured from the loaf's middle, while
    // the motions work from a piece's own rest, so rests is subtracted: the first piece travels to
    // (170 - 495, -300), or (-325, -300).
    const Vec2 lands[] = {{170, -300}, {460, -330}};
    const float leans[] = {-8, 6};
    for (int piece = 0; piece < 2; ++piece) {
        const Node part = skeleton.Child(Format("piece{}", piece + 1)).At(rests[piece]).Size(unit, LOAF_HEIGHT);
        part.Child("side").Picture(loaf.Cropped({4.5f - float(piece), 0}, 1, 3.3f), 3.3f * unit).Untouchable();
        part.Child("face").Picture(SliceArt(bread, false, SandwichPrintingType::None), 250).Untouchable().Hidden();
        // The slicing sound sits on a hidden child, and the first thing a fall does is show it.
        part.Child("cut").Plays(Effect::Slice).Hidden();
    }
    // A piece tips away from where it stands now, then lands face up.
    const auto fall = [&](int piece, Vec2 from) {
        const std::string path = Format("piece{}", piece + 1);
        const Vec2 land = lands[piece] - rests[piece];
        // The tip ends at exactly the offset and the angle of -70 where the drop begins. Change
        // one without the other and the piece jumps between the two.
        const Motion tip = (Slide(0.25f, from, from + Vec2{60, -20}) + Turn(0.25f, 0, -70)).On(path);
        // The side view gives way to the face as the drop starts, when the piece is already
        // tilted, so the swap looks like the slice turning over.
        const Motion drop = (Slide(0.3f, from + Vec2{60, -20}, land) + Turn(0.3f, -70, leans[piece])).On(path) +
                            Hide(path + "/side") + Show(path + "/face") + Pop(0.3f).On(path + "/face");
        return Show(path + "/cut") + tip.Then(drop);
    };
    // Sets a piece into its landed pose in no time. The second animation uses it for the first
    // piece, so that it does not depend on what the first animation left behind.
    const auto lying = [&](int piece) {
        const std::string path = Format("piece{}", piece + 1);
        return Hide(path + "/side") + Show(path + "/face") +
               (SlideTo(0, lands[piece] - rests[piece]) + TurnTo(0, leans[piece])).On(path);
    };
    const auto advance = [&](const std::string& path, float from) {
        // The first slide goes nowhere: it holds the part at its starting offset for 0.3 while the
        // cut piece tips away in 0.25. Only then does the part move one unit, 110, to the right.
        return (Slide(0.3f, {from, 0}, {from, 0}).Then(Slide(0.35f, {from, 0}, {from + unit, 0}))).On(path);
    };
    // The inner piece moves along with the body, from 3..4 to 4..5, so its left edge now lies at
    // CUT_X and the knife can cut again at the same place.
    skeleton.Animation("animation1", fall(0, {}) + advance("body", 0) + advance("piece2", 0));
    // The inner piece therefore falls from an offset of one unit, and the body goes on from one
    // unit to two. These offsets must equal the ends of the first animation.
    skeleton.Animation("animation2", lying(0) + fall(1, {unit, 0}) + advance("body", unit));
    return skeleton;
}

// Builds the choice of bread and, hidden at first, the board and panel for the cutting. Everything
// is handed to SelectBread, which has its lists filled in the page's order, white and then black,
// unlike BREADS.
void BreadPage(const Node& page) {
    const auto select = page.Add<SelectBread>();
    // Both boards are drawn at 100 canvas units per unit, 15 to 1500 and 16 to 1600, so their
    // grain and rims match when one replaces the other.
    select->selectPanelBg = page.Child("selectPanelBg").At(50, -150).Picture(BoardArt(15, 6.4f), 1500).Untouchable();
    select->selectBreadBg =
        page.Child("selectBreadBg").At(60, -200).Picture(BoardArt(16, 6.6f), 1600).Untouchable().Hidden();

    const Node choice = page.Child("selectPanel");
    select->selectPanel = choice;
    const Vec2 places[] = {WHITE_AT, BLACK_AT};
    const char* methods[] = {"Select1", "Select2"};
    for (int index = 0; index < 2; ++index) {
        // Looked up by type and not by index, because the buttons run white, black while BREADS
        // runs black, white.
        const Bread& bread = BREADS[index == 0 ? int(SandwichType::White) : int(SandwichType::Black)];
        const Node button = choice.Child(index == 0 ? "white" : "black").At(places[index]);
        button.Picture(LoafButton(bread), 440).OnClick(select, methods[index]).Idle(Bob(2.4f, 10), index * 1.2f);
        select->btnSelects.Add(button.Child("chosen")
                                   .Picture(Art::Ring(CHOSEN, 0.07f), 470)
                                   .Untouchable()
                                   .Hidden()
                                   .Idle(Pulse(0.6f, 1.06f)));
    }

    const Node panel = page.Child("breadPanel").Stretch().Hidden();
    select->breadPanel = panel;
    // Both loaves stand in the same place and start hidden. Their order has to match that of
    // btnSelects above.
    select->breakSkeletons.Add(Loaf(panel, "loaf_white", BREADS[int(SandwichType::White)]));
    select->breakSkeletons.Add(Loaf(panel, "loaf_black", BREADS[int(SandwichType::Black)]));

    // The knife slides along a slanting track from its rest to the loaf's end.
    const Vec2 from = Vec2(SelectBread::KNIFE_FROM), to = Vec2(SelectBread::KNIFE_TO);
    const float slant = Degrees(from, to);
    const Node knife = panel.Child("knife").At((from + to) / 2).Turned(slant);
    knife.Picture(TrackArt(), (to - from).Length() + 60).Size((to - from).Length(), 120);
    const auto slider = knife.Add<Slider>();
    slider->pressedScale = 1;
    const Node area = knife.Child("area").Stretch();
    // Anchored at the left end of the turned track, which is the knife's rest.
    const Node handle = area.Child("Handle").Anchor(Align::LEFT).Size(170, 170);
    // The knife hangs from its handle, which the finger holds.
    handle.Child("knife").Turned(-slant).At(Vec2(0, -102).Rotated(-slant)).Picture(KnifeArt(), 300);
    slider->handle = UiRect::Of(handle.Object());
    const auto move = knife.Add<KnifeMove>();
    move->LinePos = Vec3((from + to) / 2);

    select->particleAnim = page.Child("Particle")
                               .At(CUT_X, 40)
                               .StartState("idle", Hold(0.1f))
                               .Reaction("framework", Show("stars").Then(Hold(1.2f)));
    // The chain above ends in the animation and not in the node, so the node is looked up again by
    // name to receive the stars that the reaction shows.
    page.Find("Particle").Child("stars").Sparkles(1.6f).Hidden();
}

// Builds the toasting page. The holders are added before the toaster, so that its front covers the
// slices. The sprite lists are there for the game to pick from by bread and print; what the page
// itself shows at first is white bread without a print.
void ToastPage(const Node& page) {
    const auto toast = page.Add<ToastBreakManager>();
    // These follow BREADS, black and then white, while the printed lists below keep one list per
    // bread and follow PRINTS inside it.
    for (const Bread& bread : BREADS)
        toast->breadSprs.Add(page.GetPack().UiSprite(SliceArt(bread, false, SandwichPrintingType::None), SLICE_SIZE));
    for (const SandwichPrintingType print : PRINTS) {
        toast->breadSuccessSprs.Add(
            page.GetPack().UiSprite(SliceArt(BREADS[int(SandwichType::Black)], true, print), SLICE_SIZE));
        toast->breadwhiteSuccessSprs.Add(
            page.GetPack().UiSprite(SliceArt(BREADS[int(SandwichType::White)], true, print), SLICE_SIZE));
    }

    // The plate with its fillings, where the sandwich comes; the sandwich itself shows when the toast is done.
    const Node result = page.Child("Particle").At(PLATE_AT).StartState("idle", Hold(0.1f));
    result.Child("plate").Picture(Fillings(), 620).Untouchable();
    const Node sandwich = result.Child("result").Picture(SandwichArt(BREADS[1], PRINTS[0]), 600).Untouchable().Hidden();
    result.Child("ring").Sparkles(2.2f).Hidden();
    result.Child("confetti").At(0, 300).Confetti(1.4f).Hidden();
    result.State("circle", Hide("plate") + Show("result") + Pop(0.5f).On("result") + Show("ring") + Show("confetti"))
        .OnTrigger("circle", "circle");
    toast->particleAnim = result;
    const auto finished = page.Child("SandwichObj").Add<SandwichObj>();
    finished->sandwichImg = sandwich;
    for (const SandwichPrintingType print : PRINTS) {
        finished->sandwichSprs.Add(page.GetPack().UiSprite(SandwichArt(BREADS[0], print), 600));
        finished->sandwichWhiteSprs.Add(page.GetPack().UiSprite(SandwichArt(BREADS[1], print), 600));
    }

    // The slices hang in the slots' holders, behind the toaster's front.
    for (const float x : SLOT_X) {
        // The holder's own picture is the slot, at the toaster's top, far below the holder's place.
        const Node holder = page.Child("holder").At(x, HOLDER_Y).Scaled(HOLDER_SCALE);
        holder.Picture(SlotArt(), 270 / HOLDER_SCALE).Untouchable();
        const float slotHeight = 36 / HOLDER_SCALE;
        // The pivot lies far above the slot itself: (402 - 177) / 36 = 6.25 slot heights above its
        // middle, so 6.75 in all. With the holder placed at 402, the slot is then drawn at 177,
        // the toaster's top. The holder's scale cancels out.
        const Vec2 pivot{0.5f, 0.5f + (HOLDER_Y - TOASTER_TOP) / HOLDER_SCALE / slotHeight};
        holder.Size(270 / HOLDER_SCALE, slotHeight).Pivot(pivot);
        // The slice's rest in the holder's own units: (187 - 402) / 0.35 is about -614. Scaled by
        // 0.35 and counted from 402, that is 187 on the page, 10 above the toaster's top.
        const float restY = (TOASTER_TOP + 10 - HOLDER_Y) / HOLDER_SCALE;
        toast->breadSlices.Add(
            holder.Child("slice")
                .Anchor(pivot)
                .At(0, restY)
                .Picture(SliceArt(BREADS[1], false, SandwichPrintingType::None), SLICE_SIZE / HOLDER_SCALE)
                .Untouchable());
    }
    const Node toaster = page.Child("toaster").At(TOASTER_AT);
    toaster.Picture(ToasterArt(), TOASTER_SIZE).Untouchable();
    toast->makerObj = toaster;
    // The same three places and the same height as the unlit lamps in ToasterArt, turned into
    // canvas units: the first lies at about (-163, -101) from the toaster's middle.
    for (const float x : {-2.1f, -1.0f, 0.1f})
        toast->lightObjs.Add(toaster.Child("light")
                                 .At(x * TOASTER_UNIT, -1.3f * TOASTER_UNIT)
                                 .Picture(LampOn(), 1.2f * TOASTER_UNIT)
                                 .Untouchable()
                                 .Hidden());
    toast->smokeObj =
        page.Child("smoke").At((SLOT_X[0] + SLOT_X[1]) / 2, TOASTER_TOP + 60).Smoke(Inks::WHITE, 2).Hidden();

    // The lever runs down the toaster's side, and leaves with it; turned over, its value grows downwards.
    const Vec2 top = Vec2(ToastBreakManager::LEVER_FROM), bottom = Vec2(ToastBreakManager::LEVER_TO);
    const Node lever =
        toaster.Child("lever").At((top + bottom) / 2 - TOASTER_AT).Turned(180).Size(90, top.y - bottom.y);
    lever.Child("groove").Stretch({20, -30}).Wash({0x000000, 0.01f});
    const auto slider = lever.Add<Slider>();
    slider->vertical = true;
    slider->pressedScale = 1;
    const Node area = lever.Child("area").Stretch();
    // The bottom of the turned lever is its upper end on the page, so the knob starts at the top.
    const Node knob = area.Child("Handle").Anchor(Align::BOTTOM).Size(150, 100);
    // Turned back upright, and reaching into the toaster's side.
    knob.Child("knob").Turned(180).At(60, 0).Picture(KnobArt(), 160);
    slider->handle = UiRect::Of(knob.Object());
    toast->slider = slider;

    // The prints to choose from: none, the bear and the rabbit.
    const Node options = page.Child("options");
    options.Child("shelf").At(-136, OPTIONS_Y - 20).Picture(Art::Box(11, 2.8f, 0xfff3df, 1.2f), 1180).Untouchable();
    const char* methods[] = {"SelectNullBrand", "SelectGorvantiBrand", "SelectTollivexBrand"};
    Ref<SceneObject> chosen[3];
    for (int index = 0; index < 3; ++index) {
        const Node option = options.Child(Format("option{}", index)).At(OPTION_XS[index], OPTIONS_Y);
        option.Picture(OptionArt(BREADS[1], PRINTS[index], false), 250).OnClick(toast, methods[index]);
        // The chosen picture is a hidden child lying over the plain one, so choosing only means
        // showing it.
        chosen[index] = option.Child("chosen").Picture(OptionArt(BREADS[1], PRINTS[index], true), 290).Hidden();
    }
    // The fields count the other way round: selectable3 is no print, selectable2 the bear and
    // selectable1 the rabbit.
    toast->selectable3 = chosen[0];
    toast->selectable2 = chosen[1];
    toast->selectable1 = chosen[2];
}

// Fills the data asset with music, effects, spoken lines and titles. The strings on the left are
// keys, not text for the child: the wording on the right may change freely, but a key must stay
// the same in both languages.
void AddData(Pack& pack) {
    auto data = pack.Asset<SandwichGameData>("taco_sandwich");
    data->m_soundData = pack.Sounds({{"sandwich bgm", Sound(Tune::Kitchen).Louder(-2)}},
                                    {{"ok", Effect::Click},
                                     {"appear", Effect::Pop},
                                     {"try to touch", Effect::Magic},
                                     {"last star", Effect::Sparkle},
                                     {"flip", Effect::Flip},
                                     {"toasting", Sound(Effect::Tick).Then(Effect::Tick)},
                                     {"light", Note(Instrument::Bell, "E5")},
                                     {"baked completed", Melody(Instrument::Bell, "C6 G5")},
                                     {"showing result", Effect::Fanfare}});
    data->m_locSoundData =
        pack.Voices({{"03.sandwich_choose a type", "Let's make a sandwich! Which bread do you want?"},
                     {"03.sandwich_which bread", "Tap the bread you like."},
                     {"03.sandwich_slice the bread", "Slide the knife to slice the bread."},
                     {"03.sandwich_lets slice bread", "Let's slice the bread! Slide the knife all the way."},
                     {"03.sandwich_press green when done", "Press the green button when you are done."},
                     {"03.sandwich_shall we choose", "Shall we put a picture on the toast? Choose one."},
                     {"03.sandwich_choose between", "Choose a picture for your toast."},
                     {"03.sandwich_drag the button", "Now pull the lever down!"},
                     {"03.sandwich_gorvanti bread", "Gorvanti toast! Yummy!"},
                     {"03.sandwich_yay gorvanti", "Yay, Gorvanti!"},
                     {"03.sandwich_tollivex bread", "Tollivex toast! Yummy!"},
                     {"03.sandwich_yay tollivex", "Yay, Tollivex!"},
                     {"02.taco_press button if done", "Your sandwich is ready. Yummy!"}},
                    {{"03.sandwich_choose a type", "¡Hagamos un sándwich! ¿Qué pan quieres?"},
                     {"03.sandwich_which bread", "Toca el pan que te guste."},
                     {"03.sandwich_slice the bread", "Desliza el cuchillo para cortar el pan."},
                     {"03.sandwich_lets slice bread", "¡Vamos a cortar el pan!"},
                     {"03.sandwich_press green when done", "Pulsa el botón verde cuando termines."},
                     {"03.sandwich_shall we choose", "¿Ponemos un dibujo en la tostada? Elige uno."},
                     {"03.sandwich_choose between", "Elige un dibujo para tu tostada."},
                     {"03.sandwich_drag the button", "¡Ahora baja la palanca!"},
                     {"02.taco_press button if done", "Tu sándwich está listo. ¡Qué rico!"}});
    const Ref<LocSpriteData> pictures = Make<LocSpriteData>();
    // Both titles carry the same name and size and differ only in their words, so either fits the
    // same place on the canvas.
    pictures->m_lstEN = {pack.UiSprite(TitleArt("Pick a bread!"), 700, "SandwichStep1Title")};
    pictures->m_lstES = {pack.UiSprite(TitleArt("¡Elige un pan!"), 700, "SandwichStep1Title")};
    data->m_locSpriteData = pictures;
}

}

// Builds the scene from the back to the front: the backdrop, the two pages, the title, then the
// shared button, prompt and finger. The first page is visible and the second starts hidden.
RECIPE("lb_taco_sandwich") {
    AddData(pack);
    const Node root = pack.Controller();
    root.Child("camera").MainCamera();
    const auto game = root.Add<SandwichManager>();
    game->isFreeTime = true;

    const Node canvas = root.Child("Canvas").OverlayCanvas(PAGES);
    canvas.Backdrop(Theme::Kitchen);
    const Node step1 = canvas.Child("SandWichStep").Stretch();
    BreadPage(step1);
    const Node step2 = canvas.Child("SandWichToast").Stretch().Hidden();
    ToastPage(step2);
    game->step1 = step1;
    game->step2 = step2;
    // Its picture has words, so the game takes it in the device's language.
    game->step1Title = canvas.Child("SandWichStep1").Anchor(Align::TOP_LEFT).At(440, -100).Size(700, 124).Add<Image>();
    game->step1Title->SetEnabled(false);

    CheckButton(root, game);
    NextPrompt(root);
    Finger(root);
}

}
