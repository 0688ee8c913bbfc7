#pragma once

// How the rigged child is made: its bones at rest, and a builder of skinned meshes in the tones of their vertices,
// which the child's body, face and parts share. Only rigged_child.h is for recipes.

#include "content/kit/characters/rigged_child.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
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
    void Triangle(int a, int b, int c, Vec3 inside) {
        const List<Vec3>& v = m_mesh->vertices;
        const Vec3 face = Vec3::Cross(v[b] - v[a], v[c] - v[a]);
        if (Vec3::Dot(face, (v[a] + v[b] + v[c]) / 3 - inside) < 0)
            std::swap(b, c);
        m_mesh->triangles.AddAll({a, b, c});
    }

    /// Rings of `around` vertices at the given centres, radii and sideways stretch; a radius of 0 closes an end.
    void Tube(const std::vector<Vec3>& centres, const std::vector<float>& radii, Ink ink, const Weigh& weigh,
              float depth = 1, int around = 16) {
        std::vector<std::vector<int>> rings;
        for (size_t ring = 0; ring < centres.size(); ++ring) {
            const Vec3 ahead = centres[std::min(ring + 1, centres.size() - 1)] - centres[ring ? ring - 1 : 0];
            const Vec3 axis = ahead.SqrLength() > 0 ? ahead.Normalized() : Vec3::UP;
            const Vec3 side = (Vec3::RIGHT - axis * Vec3::Dot(axis, Vec3::RIGHT)).Normalized();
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
        for (size_t ring = 0; ring + 1 < rings.size(); ++ring) {
            const Vec3 inside = (centres[ring] + centres[ring + 1]) / 2;
            for (int step = 0; step < around; ++step) {
                const int next = (step + 1) % around;
                Triangle(rings[ring][step], rings[ring][next], rings[ring + 1][next], inside);
                Triangle(rings[ring][step], rings[ring + 1][next], rings[ring + 1][step], inside);
            }
        }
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
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < around; ++column) {
                const int next = (column + 1) % around;
                const auto& upper = grid[size_t(row)];
                const auto& lower = grid[size_t(row + 1)];
                Triangle(upper[column], upper[next], lower[next], centre);
                Triangle(upper[column], lower[next], lower[column], centre);
            }
    }

    /// What is built from here on has no outline: the marks of the face.
    void EndOutline() { m_outlined = m_mesh->triangles.Count(); }

    /// With an outline `rim` wide, as the pictures have: the shape again, pushed out along its normals, in a darker
    /// tone of each part, seen from behind.
    Ref<SkinnedMesh> Done(float rim = 0) {
        m_mesh->RecalculateNormals();
        if (rim <= 0)
            return m_mesh;
        SkinnedMesh& mesh = *m_mesh;
        const int outlined = m_outlined < 0 ? mesh.triangles.Count() : m_outlined;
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
        mesh.AddSubMesh("outline", indices);
        return m_mesh;
    }
    SkinnedMesh& Mesh() { return *m_mesh; }

private:
    Ref<SkinnedMesh> m_mesh;
    int m_outlined = -1;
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
