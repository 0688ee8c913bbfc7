#pragma once

#include "engine/core/math.h"

#include <array>
#include <optional>
#include <vector>

namespace Quorbel {

/// The one form of every 3D shape: a ball (one point and a radius), a capsule (two points and a radius) or triangles.
struct Solid {
    struct Crossing {
        float distance = 0;
        Vec3 normal;
        int triangle = -1;
        std::array<float, 3> weights{}; ///< Of the triangle's corners.
    };

    std::vector<Vec3> points;
    std::vector<std::array<int, 3>> triangles;
    bool convex = true; ///< The hull of the points counts, inside and all; otherwise only the triangles do.
    float radius = 0;

    static Solid Box(Vec3 center, Vec3 size);
    /// The points within `radius` of the segment between the two ends.
    static Solid Capsule(Vec3 firstEnd, Vec3 secondEnd, float radius) {
        return {.points = {firstEnd, secondEnd}, .radius = radius};
    }

    /// The lowest and the highest corner of what it covers.
    std::array<Vec3, 2> Corners() const;
    /// Loose triangles contain only the points on them.
    bool Contains(Vec3 point) const;
    bool Overlaps(const Solid& other) const;
    /// Where a ray first meets it, from either side of a triangle; nowhere when it starts inside a convex solid.
    /// `direction` has length 1.
    std::optional<Crossing> Cast(Vec3 origin, Vec3 direction, float length) const;
};

}
