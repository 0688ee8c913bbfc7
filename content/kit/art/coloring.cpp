/*
 * Draws the tools and tiles of the colouring pages, and extracts a page's lines. The tools start
 * from one shared sketch and pile up shapes from back to front, so the order of the calls decides
 * what covers what. GlitterPot cuts its filling from GlitterTile, and Roller takes whatever tile
 * it is given. LinesOf is apart from these: it works on finished pixels.
 */
#include "content/kit/art/coloring.h"

#include "engine/core/log.h"

#include <cmath>

namespace Quorbel::Kit::ColoringPictures {
namespace {

// The common size and pen of the tools; a change here alters them all.
Sketch Tool() {
    return Sketch(1.5f, 2.6f).Pen(LINE, 0.05f);
}

}

Ref<Texture> LinesOf(const Ref<Texture>& page) {
    const Pixel line = Pixel::From(LINE);
    Bitmap pixels = page->Pixels();
    // Opacity comes from the green channel alone. White (255) gives 0, the green of LINE (48)
    // gives 1, and a half-blended 151 gives about 0.5, so soft edges stay soft. Clear pixels get
    // the line's colour too, which keeps white from bleeding in when the texture is smoothed.
    for (Pixel& pixel : pixels.pixels)
        pixel = {line.r, line.g, line.b, Pixel::Byte(float(255 - pixel.g) / float(255 - line.g))};
    const Ref<Texture> lines = Texture::FromBitmap(std::move(pixels));
    lines->StorePixels();
    return lines;
}

Art Crayon(Ink ink) {
    return Tool()
        .Path("M-.38 .5 L-.12 1.15 Q0 1.3 .12 1.15 L.38 .5Z", ink)
        .Box(0, -0.36f, 1, 1.8f, ink, 0.12f)
        .Box(0, -0.36f, 1, 1.2f, ink.Lighter(0.35f))
        .Oval(0, -0.36f, 0.55f, 0.8f, ink);
}

Art RainbowCrayon() {
    Sketch crayon = Tool().Path("M-.38 .5 L-.12 1.15 Q0 1.3 .12 1.15 L.38 .5Z", Inks::PINK);
    // The middle of the top band. Each pass uses y and then lowers it by 0.3, so six bands run
    // from 0.54 down to -1.26, just the body of the plain Crayon.
    float y = 0.39f;
    for (const Ink ink : {Inks::RED, Inks::ORANGE, Inks::YELLOW, Inks::GREEN, Inks::BLUE, Inks::PURPLE})
        crayon.Box(0, std::exchange(y, y - 0.3f), 1, 0.3f, ink, 0.04f);
    return crayon.Put(Art::Star(Inks::WHITE, Finish::Flat).Outlined(LINE, 0.05f), 0, -0.25f, 0.75f);
}

Art GlitterPot(Ink ink) {
    // The crop is the pot's 1.3 by 1.7 less one pen width of 0.05, so the glitter does not hide
    // the outline. The tile is enlarged to 1.7 first, to fill the whole crop.
    const Art filling = GlitterTile(ink).Sized(1.7f).Cropped({}, 1.25f, 1.65f, 0.28f);
    return Tool()
        .Box(0, 0.65f, 0.85f, 0.5f, 0xe4e8f2, 0.12f)
        .Box(0, -0.4f, 1.3f, 1.7f, ink, 0.3f)
        .Put(filling, 0, -0.4f)
        .Put(Art::Shape("sparkle", Inks::WHITE, Finish::Flat), 0, -0.15f, 0.8f);
}

// The handle comes first because the roller overlaps its upper end. The tile is 0.05 smaller than
// the white box, again to spare the outline.
Art Roller(const Art& tile) {
    return Tool()
        .Box(0, -0.75f, 0.42f, 1, Inks::CREAM, 0.2f)
        .Box(0, 0.35f, 1.4f, 1.4f, Inks::WHITE, 0.25f)
        .Put(tile.Sized(1.35f).Cropped({}, 1.35f, 1.35f, 0.23f), 0, 0.35f);
}

Art Eraser() {
    return Tool().Box(0, 0, 1.3f, 2.1f, Inks::PINK, 0.3f).Box(0, -0.45f, 1.4f, 1.3f, Inks::BLUE, 0.08f);
}

Art SprayCan(Ink ink) {
    return Tool()
        .Box(0, 1.08f, 0.4f, 0.3f, 0x8a8f9c, 0.06f)
        .Box(0, 0.82f, 0.8f, 0.32f, 0xd9dce3, 0.1f)
        .Box(0, -0.25f, 1.1f, 1.9f, ink, 0.22f)
        .Box(0, -0.25f, 1.1f, 0.62f, Inks::WHITE)
        .Dot(0, -0.25f, 0.42f, ink);
}

Art PaintPot(Ink ink) {
    return Tool()
        .Box(0, -0.35f, 1.4f, 1.7f, 0xe4e8f2, 0.28f)
        .Box(0, -0.5f, 1.22f, 1.2f, ink, 0.22f)
        .Box(0, 0.62f, 1.5f, 0.36f, ink.Darker(0.15f), 0.12f)
        .Path("M-.5 .45 Q-.5 .05 -.32 .05 Q-.15 .05 -.15 .45Z", ink.Darker(0.15f));
}

Art Paintbrush(Ink ink) {
    return Tool()
        .Box(0, -0.58f, 0.36f, 1.44f, Inks::WOOD, 0.18f)
        .Box(0, 0.28f, 0.52f, 0.34f, 0xd9dce3, 0.05f)
        .Path("M-.3 .45 Q-.36 1 0 1.28 Q.36 1 .3 .45Z", ink);
}

Art GlitterTile(Ink ink) {
    const Ink flakes[] = {ink.Lighter(0.35f), ink.Darker(0.2f), ink.Lighter(0.7f), Inks::WHITE};
    // The ground overshoots the 1 by 1 frame, so that its own edge does not show where tiles meet.
    Sketch tile = Sketch(1, 1).Box(0, 0, 1.1f, 1.1f, ink);
    // Steps of irrational length, a little disturbed, scatter the flakes evenly.
    for (int i = 0; i < 260; ++i) {
        // Repeat keeps only the part within 0 to 1: flake 2 comes to about 1.48 and lands at 0.48.
        // No random source is used, so an ink gives the same tile on every call.
        const float x = Math::Repeat(float(i) * 0.7549f + 0.04f * std::sin(float(i * i)), 1);
        const float y = Math::Repeat(float(i) * 0.5698f + 0.04f * std::cos(float(i * i)), 1);
        // Sizes cycle through 0.022, 0.029 and 0.036 while the inks cycle through four, so a
        // pairing returns only after 12 flakes.
        tile.Dot((x - 0.5f) * 0.98f, (y - 0.5f) * 0.98f, 0.022f + 0.007f * float(i % 3), flakes[i % 4]);
    }
    for (const Vec2 at : {Vec2(-0.28f, 0.3f), Vec2(0.3f, 0.08f), Vec2(-0.08f, -0.3f)})
        tile.Put(Art::Shape("sparkle", Inks::WHITE, Finish::Flat), at.x, at.y, 0.17f);
    return tile;
}

// The motif sits in two opposite quarters, upper left and lower right, so repeated tiles show
// staggered rows. At 0.42 it is smaller than a quarter's 0.5, which leaves a gap at the seams.
Art PatternTile(const Art& motif, Ink ground) {
    return Sketch(1, 1).Box(0, 0, 1.1f, 1.1f, ground).Put(motif, -0.25f, 0.25f, 0.42f).Put(motif, 0.25f, -0.25f, 0.42f);
}

}
