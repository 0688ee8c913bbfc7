/*
 * Answers geometric questions about flat shapes by breaking each into its sides, segments that the
 * radius thickens. Containment and overlap measure gaps between sides and count crossings to find
 * the inside. The closest point, the inner point and the ray cast first ask whether the point at
 * hand is contained, and their later arithmetic relies on the answer. Filled shapes are split into
 * convex pieces by cutting off ears. Nothing is kept between calls.
 */
#include "engine/physics/outline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quorbel {
namespace {

// The distance of a miss. It is greater than that of any real hit, so `Cast` can compare the two
// without a special case.
constexpr float FAR_AWAY = std::numeric_limits<float>::infinity();

struct Segment {
    Vec2 from, to;
};

/// Above 0 when `b` points to the left of `a`.
float Turn(Vec2 a, Vec2 b) {
    return Vec2::Cross(a, b);
}

float SquaredGap(Vec2 a, Vec2 b) {
    return (a - b).SqrLength();
}

/// A lone point counts as one side of no length.
size_t SideCount(const Outline& outline) {
    const size_t count = outline.points.size();
    // Four points make four sides when filled and three as an open chain; a single point makes
    // one.
    return outline.filled || count < 2 ? count : count - 1;
}

/// What is scaled down to nothing is not there.
bool IsSpeck(const Outline& outline) {
    return outline.points.empty() ||
           (outline.radius == 0 && std::ranges::all_of(outline.points, [&](Vec2 p) { return p == outline.points[0]; }));
}

Segment SideOf(const Outline& outline, size_t index) {
    // The last point wraps round to the first. That closes a filled outline and gives a lone point
    // a side from itself to itself.
    return {outline.points[index], outline.points[index + 1 == outline.points.size() ? 0 : index + 1]};
}

// Projects the point onto the side and clamps to its ends. For the side (0,0) to (4,0) and the
// point (6,3) the share is 24/16, clamped to 1, which gives (4,0). A side of no length would
// divide by zero and gives its start.
Vec2 Nearest(Segment side, Vec2 point) {
    const Vec2 along = side.to - side.from;
    const float squared = along.SqrLength();
    return squared > 0 ? side.from + along * std::clamp(Vec2::Dot(point - side.from, along) / squared, 0.0f, 1.0f)
                       : side.from;
}

bool Straddles(Segment line, Segment side) {
    const Vec2 along = line.to - line.from;
    return (Turn(along, side.from - line.from) > 0) != (Turn(along, side.to - line.from) > 0);
}

// Whether two segments come within `reach` of each other. Where they do not cross, the smallest
// gap lies at an end of one of them, so four end tests suffice. Ends that merely touch the other
// line are caught there too, as `Straddles` counts a point on the line as not left of it.
bool Within(Segment a, Segment b, float reach) {
    const auto apart = [reach](float a0, float a1, float b0, float b1) {
        return std::min(a0, a1) - std::max(b0, b1) > reach || std::min(b0, b1) - std::max(a0, a1) > reach;
    };
    // A cheap test first: spans 0 to 1 and 3 to 4 are 2 apart, too far for a reach of 1.
    if (apart(a.from.x, a.to.x, b.from.x, b.to.x) || apart(a.from.y, a.to.y, b.from.y, b.to.y))
        return false;
    const auto near = [reach](Segment side, Vec2 point) {
        return SquaredGap(Nearest(side, point), point) <= reach * reach;
    };
    return (Straddles(a, b) && Straddles(b, a)) || near(a, b.from) || near(a, b.to) || near(b, a.from) || near(b, a.to);
}

/// Where the sides cross the level line at `y`.
template <class Visit>
void ForEachCrossing(const Outline& outline, float y, Visit visit) {
    // One end must be strictly above the line and the other not. A level side is thus skipped,
    // which also keeps the division from zero, and a corner exactly on the line is not counted
    // twice where the outline passes through it.
    for (size_t i = 0; outline.filled && i < outline.points.size(); ++i)
        if (const auto [from, to] = SideOf(outline, i); (from.y > y) != (to.y > y))
            visit(from.x + (y - from.y) / (to.y - from.y) * (to.x - from.x));
}

bool Encloses(const Outline& outline, Vec2 point) {
    bool inside = false;
    // An odd number of crossings to the right means inside. For a square from 0 to 2 and the point
    // (1,1), only the crossing at x = 2 counts. An open chain encloses nothing.
    ForEachCrossing(outline, point.y, [&](float x) { inside ^= x > point.x; });
    return inside;
}

// Needs a direction of length 1, an origin outside the circle and a radius above 0. From (0,0)
// along (1,0) to a circle at (5,3) of radius 5, `ahead` is 5, `aside` is 3, half the chord is 4,
// and the hit is at distance 1.
Outline::Crossing CastAtCircle(Vec2 origin, Vec2 direction, Vec2 center, float radius) {
    const float ahead = Vec2::Dot(center - origin, direction);
    const float aside = Turn(direction, center - origin);
    if (ahead <= 0 || std::abs(aside) > radius)
        return {FAR_AWAY, {}};
    const float distance = ahead - std::sqrt(radius * radius - aside * aside);
    return {distance, (origin + direction * distance - center) / radius};
}

Outline::Crossing CastAtSide(Vec2 origin, Vec2 direction, Segment side, float radius) {
    const Vec2 along = side.to - side.from;
    const float slant = Turn(direction, along);
    // The ray is parallel to the side, or the side has no length.
    if (slant == 0)
        return {FAR_AWAY, {}};
    // The sign of `slant` turns the normal against the ray, and the side is then shifted by
    // `radius` to the face the ray meets. From (0,0) along (1,0), the side (5,-1) to (5,1) with
    // radius 1 has the normal (-1,0), distance 4 and share 0.5.
    const Vec2 normal = Vec2(-along.y, along.x) * (std::copysign(1.0f, slant) / std::sqrt(along.SqrLength()));
    const Vec2 start = side.from + normal * radius - origin;
    const float distance = Turn(start, along) / slant;
    const float share = Turn(start, direction) / slant;
    return {distance >= 0 && share >= 0 && share <= 1 ? distance : FAR_AWAY, normal};
}

float TurnAt(const std::vector<Vec2>& ring, size_t index) {
    const size_t count = ring.size();
    // In a counter-clockwise ring this is above 0 at a convex corner, 0 at a straight one and
    // below 0 at a dent. Adding `count` before subtracting keeps index 0 from wrapping below zero.
    return Turn(ring[index] - ring[(index + count - 1) % count], ring[(index + 1) % count] - ring[index]);
}

bool IsEar(const std::vector<Vec2>& ring, size_t index) {
    const size_t count = ring.size();
    const Vec2 a = ring[(index + count - 1) % count], b = ring[index], c = ring[(index + 1) % count];
    // Steps 2 to `count` - 2 visit the corners other than the three of the triangle. One on its
    // border also bars the cut.
    for (size_t step = 2; step + 1 < count; ++step)
        if (const Vec2 p = ring[(index + step) % count];
            Turn(b - a, p - a) >= 0 && Turn(c - b, p - b) >= 0 && Turn(a - c, p - c) >= 0)
            return false;
    return TurnAt(ring, index) > 0;
}

}

Outline Outline::Box(Vec2 center, Vec2 size) {
    const float x = size.x / 2, y = size.y / 2;
    return {{center + Vec2(-x, -y), center + Vec2(x, -y), center + Vec2(x, y), center + Vec2(-x, y)}, true};
}

std::array<Vec2, 2> Outline::Corners() const {
    Vec2 low = points.empty() ? Vec2() : points[0], high = low;
    for (Vec2 point : points) {
        low = Vec2::Min(low, point);
        high = Vec2::Max(high, point);
    }
    return {low - Vec2(radius, radius), high + Vec2(radius, radius)};
}

bool Outline::Contains(Vec2 point) const {
    if (IsSpeck(*this))
        return false;
    // The rim is tested before the inside, because counting crossings alone does not settle points
    // that lie on it.
    for (size_t i = 0; i < SideCount(*this); ++i)
        if (Within(SideOf(*this, i), {point, point}, radius))
            return true;
    return Encloses(*this, point);
}

bool Outline::Overlaps(const Outline& other) const {
    if (IsSpeck(*this) || IsSpeck(other))
        return false;
    // Covers a shape lying wholly inside the other, where no sides need be near. One point of each
    // is enough, since otherwise the sides come close somewhere.
    if (Encloses(*this, other.points[0]) || Encloses(other, points[0]))
        return true;
    for (size_t i = 0; i < SideCount(*this); ++i)
        for (size_t j = 0; j < SideCount(other); ++j)
            if (Within(SideOf(*this, i), SideOf(other, j), radius + other.radius))
                return true;
    return false;
}

Vec2 Outline::ClosestPoint(Vec2 point) const {
    if (points.empty() || Contains(point))
        return point;
    Vec2 best = points[0];
    for (size_t i = 0; i < SideCount(*this); ++i)
        if (const Vec2 nearest = Nearest(SideOf(*this, i), point); SquaredGap(nearest, point) < SquaredGap(best, point))
            best = nearest;
    // The point is outside here, so its gap to `best` exceeds the radius and the division is not
    // by zero. For a circle of radius 2 at (0,0) and the point (5,0) the result is (2,0).
    return radius > 0 ? best + (point - best) * (radius / std::sqrt(SquaredGap(best, point))) : best;
}

Vec2 Outline::InnerPoint() const {
    const auto [low, high] = Corners();
    const Vec2 middle = (low + high) / 2;
    if (points.empty() || Contains(middle))
        return middle;
    std::vector<float> crossings;
    ForEachCrossing(*this, middle.y, [&](float x) { crossings.push_back(x); });
    std::ranges::sort(crossings);
    // In a concave shape the stretch between the two leftmost crossings is inside: crossings at 0,
    // 1, 3 and 4 give x = 0.5. The sides report them in ring order, hence the sort. An open chain
    // has none and gives one of its own points.
    return crossings.size() >= 2 ? Vec2((crossings[0] + crossings[1]) / 2, middle.y) : points[points.size() / 2];
}

std::optional<Outline::Crossing> Outline::Cast(Vec2 origin, Vec2 direction, float length) const {
    if (Contains(origin))
        return Crossing{0, direction * -1};
    Crossing first{FAR_AWAY, {}};
    const auto consider = [&](Crossing crossing) { first = crossing.distance < first.distance ? crossing : first; };
    for (size_t i = 0; i < SideCount(*this); ++i)
        consider(CastAtSide(origin, direction, SideOf(*this, i), radius));
    // The radius rounds the corners and the ends of a chain, which the shifted sides do not cover.
    for (size_t i = 0; radius > 0 && i < points.size(); ++i)
        consider(CastAtCircle(origin, direction, points[i], radius));
    // The first test matters for an endless ray, as infinity is not greater than an infinite
    // `length`.
    return first.distance < FAR_AWAY && first.distance <= length ? std::optional(first) : std::nullopt;
}

std::vector<std::vector<Vec2>> Outline::ConvexPieces(size_t maxCorners) const {
    std::vector<Vec2> ring = points;
    float area = 0;
    for (size_t i = 2; i < ring.size(); ++i)
        area += Turn(ring[i - 1] - ring[0], ring[i] - ring[0]);
    // The sum is twice the signed area, negative when wound clockwise. The corner tests below
    // expect the other winding.
    if (area < 0)
        std::ranges::reverse(ring);

    std::vector<std::vector<Vec2>> pieces;
    // Each round ends the loop or removes one corner. An L of six corners, with room for eight in
    // a piece, loses two ears as triangles, and the convex rest of four corners becomes the third
    // piece.
    while (ring.size() >= 3) {
        const size_t count = ring.size();
        const auto firstCorner = [count](auto test) {
            size_t index = 0;
            while (index < count && !test(index))
                ++index;
            return index;
        };
        if (count <= maxCorners && firstCorner([&](size_t i) { return TurnAt(ring, i) <= 0; }) == count) {
            pieces.push_back(std::move(ring));
            break;
        }
        const size_t cut = firstCorner([&](size_t i) { return TurnAt(ring, i) == 0 || IsEar(ring, i); });
        if (cut == count) // The polygon crosses itself.
            break;
        // A straight corner is dropped without a piece, since its triangle has no area.
        if (TurnAt(ring, cut) > 0)
            pieces.push_back({ring[(cut + count - 1) % count], ring[cut], ring[(cut + 1) % count]});
        ring.erase(ring.begin() + static_cast<ptrdiff_t>(cut));
    }
    return pieces;
}

}
