#include "content/kit/characters/rigged_child.h"

#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace Quorbel::Kit {
namespace {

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
constexpr int PARENTS[] = {-1,         HIPS,    SPINE, CHEST,   NECK,   CHEST, SHOULDER_L, ELBOW_L, CHEST,
                           SHOULDER_R, ELBOW_R, HIPS,  THIGH_L, KNEE_L, HIPS,  THIGH_R,    KNEE_R};
/// Where each bone is at rest, from the child's feet.
constexpr Vec3 JOINTS[] = {{0, 0.34f, 0},      {0, 0.42f, 0},      {0, 0.5f, 0},       {0, 0.56f, 0},
                           {0, 0.6f, 0},       {0.15f, 0.52f, 0},  {0.2f, 0.4f, 0},    {0.225f, 0.3f, 0},
                           {-0.15f, 0.52f, 0}, {-0.2f, 0.4f, 0},   {-0.225f, 0.3f, 0}, {0.075f, 0.3f, 0},
                           {0.075f, 0.17f, 0}, {0.075f, 0.05f, 0}, {-0.075f, 0.3f, 0}, {-0.075f, 0.17f, 0},
                           {-0.075f, 0.05f, 0}};
static_assert(std::size(PARENTS) == BONE_COUNT && std::size(JOINTS) == BONE_COUNT);

constexpr Vec3 HEAD_CENTER{0, 0.8f, 0};
constexpr Vec3 HEAD_RADII{0.27f, 0.25f, 0.25f};
constexpr Ink DARK = 0x3d2b33, MOUTH = 0x8c2f45, TONGUE = 0xff8a9a, WHITE = 0xffffff;
constexpr float PI = std::numbers::pi_v<float>;
/// Of the outlines, in the child's units: about as wide, to its height, as the pictures' rims.
constexpr float RIM = 0.007f;

using Weigh = std::function<BoneWeight(Vec3)>;

BoneWeight Only(int bone) {
    return {bone, 0, 0, 0, 1, 0, 0, 0};
}

/// Along a chain of bones, each holding the stretch to the next; a vertex near a joint is shared by the two bones.
Weigh Chain(std::vector<int> bones) {
    return [bones](Vec3 point) {
        float best = 1e9f;
        BoneWeight weight = Only(bones.back());
        for (size_t index = 0; index + 1 < bones.size(); ++index) {
            const Vec3 a = JOINTS[bones[index]], b = JOINTS[bones[index + 1]];
            const Vec3 along = b - a;
            const float s = std::clamp(Vec3::Dot(point - a, along) / along.SqrLength(), 0.0f, 1.2f);
            const float distance = Vec3::Distance(point, a + along * std::min(s, 1.0f));
            if (distance >= best - 1e-6f)
                continue;
            best = distance;
            const bool last = index + 2 == bones.size();
            if (s > 1 && last)
                weight = Only(bones.back());
            else if (s > 0.75f)
                weight = {bones[index], bones[index + 1], 0, 0, 1 - (s - 0.75f) * 2, (s - 0.75f) * 2, 0, 0};
            else if (s < 0.25f && index > 0)
                weight = {bones[index], bones[index - 1], 0, 0, 0.5f + s * 2, 0.5f - s * 2, 0, 0};
            else
                weight = Only(bones[index]);
        }
        return weight;
    };
}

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

// The face: flat marks on the front of the head, each a band between an upper and a lower edge across its width.
// Face units run from -1 to 1 across the head's front.

/// Where a point of the face lies on the head, a little above its skin.
Vec3 OnHead(float u, float v, float lift) {
    const float w = std::sqrt(std::max(1 - u * u - v * v, 0.0f));
    return HEAD_CENTER + Vec3{HEAD_RADII.x * u, HEAD_RADII.y * v, -HEAD_RADII.z * w} * (1 + lift);
}

struct Band {
    std::vector<Vec2> upper, lower; ///< In face units, left to right.
};
constexpr int COLUMNS = 11;

float Across(int column) {
    return -1 + 2 * float(column) / float(COLUMNS - 1);
}

/// How an eye looks: open, or shut along a curve that bends down (asleep) or up (laughing).
struct EyeLook {
    float open = 1, bend = -1, width = 1, height = 1, dx = 0, dy = 0, droop = 0;
};
/// How the mouth looks.
struct MouthLook {
    float open = 0, wide = 0, round = 0, up = 0, down = 0, dx = 0, dy = 0, pout = 0;
};
struct BrowLook {
    float dy = 0, inner = 0;
};
struct FaceLook {
    EyeLook right, left; // the child's own: right is on the left of the screen
    MouthLook mouth;
};

constexpr float EYE_X = 0.36f, EYE_Y = -0.02f, EYE_HALF_WIDTH = 0.105f, EYE_HALF_HEIGHT = 0.135f;
constexpr float MOUTH_Y = -0.43f, MOUTH_HALF_WIDTH = 0.15f;

Band EyeBand(const EyeLook& look, float side) {
    Band band;
    const float cx = side * EYE_X + look.dx, cy = EYE_Y + look.dy;
    for (int column = 0; column < COLUMNS; ++column) {
        const float t = Across(column);
        const float x = cx + t * EYE_HALF_WIDTH * look.width * (1.15f - 0.15f * look.open);
        const float round = std::sqrt(std::max(1 - t * t, 0.0f));
        const float outer = (t * side + 1) / 2; // 0 at the inner corner, 1 at the outer one
        const float openTop = cy + EYE_HALF_HEIGHT * look.height * round * (1 - look.droop * outer * 0.6f);
        const float openBottom = cy - EYE_HALF_HEIGHT * look.height * round;
        const float line = cy + look.bend * 0.06f * (1 - t * t) - look.bend * 0.02f;
        const float thick = 0.024f * (1 - 0.6f * t * t);
        band.upper.push_back({x, std::lerp(line + thick, openTop, look.open)});
        band.lower.push_back({x, std::lerp(line - thick, openBottom, look.open)});
    }
    return band;
}

/// A round spot that shrinks away as the eye shuts.
Band Glint(const EyeLook& look, float side, Vec2 offset, float radius) {
    Band band;
    const Vec2 centre{side * EYE_X + look.dx + offset.x * EYE_HALF_WIDTH * look.width,
                      EYE_Y + look.dy + offset.y * EYE_HALF_HEIGHT * look.height};
    const float r = radius * look.open * std::min(look.width, look.height);
    for (int column = 0; column < COLUMNS; ++column) {
        const float t = Across(column), round = std::sqrt(std::max(1 - t * t, 0.0f));
        band.upper.push_back({centre.x + t * r, centre.y + round * r});
        band.lower.push_back({centre.x + t * r, centre.y - round * r});
    }
    return band;
}

float MouthHalfWidth(const MouthLook& look) {
    return MOUTH_HALF_WIDTH * (1 + 0.35f * look.wide - 0.45f * look.round - 0.3f * look.pout);
}

Band MouthBand(const MouthLook& look) {
    Band band;
    const float half = MouthHalfWidth(look);
    for (int column = 0; column < COLUMNS; ++column) {
        const float t = Across(column), middle = 1 - t * t, round = std::sqrt(std::max(middle, 0.0f));
        const float x = look.dx + t * half;
        const float line = MOUTH_Y + look.dy + (look.up - look.down) * 0.08f * t * t - look.up * 0.02f +
                           look.down * 0.03f - look.dx * 0.25f * t;
        const float top =
            line + 0.014f + look.open * 0.02f * middle + look.round * 0.05f * round + look.pout * 0.02f * round;
        const float bottom = line - 0.014f - look.open * 0.2f * std::pow(std::max(middle, 0.0f), 0.7f) -
                             look.round * 0.08f * round - look.wide * 0.025f * middle - look.pout * 0.02f * round;
        band.upper.push_back({x, top});
        band.lower.push_back({x, bottom});
    }
    return band;
}

/// Part of the open mouth, from a share of the way down to its bottom: the tongue lies low in it.
Band InsideMouth(const MouthLook& look, float from, float to, float narrow) {
    const Band mouth = MouthBand(look);
    Band band;
    for (int column = 0; column < COLUMNS; ++column) {
        const float t = Across(column) * narrow;
        const int at = int(std::lround((t + 1) / 2 * float(COLUMNS - 1)));
        const float top = mouth.upper[size_t(at)].y, bottom = mouth.lower[size_t(at)].y;
        const float x = mouth.upper[size_t(at)].x;
        band.upper.push_back({x, std::lerp(top, bottom, from)});
        band.lower.push_back({x, std::lerp(top, bottom, to)});
    }
    return band;
}

Band BrowBand(const BrowLook& look, float side) {
    Band band;
    for (int column = 0; column < COLUMNS; ++column) {
        const float t = Across(column);
        const float inner = (1 - t * side) / 2; // 1 at the inner end
        const float y = 0.25f + look.dy + 0.03f * (1 - t * t) + look.inner * 0.07f * inner * inner;
        const float thick = 0.022f * (1 - 0.5f * t * t);
        band.upper.push_back({side * EYE_X + t * 0.1f, y + thick});
        band.lower.push_back({side * EYE_X + t * 0.1f, y - thick});
    }
    return band;
}

/// The vertices and triangles of bands at rest; their shapes are the same bands in other looks.
class Marks {
public:
    explicit Marks(Builder& builder) : m_builder(builder) {}

    void Add(const Band& band, Ink ink, float lift) {
        const int first = m_builder.Mesh().vertices.Count();
        for (size_t column = 0; column < band.upper.size(); ++column) {
            m_builder.Vertex(OnHead(band.upper[column].x, band.upper[column].y, lift), ink, Only(HEAD));
            m_builder.Vertex(OnHead(band.lower[column].x, band.lower[column].y, lift), ink, Only(HEAD));
        }
        for (int column = 0; column + 1 < int(band.upper.size()); ++column) {
            const int a = first + column * 2;
            m_builder.Triangle(a + 1, a, a + 2, HEAD_CENTER);
            m_builder.Triangle(a + 1, a + 2, a + 3, HEAD_CENTER);
        }
        m_lifts.push_back(lift);
        m_firsts.push_back(first);
    }

    /// A blend shape that takes every band to its look in `bands`, in the order they were added.
    void Shape(const std::string& name, const std::vector<Band>& bands) { ShapeFrom(name, {}, bands); }
    /// The same, as a change from the looks in `from` rather than from rest: for a shape that is used with another.
    void ShapeFrom(const std::string& name, const std::vector<Band>& from, const std::vector<Band>& bands) {
        BlendShape shape{name, {}, {}, {}};
        SkinnedMesh& mesh = m_builder.Mesh();
        for (size_t index = 0; index < bands.size(); ++index) {
            const Band& band = bands[index];
            for (size_t column = 0; column < band.upper.size(); ++column)
                for (int edge = 0; edge < 2; ++edge) {
                    const Vec2 point = edge == 0 ? band.upper[column] : band.lower[column];
                    const int vertex = m_firsts[index] + int(column) * 2 + edge;
                    const Vec2 base = from.empty() ? Vec2{}
                                      : edge == 0  ? from[index].upper[column]
                                                   : from[index].lower[column];
                    const Vec3 start = from.empty() ? mesh.vertices[vertex] : OnHead(base.x, base.y, m_lifts[index]);
                    const Vec3 offset = OnHead(point.x, point.y, m_lifts[index]) - start;
                    if (offset.SqrLength() > 1e-12f) {
                        shape.indices.Add(vertex);
                        shape.offsets.Add(offset);
                    }
                }
        }
        mesh.blendShapes.Add(shape);
    }

private:
    Builder& m_builder;
    std::vector<float> m_lifts;
    std::vector<int> m_firsts;
};

constexpr Vec2 GLINT_BIG{-0.28f, 0.38f}, GLINT_SMALL{0.34f, -0.4f};
constexpr float SKIN_LIFT = 0.004f, MARK_LIFT = 0.009f, TOP_LIFT = 0.015f;

std::vector<Band> FaceBands(const FaceLook& look) {
    return {EyeBand(look.right, -1),
            EyeBand(look.left, 1),
            Glint(look.right, -1, GLINT_BIG, 0.04f),
            Glint(look.left, 1, GLINT_BIG, 0.04f),
            Glint(look.right, -1, GLINT_SMALL, 0.018f),
            Glint(look.left, 1, GLINT_SMALL, 0.018f),
            MouthBand(look.mouth)};
}

/// Each face shape by name, as the change it makes to the resting face.
struct FaceShape {
    const char* name;
    std::function<void(FaceLook&)> change;
};

void BothEyes(FaceLook& look, const std::function<void(EyeLook&)>& change) {
    change(look.right);
    change(look.left);
}

const std::vector<FaceShape>& FaceShapeList() {
    static const std::vector<FaceShape> shapes = {
        {"e_smile_00", [](FaceLook& l) { BothEyes(l, [](EyeLook& e) { e.open = 0, e.bend = 1; }); }},
        {"e_smileR_00", [](FaceLook& l) { l.right.open = 0, l.right.bend = 1; }},
        {"e_smileL_00", [](FaceLook& l) { l.left.open = 0, l.left.bend = 1; }},
        {"e_sad_00", [](FaceLook& l) { BothEyes(l, [](EyeLook& e) { e.droop = 1, e.height = 0.85f; }); }},
        {"e_sadR_00", [](FaceLook& l) { l.right.droop = 1; }},
        {"e_sadL_00", [](FaceLook& l) { l.left.droop = 1; }},
        {"e_wide_00", [](FaceLook& l) { BothEyes(l, [](EyeLook& e) { e.width = 1.2f, e.height = 1.25f; }); }},
        {"e_narrow_00", [](FaceLook& l) { BothEyes(l, [](EyeLook& e) { e.height = 0.5f; }); }},
        {"e_lookR_00", [](FaceLook& l) { BothEyes(l, [](EyeLook& e) { e.dx = -0.05f; }); }},
        {"e_lookL_00", [](FaceLook& l) { BothEyes(l, [](EyeLook& e) { e.dx = 0.05f; }); }},
        {"e_lookup_00", [](FaceLook& l) { BothEyes(l, [](EyeLook& e) { e.dy = 0.04f; }); }},
        {"e_lookdown_00", [](FaceLook& l) { BothEyes(l, [](EyeLook& e) { e.dy = -0.04f; }); }},
        {"e_angry_00", [](FaceLook& l) { BothEyes(l, [](EyeLook& e) { e.droop = -0.8f, e.height = 0.8f; }); }},
        {"e_sleepy_00", [](FaceLook& l) { BothEyes(l, [](EyeLook& e) { e.open = 0.45f; }); }},
        {"e_blinkR_00", [](FaceLook& l) { l.right.open = 0; }},
        {"e_blinkL_00", [](FaceLook& l) { l.left.open = 0; }},
        {"e_small_00", [](FaceLook& l) { BothEyes(l, [](EyeLook& e) { e.width = 0.75f, e.height = 0.75f; }); }},
        {"e_big_00", [](FaceLook& l) { BothEyes(l, [](EyeLook& e) { e.width = 1.12f, e.height = 1.12f; }); }},
        {"e_upR_00", [](FaceLook& l) { l.right.dy = 0.04f; }},
        {"e_upL_00", [](FaceLook& l) { l.left.dy = 0.04f; }},
        {"e_io_half_00", [](FaceLook& l) { BothEyes(l, [](EyeLook& e) { e.open = 0.5f; }); }},
        {"e_io_blink_00", [](FaceLook& l) { BothEyes(l, [](EyeLook& e) { e.open = 0; }); }},
        {"m_close_00", [](FaceLook& l) { l.mouth.wide = -0.3f; }},
        {"m_smile_00", [](FaceLook& l) { l.mouth.up = 1; }},
        {"m_open_00", [](FaceLook& l) { l.mouth.open = 1; }},
        {"m_a_00", [](FaceLook& l) { l.mouth.open = 1.3f, l.mouth.wide = 0.3f; }},
        {"m_o_00", [](FaceLook& l) { l.mouth.round = 1; }},
        {"m_i_00", [](FaceLook& l) { l.mouth.wide = 1, l.mouth.open = 0.15f; }},
        {"m_u_00", [](FaceLook& l) { l.mouth.pout = 1; }},
        {"m_e_00", [](FaceLook& l) { l.mouth.open = 0.5f, l.mouth.wide = 0.6f; }},
        {"m_laugh_00", [](FaceLook& l) { l.mouth.open = 0.9f, l.mouth.up = 0.8f; }},
        {"m_grin_00", [](FaceLook& l) { l.mouth.wide = 0.8f, l.mouth.up = 1, l.mouth.open = 0.3f; }},
        {"m_pout_00", [](FaceLook& l) { l.mouth.pout = 1, l.mouth.down = 0.4f; }},
        {"m_sad_00", [](FaceLook& l) { l.mouth.down = 1.3f, l.mouth.wide = -0.2f; }},
        {"m_cry_00", [](FaceLook& l) { l.mouth.open = 0.8f, l.mouth.down = 1, l.mouth.wide = 0.4f; }},
        {"m_opensad_00", [](FaceLook& l) { l.mouth.open = 0.7f, l.mouth.down = 0.8f; }},
        {"m_surprise_00", [](FaceLook& l) { l.mouth.round = 1.4f; }},
        {"m_frown_00", [](FaceLook& l) { l.mouth.down = 1; }},
        {"m_smileR_00", [](FaceLook& l) { l.mouth.up = 0.5f, l.mouth.dx = -0.03f; }},
        {"m_smileL_00", [](FaceLook& l) { l.mouth.up = 0.5f, l.mouth.dx = 0.03f; }},
        {"m_frownR_00", [](FaceLook& l) { l.mouth.down = 0.5f, l.mouth.dx = -0.03f; }},
        {"m_frownL_00", [](FaceLook& l) { l.mouth.down = 0.5f, l.mouth.dx = 0.03f; }},
        {"m_wide_00", [](FaceLook& l) { l.mouth.wide = 0.6f; }},
        {"m_narrow_00", [](FaceLook& l) { l.mouth.wide = -0.5f; }},
        {"m_down_00", [](FaceLook& l) { l.mouth.dy = -0.05f; }},
        {"m_moveup_00", [](FaceLook& l) { l.mouth.up = 0.7f, l.mouth.dy = 0.02f; }},
        {"m_movedown_00", [](FaceLook& l) { l.mouth.dy = -0.03f, l.mouth.down = 0.3f; }},
        {"m_moveR_00", [](FaceLook& l) { l.mouth.dx = -0.08f; }},
        {"m_moveL_00", [](FaceLook& l) { l.mouth.dx = 0.08f; }},
        {"e_winkR_00", [](FaceLook& l) { l.right.open = 0, l.right.bend = 1; }},
        {"e_winkL_00", [](FaceLook& l) { l.left.open = 0, l.left.bend = 1; }},
    };
    return shapes;
}

constexpr const char* BROW_SHAPES[] = {"eb_up_r_01",   "eb_up_l_01",    "eb_down_r_01",
                                       "eb_down_l_01", "eb_midup_r_01", "eb_midup_l_01"};

Ref<SkinnedMesh> FaceMesh(const ChildLooks& looks) {
    Builder builder(ChildRig::FACE);
    const Weigh head = [](Vec3) { return Only(HEAD); };
    builder.Ellipsoid(HEAD_CENTER, HEAD_RADII, looks.skin, head, {}, 14, 24);
    for (float side : {-1.0f, 1.0f})
        builder.Ellipsoid(HEAD_CENTER + Vec3{side * 0.265f, -0.02f, 0.01f}, {0.055f, 0.075f, 0.045f}, looks.skin, head,
                          {}, 6, 10);
    builder.EndOutline();
    for (float side : {-1.0f, 1.0f}) {
        const Ink blush = looks.skin.Mixed(0xff6f8a, 0.4f);
        // Cheeks are plain bands that no shape moves.
        Band cheek;
        for (int column = 0; column < COLUMNS; ++column) {
            const float t = Across(column), round = std::sqrt(std::max(1 - t * t, 0.0f));
            cheek.upper.push_back({side * 0.56f + t * 0.12f, -0.27f + round * 0.075f});
            cheek.lower.push_back({side * 0.56f + t * 0.12f, -0.27f - round * 0.075f});
        }
        Marks(builder).Add(cheek, blush, SKIN_LIFT);
    }
    Band nose;
    for (int column = 0; column < COLUMNS; ++column) {
        const float t = Across(column), round = std::sqrt(std::max(1 - t * t, 0.0f));
        nose.upper.push_back({t * 0.05f, -0.2f + round * 0.032f});
        nose.lower.push_back({t * 0.05f, -0.2f - round * 0.032f});
    }
    Marks(builder).Add(nose, 0xf5ad8c, SKIN_LIFT);

    Marks marks(builder);
    const FaceLook rest;
    const std::vector<Band> bands = FaceBands(rest);
    const Ink inks[] = {DARK, DARK, WHITE, WHITE, WHITE, WHITE, MOUTH};
    const float lifts[] = {MARK_LIFT, MARK_LIFT, TOP_LIFT, TOP_LIFT, TOP_LIFT, TOP_LIFT, MARK_LIFT};
    for (size_t index = 0; index < bands.size(); ++index)
        marks.Add(bands[index], inks[index], lifts[index]);
    for (const FaceShape& shape : FaceShapeList()) {
        FaceLook look;
        shape.change(look);
        marks.Shape(shape.name, FaceBands(look));
    }
    return builder.Done(RIM);
}

/// A mark that lies flat along a line of the closed mouth at rest, and opens into its shapes. Each shape after the
/// first changes the first, which it is used with.
Ref<SkinnedMesh> InsideMesh(const char* name, Ink ink, const std::vector<std::pair<const char*, Band>>& shapes,
                            const Band& rest) {
    Builder builder(name);
    Marks marks(builder);
    marks.Add(rest, ink, TOP_LIFT);
    for (size_t index = 0; index < shapes.size(); ++index)
        marks.ShapeFrom(shapes[index].first, index == 0 ? std::vector<Band>{} : std::vector{shapes[0].second},
                        {shapes[index].second});
    return builder.Done();
}

Ref<SkinnedMesh> GumMesh() {
    MouthLook open;
    open.open = 1;
    const Band closed = InsideMouth({}, 0, 0, 0.75f);
    return InsideMesh(ChildRig::GUM, WHITE, {{"m_open_02", InsideMouth(open, 0.02f, 0.2f, 0.75f)}}, closed);
}

Ref<SkinnedMesh> TongueMesh() {
    MouthLook open;
    open.open = 0.6f;
    const Band closed = InsideMouth({}, 1, 1, 0.6f);
    return InsideMesh(
        ChildRig::TONGUE, TONGUE,
        {{"m_open_01", InsideMouth(open, 0.55f, 0.97f, 0.6f)}, {"m_a_01", InsideMouth(open, 0.45f, 0.97f, 0.66f)}},
        closed);
}

Ref<SkinnedMesh> BrowMesh(Ink hair) {
    Builder builder(ChildRig::EYEBROW);
    Marks marks(builder);
    marks.Add(BrowBand({}, -1), hair, MARK_LIFT);
    marks.Add(BrowBand({}, 1), hair, MARK_LIFT);
    const BrowLook looks[] = {{0.05f, 0}, {-0.035f, -0.6f}, {0, 1}};
    for (int kind = 0; kind < 3; ++kind)
        for (int side = 0; side < 2; ++side) {
            const BrowLook moved = looks[kind];
            marks.Shape(BROW_SHAPES[kind * 2 + side], {side == 0 ? BrowBand(moved, -1) : BrowBand({}, -1),
                                                       side == 1 ? BrowBand(moved, 1) : BrowBand({}, 1)});
        }
    return builder.Done();
}

Ref<SkinnedMesh> HairMesh(const ChildLooks& looks) {
    Builder builder(ChildRig::HAIR1);
    // Low at the back, a fringe in front with a few locks.
    builder.Ellipsoid(
        HEAD_CENTER + Vec3{0, 0.012f, 0.008f}, HEAD_RADII * 1.055f, looks.hair, [](Vec3) { return Only(HEAD); },
        [](float turn) {
            const float front = (1 + std::cos(turn)) / 2;
            return PI * (0.72f - 0.42f * front * front) + 0.06f * std::sin(turn * 7) * front;
        },
        10, 28);
    return builder.Done(RIM);
}

Ref<SkinnedMesh> TuftMesh(const ChildLooks& looks) {
    Builder builder(looks.bunches ? "bunches" : "tuft");
    const Weigh head = [](Vec3) { return Only(HEAD); };
    if (looks.bunches) {
        for (float side : {-1.0f, 1.0f})
            builder.Ellipsoid(HEAD_CENTER + Vec3{side * 0.28f, 0.1f, 0.05f}, {0.1f, 0.12f, 0.1f}, looks.hair, head);
    } else {
        builder.Tube({HEAD_CENTER + Vec3{0.02f, 0.24f, 0.02f}, HEAD_CENTER + Vec3{0.05f, 0.3f, 0.02f},
                      HEAD_CENTER + Vec3{0.1f, 0.32f, 0.02f}, HEAD_CENTER + Vec3{0.13f, 0.3f, 0.02f}},
                     {0.045f, 0.035f, 0.02f, 0}, looks.hair, head, 0.6f, 10);
    }
    return builder.Done(RIM);
}

const Weigh TORSO = Chain({HIPS, SPINE, CHEST, NECK});

void Arms(Builder& builder, Ink ink, float radius, float reach) {
    for (const auto& bones : {std::vector<int>{SHOULDER_L, ELBOW_L, HAND_L}, {SHOULDER_R, ELBOW_R, HAND_R}}) {
        const Vec3 shoulder = JOINTS[bones[0]], elbow = JOINTS[bones[1]], hand = JOINTS[bones[2]];
        const Vec3 end = reach <= 1 ? Vec3::Lerp(shoulder, elbow, reach) : Vec3::Lerp(elbow, hand, reach - 1);
        builder.Capsule(shoulder + Vec3{0, 0.015f, 0}, end, radius, radius * 0.95f, ink, Chain(bones));
    }
}

void Legs(Builder& builder, Ink ink, float radius, float reach) {
    for (const auto& bones : {std::vector<int>{THIGH_L, KNEE_L, FOOT_L}, {THIGH_R, KNEE_R, FOOT_R}}) {
        const Vec3 hip = JOINTS[bones[0]], knee = JOINTS[bones[1]], foot = JOINTS[bones[2]];
        const Vec3 end = reach <= 1 ? Vec3::Lerp(hip, knee, reach) : Vec3::Lerp(knee, foot, reach - 1);
        builder.Capsule(hip + Vec3{0, 0.03f, 0}, end, radius, radius * 0.92f, ink, Chain(bones));
    }
}

/// The trunk as a stack of rings from `low` to `high`, `grow` beyond the skin.
void Trunk(Builder& builder, Ink ink, float low, float high, float grow, bool closeTop = false) {
    std::vector<Vec3> centres;
    std::vector<float> radii;
    if (low <= 0.25f)
        centres.push_back({0, low - 0.005f, 0}), radii.push_back(0.0001f);
    const float heights[] = {0.22f, 0.26f, 0.32f, 0.4f, 0.48f, 0.54f, 0.58f};
    const float widths[] = {0.1f, 0.14f, 0.165f, 0.172f, 0.162f, 0.13f, 0.07f};
    for (size_t index = 0; index < std::size(heights); ++index) {
        const float y = heights[index];
        if (y < low - 1e-3f || y > high + 1e-3f)
            continue;
        centres.push_back({0, y, 0});
        radii.push_back(widths[index] + grow);
    }
    if (closeTop)
        centres.push_back({0, high + 0.01f, 0}), radii.push_back(0.0001f);
    builder.Tube(centres, radii, ink, TORSO, 0.9f, 20);
}

Ref<SkinnedMesh> BodyMesh(const ChildLooks& looks) {
    Builder builder(ChildRig::BODY);
    Trunk(builder, looks.skin, 0.2f, 0.58f, 0, true);
    builder.Capsule({0, 0.55f, 0}, {0, 0.66f, 0}, 0.06f, 0.06f, looks.skin,
                    [](Vec3 at) { return at.y > 0.6f ? Only(HEAD) : Only(NECK); });
    Arms(builder, looks.skin, 0.045f, 2);
    Legs(builder, looks.skin, 0.058f, 2);
    for (int side : {HAND_L, HAND_R})
        builder.Ellipsoid(
            JOINTS[side] + Vec3{0, -0.035f, 0}, {0.05f, 0.055f, 0.045f}, looks.skin,
            [side](Vec3) { return Only(side); }, {}, 8, 12);
    for (int side : {FOOT_L, FOOT_R})
        builder.Ellipsoid(
            JOINTS[side] + Vec3{0, -0.015f, -0.025f}, {0.058f, 0.04f, 0.085f}, looks.skin,
            [side](Vec3) { return Only(side); }, {}, 8, 12);
    return builder.Done(RIM);
}

/// A little white star on the front of the trunk, as the shirts of the pictures have.
void Star(Builder& builder, float y, float radius) {
    const float r = 0.172f + radius;
    const Vec3 middle{0, y, -r * 0.9f - 0.006f};
    const int centre = builder.Vertex(middle, WHITE, TORSO(middle));
    std::vector<int> tips;
    for (int point = 0; point < 10; ++point) {
        const float angle = PI / 2 + PI * float(point) / 5, size = point % 2 ? 0.018f : 0.045f;
        const float x = std::cos(angle) * size;
        const Vec3 place{x, y + std::sin(angle) * size, -std::sqrt(std::max(r * r - x * x, 0.0f)) * 0.9f - 0.006f};
        tips.push_back(builder.Vertex(place, WHITE, TORSO(place)));
    }
    for (int point = 0; point < 10; ++point)
        builder.Triangle(centre, tips[size_t(point)], tips[size_t((point + 1) % 10)], {0, y, 0});
}

ChildPart Made(Wear wear, const std::string& name, Builder& builder) {
    return {wear, name, builder.Done(RIM)};
}

/// One material a sub-mesh: the surface, lit, and the outline, seen from behind only.
List<Ref<Material>> ChildMaterials(const Ref<SkinnedMesh>& mesh) {
    auto surface = Material::Create();
    surface->name = "child";
    surface->solid = true;
    surface->lit = true;
    if (mesh->FindSubMesh("outline") < 0)
        return {surface};
    auto rim = Material::Create();
    rim->name = "outline";
    rim->solid = true;
    rim->cull = FaceCull::Front;
    return {surface, rim};
}

void Attach(const Ref<SceneObject>& parent, const std::string& name, const Ref<SkinnedMesh>& mesh,
            const Ref<SceneObject>& skeleton) {
    auto renderer = SceneObject::Create(name, parent)->Add<SkinnedMeshRenderer>();
    renderer->mesh = mesh;
    renderer->materials = ChildMaterials(mesh);
    renderer->BindBones(skeleton);
    renderer->rootBone = skeleton->FindDeep(BONES[HIPS]);
}

Ref<SceneObject> Skeleton(const Ref<SceneObject>& root) {
    auto armature = SceneObject::Create(ChildRig::ARMATURE, root);
    std::vector<Ref<SceneObject>> bones;
    for (int bone = 0; bone < BONE_COUNT; ++bone) {
        const Ref<SceneObject> parent = PARENTS[bone] < 0 ? armature : bones[size_t(PARENTS[bone])];
        bones.push_back(SceneObject::Create(BONES[bone], parent));
        bones.back()->SetLocalPosition(JOINTS[bone] - (PARENTS[bone] < 0 ? Vec3{} : JOINTS[PARENTS[bone]]));
    }
    auto point = SceneObject::Create("HeadPoint", bones[HEAD]);
    point->SetLocalPosition(HEAD_CENTER - JOINTS[HEAD]);
    return armature;
}

}

const List<std::string>& ChildFaceShapes() {
    static const List<std::string> names = [] {
        List<std::string> all;
        for (const FaceShape& shape : FaceShapeList())
            all.Add(shape.name);
        return all;
    }();
    return names;
}

namespace Outfits {

ChildPart TShirt(Ink ink) {
    Builder b("tshirt");
    Trunk(b, ink, 0.3f, 0.58f, 0.026f);
    Arms(b, ink, 0.058f, 0.55f);
    Star(b, 0.44f, 0.026f);
    return Made(Wear::Top, "tshirt", b);
}

ChildPart Jumper(Ink ink) {
    Builder b("jumper");
    Trunk(b, ink, 0.26f, 0.58f, 0.028f);
    Arms(b, ink, 0.056f, 1.75f);
    b.Tube({{0, 0.285f, 0}, {0, 0.255f, 0}}, {0.192f, 0.18f}, ink.Darker(0.12f), TORSO, 0.9f, 20);
    Star(b, 0.44f, 0.028f);
    return Made(Wear::Top, "jumper", b);
}

ChildPart Dress(Ink ink) {
    Builder b("dress");
    Trunk(b, ink, 0.4f, 0.58f, 0.026f);
    b.Tube({{0, 0.42f, 0}, {0, 0.3f, 0}, {0, 0.18f, 0}, {0, 0.17f, 0}}, {0.18f, 0.22f, 0.27f, 0.0001f}, ink, TORSO,
           0.9f, 24);
    Arms(b, ink, 0.058f, 0.4f);
    b.Tube({{0, 0.205f, 0}, {0, 0.19f, 0}}, {0.257f, 0.268f}, WHITE, TORSO, 0.9f, 24);
    return Made(Wear::Top, "dress", b);
}

ChildPart Shorts(Ink ink) {
    Builder b("shorts");
    Trunk(b, ink, 0.2f, 0.4f, 0.014f);
    Legs(b, ink, 0.072f, 0.55f);
    return Made(Wear::Bottom, "shorts", b);
}

ChildPart Trousers(Ink ink) {
    Builder b("trousers");
    Trunk(b, ink, 0.2f, 0.4f, 0.016f);
    Legs(b, ink, 0.07f, 1.8f);
    return Made(Wear::Bottom, "trousers", b);
}

ChildPart Skirt(Ink ink) {
    Builder b("skirt");
    b.Tube({{0, 0.37f, 0}, {0, 0.28f, 0}, {0, 0.2f, 0}, {0, 0.19f, 0}}, {0.18f, 0.22f, 0.26f, 0.0001f}, ink, TORSO,
           0.9f, 24);
    return Made(Wear::Bottom, "skirt", b);
}

ChildPart Trainers(Ink ink) {
    Builder b("trainers");
    for (int side : {FOOT_L, FOOT_R}) {
        const Weigh foot = [side](Vec3) { return Only(side); };
        b.Ellipsoid(JOINTS[side] + Vec3{0, -0.005f, -0.028f}, {0.07f, 0.05f, 0.1f}, ink, foot, {}, 8, 14);
        b.Ellipsoid(JOINTS[side] + Vec3{0, -0.035f, -0.028f}, {0.075f, 0.02f, 0.105f}, WHITE, foot, {}, 6, 14);
    }
    return Made(Wear::Shoes, "trainers", b);
}

ChildPart Boots(Ink ink) {
    Builder b("boots");
    for (const auto& bones : {std::vector<int>{KNEE_L, FOOT_L}, {KNEE_R, FOOT_R}}) {
        const int side = bones[1];
        const Weigh foot = [side](Vec3) { return Only(side); };
        b.Ellipsoid(JOINTS[side] + Vec3{0, -0.005f, -0.028f}, {0.072f, 0.052f, 0.1f}, ink, foot, {}, 8, 14);
        b.Capsule(JOINTS[side], Vec3::Lerp(JOINTS[side], JOINTS[bones[0]], 0.55f), 0.07f, 0.07f, ink, Chain(bones));
        b.Ellipsoid(JOINTS[side] + Vec3{0, -0.037f, -0.028f}, {0.077f, 0.02f, 0.105f}, ink.Darker(0.3f), foot, {}, 6,
                    14);
    }
    return Made(Wear::Shoes, "boots", b);
}

namespace {

const Weigh ON_HEAD = [](Vec3) { return Only(HEAD); };

/// A dome over the top of the head, down to `down` of the way from the top.
void Dome(Builder& b, Ink ink, float grow, float down) {
    b.Ellipsoid(
        HEAD_CENTER + Vec3{0, 0.015f, 0.005f}, HEAD_RADII * grow, ink, ON_HEAD, [down](float) { return PI * down; }, 8,
        26);
}

}

ChildPart Cap(Ink ink) {
    Builder b("cap");
    Dome(b, ink, 1.09f, 0.42f);
    b.Ellipsoid(HEAD_CENTER + Vec3{0, 0.095f, -0.24f}, {0.2f, 0.018f, 0.13f}, ink.Darker(0.1f), ON_HEAD, {}, 6, 18);
    b.Ellipsoid(HEAD_CENTER + Vec3{0, 0.285f, 0}, {0.03f, 0.02f, 0.03f}, ink.Darker(0.2f), ON_HEAD, {}, 4, 8);
    return Made(Wear::Hat, "cap", b);
}

ChildPart PartyHat(Ink ink) {
    Builder b("party_hat");
    const Vec3 base = HEAD_CENTER + Vec3{0.04f, 0.2f, 0.02f};
    b.Tube({base, base + Vec3{0.02f, 0.12f, 0}, base + Vec3{0.04f, 0.24f, 0}, base + Vec3{0.045f, 0.25f, 0}},
           {0.13f, 0.07f, 0.012f, 0.0001f}, ink, ON_HEAD, 1, 18);
    b.Ellipsoid(base + Vec3{0.045f, 0.26f, 0}, {0.04f, 0.04f, 0.04f}, 0xffcf45, ON_HEAD, {}, 6, 10);
    b.Tube({base + Vec3{0, 0.005f, 0}, base + Vec3{0.002f, 0.02f, 0}}, {0.136f, 0.128f}, WHITE, ON_HEAD, 1, 18);
    return Made(Wear::Hat, "party_hat", b);
}

ChildPart Beanie(Ink ink) {
    Builder b("beanie");
    Dome(b, ink, 1.1f, 0.36f);
    b.Tube({HEAD_CENTER + Vec3{0, 0.17f, 0.005f}, HEAD_CENTER + Vec3{0, 0.12f, 0.005f}}, {0.257f, 0.285f},
           ink.Darker(0.15f), ON_HEAD, 0.93f, 26);
    b.Ellipsoid(HEAD_CENTER + Vec3{0, 0.3f, 0}, {0.065f, 0.06f, 0.065f}, WHITE, ON_HEAD, {}, 6, 12);
    return Made(Wear::Hat, "beanie", b);
}

namespace {

/// A suit with a hood: long sleeves and legs, and whatever the animal has on top.
Builder Suit(const std::string& name, Ink ink, Ink belly) {
    Builder b(name);
    Trunk(b, ink, 0.2f, 0.58f, 0.02f);
    Arms(b, ink, 0.058f, 1.8f);
    Legs(b, ink, 0.072f, 1.8f);
    b.Ellipsoid({0, 0.4f, -0.13f}, {0.11f, 0.13f, 0.05f}, belly, TORSO, {}, 8, 14);
    // The hood: over the hair, open in front.
    b.Ellipsoid(
        HEAD_CENTER + Vec3{0, 0.005f, 0.01f}, HEAD_RADII * 1.12f, ink, ON_HEAD,
        [](float turn) {
            const float front = (1 + std::cos(turn)) / 2;
            return PI * (0.78f - 0.5f * front * front);
        },
        10, 28);
    return b;
}

}

ChildPart BunnySuit(Ink ink) {
    Builder b = Suit("bunny_suit", ink, 0xffd1dc);
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 root = HEAD_CENTER + Vec3{side * 0.1f, 0.25f, 0.02f};
        b.Capsule(root, root + Vec3{side * 0.05f, 0.22f, 0}, 0.05f, 0.055f, ink, ON_HEAD);
        b.Capsule(root + Vec3{side * 0.004f, 0.03f, -0.03f}, root + Vec3{side * 0.048f, 0.2f, -0.03f}, 0.025f, 0.03f,
                  0xffb0bd, ON_HEAD);
    }
    return Made(Wear::Set, "bunny_suit", b);
}

ChildPart DinoSuit(Ink ink) {
    Builder b = Suit("dino_suit", ink, 0xfff6c4);
    for (int spike = 0; spike < 5; ++spike) {
        const float turn = PI * (-0.08f + 0.15f * float(spike));
        const Vec3 out{0, std::cos(turn), std::sin(turn)};
        const Vec3 at = HEAD_CENTER + out * 0.27f;
        b.Tube({at, at + out * 0.06f, at + out * 0.13f}, {0.055f, 0.03f, 0.0001f}, 0xffd35c, ON_HEAD, 0.45f, 10);
    }
    return Made(Wear::Set, "dino_suit", b);
}

}

ChildFace ChildFaceFor(Mood mood) {
    const auto at = [](const char* name) { return ChildFaceShapes().IndexOf(name); };
    switch (mood) {
    case Mood::Happy:
        return {{{at("m_smile_00"), 100}, {at("m_moveup_00"), 30}}, {}};
    case Mood::Joyful:
        return {{{at("e_smile_00"), 100}, {at("m_laugh_00"), 100}}, {{0, 60}, {1, 60}}};
    case Mood::Talking:
        return {{{at("m_open_00"), 45}, {at("m_moveup_00"), 60}}, {{0, 30}, {1, 30}}};
    case Mood::Surprised:
        return {{{at("e_wide_00"), 100}, {at("m_surprise_00"), 100}}, {{0, 100}, {1, 100}}};
    case Mood::Hungry:
        return {{{at("m_a_00"), 100}, {at("e_big_00"), 100}}, {{0, 40}, {1, 40}}};
    case Mood::Sad:
        return {{{at("e_sad_00"), 100}, {at("m_sad_00"), 100}}, {{4, 100}, {5, 100}}};
    case Mood::Asleep:
        return {{{at("e_io_blink_00"), 100}, {at("m_o_00"), 40}}, {}};
    }
    return {};
}

Motion ChildFaceTo(float seconds, Mood mood) {
    const ChildFace face = ChildFaceFor(mood);
    Motion motion = Hold(seconds);
    const auto add = [&](const char* path, int count, const List<std::pair<int, float>>& weights) {
        for (int index = 0; index < count; ++index) {
            float weight = 0;
            for (const auto& [shape, value] : weights)
                weight = shape == index ? value : weight;
            motion = motion + Keys(Property::BlendShape, {index}, {{0, 0}, {seconds, weight, Ease::OutQuad}}).On(path);
        }
    };
    add(ChildRig::FACE, ChildFaceShapes().Count(), face.face);
    add(ChildRig::EYEBROW, int(std::size(BROW_SHAPES)), face.eyebrows);
    return motion;
}

void BuildChild(const Ref<SceneObject>& root, const ChildLooks& looks) {
    const Ref<SceneObject> armature = Skeleton(root);
    Attach(root, ChildRig::BODY, BodyMesh(looks), armature);
    Attach(root, ChildRig::FACE, FaceMesh(looks), armature);
    Attach(root, ChildRig::GUM, GumMesh(), armature);
    Attach(root, ChildRig::TONGUE, TongueMesh(), armature);
    Attach(root, ChildRig::EYEBROW, BrowMesh(looks.hair.Darker(0.1f)), armature);
    Attach(root, ChildRig::HAIR1, HairMesh(looks), armature);
    Attach(root, ChildRig::HAIR2, TuftMesh(looks), armature);
    SceneObject::Create(ChildRig::PARTS, root);
}

Ref<SkinnedMeshRenderer> DressChild(const Ref<SceneObject>& root, const ChildPart& part) {
    Ref<SceneObject> parts = root->Find(ChildRig::PARTS);
    if (!parts)
        parts = SceneObject::Create(ChildRig::PARTS, root);
    Attach(parts, part.name, part.mesh, root->Find(ChildRig::ARMATURE));
    // The tuft on top would poke through a hat or a hood; bunches stay.
    const Ref<SceneObject> hair = root->Find(ChildRig::HAIR2);
    if (hair && hair->Get<SkinnedMeshRenderer>()->mesh->name == "tuft" &&
        (part.wear == Wear::Hat || part.wear == Wear::Set))
        hair->SetActive(false);
    return parts->Child(parts->ChildCount() - 1)->Get<SkinnedMeshRenderer>();
}

void BuildChildPart(const Ref<SceneObject>& object, const ChildPart& part) {
    const Ref<SceneObject> skeleton = Skeleton(object);
    skeleton->SetActive(false);
    auto renderer = object->GetOrAdd<SkinnedMeshRenderer>();
    renderer->mesh = part.mesh;
    renderer->materials = ChildMaterials(part.mesh);
    renderer->BindBones(skeleton);
}

void SetChildFace(const Ref<SceneObject>& root, Mood mood) {
    const ChildFace face = ChildFaceFor(mood);
    const auto set = [&](const char* name, const List<std::pair<int, float>>& weights) {
        const auto renderer = root->Find(name)->Get<SkinnedMeshRenderer>();
        renderer->blendWeights.Clear();
        for (const auto& [shape, weight] : weights)
            renderer->SetBlendShapeWeight(shape, weight);
    };
    set(ChildRig::FACE, face.face);
    set(ChildRig::EYEBROW, face.eyebrows);
}

}
