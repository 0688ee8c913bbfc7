/*
 * Splits triangles along the lines where a value crosses given edges, and tints each piece with
 * its band's tone. CutIntoBands finds the band of each corner: a triangle within one band passes
 * through with shared vertices, while any other is clipped by Keep once for each band it spans and
 * given vertices of its own.
 */
#include "engine/render/shade.h"

#include <algorithm>

namespace Quorbel {
namespace {

struct Corner {
    Vertex vertex;
    float value;
};

// The two values must differ, which holds in Keep, as one lies inside and the other outside. From
// 0.2 to 0.6 with `at` 0.3, t is 0.25. The new corner takes `at` itself, free of rounding, for the
// next cut.
Corner Between(const Corner& a, const Corner& b, float at) {
    const float t = (at - a.value) / (b.value - a.value);
    return {{Vec3::LerpUnclamped(a.vertex.position, b.vertex.position, t),
             Vec2::LerpUnclamped(a.vertex.uv, b.vertex.uv, t), a.vertex.color + (b.vertex.color - a.vertex.color) * t},
            at};
}

/// A triangle cut by at most two edges: each cut adds a corner at most.
struct Polygon {
    Corner corners[8];
    size_t size = 0;

    void Add(const Corner& corner) { corners[size++] = corner; }
};

/// Keeps the part of a convex polygon on one side of `at`: above it, or below it.
void Keep(Polygon& polygon, float at, bool above) {
    Polygon kept;
    // A value equal to the edge belongs to the band above, as in BandOf, so neighbouring bands
    // neither overlap nor leave a gap.
    const auto inside = [&](const Corner& corner) { return above ? corner.value >= at : corner.value < at; };
    for (size_t i = 0; i < polygon.size; ++i) {
        const Corner& from = polygon.corners[i];
        const Corner& to = polygon.corners[i + 1 < polygon.size ? i + 1 : 0];
        if (inside(from))
            kept.Add(from);
        if (inside(from) != inside(to))
            kept.Add(Between(from, to, at));
    }
    polygon = kept;
}

// Counts the edges not above the value, which must be in rising order: with 0.3 and 0.6, 0.1 gives
// band 0 and 0.3 gives band 1.
int BandOf(float value, std::span<const float> edges) {
    return int(std::upper_bound(edges.begin(), edges.end(), value) - edges.begin());
}

}

void CutIntoBands(std::span<const Vertex> vertices, std::span<const int> indices, std::span<const float> values,
                  std::span<const float> edges, std::span<const Color> tones, TriangleSet& out) {
    out.Clear();
    // Where each source vertex went in `out`, or -1. One entry is enough, since a vertex's value
    // alone decides its band in every uncut triangle.
    std::vector<int> shared(vertices.size(), -1);
    // Bands past the end take the last tone; there must be at least one.
    const auto tone = [&](int band) { return tones[std::min(size_t(band), tones.size() - 1)]; };
    const auto share = [&](int index, int band) {
        if (shared[size_t(index)] < 0) {
            Vertex vertex = vertices[size_t(index)];
            // The tone's alpha only decides whether the band is drawn; the vertex keeps its own.
            vertex.color = vertex.color * tone(band).WithAlpha(1);
            shared[size_t(index)] = int(out.vertices.size());
            out.vertices.push_back(vertex);
        }
        return shared[size_t(index)];
    };

    out.indices.reserve(indices.size());
    out.vertices.reserve(vertices.size());
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        const int corners[3] = {indices[first], indices[first + 1], indices[first + 2]};
        int lowest = int(edges.size()), highest = 0;
        for (int corner : corners) {
            const int band = BandOf(values[size_t(corner)], edges);
            lowest = std::min(lowest, band);
            highest = std::max(highest, band);
        }
        if (lowest == highest) {
            if (tone(lowest).a > 0) {
                for (int corner : corners)
                    out.indices.push_back(share(corner, lowest));
            }
            continue;
        }
        // With edges 0.3 and 0.6 and corners at 0.1, 0.4 and 0.7, bands 0 and 2 get three corners
        // each and band 1 gets five.
        for (int band = lowest; band <= highest; ++band) {
            if (tone(band).a <= 0)
                continue;
            Polygon polygon;
            for (int corner : corners)
                polygon.Add({vertices[size_t(corner)], values[size_t(corner)]});
            if (band > 0)
                Keep(polygon, edges[size_t(band - 1)], true);
            if (band < int(edges.size()))
                Keep(polygon, edges[size_t(band)], false);
            if (polygon.size < 3)
                continue;
            const int base = int(out.vertices.size());
            for (size_t i = 0; i < polygon.size; ++i) {
                Vertex vertex = polygon.corners[i].vertex;
                vertex.color = vertex.color * tone(band).WithAlpha(1);
                out.vertices.push_back(vertex);
            }
            // A fan from the first corner, which suits a convex polygon: five corners give three
            // triangles.
            for (int i = 1; i + 1 < int(polygon.size); ++i)
                out.indices.insert(out.indices.end(), {base, base + i, base + i + 1});
        }
    }
}

}
