#pragma once

// How the rigged child is made: its bones at rest, and a builder of skinned meshes in the tones of their vertices,
// which the child's body, face and parts share. Only rigged_child.h is for recipes.

#include "content/kit/characters/rigged_child.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

namespace Quorbel::Kit::ChildMaking {

using ChildRig::BONES;
constexpr int BONE_COUNT = int(std::size(BONES));
enum Bone {
    HIPS,
    SPINE,
    CHEST,
    NECK,
    HEAD,
    SHOULDER_L,
    ELBOW_L,
    HAND_L,
    SHOULDER_R,
    ELBOW_R,
    HAND_R,
    THIGH_L,
    KNEE_L,
    FOOT_L,
    THIGH_R,
    KNEE_R,
    FOOT_R
};
inline constexpr int PARENTS[] = {-1,         HIPS,    SPINE, CHEST,   NECK,   CHEST, SHOULDER_L, ELBOW_L, CHEST,
                                  SHOULDER_R, ELBOW_R, HIPS,  THIGH_L, KNEE_L, HIPS,  THIGH_R,    KNEE_R};
/// Where each bone is at rest, from the child's feet.
inline constexpr Vec3 JOINTS[] = {{0, 0.34f, 0},      {0, 0.42f, 0},      {0, 0.5f, 0},       {0, 0.56f, 0},
                                  {0, 0.6f, 0},       {0.15f, 0.52f, 0},  {0.2f, 0.4f, 0},    {0.225f, 0.3f, 0},
                                  {-0.15f, 0.52f, 0}, {-0.2f, 0.4f, 0},   {-0.225f, 0.3f, 0}, {0.075f, 0.3f, 0},
                                  {0.075f, 0.17f, 0}, {0.075f, 0.05f, 0}, {-0.075f, 0.3f, 0}, {-0.075f, 0.17f, 0},
                                  {-0.075f, 0.05f, 0}};
static_assert(std::size(PARENTS) == BONE_COUNT && std::size(JOINTS) == BONE_COUNT);

inline constexpr Vec3 HEAD_CENTER{0, 0.8f, 0};
constexpr Vec3 HEAD_RADII{0.27f, 0.25f, 0.25f};
constexpr Ink DARK = 0x3d2b33, MOUTH = 0x8c2f45, TONGUE = 0xff8a9a, WHITE = 0xffffff;
constexpr float PI = std::numbers::pi_v<float>;
/// Of the outlines, in the child's units: about as wide, to its height, as the pictures' rims.
constexpr float RIM = 0.007f;

using Weigh = std::function<BoneWeight(Vec3)>;

/// How far `point` lies from the segment from `a` to `b`, and from the triangle `a`, `b`, `c`.
float DistanceToSide(Vec3 point, Vec3 a, Vec3 b);
float DistanceToTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c);

BoneWeight Only(int bone);
/// Along a chain of bones, each holding the stretch to the next; a vertex near a joint is shared by the two bones.
Weigh Chain(std::vector<int> bones);

/// Collects one skinned mesh, every piece in the tones of its vertices.
class Builder {
public:
    explicit Builder(const std::string& name) : m_mesh(Make<SkinnedMesh>()) {
        m_mesh->name = name;
        for (int bone = 0; bone < BONE_COUNT; ++bone) {
            m_mesh->boneNames.Add(BONES[bone]);
            m_mesh->bindPoses.Add(Mat4::Compose(-JOINTS[bone]));
        }
    }

    int Vertex(Vec3 place, Ink ink, const BoneWeight& weight) {
        m_mesh->vertices.Add(place);
        m_mesh->colors.Add(Color(ink));
        m_mesh->boneWeights.Add(weight);
        return m_mesh->vertices.Count() - 1;
    }
    /// Wound so that its front faces away from `inside`.
    void Triangle(int a, int b, int c, Vec3 inside) { Wound(a, b, c, inside, m_mesh->triangles); }

    /// Rings of `around` vertices at the given centres, radii and sideways stretch; a radius of 0 closes an end.
    void Tube(const std::vector<Vec3>& centres, const std::vector<float>& radii, Ink ink, const Weigh& weigh,
              float depth = 1, int around = 16) {
        std::vector<std::vector<int>> rings;
        Vec3 before = Vec3::ZERO;
        for (size_t ring = 0; ring < centres.size(); ++ring) {
            const Vec3 ahead = centres[std::min(ring + 1, centres.size() - 1)] - centres[ring ? ring - 1 : 0];
            const Vec3 axis = ahead.SqrLength() > 0 ? ahead.Normalized() : Vec3::UP;
            Vec3 side = (Vec3::RIGHT - axis * Vec3::Dot(axis, Vec3::RIGHT)).Normalized();
            if (ring == 0 && side.SqrLength() == 0)
                side = (Vec3::UP - axis * Vec3::Dot(axis, Vec3::UP)).Normalized();
            // Where the tube turns through the way to the right, that side would shrink to nothing, a ring to a
            // point, or turn over, twisting the tube through itself: the ring takes the side of the one before.
            if (ring > 0 && Vec3::Dot(side, before) < 0.5f) {
                const Vec3 carried = (before - axis * Vec3::Dot(axis, before)).Normalized();
                if (carried.SqrLength() > 0)
                    side = carried;
            }
            before = side;
            const Vec3 front = Vec3::Cross(axis, side);
            std::vector<int> indices;
            for (int step = 0; step < around; ++step) {
                const float angle = 2 * PI * float(step) / float(around);
                const Vec3 place =
                    centres[ring] + (side * std::cos(angle) + front * (std::sin(angle) * depth)) * radii[ring];
                indices.push_back(Vertex(place, ink, weigh(place)));
            }
            rings.push_back(indices);
        }
        // Coarser, it has fewer vertices round it, of its own: every second, or fourth.
        float widest = 0;
        for (const float radius : radii)
            widest = std::max(widest, radius * std::max(depth, 1.0f));
        const int first = m_mesh->triangles.Count();
        const auto sides = [&](int every, PackedList<int>& out) {
            const std::vector<int> taken = Every(around, every);
            for (size_t ring = 0; ring + 1 < rings.size(); ++ring) {
                const Vec3 inside = (centres[ring] + centres[ring + 1]) / 2;
                for (size_t step = 0; step < taken.size(); ++step) {
                    const int at = taken[step], next = taken[(step + 1) % taken.size()];
                    Wound(rings[ring][at], rings[ring][next], rings[ring + 1][next], inside, out);
                    Wound(rings[ring][at], rings[ring + 1][next], rings[ring + 1][at], inside, out);
                }
            }
            return ChordDeviation(widest, around, every);
        };
        sides(1, m_mesh->triangles);
        Section(first, [&](int level, PackedList<int>& out) {
            if (level < FAR_LEVEL)
                return sides(level == 1 ? 2 : level == 2 ? 3 : 4, out);
            // Far away four or five vertices round and about half of its rings; a few pixels tall, where it lies
            // under the rest (see Under), a third of them, as many round, so that a limb is as wide from every side.
            return FarTube(rings, centres, widest, around, first, level > FAR_LEVEL && m_under ? 3 : 2,
                           std::max(1, around / 4), 4, out);
        });
    }

    /// A tube with round ends from `a` to `b`.
    void Capsule(Vec3 a, Vec3 b, float ra, float rb, Ink ink, const Weigh& weigh) {
        const Vec3 axis = (b - a).Normalized();
        std::vector<Vec3> centres;
        std::vector<float> radii;
        for (int step = 0; step <= 4; ++step) {
            const float angle = PI / 2 * (1 - float(step) / 4);
            centres.push_back(a - axis * (ra * std::sin(angle)));
            radii.push_back(ra * std::cos(angle) + 1e-4f);
        }
        for (int step = 0; step <= 4; ++step) {
            const float angle = PI / 2 * float(step) / 4;
            centres.push_back(b + axis * (rb * std::sin(angle)));
            radii.push_back(rb * std::cos(angle) + 1e-4f);
        }
        Tube(centres, radii, ink, weigh);
    }

    /// An egg: `keep(angle around from the front, angle down from the top)` may leave out the lower rows, for a cap.
    void Ellipsoid(Vec3 centre, Vec3 radii, Ink ink, const Weigh& weigh, const std::function<float(float)>& lowest = {},
                   int rows = 12, int around = 20) {
        std::vector<std::vector<int>> grid(size_t(rows + 1));
        for (int column = 0; column < around; ++column) {
            const float turn = 2 * PI * float(column) / float(around);
            const float bottom = lowest ? lowest(turn) : PI;
            for (int row = 0; row <= rows; ++row) {
                const float down = bottom * float(row) / float(rows);
                const Vec3 place = centre + Vec3{std::sin(turn) * std::sin(down) * radii.x, std::cos(down) * radii.y,
                                                 -std::cos(turn) * std::sin(down) * radii.z};
                grid[size_t(row)].push_back(Vertex(place, ink, weigh(place)));
            }
        }
        // Coarser, it has fewer of its own rows and columns.
        const float widest = std::max({radii.x, radii.y, radii.z});
        std::vector<float> bottoms;
        for (int column = 0; column < around; ++column)
            bottoms.push_back(lowest ? lowest(2 * PI * float(column) / float(around)) : PI);
        const float deepest = *std::ranges::max_element(bottoms);
        // Where its columns reach down unevenly, as a fringe does, a column left out lies off the faces between the
        // two beside it by as far as its rows lie above or below theirs, round the egg no farther than the arc.
        const auto uneven = [&](int everyColumn, int leastColumns) {
            const std::vector<int> columns = Every(around, everyColumn, false, leastColumns);
            float most = 0;
            for (size_t column = 0; column < columns.size(); ++column) {
                const int at = columns[column], next = columns[(column + 1) % columns.size()];
                const int span = (next - at + around) % around;
                for (int step = 1; step < span; ++step) {
                    const float share = float(step) / float(span);
                    const float between = bottoms[size_t(at)] * (1 - share) + bottoms[size_t(next)] * share;
                    most = std::max(most, std::abs(bottoms[size_t((at + step) % around)] - between));
                }
            }
            return widest * most;
        };
        // A face's middle lies in by the chords round and down together.
        const auto deviation = [&](int everyColumn, int everyRow, int leastColumns = 0, int leastRows = 0) {
            return ChordDeviation(widest, around, everyColumn, 1, false, leastColumns) +
                   uneven(everyColumn, leastColumns) +
                   ChordDeviation(widest, rows, everyRow, deepest / (2 * PI), true, leastRows);
        };
        // The first coarser form halves its columns, or its rows where that leaves it nearer the shape, as on a
        // long, low egg of a shoe: as many faces either way.
        const bool byRows = Every(rows, 2, true).size() <= size_t(rows) && deviation(1, 2) < deviation(2, 1);
        const int first = m_mesh->triangles.Count();
        const auto grid_ = [&](int everyColumn, int everyRow, PackedList<int>& out, int leastColumns = 0,
                               int leastRows = 0) {
            const std::vector<int> columns = Every(around, everyColumn, false, leastColumns),
                                   taken = Every(rows, everyRow, true, leastRows);
            for (size_t row = 0; row + 1 < taken.size(); ++row)
                for (size_t column = 0; column < columns.size(); ++column) {
                    const int at = columns[column], next = columns[(column + 1) % columns.size()];
                    const auto& upper = grid[size_t(taken[row])];
                    const auto& lower = grid[size_t(taken[row + 1])];
                    Wound(upper[at], upper[next], lower[next], centre, out);
                    Wound(upper[at], lower[next], lower[at], centre, out);
                }
            return deviation(everyColumn, everyRow, leastColumns, leastRows);
        };
        grid_(1, 1, m_mesh->triangles);
        Section(first, [&](int level, PackedList<int>& out) {
            if (level == 1)
                return byRows ? grid_(1, 2, out) : grid_(2, 1, out);
            if (level < FAR_LEVEL)
                return grid_(level == 2 ? 2 : 4, 2, out);
            // A few pixels tall, a detail laid on the shapes before it is left out, as far off as it stands out of
            // them.
            if (level > FAR_LEVEL && m_details)
                return OffTheRest(first);
            // Far away, six to eight columns and three rows: as much as a shape a few pixels across shows. A
            // seventh of the columns takes the hair's fringe where its locks are level with it. A few pixels tall,
            // an egg under the rest (see Under) keeps four columns in two rows, and any other stays so.
            const float chords = level > FAR_LEVEL && m_under
                                     ? grid_((around + 3) / 4, std::max(1, rows / 2), out, 4, 2)
                                     : grid_(std::max(4, around / 7), std::max(2, (rows + 2) / 3), out);
            return std::max(chords, Farthest(first, out));
        });
    }

    /// The shapes built while `details` holds are laid on those built before them, as the ears on the head: the
    /// coarsest level leaves them out.
    void Details(bool details) { m_details = details; }
    /// The shapes of this mesh lie under all that is laid over the child, or are laid over nothing, as the body's
    /// are: their coarsest level may cut into them further. The shapes laid over others, as clothes, shoes and hair,
    /// keep their far form there, since cut in deeper, by as little as a pixel, they would show what lies under them
    /// in its own colour.
    void Under() { m_under = true; }

    /// What is built from here on has no outline: the marks of the face, which are a sub-mesh of their own, "marks".
    void EndOutline() { m_outlined = m_mesh->triangles.Count(); }

    /// With an outline `rim` wide, as the pictures have: the shape again, pushed out along its normals, in a darker
    /// tone of each part, seen from behind. The outline of each shape that has coarser levels has them too, and takes
    /// them as the shape does.
    Ref<SkinnedMesh> Done(float rim = 0) {
        m_mesh->RecalculateNormals();
        SkinnedMesh& mesh = *m_mesh;
        const int outlined = m_outlined < 0 ? mesh.triangles.Count() : m_outlined;
        if (outlined > 0 && outlined < mesh.triangles.Count()) {
            mesh.subMeshes.Add({"", 0, outlined});
            mesh.subMeshes.Add({"marks", outlined, mesh.triangles.Count() - outlined});
        }
        if (rim <= 0)
            return m_mesh;
        std::vector<int> hull(size_t(mesh.vertices.Count()), -1);
        std::vector<int> indices;
        for (int index = 0; index < outlined; ++index) {
            const int vertex = mesh.triangles[index];
            if (hull[size_t(vertex)] < 0) {
                const Vec3 normal = mesh.normals[vertex];
                hull[size_t(vertex)] = mesh.vertices.Count();
                mesh.vertices.Add(mesh.vertices[vertex] + normal * rim);
                mesh.normals.Add(normal);
                mesh.colors.Add(Color(Ink(mesh.colors[vertex]).Mixed(0x6b4a5c, 0.4f).Darker(0.12f)));
                mesh.boneWeights.Add(mesh.boneWeights[vertex]);
            }
            indices.push_back(hull[size_t(vertex)]);
        }
        const int start = mesh.triangles.Count();
        mesh.AddSubMesh("outline", indices);
        // The coarser shapes name only vertices of the shape's own, so each has its place on the hull.
        const int shapes = mesh.sections.Count();
        for (int section = 0; section < shapes; ++section) {
            MeshSection outline = mesh.sections[section];
            if (outline.firstIndex + outline.indexCount > outlined)
                break;
            outline.subMesh = mesh.SubMeshCount() - 1;
            outline.firstIndex += start;
            mesh.sections.Add(outline);
            for (MeshLevel& level : mesh.levels) {
                SectionLevel coarser = level.sections[section];
                const int from = coarser.firstIndex;
                coarser.firstIndex = level.triangles.Count();
                for (int index = from; index < from + coarser.indexCount; ++index)
                    level.triangles.Add(hull[size_t(level.triangles[index])]);
                level.sections.Add(coarser);
            }
        }
        return m_mesh;
    }
    SkinnedMesh& Mesh() { return *m_mesh; }

private:
    /// How many coarser forms a shape has, each with fewer of its own vertices, so that the bones and the face's shapes
    /// move them as they move the rest. From FAR_LEVEL on they are for a child far away: fewer rings as well as fewer
    /// vertices round each; the last, for one a few pixels tall on the screen, fewer still, and the details left out.
    static constexpr int LEVELS = 5, FAR_LEVEL = 4;

    /// A tube's far form: `every` vertex round, never fewer than `leastRound`, and about one in `share` of its rings,
    /// the first and last always, left out one at a time where that moves its profile least. Its deviation is how far a
    /// ring left out lies from the sides between the two kept round it, with the chords round added, or more where a
    /// vertex lies farther.
    float FarTube(const std::vector<std::vector<int>>& rings, const std::vector<Vec3>& centres, float widest,
                  int around, int first, int share, int every, int leastRound, PackedList<int>& out) const {
        const List<Vec3>& v = m_mesh->vertices;
        std::vector<size_t> kept(rings.size());
        for (size_t ring = 0; ring < rings.size(); ++ring)
            kept[ring] = ring;
        // How far the rings between two kept ones lie from the sides that join those.
        const auto between = [&](size_t from, size_t to) {
            float most = 0;
            for (size_t ring = from + 1; ring < to; ++ring)
                for (int step = 0; step < around; ++step)
                    most = std::max(most, DistanceToSide(v[rings[ring][size_t(step)]], v[rings[from][size_t(step)]],
                                                         v[rings[to][size_t(step)]]));
            return most;
        };
        const size_t wanted = std::max<size_t>(2, (rings.size() + size_t(share)) / size_t(share));
        while (kept.size() > wanted) {
            size_t best = 0;
            float least = INFINITY;
            for (size_t at = 1; at + 1 < kept.size(); ++at)
                if (const float off = between(kept[at - 1], kept[at + 1]); off < least)
                    least = off, best = at;
            if (best == 0)
                break;
            kept.erase(kept.begin() + std::ptrdiff_t(best));
        }
        float profile = 0;
        for (size_t at = 0; at + 1 < kept.size(); ++at)
            profile = std::max(profile, between(kept[at], kept[at + 1]));
        const std::vector<int> taken = Every(around, every, false, leastRound);
        for (size_t at = 0; at + 1 < kept.size(); ++at) {
            const std::vector<int>&lower = rings[kept[at]], &upper = rings[kept[at + 1]];
            const Vec3 inside = (centres[kept[at]] + centres[kept[at + 1]]) / 2;
            for (size_t step = 0; step < taken.size(); ++step) {
                const size_t from = size_t(taken[step]), to = size_t(taken[(step + 1) % taken.size()]);
                Wound(lower[from], lower[to], upper[to], inside, out);
                Wound(lower[from], upper[to], upper[from], inside, out);
            }
        }
        return std::max(profile + ChordDeviation(widest, around, every, 1, false, leastRound), Farthest(first, out));
    }

    /// How far the vertices of the shape's own triangles, from `first` on, lie at most from the triangles of the mesh
    /// before them: as far off as leaving the shape out lies.
    float OffTheRest(int first) const {
        PackedList<int> before;
        for (int index = 0; index < first; ++index)
            before.Add(m_mesh->triangles[index]);
        return Farthest(first, before);
    }

    /// How far the vertices of the shape's own triangles, from `first` on, lie at most from the coarser ones.
    float Farthest(int first, const PackedList<int>& coarser) const {
        const List<Vec3>& v = m_mesh->vertices;
        std::vector<uint8_t> seen(size_t(v.Count()));
        float most = 0;
        for (int index = first; index < m_mesh->triangles.Count(); ++index) {
            const int vertex = m_mesh->triangles[index];
            if (std::exchange(seen[size_t(vertex)], 1))
                continue;
            float nearest = INFINITY;
            for (int at = 0; at + 2 < coarser.Count(); at += 3)
                nearest = std::min(
                    nearest, DistanceToTriangle(v[vertex], v[coarser[at]], v[coarser[at + 1]], v[coarser[at + 2]]));
            most = std::max(most, nearest);
        }
        return most;
    }

    void Wound(int a, int b, int c, Vec3 inside, PackedList<int>& out) const {
        const List<Vec3>& v = m_mesh->vertices;
        const Vec3 face = Vec3::Cross(v[b] - v[a], v[c] - v[a]);
        if (Vec3::Dot(face, (v[a] + v[b] + v[c]) / 3 - inside) < 0)
            std::swap(b, c);
        out.Add(a);
        out.Add(b);
        out.Add(c);
    }

    /// Of `count` steps round a ring, every `every`th, never fewer than `least` (six where none is given); or of
    /// `count` rows of an arc, every `every`th and the last, never fewer than three.
    static std::vector<int> Every(int count, int every, bool arc = false, int least = 0) {
        while (every > 1 && (count + every - 1) / every < (least > 0 ? least : arc ? 3 : 6))
            --every;
        std::vector<int> taken;
        for (int at = 0; at < count; at += every)
            taken.push_back(at);
        if (arc)
            taken.push_back(count);
        return taken;
    }
    /// How far at most the chords of a ring of `count` steps, `every` of them joined, lie in from it; `turn` is the
    /// share of a whole turn that the steps span.
    static float ChordDeviation(float radius, int count, int every, float turn = 1, bool arc = false, int least = 0) {
        const std::vector<int> taken = Every(count, every, arc, least);
        int widest = 0;
        for (size_t step = 0; step + (arc ? 1 : 0) < taken.size(); ++step)
            widest = std::max(widest, (step + 1 < taken.size() ? taken[step + 1] : count) - taken[step]);
        return widest <= 1 ? 0 : radius * (1 - std::cos(PI * turn * float(widest) / float(count)));
    }

    /// Makes the triangles from `first` on, one shape, a section of the mesh, whose coarser levels `coarser` adds
    /// to a list, giving their deviation. A level no coarser than the one before is the same again.
    void Section(int first, const std::function<float(int, PackedList<int>&)>& coarser) {
        SkinnedMesh& mesh = *m_mesh;
        const int count = mesh.triangles.Count() - first;
        if (count <= 0 || (m_outlined >= 0 && first >= m_outlined))
            return;
        std::vector<PackedList<int>> made(LEVELS);
        std::vector<float> deviations(LEVELS);
        for (int level = 1; level <= LEVELS; ++level)
            deviations[size_t(level - 1)] = coarser(level, made[size_t(level - 1)]);
        if (made.front().Count() >= count)
            return;
        Bounds bounds{mesh.vertices[mesh.triangles[first]], {}};
        for (int index = first; index < first + count; ++index)
            bounds.Include(mesh.vertices[mesh.triangles[index]]);
        mesh.sections.Add({0, first, count, bounds.center, bounds.size.Length() / 2});
        while (mesh.levels.Count() < LEVELS)
            mesh.levels.Add({});
        for (int level = 0; level < LEVELS; ++level) {
            MeshLevel& into = mesh.levels[level];
            into.sections.Add({into.triangles.Count(), made[size_t(level)].Count(), deviations[size_t(level)]});
            for (const int index : made[size_t(level)])
                into.triangles.Add(index);
        }
    }

    Ref<SkinnedMesh> m_mesh;
    int m_outlined = -1;
    bool m_details = false, m_under = false;
};

/// The trunk's bones, from the hips up.
extern const Weigh TORSO;
void Arms(Builder& builder, Ink ink, float radius, float reach);
void Legs(Builder& builder, Ink ink, float radius, float reach);
/// The trunk as a stack of rings from `low` to `high`, `grow` beyond the skin.
void Trunk(Builder& builder, Ink ink, float low, float high, float grow, bool closeTop = false);
/// A little white star on the front of the trunk, as the shirts of the pictures have.
void Star(Builder& builder, float y, float radius);

Ref<SkinnedMesh> FaceMesh(const ChildLooks& looks);
Ref<SkinnedMesh> GumMesh();
Ref<SkinnedMesh> TongueMesh();
Ref<SkinnedMesh> BrowMesh(Ink hair);

}
