#include "engine/render/shade.h"

#include <algorithm>

namespace Quorbel {
namespace {

struct Corner {
    Vertex vertex;
    float value;
};

Corner Between(const Corner& a, const Corner& b, float at) {
    const float t = (at - a.value) / (b.value - a.value);
    return {{Vec3::LerpUnclamped(a.vertex.position, b.vertex.position, t),
             Vec2::LerpUnclamped(a.vertex.uv, b.vertex.uv, t), a.vertex.color + (b.vertex.color - a.vertex.color) * t},
            at};
}

/// Keeps the part of a convex polygon on one side of `at`: above it, or below it.
void Keep(std::vector<Corner>& polygon, float at, bool above, std::vector<Corner>& scratch) {
    scratch.clear();
    const auto inside = [&](const Corner& corner) { return above ? corner.value >= at : corner.value < at; };
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        if (inside(from))
            scratch.push_back(from);
        if (inside(from) != inside(to))
            scratch.push_back(Between(from, to, at));
    }
    polygon.swap(scratch);
}

int BandOf(float value, std::span<const float> edges) {
    return int(std::upper_bound(edges.begin(), edges.end(), value) - edges.begin());
}

}

void CutIntoBands(std::span<const Vertex> vertices, std::span<const int> indices, std::span<const float> values,
                  std::span<const float> edges, std::span<const Color> tones, TriangleSet& out) {
    out.Clear();
    std::vector<int> shared(vertices.size(), -1);
    const auto tone = [&](int band) { return tones[std::min(size_t(band), tones.size() - 1)]; };
    const auto share = [&](int index, int band) {
        if (shared[size_t(index)] < 0) {
            Vertex vertex = vertices[size_t(index)];
            vertex.color = vertex.color * tone(band).WithAlpha(1);
            shared[size_t(index)] = int(out.vertices.size());
            out.vertices.push_back(vertex);
        }
        return shared[size_t(index)];
    };

    std::vector<Corner> polygon, scratch;
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        const int corners[3] = {indices[first], indices[first + 1], indices[first + 2]};
        int lowest = int(edges.size()), highest = 0;
        for (int corner : corners) {
            const int band = BandOf(values[size_t(corner)], edges);
            lowest = std::min(lowest, band);
            highest = std::max(highest, band);
        }
        if (lowest == highest) {
            if (tone(lowest).a > 0)
                for (int corner : corners)
                    out.indices.push_back(share(corner, lowest));
            continue;
        }
        for (int band = lowest; band <= highest; ++band) {
            if (tone(band).a <= 0)
                continue;
            polygon.clear();
            for (int corner : corners)
                polygon.push_back({vertices[size_t(corner)], values[size_t(corner)]});
            if (band > 0)
                Keep(polygon, edges[size_t(band - 1)], true, scratch);
            if (band < int(edges.size()))
                Keep(polygon, edges[size_t(band)], false, scratch);
            if (polygon.size() < 3)
                continue;
            const int base = int(out.vertices.size());
            for (Corner& corner : polygon) {
                corner.vertex.color = corner.vertex.color * tone(band).WithAlpha(1);
                out.vertices.push_back(corner.vertex);
            }
            for (int i = 1; i + 1 < int(polygon.size()); ++i)
                out.indices.insert(out.indices.end(), {base, base + i, base + i + 1});
        }
    }
}

}
