#include "engine/render/plan/hiding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace Quorbel::Drawing {
namespace {

/// The cells as they are defined: each row's two lines crossed against every edge, and the library's rounding.
bool NoteConvexCellsPlainly(float* hiding, int columns, int rows, std::span<const Vec2> at, float depth) {
    constexpr float MARGIN = 0.5f;
    const int count = int(at.size());
    float lowX = at[0].x, highX = at[0].x, lowY = at[0].y, highY = at[0].y;
    for (int corner = 1; corner < count; ++corner) {
        lowX = std::min(lowX, at[corner].x);
        highX = std::max(highX, at[corner].x);
        lowY = std::min(lowY, at[corner].y);
        highY = std::max(highY, at[corner].y);
    }
    const auto small = [](float low, float high) { return !(high - low >= HIDING_CELL + 2 * MARGIN); };
    if (small(lowX, highX) || small(lowY, highY))
        return false;
    const auto across = [&](float y) {
        float left = INFINITY, right = -INFINITY;
        for (int edge = 0; edge < count; ++edge) {
            const Vec2 from = at[edge], to = at[edge + 1 < count ? edge + 1 : 0];
            if ((from.y - y) * (to.y - y) > 0)
                continue;
            const float x = from.y == to.y ? from.x : from.x + (y - from.y) * (to.x - from.x) / (to.y - from.y);
            const float other = from.y == to.y ? to.x : x;
            left = std::min({left, x, other});
            right = std::max({right, x, other});
        }
        return std::pair(left, right);
    };
    bool any = false;
    const int fromRow = std::max(0, int(std::ceil((lowY + MARGIN) / HIDING_CELL)));
    const int toRow = std::min(rows, int(std::floor((highY - MARGIN) / HIDING_CELL)));
    for (int row = fromRow; row < toRow; ++row) {
        const auto [lowerLeft, lowerRight] = across(float(row * HIDING_CELL) - MARGIN);
        const auto [upperLeft, upperRight] = across(float((row + 1) * HIDING_CELL) + MARGIN);
        const float left = std::max(lowerLeft, upperLeft) + MARGIN, right = std::min(lowerRight, upperRight) - MARGIN;
        if (!(right - left > HIDING_CELL))
            continue;
        const int fromColumn = std::max(0, int(std::floor(left / HIDING_CELL)) + 1);
        const int toColumn = std::min(columns, int(std::ceil(right / HIDING_CELL)) - 1);
        for (int column = fromColumn; column < toColumn; ++column)
            hiding[row * columns + column] = std::min(hiding[row * columns + column], depth);
        any |= fromColumn < toColumn;
    }
    return any;
}

/// As the planning takes a polygon: every turn the same way, none in a line.
bool IsConvex(std::span<const Vec2> at) {
    float turn = 0;
    for (size_t corner = 0; corner < at.size(); ++corner) {
        const Vec2 a = at[corner], b = at[(corner + 1) % at.size()], c = at[(corner + 2) % at.size()];
        const float bend = Vec2::Cross(b - a, c - b);
        if (bend == 0 || (turn != 0 && (bend > 0) != (turn > 0)))
            return false;
        turn = bend > 0 ? 1.0f : -1.0f;
    }
    return true;
}

TEST(HidingCells, NoteTheSameCellsAsEachRowCrossedAgainstEveryEdge) {
    // A 1280 × 720 screen. Triangles and quads of every size, slivers among them, some reaching far off the screen,
    // some with corners on whole or half pixels, on the lines of the cells' rows and along them.
    constexpr int COLUMNS = 320, ROWS = 180;
    std::mt19937 random(16);
    std::vector<float> fast(COLUMNS * ROWS, INFINITY), plain(fast.size(), INFINITY);
    int noted = 0, passedOver = 0;
    for (int shape = 0; shape < 100000; ++shape) {
        const float reach = std::array{6.0f, 12.0f, 40.0f, 200.0f, 1500.0f, 9000.0f}[shape % 6];
        std::uniform_real_distribution<float> near(-reach, reach);
        const Vec2 middle{std::uniform_real_distribution<float>(-50, 1330)(random),
                          std::uniform_real_distribution<float>(-50, 770)(random)};
        const int count = 3 + shape % 2;
        Vec2 at[4];
        for (int corner = 0; corner < count; ++corner) {
            at[corner] = middle + Vec2{near(random), near(random)};
            switch ((shape / 6) % 4) {
            case 1: // on whole and half pixels, so that rows' lines pass through corners
                at[corner] = {std::round(2 * at[corner].x) / 2, std::round(2 * at[corner].y) / 2};
                break;
            case 2: // an edge along a row's line
                if (corner == 1)
                    at[1].y = at[0].y = std::round(at[0].y / 4) * 4 - 0.5f;
                break;
            case 3: // thin: the corners near a line
                if (corner == 2)
                    at[2] = (at[0] + at[1]) * 0.5f + Vec2{near(random), near(random)} * 0.02f;
                break;
            }
        }
        const std::span polygon(at, size_t(count));
        if (!IsConvex(polygon))
            continue;
        const float depth = float(shape % 1000) / 1000;
        const bool any = NoteConvexCells(fast.data(), COLUMNS, ROWS, polygon, depth);
        ASSERT_EQ(any, NoteConvexCellsPlainly(plain.data(), COLUMNS, ROWS, polygon, depth)) << shape;
        noted += any;
        passedOver += !any;
        if (shape % 5000 == 0 || any) {
            ASSERT_EQ(std::memcmp(fast.data(), plain.data(), fast.size() * sizeof(float)), 0) << shape;
            if (shape % 7 == 0) {
                std::ranges::fill(fast, INFINITY);
                std::ranges::fill(plain, INFINITY);
            }
        }
    }
    EXPECT_GT(noted, 5000);
    EXPECT_GT(passedOver, 5000);
}

TEST(HidingCells, ShapesThatCoverACellOnlyTogetherNoteItAtTheFarthestOfTheirDepths) {
    // Rectangles on a row of cells, each reaching from `left` to `right` across every row: a pixel counts where its
    // square, and half a pixel round it, lies inside, as a cell does.
    constexpr int COLUMNS = 4, ROWS = 2;
    const auto rectangle = [](float left, float right) { return [=](float) { return std::pair(left, right); }; };
    struct Case {
        const char* what;
        float firstRight, secondLeft;
        bool noted;
        uint16_t pixels; ///< Of the second cell's, those left covered.
    };
    const Case CASES[] = {
        {"their pixels meet", 6, 3.5f, true, 0},
        {"neither covers the square of the pixel between them", 6, 4.6f, false, 0xdddd},
        {"the first reaches past the middle of that pixel but not round it", 6.4f, 4.6f, false, 0xdddd},
    };
    for (const Case& each : CASES) {
        SCOPED_TRACE(each.what);
        std::vector<float> hiding(COLUMNS * ROWS, INFINITY), depths(hiding.size());
        std::vector<uint16_t> pixels(hiding.size());
        std::vector<uint32_t> touched;
        const PartlyCovered parts{pixels.data(), depths.data(), &touched};
        // The first covers the first cell whole and the first pixel of each row of the second.
        EXPECT_TRUE(NoteCoveredCells<true>(hiding.data(), COLUMNS, 0, ROWS, 0.5f, rectangle(-10, each.firstRight), 0.5f,
                                           parts));
        EXPECT_EQ(hiding[0], 0.5f);
        EXPECT_EQ(hiding[1], INFINITY);
        EXPECT_EQ(pixels[1] & 0x1111, 0x1111);
        // The second, nearer, covers the rest of the second cell and all of the third and fourth.
        NoteCoveredCells<true>(hiding.data(), COLUMNS, 0, ROWS, 0.5f, rectangle(each.secondLeft, 30), 0.25f, parts);
        EXPECT_EQ(hiding[2], 0.25f);
        for (const int cell : {1, 1 + COLUMNS}) {
            EXPECT_EQ(hiding[size_t(cell)], each.noted ? 0.5f : INFINITY) << cell;
            // Once noted, the cell is covered whole, not in part.
            EXPECT_EQ(pixels[size_t(cell)], each.pixels) << cell;
        }
        // Without the pixels, only the cells that one shape covers whole are noted.
        std::vector<float> alone(hiding.size(), INFINITY);
        NoteCoveredCells(alone.data(), COLUMNS, 0, ROWS, 0.5f, rectangle(-10, each.firstRight), 0.5f);
        NoteCoveredCells(alone.data(), COLUMNS, 0, ROWS, 0.5f, rectangle(each.secondLeft, 30), 0.25f);
        EXPECT_EQ(alone[1], INFINITY);
    }
}

}
}
