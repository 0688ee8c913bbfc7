/*
 * Turns a shape's name into a closed ring of points, without repeating the first one at the end.
 * Circle and heart are traced as curves. The other names go through Corners, which throws on an
 * unknown one, and the straight edges between the corners are then divided.
 */
#include "content/park/shared_outlines.h"

#include <cmath>
#include <numbers>

namespace Quorbel::Kit::Fair {
namespace {

constexpr float TURN = 2 * std::numbers::pi_v<float>;

std::vector<Vec2> Corners(const std::string& shape) {
    if (shape == "triangle")
        return {{0, 0.48f}, {-0.5f, -0.38f}, {0.5f, -0.38f}};
    if (shape == "square")
        return {{-0.42f, 0.42f}, {-0.42f, -0.42f}, {0.42f, -0.42f}, {0.42f, 0.42f}};
    if (shape == "diamond")
        return {{0, 0.5f}, {-0.36f, 0}, {0, -0.5f}, {0.36f, 0}};
    if (shape != "star")
        throw Error(Format("there is no outline of a {}", shape));
    std::vector<Vec2> corners;
    for (int i = 0; i < 10; ++i)
        corners.push_back(Vec2{std::sin(TURN * i / 10), std::cos(TURN * i / 10)} * (i % 2 ? 0.23f : 0.52f));
    return corners;
}

Vec2 OnHeart(float t) {
    const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    return Vec2{16 * std::pow(std::sin(t), 3.0f), y + 2.5f} / 32;
}

std::vector<Vec2> Heart(float gap) {
    std::vector<Vec2> points = {OnHeart(TURN / 2)};
    Vec2 last = points[0];
    for (float t = TURN / 2; t > 0; t -= 0.005f) {
        // Close to the axis a point and its mirror image would crowd each other, so points with x
        // up to gap / 3 are left out.
        if (const Vec2 point = OnHeart(t); Vec2::Distance(point, last) >= gap && point.x > gap / 3) {
            points.push_back(last = point);
            // The left half grows at the front while the right half grows at the back, which keeps
            // the list in order around the heart.
            points.insert(points.begin(), {-point.x, point.y});
        }
    }
    points.push_back(OnHeart(0));
    return points;
}

}

std::vector<Vec2> Outline(const std::string& shape, float gap) {
    if (shape == "heart")
        return Heart(gap);
    std::vector<Vec2> points;
    if (shape == "circle") {
        for (const Vec2 point : Around(int(TURN * 0.47f / gap), {}, {0.47f, 0.47f}))
            points.push_back(point);
        return points;
    }
    const std::vector<Vec2> corners = Corners(shape);
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
        // A square's side of 0.84 with a gap of 0.1 gives 8 steps of 0.105. The end corner is left
        // to the next edge, which starts with it.
        const int count = int(std::lround(Vec2::Distance(from, to) / gap));
        for (int k = 0; k < count; ++k)
            points.push_back(Vec2::Lerp(from, to, float(k) / float(count)));
    }
    return points;
}

}
