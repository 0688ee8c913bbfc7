#pragma once

#include "engine/core/math.h"

#include <array>
#include <optional>
#include <vector>

namespace Quorbel {

/// The one form of every flat shape: a point, a chain or a filled polygon, thickened by `radius`. A circle is a thick
/// point and a capsule a thick segment. Its tests use no absolute tolerance, so they hold in metres and pixels alike.
struct Outline {
    struct Crossing {
        float distance = 0;
        Vec2 normal;
    };

    std::vector<Vec2> points;
    bool filled =
        false; ///< The last point joins the first and the inside counts. It may be concave, and wound either way.
    float radius = 0;

    bool operator==(const Outline&) const = default;

    static Outline Box(Vec2 center, Vec2 size);

    /// The lower left and the upper right corner of what it covers.
    std::array<Vec2, 2> Corners() const;
    /// The rim counts as inside, here and in `Overlaps`.
    bool Contains(Vec2 point) const;
    bool Overlaps(const Outline& other) const;
    /// The point itself when it is inside.
    Vec2 ClosestPoint(Vec2 point) const;
    /// A point that it contains: the middle of `Corners` when that is one.
    Vec2 InnerPoint() const;
    /// Where a ray first meets it; at 0 when it starts inside. `direction` has length 1.
    std::optional<Crossing> Cast(Vec2 origin, Vec2 direction, float length) const;
    /// A filled outline as counter-clockwise convex polygons of at most `maxCorners` corners.
    std::vector<std::vector<Vec2>> ConvexPieces(size_t maxCorners) const;
};

}
