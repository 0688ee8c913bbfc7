/*
 * Builds and places pictures as SVG text, keeping two rectangles apart: the frame, which sizes and
 * centres a picture, and the low and high bounds, which enclose the drawing. Scaling, turning,
 * flipping and moving go through Transformed, while With and Over go through Joined, which
 * transforms one picture and merges it into a copy of the other's markup. Tight rasterizes the
 * drawing to find its visible part, and Framed and Trimmed start from that. Results are wrapped in
 * a new Art, whose markup is shared and const, so copies can share it.
 */
#include "content/kit/art/art.h"

#include "content/kit/art/markup.h"
#include "content/kit/art/raster.h"
#include "engine/core/log.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <numbers>

namespace Quorbel::Kit {
namespace {

void Include(Art::Markup& markup, Vec2 point) {
    markup.low = {std::min(markup.low.x, point.x), std::min(markup.low.y, point.y)};
    markup.high = {std::max(markup.high.x, point.x), std::max(markup.high.y, point.y)};
}

/// Scales, turns, then moves the drawing. The frame only scales.
Art::Markup Transformed(const Art::Markup& source, Vec2 scale, float degrees, Vec2 offset) {
    float radians = degrees * std::numbers::pi_v<float> / 180;
    float cos = std::cos(radians), sin = std::sin(radians);
    // The columns (a, b) and (c, d) are where the x and y axes land, in the order SVG's matrix()
    // takes them. The same numbers serve the text and the bounds, so both must change together.
    float a = cos * scale.x, b = sin * scale.x, c = -sin * scale.y, d = cos * scale.y;
    auto map = [&](float x, float y) { return Vec2{a * x + c * y + offset.x, b * x + d * y + offset.y}; };

    Art::Markup result;
    result.svg =
        fmt::format("<g transform='matrix({} {} {} {} {} {})'>{}</g>", a, b, c, d, offset.x, offset.y, source.svg);
    result.frame = {source.frame.x * std::abs(scale.x), source.frame.y * std::abs(scale.y)};
    // A turned rectangle can have its extremes at any corner, so all four are mapped. A negative
    // scale swaps low and high, which Include puts right.
    result.low = result.high = map(source.low.x, source.low.y);
    Include(result, map(source.low.x, source.high.y));
    Include(result, map(source.high.x, source.low.y));
    Include(result, map(source.high.x, source.high.y));
    return result;
}

// The result keeps the frame of `base` and only widens its bounds, so what is added never shifts
// the centre or the size.
Art Joined(const Art& base, const Art& other, Vec2 at, float size, float degrees, bool onTop) {
    // A frame of 2 by 4 asked for size 1 gets the factor 0.25. Size 0 or less leaves the units
    // alone.
    float factor = size > 0 ? size / other.Source().Longer() : 1;
    Art::Markup placed = Transformed(other.Source(), {factor, factor}, degrees, at);
    Art::Markup result = base.Source();
    // SVG paints in document order: text at the end lies on top, text at the front lies below.
    result.svg.insert(onTop ? result.svg.size() : 0, placed.svg);
    Include(result, placed.low);
    Include(result, placed.high);
    return Art(std::move(result));
}

}

Art::Art() : Art(Markup::InFrame("", 1, 1)) {}

Art::Art(Markup markup) : m_markup(std::make_shared<const Markup>(std::move(markup))) {
    // Written as a negated test so that a NaN measure is refused along with zero and negative
    // ones. Later divisions by the frame rely on this.
    if (!(m_markup->frame.x > 0 && m_markup->frame.y > 0))
        throw Error(fmt::format("A picture cannot be {} by {}", m_markup->frame.x, m_markup->frame.y));
}

Art Art::Blank(float width, float height) {
    return Art(Markup::InFrame("", width, height));
}

Art Art::Svg(float width, float height, const std::string& elements) {
    // Turns y upwards and puts the middle at (0, 0): in a 4 by 2 picture the top left (0, 0)
    // becomes (-2, 1) and the bottom right (4, 2) becomes (2, -1).
    return Art(Markup::InFrame(
        fmt::format("<g transform='matrix(1 0 0 -1 {} {})'>{}</g>", -width / 2, height / 2, WithFreshIds(elements)),
        width, height));
}

Art Art::With(const Art& top, Vec2 at, float size, float degrees) const {
    return Joined(*this, top, at, size, degrees, true);
}

Art Art::Over(const Art& below, Vec2 at, float size, float degrees) const {
    return Joined(*this, below, at, size, degrees, false);
}

Art Art::Sized(float size) const {
    return size > 0 ? Scaled(size / Source().Longer()) : *this;
}

Art Art::Scaled(float factor) const {
    return Art(Transformed(Source(), {factor, factor}, 0, {}));
}

Art Art::Stretched(float width, float height) const {
    return Art(Transformed(Source(), {width / Size().x, height / Size().y}, 0, {}));
}

Art Art::Rotated(float degrees) const {
    Markup turned = Transformed(Source(), {1, 1}, degrees, {});
    // Transformed never turns the frame, so quarter turns swap its sides here: 270 leaves 90 and
    // swaps, 180 leaves 0 and does not. At other angles, such as 45, the frame keeps its measures.
    if (std::fmod(std::abs(degrees), 180.0f) == 90)
        std::swap(turned.frame.x, turned.frame.y);
    return Art(std::move(turned));
}

Art Art::FlippedX() const {
    return Art(Transformed(Source(), {-1, 1}, 0, {}));
}

Art Art::FlippedY() const {
    return Art(Transformed(Source(), {1, -1}, 0, {}));
}

Art Art::Moved(Vec2 offset) const {
    return Art(Transformed(Source(), {1, 1}, 0, offset));
}

Art Art::Framed(float width, float height) const {
    return Blank(width, height).With(Tight());
}

Art Art::Tight() const {
    constexpr int PROBE = 128;
    // The raster spans the bounds rather than the frame, so parts that reach past the frame are
    // found too.
    Pixels pixels = Rasterize(*this, PROBE, PROBE);
    int left = PROBE, right = -1, top = PROBE, bottom = -1;
    const std::uint8_t* alpha = pixels.rgba.data() + 3;
    for (int y = 0; y < PROBE; ++y)
        for (int x = 0; x < PROBE; ++x, alpha += 4)
            if (*alpha) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
    // Nothing visible was found, so there is no tighter rectangle to give.
    if (right < 0)
        return *this;

    Markup result = Source();
    Vec2 step{result.Extent().x / PROBE, result.Extent().y / PROBE};
    Vec2 corner{result.low.x, result.high.y};
    // Pixel rows run down while y runs up, hence the start at the top left corner. The + 1 takes
    // in the whole last pixel: with bounds 1 wide, columns 32 to 95 give 32/128 = 0.25 to 96/128 =
    // 0.75 from the left.
    result.low = {corner.x + float(left) * step.x, corner.y - float(bottom + 1) * step.y};
    result.high = {corner.x + float(right + 1) * step.x, corner.y - float(top) * step.y};
    return Art(std::move(result));
}

Art Art::Trimmed() const {
    Markup tight = Tight().Source();
    // The frame is set before the move, which keeps it. Bounds from (0, 0) to (2, 1) give a 2 by 1
    // frame and a shift of (-1, -0.5).
    tight.frame = tight.Extent();
    return Art(Transformed(tight, {1, 1}, 0, {-(tight.low.x + tight.high.x) / 2, -(tight.low.y + tight.high.y) / 2}));
}

Vec2 Art::Size() const {
    return m_markup->frame;
}

std::uint64_t Art::Hash() const {
    const Markup& m = Source();
    // The measures go in as well, since the same elements in another frame are another picture.
    return HashText(
        m.svg, HashText(fmt::format("{} {} {} {} {} {}", m.frame.x, m.frame.y, m.low.x, m.low.y, m.high.x, m.high.y)));
}

}
