/*
 * Draws the pieces of a bathroom as vector sketches and composes them into one wide scene. Later
 * shapes in a sketch cover earlier ones, so each picture is built from back to front. The small
 * towel drawings feed the shelf, the rail and the cupboard, and Room paints the walls first and
 * then sets the finished pieces on them. Nothing is kept between calls: each function returns a
 * new picture, except Walls, which draws into the sketch it is given.
 */
#include "content/makeover/shared_bathroom.h"

namespace Quorbel::Kit::Bathroom {
namespace {

constexpr Ink PAPER = 0xfff0e2, PAPER_DOT = 0xffd9c6, TILE = 0xc4ebf2, TRIM = 0xff9f8a;
constexpr Ink FLOOR = 0xfff4e6, FLOOR_DARK = 0xf8d6c2, PORCELAIN = 0xf8fbff, PORCELAIN_EDGE = 0xc9dbe8;
constexpr Ink CHROME = 0xaab4c8, GOLD = 0xffcf70, GLASS = 0xe2f6ff;

Art RolledTowel(Ink ink) {
    return Sketch(1, 0.8f)
        .Pen(ink.Darker(0.15f), 0.04f)
        .Box(0, 0, 0.92f, 0.72f, ink, 0.3f)
        .Pen(Inks::NONE, 0)
        .Oval(0.3f, 0, 0.26f, 0.6f, ink.Darker(0.1f))
        .Box(-0.12f, 0, 0.12f, 0.72f, {0xffffff, 0.6f})
        .Done();
}

// The frame is 0.1 larger than the towel each way, which leaves room for the outline. The two
// white stripes sit at shares of the length, so they stay near the lower hem on a towel of any
// length.
Art HangingTowel(Ink ink, float width, float length) {
    return Sketch(width + 0.1f, length + 0.1f)
        .Pen(ink.Darker(0.15f), 0.04f)
        .Box(0, 0, width, length, ink, 0.12f)
        .Pen(Inks::NONE, 0)
        .Box(0, -length * 0.3f, width, 0.12f, Inks::WHITE)
        .Box(0, -length * 0.38f, width, 0.06f, Inks::WHITE)
        .Box(-width * 0.3f, 0.1f, 0.1f, length * 0.7f, {0xffffff, 0.35f}, 0.05f)
        .Done();
}

}

// The heights must fall in the order top, tiles, floor, bottom, because each band's height is the
// difference of two of them. The band is centred on x = 0.
void Walls(Sketch& room, float width, float top, float tiles, float floor, float bottom) {
    const float left = -width / 2;
    room.Box(0, (top + tiles) / 2, width, top - tiles, PAPER);
    // Dots in rows that step aside in turn, on the paper above the tiles.
    int row = 0;
    // Even rows start 0.7 in from the left edge and odd rows 0.35, and every third row has the
    // larger dots. With Room's tiles at 0.3 and top at 5 the rows run from 0.85 to 4.35.
    for (float y = tiles + 0.55f; y < top; y += 0.7f, ++row)
        for (float x = left + (row % 2 ? 0.35f : 0.7f); x < -left; x += 0.7f)
            room.Dot(x, y, row % 3 == 0 ? 0.16f : 0.12f, PAPER_DOT);

    room.Box(0, (tiles + floor) / 2, width, tiles - floor, TILE);
    std::string joints;
    for (float x = left; x <= -left; x += 0.8f)
        joints += Format("M{} {}V{}", x, tiles, floor);
    // Starts one tile below the upper edge, since the border drawn further down covers that edge
    // itself. For tiles at 0.3 and a floor at -2.5 the joints lie at -0.5, -1.3 and -2.1.
    for (float y = tiles - 0.8f; y > floor; y -= 0.8f)
        joints += Format("M{} {}H{}", left, y, -left);
    room.Line(joints, {0xffffff, 0.8f}, 0.06f);
    room.Box(0, tiles, width, 0.24f, Inks::WHITE).Box(0, tiles + 0.05f, width, 0.07f, TRIM);

    // A chequered floor, one path a colour.
    room.Box(0, (floor + bottom) / 2, width, floor - bottom, FLOOR);
    std::string squares;
    row = 0;
    // The y of a row is the upper edge of its squares, which are drawn downwards. Odd rows begin
    // one square (0.9) further right, and the step of 1.8 leaves a gap of one square, which makes
    // the chequer.
    for (float y = floor; y > bottom; y -= 0.9f, ++row)
        for (float x = left + (row % 2 ? 0.9f : 0); x < -left; x += 1.8f)
            squares += Format("M{} {}h.9v-.9h-.9z", x, y);
    room.Path(squares, FLOOR_DARK);
    // Drawn last to hide the seam of tiles and floor: the skirting reaches from 0.01 below the
    // floor line to 0.25 above it, and its shadow lies on the 0.08 beneath.
    room.Box(0, floor + 0.12f, width, 0.26f, 0xf3e0d2).Box(0, floor - 0.04f, width, 0.08f, {0x8a5a4a, 0.18f});
}

Art Mirror() {
    return Sketch(2.1f, 2.7f)
        .Pen(Ink(GOLD).Darker(0.2f), 0.05f)
        .Oval(0, 0, 2, 2.6f, GOLD)
        .Pen(Inks::NONE, 0)
        .Oval(0, 0, 1.62f, 2.2f, GLASS)
        .Line("M-.45 .55L.1 1.05M-.5 .05L.35 .85", {0xffffff, 0.9f}, 0.1f)
        .Dot(0, 1.3f, 0.22f, Ink(GOLD).Darker(0.1f))
        .Done();
}

// The pedestal comes first and reaches up to 0.2, so that the basin, which hangs down to about
// there, covers its upper end.
Art Sink() {
    return Sketch(2.8f, 3.2f)
        .Pen(PORCELAIN_EDGE, 0.05f)
        .Path("M-.3-1.6H.3L.22.2H-.22z", PORCELAIN)
        .Box(0, -1.5f, 0.9f, 0.2f, PORCELAIN, 0.08f)
        .Path("M-1.35.85H1.35Q1.3-.4 0-.4T-1.35.85z", PORCELAIN)
        .Box(0, 0.88f, 2.75f, 0.18f, PORCELAIN, 0.09f)
        .Pen(Inks::NONE, 0)
        .Line("M0 .95V1.35Q0 1.55 .35 1.5", CHROME, 0.14f)
        .Dot(-0.45f, 1.05f, 0.22f, 0xff9aa8)
        .Dot(0.45f, 1.05f, 0.22f, 0x8fd0ff)
        .Line("M-.9.55Q-.8.05-.3-.15", {0xffffff, 0.9f}, 0.09f)
        .Done();
}

// The rail is drawn after the towels so that it crosses their upper edges. A towel's centre is
// 0.85 less half its length: 0.05 for 1.6 and 0.2 for 1.3. Another length needs another centre to
// stay on the rail.
Art TowelRail(Ink first, Ink second) {
    return Sketch(2.4f, 2)
        .Put(HangingTowel(first, 1, 1.6f), -0.55f, 0.05f)
        .Put(HangingTowel(second, 0.9f, 1.3f), 0.55f, 0.2f)
        .Line("M-1.1.85H1.1", CHROME, 0.1f)
        .Dot(-1.1f, 0.85f, 0.2f, CHROME)
        .Dot(1.1f, 0.85f, 0.2f, CHROME)
        .Done();
}

// The given things stand at -0.4, the upper face of the board (-0.47 plus half of 0.14). Move the
// board and these heights must follow.
Art Shelf(const Art& first, const Art& second) {
    return Sketch(3.2f, 1.2f)
        .Put(RolledTowel(0xff9ec4), -1.2f, -0.05f, 0.75f)
        .Put(RolledTowel(0x8fd0ff), -0.45f, -0.05f, 0.75f)
        .Stand(first, 0.4f, -0.4f, 0.95f)
        .Stand(second, 1.2f, -0.4f, 0.8f)
        .Box(0, -0.47f, 3.1f, 0.14f, Inks::WOOD, 0.06f)
        .Box(-1.2f, -0.56f, 0.12f, 0.18f, Ink(Inks::WOOD).Darker(0.15f))
        .Box(1.2f, -0.56f, 0.12f, 0.18f, Ink(Inks::WOOD).Darker(0.15f))
        .Done();
}

Art BrushShelf() {
    return Sketch(2.4f, 1.4f)
        .Line("M-.62-.1L-.72.55", 0xff7a8a, 0.1f)
        .Box(-0.73f, 0.58f, 0.16f, 0.22f, Inks::WHITE, 0.05f)
        .Line("M-.3-.1L-.22.5", 0x5fb8ff, 0.1f)
        .Box(-0.21f, 0.53f, 0.16f, 0.22f, Inks::WHITE, 0.05f)
        .Box(-0.45f, -0.22f, 0.6f, 0.62f, 0x9fe3c8, 0.12f)
        .Box(-0.55f, -0.2f, 0.1f, 0.4f, {0xffffff, 0.5f})
        .Stand(Art("soap"), 0.6f, -0.52f, 0.5f)
        .Box(0, -0.58f, 2.3f, 0.12f, {0xdff4ff, 0.95f}, 0.06f)
        .Line("M-.9-.64v-.12M.9-.64v-.12", CHROME, 0.08f)
        .Done();
}

Art Mat(Ink ink) {
    Sketch mat(4.6f, 1.2f);
    std::string fringe;
    // The step of 0.25 is exact in binary, so x reaches 2 itself and the fringe has 17 threads on
    // each side.
    for (float x = -2; x <= 2; x += 0.25f)
        fringe += Format("M{} -.42v-.14M{} .42v.14", x, x);
    mat.Line(fringe, ink.Lighter(0.3f), 0.06f)
        .Oval(0, 0, 4.4f, 0.95f, ink)
        .Oval(0, 0, 3.7f, 0.66f, ink.Lighter(0.3f))
        .Oval(0, 0, 3.0f, 0.4f, ink.Lighter(0.12f));
    return mat.Done();
}

// The plant stands at 1.1, the cupboard's upper edge (-0.55 plus half of 3.3).
Art TowelCupboard() {
    const Ink wood = 0xf6c28f, edge = Ink(wood).Darker(0.18f);
    return Sketch(2, 4.4f)
        .Stand(Art("potted-plant"), 0, 1.1f, 1.1f)
        .Pen(edge, 0.05f)
        .Box(0, -0.55f, 1.9f, 3.3f, wood, 0.12f)
        .Box(0, -1.38f, 1.6f, 1.45f, Ink(wood).Lighter(0.12f), 0.08f)
        .Pen(Inks::NONE, 0)
        .Box(0, 0.28f, 1.6f, 1.3f, 0xfff6ea, 0.06f)
        .Put(RolledTowel(0xffd84a), -0.4f, -0.05f, 0.7f)
        .Put(RolledTowel(0x9fe3c8), 0.4f, -0.05f, 0.7f)
        .Put(RolledTowel(0xff9ec4), 0, 0.5f, 0.7f)
        .Dot(0, -0.95f, 0.16f, edge)
        .Done();
}

// The middle, x from -5 to 5, holds what every screen sees; the rest stands whole beyond it, right and left.
Art Room() {
    Sketch room(24, 10);
    // Must come first, as it fills the whole frame. The floor line is at -2.5; the things on the
    // floor have their feet a little lower, from -2.55 to -3, so they stand on it and not against
    // the wall.
    Walls(room, 24, 5, 0.3f, -2.5f, -5);
    room.Put(Shelf(Art("lotion-bottle"), Art("sponge")), -3.3f, 3.3f)
        .Put(Mirror(), 0.4f, 2.35f)
        .Stand(Sink(), 0.4f, -2.55f, 3.2f)
        .Put(TowelRail(0xff9ec4, 0xffd84a), 3.5f, 2.5f)
        .Put(Mat(0x8fd0ff), 0.4f, -3.2f, 3.6f)
        .Put(Art("bubbles"), -1.4f, 0.9f, 0.8f)
        .Put(Art("bubbles"), 2.4f, -0.4f, 0.7f);
    // Wider screens, right and left.
    room.Stand(Art("potted-plant"), 6.1f, -2.9f, 1.3f)
        .Put(Scenery::Window(0x9fe3c8), 7.8f, 2.3f, 1.9f)
        .Stand(Art("basket"), 7.8f, -2.9f, 1.2f)
        .Stand(TowelCupboard(), 10.0f, -2.7f, 4.2f)
        .Stand(Art("duck"), -6.1f, -3.0f, 0.8f)
        .Put(TowelRail(0x8fd0ff, 0xff9ec4), -7.8f, 1.2f, 2.0f)
        .Stand(Art("potted-plant"), -7.8f, -2.9f, 1.5f)
        .Put(BrushShelf(), -10.0f, 1.6f, 1.9f)
        .Stand(Art("bathtub"), -10.0f, -3.0f, 2.0f);
    return room.Done();
}

}
