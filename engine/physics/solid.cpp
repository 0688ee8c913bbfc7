/*
 * Answers containment, overlap and ray queries on solids. Contains goes through Overlaps, which
 * breaks both solids into convex point sets, drops pairs whose boxes lie apart and leaves the rest
 * to HullsMeet. Cast works differently: it solves for balls, the capsule's side and triangles one
 * by one and keeps the nearest crossing. The formulas for round shapes need a ray direction of
 * length 1.
 */
#include "engine/physics/solid.h"

#include "engine/physics/bullet/hulls.h"

#include <algorithm>
#include <cmath>

namespace Quorbel {
namespace {

/// Keeps a ray from slipping between two triangles along the side that they share.
constexpr float SEAM = 1e-5f;

using Triangle = std::array<Vec3, 3>;

Triangle TriangleOf(const Solid& solid, size_t index) {
    const auto [a, b, c] = solid.triangles[index];
    return {solid.points[a], solid.points[b], solid.points[c]};
}

// A convex solid is tested once with its points together, while otherwise each triangle is a hull
// of its own. Stops at the first success, so a loose solid without triangles meets nothing.
template <class Test>
bool AnyHull(const Solid& solid, Test test) {
    if (solid.convex)
        return test(solid.points);
    for (size_t i = 0; i < solid.triangles.size(); ++i)
        if (test(TriangleOf(solid, i)))
            return true;
    return false;
}

std::array<Vec3, 2> CornersOf(std::span<const Vec3> points, float margin) {
    // Without points the box closes around the origin, widened only by the margin.
    Vec3 low = points.empty() ? Vec3() : points[0], high = low;
    for (const Vec3& point : points) {
        low = Vec3::Min(low, point);
        high = Vec3::Max(high, point);
    }
    return {low - Vec3(margin, margin, margin), high + Vec3(margin, margin, margin)};
}

// Boxes that merely touch count as meeting.
bool BoxesMeet(const std::array<Vec3, 2>& a, const std::array<Vec3, 2>& b) {
    return a[0].x <= b[1].x && b[0].x <= a[1].x && a[0].y <= b[1].y && b[0].y <= a[1].y && a[0].z <= b[1].z &&
           b[0].z <= a[1].z;
}

std::optional<Solid::Crossing> CastAtBall(Vec3 origin, Vec3 direction, Vec3 center, float radius) {
    // `ahead` is how far along the ray the centre is passed, and `spare` the square of half the
    // chord inside the ball. With a centre 10 ahead and 3 aside and a radius of 5, spare is 25 - 9
    // = 16, so the ray enters at 10 - 4 = 6.
    const float ahead = Vec3::Dot(center - origin, direction);
    const Vec3 aside = center - origin - direction * ahead;
    const float spare = radius * radius - Vec3::Dot(aside, aside);
    // The second test drops a ball whose entry point lies behind the origin, whether the ray
    // starts inside it or past it.
    if (spare < 0 || ahead < std::sqrt(spare))
        return std::nullopt;
    const float distance = ahead - std::sqrt(spare);
    return Solid::Crossing{distance, (origin + direction * distance - center).Normalized()};
}

/// The side of the capsule's cylinder, where a ray meets it between the two ends.
std::optional<Solid::Crossing> CastAtCylinder(Vec3 origin, Vec3 direction, Vec3 first, Vec3 second, float radius) {
    const Vec3 axis = second - first;
    const float length = axis.Length();
    // Ends that coincide have no axis to divide by; Cast's balls at the ends already cover that
    // shape.
    if (length <= 0)
        return std::nullopt;
    const Vec3 along = axis / length, start = origin - first;
    // Both taken across the axis, the ray's path is a 2D line that must come within the radius.
    const Vec3 heading = direction - along * Vec3::Dot(direction, along),
               offset = start - along * Vec3::Dot(start, along);
    const float a = Vec3::Dot(heading, heading), b = Vec3::Dot(offset, heading),
                c = Vec3::Dot(offset, offset) - radius * radius;
    // The middle term of the quadratic is 2b, so the usual factor of 4 cancels out.
    const float spare = b * b - a * c;
    // `a` is 0 for a ray parallel to the axis, which can enter only through an end.
    if (a <= 0 || spare < 0)
        return std::nullopt;
    const float distance = (-b - std::sqrt(spare)) / a;
    // Measured along the axis from the first end. A hit beyond either end is left to the ball
    // there.
    const float height = Vec3::Dot(start + direction * distance, along);
    if (distance < 0 || height < 0 || height > length)
        return std::nullopt;
    return Solid::Crossing{distance, (offset + heading * distance).Normalized()};
}

std::optional<Solid::Crossing> CastAtTriangle(Vec3 origin, Vec3 direction, const Triangle& corners) {
    // Solves origin + direction * distance = corner 0 + first * u + second * v.
    const Vec3 first = corners[1] - corners[0], second = corners[2] - corners[0], start = origin - corners[0];
    const Vec3 facing = Vec3::Cross(first, second);
    const float slant = -Vec3::Dot(direction, facing);
    // Parallel rays and triangles without area both end here, which also keeps the normal below
    // from being divided by zero.
    if (slant == 0)
        return std::nullopt;
    const Vec3 sweep = Vec3::Cross(start, direction);
    const float u = Vec3::Dot(second, sweep) / slant, v = -Vec3::Dot(first, sweep) / slant;
    const float distance = Vec3::Dot(start, facing) / slant;
    // Written as a negated whole so that a NaN fails it and counts as a miss.
    if (!(distance >= 0 && u >= -SEAM && v >= -SEAM && u + v <= 1 + SEAM))
        return std::nullopt;
    // The sign of `slant` turns the normal against the ray, whichever side is hit.
    const Vec3 normal = facing * (std::copysign(1.0f, slant) / std::sqrt(Vec3::Dot(facing, facing)));
    // Cast fills in the triangle's index. A hit on the seam can give a weight slightly below 0.
    return Solid::Crossing{distance, normal, -1, {1 - u - v, u, v}};
}

}

Solid Solid::Box(Vec3 center, Vec3 size) {
    Solid box;
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 1, 2 and 4 of the corner's number pick the high side in x, y and z: corner 5 is
        // high in x and z, low in y.
        const auto half = [corner](int bit, float length) { return corner & bit ? length / 2 : -length / 2; };
        box.points.push_back(center + Vec3(half(1, size.x), half(2, size.y), half(4, size.z)));
    }
    // Two triangles a face, tied to the numbering above and wound so that the cross product of
    // their edges points outward for a positive size.
    box.triangles = {{0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}, {0, 4, 6}, {0, 6, 2},
                     {1, 3, 7}, {1, 7, 5}, {0, 1, 5}, {0, 5, 4}, {2, 6, 7}, {2, 7, 3}};
    return box;
}

std::array<Vec3, 2> Solid::Corners() const {
    return CornersOf(points, radius);
}

bool Solid::Contains(Vec3 point) const {
    // The point becomes a solid of one point with radius 0, convex by default, so AnyHull passes
    // it on as a hull.
    return Overlaps({{point}});
}

bool Solid::Overlaps(const Solid& other) const {
    const float reach = radius + other.radius;
    return AnyHull(*this, [&](std::span<const Vec3> mine) {
        // This box carries both radii, so the other one needs no margin. The extra SEAM keeps
        // rounding from turning away a pair that is just within reach.
        const auto box = CornersOf(mine, reach + SEAM);
        return AnyHull(other, [&](std::span<const Vec3> theirs) {
            return BoxesMeet(box, CornersOf(theirs, 0)) && HullsMeet(mine, theirs, reach);
        });
    });
}

std::optional<Solid::Crossing> Solid::Cast(Vec3 origin, Vec3 direction, float length) const {
    std::optional<Crossing> first;
    const auto take = [&](const std::optional<Crossing>& crossing) {
        // At equal distances the earlier crossing stays.
        if (crossing && (!first || crossing->distance < first->distance))
            first = crossing;
    };
    if (triangles.empty() && (points.size() == 1 || points.size() == 2))
        for (const Vec3& end : points)
            take(CastAtBall(origin, direction, end, radius));
    if (triangles.empty() && points.size() == 2)
        take(CastAtCylinder(origin, direction, points[0], points[1], radius));
    for (size_t i = 0; i < triangles.size(); ++i) {
        const auto crossing = CastAtTriangle(origin, direction, TriangleOf(*this, i));
        if (crossing && (!first || crossing->distance < first->distance)) {
            first = crossing;
            first->triangle = static_cast<int>(i);
        }
    }
    // A ray that starts inside a convex solid would otherwise meet its far wall from within.
    // Contains comes last because it costs most and matters only for a hit within `length`.
    return first && first->distance <= length && !(convex && Contains(origin)) ? first : std::nullopt;
}

}
