#include "engine/render/plan/damage.h"
#include "engine/render/plan/measure.h"
#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace Quorbel::Drawing {
namespace {

struct Laid {
    uint64_t hash;
    PixelRect bounds;
    PixelRect cover{};
    DepthUse depth = DepthUse::None;
    uint32_t keptTriangles = 0;       ///< Of a piece of kept vertices.
    std::vector<TriangleBox> boxes{}; ///< Round each of its triangles, if they are known.
};

/// Plans of pieces that are known only by their hashes, bounds and covers.
class Damage : public testing::Test {
protected:
    std::vector<PixelRect> Show(std::initializer_list<Laid> pieces) {
        Plan plan;
        plan.Restart(400, 300);
        std::vector<Cover> covers;
        for (const Laid& laid : pieces) {
            if (!laid.cover.Empty())
                covers.push_back({uint32_t(plan.pieces.size()), laid.cover});
            plan.pieces.push_back({.state = {.scissor = plan.surface, .depth = laid.depth}, .bounds = laid.bounds});
            plan.pieces.back().hash = laid.hash;
            if (laid.keptTriangles) {
                plan.pieces.back().kept = int(plan.kept.size());
                plan.pieces.back().indexCount = 3 * laid.keptTriangles;
                plan.kept.emplace_back();
            }
            if (!laid.boxes.empty()) {
                plan.pieces.back().firstBox = uint32_t(plan.keptBoxes.size());
                plan.keptBoxes.insert(plan.keptBoxes.end(), laid.boxes.begin(), laid.boxes.end());
            }
        }
        return tracker.Advance(plan, covers);
    }

    DamageTracker tracker;
};

const PixelRect SCENE{0, 0, 400, 300};
const PixelRect PANEL{0, 200, 400, 100};
const PixelRect FRAME{0, 0, 400, 60};

TEST_F(Damage, WhatChangedUnderUnchangedCoversIsLeftOutAndTheRestShrunk) {
    EXPECT_EQ(Show({{1, SCENE}, {2, PANEL, PANEL}, {3, FRAME, FRAME}}), std::vector{SCENE});
    // The scene changes: only what the panel and the frame leave of it.
    EXPECT_EQ(Show({{4, SCENE}, {2, PANEL, PANEL}, {3, FRAME, FRAME}}), (std::vector<PixelRect>{{0, 60, 400, 140}}));
    // A piece wholly under the panel changes, comes and goes: nothing.
    EXPECT_TRUE(Show({{4, SCENE}, {5, {10, 210, 50, 50}}, {2, PANEL, PANEL}, {3, FRAME, FRAME}}).empty());
    EXPECT_TRUE(Show({{4, SCENE}, {2, PANEL, PANEL}, {3, FRAME, FRAME}}).empty());
}

TEST_F(Damage, ACoverCountsOnlyWhereItIsCoveredAndOnlyForWhatLiesUnderIt) {
    // The panel's picture is clear at its corner: its cover leaves that out.
    const PixelRect opaque{20, 200, 380, 100};
    Show({{1, SCENE}, {2, PANEL, opaque}});
    EXPECT_EQ(Show({{3, SCENE}, {2, PANEL, opaque}}), (std::vector<PixelRect>{{0, 0, 400, 300}}));
    const PixelRect corner{0, 250, 20, 50};
    EXPECT_EQ(Show({{3, SCENE}, {4, corner}, {2, PANEL, opaque}}), std::vector{corner});
    // A cover that changes damages its own bounds; one drawn before a piece does not hide it.
    EXPECT_EQ(Show({{3, SCENE}, {4, corner}, {5, PANEL, PANEL}}), std::vector{PANEL});
    const PixelRect over{100, 220, 50, 50};
    EXPECT_EQ(Show({{3, SCENE}, {4, corner}, {5, PANEL, PANEL}, {6, over}}), std::vector{over});
}

TEST_F(Damage, WhatIsGoneIsLeftOutOnlyUnderACoverThatStayedAfterIt) {
    const PixelRect small{10, 210, 50, 50};
    Show({{1, SCENE}, {2, small}, {3, PANEL, PANEL}, {4, small}});
    // Gone from under the panel: nothing; gone from over it: its bounds.
    EXPECT_TRUE(Show({{1, SCENE}, {3, PANEL, PANEL}, {4, small}}).empty());
    EXPECT_EQ(Show({{1, SCENE}, {3, PANEL, PANEL}}), std::vector{small});
    // The panel is gone with what it covered: all that they showed.
    Show({{1, SCENE}, {2, small}, {3, PANEL, PANEL}});
    EXPECT_EQ(Show({{1, SCENE}, {5, PANEL}}), std::vector{PANEL});
    // Under a cover that is new, what is gone is damaged by the cover itself, not left out by it.
    Show({{1, SCENE}, {2, small}});
    EXPECT_EQ(Show({{1, SCENE}, {6, PANEL, PANEL}}), std::vector{PANEL});
}

TEST_F(Damage, ACoverCountsForNothingWhereAPieceAfterItTestsDepth) {
    const PixelRect car{100, 150, 100, 100};
    Show({{1, SCENE}, {2, PANEL, PANEL}, {3, car, {}, DepthUse::Test}});
    EXPECT_EQ(Show({{4, SCENE}, {2, PANEL, PANEL}, {3, car, {}, DepthUse::Test}}), std::vector{SCENE});
    // Once it tests elsewhere, the cover holds again.
    Show({{4, SCENE}, {2, PANEL, PANEL}, {3, {100, 50, 100, 100}, {}, DepthUse::Test}});
    EXPECT_EQ(Show({{5, SCENE}, {2, PANEL, PANEL}, {3, {100, 50, 100, 100}, {}, DepthUse::Test}}),
              (std::vector<PixelRect>{{0, 0, 400, 200}}));
}

TEST_F(Damage, AreasThatAKeptPieceOfManyTrianglesReachesAreJoined) {
    // Two corners change, each an area of its own; a kept piece reaches both, whose triangles the device sets up for
    // each area that it reaches. Of a few, the areas stay apart; of many, they are joined, though more is filled.
    const PixelRect left{0, 0, 40, 40}, right{360, 0, 40, 40}, ground{0, 0, 400, 30};
    Show({{1, left}, {2, right}, {3, ground, {}, DepthUse::TestAndWrite, 10}});
    EXPECT_EQ(Show({{3, ground, {}, DepthUse::TestAndWrite, 10}, {4, left}, {5, right}}),
              (std::vector<PixelRect>{right, left}));
    Show({{6, ground, {}, DepthUse::TestAndWrite, 1000}, {4, left}, {5, right}});
    EXPECT_EQ(Show({{6, ground, {}, DepthUse::TestAndWrite, 1000}, {7, left}, {8, right}}),
              std::vector{left.Union(right)});
    // Areas that no kept piece reaches together stay apart.
    const PixelRect topLeft{0, 200, 40, 40}, topRight{360, 200, 40, 40};
    EXPECT_EQ(
        Show({{6, ground, {}, DepthUse::TestAndWrite, 1000}, {7, left}, {8, right}, {9, topLeft}, {10, topRight}}),
        (std::vector<PixelRect>{topRight, topLeft}));
    // Once two are joined, a piece that reaches the space between them reaches the joined area, and joins it with
    // another that it reaches.
    const PixelRect first{0, 0, 40, 40}, second{200, 0, 40, 40}, below{100, 150, 40, 40};
    const Laid across{11, {0, 0, 240, 30}, {}, DepthUse::TestAndWrite, 1000},
        between{12, {100, 20, 40, 150}, {}, DepthUse::TestAndWrite, 1000};
    Show({across, between, {13, first}, {14, second}, {15, below}});
    EXPECT_EQ(Show({across, between, {16, first}, {17, second}, {18, below}}),
              std::vector{first.Union(second).Union(below)});
}

TEST_F(Damage, AreasAreJoinedOnlyForTheKeptTrianglesThatReachBoth) {
    // A kept piece reaches both corners, but each of its triangles only one: the device is handed each area's own.
    const PixelRect left{0, 0, 40, 40}, right{360, 0, 40, 40}, ground{0, 0, 400, 30};
    std::vector<TriangleBox> apart, across;
    for (int at = 0; at < 1000; ++at) {
        const auto x = int16_t(at % 2 ? 10 : 370);
        apart.push_back({x, 5, int16_t(x + 20), 25});
        across.push_back({0, 5, 400, 25});
    }
    const Laid split{3, ground, {}, DepthUse::TestAndWrite, 1000, apart};
    Show({{1, left}, {2, right}, split});
    EXPECT_EQ(Show({split, {4, left}, {5, right}}), (std::vector<PixelRect>{right, left}));
    // Of triangles that each reach both, they are joined.
    const Laid whole{6, ground, {}, DepthUse::TestAndWrite, 1000, across};
    Show({whole, {4, left}, {5, right}});
    EXPECT_EQ(Show({whole, {7, left}, {8, right}}), std::vector{left.Union(right)});
}

/// Plans in perspective of a thin quad of the plan's own vertices, a blade turning about a hub at the top of a surface
/// of 400 x 300, over a kept ground along its foot.
class Blade : public testing::Test {
protected:
    std::vector<PixelRect> Show(float degrees, bool inPerspective = true) {
        Plan plan;
        plan.Restart(400, 300);
        if (inPerspective)
            plan.views.emplace_back();
        const Vec2 hub{200, 300}, along = Vec2{1, 0}.Rotated(degrees), side{-along.y, along.x};
        quads.emplace_back();
        for (const auto [length, width] :
             {std::pair{-300.0f, -6.0f}, {300.0f, -6.0f}, {300.0f, 6.0f}, {-300.0f, 6.0f}}) {
            const Vec2 corner{hub.x + along.x * length + side.x * width, hub.y + along.y * length + side.y * width};
            quads.back().push_back(corner);
            plan.vertices.push_back({corner.x / 200 - 1, corner.y / 150 - 1, 0, 1, 0.5f, 0.5f, 255, 255, 255, 255});
        }
        plan.indices = {0, 1, 2, 0, 2, 3};
        Piece& ground = plan.pieces.emplace_back(
            Piece{.state = {.scissor = plan.surface, .depth = DepthUse::TestAndWrite}, .bounds = {0, 0, 400, 60}});
        ground.kept = 0;
        ground.hash = 1;
        ground.indexCount = 300;
        plan.kept.emplace_back();
        Piece& blade = plan.pieces.emplace_back(Piece{.state = {.scissor = plan.surface}});
        blade.vertexCount = 4;
        blade.indexCount = 6;
        blade.bounds = MeasureBounds(plan.vertices, plan.surface);
        blade.hash = uint64_t(100 + quads.size());
        bounds.push_back(blade.bounds);
        return tracker.Advance(plan);
    }

    static bool Inside(const std::vector<Vec2>& quad, Vec2 point) {
        for (size_t at = 0; at < 4; ++at)
            if (Vec2::Cross(quad[(at + 1) % 4] - quad[at], point - quad[at]) < 0)
                return false;
        return true;
    }

    /// Whether the areas hold every pixel whose middle one of the quads covers.
    bool HoldAll(const std::vector<PixelRect>& areas, std::span<const std::vector<Vec2>> shown) const {
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x) {
                const Vec2 middle{float(x) + 0.5f, float(y) + 0.5f};
                const bool covered = std::ranges::any_of(shown, [&](const auto& quad) { return Inside(quad, middle); });
                if (covered &&
                    std::ranges::none_of(areas, [&](const PixelRect& area) { return area.Contains({x, y, 1, 1}); }))
                    return false;
            }
        return true;
    }

    static int Pixels(const std::vector<PixelRect>& areas) {
        int pixels = 0;
        for (const PixelRect& area : areas)
            pixels += area.Area();
        return pixels;
    }

    DamageTracker tracker;
    std::vector<std::vector<Vec2>> quads;
    std::vector<PixelRect> bounds;
};

TEST_F(Blade, ATurningQuadAslantIsDrawnAgainWithinRectanglesThatHugIt) {
    Show(-30);
    for (const float degrees : {-35.0f, -40.0f, -80.0f, -85.0f, -5.0f}) {
        const std::vector<PixelRect> areas = Show(degrees);
        const std::span<const std::vector<Vec2>> shown = std::span(quads).last(2);
        EXPECT_TRUE(HoldAll(areas, shown)) << degrees;
        // Far fewer pixels than the bounds, before and now, hold; and no more areas than the rectangles may join to,
        // the ground's and the blade's.
        const int bounded = bounds[bounds.size() - 1].Union(bounds[bounds.size() - 2]).Area();
        EXPECT_LT(Pixels(areas), bounded * 6 / 10) << degrees;
        EXPECT_LE(areas.size(), 7u) << degrees;
    }
}

TEST_F(Blade, AFlatQuadAslantIsDrawnAgainWithinItsBounds) {
    Show(-30, false);
    const std::vector<PixelRect> areas = Show(-35, false);
    EXPECT_TRUE(
        std::ranges::any_of(areas, [&](const PixelRect& area) { return area.Contains(bounds[0].Union(bounds[1])); }));
}

TEST_F(Blade, RectanglesThatHugABladeAreJoinedWhereTheirDrawsCostMoreThanThePixelsAdded) {
    // Turned a little, the rectangles round it before and now lie close: each would cost the device draws of its own.
    Show(-30);
    const std::vector<PixelRect> areas = Show(-32);
    EXPECT_TRUE(HoldAll(areas, std::span(quads).last(2)));
    EXPECT_EQ(areas.size(), 1u);
}

TEST(Uncovering, ShrinksOnlyWhereACoverSpansTheRestOneWay) {
    const PixelRect area{0, 0, 100, 100};
    const PixelRect left{0, 0, 30, 100}, middle{30, 0, 40, 100}, inside{10, 10, 50, 50};
    EXPECT_EQ(Uncovered(area, std::vector{left}), (PixelRect{30, 0, 70, 100}));
    EXPECT_EQ(Uncovered(area, std::vector{middle}), area);
    EXPECT_EQ(Uncovered(area, std::vector{inside}), area);
    EXPECT_EQ(Uncovered(area, std::vector{middle, left}), (PixelRect{70, 0, 30, 100}));
    EXPECT_TRUE(Uncovered(area, std::vector{PixelRect{-5, -5, 200, 200}}).Empty());
}

/// A plan of one quad of a picture, upright, with its corners at these pixels of a surface of 400 x 300.
struct Quad {
    Plan plan;
    Ref<Texture> texture;

    Quad(Bitmap pixels, PixelRect at, uint8_t alpha = 255) : texture(Texture::FromBitmap(std::move(pixels))) {
        plan.Restart(400, 300);
        const auto corner = [&](int x, int y, float u, float v) {
            plan.vertices.push_back({2 * float(x) / 400 - 1, 2 * float(y) / 300 - 1, 0, 1, u, v, 255, 255, 255, alpha});
        };
        corner(at.x, at.y, 0, 0);
        corner(at.Right(), at.y, 1, 0);
        corner(at.Right(), at.Top(), 1, 1);
        corner(at.x, at.Top(), 0, 1);
        plan.indices = {0, 1, 2, 0, 2, 3};
        plan.pieces.push_back({.state = {.scissor = plan.surface}, .texture = texture.Get(), .bounds = at});
        plan.pieces.back().vertexCount = 4;
        plan.pieces.back().indexCount = 6;
    }

    std::vector<PixelRect> Covers(const Bitmap& pixels, std::optional<PixelRect> within = std::nullopt) const {
        const auto rows = OpaqueRows::Of(PixelView::Borrowing(pixels), {0, 0, pixels.width, pixels.height});
        std::vector<PixelRect> covers;
        AddCoversOf(plan, plan.pieces.front(), rows.get(), covers, within);
        return covers;
    }
};

TEST(Covers, OnlyPixelsThatReadOpaqueTexelsAloneCover) {
    const PixelRect at{50, 50, 200, 200};
    const Bitmap opaque(100, 100, {200, 40, 40, 255});
    EXPECT_EQ(Quad(opaque, at).Covers(opaque), std::vector{at});

    // A soft edge along the left, or a clear corner at the top right: only the pixels that read none of them cover,
    // those of the largest opaque part that the quad shows; to the picture's other edges, which read their own texels.
    for (const bool soft : {true, false}) {
        Bitmap panel = opaque;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if (soft ? x < 3 : x >= 80 && y >= 80)
                    panel.At(x, y).a = soft ? 254 : 0;
        const PixelRect opaquePart = soft ? PixelRect{59, 50, 191, 200} : PixelRect{50, 50, 200, 157};
        EXPECT_EQ(Quad(panel, at).Covers(panel), std::vector{opaquePart}) << soft;
    }
    // A halved picture is opaque where all that it is made of is.
    Quad halved(opaque, {50, 50, 100, 100});
    halved.plan.pieces.front().level = 1;
    EXPECT_EQ(halved.Covers(opaque), (std::vector<PixelRect>{{50, 50, 100, 100}}));
    Bitmap fleck = opaque;
    fleck.At(99, 99).a = 250;
    // A fleck in the corner of the whole picture leaves out the pixels that read the halved texel that holds it.
    EXPECT_EQ(halved.Covers(fleck), (std::vector<PixelRect>{{50, 50, 100, 95}}));

    // Within an area, all that the quad shows there where that is opaque: beside the clear corner, all of an area that
    // reaches above the largest opaque part of the whole quad; all of an area too small for a cover of its own, but
    // nothing of one that reads the corner.
    Bitmap corner = opaque;
    for (int y = 80; y < 100; ++y)
        for (int x = 80; x < 100; ++x)
            corner.At(x, y).a = 0;
    const Quad cornered(corner, at);
    const PixelRect beside{150, 100, 50, 150}, small{150, 230, 20, 10};
    for (const PixelRect area : {beside, small})
        EXPECT_EQ(cornered.Covers(corner, area), std::vector{area});
    EXPECT_TRUE(cornered.Covers(corner, PixelRect{200, 230, 20, 10}).empty());

    // A tint that lets what is under it through, and a piece that tests depth, cover nothing.
    EXPECT_TRUE(Quad(opaque, at, 254).Covers(opaque).empty());
    Quad tested(opaque, at);
    tested.plan.pieces.front().state.depth = DepthUse::Test;
    EXPECT_TRUE(tested.Covers(opaque).empty());
}

}
}
