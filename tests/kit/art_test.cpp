/*
 * Rasterizes art into small pictures and reads pixels back to check colour, cover and seams, then
 * checks the size, pivot and sharing of the sprites that a gallery makes.
 */
#include "content/kit/art/gallery.h"
#include "content/kit/art/raster.h"
#include "content/kit/backdrops/backdrop.h"
#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace Quorbel::Kit {
namespace {

Art Block(float width, float height, Ink ink) {
    return Art::Box(width, height, ink, 0, Finish::Flat);
}

// x and y must lie inside the picture: nothing checks them here.
Ink At(const Pixels& pixels, int x, int y) {
    const std::uint8_t* pixel = &pixels.rgba[4 * (y * pixels.width + x)];
    return {std::uint32_t(pixel[0] << 16 | pixel[1] << 8 | pixel[2]), float(pixel[3]) / 255};
}

TEST(Art, AnUnknownEmojiNamesNearOnes) {
    try {
        Art("apple");
        FAIL();
    } catch (const Error& error) {
        EXPECT_NE(std::string(error.what()).find("red-apple"), std::string::npos) << error.what();
    }
}

TEST(Art, RepaintingChangesTheMainColourOnly) {
    // The strip spans x from -2 to 2 and is drawn at two pixels a unit. The green block covers 1
    // to 2, which is pixels 6 and 7, so pixel 1 shows the main colour.
    Art thing = Block(4, 1, Inks::RED).With(Block(1, 1, Inks::GREEN), {1.5f, 0});
    Pixels pixels = Rasterize(thing.Repainted(Inks::BLUE), 8, 2);
    EXPECT_EQ(At(pixels, 1, 0).rgb, Inks::BLUE.rgb);
    EXPECT_EQ(At(pixels, 7, 0).rgb, Inks::GREEN.rgb);
}

TEST(Art, JigsawPiecesCoverTheWholeWithoutOverlap) {
    Art joined = Art::Blank(6, 4);
    // Each piece is laid down half opaque: a gap would leave 0 and two layers 0.75, both outside
    // the tolerance round 0.5.
    for (const ArtPiece& piece : Block(6, 4, Inks::RED).Jigsaw(3, 2))
        joined = joined.With(piece.art.Silhouette({0, 0.5f}), piece.at);
    Pixels pixels = Rasterize(joined.Cropped({}, 6, 4), 120, 80);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x)
            ASSERT_NEAR(At(pixels, x, y).alpha, 0.5f, 0.15f) << x << "," << y;
}

TEST(Backdrops, AreOpaqueAndTheOutdoorOnesRepeat) {
    for (int theme = 0; theme < int(Theme::Count); ++theme) {
        SCOPED_TRACE(NameOf(Theme(theme)));
        Pixels pixels = Rasterize(BackdropArt(Theme(theme)), 480, 50);
        int holes = 0, seam = 0;
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x)
                holes += At(pixels, x, y).alpha < 1;
            Color left = At(pixels, 0, y), right = At(pixels, pixels.width - 1, y);
            seam += std::abs(left.r - right.r) + std::abs(left.g - right.g) + std::abs(left.b - right.b) > 0.2f;
        }
        EXPECT_EQ(holes, 0);
        // Themes from Room on in the enum's order need not repeat; the others may have two rows
        // whose ends differ.
        EXPECT_TRUE(Theme(theme) >= Theme::Room || seam <= 2) << seam;
    }
}

TEST(Gallery, ASpriteIsUprightSharpAndHeldByThePicturesCentre) {
    Gallery gallery;
    // Blue sits on red, so the picture spans y from -0.5 to 1.5: two units high, with the origin a
    // quarter of the way up. At 108 pixels a unit its width of 2 gives 216.
    Art flag = Block(2, 1, Inks::RED).With(Block(2, 1, Inks::BLUE), {0, 1});
    auto sprite = gallery.Add(flag, 108, "flag");
    EXPECT_EQ(sprite->texture->width, 216);
    EXPECT_FLOAT_EQ(sprite->Size().y, 2);
    EXPECT_FLOAT_EQ(sprite->pivot.y, 0.25f);
    EXPECT_EQ(Ink(sprite->Sample({0.5f, 0.9f})).rgb, Inks::BLUE.rgb);

    EXPECT_EQ(gallery.Add(flag, 108, "flag"), sprite);
    auto renamed = gallery.Add(flag, 108, "banner");
    EXPECT_EQ(renamed->name, "banner");
    EXPECT_EQ(renamed->texture, sprite->texture);
}

}
}
