#include "content/kit/models/model.h"

#include "engine/core/log.h"
#include "engine/physics/outline.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <tuple>

namespace Quorbel::Kit {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
/// Profile corners and outline corners sharper than this, in degrees, keep an edge.
constexpr float SHARP_DEGREES = 30;
/// Rounded corners of boxes smaller than these, in world units, take one step, or none.
constexpr float SMALL_CORNER = 0.06f, SHARP_CORNER = 0.012f;

/// A point of a lathe's profile with the normal that it has there, in the same plane.
struct ProfilePoint {
    Vec2 at, normal;
    float along = 0;      ///< Length of the profile up to here.
    bool endsRun = false; ///< The next point starts another run, at the same place: the edge of a sharp corner.
};

Vec2 OutwardOf(Vec2 from, Vec2 to) {
    const Vec2 direction = (to - from).Normalized();
    return {direction.y, -direction.x};
}

float TurnDegrees(Vec2 a, Vec2 b) {
    return std::acos(std::clamp(Vec2::Dot(a, b), -1.0f, 1.0f)) * 180 / PI;
}

/// Points on an arc about `center`, from `from` to `to` degrees (0 is along +x, 90 up), both ends included.
void Arc(std::vector<Vec2>& points, Vec2 center, float radius, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const float angle = (from + (to - from) * float(step) / float(steps)) * PI / 180;
        points.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
}

/// The outline moved in by `distance` along its sides, corners mitred.
std::vector<Vec2> Inset(const std::vector<Vec2>& outline, const std::vector<Vec2>& outward, float distance) {
    const size_t count = outline.size();
    std::vector<Vec2> inset(count);
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = outward[(i + count - 1) % count], after = outward[i];
        const Vec2 miter = (before + after).Normalized();
        inset[i] = outline[i] - miter * (distance / std::max(Vec2::Dot(miter, after), 0.35f));
    }
    return inset;
}

/// No two sides that are not neighbours cross.
bool IsSimple(const std::vector<Vec2>& outline) {
    const size_t count = outline.size();
    const auto crosses = [](Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
        const float ab_c = Vec2::Cross(b - a, c - a), ab_d = Vec2::Cross(b - a, d - a);
        const float cd_a = Vec2::Cross(d - c, a - c), cd_b = Vec2::Cross(d - c, b - c);
        return ab_c * ab_d < 0 && cd_a * cd_b < 0;
    };
    for (size_t i = 0; i < count; ++i)
        for (size_t j = i + 2; j < count; ++j)
            if ((j + 1) % count != i &&
                crosses(outline[i], outline[(i + 1) % count], outline[j], outline[(j + 1) % count]))
                return false;
    return true;
}

float& Axis(Vec3& vector, int axis) {
    return axis == 0 ? vector.x : axis == 1 ? vector.y : vector.z;
}

/// The segments round a shape, or the steps of an arc, at a level of detail: fewer and fewer, never below `least`
/// unless there were fewer to begin with.
int AtLevel(int count, int level, int least) {
    constexpr float SHARES[Model::LEVELS + 1] = {1, 0.8f, 0.6f, 0.4f, 0.3f};
    return std::max(std::min(count, least), int(std::lround(float(count) * SHARES[level])));
}
constexpr int LEAST_SIDES = 5;

/// How far at most a polygon of `count` sides over `degrees` of a circle lies from one of `finest`: as far as from the
/// circle, since a corner of the finer one may meet the middle of a side. Where a shape is coarser both round its axis
/// and along its profile, the middle of a face lies as far in as the two together.
float ChordDeviation(float radius, float degrees, int finest, int count) {
    return count >= finest ? 0 : radius * (1 - std::cos(degrees * PI / 180 / float(2 * count)));
}

float SignedArea(const std::vector<Vec2>& outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i)
        area += Vec2::Cross(outline[i], outline[(i + 1) % outline.size()]);
    return area / 2;
}

}

/// Writes a model's lists.
class ModelMaker {
public:
    ModelMaker(Model& model, const std::string& part, Ink ink) : m_model(model) {
        model.m_parts.push_back({part, ink, {}});
    }

    int Vertex(Vec3 position, Vec3 normal, Vec2 uv) {
        m_model.m_positions.push_back(position);
        m_model.m_normals.push_back(normal.Normalized());
        m_model.m_uvs.push_back(uv);
        return int(m_model.m_positions.size()) - 1;
    }
    /// Turned if need be so that it is clockwise seen from the side that `outward` points to.
    void Triangle(int a, int b, int c, Vec3 outward) {
        const auto& at = m_model.m_positions;
        const Vec3 face = Vec3::Cross(at[size_t(b)] - at[size_t(a)], at[size_t(c)] - at[size_t(a)]);
        if (face.SqrLength() < 1e-14f)
            return;
        auto& indices = m_model.m_parts.back().indices;
        if (Vec3::Dot(face, outward) >= 0)
            indices.insert(indices.end(), {a, b, c});
        else
            indices.insert(indices.end(), {a, c, b});
    }
    void Quad(int a, int b, int c, int d, Vec3 outward) {
        Triangle(a, b, c, outward);
        Triangle(a, c, d, outward);
    }
    Vec3 Normal(int vertex) const { return m_model.m_normals[size_t(vertex)]; }

    /// The model that `make` gives at level 0, with its coarser forms at the levels after it, whose parts lie as far
    /// from it as `deviation` says.
    static Model Leveled(const std::function<Model(int)>& make, const std::function<float(int)>& deviation) {
        Model model = make(0);
        for (int level = 1; level <= Model::LEVELS; ++level) {
            Model& coarser = model.m_levels.emplace_back(make(level));
            for (Model::Part& part : coarser.m_parts)
                part.deviation = deviation(level);
        }
        return model;
    }
    /// The model, one closed shape that is convex at every level, with the ball about `center` that it holds at
    /// each: as far as its nearest face's plane at any of them, and a little less for rounding.
    static Model Solid(Model model, Vec3 center = {}) {
        float reach = INFINITY;
        const auto measure = [&](const Model& form) {
            for (const Model::Part& part : form.m_parts)
                for (size_t first = 0; first + 2 < part.indices.size(); first += 3) {
                    const Vec3 a = form.m_positions[size_t(part.indices[first])],
                               b = form.m_positions[size_t(part.indices[first + 1])],
                               c = form.m_positions[size_t(part.indices[first + 2])];
                    reach = std::min(reach, Vec3::Dot(Vec3::Cross(b - a, c - a).Normalized(), a - center));
                }
        };
        measure(model);
        for (const Model& level : model.m_levels)
            measure(level);
        if (!(reach > 0) || !std::isfinite(reach))
            return model;
        const Model::Ball ball{center, reach * 0.999f};
        for (Model::Part& part : model.m_parts)
            part.holds = ball;
        for (Model& level : model.m_levels)
            for (Model::Part& part : level.m_parts)
                part.holds = ball;
        return model;
    }
    /// A model's form at a level: its own where it has none.
    static Model LevelOf(const Model& model, int level) {
        if (!model.m_levels.empty())
            return model.m_levels[size_t(level)];
        Model plain = model;
        plain.m_pieces.clear();
        return plain;
    }

private:
    Model& m_model;
};

namespace {

/// A profile turned about the y axis, in one level of detail (see Model::Lathe).
Model TurnedProfile(const std::vector<Vec2>& profile, Ink ink, const std::string& part, bool closed, int sides);
Model RoundedBoxOfSteps(Vec3 size, Ink ink, const std::string& part, float radius, int steps, bool roundEnds = true);
Model RoundedBoxOrBar(Vec3 size, Ink ink, const std::string& part, float corner, bool roundEnds);

/// The ball round the vertices that a part's triangles name, about the middle of their box: a sphere's is its own.
Model::Ball BallRound(const std::vector<Vec3>& positions, const std::vector<int>& indices) {
    Bounds bounds{positions[size_t(indices[0])], {}};
    for (const int vertex : indices)
        bounds.Include(positions[size_t(vertex)]);
    float reach = 0;
    for (const int vertex : indices)
        reach = std::max(reach, (positions[size_t(vertex)] - bounds.center).SqrLength());
    return {bounds.center, std::sqrt(reach)};
}

/// The largest distance of a profile from the axis.
float Reach(const std::vector<Vec2>& profile) {
    float reach = 0;
    for (const Vec2 point : profile)
        reach = std::max(reach, std::abs(point.x));
    return reach;
}

}

Model Model::Lathe(const std::vector<Vec2>& profile, Ink ink, const std::string& part, bool closed, int sides) {
    if (profile.size() < 2 || sides < 3)
        return {};
    const float reach = Reach(profile);
    return ModelMaker::Leveled(
        [&](int level) { return TurnedProfile(profile, ink, part, closed, AtLevel(sides, level, LEAST_SIDES)); },
        [&](int level) { return ChordDeviation(reach, 360, sides, AtLevel(sides, level, LEAST_SIDES)); });
}

namespace {

Model TurnedProfile(const std::vector<Vec2>& profile, Ink ink, const std::string& part, bool closed, int sides) {
    Model model;
    const size_t count = profile.size();
    if (count < 2 || sides < 3)
        return model;
    ModelMaker make(model, part, ink);

    // Each point takes the normals of the segments on either side: one shared where the profile bends gently, two where
    // it turns sharply.
    const auto segment = [&](size_t index) -> std::optional<Vec2> {
        if (!closed && index + 1 >= count)
            return {};
        return OutwardOf(profile[index % count], profile[(index + 1) % count]);
    };
    std::vector<ProfilePoint> points;
    float along = 0;
    for (size_t index = 0; index <= (closed ? count : count - 1); ++index) {
        const Vec2 at = profile[index % count];
        if (index > 0)
            along += (at - profile[index - 1]).Length();
        const std::optional<Vec2> before = index > 0 ? segment(index - 1) : closed ? segment(count - 1) : std::nullopt;
        const std::optional<Vec2> after = segment(index);
        if (before && after && TurnDegrees(*before, *after) > SHARP_DEGREES) {
            points.push_back({at, *before, along, true});
            points.push_back({at, *after, along});
        } else {
            points.push_back({at,
                              (before && after ? *before + *after
                               : before        ? *before
                                               : *after)
                                  .Normalized(),
                              along});
        }
    }

    std::vector<std::vector<int>> rings;
    for (const ProfilePoint& point : points) {
        std::vector<int>& ring = rings.emplace_back();
        for (int side = 0; side <= sides; ++side) {
            const float angle = 2 * PI * float(side) / float(sides), c = std::cos(angle), s = std::sin(angle);
            ring.push_back(make.Vertex({point.at.x * c, point.at.y, point.at.x * s},
                                       {point.normal.x * c, point.normal.y, point.normal.x * s},
                                       {float(side) / float(sides), point.along / std::max(along, 1e-6f)}));
        }
    }
    for (size_t index = 0; index + 1 < points.size(); ++index) {
        if (points[index].endsRun)
            continue;
        for (int side = 0; side < sides; ++side) {
            const int a = rings[index][size_t(side)], b = rings[index + 1][size_t(side)],
                      c = rings[index + 1][size_t(side + 1)], d = rings[index][size_t(side + 1)];
            make.Quad(a, b, c, d, make.Normal(a) + make.Normal(b) + make.Normal(c) + make.Normal(d));
        }
    }
    return model;
}

}

/// The round shapes' segments at their finest: round the axis, and in the arcs of their profiles.
constexpr int SIDES = 20, SPHERE_STEPS = 10, CAPSULE_STEPS = 5, RIM_STEPS = 2, TORUS_STEPS = 12, WHEEL_SIDES = 14;

Model Model::Sphere(float diameter, Ink ink, const std::string& part) {
    const float radius = diameter / 2;
    const auto sides = [](int level) { return AtLevel(SIDES, level, LEAST_SIDES); };
    const auto steps = [](int level) { return AtLevel(SPHERE_STEPS, level, 1); };
    return ModelMaker::Solid(ModelMaker::Leveled(
        [&](int level) {
            std::vector<Vec2> profile;
            Arc(profile, {}, radius, -90, 90, steps(level));
            profile.front().x = profile.back().x = 0;
            return TurnedProfile(profile, ink, part, false, sides(level));
        },
        [&](int level) {
            return ChordDeviation(radius, 360, SIDES, sides(level)) +
                   ChordDeviation(radius, 180, SPHERE_STEPS, steps(level));
        }));
}

Model Model::Bead(float diameter, Ink ink, const std::string& part, int rows, int sides) {
    std::vector<Vec2> profile;
    for (int row = 0; row <= rows; ++row) {
        const float angle = -1.5708f + 3.14159f * float(row) / float(rows);
        profile.push_back(
            {row == 0 || row == rows ? 0 : std::cos(angle) * diameter / 2, std::sin(angle) * diameter / 2});
    }
    return Lathe(profile, ink, part, false, sides);
}

Model Model::Capsule(float diameter, float height, Ink ink, const std::string& part) {
    const float radius = diameter / 2, reach = std::max(height / 2 - radius, 0.0f);
    const auto sides = [](int level) { return AtLevel(SIDES, level, LEAST_SIDES); };
    const auto steps = [](int level) { return AtLevel(CAPSULE_STEPS, level, 1); };
    return ModelMaker::Solid(ModelMaker::Leveled(
        [&](int level) {
            std::vector<Vec2> profile;
            Arc(profile, {0, -reach}, radius, -90, 0, steps(level));
            Arc(profile, {0, reach}, radius, 0, 90, steps(level));
            profile.front().x = profile.back().x = 0;
            return TurnedProfile(profile, ink, part, false, sides(level));
        },
        [&](int level) {
            return ChordDeviation(radius, 360, SIDES, sides(level)) +
                   ChordDeviation(radius, 90, CAPSULE_STEPS, steps(level));
        }));
}

Model Model::Cylinder(float diameter, float height, Ink ink, const std::string& part, int rimSteps) {
    const float radius = diameter / 2, half = height / 2, bevel = 0.15f * std::min(radius, half);
    rimSteps = std::max(rimSteps, 1);
    const auto sides = [](int level) { return AtLevel(SIDES, level, LEAST_SIDES); };
    const auto steps = [&](int level) { return AtLevel(rimSteps, level, 1); };
    return ModelMaker::Solid(ModelMaker::Leveled(
        [&](int level) {
            std::vector<Vec2> profile{{0, -half}};
            Arc(profile, {radius - bevel, -half + bevel}, bevel, -90, 0, steps(level));
            Arc(profile, {radius - bevel, half - bevel}, bevel, 0, 90, steps(level));
            profile.push_back({0, half});
            return TurnedProfile(profile, ink, part, false, sides(level));
        },
        [&](int level) {
            return ChordDeviation(radius, 360, SIDES, sides(level)) + ChordDeviation(bevel, 90, rimSteps, steps(level));
        }));
}

Model Model::Cone(float diameter, float height, Ink ink, const std::string& part) {
    // The ball that touches its base and its side.
    const float radius = diameter / 2, inside = radius * height / (radius + std::hypot(radius, height));
    return ModelMaker::Solid(Lathe({{0, -height / 2}, {radius, -height / 2}, {0, height / 2}}, ink, part),
                             {0, -height / 2 + inside, 0});
}

Model Model::Torus(float diameter, float thickness, Ink ink, const std::string& part) {
    const auto sides = [](int level) { return AtLevel(SIDES, level, LEAST_SIDES); };
    const auto steps = [](int level) { return AtLevel(TORUS_STEPS, level, 3); };
    return ModelMaker::Leveled(
        [&](int level) {
            std::vector<Vec2> profile;
            Arc(profile, {(diameter - thickness) / 2, 0}, thickness / 2, -180, 180, steps(level));
            profile.pop_back();
            return TurnedProfile(profile, ink, part, true, sides(level));
        },
        [&](int level) {
            return ChordDeviation(diameter / 2, 360, SIDES, sides(level)) +
                   ChordDeviation(thickness / 2, 360, TORUS_STEPS, steps(level));
        });
}

Model Model::RoundedBox(Vec3 size, Ink ink, const std::string& part, float corner) {
    return RoundedBoxOrBar(size, ink, part, corner, true);
}

Model Model::RoundedBar(Vec3 size, Ink ink, const std::string& part, float corner) {
    return RoundedBoxOrBar(size, ink, part, corner, false);
}

namespace {

/// A rounded box, or with `roundEnds` false a bar (see Model::RoundedBar), with its coarser forms.
Model RoundedBoxOrBar(Vec3 size, Ink ink, const std::string& part, float corner, bool roundEnds) {
    const float least = std::min({size.x, size.y, size.z}) / 2;
    const float radius = std::clamp(corner < 0 ? 2 * least / 5 : corner, 0.0f, least);
    // A small corner shows no roundness that a second step would add, and a tiny one none at all; each step costs a
    // fifth of the triangles. The coarser levels take a step off, down to none, whose corner stands out of the
    // rounded one by the most: a box's out of its ball's, a bar's edge out of its round. Each step rounds the edge on
    // both of its faces, so a quarter turn has twice as many.
    const int steps = radius < SHARP_CORNER ? 0 : radius < SMALL_CORNER ? 1 : 2;
    if (steps == 0)
        return ModelMaker::Solid(RoundedBoxOfSteps(size, ink, part, radius, 0, roundEnds));
    const auto stepsAt = [&](int level) { return std::max(steps - level, 0); };
    const float sharp = radius * (std::sqrt(roundEnds ? 3.0f : 2.0f) - 1);
    return ModelMaker::Solid(ModelMaker::Leveled(
        [&](int level) { return RoundedBoxOfSteps(size, ink, part, radius, stepsAt(level), roundEnds); },
        [&](int level) {
            return stepsAt(level) == 0 ? sharp : ChordDeviation(radius, 90, 2 * steps, 2 * stepsAt(level));
        }));
}

/// A box whose corners are rounded in so many steps, even in angle; none leaves them sharp. Without `roundEnds` only
/// the edges along z are rounded, and its two ends are flat, each a fan round its rim.
Model RoundedBoxOfSteps(Vec3 size, Ink ink, const std::string& part, float radius, int steps, bool roundEnds) {
    const Vec3 half = size / 2;
    // Along each axis: the flat middle, and the steps round the corners; none along a sharp one.
    const auto stops = [&](float extent, bool rounded) {
        std::vector<float> stops;
        const int turns = rounded ? steps : 0;
        const float flat = extent - (turns > 0 ? radius : 0);
        for (int step = turns; step >= 1; --step)
            stops.push_back(-(flat + radius * std::tan(PI / 4 * float(step) / float(turns))));
        stops.push_back(-flat);
        if (flat > 0)
            stops.push_back(flat);
        for (int step = 1; step <= turns; ++step)
            stops.push_back(flat + radius * std::tan(PI / 4 * float(step) / float(turns)));
        return stops;
    };
    const float rounding = steps > 0 ? radius : 0;
    const Vec3 inner = half - Vec3{rounding, rounding, roundEnds ? rounding : 0};

    Model model;
    ModelMaker make(model, part, ink);
    // Each face: its normal, and the two axes across it.
    const std::tuple<Vec3, int, int> FACES[] = {{{0, 0, -1}, 0, 1}, {{0, 0, 1}, 0, 1},  {{-1, 0, 0}, 2, 1},
                                                {{1, 0, 0}, 2, 1},  {{0, -1, 0}, 0, 2}, {{0, 1, 0}, 0, 2}};
    for (const auto& [normal, across, up] : FACES) {
        Vec3 extents = half;
        const std::vector<float> us = stops(Axis(extents, across), roundEnds || across != 2),
                                 vs = stops(Axis(extents, up), roundEnds || up != 2);
        // A bar's end is flat: its points round the rim lie in its plane, facing along it.
        const bool end = !roundEnds && normal.z != 0;
        std::vector<int> grid;
        for (size_t row = 0; row < vs.size(); ++row) {
            for (size_t column = 0; column < us.size(); ++column) {
                Vec3 point = Vec3{normal.x * half.x, normal.y * half.y, normal.z * half.z};
                Axis(point, across) = us[column];
                Axis(point, up) = vs[row];
                const Vec3 core = Vec3::Min(Vec3::Max(point, -inner), inner);
                const Vec2 uv{float(column) / float(us.size() - 1), float(row) / float(vs.size() - 1)};
                if (end) {
                    // Only its rim is named.
                    const bool rim = row == 0 || row + 1 == vs.size() || column == 0 || column + 1 == us.size();
                    const Vec3 out = point - core;
                    const Vec3 at = out.SqrLength() > 0 ? core + out.Normalized() * rounding : point;
                    grid.push_back(rim ? make.Vertex(at, normal, uv) : -1);
                    continue;
                }
                const Vec3 out = steps > 0 ? (point - core).Normalized() : normal;
                grid.push_back(make.Vertex(core + out * rounding, out, uv));
            }
        }
        const size_t width = us.size();
        if (end) {
            // The rim, once round, and a fan from its first point.
            std::vector<int> rim;
            for (size_t column = 0; column + 1 < width; ++column)
                rim.push_back(grid[column]);
            for (size_t row = 0; row + 1 < vs.size(); ++row)
                rim.push_back(grid[row * width + width - 1]);
            for (size_t column = width - 1; column > 0; --column)
                rim.push_back(grid[(vs.size() - 1) * width + column]);
            for (size_t row = vs.size() - 1; row > 0; --row)
                rim.push_back(grid[row * width]);
            for (size_t at = 1; at + 1 < rim.size(); ++at)
                make.Triangle(rim[0], rim[at], rim[at + 1], normal);
            continue;
        }
        for (size_t row = 0; row + 1 < vs.size(); ++row)
            for (size_t column = 0; column + 1 < width; ++column)
                make.Quad(grid[row * width + column], grid[(row + 1) * width + column],
                          grid[(row + 1) * width + column + 1], grid[row * width + column + 1], normal);
    }
    return model;
}

}

namespace {

/// The fewest of a closed outline's own corners, in order, such that each corner left out lies within `tolerance` of
/// the side that takes its place: the outline then lies within `tolerance` of the one kept, and it of the outline.
std::vector<Vec2> Simplified(const std::vector<Vec2>& outline, float tolerance) {
    const size_t count = outline.size();
    if (count <= 3 || !(tolerance > 0))
        return outline;
    const auto apart = [](Vec2 point, Vec2 from, Vec2 to) {
        const Vec2 along = to - from;
        const float length = along.SqrLength();
        const float t = length > 0 ? std::clamp(Vec2::Dot(point - from, along) / length, 0.0f, 1.0f) : 0;
        return (point - (from + along * t)).Length();
    };
    // From the two corners farthest apart, each way round to the other.
    size_t first = 0, second = 0;
    float widest = -1;
    for (size_t i = 0; i < count; ++i)
        for (size_t j = i + 1; j < count; ++j)
            if (const float length = (outline[j] - outline[i]).SqrLength(); length > widest) {
                widest = length;
                first = i;
                second = j;
            }
    std::vector<bool> kept(count, false);
    kept[first] = kept[second] = true;
    std::vector<std::pair<size_t, size_t>> runs{{first, second}, {second, first + count}};
    while (!runs.empty()) {
        const auto [from, to] = runs.back();
        runs.pop_back();
        float farthest = tolerance;
        size_t split = 0;
        for (size_t i = from + 1; i < to; ++i)
            if (const float off = apart(outline[i % count], outline[from % count], outline[to % count]);
                off > farthest) {
                farthest = off;
                split = i;
            }
        if (split == 0)
            continue;
        kept[split % count] = true;
        runs.push_back({from, split});
        runs.push_back({split, to});
    }
    std::vector<Vec2> fewer;
    for (size_t i = 0; i < count; ++i)
        if (kept[i])
            fewer.push_back(outline[i]);
    return fewer.size() >= 3 && IsSimple(fewer) && SignedArea(fewer) > 0 ? fewer : outline;
}

/// One form of an extrusion: `outline` anticlockwise, its faces `bevel` smaller, sloping out to the sides. Texture
/// coordinates span the box from `low` of `span`.
Model Extruded(const std::vector<Vec2>& outline, float depth, float bevel, Ink ink, const std::string& part, Vec2 low,
               Vec2 span) {
    Model model;
    ModelMaker make(model, part, ink);
    const size_t count = outline.size();
    std::vector<Vec2> outward(count);
    for (size_t i = 0; i < count; ++i)
        outward[i] = OutwardOf(outline[i], outline[(i + 1) % count]);
    const std::vector<Vec2> inset = bevel > 0 ? Inset(outline, outward, bevel) : outline;

    const float front = -depth / 2, back = depth / 2;
    Outline shape;
    shape.points = inset;
    shape.filled = true;
    for (const auto& piece : shape.ConvexPieces(8)) {
        for (float z : {front, back}) {
            const Vec3 normal{0, 0, z < 0 ? -1.0f : 1.0f};
            std::vector<int> corners;
            for (Vec2 corner : piece)
                corners.push_back(make.Vertex({corner.x, corner.y, z}, normal, (corner - low) / span));
            for (size_t i = 1; i + 1 < corners.size(); ++i)
                make.Triangle(corners[0], corners[i], corners[i + 1], normal);
        }
    }

    float along = 0, total = 0;
    for (size_t i = 0; i < count; ++i)
        total += (outline[(i + 1) % count] - outline[i]).Length();
    for (size_t i = 0; i < count; ++i) {
        const size_t next = (i + 1) % count;
        // A gentle bend shares its normal with the side next to it.
        const auto normalAt = [&](size_t side, size_t other) {
            const Vec2 normal = TurnDegrees(outward[side], outward[other]) > SHARP_DEGREES
                                    ? outward[side]
                                    : (outward[side] + outward[other]).Normalized();
            return Vec3{normal.x, normal.y, 0};
        };
        const Vec3 start = normalAt(i, (i + count - 1) % count), end = normalAt(i, next);
        const float length = (outline[next] - outline[i]).Length();
        const float from = along / total, to = (along + length) / total;
        along += length;
        const Vec3 side{outward[i].x, outward[i].y, 0};
        const auto wall = [&](Vec2 at, float z, Vec3 normal, float u, float v) {
            return make.Vertex({at.x, at.y, z}, normal, {u, v});
        };
        const int a = wall(outline[i], front + bevel, start, from, 0.2f);
        const int b = wall(outline[i], back - bevel, start, from, 0.8f);
        const int c = wall(outline[next], back - bevel, end, to, 0.8f);
        const int d = wall(outline[next], front + bevel, end, to, 0.2f);
        make.Quad(a, b, c, d, side);
        if (!(bevel > 0))
            continue;
        for (const float z : {front, back}) {
            const Vec3 face{0, 0, z < 0 ? -1.0f : 1.0f};
            const float rim = z < 0 ? front + bevel : back - bevel, v = z < 0 ? 0 : 1;
            make.Quad(wall(inset[i], z, face, from, v), wall(outline[i], rim, start, from, 0.5f),
                      wall(outline[next], rim, end, to, 0.5f), wall(inset[next], z, face, to, v), side + face);
        }
    }
    return model;
}

}

Model Model::Extrusion(const std::vector<Vec2>& given, float depth, Ink ink, const std::string& part) {
    if (given.size() < 3)
        return {};
    std::vector<Vec2> outline = given;
    if (SignedArea(outline) < 0)
        std::ranges::reverse(outline);
    const size_t count = outline.size();
    std::vector<Vec2> outward(count);
    for (size_t i = 0; i < count; ++i)
        outward[i] = OutwardOf(outline[i], outline[(i + 1) % count]);

    // The faces are a bevel smaller than the outline, and slope out to the sides, so that the edges catch the light.
    Outline shape;
    shape.points = outline;
    const auto bounds = shape.Corners();
    const Vec2 span = Vec2::Max(bounds[1] - bounds[0], {1e-6f, 1e-6f});
    // A bevel that would fold the faces over at a sharp corner is made narrower, down to none.
    float bevel = std::min(depth * 0.25f, 0.04f * std::max(span.x, span.y));
    for (int attempt = 0; attempt < 4; ++attempt, bevel = attempt < 3 ? bevel / 2 : 0) {
        const std::vector<Vec2> inset = Inset(outline, outward, bevel);
        if (IsSimple(inset) && SignedArea(inset) > 0)
            break;
    }
    // Far away the outline keeps fewer of its corners, each level's within a share of its size of the outline's own,
    // and the faces the same bevel smaller where that leaves them whole.
    constexpr float WITHIN[Model::LEVELS + 1] = {0, 0.005f, 0.01f, 0.02f, 0.04f};
    const float size = std::max(span.x, span.y);
    std::vector<std::vector<Vec2>> forms{outline};
    for (int level = 1; level <= Model::LEVELS; ++level) {
        std::vector<Vec2> fewer = Simplified(outline, WITHIN[level] * size);
        if (bevel > 0 && fewer.size() < outline.size()) {
            std::vector<Vec2> out(fewer.size());
            for (size_t i = 0; i < fewer.size(); ++i)
                out[i] = OutwardOf(fewer[i], fewer[(i + 1) % fewer.size()]);
            const std::vector<Vec2> inset = Inset(fewer, out, bevel);
            if (!IsSimple(inset) || !(SignedArea(inset) > 0))
                fewer = forms.back();
        }
        forms.push_back(std::move(fewer));
    }
    Model model = ModelMaker::Leveled(
        [&](int level) { return Extruded(forms[size_t(level)], depth, bevel, ink, part, bounds[0], span); },
        [&](int level) { return forms[size_t(level)].size() < outline.size() ? WITHIN[level] * size : 0.0f; });
    // A form that is no coarser than the model is not one.
    if (model.Levels().back().Parts()[0].indices.size() >= model.Parts()[0].indices.size())
        model = model.WithoutLevels();

    // Of a convex outline the shape is convex too, its bevels sloping in from the sides to the faces, and holds a ball
    // about the outline's middle.
    for (size_t i = 0; i < count; ++i)
        if (Vec2::Cross(outline[(i + 1) % count] - outline[i], outline[(i + 2) % count] - outline[(i + 1) % count]) < 0)
            return model;
    Vec2 middle;
    for (const Vec2 point : outline)
        middle += point / float(count);
    return ModelMaker::Solid(model, {middle.x, middle.y, 0});
}

Model Model::Extrusion(const std::string& shapeName, float size, float depth, Ink ink, const std::string& part) {
    std::vector<Vec2> outline = Outline2D(shapeName);
    for (Vec2& point : outline)
        point *= size;
    return Extrusion(outline, depth, ink, part);
}

Model Model::Wheel(float diameter, float width, Ink tyre, Ink hub) {
    const float radius = diameter / 2, half = width / 2, round = std::min(half, radius) * 0.6f;
    const float hubRadius = diameter * 0.31f, hubHalf = width * 0.45f;
    const auto sides = [](int level) { return AtLevel(WHEEL_SIDES, level, LEAST_SIDES); };
    const auto steps = [](int level) { return AtLevel(RIM_STEPS, level, 1); };
    return ModelMaker::Leveled(
        [&](int level) {
            std::vector<Vec2> profile{{radius * 0.55f, -half}};
            Arc(profile, {radius - round, -half + round}, round, -90, 0, steps(level));
            Arc(profile, {radius - round, half - round}, round, 0, 90, steps(level));
            profile.push_back({radius * 0.55f, half});
            return TurnedProfile(profile, tyre, "tyre", true, sides(level))
                .With(TurnedProfile({{0, -hubHalf}, {hubRadius, -hubHalf}, {hubRadius, hubHalf}, {0, hubHalf}}, hub,
                                    "hub", false, sides(level)))
                .Turned({0, 0, 90});
        },
        [&](int level) {
            return ChordDeviation(radius, 360, WHEEL_SIDES, sides(level)) +
                   ChordDeviation(round, 90, RIM_STEPS, steps(level));
        });
}

Model Model::At(Vec3 offset) const {
    Model moved = *this;
    for (Vec3& position : moved.m_positions)
        position += offset;
    // A piece's shape lies about its pivot, so only the pivot moves.
    for (Piece& piece : moved.m_pieces)
        piece.pivot += offset;
    for (Part& part : moved.m_parts) {
        if (part.outlines)
            part.outlines->center += offset;
        if (part.holds)
            part.holds->center += offset;
    }
    for (Model& level : moved.m_levels)
        level = level.At(offset);
    return moved;
}

Model Model::Holding(const std::string& name, Ball ball) const {
    Model holding = *this;
    for (Part& part : holding.m_parts)
        if (part.name == name && part.holds)
            part.holds = ball;
    for (Model& level : holding.m_levels)
        level = level.Holding(name, ball);
    return holding;
}

Model Model::Turned(Vec3 degrees) const {
    const Quat turn = Quat::Euler(degrees);
    Model turned = *this;
    for (Vec3& position : turned.m_positions)
        position = turn * position;
    for (Vec3& normal : turned.m_normals)
        normal = turn * normal;
    for (Piece& piece : turned.m_pieces) {
        piece.pivot = turn * piece.pivot;
        piece.model = piece.model.Turned(degrees);
    }
    for (Part& part : turned.m_parts) {
        if (part.outlines)
            part.outlines->center = turn * part.outlines->center;
        if (part.holds)
            part.holds->center = turn * part.holds->center;
    }
    for (Model& level : turned.m_levels)
        level = level.Turned(degrees);
    return turned;
}

Model Model::Scaled(Vec3 factors) const {
    Model scaled = *this;
    for (Vec3& position : scaled.m_positions)
        position = position * factors;
    for (Vec3& normal : scaled.m_normals)
        normal = Vec3{normal.x / factors.x, normal.y / factors.y, normal.z / factors.z}.Normalized();
    if (factors.x * factors.y * factors.z < 0)
        for (Part& part : scaled.m_parts)
            for (size_t first = 0; first + 2 < part.indices.size(); first += 3)
                std::swap(part.indices[first + 1], part.indices[first + 2]);
    for (Piece& piece : scaled.m_pieces) {
        piece.pivot = piece.pivot * factors;
        piece.model = piece.model.Scaled(factors);
    }
    const float most = std::max({std::abs(factors.x), std::abs(factors.y), std::abs(factors.z)});
    for (Part& part : scaled.m_parts) {
        part.deviation *= most;
        if (part.outlines)
            part.outlines = Ball{part.outlines->center * factors, part.outlines->radius * most};
        // The ball held, stretched, holds the one of its least stretch.
        if (part.holds)
            part.holds =
                Ball{part.holds->center * factors,
                     part.holds->radius * std::min({std::abs(factors.x), std::abs(factors.y), std::abs(factors.z)})};
    }
    for (Model& level : scaled.m_levels)
        level = level.Scaled(factors);
    return scaled;
}

Model Model::With(const Model& other) const {
    Model joined = *this;
    const int base = int(m_positions.size());
    joined.m_positions.insert(joined.m_positions.end(), other.m_positions.begin(), other.m_positions.end());
    joined.m_normals.insert(joined.m_normals.end(), other.m_normals.begin(), other.m_normals.end());
    joined.m_uvs.insert(joined.m_uvs.end(), other.m_uvs.begin(), other.m_uvs.end());
    for (Part part : other.m_parts) {
        for (int& index : part.indices)
            index += base;
        joined.m_parts.push_back(std::move(part));
    }
    joined.m_pieces.insert(joined.m_pieces.end(), other.m_pieces.begin(), other.m_pieces.end());
    // Where only one has levels, the other is the same in each.
    joined.m_levels.clear();
    if (!m_levels.empty() || !other.m_levels.empty())
        for (int level = 0; level < LEVELS; ++level)
            joined.m_levels.push_back(ModelMaker::LevelOf(*this, level).With(ModelMaker::LevelOf(other, level)));
    return joined;
}

Model Model::Named(const std::string& part) const {
    Model named = *this;
    for (Part& each : named.m_parts)
        each.name = part;
    for (Piece& piece : named.m_pieces)
        piece.model = piece.model.Named(part);
    for (Model& level : named.m_levels)
        level = level.Named(part);
    return named;
}

Model Model::Painted(Ink ink) const {
    Model painted = *this;
    for (Part& each : painted.m_parts)
        each.ink = ink;
    for (Piece& piece : painted.m_pieces)
        piece.model = piece.model.Painted(ink);
    for (Model& level : painted.m_levels)
        level = level.Painted(ink);
    return painted;
}

Model Model::Inlaid() const {
    Model inlaid = *this;
    for (Part& each : inlaid.m_parts)
        each.outlined = false;
    for (Piece& piece : inlaid.m_pieces)
        piece.model = piece.model.Inlaid();
    for (Model& level : inlaid.m_levels)
        level = level.Inlaid();
    return inlaid;
}

Model Model::Mapped(Vec2 low, Vec2 high) const {
    Model mapped = *this;
    for (Vec2& uv : mapped.m_uvs)
        uv = {low.x + (high.x - low.x) * uv.x, low.y + (high.y - low.y) * uv.y};
    for (Piece& piece : mapped.m_pieces)
        piece.model = piece.model.Mapped(low, high);
    for (Model& level : mapped.m_levels)
        level = level.Mapped(low, high);
    return mapped;
}

Model Model::WithoutLevels() const {
    Model finest = *this;
    finest.m_levels.clear();
    return finest;
}

Model Model::AsPiece(const std::string& name, Vec3 pivot) const {
    Model holder;
    holder.m_pieces.push_back({name, pivot, At(-pivot)});
    return holder;
}

Model Model::Flat() const {
    Model flat = *this;
    flat.m_pieces.clear();
    for (const Piece& piece : m_pieces)
        flat = flat.With(piece.model.Flat().At(piece.pivot));
    return flat;
}

Bounds Model::LocalBounds() const {
    std::optional<Bounds> bounds;
    const auto include = [&](Vec3 point) {
        if (bounds)
            bounds->Include(point);
        else
            bounds = Bounds{point, {}};
    };
    for (const Vec3& position : m_positions)
        include(position);
    for (const Piece& piece : m_pieces)
        if (!piece.model.Parts().empty() || !piece.model.Pieces().empty()) {
            const Bounds inner = piece.model.LocalBounds();
            include(inner.Min() + piece.pivot);
            include(inner.Max() + piece.pivot);
        }
    return bounds.value_or(Bounds{});
}

Model Model::Only(const std::vector<std::string>& parts) const {
    Model kept;
    std::vector<int> moved(m_positions.size(), -1);
    for (const Part& part : m_parts) {
        if (std::ranges::find(parts, part.name) == parts.end())
            continue;
        Part copy = part;
        for (int& vertex : copy.indices) {
            int& to = moved[size_t(vertex)];
            if (to < 0) {
                to = int(kept.m_positions.size());
                kept.m_positions.push_back(m_positions[size_t(vertex)]);
                kept.m_normals.push_back(m_normals[size_t(vertex)]);
                kept.m_uvs.push_back(m_uvs[size_t(vertex)]);
            }
            vertex = to;
        }
        kept.m_parts.push_back(std::move(copy));
    }
    for (const Model& level : m_levels)
        kept.m_levels.push_back(level.Only(parts));
    for (const Piece& piece : m_pieces) {
        Model inner = piece.model.Only(parts);
        if (!inner.m_parts.empty() || !inner.m_pieces.empty())
            kept.m_pieces.push_back({piece.name, piece.pivot, std::move(inner)});
    }
    return kept;
}

Ref<Mesh> Model::MakeMesh() const {
    auto mesh = Make<Mesh>();
    for (size_t index = 0; index < m_positions.size(); ++index) {
        mesh->vertices.Add(m_positions[index]);
        mesh->normals.Add(m_normals[index]);
        mesh->uvs.Add(m_uvs[index]);
    }
    const std::vector<std::vector<size_t>> groups = MergedGroups();
    for (const Part& part : Merged())
        mesh->AddSubMesh(part.name, part.indices);
    const bool leveled = m_levels.size() == size_t(LEVELS) && std::ranges::all_of(m_levels, [&](const Model& level) {
                             return level.m_parts.size() == m_parts.size();
                         });
    if (!leveled)
        return mesh;

    // Each part that is coarser at some level is a section, in the order of its sub-mesh's triangles.
    std::vector<size_t> sectioned;
    for (size_t group = 0; group < groups.size(); ++group) {
        int first = mesh->subMeshes[int(group)].firstIndex;
        for (const size_t index : groups[group]) {
            const Part& part = m_parts[index];
            const int count = int(part.indices.size() / 3 * 3);
            const bool coarser =
                std::ranges::any_of(m_levels, [&](const Model& level) { return level.m_parts[index].deviation > 0; });
            if (coarser && count > 0) {
                const Ball ball = part.outlines ? *part.outlines : BallRound(m_positions, part.indices);
                const Ball held = part.holds.value_or(Ball{});
                mesh->sections.Add({int(group), first, count, ball.center, ball.radius, held.center, held.radius});
                sectioned.push_back(index);
            }
            first += count;
        }
    }
    if (sectioned.empty())
        return mesh;

    // A level's vertex that the mesh holds already, the same to the bit, is shared.
    using Key = std::array<uint32_t, 8>;
    const auto key = [](Vec3 position, Vec3 normal, Vec2 uv) {
        return Key{std::bit_cast<uint32_t>(position.x), std::bit_cast<uint32_t>(position.y),
                   std::bit_cast<uint32_t>(position.z), std::bit_cast<uint32_t>(normal.x),
                   std::bit_cast<uint32_t>(normal.y),   std::bit_cast<uint32_t>(normal.z),
                   std::bit_cast<uint32_t>(uv.x),       std::bit_cast<uint32_t>(uv.y)};
    };
    std::map<Key, int> known;
    for (size_t index = 0; index < m_positions.size(); ++index)
        known.try_emplace(key(m_positions[index], m_normals[index], m_uvs[index]), int(index));
    for (const Model& level : m_levels) {
        MeshLevel& coarser = mesh->levels.Add({});
        for (const size_t index : sectioned) {
            const Part& part = level.m_parts[index];
            const int count = int(part.indices.size() / 3 * 3);
            coarser.sections.Add({coarser.triangles.Count(), count, part.deviation});
            for (int corner = 0; corner < count; ++corner) {
                const size_t vertex = size_t(part.indices[size_t(corner)]);
                const auto [found, added] =
                    known.try_emplace(key(level.m_positions[vertex], level.m_normals[vertex], level.m_uvs[vertex]),
                                      mesh->vertices.Count());
                if (added) {
                    mesh->vertices.Add(level.m_positions[vertex]);
                    mesh->normals.Add(level.m_normals[vertex]);
                    mesh->uvs.Add(level.m_uvs[vertex]);
                }
                coarser.triangles.Add(found->second);
            }
        }
    }
    return mesh;
}

std::vector<std::vector<size_t>> Model::MergedGroups() const {
    std::vector<std::vector<size_t>> groups;
    for (size_t index = 0; index < m_parts.size(); ++index) {
        const Part& part = m_parts[index];
        auto same = std::ranges::find_if(groups, [&](const std::vector<size_t>& group) {
            const Part& first = m_parts[group.front()];
            return first.name == part.name && first.ink.rgb == part.ink.rgb && first.ink.alpha == part.ink.alpha;
        });
        if (same == groups.end())
            same = groups.insert(groups.end(), std::vector<size_t>{});
        same->push_back(index);
    }
    return groups;
}

std::vector<Model::Part> Model::Merged() const {
    std::vector<Part> merged;
    for (const std::vector<size_t>& group : MergedGroups()) {
        Part& joined = merged.emplace_back(Part{m_parts[group.front()].name, m_parts[group.front()].ink, {}});
        for (const size_t index : group) {
            const Part& part = m_parts[index];
            joined.indices.insert(joined.indices.end(), part.indices.begin(), part.indices.end());
            joined.deviation = std::max(joined.deviation, part.deviation);
        }
    }
    return merged;
}

namespace {

/// A closed convex shape of a model as the planes of its faces at each of its levels, and the box that they all
/// share: a point lies inside it at every level where it lies behind each plane.
struct ConvexShape {
    size_t part = 0;
    std::vector<Vec4> planes; ///< Normal of length 1, and its dot product with the face's points.
    Vec3 low, high;
};

}

Model Model::WithoutBuriedFaces() const {
    return WithoutFacesInside(*this, INFINITY, 0);
}

Model Model::WithoutHiddenFaces() const {
    return WithoutFacesInside(*this, INFINITY, 0, true);
}

Model Model::OutlineHull(float width) const {
    // The renderer sends of a hull's closed piece only its rim, found from balls inside it, which leave little of a
    // round shape's back faces; an open piece goes whole. So a round part's hull is left closed unless much of it lies
    // buried, as a lamp's half in a body does, but for its two coarsest levels: they are drawn where the shape is a few
    // dozen pixels across or less, and their corners, few and far out from the ball held, leave its rim little to hide,
    // while the faces buried in another shape, as a tree's balls of leaves lie in each other, never show.
    constexpr float ROUND = 0.5f, BURIED = 0.25f;
    return Hull(width).WithoutFacesInside(*this, ROUND, BURIED);
}

Model Model::WithoutFacesInside(const Model& solid, float round, float share, bool against) const {
    Model trimmed = *this;
    const auto formsOf = [&](size_t part) {
        std::vector<const Part*> forms{&solid.m_parts[part]};
        for (const Model& level : solid.m_levels)
            forms.push_back(&level.m_parts[part]);
        return forms;
    };
    const auto solidPositions = [&](size_t form) -> const std::vector<Vec3>& {
        return form == 0 ? solid.m_positions : solid.m_levels[form - 1].m_positions;
    };
    const auto positionsOf = [&](size_t form) -> const std::vector<Vec3>& {
        return form == 0 ? m_positions : m_levels[form - 1].m_positions;
    };
    const auto leveled = [](const Model& model) {
        return std::ranges::all_of(model.m_levels,
                                   [&](const Model& level) { return level.m_parts.size() == model.m_parts.size(); });
    };
    if (!leveled(*this) || !leveled(solid) || solid.m_parts.size() != m_parts.size() ||
        solid.m_levels.size() != m_levels.size())
        return trimmed;

    // A point counts as inside only where it lies that far in, so that the depth test never has to tell it apart.
    const Bounds bounds = solid.LocalBounds();
    const float margin = 1e-3f * std::max({bounds.size.x, bounds.size.y, bounds.size.z});
    std::vector<ConvexShape> shapes;
    for (size_t part = 0; part < solid.m_parts.size(); ++part) {
        if (!solid.m_parts[part].holds)
            continue;
        ConvexShape shape{part, {}, Vec3{-INFINITY, -INFINITY, -INFINITY}, Vec3{INFINITY, INFINITY, INFINITY}};
        std::map<std::array<int, 4>, bool> known;
        const std::vector<const Part*> forms = formsOf(part);
        for (size_t form = 0; form < forms.size(); ++form) {
            const std::vector<Vec3>& at = solidPositions(form);
            const std::vector<int>& indices = forms[form]->indices;
            if (indices.size() < 3)
                continue;
            Vec3 low = at[size_t(indices[0])], high = low;
            for (const int vertex : indices) {
                low = Vec3::Min(low, at[size_t(vertex)]);
                high = Vec3::Max(high, at[size_t(vertex)]);
            }
            shape.low = Vec3::Max(shape.low, low);
            shape.high = Vec3::Min(shape.high, high);
            for (size_t first = 0; first + 2 < indices.size(); first += 3) {
                const Vec3 a = at[size_t(indices[first])], b = at[size_t(indices[first + 1])],
                           c = at[size_t(indices[first + 2])];
                const Vec3 cross = Vec3::Cross(b - a, c - a);
                if (!(cross.Length() > 0))
                    continue;
                const Vec3 normal = cross.Normalized();
                const Vec4 plane{normal, Vec3::Dot(normal, a)};
                const std::array<int, 4> key{int(std::lround(plane.x * 1e5f)), int(std::lround(plane.y * 1e5f)),
                                             int(std::lround(plane.z * 1e5f)), int(std::lround(plane.w * 1e5f))};
                if (known.emplace(key, true).second)
                    shape.planes.push_back(plane);
            }
        }
        if (!shape.planes.empty())
            shapes.push_back(std::move(shape));
    }
    if (shapes.empty())
        return trimmed;

    // A face that lies on one of the shape's own, turned against it and within it, is hidden by the shape as one inside
    // it is: two shapes that meet face to face, as stripes laid end to end, hide each other's faces there. It must lie
    // there to within rounding, since the shape's face hides only what it holds.
    const float touch = 1e-6f * std::max({bounds.size.x, bounds.size.y, bounds.size.z});
    const auto againstFace = [&](const ConvexShape& shape, Vec3 a, Vec3 b, Vec3 c) {
        const Vec3 cross = Vec3::Cross(b - a, c - a);
        if (!(cross.Length() > 0))
            return false;
        const Vec3 facing = cross.Normalized();
        bool lies = false;
        for (const Vec3 point : {a, b, c})
            if (point.x < shape.low.x - touch || point.y < shape.low.y - touch || point.z < shape.low.z - touch ||
                point.x > shape.high.x + touch || point.y > shape.high.y + touch || point.z > shape.high.z + touch)
                return false;
        for (const Vec4& plane : shape.planes) {
            const Vec3 normal{plane.x, plane.y, plane.z};
            const float da = Vec3::Dot(normal, a) - plane.w, db = Vec3::Dot(normal, b) - plane.w,
                        dc = Vec3::Dot(normal, c) - plane.w;
            if (da > touch || db > touch || dc > touch)
                return false;
            lies |= Vec3::Dot(normal, facing) < -0.9999f && da > -touch && db > -touch && dc > -touch;
        }
        return lies;
    };
    const auto inside = [&](const ConvexShape& shape, Vec3 point) {
        if (point.x < shape.low.x + margin || point.y < shape.low.y + margin || point.z < shape.low.z + margin ||
            point.x > shape.high.x - margin || point.y > shape.high.y - margin || point.z > shape.high.z - margin)
            return false;
        for (const Vec4& plane : shape.planes)
            if (Vec3::Dot(Vec3{plane.x, plane.y, plane.z}, point) - plane.w > -margin)
                return false;
        return true;
    };
    for (size_t part = 0; part < m_parts.size(); ++part) {
        const Part& given = solid.m_parts[part];
        const bool isRound = given.holds && !given.indices.empty() &&
                             given.holds->radius >= round * BallRound(solid.m_positions, given.indices).radius;
        // A round part left closed at its own form is left so at each level but the two coarsest.
        bool closed = false;
        for (size_t form = 0; form <= m_levels.size(); ++form) {
            if (closed && form + 1 < m_levels.size())
                continue;
            Part& kept = form == 0 ? trimmed.m_parts[part] : trimmed.m_levels[form - 1].m_parts[part];
            const std::vector<Vec3>& at = positionsOf(form);
            std::vector<int> indices;
            indices.reserve(kept.indices.size());
            for (size_t first = 0; first + 2 < kept.indices.size(); first += 3) {
                const Vec3 a = at[size_t(kept.indices[first])], b = at[size_t(kept.indices[first + 1])],
                           c = at[size_t(kept.indices[first + 2])];
                const bool buried = std::ranges::any_of(shapes, [&](const ConvexShape& shape) {
                    return shape.part != part && ((inside(shape, a) && inside(shape, b) && inside(shape, c)) ||
                                                  (against && againstFace(shape, a, b, c)));
                });
                if (!buried)
                    indices.insert(indices.end(), kept.indices.begin() + std::ptrdiff_t(first),
                                   kept.indices.begin() + std::ptrdiff_t(first + 3));
            }
            if (form == 0 && isRound &&
                float(kept.indices.size() - indices.size()) < share * float(kept.indices.size())) {
                closed = true;
                continue;
            }
            // It takes its level by the ball round it whole, as its outline does.
            if (form == 0 && indices.size() < kept.indices.size() && !kept.outlines)
                kept.outlines = BallRound(m_positions, kept.indices);
            kept.indices = std::move(indices);
        }
    }
    return trimmed;
}

Model Model::Hull(float width) const {
    // Vertices at one place share the sum of their normals, so that the hull has no gaps along sharp edges.
    std::map<std::tuple<int, int, int>, Vec3> shared;
    const auto key = [](Vec3 at) {
        return std::tuple{int(std::lround(at.x * 1e4f)), int(std::lround(at.y * 1e4f)), int(std::lround(at.z * 1e4f))};
    };
    for (size_t index = 0; index < m_positions.size(); ++index)
        shared[key(m_positions[index])] += m_normals[index];
    Model hull = *this;
    hull.m_pieces.clear();
    for (Part& part : hull.m_parts) {
        if (!part.outlined)
            part.indices.clear();
        if (!part.outlines && !part.indices.empty())
            part.outlines = BallRound(m_positions, part.indices);
        // Drawn from behind, it hides nothing in front of what it outlines.
        part.holds.reset();
    }
    for (size_t index = 0; index < m_positions.size(); ++index) {
        const Vec3 out = shared[key(m_positions[index])].Normalized();
        // Out as far along the vertex's own normal as a plain push along it would be.
        const float square = std::max(Vec3::Dot(out, m_normals[index]), 0.5f);
        hull.m_positions[index] = m_positions[index] + out * (width / square);
        hull.m_normals[index] = out;
    }
    for (Model& level : hull.m_levels)
        level = level.Hull(width);
    return hull;
}

Ref<Material> ModelSurface(const std::string& name, Ink ink, FaceCull cull) {
    auto material = Material::Create({}, ink);
    material->name = name;
    material->shader = "Kit/Lit";
    material->solid = true;
    material->lit = true;
    material->cull = cull;
    return material;
}

Ref<Material> ModelOutline(Ink ink) {
    auto material = Material::Create({}, ink);
    material->name = "outline";
    material->shader = "Kit/Outline";
    material->solid = true;
    material->cull = FaceCull::Front;
    return material;
}

}
