#include "engine/render/line_renderer.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace Quorbel {
namespace {

constexpr float HALF_TURN = std::numbers::pi_v<float>;
constexpr float ARC_STEP = HALF_TURN / 12;

/// The middle of the ribbon at one point.
struct Station {
    Vec3 position;
    float along; ///< 0 at the start, 1 at the end.
    float radius;
    Color color;
};

struct Ribbon {
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    /// A vertex on the station's rim; `across` is 0 on the right of the line and 1 on its left.
    int AddRim(const Station& station, float angle, float across) {
        const Vec3 offset{std::cos(angle) * station.radius, std::sin(angle) * station.radius, 0};
        vertices.push_back({station.position + offset, {station.along, across}, station.color});
        return int(vertices.size()) - 1;
    }

    void AddStretch(const Station& from, const Station& to, float heading) {
        const int first = AddRim(from, heading - HALF_TURN / 2, 0);
        AddRim(to, heading - HALF_TURN / 2, 0);
        AddRim(to, heading + HALF_TURN / 2, 1);
        AddRim(from, heading + HALF_TURN / 2, 1);
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    /// Fills the wedge from `angle` through `sweep`: round, or cut straight.
    void AddWedge(const Station& station, float angle, float sweep, bool round) {
        const float across = sweep > 0 ? 0 : 1;
        const int middle = int(vertices.size()), steps = round ? int(std::ceil(std::abs(sweep) / ARC_STEP)) : 1;
        vertices.push_back({station.position, {station.along, 0.5f}, station.color});
        AddRim(station, angle, across);
        for (int step = 1; step <= steps; ++step) {
            const int rim = AddRim(station, angle + sweep * float(step) / float(steps), across);
            indices.insert(indices.end(), {middle, rim - 1, rim});
        }
    }

    /// Closes the gap on the outside of a bend.
    void AddCorner(const Station& station, float headingIn, float headingOut, bool round) {
        const float turn = std::remainder(headingOut - headingIn, 2 * HALF_TURN);
        if (turn != 0)
            AddWedge(station, headingIn - std::copysign(HALF_TURN / 2, turn), turn, round);
    }
};

/// The line's points without repeats.
std::vector<Station> StationsOf(const LineRenderer& line) {
    std::vector<Station> stations;
    float length = 0;
    const auto add = [&](Vec3 point) {
        const Vec3 last = stations.empty() ? point : stations.back().position;
        const float step = std::hypot(point.x - last.x, point.y - last.y);
        if (stations.empty() || step > 0)
            stations.push_back({point, length += step});
    };
    for (Vec3 point : line.points)
        add(point);
    if (line.loop && stations.size() > 2)
        add(stations.front().position);

    for (Station& station : stations) {
        station.along = length > 0 ? station.along / length : 0;
        station.radius = (line.startWidth + (line.endWidth - line.startWidth) * station.along) / 2;
        station.color = Color::Lerp(line.startColor, line.endColor, station.along);
    }
    return stations;
}

}

void LineRenderer::Draw(DrawList& out) {
    const std::vector<Station> stations = StationsOf(*this);
    if (stations.empty() || points.Count() < 2)
        return;

    Ribbon ribbon;
    float firstHeading = 0, heading = 0;
    for (size_t index = 0; index + 1 < stations.size(); ++index) {
        const Vec3 step = stations[index + 1].position - stations[index].position;
        const float next = std::atan2(step.y, step.x);
        if (index == 0)
            firstHeading = next;
        else
            ribbon.AddCorner(stations[index], heading, next, rounded);
        heading = next;
        ribbon.AddStretch(stations[index], stations[index + 1], heading);
    }
    if (loop && stations.size() > 3) {
        ribbon.AddCorner(stations.back(), heading, firstHeading, rounded);
    } else if (rounded) {
        ribbon.AddWedge(stations.front(), firstHeading + HALF_TURN / 2, HALF_TURN, true);
        ribbon.AddWedge(stations.back(), heading - HALF_TURN / 2, HALF_TURN, true);
    }

    out.UseSpriteMasks(maskInteraction);
    if (worldSpace)
        out.SetTransform(Mat4());
    if (material)
        material->Draw(out, ribbon.vertices, ribbon.indices);
    else
        out.Triangles({}, ribbon.vertices, ribbon.indices);
}

}
