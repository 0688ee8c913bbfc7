#include "engine/render/hull_rim.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <numeric>
#include <unordered_map>

namespace Quorbel {
namespace {

constexpr float ENDLESS = std::numeric_limits<float>::infinity();

/// How large a ball inside a closed piece's planes must be beside the ball round it, for the piece to count as round:
/// then its outline on the screen is little more than the ball's.
constexpr float ROUND = 0.95f;

/// Four numbers worked on at once, where the processor can.
using Four = float __attribute__((vector_size(16)));

/// A place of the model: the bits of the normal that its vertices share, and where its line along it passes.
using Place = std::array<int64_t, 6>;

struct PlaceHash {
    size_t operator()(const Place& place) const {
        size_t hash = 0;
        for (const int64_t part : place)
            hash = hash * 0x9e3779b97f4a7c15ull + size_t(part);
        return hash;
    }
};

/// Gives the vertices of one place of the model one number; the same for the same faces, however they number them.
class Places {
public:
    Places(const Vec3* positions, const Vec3* normals, float width)
        : m_positions(positions), m_normals(normals), m_step(width / 64), m_width(width) {}

    int Of(int vertex) {
        if (size_t(vertex) >= m_known.size())
            m_known.resize(size_t(vertex) + 1, -1);
        int& known = m_known[size_t(vertex)];
        if (known >= 0)
            return known;
        const Vec3 normal = m_normals[vertex], position = m_positions[vertex];
        const Vec3 off = position - normal * Vec3::Dot(normal, position);
        const float across[] = {off.x, off.y, off.z};
        Place place{std::bit_cast<int32_t>(normal.x),
                    std::bit_cast<int32_t>(normal.y),
                    std::bit_cast<int32_t>(normal.z),
                    0,
                    0,
                    0};
        bool placed = true;
        for (int axis = 0; axis < 3; ++axis) {
            const float steps = across[axis] / m_step;
            placed &= std::abs(steps) < 1e15f;
            place[size_t(3 + axis)] = placed ? std::llround(steps) : 0;
        }
        // Of the vertices on that line, those of one place lie at most the width apart along it, and other places
        // farther. A place too far out to be told from its neighbours stands alone.
        if (!placed)
            return known = m_count++;
        const float along = Vec3::Dot(normal, position);
        const auto [line, added] = m_lines.try_emplace(place, -1);
        for (int at = line->second; at >= 0; at = m_along[size_t(at)].next)
            if (std::abs(m_along[size_t(at)].along - along) <= 1.5f * m_width)
                return known = m_along[size_t(at)].number;
        m_along.push_back({along, m_count, line->second});
        line->second = int(m_along.size()) - 1;
        return known = m_count++;
    }

private:
    const Vec3 *m_positions, *m_normals;
    float m_step, m_width;
    std::vector<int> m_known;
    /// The places along each line, as a list through `m_along` from the last found.
    struct Along {
        float along;
        int number, next;
    };
    std::unordered_map<Place, int, PlaceHash> m_lines;
    std::vector<Along> m_along;
    int m_count = 0;
};

struct Side {
    uint64_t from, to;
    int face, corner;
};

int Root(std::vector<int>& parents, int face) {
    while (parents[size_t(face)] != face)
        face = parents[size_t(face)] = parents[size_t(parents[size_t(face)])];
    return face;
}

}

void HullRim::Find(const Vec3* positions, const Vec3* normals, std::span<const int> indices, float givenWidth) {
    width = givenWidth;
    const size_t count = indices.size() / 3;
    balls.clear();
    faceBalls.assign(count, -1);
    pieceOutlines.clear();
    outlinePoints.clear();
    if (!(width > 0) || count == 0)
        return;
    std::vector<Vec3> middles(count);
    // For each vertex that the faces name, the ball it took, -1 for none; -2 for one not yet looked at. Only the
    // faces' balls are kept.
    std::vector<int> vertexBalls;

    // Each face's corners as places, and its plane.
    Places places(positions, normals, width);
    std::vector<std::array<int, 3>> corners(count);
    std::vector<Vec4> planes(count);    // A normal of length 1, and its dot product with the face's points.
    std::vector<uint8_t> flat(count);   // Has an area and three places, and so a plane.
    std::vector<uint8_t> joined(count); // Has three places, and so three sides.
    std::vector<Side> sides;
    sides.reserve(indices.size());
    for (size_t face = 0; face < count; ++face) {
        const int* three = &indices[face * 3];
        const Vec3 a = positions[three[0]], b = positions[three[1]], c = positions[three[2]];
        middles[face] = (a + b + c) / 3;
        for (int corner = 0; corner < 3; ++corner)
            corners[face][size_t(corner)] = places.Of(three[corner]);
        const std::array<int, 3>& at = corners[face];
        if (at[0] == at[1] || at[1] == at[2] || at[2] == at[0])
            continue;
        joined[face] = 1;
        for (int corner = 0; corner < 3; ++corner)
            sides.push_back({uint64_t(at[size_t(corner)]), uint64_t(at[size_t((corner + 1) % 3)]), int(face), corner});
        const Vec3 cross = Vec3::Cross(b - a, c - a);
        const float doubled = cross.Length();
        if (!(doubled > 0))
            continue;
        flat[face] = 1;
        const Vec3 front = cross / doubled;
        planes[face] = {front, Vec3::Dot(front, a)};
    }

    // Each side meets one other face, which runs along it the other way, or the face lies on an open edge of the hull:
    // the sides are found by the place that they run from.
    int placeCount = 0;
    for (const std::array<int, 3>& at : corners)
        placeCount = std::max({placeCount, at[0] + 1, at[1] + 1, at[2] + 1});
    std::vector<int> firstSide(size_t(placeCount) + 1, 0);
    for (const Side& side : sides)
        ++firstSide[size_t(side.from) + 1];
    std::partial_sum(firstSide.begin(), firstSide.end(), firstSide.begin());
    std::vector<Side> byPlace(sides.size());
    {
        std::vector<int> filled(firstSide.begin(), firstSide.end() - 1);
        for (const Side& side : sides)
            byPlace[size_t(filled[size_t(side.from)]++)] = side;
    }
    const auto only = [&](uint64_t from, uint64_t to) {
        const Side* found = nullptr;
        for (int at = firstSide[size_t(from)]; at < firstSide[size_t(from) + 1]; ++at)
            if (byPlace[size_t(at)].to == to) {
                if (found)
                    return static_cast<const Side*>(nullptr);
                found = &byPlace[size_t(at)];
            }
        return found;
    };
    std::vector<std::array<int, 3>> next(count, {-1, -1, -1});
    for (const Side& side : sides)
        if (only(side.from, side.to))
            if (const Side* back = only(side.to, side.from))
                next[size_t(side.face)][size_t(side.corner)] = back->face;

    // The pieces of the hull, joined along their sides. One with an open edge anywhere is drawn whole: its model
    // need not be closed.
    std::vector<int> parents(count);
    std::iota(parents.begin(), parents.end(), 0);
    for (size_t face = 0; face < count; ++face)
        for (const int other : next[face])
            if (other >= 0)
                parents[size_t(Root(parents, int(face)))] = Root(parents, other);
    std::vector<uint8_t> whole(count, 1);
    for (size_t face = 0; face < count; ++face)
        if (joined[face] && std::ranges::find(next[face], -1) != next[face].end())
            whole[size_t(Root(parents, int(face)))] = 0;

    // How far out from the model each face may lie: a vertex went out by the width over how square its own normal
    // stood to the one that the vertices of its place share, which is about as square as the faces round the place
    // stand to that, and at most twice the width.
    std::vector<float> square(size_t(placeCount), 1);
    for (size_t face = 0; face < count; ++face)
        if (flat[face])
            for (int corner = 0; corner < 3; ++corner) {
                const Vec4& plane = planes[face];
                const float dot =
                    Vec3::Dot(normals[indices[face * 3 + size_t(corner)]].Normalized(), {plane.x, plane.y, plane.z});
                float& least = square[size_t(corners[face][size_t(corner)])];
                least = std::min(least, dot);
            }
    std::vector<float> out(count, 2 * width);
    for (size_t face = 0; face < count; ++face)
        if (flat[face]) {
            float most = 0;
            for (const int place : corners[face])
                most = std::max(most, width / std::max(square[size_t(place)] - 0.05f, 0.5f));
            out[face] = most * 1.001f;
        }

    // The faces of each piece, and the box round it.
    std::vector<std::vector<int>> pieces(count);
    std::vector<int> pieceVertices; // Of a piece, each once.
    std::vector<int> chosen;        // Of those, the ones that give its outline.
    std::vector<Four> across;       // Their x, y and z, four of each at a time.
    for (size_t face = 0; face < count; ++face)
        if (joined[face] || flat[face])
            pieces[size_t(Root(parents, int(face)))].push_back(int(face));
    for (size_t root = 0; root < count; ++root) {
        const std::vector<int>& members = pieces[root];
        if (members.empty() || !whole[root])
            continue;
        Vec3 low = positions[indices[size_t(members[0]) * 3]], high = low;
        for (const int face : members)
            for (int corner = 0; corner < 3; ++corner) {
                low = Vec3::Min(low, positions[indices[size_t(face) * 3 + size_t(corner)]]);
                high = Vec3::Max(high, positions[indices[size_t(face) * 3 + size_t(corner)]]);
            }
        // What lies inside every plane of its faces lies inside it: a ball about the middle of the box as large as
        // the planes leave room for, where that is nearly as large as the piece, as of a round one; or else the hull
        // of its corners drawn towards the middle, by as little as leaves each inside each plane, which a convex
        // piece's all are but for rounding. The rays through either's outline on the screen pass into the piece,
        // and leave it through one of its back faces. Of the corners, those that lie farthest each of 26 ways give
        // most of the outline, seen from anywhere.
        const bool closed = members.size() >= 4 && std::ranges::all_of(members, [&](int face) {
                                return joined[size_t(face)] && flat[size_t(face)];
                            });
        const Vec3 middle = (low + high) / 2;
        float room = ENDLESS;
        for (const int face : members) {
            const Vec4& plane = planes[size_t(face)];
            room = std::min(room, plane.w - Vec3::Dot({plane.x, plane.y, plane.z}, middle));
        }
        float reach = 0;
        if (closed && room > 0) {
            pieceVertices.clear();
            for (const int face : members)
                pieceVertices.insert(pieceVertices.end(), &indices[size_t(face) * 3], &indices[size_t(face) * 3 + 3]);
            std::ranges::sort(pieceVertices);
            pieceVertices.erase(std::ranges::unique(pieceVertices).begin(), pieceVertices.end());
            for (const int vertex : pieceVertices)
                reach = std::max(reach, (positions[vertex] - middle).SqrLength());
            reach = std::sqrt(reach);
        }
        if (closed && room > 0 && room >= ROUND * reach) {
            // A little less, for the rounding of the planes.
            pieceOutlines.push_back({low, high, middle, room * (1 - 1e-4f)});
        } else if (closed && room > 0) {
            // The corners that lie farthest each way, each once.
            chosen.clear();
            for (int x = -1; x <= 1; ++x)
                for (int y = -1; y <= 1; ++y)
                    for (int z = -1; z <= 1; ++z) {
                        if (x == 0 && y == 0 && z == 0)
                            continue;
                        const Vec3 way{float(x), float(y), float(z)};
                        int best = pieceVertices[0];
                        float most = -ENDLESS;
                        for (const int vertex : pieceVertices)
                            if (const float along = Vec3::Dot(way, positions[vertex]); along > most)
                                most = along, best = vertex;
                        chosen.push_back(best);
                    }
            std::ranges::sort(chosen);
            chosen.erase(std::ranges::unique(chosen).begin(), chosen.end());
            // Those four at a time, the last four made up with the first, and how far along a way they reach at most.
            const size_t fours = (chosen.size() + 3) / 4;
            across.resize(fours * 3);
            for (size_t at = 0; at < fours * 4; ++at) {
                const Vec3 corner = positions[chosen[at < chosen.size() ? at : 0]];
                across[at / 4 * 3][at % 4] = corner.x;
                across[at / 4 * 3 + 1][at % 4] = corner.y;
                across[at / 4 * 3 + 2][at % 4] = corner.z;
            }
            const auto farthest = [&](Vec3 way) {
                Four most = across[0] * way.x + across[1] * way.y + across[2] * way.z;
                for (size_t four = 1; four < fours; ++four)
                    most = __builtin_elementwise_max(most, across[four * 3] * way.x + across[four * 3 + 1] * way.y +
                                                               across[four * 3 + 2] * way.z);
                return std::max(std::max(most[0], most[1]), std::max(most[2], most[3]));
            };
            // Drawn towards the middle, they lie inside every plane, and so does their hull, which all the planes
            // bound together.
            float share = 1;
            for (const int face : members) {
                const Vec4& plane = planes[size_t(face)];
                const float within = plane.w - Vec3::Dot({plane.x, plane.y, plane.z}, middle);
                const float beyond = std::max(farthest({plane.x, plane.y, plane.z}) - plane.w, 0.0f);
                // A point p drawn to m + s (p - m) lies inside where (1 - s) within >= s beyond.
                share = std::min(share, within / (within + beyond));
            }
            share *= 1 - 1e-4f;
            if (share > 0.5f) {
                pieceOutlines.push_back(
                    {low, high, middle, 0, uint32_t(outlinePoints.size()), uint32_t(chosen.size())});
                for (const int vertex : chosen)
                    outlinePoints.push_back(middle + (positions[vertex] - middle) * share);
            }
        }
        // Balls at the middle of the box and along its longest side, each as large as the planes of the piece leave
        // room for, less how far out from the model each face may lie.
        const size_t first = balls.size();
        const Vec3 centre = middle, size = high - low;
        const Vec3 longest = size.x >= size.y && size.x >= size.z ? Vec3{size.x, 0, 0}
                             : size.y >= size.z                   ? Vec3{0, size.y, 0}
                                                                  : Vec3{0, 0, size.z};
        for (const float share : {0.0f, -1 / 6.0f, 1 / 6.0f, -1 / 3.0f, 1 / 3.0f}) {
            const Vec3 middle = centre + longest * share;
            float radius = ENDLESS;
            for (const int face : members)
                if (flat[size_t(face)]) {
                    const Vec4& plane = planes[size_t(face)];
                    radius =
                        std::min(radius, plane.w - Vec3::Dot({plane.x, plane.y, plane.z}, middle) - out[size_t(face)]);
                }
            if (radius > 0 && radius < ENDLESS)
                balls.push_back({middle, radius});
        }
        // Each vertex takes the ball behind it that looks largest from it, each face the one its corners share.
        for (const int face : members)
            for (int corner = 0; corner < 3; ++corner) {
                const int vertex = indices[size_t(face) * 3 + size_t(corner)];
                if (size_t(vertex) >= vertexBalls.size())
                    vertexBalls.resize(size_t(vertex) + 1, -2);
                int& chosen = vertexBalls[size_t(vertex)];
                if (chosen != -2)
                    continue;
                chosen = -1;
                const Vec3 point = positions[vertex], normal = normals[vertex];
                float largest = 0;
                for (size_t ball = first; ball < balls.size(); ++ball) {
                    const Vec3 way = Vec3{balls[ball].x, balls[ball].y, balls[ball].z} - point;
                    const float length = way.Length();
                    if (Vec3::Dot(way, normal) < 0 && balls[ball].w / length > largest) {
                        largest = balls[ball].w / length;
                        chosen = int(ball);
                    }
                }
            }
        for (const int face : members) {
            const int* three = &indices[size_t(face) * 3];
            const int ball = vertexBalls[size_t(three[0])];
            if (flat[size_t(face)] && ball >= 0 && vertexBalls[size_t(three[1])] == ball &&
                vertexBalls[size_t(three[2])] == ball)
                faceBalls[size_t(face)] = ball;
        }
    }
}

void HullRim::Look(Vec3 eye, float margin, std::vector<Seen>& seen) const {
    seen.resize(balls.size());
    for (size_t ball = 0; ball < balls.size(); ++ball) {
        const Vec3 way = Vec3{balls[ball].x, balls[ball].y, balls[ball].z} - eye;
        const float radius = balls[ball].w - margin;
        seen[ball] = {way, radius > 0 ? way.SqrLength() - radius * radius : ENDLESS};
    }
}

}
