#pragma once

#include "content/kit/art/art.h"

#include <string_view>

namespace Quorbel::Kit {

/// What an Art is made of. Ids in it derive from what they name, so pictures can be joined without clashes.
struct Art::Markup {
    std::string svg; ///< Elements around (0, 0), y up.
    Vec2 frame;
    Vec2 low, high; ///< Corners of all that may be painted.

    static Markup InFrame(std::string svg, float width, float height) {
        return {std::move(svg), {width, height}, {-width / 2, -height / 2}, {width / 2, height / 2}};
    }
    Vec2 Extent() const { return {high.x - low.x, high.y - low.y}; }
    float Longer() const { return frame.x > frame.y ? frame.x : frame.y; }
};

std::uint64_t HashText(std::string_view text, std::uint64_t seed = 0xcbf29ce484222325);
/// An SVG id for something that `definition` fully describes.
std::string IdFor(std::string_view definition);
/// The same elements with ids of their own, for elements that are foreign or have been edited.
std::string WithFreshIds(const std::string& svg);
/// The elements, cut to path data.
std::string ClipTo(const std::string& path, const std::string& svg);

std::string BoxPath(Vec2 center, float width, float height, float corner);
std::string OvalPath(Vec2 center, float width, float height);
/// A closed path whose corners are rounded, beginning `rounding` before each.
std::string PolygonPath(const std::vector<Vec2>& corners, float rounding);

}
