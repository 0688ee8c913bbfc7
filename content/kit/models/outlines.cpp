/*
 * Turns a shape's name into a flat closed outline: corners in anticlockwise order with y up,
 * centred on the origin and 1 across the longer side. Outline2D picks a recipe by exact name, the
 * helpers build raw corners at whatever size suits their formula, and Fitted brings them to the
 * common size. Shapes with hard corners are fitted, rounded and fitted again. The last point joins
 * the first without repeating it, and an unknown name throws.
 */
#include "content/kit/models/model.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace Quorbel::Kit {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

/// `count` corners from the top, anticlockwise, at the two radii in turn.
std::vector<Vec2> Spokes(int count, float even, float odd) {
    std::vector<Vec2> corners;
    for (int i = 0; i < count; ++i) {
        const float angle = PI / 2 + 2 * PI * float(i) / float(count), radius = i % 2 ? odd : even;
        corners.push_back(Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return corners;
}

std::vector<Vec2> Ellipse(float width, float height, int count = 32) {
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        const float angle = 2 * PI * float(i) / float(count);
        points.push_back({std::cos(angle) * width / 2, std::sin(angle) * height / 2});
    }
    return points;
}

/// Anticlockwise round a shape that every ray from the origin leaves once, given by its distance along each ray.
std::vector<Vec2> Radial(const std::function<float(Vec2)>& reach, int count = 48) {
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        const float angle = 2 * PI * float(i) / float(count);
        const Vec2 direction{std::cos(angle), std::sin(angle)};
        points.push_back(direction * reach(direction));
    }
    return points;
}

/// How far along a ray from the origin a circle reaches; 0 when the ray misses it.
float ReachOfCircle(Vec2 direction, Vec2 center, float radius) {
    // `direction` must have length 1, so that `along` is the distance to the point nearest the
    // centre and `aside` how far the line passes from it. Adding the root picks the far crossing:
    // straight up, the puff at (0, 0.12) of radius 0.42 gives 0.12 + 0.42 = 0.54. A circle wholly
    // behind the origin gives a negative value, which the cloud's maximum, begun at 0, drops.
    const float along = Vec2::Dot(center, direction), aside = Vec2::Cross(direction, center);
    return std::abs(aside) > radius ? 0 : along + std::sqrt(radius * radius - aside * aside);
}

/// Corners that turn sharply are rounded, as the kit's flat shapes are.
std::vector<Vec2> Rounded(const std::vector<Vec2>& corners, float radius) {
    std::vector<Vec2> rounded;
    const size_t count = corners.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = corners[(i + count - 1) % count], at = corners[i], after = corners[(i + 1) % count];
        const Vec2 in = (at - before).Normalized(), out = (after - at).Normalized();
        // The dot product is the cosine of the turn, so bends under about 29.5 degrees stay single
        // points. That keeps the drop's arc, which turns 12 degrees a step, while an octagon's 45
        // degrees are rounded.
        if (Vec2::Dot(in, out) > 0.87f) {
            rounded.push_back(at);
            continue;
        }
        // Two neighbouring cuts take at most 90% of the edge between them, so they can't cross. At
        // the semicircle's ends the short arc edge, about 0.098, limits the cut to 0.044 instead
        // of 0.06.
        const float cut = std::min({radius, (at - before).Length() * 0.45f, (after - at).Length() * 0.45f});
        const Vec2 from = at - in * cut, to = at + out * cut;
        for (int step = 0; step <= 3; ++step) {
            const float t = float(step) / 3;
            // A quadratic Bezier curve with the old corner as its control point: the square's
            // corner (0.5, -0.5) becomes four points from (0.44, -0.5) to (0.5, -0.44).
            rounded.push_back(from * ((1 - t) * (1 - t)) + at * (2 * t * (1 - t)) + to * (t * t));
        }
    }
    return rounded;
}

/// Centred, 1 across its longer side.
std::vector<Vec2> Fitted(std::vector<Vec2> points) {
    // Needs at least one point, and some extent in x or y to divide by.
    Vec2 low = points[0], high = points[0];
    for (Vec2 point : points) {
        low = Vec2::Min(low, point);
        high = Vec2::Max(high, point);
    }
    const Vec2 middle = (low + high) / 2;
    const float longer = std::max(high.x - low.x, high.y - low.y);
    // One divisor for both axes keeps the proportions: the rectangle's 2 by 1.2 becomes 1 by 0.6.
    for (Vec2& point : points)
        point = (point - middle) / longer;
    return points;
}

std::vector<Vec2> Heart() {
    std::vector<Vec2> points;
    constexpr int COUNT = 48;
    for (int i = 0; i < COUNT; ++i) {
        const float t = 2 * PI * float(i) / COUNT, s = std::sin(t);
        points.push_back(
            {16 * s * s * s, 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t)});
    }
    // The curve runs clockwise from the dip at the top.
    std::ranges::reverse(points);
    return points;
}

std::vector<Vec2> Drop() {
    // A round bottom and two straight sides that meet in a point twice the radius above its middle.
    std::vector<Vec2> points{{0, 2}};
    for (int i = 0; i <= 20; ++i) {
        // From 150 to 390 degrees, by way of the bottom, in steps of 12. The lines from (0, 2)
        // touch the unit circle at exactly these two ends, so the sides run into the arc without a
        // corner.
        const float angle = (150 + 240 * float(i) / 20) * PI / 180;
        points.push_back({std::cos(angle), std::sin(angle)});
    }
    return points;
}

}

std::vector<Vec2> Outline2D(const std::string& shape) {
    // A share of the longer side, which holds because Rounded gets fitted corners. Rounding can
    // pull in the tips that set the size, hence the second Fitted.
    const float ROUNDING = 0.06f;
    if (shape == "circle")
        return Fitted(Ellipse(1, 1));
    if (shape == "oval")
        return Fitted(Ellipse(1, 0.7f));
    if (shape == "square")
        return Fitted(Rounded(Fitted({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}), ROUNDING));
    if (shape == "rectangle")
        return Fitted(Rounded(Fitted({{-1, -0.6f}, {1, -0.6f}, {1, 0.6f}, {-1, 0.6f}}), ROUNDING));
    if (shape == "triangle")
        return Fitted(Rounded(Fitted(Spokes(3, 1, 1)), ROUNDING));
    if (shape == "diamond")
        return Fitted(Rounded(Fitted({{0, -1}, {0.7f, 0}, {0, 1}, {-0.7f, 0}}), ROUNDING));
    if (shape == "pentagon")
        return Fitted(Rounded(Fitted(Spokes(5, 1, 1)), ROUNDING));
    if (shape == "hexagon")
        return Fitted(Rounded(Fitted(Spokes(6, 1, 1)), ROUNDING));
    if (shape == "octagon")
        return Fitted(Rounded(Fitted(Spokes(8, 1, 1)), ROUNDING));
    if (shape == "star")
        return Fitted(Rounded(Fitted(Spokes(10, 1, 0.45f)), ROUNDING / 2));
    if (shape == "heart")
        return Fitted(Heart());
    if (shape == "cross")
        return Fitted(Rounded(Fitted({{-0.3f, -1},
                                      {0.3f, -1},
                                      {0.3f, -0.3f},
                                      {1, -0.3f},
                                      {1, 0.3f},
                                      {0.3f, 0.3f},
                                      {0.3f, 1},
                                      {-0.3f, 1},
                                      {-0.3f, 0.3f},
                                      {-1, 0.3f},
                                      {-1, -0.3f},
                                      {-0.3f, -0.3f}}),
                              ROUNDING));
    if (shape == "arrow")
        return Fitted(Rounded(
            Fitted({{-1, -0.25f}, {0.2f, -0.25f}, {0.2f, -0.6f}, {1, 0}, {0.2f, 0.6f}, {0.2f, 0.25f}, {-1, 0.25f}}),
            ROUNDING));
    if (shape == "drop")
        return Fitted(Rounded(Fitted(Drop()), ROUNDING));
    if (shape == "semicircle") {
        std::vector<Vec2> points;
        for (int i = 0; i <= 16; ++i)
            points.push_back({std::cos(PI * float(i) / 16), std::sin(PI * float(i) / 16)});
        return Fitted(Rounded(Fitted(points), ROUNDING));
    }
    if (shape == "cloud") {
        // The first puff holds the origin, so the reach is above 0 in every direction.
        static constexpr std::pair<Vec2, float> PUFFS[] = {{{0, 0.12f}, 0.42f},
                                                           {{-0.45f, -0.08f}, 0.3f},
                                                           {{0.45f, -0.08f}, 0.3f},
                                                           {{-0.2f, -0.15f}, 0.3f},
                                                           {{0.2f, -0.15f}, 0.3f}};
        return Fitted(Radial([](Vec2 direction) {
            float reach = 0;
            for (const auto& [center, radius] : PUFFS)
                reach = std::max(reach, ReachOfCircle(direction, center, radius));
            return reach;
        }));
    }
    throw Error(Format("The kit has no outline \"{}\"", shape));
}

}
