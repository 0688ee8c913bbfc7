/*
 * Builds the fixed table of fruits, each with a whole picture, a slice picture and its cuts, and
 * works out the pieces those cuts leave. CutLine samples one cut as a row of points; Piece closes
 * such rows into masks and keeps what lies between two neighbouring cuts. The helpers draw the
 * pictures from colours and path strings, and All calls them once, when the table is first asked
 * for.
 */
#include "content/tracing/fruit/fruits.h"

namespace Quorbel::Kit::Fruits {
namespace {

// The smaller disc covers all of the first but a rim of skin, (1 - 0.88) / 2 = 0.06 wide.
Sketch Disc(Ink skin, Ink flesh) {
    return Sketch(1, 1).Dot(0, 0, 1, skin).Dot(0, 0, 0.88f, flesh);
}

Art Seeded(Ink skin, Ink flesh, Ink core, Ink seed, int seeds) {
    Sketch slice = Disc(skin, flesh).Dot(0, 0, 0.36f, core);
    // The seeds sit 0.29 from the middle, between the core's edge at 0.18 and the flesh's edge at
    // 0.44. Each is turned to its own heading, so its long side points outwards.
    for (const Vec2 place : Around(seeds, {}, {0.29f, 0.29f}))
        slice.Put(Art::Oval(0.09f, 0.05f, seed, Finish::Flat), place.x, place.y, 0, place.Heading());
    return slice;
}

Art Citrus(Ink skin, Ink flesh) {
    Sketch slice = Disc(skin, Inks::CREAM).Dot(0, 0, 0.78f, flesh);
    // The dividing lines end at 0.41, within the cream ring that the flesh leaves free between
    // 0.39 and 0.44.
    for (const Vec2 place : Around(8, {}, {0.41f, 0.41f}))
        slice.Line({Vec2(), place}, Inks::CREAM, 0.035f);
    return slice;
}

Art Ringed(Ink skin, Ink flesh, Ink core) {
    return Disc(skin, flesh).Dot(0, 0, 0.6f, flesh.Lighter(0.2f)).Dot(0, 0, 0.3f, core);
}

Art Carrot() {
    return Sketch(7.4f, 3)
        .Line("M1.8 0L3.1 .8M1.8 0H3.3M1.8 0L3.1-.8", 0x3fb54a, 0.6f)
        .Path("M-3.4 .3Q-3.8 0-3.4-.3Q-1-1.2 1.2-1.35C2.7-1.4 2.7 1.4 1.2 1.35Q-1 1.2-3.4 .3z", 0xff9a3c, 0xf57f20)
        .Line("M-2.4 .4V0M-.5-.9v.6M1.5 1.1V.4", 0xdb6414, 0.12f);
}

Art Cucumber() {
    Sketch cucumber = Sketch(7.4f, 3).Line("M3.2 0L3.6 .15", 0x7a9c3a, 0.3f).Box(-0.1f, 0, 7, 2.4f, 0x3f9e3a, 1.2f);
    cucumber.Line("M-2.8 .55H2.6M-2.8-.55H2.6", 0x5fb84c, 0.22f);
    // i % 3 - 1 runs through -1, 0 and 1, which spreads the dots over three rows. The first and
    // last are put on the middle line, where the rounded ends still have room.
    for (int i = 0; i < 9; ++i)
        cucumber.Dot(-2.9f + 0.7f * i, (i % 3 - 1) * (i == 0 || i == 8 ? 0 : 0.9f), 0.15f, 0xb5e37a);
    return cucumber;
}

Art Kiwi() {
    Sketch kiwi = Sketch(5.4f, 4.2f).Oval(0, 0, 5.2f, 4, 0x9c7040).Oval(-0.1f, 0.15f, 4.7f, 3.5f, 0xad824e);
    for (const Vec2 place : Around(11, {}, {1.9f, 1.35f}))
        kiwi.Line({place, place * 1.1f}, 0x7d5630, 0.07f);
    return kiwi.Oval(2.15f, 0, 1.1f, 2.3f, 0x8fd14a).Oval(2.17f, 0, 0.35f, 0.8f, 0xf0f7c0);
}

Art Upright(const Art& emoji, float degrees, float size) {
    // Turning changes how much room the picture takes, so it is trimmed and sized again; the size
    // asked for then holds for the turned picture.
    return emoji.Sized(size).Rotated(degrees).Trimmed().Sized(size);
}

}

// The cut runs down from half its length above the middle to half below, and only then turns, so
// cutsAt counts along the unturned axis. The index must be below the number of cuts.
std::vector<Vec2> Fruit::CutLine(int index) const {
    constexpr int STEPS = 24;
    std::vector<Vec2> points;
    for (int step = 0; step <= STEPS; ++step) {
        const float along = float(step) / STEPS;
        // An arc goes from -0.5 at its ends to 0.3 halfway, a wave 0.45 to either side, a zigzag
        // 0.4. With 24 steps, the zigzag's corners fall exactly on steps 6, 12 and 18.
        const float aside = cut == Cut::Arc      ? 0.8f * std::sin(along * Math::PI) - 0.5f
                            : cut == Cut::Wave   ? 0.45f * std::sin(along * 2 * Math::PI)
                            : cut == Cut::Zigzag ? 0.8f * (Math::PingPong(along * 4, 1) - 0.5f)
                                                 : 0;
        points.push_back(Vec2(cutsAt[index] + aside, (0.5f - along) * cutLength).Rotated(cutDegrees));
    }
    return points;
}

// Takes one index more than there are cuts: the carrot's three cuts give pieces 0 to 3. The first
// piece has no cut before it and the last none after it, so each skips one mask.
Art Fruit::Piece(int index) const {
    const auto leftOf = [&](int line) {
        std::vector<Vec2> corners = CutLine(line);
        const Vec2 up = Vec2(0, 5).Rotated(cutDegrees), left = Vec2(-9, 0).Rotated(cutDegrees);
        const Vec2 top = corners.front() + up, bottom = corners.back() - up;
        // Carries the cut on by 5 at both ends and closes it 9 to the left, so that the mask
        // reaches past the fruit. The corners must follow on from the cut's last point, or the
        // outline would cross itself.
        corners.insert(corners.end(), {bottom, bottom + left, top + left, top});
        return Sketch(24, 24).Polygon(corners, Inks::WHITE).Done();
    };
    // A band of flesh lies along every cut, kept within the fruit's outline. As the band is
    // centred on the cut, each neighbouring piece shows about 0.3 of it.
    Sketch faces(12, 12);
    for (int line = 0; line < cutsAt.Count(); ++line)
        faces.Line(CutLine(line), flesh, 0.6f);

    Art piece = whole.With(faces.Done().Inside(whole));
    if (index < cutsAt.Count())
        piece = piece.Inside(leftOf(index));
    if (index > 0)
        piece = piece.Outside(leftOf(index - 1));
    return piece.Tight();
}

// Within a fruit the cuts must rise, because Piece takes away all that lies left of the cut
// before.
const List<Fruit>& All() {
    static const List<Fruit> fruits = {
        {"Apple",
         Upright("red-apple", 0, 5.2f),
         Seeded(0xf8312f, 0xfff3c9, 0xffe9a8, Inks::BROWN, 5),
         0xfff3c9,
         Cut::Straight,
         {0},
         5.8f,
         0,
         "Apple! Crunchy and sweet!"},
        {"Carrot",
         Carrot(),
         Ringed(0xf57f20, 0xffa24d, 0xffd08a),
         0xffc480,
         Cut::Straight,
         {-1.9f, -0.5f, 0.9f},
         4.2f,
         0,
         "Carrot! Crunch, crunch!"},
        {"Cucumber",
         Cucumber(),
         Seeded(0x3f9e3a, 0xdcf5b8, 0xc6eb96, Inks::WHITE, 7),
         0xdcf5b8,
         Cut::Straight,
         {-1.7f, 0, 1.7f},
         4.4f,
         -15,
         "Cucumber! Cool and fresh!"},
        {"Kiwi",
         Kiwi(),
         Seeded(0x9c7040, 0x8fd14a, 0xf0f7c0, Inks::BLACK, 12),
         0x9fe05a,
         Cut::Arc,
         {-0.9f, 0.8f},
         5.2f,
         0,
         "Kiwi! It is green inside!"},
        {"Lemon",
         Upright("lemon", 0, 5.2f),
         Citrus(0xfcd53f, 0xffe96b),
         0xfff7b8,
         Cut::Straight,
         {0},
         5.8f,
         -35,
         "Lemon! Ooh, so sour!"},
        {"Mango",
         Upright("mango", 0, 5.2f),
         Ringed(0xff8a3c, 0xffc63c, 0xffedb0),
         0xffe066,
         Cut::Wave,
         {0.2f},
         6,
         20,
         "Mango! Soft and sweet!"},
        {"Mushroom",
         Upright("brown-mushroom", 0, 5),
         Ringed(0xa84f4f, 0xf2dcc2, 0xd9b896),
         0xf7e6d0,
         Cut::Arc,
         {0.6f},
         6.2f,
         90,
         "Mushroom! Good for soup!"},
        {"Orange",
         Upright("tangerine", 0, 5.2f),
         Citrus(0xff822d, 0xffab3d),
         0xffd27a,
         Cut::Wave,
         {-0.9f, 0.9f},
         5.8f,
         0,
         "Orange! So juicy!"},
        {"Pineapple",
         Upright("pineapple", -28, 6.2f),
         Citrus(0xd9964a, 0xffdf4f),
         0xffe873,
         Cut::Zigzag,
         {-1.6f, 0.1f},
         5.2f,
         90,
         "Pineapple! Yummy!"},
    };
    return fruits;
}

}
