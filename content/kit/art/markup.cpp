/*
 * Builds the SVG text that pictures are made of: path data for boxes, ovals and polygons, clipping
 * groups, and ids. Ids come from hashing content through IdFor, so the same definition yields the
 * same id wherever it is made. ClipTo and WithFreshIds both depend on that.
 */
#include "content/kit/art/markup.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Quorbel::Kit {

// This is 64-bit FNV-1a, whose multiplication is meant to wrap around. Passing an earlier result
// as `seed` continues that hash, as if the texts were joined.
std::uint64_t HashText(std::string_view text, std::uint64_t seed) {
    for (const char *letter = text.data(), *end = letter + text.size(); letter != end; ++letter)
        seed = (seed ^ static_cast<unsigned char>(*letter)) * 0x100000001b3;
    return seed;
}

// The leading letter is needed because an XML id may not begin with a digit.
std::string IdFor(std::string_view definition) {
    return fmt::format("i{:x}", HashText(definition));
}

std::string WithFreshIds(const std::string& svg) {
    std::string result = svg;
    std::string prefix = IdFor(svg);
    // Definitions and references get the same prefix, so they still match: id="a" and url(#a)
    // change alike. The space before id keeps longer attribute names that end in "id" out of it.
    for (std::string_view lead : {" id=\"", " id='", "url(#", "href=\"#", "href='#"})
        for (size_t at = result.find(lead); at != std::string::npos; at = result.find(lead, at + lead.size()))
            result.insert(at + lead.size(), prefix);
    return result;
}

// The id depends on the path alone, so two clips with the same path repeat an identical
// definition, and either one serves.
std::string ClipTo(const std::string& path, const std::string& svg) {
    return fmt::format("<clipPath id='{0}'><path d='{1}'/></clipPath><g clip-path='url(#{0})'>{2}</g>", IdFor(path),
                       path, svg);
}

std::string BoxPath(Vec2 center, float width, float height, float corner) {
    // A larger corner would make the straight parts negative. A box of 1 by 0.4 with corner 0.3
    // gets 0.2, and its upright sides shrink to nothing.
    corner = std::min({corner, width / 2, height / 2});
    return fmt::format("M{0} {1}h{2}a{4} {4} 0 0 1 {4} {4}v{3}a{4} {4} 0 0 1 {5} {4}h{6}a{4} {4} 0 0 1 {5} {5}"
                       "v{7}a{4} {4} 0 0 1 {4} {5}z",
                       center.x - width / 2 + corner, center.y - height / 2, width - 2 * corner, height - 2 * corner,
                       corner, -corner, 2 * corner - width, 2 * corner - height);
}

// Two half arcs, because SVG draws nothing for an arc that ends where it began.
std::string OvalPath(Vec2 center, float width, float height) {
    return fmt::format("M{0} {1}a{2} {3} 0 0 1 {4} 0a{2} {3} 0 0 1 {5} 0z", center.x - width / 2, center.y, width / 2,
                       height / 2, width, -width);
}

std::string PolygonPath(const std::vector<Vec2>& corners, float rounding) {
    auto toward = [&](Vec2 from, Vec2 to) {
        // At most half a side, so that the curves of neighbouring corners meet but do not cross.
        // The tiny minimum avoids dividing by zero when two corners coincide.
        float share = std::min(0.5f, rounding / std::max(1e-6f, std::hypot(to.x - from.x, to.y - from.y)));
        return fmt::format("{} {}", std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share));
    };
    std::string path;
    size_t count = corners.size();
    for (size_t i = 0; i < count; ++i) {
        Vec2 corner = corners[i];
        // Each corner is the control point of a curve between its two sides. Adding count before
        // subtracting 1 keeps the unsigned index from wrapping below zero.
        path += fmt::format("{}{}Q{} {} {}", i == 0 ? 'M' : 'L', toward(corner, corners[(i + count - 1) % count]),
                            corner.x, corner.y, toward(corner, corners[(i + 1) % count]));
    }
    return path + "z";
}

}
