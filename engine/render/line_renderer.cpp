/*
 * Builds a flat ribbon of triangles from a line's points, anew on each Draw. StationsOf first
 * turns the points into stations, adding some where colour or width keys fall, and gives each its
 * radius, colour and texture coordinate. Draw then walks neighbouring stations, laying a quad for
 * each stretch and a wedge at each bend, and ends with a closing corner or round caps. Headings
 * and lengths use x and y alone.
 */
#include "engine/render/line_renderer.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace Quorbel {
namespace {

constexpr float HALF_TURN = std::numbers::pi_v<float>;
// The widest angle that one triangle of a round wedge spans, 15 degrees.
constexpr float ARC_STEP = HALF_TURN / 12;

/// The middle of the ribbon at one point.
struct Station {
    Vec3 position;
    float along; ///< 0 at the start, 1 at the end.
    float radius;
    Color color;
    float u; ///< Of the texture.
};

struct Ribbon {
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    /// A vertex on the station's rim; `across` is 0 on the right of the line and 1 on its left.
    int AddRim(const Station& station, float angle, float across) {
        const Vec3 offset{std::cos(angle) * station.radius, std::sin(angle) * station.radius, 0};
        vertices.push_back({station.position + offset, {station.u, across}, station.color});
        return int(vertices.size()) - 1;
    }

    void AddStretch(const Station& from, const Station& to, float heading) {
        // The four rims go round the quad, so both triangles share the diagonal from `first` to
        // `first + 2`. Each end uses its own radius, which lets the stretch taper.
        const int first = AddRim(from, heading - HALF_TURN / 2, 0);
        AddRim(to, heading - HALF_TURN / 2, 0);
        AddRim(to, heading + HALF_TURN / 2, 1);
        AddRim(from, heading + HALF_TURN / 2, 1);
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    /// Fills the wedge from `angle` through `sweep`: round, or cut straight.
    void AddWedge(const Station& station, float angle, float sweep, bool round) {
        const float across = sweep > 0 ? 0 : 1;
        // A round sweep of 50 degrees takes ceil(50 / 15) = 4 triangles; a straight cut takes one.
        // The rim vertices are added one after another, so `rim - 1` is the one before.
        const int middle = int(vertices.size()), steps = round ? int(std::ceil(std::abs(sweep) / ARC_STEP)) : 1;
        vertices.push_back({station.position, {station.u, 0.5f}, station.color});
        AddRim(station, angle, across);
        for (int step = 1; step <= steps; ++step) {
            const int rim = AddRim(station, angle + sweep * float(step) / float(steps), across);
            indices.insert(indices.end(), {middle, rim - 1, rim});
        }
    }

    /// Closes the gap on the outside of a bend.
    void AddCorner(const Station& station, float headingIn, float headingOut, bool round) {
        // The remainder brings the turn into half a turn either way: from 170 to -170 degrees it
        // is 20, not -340. A left turn, above 0, opens its gap on the right, so the wedge starts a
        // quarter turn right of the old heading; a right turn mirrors this.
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
        // A point that differs from the last only in z counts as a repeat and is dropped, so no
        // stretch lacks a heading. Until the last loop below, `along` holds a distance, not a
        // share.
        const float step = std::hypot(point.x - last.x, point.y - last.y);
        if (stations.empty() || step > 0)
            stations.push_back({point, length += step});
    };
    for (Vec3 point : line.points)
        add(point);
    if (line.loop && stations.size() > 2)
        add(stations.front().position);

    // The colours and widths change at their keys, so each key has a station of its own.
    std::vector<float> keys;
    for (const GradientColorKey& key : line.colorGradient.colorKeys)
        keys.push_back(key.time);
    for (const GradientAlphaKey& key : line.colorGradient.alphaKeys)
        keys.push_back(key.time);
    for (const CurveKey& key : line.widthCurve.keys)
        keys.push_back(key.time);
    std::ranges::sort(keys);
    // With length 10 and keys at 0, 0.25 and 1, only a station at 2.5 is added, since keys on a
    // station are passed over. The next round starts from the new station, which skips equal keys
    // and lets several fall in one stretch. The stations are copied because inserting may move
    // them.
    for (size_t index = 1, key = 0; index < stations.size() && length > 0; ++index) {
        const Station before = stations[index - 1], after = stations[index];
        while (key < keys.size() && keys[key] * length <= before.along)
            ++key;
        if (key < keys.size() && keys[key] * length < after.along) {
            const float share = (keys[key] * length - before.along) / (after.along - before.along);
            stations.insert(stations.begin() + long(index),
                            {Vec3::Lerp(before.position, after.position, share), keys[key] * length});
        }
    }

    // At a starting width of 0.5, a station 3 along gets u = 6. A width of 0 falls back to
    // stretching, which avoids a division by zero.
    const float tile = line.textureMode == LineTextureMode::Tile ? std::abs(line.WidthAt(0)) : 0;
    for (Station& station : stations) {
        const float distance = station.along;
        station.along = length > 0 ? distance / length : 0;
        station.radius = line.WidthAt(station.along) / 2;
        station.color = line.ColorAt(station.along);
        station.u = tile > 0 ? distance / tile : station.along;
    }
    return stations;
}

}

float LineRenderer::WidthAt(float along) const {
    if (widthCurve.keys.Count() > 0)
        return widthCurve.Evaluate(along) * widthMultiplier;
    return startWidth + (endWidth - startWidth) * along;
}

Color LineRenderer::ColorAt(float along) const {
    return colorGradient.IsEmpty() ? Color::Lerp(startColor, endColor, along) : colorGradient.Evaluate(along);
}

void LineRenderer::Draw(DrawList& out) {
    const std::vector<Station> stations = StationsOf(*this);
    // One point draws nothing, but several on one spot leave a single station, whose two round
    // caps make a disc.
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
        // Both caps sweep anticlockwise from one rim to the other: the first round behind the
        // start, the second round ahead of the end.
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
