/*
 * Cuts a 1200 by 900 board into jigsaw pieces, triangulates each outline and checks that the areas
 * add up to the board's.
 */
#include "content/kit/art/jigsaw.h"
#include "engine/ui/cutout_image.h"

#include <gtest/gtest.h>

namespace Quorbel::Kit {
namespace {

TEST(JigsawOutline, TheTrianglesOfAllPiecesAddUpToTheBoard) {
    for (const auto& [columns, rows] : {std::pair{2, 2}, {3, 3}, {6, 4}}) {
        double area = 0;
        for (int piece = 0; piece < columns * rows; ++piece) {
            const List<Vec2> corners =
                JigsawOutline({1200 / columns, 900 / rows}, columns, rows, piece % columns, piece / columns);
            const std::vector<int> triangles = Triangulate(corners);
            for (std::size_t i = 0; i < triangles.size(); i += 3) {
                const Vec2 first = corners[triangles[i]];
                // Half the cross product of two sides, whichever way the triangle winds; what one
                // piece's tab adds, its neighbour's hole must take away.
                area += std::abs(Vec2::Cross(corners[triangles[i + 1]] - first, corners[triangles[i + 2]] - first)) / 2;
            }
        }
        EXPECT_NEAR(area, 1200 * 900, 5) << columns;
    }
}

}
}
