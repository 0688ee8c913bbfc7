/*
 * Cuts pictures by hiding parts of them, never by editing their shapes. Clipped, Cropped and
 * Jigsaw wrap the drawing in a clip path, while Inside and Outside go through Masked with a black
 * or white silhouette as the mask. Cut and Jigsaw walk the same grid from CellCenter, so that a
 * piece laid at its `at` returns to its place in the whole.
 */
#include "content/kit/art/jigsaw.h"
#include "content/kit/art/markup.h"

#include <algorithm>
#include <fmt/format.h>

namespace Quorbel::Kit {
namespace {

/// Shows the picture where `mask` is white.
Art Masked(const Art& art, const Art& mask) {
    Art::Markup result = art.Source();
    std::string definition =
        fmt::format("maskUnits='userSpaceOnUse' x='{}' y='{}' width='{}' height='{}'>{}", result.low.x, result.low.y,
                    result.Extent().x, result.Extent().y, mask.Source().svg);
    // An SVG mask shows by brightness times alpha, so where the mask draws nothing the picture is
    // hidden, as it is under black.
    result.svg =
        fmt::format("<mask id='{0}' {1}</mask><g mask='url(#{0})'>{2}</g>", IdFor(definition), definition, result.svg);
    return Art(std::move(result));
}

Vec2 CellCenter(Vec2 whole, int columns, int rows, int column, int row) {
    // Column 0 of 2 in a picture 4 wide lies at 4 * (0.25 - 0.5) = -1. The row's term is the other
    // way round because row 0 is at the top and y points up.
    return {whole.x * ((float(column) + 0.5f) / float(columns) - 0.5f),
            whole.y * (0.5f - (float(row) + 0.5f) / float(rows))};
}

}

Art Art::Clipped(const std::string& path) const {
    Markup result = Source();
    result.svg = ClipTo(path, result.svg);
    return Art(std::move(result));
}

Art Art::Inside(const Art& shape) const {
    return Masked(*this, shape.Silhouette(Inks::WHITE));
}

Art Art::Outside(const Art& shape) const {
    const Markup& source = Source();
    // The sheet is centred on (0, 0), so it needs twice the farthest bound: one at 0.8 gives 1.6.
    // A smaller sheet would hide parts that `shape` never touches.
    float cover = 2 * std::max({-source.low.x, -source.low.y, source.high.x, source.high.y});
    Art sheet = Box(cover, cover, Inks::WHITE, 0, Finish::Flat).Silhouette(Inks::WHITE);
    return Masked(*this, sheet.With(shape.Silhouette(0x000000)));
}

Art Art::Cropped(Vec2 center, float width, float height, float corner) const {
    std::string moved = Moved({-center.x, -center.y}).Source().svg;
    // Only the moved text is taken over; frame and bounds start afresh from the cropped size,
    // without the parts cut away.
    return Art(Markup::InFrame(ClipTo(BoxPath({}, width, height, corner), moved), width, height));
}

std::vector<ArtPiece> Art::Cut(int columns, int rows) const {
    std::vector<ArtPiece> pieces;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            Vec2 at = CellCenter(Size(), columns, rows, column, row);
            pieces.push_back({Cropped(at, Size().x / float(columns), Size().y / float(rows)), at});
        }
    return pieces;
}

std::vector<ArtPiece> Art::Jigsaw(int columns, int rows) const {
    // `x` and `y` are half a cell, so a 3 by 2 picture in 3 columns and 2 rows has both at 0.5.
    float x = Size().x / float(columns) / 2, y = Size().y / float(rows) / 2, knob = JigsawKnob({2 * x, 2 * y});
    std::vector<ArtPiece> pieces;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            std::string path = PolygonPath(JigsawOutline({2 * x, 2 * y}, columns, rows, column, row), 0);
            Vec2 at = CellCenter(Size(), columns, rows, column, row);
            // The edge goes inside the clip, so only the inner half of each stroke shows. The wide
            // light line comes first and the narrow dark one covers its middle.
            std::string edge =
                fmt::format("<g fill='none'><path d='{0}' stroke='rgba(255,255,255,.55)' stroke-width='{1}'/>"
                            "<path d='{0}' stroke='rgba(60,40,80,.5)' stroke-width='{2}'/></g>",
                            path, knob * 0.2f, knob * 0.08f);
            Markup piece = Markup::InFrame(ClipTo(path, Moved({-at.x, -at.y}).Source().svg + edge), 2 * (x + knob),
                                           2 * (y + knob));
            // InFrame was given room for the knobs so that the bounds hold them. The frame then
            // shrinks to the bare cell, which keeps size and centre those of the grid.
            piece.frame = {2 * x, 2 * y};
            pieces.push_back({Art(std::move(piece)), at});
        }
    return pieces;
}

}
