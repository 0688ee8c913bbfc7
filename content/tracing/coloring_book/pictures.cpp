/*
 * Draws the garden from small helpers that all add to the sketch of one shared Page. Fills that
 * may differ between the coloured and the white picture go through page(ink), while shapes given
 * LINE or plain white are the same in both. Later shapes cover earlier ones, so the order of calls
 * sets the depth, from the sky to the snail. Garden sets the outline pen before the helpers run,
 * and each of them leaves it that way.
 */
#include "content/tracing/coloring_book/pictures.h"

namespace Quorbel::Kit::ColoringPictures {
namespace {

void Smile(Page& page, Vec2 at, float size) {
    // The eyes are solid, so the outline is turned off for them. The last call here restores it,
    // or the shapes drawn next would lose theirs.
    page.sketch.Pen(LINE, 0);
    for (const float side : {-1.0f, 1.0f})
        page.sketch.Oval(at.x + side * 0.36f * size, at.y + 0.2f * size, 0.2f * size, 0.3f * size, LINE);
    // The curve's control point lies 0.4 of the size below the corners, so the mouth dips by half
    // that, 0.2.
    const std::string mouth =
        Format("M{} {} q{} {} {} 0", at.x - 0.36f * size, at.y - 0.2f * size, 0.36f * size, -0.4f * size, 0.72f * size);
    page.sketch.Line(mouth, LINE, PEN).Pen(LINE, PEN);
}

// The position is the middle of the blossom, and the stem hangs 2.6 sizes below it. Petals come
// after the stem to hide its top, and the yellow centre comes last to hide where they meet.
void Flower(Page& page, Vec2 at, float size, Ink petals) {
    page.sketch.Box(at.x, at.y - 1.3f * size, 0.24f, 2.6f * size, page(0x3f9f45), 0.12f);
    // Each leaf is two curves, out to a raised tip and back to the stem; the sign of the side
    // mirrors it.
    for (const float side : {-1.0f, 1.0f})
        page.sketch.Path(Format("M{0} {1} q0 {2} {3} {2} q0 -{2} {4} -{2}Z", at.x + side * 0.12f, at.y - 2.25f * size,
                                0.85f * size, side * 1.1f * size, -side * 1.1f * size),
                         page(Inks::GREEN));
    for (const Vec2 petal : Around(5, at, Vec2::ONE * 0.72f * size))
        page.sketch.Dot(petal.x, petal.y, 0.95f * size, page(petals));
    page.sketch.Dot(at.x, at.y, 0.9f * size, page(Inks::YELLOW));
}

void Sun(Page& page, Vec2 at) {
    std::vector<Vec2> rays;
    // Points every 18 degrees alternate between 1.75 and 1.1 from the centre, making ten rays. The
    // disc has a radius of 1.15, just enough to cover the inner points.
    for (int i = 0; i < 20; ++i)
        rays.push_back(at + Vec2(0, i % 2 ? 1.1f : 1.75f).Rotated(float(i) * 18));
    page.sketch.Polygon(rays, page(Inks::ORANGE)).Dot(at.x, at.y, 2.3f, page(Inks::YELLOW));
    Smile(page, at, 1.1f);
}

void Butterfly(Page& page, Vec2 at) {
    for (const float side : {-1.0f, 1.0f}) {
        page.sketch.Dot(at.x + side * 0.6f, at.y - 0.55f, 1, page(Inks::PINK))
            .Dot(at.x + side * 0.8f, at.y + 0.35f, 1.45f, page(Inks::PURPLE))
            .Dot(at.x + side * 0.88f, at.y + 0.4f, 0.6f, page(Inks::YELLOW))
            .Line(Format("M{} {} q0 .5 {} .7", at.x, at.y + 0.7f, side * 0.4f), LINE, PEN);
    }
    // The body is drawn after both pairs of wings, to cover the seam between them.
    page.sketch.Oval(at.x, at.y - 0.1f, 0.45f, 1.8f, page(Inks::ORANGE));
}

void Snail(Page& page) {
    // Stalks come before the body, whose head then hides their lower ends.
    for (const float side : {-1.0f, 1.0f})
        page.sketch.Line(Format("M{} .3 l{} 1", 2.5f + side * 0.35f, side * 0.3f), LINE, PEN)
            .Dot(2.5f + side * 0.65f, 1.4f, 0.55f, page(Inks::RED));
    page.sketch.Path("M-4.3 -3.5 Q-3.5 -2.3 -2 -2.2 L1.3 -1 V-.6 C1.3 1.1 3.7 1.1 3.7 -.6 V-1.7 Q3.7 -3.5 1.8 -3.5Z",
                     page(0xffd98a));
    Smile(page, {2.5f, -0.55f}, 1.25f);
    // Largest first, or the smaller discs would be covered. Each centre moves right and down, so
    // the bands are about 0.3 wide below and 0.9 above, which gives the shell its swirl.
    page.sketch.Dot(-0.7f, -0.55f, 4.5f, page(Inks::RED))
        .Dot(-0.45f, -0.85f, 3.3f, page(Inks::ORANGE))
        .Dot(-0.25f, -1.1f, 2.15f, page(Inks::YELLOW))
        .Dot(-0.1f, -1.3f, 1.05f, page(Inks::PINK));
}

}

Art Garden(bool colored) {
    Page page{colored};
    page.sketch.Box(0, 0, 17, 10, page(0xaee4fd))
        .Pen(LINE, PEN)
        .Path("M-9 -5 V-1.8 Q-5 -.2 0 -1.6 T9 -1.4 V-5Z", page(0x9bdc6a))
        .Path("M-2.3 2.5 a.6 .6 0 0 0 .1 1.2 a.95 .75 0 0 0 1.8 .05 a.7 .55 0 0 0 1.1 -.3 a.48 .48 0 0 0 0 -.95Z",
              Inks::WHITE);
    Sun(page, {-5.8f, 2.5f});
    Butterfly(page, {5.3f, 2.7f});
    Flower(page, {-6.1f, -1.35f}, 0.95f, Inks::BLUE);
    Flower(page, {6, -0.9f}, 1.1f, Inks::PINK);
    Snail(page);
    return page.sketch;
}

}
