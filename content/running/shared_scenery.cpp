/*
 * Paints the backdrops that running games share and sets them moving. LandscapeOf picks a painting
 * function by land, lets it fill four painters, and cuts each result into a band with its own
 * height and pace. Repeated tiles a band sideways, on a canvas or in the world, and EndlessScenery
 * stacks the bands behind a scene and ties them to a leader. Painting order matters throughout, as
 * later strokes cover earlier ones. A few shared pictures and the limbs for puppets stand at the
 * end.
 */
#include "content/running/shared_scenery.h"

#include "content/kit/backdrops/painter.h"
#include "games/running/shared/parallax.h"

namespace Quorbel::Kit::Runs {
namespace {

using namespace Scenery;

/// What each band is painted on. Nothing but full-width strokes may cross x = ±12.
struct Layers {
    // Meadow, Beach and Town keep this sky, while the others set their own. The floor is replaced
    // in every land, by Track or directly.
    Ink sky = 0x9fdfff, floor = 0x9adb66;
    Painter high, far, near, ground;
};

struct Planting {
    Art art;
    float x, size;
};

void PlantAll(Painter& p, float y, const std::vector<Planting>& row) {
    for (const Planting& thing : row)
        p.Plant(thing.art, thing.x, y, thing.size);
}

void Clouds(Painter& p, Ink ink = Inks::WHITE) {
    p.Put(Cloud(ink), -9.5f, 3.3f, 2.6f).Put(Cloud(ink).FlippedX(), -3.2f, 3.9f, 2.9f);
    p.Put(Cloud(ink), 2.4f, 3.1f, 1.8f).Put(Cloud(ink), 8, 3.8f, 3);
}

// The back row comes first, so that the lower front row covers its foot.
void FarHills(Painter& p, Ink back, Ink front) {
    p.Hills(0.5f, 0.9f, 2, 1, back, back);
    p.Hills(-0.5f, 0.5f, 3, 3, front, front.Darker(0.06f));
}

// The darker path is 0.1 wider on both sides than the lighter one and shows as a rim. The verge
// runs to -5.1, just past the cut at -5.05, and `floor` takes its colour so that the ground seems
// to go on below the band.
void Track(Layers& l, Ink verge, Ink path) {
    l.floor = verge;
    l.ground.Band(-1.8f, -5.1f, verge, verge.Darker(0.1f));
    l.ground.Band(-2.3f, -4.3f, path.Darker(0.1f));
    l.ground.Band(-2.4f, -4.2f, path.Lighter(0.15f), path);
    l.ground.Scatter(Art::Oval(2, 0.7f, path.Darker(0.12f), Finish::Flat), 22, -2.65f, -4, 0.45f);
}

// Call this after Track, whose verge would otherwise cover the plants. They stand in the strip
// between the path's end at -4.3 and the lower cut.
void Flowers(Painter& p) {
    p.Scatter(Grass(0x5fb043), 16, -4.5f, -4.85f, 0.4f);
    p.Scatter(Flower(Inks::WHITE), 7, -4.5f, -4.7f, 0.6f, 1);
    p.Scatter(Flower(0xff9ec4), 6, -4.5f, -4.7f, 0.6f, 4);
}

void Meadow(Layers& l) {
    Clouds(l.high);
    FarHills(l.far, 0xc4eed0, 0xaee591);
    PlantAll(l.far, -0.9f,
             {{House(0xfff0c4, 0xf59088), -6, 1.7f}, {Tree(0x9adb9a), 3, 1.6f}, {Tree(0x9adb9a), 9, 1.3f}});
    l.near.Fence(-6.6f, -0.6f, -1.9f, 0xfffaf0);
    PlantAll(l.near, -1.9f,
             {{Tree(), -9, 4.2f},
              {Bush(), 1, 2},
              {Tree(0x86d35e), 4.6f, 3.4f},
              {"sunflower", 7.6f, 1.5f},
              {Bush(), 9.8f, 2.4f}});
    Track(l, 0xa5df6c, 0xf7d9a0);
    Flowers(l.ground);
}

void Forest(Layers& l) {
    l.sky = 0xbdeeea;
    Clouds(l.high);
    l.far.Hills(0.4f, 0.8f, 2, 1, 0xcff0d2, 0xcff0d2);
    // Twelve firs stand 2 apart from -11 to 11, so the spacing also holds across the seam. i * 5 %
    // 3 gives 0, 2, 1, and so heights of 2.4, 2.8 and 2.6 in turn.
    for (int i = 0; i < 12; ++i)
        l.far.Plant(Fir(0xa2dcb0), -11 + 2 * float(i), -1.5f, 2.4f + 0.2f * float(i * 5 % 3));
    l.far.Humps(-1.3f, 14, 0x93d791);
    PlantAll(l.near, -1.9f,
             {{Fir(), -9.6f, 4.3f},
              {Bush(0x56b85a), -6.4f, 2.2f},
              {Tree(), -2.6f, 4.3f},
              {"mushroom", 0.4f, 0.8f},
              {Fir(0x58bd7a), 3.6f, 3.5f},
              {Fern(), 6.2f, 1.6f},
              {Tree(0x86d35e), 9.2f, 3.8f}});
    Track(l, 0x96d666, 0xe8c590);
    Flowers(l.ground);
}

void Jungle(Layers& l) {
    l.sky = 0xa6e8f2;
    Clouds(l.high);
    l.far.Hills(0.1f, 0.6f, 3, -1, 0xc6ecd0, 0xc6ecd0);
    l.far.Path("M-4.6-1.5Q-2 0-1.2 2.2H.2Q1 0 3.8-1.5z", 0xb58f9c, 0xcfb09c);
    // This shape starts at 2.25, just over the flat top at 2.2, and spans the same -1.2 to 0.2
    // there. Move both paths together.
    l.far.Path("M-1.2 2.25H.2L.55 1.4Q.2 1 0 1.5Q-.3 .6-.6 1.4Q-1 1.7-1.2 1.3Q-1.5 1.1-1.52 1.45z", 0xff9a6b);
    l.far.Plant(Art("sauropod").Silhouette(0x93d3ae), 7, -1.1f, 2.8f);
    l.far.Humps(-1.1f, 16, 0x8fd696);
    PlantAll(l.near, -1.9f,
             {{Palm(), -8.8f, 4.3f},
              {Fern(), -5.4f, 2.4f},
              {Palm(0x3fb070).FlippedX(), -0.6f, 3.6f},
              {"hibiscus", 2.4f, 0.9f},
              {Palm(), 6, 4.2f},
              {Fern(0x35a565), 9.8f, 2.6f}});
    Track(l, 0xa9d866, 0xf0c98c);
    l.ground.Scatter(Fern(0x35a565), 12, -4.6f, -4.8f, 1.1f);
}

void Snow(Layers& l) {
    l.sky = 0x8fb8f0;
    Clouds(l.high, 0xeef5ff);
    FarHills(l.far, 0xc9def9, 0xe4effe);
    PlantAll(
        l.far, -0.9f,
        {{House(0xffd9c4, 0xf57a78), -6, 1.8f}, {Fir(0x9fd0cc, true), 2, 1.7f}, {House(0xfff0c4, 0x88b4ee), 8, 1.6f}});
    PlantAll(l.near, -1.9f,
             {{Fir(0x45b07a, true), -9.5f, 4.2f},
              {Fir(0x58bd8a, true), -6.6f, 2.8f},
              {"christmas-tree", -0.8f, 3.6f},
              {Fir(0x45b07a, true), 5, 3.8f},
              {Fir(0x58bd8a, true), 9.4f, 2.6f}});
    Track(l, 0xfafdff, 0xc4e2fa);
    l.ground.Scatter(Art::Shape("sparkle", 0xb4d6f7, Finish::Flat), 14, -4.5f, -4.8f, 0.3f);
}

void Beach(Layers& l) {
    Clouds(l.high);
    // Painted before the sea, whose upper edge at 0.3 runs through the oval's middle and hides its
    // lower half.
    l.far.Oval(5, 0.3f, 4.4f, 1.1f, 0xffe9b0).Put(Palm(0x7fd39a), 5.2f, 1.5f, 1.7f);
    l.far.Band(0.3f, -5, 0x4fbdf0, 0xb0f4ee);
    l.far.Scatter(Art::Box(3, 0.25f, {0xffffff, 0.6f}, 0.12f, Finish::Flat), 16, 0, -1.5f, 0.9f);
    l.far.Plant("sailboat", -5, -0.3f, 1.7f);
    PlantAll(l.near, -1.95f,
             {{Palm(), -8.6f, 4.3f}, {"umbrella-on-ground", -1.6f, 2.4f}, {Palm().FlippedX(), 6, 3.8f}});
    Track(l, 0xffe9b0, 0xf2c98e);
    l.ground.Scatter("spiral-shell", 5, -4.55f, -4.7f, 0.5f);
    l.ground.Scatter(Art::Star(0xff9a7a), 6, -4.55f, -4.7f, 0.45f, 3);
}

void Candy(Layers& l) {
    l.sky = 0xcfe6ff;
    Clouds(l.high);
    // The hills are painted next and cover the rainbow's feet.
    l.far.Plant(Rainbow(), -1.5f, -0.9f, 6.6f);
    FarHills(l.far, 0xe6d9fb, 0xffdcec);
    PlantAll(l.near, -1.95f,
             {{Tree(0xffa8cd), -9.2f, 3.9f},
              {"lollipop", -5.4f, 2.2f},
              {Bush(0x9fe6cd), -2.4f, 2.1f},
              {Tree(0xc6b0f5), 1.6f, 3.4f},
              {"soft-ice-cream", 5.4f, 2.4f},
              {Tree(0xffdf8f), 9.2f, 3.6f}});
    Track(l, 0xaeeccf, 0xfff0d6);
    for (int i = 0; i < 3; ++i)
        l.ground.Scatter(Flower(Inks::Rainbow(2 * i).Lighter()), 5, -4.5f, -4.7f, 0.6f, i);
}

void Town(Layers& l) {
    Clouds(l.high);
    // Sixteen towers of 1.38 stand 1.5 apart and end at ±11.94, so the usual gap of 0.12 also
    // falls on the seam. i * 7 % 5 gives 0, 2, 4, 1, 3. The tallest is 7.6 high and tops out at
    // -1.5 + 3.8 = 2.3, under the cut at 2.5.
    for (int i = 0; i < 16; ++i)
        l.far.Box(-11.25f + 1.5f * float(i), -1.5f, 1.38f, 4.4f + 0.8f * float(i * 7 % 5), 0xc9ebfc, 0.1f);
    l.far.Humps(-1.4f, 18, 0xb0e3a8);
    PlantAll(l.near, -1.85f,
             {{Building(0xffc4a3), -10.2f, 3.9f},
              {Tree(0x86d377), -7.7f, 2.2f},
              {House(0xfff0c4, 0xf59088), -5, 3.1f},
              {Building(0xb9c4f7, 4), -1.4f, 4.3f},
              {Tree(0x86d377), 1, 2},
              {House(0xffe0e6, 0x88b4ee), 3.7f, 3.1f},
              {Building(0xffdf8f, 2), 7.2f, 3.2f},
              {Tree(0x86d377), 10.2f, 2.6f}});
    l.floor = 0xf2e9dc;
    l.ground.Band(-1.8f, -5.1f, l.floor);
    l.ground.Band(-2.25f, -4.6f, 0xd3cabf);
    l.ground.Band(-2.4f, -4.45f, 0x8f98b0, 0x9da5ba);
    // A step of 2 divides the width of 24, so the dash after the one at 11 would be at 13, which
    // is where the next copy's first one lies.
    for (float x = -11; x < 12; x += 2)
        l.ground.Box(x, -3.85f, 1.1f, 0.13f, {0xffffff, 0.85f}, 0.06f).Box(x, -2.02f, 0.05f, 0.44f, 0xd3cabf);
}

void Kitchen(Layers& l) {
    l.sky = 0xd6f3e8;
    // Three lengths of 8 fill the width from -12 to 12 exactly, so the bunting hangs on from copy
    // to copy.
    for (float x : {-12.0f, -4.0f, 4.0f})
        l.high.Bunting(x, x + 8, 4.95f);
    for (float x : {-8.0f, 4.0f})
        l.far.Put(Window(0xffa8b8), x, 1, 3.5f);
    for (float x : {-2.0f, 9.5f}) {
        l.far.Shelf(x, 1, 3.4f);
        PlantAll(l.far, 1,
                 {{Jar(0xff9a9a), x - 1.1f, 0.95f}, {Jar(0xffdf8f), x - 0.2f, 0.8f}, {"teapot", x + 0.95f, 1.1f}});
    }
    l.near.Band(-0.6f, -2.1f, 0xfff3dc);
    // Eight doors reach ±11.8, which leaves the same gap of 0.4 across the seam as between
    // neighbours.
    for (float x = -10.5f; x < 12; x += 3)
        l.near.Box(x, -1.25f, 2.6f, 0.85f, 0xffe6bd, 0.15f).Box(x, -1.1f, 0.6f, 0.12f, 0xe0b27a, 0.06f);
    l.near.Band(-0.45f, -0.68f, 0xeebf88);
    PlantAll(l.near, -0.52f,
             {{"potted-plant", -9, 1.2f}, {"shortcake", -3, 1}, {"bread", 3, 1}, {"honey-pot", 8.5f, 1}});
    l.floor = 0xfffaf0;
    l.ground.Band(-1.8f, -5.1f, l.floor);
    // Odd rows start one column later, which makes the chequers. The number of columns must stay
    // even, or two tiles of one colour would meet at the seam.
    for (int row = 0; row < 4; ++row)
        for (int column = row % 2; column < 16; column += 2)
            l.ground.Box(-11.25f + 1.5f * float(column), -2.3f - 0.8f * float(row), 1.5f, 0.8f, 0xc9e4f7);
    // Painted last, to cover the upper edge of the tiles at -1.9.
    l.ground.Band(-1.8f, -1.95f, 0xe0b27a);
}

// `top` must be above `bottom`. For the ground, -1.8 and -5.05 give a middle of -3.425 and a
// height of 3.25.
Band Cut(const std::string& name, const Painter& painter, float top, float bottom, float pace) {
    const float y = (top + bottom) / 2;
    return {name, painter.Done().Cropped({0, y}, Band::WIDTH, top - bottom), y, pace};
}

}

Landscape LandscapeOf(Land land) {
    // Indexed by the value of `land`, so the functions must stand in the same order as the enum,
    // with one for each land.
    constexpr void (*PAINTERS[])(Layers&) = {Meadow, Forest, Jungle, Snow, Beach, Candy, Town, Kitchen};
    Layers l;
    PAINTERS[int(land)](l);
    // Far and Near reach down to -2 while Ground starts at -1.8, so the overlap of 0.2 hides any
    // gap between them. In the kitchen High moves at Far's pace, which keeps the bunting fixed to
    // the wall.
    return {l.sky,
            l.floor,
            {Cut("High", l.high, 5, 2.5f, land == Land::Kitchen ? 0.3f : 0.1f), Cut("Far", l.far, 2.5f, -2, 0.3f),
             Cut("Near", l.near, 2.5f, -2, 0.65f), Cut("Ground", l.ground, -1.8f, -5.05f, 1)}};
}

Node Repeated(const Node& parent, const Band& band, float width) {
    const Node node = parent.Child(band.name);
    const float height = band.art.Size().y;
    if (node.OnCanvas()) {
        // Picture and size are scaled by the same factor, so one copy still covers 24 world units,
        // here 2592 canvas units. Tiling then repeats it instead of stretching it.
        node.Picture(band.art.Scaled(CANVAS_UNIT)).Size(width * CANVAS_UNIT, height * CANVAS_UNIT).Untouchable();
        node.Get<Image>()->fit = SpriteFit::Tiled;
        return node.At(0, band.y * CANVAS_UNIT);
    }
    const auto renderer = node.Picture(band.art).Get<SpriteRenderer>();
    renderer->fit = SpriteFit::Tiled;
    renderer->size = {width, height};
    return node.At(0, band.y);
}

void EndlessScenery(const Node& parent, Land land, const Node& leader) {
    const Landscape landscape = LandscapeOf(land);
    int order = -100;
    parent.Child("Sky").Picture(Art::Box(1, 1, landscape.sky, 0, Finish::Flat)).Scaled({60, 12}).Order(order);
    for (const Band& band : landscape.bands) {
        // Three copies make 72 units, 36 to each side. Even when shifted by a whole period of 24,
        // a band still covers 12 units on the side it moves away from.
        const auto parallax = Repeated(parent, band, 3 * Band::WIDTH).Order(++order).Add<Running::Parallax>();
        parallax->m_leader = leader;
        parallax->m_pace = band.pace;
        parallax->m_period = Band::WIDTH;
    }
}

Node WithLimbs(const Node& puppet, const Art& leg, Vec2 hip, const Art& arm, Vec2 shoulder) {
    // One picture serves both sides: the left limb gets it mirrored, with the joint's x negated,
    // so (1, 4) on the right becomes (-1, 4).
    const auto pair = [&](const std::string& right, const std::string& left, const Art& art, Vec2 joint) {
        puppet.Find(right).At(joint).Picture(art.Tight());
        puppet.Find(left).At(-joint.x, joint.y).Picture(art.FlippedX().Tight());
    };
    pair(Limb::RIGHT_LEG, Limb::LEFT_LEG, leg, hip);
    pair(Limb::RIGHT_ARM, Limb::LEFT_ARM, arm, shoulder);
    return puppet;
}

Art FinishArch() {
    Sketch s(5, 6);
    for (float x : {-2.15f, 2.15f}) {
        s.Box(x, -0.4f, 0.3f, 5.2f, Inks::WHITE, 0.12f).Line({{x, -2.7f}, {x, 1.2f}}, Inks::RED, 0.2f, 0.45f);
        s.Put(Art::Star(Inks::YELLOW), x, 2.6f, 0.7f);
    }
    s.Box(0, 1.75f, 4.7f, 1.1f, Inks::WHITE, 0.12f);
    // Ten squares of 0.45 span -2.25 to 2.25. Even ones go in the lower row and odd ones in the
    // upper, and the rows meet at the banner's middle, 1.75.
    for (int i = 0; i < 10; ++i)
        s.Box(-2.025f + 0.45f * float(i), i % 2 ? 1.975f : 1.525f, 0.45f, 0.45f, Inks::NAVY);
    return s;
}

// The white stripe's corners follow the cone's slanting sides, so changing the cone's slope means
// moving them too.
Art TrafficCone() {
    return Sketch(8, 10)
        .Polygon({{-3, -4.4f}, {0, 5.4f}, {3, -4.4f}}, 0xff7c32, 0.9f)
        .Polygon({{-1.9f, -0.7f}, {-1.3f, 1.3f}, {1.3f, 1.3f}, {1.9f, -0.7f}}, Inks::WHITE)
        .Box(0, -4.4f, 8, 1.2f, 0xe8641e, 0.5f);
}

}
