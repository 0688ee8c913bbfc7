#include "engine/render/mesh.h"

#include "engine/core/helper_threads.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/hull_rim.h"
#include "engine/render/light.h"
#include "engine/render/shade.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace Quorbel {
namespace {

/// Where the key light's tones change, by how square a face is to it: 0 edge on, 1 facing it.
constexpr float THREE_TONE_EDGES[] = {0.2f, 0.6f}, TWO_TONE_EDGES[] = {0.3f};
/// How much of the key light each tone takes.
constexpr float THREE_TONE_SHARES[] = {0, 0.55f, 1}, TWO_TONE_SHARES[] = {0, 1};

Color Clamped(Color color) {
    return {std::min(color.r, 1.0f), std::min(color.g, 1.0f), std::min(color.b, 1.0f), 1};
}

/// What turns a mesh's normals into the world: the columns of the inverse of its transform, read as the inverse
/// transpose, so that a squashed object still faces the right way. The tones depend on the transform by these alone,
/// which an object that only moves keeps.
using NormalTurn = std::array<Vec3, 3>;

NormalTurn NormalTurnOf(const Mat4& localToWorld) {
    // Each part of a model is looked at in turn, each by the same transform, more than once: the last is kept.
    thread_local Mat4 t_last;
    thread_local NormalTurn t_turn{};
    thread_local bool t_found = false;
    if (t_found && std::memcmp(&t_last, &localToWorld, sizeof(Mat4)) == 0)
        return t_turn;
    const Mat4 inverse = localToWorld.Inverse();
    t_last = localToWorld;
    t_turn = {inverse.Column(0), inverse.Column(1), inverse.Column(2)};
    t_found = true;
    return t_turn;
}

/// The way toward the key light, as Light::TowardLight gives it: every lit part looks at it in every picture, and it is
/// found again only where it is another light, or the light's object may have moved or turned since it was last found.
Vec3 TowardLightOf(const Light& key) {
    // A light that lives is the one last found where it stands where that one stood.
    thread_local Weak<Light> t_light;
    thread_local const Light* t_lightAt = nullptr;
    thread_local uint32_t t_pose = 0;
    thread_local Vec3 t_toward;
    const uint32_t pose = key.OwnerObject().PoseVersion();
    if (t_lightAt == &key && t_light && t_pose == pose)
        return t_toward;
    t_toward = key.TowardLight();
    t_light = Ref<Light>(const_cast<Light*>(&key));
    t_lightAt = &key;
    t_pose = pose;
    return t_toward;
}

/// The flat tones of the key light on vertices with these normals, turned by `turn`: one a vertex.
std::shared_ptr<const KeyTones> TonesOf(std::span<const Vec3> normals, const NormalTurn& turn, const Light& key) {
    const bool three = RenderSettings::tones.Get() >= 3;
    const std::span<const float> edges = three ? std::span<const float>(THREE_TONE_EDGES) : TWO_TONE_EDGES;
    const std::span<const float> shares = three ? std::span<const float>(THREE_TONE_SHARES) : TWO_TONE_SHARES;
    const Color ambient = RenderSettings::ambientLight.Get(), keyColor = key.color * key.intensity;
    auto tones = std::make_shared<KeyTones>();
    tones->edges.assign(edges.begin(), edges.end());
    for (float share : shares)
        tones->tones.push_back(Clamped(ambient + keyColor * share));

    const Vec3 toward = TowardLightOf(key);
    tones->facing.resize(normals.size());
    for (size_t index = 0; index < normals.size(); ++index) {
        const Vec3 normal = normals[index];
        const Vec3 world{Vec3::Dot(turn[0], normal), Vec3::Dot(turn[1], normal), Vec3::Dot(turn[2], normal)};
        tones->facing[index] = Vec3::Dot(world.Normalized(), toward);
    }
    return tones;
}

/// A face's plane: the normal of its front, of any length, and the normal's dot product with its points.
Vec4 PlaneOf(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = Vec3::Cross(b - a, c - a);
    return {normal, Vec3::Dot(normal, a)};
}

/// Whether two corners of a face lie at one point: the device places them alike, so the face fills no pixel, however
/// it is seen.
bool FillsNothing(Vec3 a, Vec3 b, Vec3 c) {
    return (a.x == b.x && a.y == b.y && a.z == b.z) || (b.x == c.x && b.y == c.y && b.z == c.z) ||
           (c.x == a.x && c.y == a.y && c.z == a.z);
}

/// Whether `eye`, in the face's space (see DrawList::Viewpoint), sees its front: it lies in front of its plane. A
/// part kept and one drawn anew decide alike, to the bit.
bool SeesFront(const Vec4& plane, const Vec4& eye) {
    return plane.x * eye.x + plane.y * eye.y + plane.z * eye.z - plane.w * eye.w > 0;
}

/// A run of a part's triangles that one of the mesh's sections gives it, as indices into them, and the box round them.
struct SectionRun {
    int first = 0, end = 0;
    Bounds bounds;
    int section = -1; ///< Of the mesh's.
    /// How far from the box's middle its vertices lie at most: where its shape is round, the ball that this makes
    /// tells better than the box where it may be seen.
    float reach = 0;
    int level = 0; ///< Of the mesh's levels, which the triangles are of.
};

/// The sections of the part being drawn, each run of its triangles as ChooseLevels gave them.
thread_local std::vector<SectionRun> t_runs;

/// What a part drawn anew found round the triangles of a shape that it keeps (see KeptShape), which holds while they
/// and the mesh's vertex lists stay as they are: a lit part that turns at every picture, as a swaying tree does, is
/// drawn anew from the same triangles each time.
struct FoundBoxes {
    bool found = false;
    bool reached = false; ///< The runs' reach is found too.
    Bounds bounds;        ///< Round all the triangles.
    std::vector<SectionRun> runs;

    /// Whether they were found for the same runs of the triangles.
    bool For(std::span<const SectionRun> others) const {
        return found && std::ranges::equal(runs, others, [](const SectionRun& a, const SectionRun& b) {
                   return a.first == b.first && a.end == b.end && a.section == b.section && a.level == b.level;
               });
    }
};
/// Of the part being drawn, where it is drawn anew from the triangles of a shape that it keeps; else none.
thread_local FoundBoxes* t_foundBoxes = nullptr;
/// The version of the vertex lists that the part being drawn was looked at for (see VersionOf), or 0.
thread_local uint64_t t_partVersion = 0;
/// The width of the hull that the part being drawn is (see HullWidth), or 0.
thread_local float t_hullWidth = 0;
/// The width of the outline's hull that the part whose levels are being chosen draws from behind, or 0.
thread_local float t_outlineWidth = 0;
/// How many units of its object's space one unit of the mesh spans at most, as the part being drawn shows it (see
/// MeshRenderer::MeshUnit): the width of an outline's band, given in the mesh's units, is seen that much wider.
thread_local float t_meshUnit = 1;
/// The heights that the sub-mesh of the part being drawn spans, where its material dissolves.
thread_local std::optional<HeightSpan> t_dissolveHeights;
/// Whether the triangles of the part being drawn were found to name only vertices that its mesh has, as the part kept
/// looks at them before it takes them: a part drawn anew then needs no look of its own.
thread_local bool t_namesOnlyVertices = false;

/// Whether each index names one of `count` vertices. As unsigned, a negative index is past every vertex: looked at
/// many at once.
bool NamesOnly(std::span<const int> indices, int count) {
    uint32_t past = 0;
    for (const int index : indices)
        past |= uint32_t(uint32_t(index) >= uint32_t(count));
    return past == 0;
}

/// The heights that a sub-mesh's own triangles span: a dissolve uncovers all of it from its bottom up, whichever of
/// its faces are drawn, at whatever level, and whatever is left out of view.
HeightSpan HeightsOf(const Mesh& shown, std::span<const int> triangles) {
    HeightSpan span{INFINITY, -INFINITY};
    const int count = shown.vertices.Count();
    for (const int index : triangles)
        if (index >= 0 && index < count) {
            span.low = std::min(span.low, shown.vertices[index].y);
            span.high = std::max(span.high, shown.vertices[index].y);
        }
    return span.low <= span.high ? span : HeightSpan{};
}

/// The least and the most of points taken in turn, x, y and z at once: each number as Vec3::Min and Vec3::Max give
/// it, so to the bit.
struct Span4 {
    using Four = float __attribute__((vector_size(16)));
    Four low, high;

    static Four FourOf(Vec3 point) { return Four{point.x, point.y, point.z, 0}; }
    explicit Span4(Vec3 first) : low(FourOf(first)), high(low) {}
    void Add(Vec3 point) {
        const Four at = FourOf(point);
        low = low < at ? low : at;
        high = high > at ? high : at;
    }
    /// Takes the points of `later` as though each were taken here in turn after those taken already.
    void Add(const Span4& later) {
        low = low < later.low ? low : later.low;
        high = high > later.high ? high : later.high;
    }
    Bounds Box() const { return Bounds::MinMax({low[0], low[1], low[2]}, {high[0], high[1], high[2]}); }
};

/// Round the vertices that the indices name, min and max alike, so that a part kept and one drawn anew agree.
Bounds BoundsOf(const Vec3* positions, std::span<const int> indices) {
    if (indices.empty())
        return {};
    Span4 span(positions[indices[0]]);
    for (const int index : indices)
        span.Add(positions[index]);
    return span.Box();
}

/// Round the vertices that the indices name, as BoundsOf finds it, and in the same pass round those of each run, as
/// BoundsOf finds it for the run's own indices. A run's points are taken into its own box alone, which the whole then
/// takes at the run's end: where two numbers are equal, both keep the one taken later, so the boxes are the same to the
/// bit as those of the points taken one by one.
Bounds BoundsWithRuns(const Vec3* positions, std::span<const int> indices, std::span<SectionRun> runs) {
    int next = 0;
    for (const SectionRun& run : runs) {
        if (run.first < next || run.end < run.first || size_t(run.end) > indices.size()) {
            // Not in order, apart and within: each apart, of what it holds of the indices.
            for (SectionRun& each : runs) {
                const size_t first = std::min(size_t(std::max(each.first, 0)), indices.size());
                const size_t end = std::clamp(size_t(std::max(each.end, 0)), first, indices.size());
                each.bounds = BoundsOf(positions, indices.subspan(first, end - first));
            }
            return BoundsOf(positions, indices);
        }
        next = run.end;
    }
    if (indices.empty()) {
        for (SectionRun& run : runs)
            run.bounds = {};
        return {};
    }
    Span4 all(positions[indices[0]]);
    size_t at = 0;
    const auto whole = [&](size_t end) {
        for (; at < end; ++at)
            all.Add(positions[indices[at]]);
    };
    for (SectionRun& run : runs) {
        whole(size_t(run.first));
        if (run.first == run.end) {
            run.bounds = {};
            continue;
        }
        Span4 own(positions[indices[at]]);
        for (; at < size_t(run.end); ++at)
            own.Add(positions[indices[at]]);
        all.Add(own);
        run.bounds = own.Box();
    }
    whole(indices.size());
    return all.Box();
}

/// How far from the middle of its box the vertices of a run lie at most, a little more for rounding; 0 where the
/// ball of that radius would hold little less than the box does, as round a box.
float ReachOf(const Bounds& bounds, const auto& positionOf, int first, int end) {
    float most = 0;
    for (int at = first; at < end; ++at)
        most = std::max(most, (positionOf(at) - bounds.center).SqrLength());
    const float reach = std::sqrt(most) * (1 + 1e-5f);
    return reach < 0.45f * bounds.size.Length() ? reach : 0;
}

/// Whether the section of each run can be seen at all: a part's own triangles outside sections are always drawn.
/// Every triangle of a part that a run holds whose section is hidden is marked in `hidden`, by triangle.
bool HideSections(const DrawList& out, std::span<const SectionRun> runs, size_t triangleCount,
                  std::vector<uint8_t>& hidden) {
    bool any = false;
    for (const SectionRun& run : runs) {
        if (!out.IsOutOfView(run.bounds, run.bounds.center, run.reach))
            continue;
        if (!any)
            hidden.assign(triangleCount, 0);
        any = true;
        std::fill(hidden.begin() + run.first / 3, hidden.begin() + std::min(size_t(run.end / 3), triangleCount), 1);
    }
    return any;
}

/// Whether a material hides wholly what lies behind the faces that it draws: solid and opaque, of plain colour, and
/// not dissolving.
bool HidesWhatItDraws(const Material& material) {
    if (!material.solid || material.IsTranslucent() || material.coats.Empty())
        return false;
    for (const MaterialCoat& coat : material.coats)
        if (const float* level = material.numbers.Find(coat.dissolve); level && *level < 1)
            return false;
    const MaterialCoat& first = material.coats[0];
    const float* alpha = material.numbers.Find(first.alpha);
    return !material.GetTexture(first.texture) && !material.GetTexture(first.alphaMap) && (!alpha || *alpha >= 1) &&
           material.GetColor(first.color).a >= 1 && (first.tint.empty() || material.GetColor(first.tint).a >= 1) &&
           first.blend == BlendMode::Alpha;
}

/// Whether a material hides wholly what lies behind its faces: solid and opaque, of plain colour, seen from outside.
bool HidesBehind(const Material& material) {
    return material.cull != FaceCull::Front && HidesWhatItDraws(material);
}

/// The width of the hull that a part draws (see HULL_WIDTH) where only its rim need be sent: the model, every other
/// sub-mesh, is drawn whole, hiding what lies behind it, and the transform keeps angles. 0 where the part is drawn
/// whole.
float HullWidth(const List<Ref<Material>>& materials, int part, const Mesh& shown, const Mat4& localToWorld) {
    const Material& material = *materials[part];
    const float* width = material.numbers.Find(HULL_WIDTH);
    const int count = shown.vertices.Count(), subMeshes = shown.SubMeshCount();
    if (!width || !(*width > 0) || !material.solid || material.cull != FaceCull::Front ||
        shown.normals.Count() != count || shown.colors.Count() == count || materials.Count() < subMeshes)
        return 0;
    const int hull = std::min(part, subMeshes - 1);
    for (int other = 0; other < materials.Count(); ++other)
        if (std::min(other, subMeshes - 1) != hull && (!materials[other] || !HidesBehind(*materials[other])))
            return 0;
    const Vec3 x = localToWorld.Column(0), y = localToWorld.Column(1), z = localToWorld.Column(2);
    const float scale = x.SqrLength(), near = scale * 1e-4f;
    const bool even = scale > 0 && std::abs(y.SqrLength() - scale) <= near && std::abs(z.SqrLength() - scale) <= near &&
                      std::abs(Vec3::Dot(x, y)) <= near && std::abs(Vec3::Dot(y, z)) <= near &&
                      std::abs(Vec3::Dot(z, x)) <= near;
    return even ? *width : 0;
}

/// How many pixels across a hull must be for its rim alone to be sent.
constexpr float RIM_PIXELS = 32;

/// How far in from its ball's edge the rim of a hull round the box `bounds`, seen from `eye`, takes a ray to be hidden:
/// a quarter of a pixel, for where the device rounds a corner of the model the other way.
/// Negative where no rim is found: the eye must be a point, far enough off the box that the camera's near plane cuts
/// nothing of the model.
float RimMargin(const DrawList& out, const std::optional<Vec4>& eye, const Bounds& bounds, const Mat4& localToWorld,
                float width) {
    const Ref<Camera> camera = out.CurrentCamera();
    if (!eye || eye->w != 1 || !camera)
        return -1;
    // A hull small on the screen is sent whole: its faces are small too, and most of those that the model hides
    // cover no pixel's middle and are left out anyway.
    const float radius = bounds.size.Length() / 2, pixels = out.PixelsPerUnit(bounds.center, 0);
    if (!(2 * radius * out.PixelsPerUnit(bounds.center, radius) >= RIM_PIXELS) || !(pixels > 0) ||
        !(pixels < std::numeric_limits<float>::infinity()))
        return -1;
    const float near = camera->nearClip / localToWorld.Column(0).Length();
    Bounds grown = bounds;
    grown.size += Vec3::ONE * (4 * near + 4 * width);
    return grown.Contains({eye->x, eye->y, eye->z}) ? -1 : 0.25f / pixels;
}

/// Whether a part drawn from both sides, an open shell over a closed shape, shows its fronts alone as it is drawn now:
/// its backs are seen only through the gap that its rim leaves round what it covers (see SHELL_GAP), and where that
/// spans less than SHELL_GAP_PIXELS where the part's box lies nearest, no pixel shows more than a sliver of them.
bool ShowsFrontsOnly(const DrawList& out, const Material& material, const Bounds& bounds) {
    if (material.cull != FaceCull::None)
        return false;
    const float* gap = material.numbers.Find(SHELL_GAP);
    return gap && *gap > 0 &&
           *gap * out.PixelsPerUnit(bounds.center, bounds.size.Length() / 2) < MeshRenderer::SHELL_GAP_PIXELS;
}

/// Whether a part draws an outline's hull (see HULL_WIDTH) whose band round its model, where the part's box lies
/// nearest, is narrower than MeshRenderer::HULL_PIXELS: the pixels whose middles it would cover are few, here and
/// there along the model's edge.
bool HullTooThin(const DrawList& out, const Material& material, const Bounds& bounds) {
    const float* width = material.numbers.Find(HULL_WIDTH);
    return width && *width > 0 && material.cull == FaceCull::Front &&
           *width * t_meshUnit * out.PixelsPerUnit(bounds.center, bounds.size.Length() / 2) < MeshRenderer::HULL_PIXELS;
}

/// Whether a part drawn in this material shows every face of its closed shapes that looks at the eye, solid and
/// whole: not only their insides, as an outline does, nor what a dissolve uncovers.
bool ShowsShapesWhole(const Material& material) {
    return material.solid && material.cull != FaceCull::Front &&
           std::ranges::all_of(material.coats, [](const MaterialCoat& coat) { return coat.dissolve.empty(); });
}

/// Whether each of the mesh's sub-meshes but the hulls round it (see HULL_WIDTH) is drawn by a material of its own
/// that hides what lies behind it, solid and whole: then what its closed shapes hold together is hidden once any of
/// them is drawn, since the others, drawn before or after in the same picture, are nearer wherever it is seen.
bool EveryShapeHides(const List<Ref<Material>>& materials, const Mesh& mesh) {
    const int count = mesh.SubMeshCount();
    if (materials.Count() < count)
        return false;
    for (int index = 0; index < count; ++index) {
        const Material* material = materials[index].Get();
        if (material && material->numbers.Find(HULL_WIDTH) && material->cull == FaceCull::Front)
            continue;
        if (!material || !HidesBehind(*material) || !ShowsShapesWhole(*material))
            return false;
    }
    return true;
}

/// Tells `out` of the balls that the part's closed sections hold, once the part is drawn, so that what is drawn after
/// them and lies behind them may be left out. A hidden section hides nothing more. A ball that reaches past its
/// section's box is held with the mesh's other shapes, and hides only where every one of them does, round the box of
/// them all, which `wholeOf()` gives.
template <class WholeOf>
void HoldBalls(DrawList& out, const Mesh& mesh, const List<Ref<Material>>& materials, std::span<const SectionRun> runs,
               bool anyHidden, const std::vector<uint8_t>& hidden, const WholeOf& wholeOf) {
    bool everyShapeHides = false;
    for (const SectionRun& run : runs) {
        if (run.section < 0 || run.first >= run.end || (anyHidden && hidden[size_t(run.first / 3)]))
            continue;
        const MeshSection& section = mesh.sections[run.section];
        if (!(section.solidRadius > 0))
            continue;
        // Its own shape holds it, but for rounding.
        const Vec3 reach = Vec3::ONE * (section.solidRadius * 0.999f);
        const Vec3 low = run.bounds.Min() - section.solidCenter + reach,
                   high = run.bounds.Max() - section.solidCenter - reach;
        if (low.x <= 0 && low.y <= 0 && low.z <= 0 && high.x >= 0 && high.y >= 0 && high.z >= 0) {
            out.HoldsBall(run.bounds, section.solidCenter, section.solidRadius);
            continue;
        }
        if (!everyShapeHides && !(everyShapeHides = EveryShapeHides(materials, mesh)))
            return;
        out.HoldsBall(wholeOf(), section.solidCenter, section.solidRadius);
    }
}

/// Tells `out` of the outlines that a hull's closed pieces cover once it is drawn.
void CoverOutlines(DrawList& out, const Material& hull, const HullRim& rim) {
    if (rim.pieceOutlines.empty() || !HidesWhatItDraws(hull))
        return;
    for (const HullRim::Outline& outline : rim.pieceOutlines)
        out.CoversOutline(Bounds::MinMax(outline.low, outline.high), outline.middle, outline.radius,
                          std::span(rim.outlinePoints).subspan(outline.first, outline.count));
}

template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

/// What tells a list of 4-byte numbers from another: its length, and a digest of its bits. Lists that differ anywhere
/// give the same digest once in some 2^64.
struct ListDigest {
    size_t size = 0;
    uint64_t bits = 0;
    bool operator==(const ListDigest&) const = default;
};

/// Each 16 bytes are two words, each turned by a key that changes from one 16 bytes to the next, so that the same
/// words elsewhere count otherwise, and multiplied into 128 bits, whose halves, folded, are added up: a multiply for
/// each 16 bytes, and sums that do not wait for one another, so that it runs nearly as fast as a comparison.
class Digester {
public:
    static constexpr size_t BLOCK = 32;

    /// Takes whole blocks from where they lie.
    void AddBlocks(const unsigned char* at, size_t blocks) {
        for (; blocks > 0; --blocks, at += BLOCK)
            AddBlock(at);
    }
    /// Takes bytes that need not make whole blocks, after whole blocks only.
    void Add(const void* bytes, size_t size) {
        const auto* at = static_cast<const unsigned char*>(bytes);
        while (size > 0) {
            const size_t taken = std::min(size, BLOCK - m_filled);
            std::memcpy(m_last + m_filled, at, taken);
            m_filled += taken;
            at += taken;
            size -= taken;
            if (m_filled == BLOCK) {
                AddBlock(m_last);
                m_filled = 0;
            }
        }
    }
    /// The digest of all that was taken, of `size` numbers; the length tells the zeros that end the last block from
    /// the list's own.
    ListDigest Done(size_t size) {
        if (m_filled > 0) {
            std::memset(m_last + m_filled, 0, BLOCK - m_filled);
            AddBlock(m_last);
            m_filled = 0;
        }
        return {size, Folded(m_sums[0] ^ STEP, OTHER) ^ Folded(m_sums[1] ^ OTHER, FIRST)};
    }

private:
    static constexpr uint64_t STEP = 0xa0761d6478bd642full, OTHER = 0xe7037ed1a0b428dbull,
                              FIRST = 0x8ebc6af09c88c6e3ull;

    static uint64_t Folded(uint64_t a, uint64_t b) {
        const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
        return uint64_t(product) ^ uint64_t(product >> 64);
    }
    void AddBlock(const unsigned char* block) {
        for (int half = 0; half < 2; ++half) {
            uint64_t a, b;
            std::memcpy(&a, block + half * 16, 8);
            std::memcpy(&b, block + half * 16 + 8, 8);
            m_sums[half] += Folded(a ^ m_key, b ^ m_key ^ OTHER);
            m_key += STEP;
        }
    }

    uint64_t m_sums[2] = {0, 0}, m_key = FIRST;
    unsigned char m_last[BLOCK] = {};
    size_t m_filled = 0;
};

ListDigest DigestOf(const void* items, size_t count, size_t each) {
    Digester digest;
    const auto* at = static_cast<const unsigned char*>(items);
    const size_t bytes = count * each, whole = bytes / Digester::BLOCK;
    digest.AddBlocks(at, whole);
    digest.Add(at + whole * Digester::BLOCK, bytes % Digester::BLOCK);
    return digest.Done(count);
}

template <class T>
ListDigest DigestOf(const PackedList<T>& list) {
    return DigestOf(list.Data(), list.size(), sizeof(T));
}

/// A rim found, and what it was found from: copies of a model share their mesh, and a part drawn at another level
/// and back, or moved, finds it again. What it was found from is held as digests, where copies of the triangles and
/// of their vertices' positions and normals held some 30 bytes a face, more than the rims themselves.
struct FoundRim {
    const Mesh* mesh;
    float width;
    ListDigest triangles;
    ListDigest corners; ///< Of the position and normal at each corner of the triangles, in turn.
    std::shared_ptr<const HullRim> rim;
    uint64_t lastPicture = 0; ///< The last picture that drew it.
};

ListDigest CornersOf(const Vec3* positions, const Vec3* normals, std::span<const int> triangles) {
    // Four corners, a position and a normal each, make three whole blocks.
    std::array<Vec3, 8> corners;
    static_assert(sizeof corners % Digester::BLOCK == 0);
    Digester digest;
    size_t filled = 0;
    for (const int index : triangles) {
        corners[filled++] = positions[index];
        corners[filled++] = normals[index];
        if (filled == corners.size()) {
            digest.AddBlocks(reinterpret_cast<const unsigned char*>(corners.data()), sizeof corners / Digester::BLOCK);
            filled = 0;
        }
    }
    digest.Add(corners.data(), filled * sizeof(Vec3));
    return digest.Done(triangles.size());
}

/// Rims found, by a hash of what they were found from; forgotten all at once when they hold too many faces.
thread_local std::unordered_map<uint64_t, std::vector<FoundRim>> t_rims;
thread_local size_t t_rimFaces = 0;
constexpr size_t MOST_RIM_FACES = 1 << 17;
/// Rims that no picture has drawn for this many go, looked for as new ones are found, once in so many pictures: a
/// game that moves on through a world, as the runner does along its road, found rims for everything it passed, and
/// held them until they came to the most faces, some 5 MiB.
constexpr uint64_t RIM_IDLE_PICTURES = 120;
thread_local uint64_t t_rimsSwept = 0;

void ForgetIdleRims(uint64_t picture) {
    if (picture < t_rimsSwept + RIM_IDLE_PICTURES)
        return;
    t_rimsSwept = picture;
    for (auto entry = t_rims.begin(); entry != t_rims.end();) {
        std::erase_if(entry->second, [&](const FoundRim& found) {
            const bool idle = found.lastPicture + RIM_IDLE_PICTURES < picture;
            if (idle)
                t_rimFaces -= std::min(t_rimFaces, found.triangles.size / 3);
            return idle;
        });
        entry = entry->second.empty() ? t_rims.erase(entry) : std::next(entry);
    }
}

/// The rim of a hull of those triangles of the mesh, found once for all that draw the same, in that picture.
std::shared_ptr<const HullRim> RimOf(const Mesh& mesh, std::span<const int> triangles, float width, uint64_t picture) {
    const Vec3 *positions = mesh.vertices.Data(), *normals = mesh.normals.Data();
    const ListDigest shape = DigestOf(triangles.data(), triangles.size(), sizeof(int)),
                     corners = CornersOf(positions, normals, triangles);
    uint64_t hash = shape.bits;
    const auto mix = [&](uint64_t value) { hash = (hash ^ value) * 1099511628211ull; };
    mix(uint64_t(reinterpret_cast<uintptr_t>(&mesh)));
    mix(std::bit_cast<uint32_t>(width));
    for (FoundRim& known : t_rims[hash])
        if (known.mesh == &mesh && SameBits(known.width, width) && known.triangles == shape &&
            known.corners == corners) {
            known.lastPicture = std::max(known.lastPicture, picture);
            return known.rim;
        }
    auto rim = std::make_shared<HullRim>();
    rim->Find(positions, normals, triangles, width);
    ForgetIdleRims(picture);
    t_rimFaces += triangles.size() / 3;
    if (t_rimFaces > MOST_RIM_FACES) {
        t_rims.clear();
        t_rimFaces = triangles.size() / 3;
    }
    t_rims[hash].push_back({&mesh, width, shape, corners, rim, picture});
    return rim;
}

/// The digests of a mesh's lists taken on the helper threads ahead of the planning of a picture, of the lists as they
/// stood then: where they still stand there, of the same length, when the planning comes to the mesh, they are its.
/// Nothing that is drawn writes the lists of a mesh that something else draws, so they are the same as it would take.
struct LookAhead {
    Ref<Mesh> mesh;    ///< Held until the picture is planned.
    bool whole = true; ///< All four lists, or the texture coordinates and colours alone.
    const void* lists[4] = {};
    size_t counts[4] = {}, each[4] = {};
    ListDigest digests[4];
    std::atomic<uint8_t> state;
};
enum AheadState : uint8_t { AHEAD_WAITING, AHEAD_TAKEN, AHEAD_DONE, AHEAD_DROPPED };

/// A mesh's vertex lists as they were when last looked at, so that all the parts that draw it find whether they have
/// changed since with one look at each list as a whole, once a picture. It holds their digests, not copies of them,
/// which would hold every mesh drawn twice.
struct MeshLook {
    uint64_t picture = 0; ///< When it was last looked at.
    uint64_t version = 0; ///< New whenever the lists were found changed, and never given to another mesh.
    ListDigest vertices, normals, uvs, colors;
    /// How far from its ball's middle each section reaches at each level, squared, by section and then level: found
    /// for an outline's levels once the lists are as they stand.
    std::vector<float> reaches;
    /// Of each section at each level, by section and then level, the vertices of its shape farthest out each of the
    /// ways of CornerWays: found once the lists are as they stand, for a convex shape that says what it holds.
    std::vector<std::vector<int>> corners;
    Weak<Mesh> mesh;            ///< Whose lists these are, so that the next picture may have them digested ahead.
    LookAhead* ahead = nullptr; ///< Taken for the picture `aheadFor`.
    uint64_t aheadFor = 0;
    /// How near another shape of the mesh runs alongside each section's own surface (see ClearanceOf): found as asked
    /// for once the lists are as they stand.
    std::shared_ptr<class MeshClearances> clearances;
    /// Round all its vertices (see WholeBoundsOf): found once asked for while the lists are as they stand.
    std::optional<Bounds> bounds;
};

/// By the meshes' instance ids, which a later mesh never takes again, twice and one more where the look is of the
/// texture coordinates and colours alone; forgotten when not looked at for a while.
thread_local std::unordered_map<int64_t, MeshLook> t_looks;
thread_local uint64_t t_lastSweep = 0;
std::atomic<uint64_t> t_lastVersion;
constexpr uint64_t FORGOTTEN_AFTER = 64;

/// What tells a mesh's change: all its vertex lists, or where a renderer bends it, which tells when it has bent it
/// anew, its texture coordinates and colours alone.
enum class Looked { Whole, PaintAlone };

int64_t LookKey(const Mesh& mesh, Looked looked) {
    return int64_t(mesh.InstanceId()) * 2 + (looked == Looked::PaintAlone);
}

MeshLook& LookOf(const Mesh& mesh, Looked looked) {
    return t_looks[LookKey(mesh, looked)];
}

/// What the planning of a picture takes ahead of its order: the looks at the meshes that the picture before looked
/// at, in the order it looked at them, where they hold enough to be worth another thread.
class LooksAhead {
public:
    /// Notes that the picture looks at the lists of the look of `key`.
    void Looked(int64_t key) { m_looked.push_back(key); }

    void Begin(uint64_t picture) {
        // Drawings into textures, planned before the screen, look as they come.
        Settle();
        m_looked.clear();
        if (HelperThreads::Count() == 0)
            return;
        size_t bytes = 0;
        for (const int64_t key : m_last) {
            const auto found = t_looks.find(key);
            if (found == t_looks.end())
                continue;
            MeshLook& look = found->second;
            Ref<Mesh> mesh = look.mesh.Lock();
            if (!mesh || look.aheadFor == picture)
                continue;
            if (m_count == m_entries.size())
                m_entries.push_back(std::make_unique<LookAhead>());
            LookAhead& entry = *m_entries[m_count++];
            const bool whole = (key & 1) == 0;
            const auto list = [&](int at, const auto& items, bool taken) {
                entry.lists[at] = taken ? items.Data() : nullptr;
                entry.counts[at] = taken ? items.size() : 0;
                entry.each[at] = sizeof(items.Data()[0]);
                bytes += entry.counts[at] * entry.each[at];
            };
            list(0, mesh->vertices, whole);
            list(1, mesh->normals, whole);
            list(2, mesh->uvs, true);
            list(3, mesh->colors, true);
            entry.whole = whole;
            entry.mesh = std::move(mesh);
            entry.state = AHEAD_WAITING;
            look.ahead = &entry;
            look.aheadFor = picture;
        }
        m_last.clear();
        if (bytes < HelperThreads::LeastBytes().load()) {
            Release();
            return;
        }
        m_next = 0;
        HelperThreads::Start([this] { Help(); }, m_jobs);
    }

    /// The digests of the look's lists taken ahead for `picture`, where they are of the lists as they stand.
    bool Take(MeshLook& look, const Mesh& mesh, uint64_t picture, bool whole, ListDigest (&digests)[4]) {
        if (!look.ahead || look.aheadFor != picture || picture == 0)
            return false;
        LookAhead& entry = *look.ahead;
        look.ahead = nullptr;
        const void* lists[] = {whole ? mesh.vertices.Data() : nullptr, whole ? mesh.normals.Data() : nullptr,
                               mesh.uvs.Data(), mesh.colors.Data()};
        const size_t counts[] = {whole ? mesh.vertices.size() : 0, whole ? mesh.normals.size() : 0, mesh.uvs.size(),
                                 mesh.colors.size()};
        for (int at = 0; at < 4; ++at)
            if (lists[at] != entry.lists[at] || counts[at] != entry.counts[at])
                return false;
        // Never waits for a thread that is late: what no thread has begun, or is at, is taken here as it comes.
        uint8_t state = entry.state.load();
        if (state == AHEAD_WAITING)
            entry.state.compare_exchange_strong(state, AHEAD_DROPPED);
        if (state != AHEAD_DONE)
            return false;
        std::copy(std::begin(entry.digests), std::end(entry.digests), digests);
        return true;
    }

    /// The picture is planned: the threads let go of the meshes, and what it looked at is what the next looks at
    /// ahead.
    void End() {
        Settle();
        m_last.swap(m_looked);
        m_looked.clear();
    }

private:
    void Settle() {
        for (size_t at = 0; at < m_count; ++at) {
            uint8_t waiting = AHEAD_WAITING;
            m_entries[at]->state.compare_exchange_strong(waiting, AHEAD_DROPPED);
        }
        // A thread that has not begun the job is not waited for: the job is taken back. One that is at a mesh ends it.
        HelperThreads::Withdraw(m_jobs);
        Release();
    }

    void Release() {
        for (size_t at = 0; at < m_count; ++at) {
            m_entries[at]->mesh = nullptr;
            m_entries[at]->state = AHEAD_DROPPED;
        }
        m_count = 0;
    }

    void Help() {
        for (;;) {
            const size_t at = m_next.fetch_add(1);
            if (at >= m_count)
                return;
            LookAhead& entry = *m_entries[at];
            uint8_t waiting = AHEAD_WAITING;
            if (!entry.state.compare_exchange_strong(waiting, AHEAD_TAKEN))
                continue;
            for (int list = 0; list < 4; ++list)
                entry.digests[list] = entry.whole || list >= 2
                                          ? DigestOf(entry.lists[list], entry.counts[list], entry.each[list])
                                          : ListDigest{};
            entry.state = AHEAD_DONE;
        }
    }

    std::vector<int64_t> m_looked, m_last;
    std::vector<std::unique_ptr<LookAhead>> m_entries; ///< Reused, the first `m_count` for this picture.
    size_t m_count = 0;
    std::atomic<size_t> m_next = 0;
    HelperThreads::Started m_jobs;
};

thread_local LooksAhead t_looksAhead;

/// A number that stays the same for as long as the lists of the mesh that `looked` names stay the same to the bit.
/// `picture` tells the picture being made (DrawList::PictureNumber): a mesh is looked at once in each, unless the
/// picture is not known.
uint64_t VersionOf(const Mesh& mesh, uint64_t picture, Looked looked = Looked::Whole) {
    if (picture != 0 && (picture > t_lastSweep + FORGOTTEN_AFTER || picture < t_lastSweep)) {
        std::erase_if(t_looks, [&](const auto& entry) { return entry.second.picture + FORGOTTEN_AFTER < picture; });
        t_lastSweep = picture;
    }
    const int64_t key = LookKey(mesh, looked);
    MeshLook& look = t_looks[key];
    if (picture != 0 && look.picture == picture)
        return look.version;
    look.picture = picture;
    const bool whole = looked == Looked::Whole;
    if (picture != 0) {
        t_looksAhead.Looked(key);
        if (!look.mesh)
            look.mesh = Ref<Mesh>(const_cast<Mesh*>(&mesh));
    }
    ListDigest digests[4];
    if (!t_looksAhead.Take(look, mesh, picture, whole, digests)) {
        digests[0] = whole ? DigestOf(mesh.vertices) : ListDigest{};
        digests[1] = whole ? DigestOf(mesh.normals) : ListDigest{};
        digests[2] = DigestOf(mesh.uvs);
        digests[3] = DigestOf(mesh.colors);
    }
    const ListDigest &vertices = digests[0], &normals = digests[1], &uvs = digests[2], &colors = digests[3];
    if (look.version != 0 && look.vertices == vertices && look.normals == normals && look.uvs == uvs &&
        look.colors == colors)
        return look.version;
    look.vertices = vertices;
    look.normals = normals;
    look.uvs = uvs;
    look.colors = colors;
    look.reaches.clear();
    look.corners.clear();
    look.clearances.reset();
    look.bounds.reset();
    look.version = ++t_lastVersion;
    return look.version;
}

/// Round all the mesh's vertices, as LocalBounds finds it: once in a picture for all the parts that draw it, and
/// found again only once its lists have changed.
Bounds WholeBoundsOf(const Mesh& mesh, uint64_t picture) {
    if (picture == 0)
        return mesh.LocalBounds();
    VersionOf(mesh, picture);
    MeshLook& look = LookOf(mesh, Looked::Whole);
    if (!look.bounds)
        look.bounds = mesh.LocalBounds();
    return *look.bounds;
}

/// How many pixels the outer edge of an outline's band may move at a coarser level, whatever the size of its shape.
constexpr float OUTLINE_PIXELS = 1;
/// How far in an outline's hull may lie at a coarser level, as a share of its width: so that the band round its model
/// keeps most of its width wherever the model's own edge lies.
constexpr float OUTLINE_SHARE = 0.33f;

/// The coarsest level of a section of an outline's hull `width` out from the model of a mesh that does not bend. The
/// band is seen only beyond the model's edge, dark against what lies behind, with no tones nor faces of its own: so
/// its outer edge may move as far as a small shape's does, OUTLINE_PIXELS, where it lies no farther in than
/// OUTLINE_SHARE of its width and reaches out nowhere farther than at the section's own level, as the coarser forms of
/// a round shape or a rounded box do and those whose corners turn sharp, pushed out farther still, do not. Else as
/// coarse as its model's rule allows.
int OutlineLevelFor(const Mesh& mesh, int section, float pixelsPerUnit, float width, uint64_t picture) {
    // Nothing shows through the band, whose faces lie behind its model's: it is as clear as a shape can be.
    const int own = mesh.LevelFor(section, pixelsPerUnit, INFINITY);
    const int levels = mesh.levels.Count() + 1;
    const std::vector<float>* reaches = nullptr;
    for (int level = mesh.LevelCount(section) - 1; level > own; --level) {
        const float deviation = mesh.levels[level - 1].sections[section].deviation;
        if (!(deviation * pixelsPerUnit <= OUTLINE_PIXELS && deviation <= OUTLINE_SHARE * width))
            continue;
        if (!reaches) {
            VersionOf(mesh, picture);
            MeshLook& look = LookOf(mesh, Looked::Whole);
            if (look.reaches.size() != size_t(mesh.sections.Count() * levels)) {
                look.reaches.assign(size_t(mesh.sections.Count() * levels), 0);
                for (int each = 0; each < mesh.sections.Count(); ++each)
                    for (int at = 0; at < mesh.LevelCount(each); ++at) {
                        float& farthest = look.reaches[size_t(each * levels + at)];
                        for (const int index : mesh.SectionTriangles(at, each))
                            farthest =
                                std::max(farthest, (mesh.vertices[index] - mesh.sections[each].center).SqrLength());
                    }
            }
            reaches = &look.reaches;
        }
        if ((*reaches)[size_t(section * levels + level)] <= (*reaches)[size_t(section * levels)] * (1 + 1e-4f))
            return level;
    }
    return own;
}

/// How far `point` lies from the triangle a, b, c.
float DistanceToTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
    // The nearest point: a corner, a point along a side, or one inside the face.
    const Vec3 ab = b - a, ac = c - a, ap = point - a;
    const float d1 = Vec3::Dot(ab, ap), d2 = Vec3::Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0)
        return ap.Length();
    const Vec3 bp = point - b;
    const float d3 = Vec3::Dot(ab, bp), d4 = Vec3::Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3)
        return bp.Length();
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0)
        return (point - (a + ab * (d1 / (d1 - d3)))).Length();
    const Vec3 cp = point - c;
    const float d5 = Vec3::Dot(ab, cp), d6 = Vec3::Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6)
        return cp.Length();
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0)
        return (point - (a + ac * (d2 / (d2 - d6)))).Length();
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
        return (point - (b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6))))).Length();
    const float denominator = 1 / (va + vb + vc);
    return (point - (a + ab * (vb * denominator) + ac * (vc * denominator))).Length();
}

/// Two faces run alongside each other, rather than meet, where they turn from each other by less than this: where
/// they meet at a steeper angle, a coarser form moves only the line where they meet, by about as far as it lies off.
constexpr float ALONGSIDE_COSINE = 0.7f;

/// A face of a mesh, placed for MeshClearances.
struct NearFace {
    Vec3 a, b, c, normal, middle;
    float reach; ///< How far its corners lie from its middle at most.
    int corners[3];
    int section;    ///< The mesh's section that it is of, or -1.
    int subMesh;    ///< The sub-mesh whose triangles it is of.
    uint8_t buried; ///< 0 not yet known, 1 not buried, 2 buried in another closed convex shape of the mesh.
};

/// Of each of the mesh's sections, how near another of its shapes runs alongside the section's own surface, on either
/// side: the least, over the faces of either whose corners all lie that near the other's surface and which turn from
/// the face of it nearest them by less than ALONGSIDE_COSINE says. So a shape laid just over another, as a belly over
/// a body, or just under it; where two shapes only meet, a face of the one reaches away from the other. A coarser level
/// of either that lies off by more than half of that may show the one through the other, as a fleck in a plain face.
/// A section's is found once it is asked for, and only as near as asked: twice the deviation of the level that it
/// would take if clear. A section of the hulls' sub-meshes, whose faces are not looked at either, is infinitely
/// clear; faces buried in another closed convex shape of the mesh are not looked at, since they never show. Nor are
/// those of the section's own sub-mesh where that is drawn in one plain colour: the one shape shows through the other
/// in the same colour, so a coarser level moves only the line where they meet, as a tree's balls of leaves do.
class MeshClearances {
public:
    MeshClearances(const Mesh& mesh, uint64_t hulls, uint64_t plain) : hulls(hulls), plain(plain) {
        const int count = mesh.vertices.Count();
        m_clearances.assign(size_t(mesh.sections.Count()), {});
        m_sectionFaces.resize(size_t(mesh.sections.Count()));
        for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
            if (IsHull(subMesh))
                continue;
            const std::span<const int> indices = mesh.SubMeshTriangles(subMesh);
            const int start = int(indices.data() - mesh.triangles.Data());
            for (size_t first = 0; first + 2 < indices.size(); first += 3) {
                const int ia = indices[first], ib = indices[first + 1], ic = indices[first + 2];
                if (ia < 0 || ib < 0 || ic < 0 || ia >= count || ib >= count || ic >= count)
                    continue;
                const Vec3 a = mesh.vertices[ia], b = mesh.vertices[ib], c = mesh.vertices[ic];
                const Vec3 middle = (a + b + c) / 3;
                m_faces.push_back({a,
                                   b,
                                   c,
                                   Vec3::Cross(b - a, c - a).Normalized(),
                                   middle,
                                   std::sqrt(std::max(
                                       {(a - middle).SqrLength(), (b - middle).SqrLength(), (c - middle).SqrLength()})),
                                   {ia, ib, ic},
                                   SectionAt(mesh, start + int(first)),
                                   subMesh,
                                   0});
                if (m_faces.back().section >= 0)
                    m_sectionFaces[size_t(m_faces.back().section)].push_back(int(m_faces.size()) - 1);
            }
        }
        m_distances.resize(size_t(count));
        m_nearest.resize(size_t(count));
    }

    const uint64_t hulls; ///< Bit n for sub-mesh n.
    const uint64_t plain; ///< The sub-meshes drawn in one plain colour, bit n for sub-mesh n.

    /// Of the mesh that it was made for, as it stands, where it is less than `far`; else `far` or more.
    float Of(const Mesh& mesh, int section, float far) {
        Known& known = m_clearances[size_t(section)];
        if (known.found < known.lookedTo || far <= known.lookedTo)
            return known.found;
        m_mesh = &mesh;
        known = {far, Find(section, far)};
        return known.found;
    }

private:
    bool IsHull(int subMesh) const { return subMesh < 64 && (hulls >> subMesh & 1) != 0; }
    bool IsPlain(int subMesh) const { return subMesh < 64 && (plain >> subMesh & 1) != 0; }
    static int SectionAt(const Mesh& mesh, int start) {
        for (int section = 0; section < mesh.sections.Count(); ++section)
            if (start >= mesh.sections[section].firstIndex &&
                start < mesh.sections[section].firstIndex + mesh.sections[section].indexCount)
                return section;
        return -1;
    }
    /// Whether a point lies inside a closed convex section: behind every face of it.
    bool Inside(Vec3 point, int section) const {
        const MeshSection& placed = m_mesh->sections[section];
        if (!(placed.solidRadius > 0) || (point - placed.center).SqrLength() > placed.radius * placed.radius)
            return false;
        for (const int index : m_sectionFaces[size_t(section)])
            if (Vec3::Dot(m_faces[size_t(index)].normal, point - m_faces[size_t(index)].a) > 0)
                return false;
        return true;
    }
    bool Buried(NearFace& face) const {
        if (face.buried == 0) {
            face.buried = 1;
            for (int section = 0; section < m_mesh->sections.Count() && face.buried == 1; ++section)
                if (section != face.section && Inside(face.a, section) && Inside(face.b, section) &&
                    Inside(face.c, section))
                    face.buried = 2;
        }
        return face.buried == 2;
    }

    /// The clearance of a section where it is less than `far`; else `far`.
    float Find(int section, float far) {
        const MeshSection& placed = m_mesh->sections[section];
        if (!(far > 0) || IsHull(placed.subMesh))
            return INFINITY;
        std::vector<NearFace*> own, others;
        // A face of another shape wholly inside the ball that the section holds, deeper than `far`, is not near it.
        const float deep = placed.solidRadius - far;
        const bool plainBeside = IsPlain(placed.subMesh);
        for (NearFace& face : m_faces) {
            const float reach = placed.radius + far + face.reach;
            if ((face.section != section && plainBeside && face.subMesh == placed.subMesh) ||
                (face.middle - placed.center).SqrLength() > reach * reach ||
                (face.section != section && deep > face.reach &&
                 (face.middle - placed.solidCenter).SqrLength() < (deep - face.reach) * (deep - face.reach)) ||
                Buried(face))
                continue;
            (face.section == section ? own : others).push_back(&face);
        }
        float nearest = far;
        // The faces of the one whose corners all lie near the other's faces, and along them.
        const auto alongside = [&](const std::vector<NearFace*>& faces, std::vector<NearFace*>& to, bool toOwn) {
            // Looked at along x, from where a face could come within `far`.
            std::ranges::sort(to, {}, [](const NearFace* face) { return face->middle.x; });
            float widest = 0;
            for (const NearFace* face : to)
                widest = std::max(widest, face->reach);
            for (const NearFace* face : faces)
                for (const int corner : face->corners)
                    m_distances[size_t(corner)] = NAN;
            const auto distanceOf = [&](int index) {
                float& known = m_distances[size_t(index)];
                if (!std::isnan(known))
                    return known;
                const Vec3 point = m_mesh->vertices[index];
                known = far;
                m_nearest[size_t(index)] = nullptr;
                // Beyond the ball round the section, or deep inside the one it holds, a point lies far from it.
                const float out = placed.radius + far;
                if (toOwn && ((point - placed.center).SqrLength() > out * out ||
                              (deep > 0 && (point - placed.solidCenter).SqrLength() < deep * deep)))
                    return known;
                const auto first = std::ranges::lower_bound(to, point.x - far - widest, {},
                                                            [](const NearFace* face) { return face->middle.x; });
                for (auto at = first; at != to.end() && (*at)->middle.x <= point.x + known + widest; ++at) {
                    const NearFace* face = *at;
                    const float reach = known + face->reach;
                    if ((point - face->middle).SqrLength() >= reach * reach)
                        continue;
                    const float distance = DistanceToTriangle(point, face->a, face->b, face->c);
                    if (distance < known) {
                        known = distance;
                        m_nearest[size_t(index)] = face;
                    }
                }
                return known;
            };
            for (const NearFace* face : faces) {
                const float within = nearest;
                float gap = 0;
                bool near = true;
                for (int corner = 0; corner < 3 && near; ++corner)
                    near = (gap = std::max(gap, distanceOf(face->corners[corner]))) < within;
                const NearFace* beside = near ? m_nearest[size_t(face->corners[0])] : nullptr;
                if (beside && std::abs(Vec3::Dot(face->normal, beside->normal)) >= ALONGSIDE_COSINE)
                    nearest = gap;
            }
        };
        if (!others.empty() && !own.empty()) {
            alongside(others, own, true);
            alongside(own, others, false);
        }
        return nearest;
    }

    const Mesh* m_mesh = nullptr;
    std::vector<NearFace> m_faces;
    std::vector<std::vector<int>> m_sectionFaces; ///< By section, its faces among m_faces.
    /// What was found of a section: nothing nearer than `lookedTo`, or the clearance `found` below it.
    struct Known {
        float lookedTo = 0, found = 0;
    };
    std::vector<Known> m_clearances; ///< By section.
    std::vector<float> m_distances;  ///< Of each vertex, from the faces looked at; NaN unknown.
    std::vector<const NearFace*> m_nearest;
};

/// The clearance of a section (see MeshClearances) where it is less than `far`, else `far` or more: found once for
/// the mesh's lists as they stand.
float ClearanceOf(const Mesh& mesh, int section, float far, uint64_t hulls, uint64_t plain, uint64_t picture) {
    // The parts of a mesh ask one after another: the mesh is looked at once a picture.
    static thread_local const Mesh* lastMesh = nullptr;
    static thread_local uint64_t lastPicture = 0;
    static thread_local std::shared_ptr<MeshClearances> last;
    if (picture == 0 || &mesh != lastMesh || picture != lastPicture || !last || last->hulls != hulls ||
        last->plain != plain) {
        VersionOf(mesh, picture);
        MeshLook& look = LookOf(mesh, Looked::Whole);
        if (!look.clearances || look.clearances->hulls != hulls || look.clearances->plain != plain)
            look.clearances = std::make_shared<MeshClearances>(mesh, hulls, plain);
        last = look.clearances;
        lastMesh = &mesh;
        lastPicture = picture;
    }
    return last->Of(mesh, section, far);
}

/// The materials of the renderer whose part is being drawn.
thread_local const List<Ref<Material>>* t_partMaterials = nullptr;

/// The hulls among the sub-meshes that the materials draw, bit n for sub-mesh n (see MeshClearances).
uint64_t HullSubMeshes(const List<Ref<Material>>& materials) {
    uint64_t hulls = 0;
    for (int index = 0; index < std::min(materials.Count(), 64); ++index)
        if (materials[index] && materials[index]->numbers.Find(HULL_WIDTH) && materials[index]->cull == FaceCull::Front)
            hulls |= uint64_t(1) << index;
    return hulls;
}

/// The sub-meshes that the materials draw in one plain colour, bit n for sub-mesh n: no coat of theirs reads a
/// texture or an alpha map, or dissolves, and the mesh has no colours of its own at its vertices. None of a material
/// that draws a sub-mesh again, beyond the last.
uint64_t PlainSubMeshes(const List<Ref<Material>>& materials, const Mesh& mesh) {
    if (!mesh.colors.Empty() || materials.Count() > mesh.SubMeshCount())
        return 0;
    uint64_t plain = 0;
    for (int index = 0; index < std::min(materials.Count(), 64); ++index) {
        const Material* material = materials[index].Get();
        if (material && std::ranges::none_of(material->coats, [&](const MaterialCoat& coat) {
                return material->GetTexture(coat.texture) || material->GetTexture(coat.alphaMap) ||
                       material->numbers.Find(coat.dissolve);
            }))
            plain |= uint64_t(1) << index;
    }
    return plain;
}

/// Whether the part being drawn bends its mesh: its shapes then move against each other, and no clearance holds.
thread_local bool t_partBends = false;

/// The coarsest level of a section that its size on the screen allows and that lies off by no more than half its
/// clearance, so that neither it nor a shape laid close over or under it shows through the other.
int LevelClearOfOthers(const Mesh& mesh, int section, float pixelsPerUnit, uint64_t picture) {
    int levels = mesh.LevelCount(section);
    // Of a mesh that bends, the levels are taken in its own units at rest, but the coarsest, which leaves details
    // out, is for a figure a few pixels tall on the screen: it is taken only where it lies off no more than its size
    // allows as the bones scale it, and never sooner than in its own units.
    if (t_partBends && levels > 2) {
        const float scaled = pixelsPerUnit * std::max(t_meshUnit, 1.0f);
        const float deviation = mesh.levels[levels - 2].sections[section].deviation;
        if (deviation * scaled <= Mesh::LevelPixels(2 * mesh.sections[section].radius * scaled))
            return levels - 1;
        --levels;
    }
    // As Mesh::LevelFor does, the level that any shape may take and the one that a clear shape may, in one pass.
    const float across = 2 * mesh.sections[section].radius * pixelsPerUnit;
    const float allowed = Mesh::LevelPixels(across), clear = Mesh::LevelPixels(across, true);
    int least = 0, most = 0;
    for (int level = levels - 1; level > 0; --level) {
        const float pixels = mesh.levels[level - 1].sections[section].deviation * pixelsPerUnit;
        if (most == 0 && pixels <= clear)
            most = level;
        if (pixels <= allowed) {
            least = level;
            break;
        }
    }
    if (most <= least || t_partBends || !t_partMaterials)
        return least;
    // The hulls and the plain sub-meshes, found once a picture for the renderer's materials.
    static thread_local const List<Ref<Material>>* lastMaterials = nullptr;
    static thread_local const Mesh* lastMesh = nullptr;
    static thread_local uint64_t lastPicture = 0, hulls = 0, plain = 0;
    if (t_partMaterials != lastMaterials || &mesh != lastMesh || picture != lastPicture || picture == 0) {
        hulls = HullSubMeshes(*t_partMaterials);
        plain = PlainSubMeshes(*t_partMaterials, mesh);
        lastMaterials = t_partMaterials;
        lastMesh = &mesh;
        lastPicture = picture;
    }
    // Clear by twice the deviation of the coarsest level that its size allows, it takes that one.
    const float clearance =
        ClearanceOf(mesh, section, 2 * mesh.levels[most - 1].sections[section].deviation, hulls, plain, picture);
    for (int level = most; level > least; --level) {
        const float deviation = mesh.levels[level - 1].sections[section].deviation;
        if (deviation * pixelsPerUnit <= clear && deviation <= clearance / 2)
            return level;
    }
    return least;
}

/// Whether a run's shape is a closed convex one that says what it holds, as the kit's spheres, capsules, cylinders,
/// cones and rounded boxes do at every level, though faces of it that lie inside another of the mesh's closed shapes
/// may be gone.
bool IsConvexShape(const Mesh& mesh, const SectionRun& run) {
    return run.section >= 0 && run.first < run.end && mesh.sections[run.section].solidRadius > 0;
}

/// The ways along which a convex shape's corners are taken, each the vertex farthest out along it: straight out from
/// each side, from each edge and from each corner of a box, and those from a side and from an edge turned a little
/// towards the sides round them, which take the corners of a flat side and the ends of a rounded edge.
const std::vector<Vec3>& CornerWays() {
    static const std::vector<Vec3> ways = [] {
        constexpr float TURN = 0.01f;
        std::vector<Vec3> all;
        for (int x = -1; x <= 1; ++x)
            for (int y = -1; y <= 1; ++y)
                for (int z = -1; z <= 1; ++z) {
                    const float along[] = {float(x), float(y), float(z)};
                    // Each axis that the way does not lean along is turned either way.
                    int flat[3], flats = 0;
                    for (int axis = 0; axis < 3; ++axis)
                        if (along[axis] == 0)
                            flat[flats++] = axis;
                    if (flats == 3)
                        continue;
                    for (int turn = 0; turn < (1 << flats); ++turn) {
                        float way[] = {along[0], along[1], along[2]};
                        for (int at = 0; at < flats; ++at)
                            way[flat[at]] = turn & (1 << at) ? TURN : -TURN;
                        all.push_back({way[0], way[1], way[2]});
                    }
                }
        return all;
    }();
    return ways;
}

/// The corners of a run's convex shape, as the mesh's vertices, each once: found once for the mesh's lists as they
/// stand.
std::span<const int> CornersOf(const Mesh& mesh, const SectionRun& run, uint64_t picture) {
    VersionOf(mesh, picture);
    MeshLook& look = LookOf(mesh, Looked::Whole);
    const int levels = mesh.levels.Count() + 1;
    if (look.corners.size() != size_t(mesh.sections.Count() * levels))
        look.corners.assign(size_t(mesh.sections.Count() * levels), {});
    std::vector<int>& corners = look.corners[size_t(run.section * levels + run.level)];
    if (!corners.empty())
        return corners;
    const std::vector<Vec3>& ways = CornerWays();
    std::vector<float> farthest(ways.size(), -INFINITY);
    std::vector<int> taken(ways.size(), -1);
    const Vec3* positions = mesh.vertices.Data();
    std::vector<uint8_t> seen(size_t(mesh.vertices.Count()), 0);
    for (const int index : mesh.SectionTriangles(run.level, run.section)) {
        if (index < 0 || index >= mesh.vertices.Count() || seen[size_t(index)])
            continue;
        seen[size_t(index)] = 1;
        const Vec3 at = positions[index];
        for (size_t way = 0; way < ways.size(); ++way)
            if (const float out = Vec3::Dot(ways[way], at); out > farthest[way]) {
                farthest[way] = out;
                taken[way] = index;
            }
    }
    for (const int index : taken)
        if (index >= 0 && std::ranges::find(corners, index) == corners.end())
            corners.push_back(index);
    return corners;
}

/// How many pixels across the ball round a convex shape must be at most for its corners to be told: those of a shape
/// smaller on the screen than this would be passed over (see Recorder::HoldsCorners).
constexpr float CORNER_PIXELS = 128;

/// Tells `out` of the corners of the part's closed convex sections, once it is drawn, so that what is drawn after them
/// and lies behind them, within the outline of their corners and beyond their rounded edges, may be left out: a ray
/// through a pixel within the outline of some of a convex shape's corners passes through their hull, which lies
/// inside the shape, and so meets one of its faces first. Faces gone from such a shape lie inside another closed shape
/// of the mesh, so every one of them must hide what lies behind it. `cornersOf(n)` gives the corners of run n.
template <class CornersOfRun>
void HoldCorners(DrawList& out, const Mesh& mesh, const List<Ref<Material>>& materials,
                 std::span<const SectionRun> runs, bool anyHidden, const std::vector<uint8_t>& hidden,
                 const CornersOfRun& cornersOf) {
    bool everyShapeHides = false;
    for (size_t at = 0; at < runs.size(); ++at) {
        const SectionRun& run = runs[at];
        if (!IsConvexShape(mesh, run) || (anyHidden && hidden[size_t(run.first / 3)]))
            continue;
        const MeshSection& section = mesh.sections[run.section];
        if (!(2 * section.radius * out.PixelsPerUnit(section.center, section.radius) >= CORNER_PIXELS))
            continue;
        if (!everyShapeHides && !(everyShapeHides = EveryShapeHides(materials, mesh)))
            return;
        out.HoldsCorners(run.bounds, cornersOf(at));
    }
}

/// The corners of a run's convex shape where they stand, as CornersOf gives them.
void PlaceCorners(const Mesh& mesh, const SectionRun& run, uint64_t picture, std::vector<Vec3>& corners) {
    for (const int index : CornersOf(mesh, run, picture))
        corners.push_back(mesh.vertices[index]);
}

}

Ref<Mesh> Mesh::Quad(Vec2 size) {
    const float x = size.x / 2, y = size.y / 2;
    auto mesh = Make<Mesh>();
    mesh->name = "Quad";
    mesh->vertices = {Vec3{-x, -y, 0}, Vec3{-x, y, 0}, Vec3{x, y, 0}, Vec3{x, -y, 0}};
    mesh->normals = {Vec3::BACK, Vec3::BACK, Vec3::BACK, Vec3::BACK};
    mesh->uvs = {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    return mesh;
}

Bounds Mesh::LocalBounds() const {
    Bounds bounds{vertices.Empty() ? Vec3{} : vertices[0], {}};
    for (const Vec3& vertex : vertices)
        bounds.Include(vertex);
    return bounds;
}

std::span<const int> Mesh::SubMeshTriangles(int index) const {
    const std::span<const int> all(triangles.Data(), triangles.size());
    if (subMeshes.Empty() && index == 0)
        return all;
    const SubMesh& part = subMeshes[index];
    if (part.firstIndex < 0 || part.indexCount < 0 || size_t(part.firstIndex + part.indexCount) > all.size())
        throw Error(Format("Sub-mesh {} of \"{}\" runs past its {} indices", index, name, all.size()));
    return all.subspan(size_t(part.firstIndex), size_t(part.indexCount));
}

std::span<const int> Mesh::SectionTriangles(int level, int section) const {
    const MeshSection& own = sections[section];
    const bool coarser = level > 0;
    const SectionLevel coarse = coarser ? levels[level - 1].sections[section] : SectionLevel{};
    const List<int>& from = coarser ? levels[level - 1].triangles : triangles;
    const int first = coarser ? coarse.firstIndex : own.firstIndex,
              count = coarser ? coarse.indexCount : own.indexCount;
    if (first < 0 || count < 0 || first + count > from.Count())
        throw Error(
            Format("Section {} of level {} of \"{}\" runs past its {} indices", section, level, name, from.Count()));
    return std::span<const int>(from.Data(), from.size()).subspan(size_t(first), size_t(count / 3 * 3));
}

int Mesh::LevelCount(int section) const {
    int count = 1;
    while (count <= levels.Count() && levels[count - 1].sections.Count() > section)
        ++count;
    return count;
}

int Mesh::LevelFor(int section, float pixelsPerUnit, float clearance) const {
    const float across = 2 * sections[section].radius * pixelsPerUnit;
    const float allowed = LevelPixels(across), clear = LevelPixels(across, true);
    for (int level = LevelCount(section) - 1; level > 0; --level) {
        const float deviation = levels[level - 1].sections[section].deviation, pixels = deviation * pixelsPerUnit;
        if (pixels <= allowed || (pixels <= clear && deviation <= clearance / 2))
            return level;
    }
    return 0;
}

float Mesh::LevelPixels(float across, bool clear) {
    // What moves is seen along the shape's edges: its outline, the edges of its tones and where it meets another
    // shape. On a small one that is a pixel here and there of edges that step from pixel to pixel anyway, and the
    // shape reads as the same; on a large one a fleck in a plain face, or a tone's edge that leaves its line, shows.
    // Where no other shape lies close, so that none shows through it, a small one's outline alone moves: one a few
    // pixels across may move it by a pixel or two.
    const float pixels =
        std::clamp(SMALL_PIXELS * (clear ? CLEAR_ACROSS : SMALL_ACROSS) / across, LEVEL_PIXELS, SMALL_PIXELS);
    return clear ? std::max(pixels, std::min(SMALL_PIXELS * SMALL_ACROSS / across, TINY_PIXELS)) : pixels;
}

int Mesh::FindSubMesh(const std::string& wanted) const {
    for (int index = 0; index < subMeshes.Count(); ++index)
        if (subMeshes[index].name == wanted)
            return index;
    return -1;
}

void Mesh::AddSubMesh(const std::string& partName, std::span<const int> indices) {
    if (subMeshes.Empty() && !triangles.Empty())
        subMeshes.Add({"", 0, triangles.Count()});
    subMeshes.Add({partName, triangles.Count(), int(indices.size() / 3 * 3)});
    for (size_t i = 0; i < indices.size() / 3 * 3; ++i)
        triangles.Add(indices[i]);
}

void Mesh::RecalculateNormals() {
    std::vector<Vec3> sums(vertices.size());
    for (int i = 0; i + 2 < triangles.Count(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (!vertices.HasIndex(a) || !vertices.HasIndex(b) || !vertices.HasIndex(c))
            continue;
        // Clockwise from the front, so this cross product points out of the front; its length weighs by area.
        const Vec3 face = Vec3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        for (int corner : {a, b, c})
            sums[size_t(corner)] += face;
    }
    normals.Clear();
    for (const Vec3& sum : sums)
        normals.Add(sum.SqrLength() > 0 ? sum.Normalized() : Vec3::BACK);
}

List<Ref<Material>>& MeshRenderer::OwnMaterials() {
    for (Ref<Material>& material : materials) {
        if (!material || m_owned.Contains(material))
            continue;
        material = material->Copy();
        material->name += " (Instance)";
    }
    m_owned = materials;
    return materials;
}

Ref<Material> MeshRenderer::OwnMaterial() {
    return materials.Empty() ? Ref<Material>() : OwnMaterials()[0];
}

Bounds MeshRenderer::WorldBounds() const {
    const Mesh* shown = ShownMesh();
    const Bounds local = shown ? shown->LocalBounds() : Bounds{};
    return local.Transformed(OwnerObject().LocalToWorld());
}

void MeshRenderer::Draw(DrawList& out) {
    for (int part = 0; part < PartCount(); ++part)
        DrawPart(out, part);
}

int MeshRenderer::RenderQueue(int part) const {
    const Ref<Material>& material = materials[part];
    return material ? material->RenderQueue() : Material::GEOMETRY_QUEUE;
}

std::span<const int> MeshRenderer::ChooseLevels(const DrawList& out, const Mesh& shown, int subMesh,
                                                std::vector<int>& gathered) {
    const std::span<const int> own = shown.SubMeshTriangles(subMesh);
    // The sections lie in order: between them, and after the last, the sub-mesh's own triangles are drawn as they are.
    const int start = int(own.data() - shown.triangles.Data()), end = start + int(own.size());
    bool changed = false;
    int next = start;
    gathered.clear();
    t_runs.clear();
    for (int section = 0; section < shown.sections.Count(); ++section) {
        const MeshSection& placed = shown.sections[section];
        if (placed.subMesh != subMesh || placed.firstIndex < next || placed.firstIndex + placed.indexCount > end)
            continue;
        const float pixelsPerUnit = shown.levels.Empty() ? 0 : out.PixelsPerUnit(placed.center, placed.radius);
        const int level = shown.levels.Empty() ? 0
                          : t_outlineWidth > 0
                              ? OutlineLevelFor(shown, section, pixelsPerUnit, t_outlineWidth, out.PictureNumber())
                              : LevelClearOfOthers(shown, section, pixelsPerUnit, out.PictureNumber());
        if (level == 0 && !changed) {
            t_runs.push_back(
                {placed.firstIndex - start, placed.firstIndex - start + placed.indexCount, {}, section, 0, level});
            next = placed.firstIndex + placed.indexCount;
            continue;
        }
        if (!changed) {
            gathered.assign(own.begin(), own.begin() + (placed.firstIndex - start));
            changed = true;
        } else {
            gathered.insert(gathered.end(), shown.triangles.Data() + next, shown.triangles.Data() + placed.firstIndex);
        }
        const std::span<const int> chosen = shown.SectionTriangles(level, section);
        t_runs.push_back({int(gathered.size()), int(gathered.size() + chosen.size()), {}, section, 0, level});
        gathered.insert(gathered.end(), chosen.begin(), chosen.end());
        next = placed.firstIndex + placed.indexCount;
    }
    if (!changed)
        return own;
    gathered.insert(gathered.end(), shown.triangles.Data() + next, shown.triangles.Data() + end);
    return gathered;
}

namespace {

/// Of a part drawn anew from a mesh that bends, the triangles that it was last drawn from and their runs, and of each
/// stretch of them in turn (what lies before the first run, each run, and what lies after it up to the next) the
/// vertices that it names, each once, in the order in which they were last named. A bent part's triangles mostly stay
/// as they were from one picture to the next while its vertices move: its boxes are then found from those vertices
/// alone, some six times fewer than its corners. Since of two equal numbers Span4 keeps the one taken later, the boxes
/// are the same to the bit as BoundsWithRuns finds them from every corner.
struct NamedRuns {
    std::vector<int> triangles;
    std::vector<std::pair<int, int>> runs;
    std::vector<int> vertices;
    std::vector<uint32_t> ends; ///< Where the vertices of each stretch end: two a run, and one more.
    int count = 0;              ///< Of the vertices that the triangles were found to name only of.

    /// Whether `shown` are the triangles taken, which name only vertices of the `count` that there are.
    bool Names(std::span<const int> shown, int vertices) const {
        return count == vertices && triangles.size() == shown.size() &&
               std::memcmp(triangles.data(), shown.data(), shown.size() * sizeof(int)) == 0;
    }
    bool Of(std::span<const int> shown, std::span<const SectionRun> others) const {
        return triangles.size() == shown.size() &&
               std::memcmp(triangles.data(), shown.data(), shown.size() * sizeof(int)) == 0 &&
               std::ranges::equal(runs, others, [](const std::pair<int, int>& run, const SectionRun& other) {
                   return run.first == other.first && run.second == other.end;
               });
    }

    /// Of triangles in order, whose runs lie in order within them, and each of whose indices names one of `count`
    /// vertices.
    void Take(std::span<const int> shown, std::span<const SectionRun> others, int count) {
        static thread_local std::vector<uint32_t> seenIn;
        static thread_local uint32_t stretch = 0;
        if (seenIn.size() < size_t(count))
            seenIn.resize(size_t(count), 0);
        triangles.assign(shown.begin(), shown.end());
        this->count = count;
        runs.clear();
        vertices.clear();
        ends.clear();
        const auto take = [&](size_t from, size_t to) {
            if (++stretch == 0) {
                std::ranges::fill(seenIn, 0);
                stretch = 1;
            }
            const size_t first = vertices.size();
            for (size_t at = to; at > from; --at) {
                const int index = shown[at - 1];
                if (seenIn[size_t(index)] != stretch) {
                    seenIn[size_t(index)] = stretch;
                    vertices.push_back(index);
                }
            }
            std::reverse(vertices.begin() + ptrdiff_t(first), vertices.end());
            ends.push_back(uint32_t(vertices.size()));
        };
        size_t next = 0;
        for (const SectionRun& run : others) {
            runs.emplace_back(run.first, run.end);
            take(next, size_t(run.first));
            take(size_t(run.first), size_t(run.end));
            next = size_t(run.end);
        }
        take(next, shown.size());
    }
};

/// As BoundsWithRuns finds them, from the vertices that `named` holds of each stretch of the triangles, taken again
/// where they are not of these triangles and runs. The indices name only vertices of the `count` that there are.
Bounds BoundsWithNamedRuns(const Vec3* positions, std::span<const int> indices, std::span<SectionRun> runs, int count,
                           NamedRuns& named) {
    int next = 0;
    for (const SectionRun& run : runs) {
        if (run.first < next || run.end < run.first || size_t(run.end) > indices.size())
            return BoundsWithRuns(positions, indices, runs);
        next = run.end;
    }
    if (indices.empty())
        return BoundsWithRuns(positions, indices, runs);
    if (!named.Of(indices, runs))
        named.Take(indices, runs, count);
    Span4 all(positions[indices[0]]);
    const int* at = named.vertices.data();
    const uint32_t* end = named.ends.data();
    const auto whole = [&] {
        for (const int* to = named.vertices.data() + *end++; at < to; ++at)
            all.Add(positions[*at]);
    };
    for (SectionRun& run : runs) {
        whole();
        const int* to = named.vertices.data() + *end++;
        if (run.first == run.end) {
            run.bounds = {};
            continue;
        }
        Span4 own(positions[*at]);
        for (; at < to; ++at)
            own.Add(positions[*at]);
        all.Add(own);
        run.bounds = own.Box();
    }
    whole();
    return all.Box();
}

/// What a part drawn anew handed over at its last drawing: the mesh's vertices that the faces shown named, in the order
/// that they first named them, and those faces in those vertices. A part that shows the same faces again, as one that
/// sways or bends mostly does from one picture to the next, takes its vertices in the same order, and where its mesh's
/// lists stand as they stood, the same vertices and their colours.
struct DrawnAnew {
    uint64_t picture = 0;     ///< The last in which it was drawn.
    std::vector<int> corners; ///< The mesh's vertices at the corners of the faces shown, three a face.
    std::vector<int> taken;   ///< The mesh's vertices handed over, in order.
    std::vector<int> indices; ///< The faces shown, in those.
    /// Of the vertices handed over, where the lists that they were taken from stood as `version` of the mesh
    /// `meshId`, lit or not, if they are to be taken again; else none.
    int meshId = 0;
    uint64_t version = 0;
    bool lit = false;
    std::shared_ptr<const std::vector<Vertex>> vertices;
    std::vector<Vec3> normals; ///< Of lit vertices.
    KeptCoats coats;           ///< Their colours in each tone, which the next vertices of the same colours take.
    NamedRuns named;           ///< Of a part whose mesh bends.
};

/// How many pictures what a part drawn anew handed over is held after its last drawing: the screen planned again with
/// nothing moved, and each target that a screen's cameras render into, count as pictures of their own.
constexpr uint64_t DRAWN_ANEW_FOR = 8;

/// Of each part drawn anew on this thread, by its renderer and part, while it was drawn in one of the last pictures.
thread_local std::unordered_map<uint64_t, DrawnAnew> t_drawnAnew;
thread_local uint64_t t_drawnAnewSwept = 0;

/// What part `part` of the renderer `id` handed over at its last drawing, to be written for this one in picture
/// `picture`; what was not drawn in the picture before goes.
DrawnAnew& DrawnAnewOf(int id, int part, uint64_t picture) {
    if (picture != t_drawnAnewSwept) {
        t_drawnAnewSwept = picture;
        std::erase_if(t_drawnAnew, [&](const auto& entry) { return entry.second.picture + DRAWN_ANEW_FOR < picture; });
    }
    DrawnAnew& drawn = t_drawnAnew[uint64_t(uint32_t(id)) << 32 | uint32_t(part)];
    drawn.picture = picture;
    return drawn;
}

}

void MeshRenderer::DrawPart(DrawList& out, int part) {
    const Mesh* shown = ShownMesh();
    const Ref<Material>& material = materials[part];
    if (!shown || !material)
        return;
    // Of a renderer that bends its mesh, an outline's hull is too thin to be sent where the box round the rest of what
    // it bent, grown by the band, says so: its own vertices are then left unbent until it is sent again.
    if (BendsItsMesh() && IsHull(*material)) {
        t_meshUnit = MeshUnit();
        const std::optional<Bounds> rest = BoundsOfTheRest(part);
        const bool thin = rest && HullTooThin(out, *material, *rest);
        NoteHullSent(!thin);
        if (thin)
            return;
    }
    if (!PartBent(part))
        BendPart(part);
    // A renderer that bends its mesh gives the vertices and normals; the rest is the mesh's own.
    const Mesh& source = *mesh;
    const int count = shown->vertices.Count();
    const bool withUvs = source.uvs.Count() == count, withColors = source.colors.Count() == count;
    static thread_local std::vector<int> gathered;
    // An outline drawn from behind may be coarser than its model, but not one that bends, whose lists change.
    const float* outline = material->numbers.Find(HULL_WIDTH);
    t_outlineWidth = outline && *outline > 0 && material->cull == FaceCull::Front && shown == mesh.Get() ? *outline : 0;
    t_partBends = shown != mesh.Get();
    t_partMaterials = &materials;
    const int subMesh = std::min(part, source.SubMeshCount() - 1);
    t_dissolveHeights.reset();
    if (material->DissolvesInPart())
        t_dissolveHeights = HeightsOf(*shown, source.SubMeshTriangles(subMesh));
    t_meshUnit = MeshUnit();
    std::span<const int> triangles = ChooseLevels(out, source, subMesh, gathered);
    triangles = triangles.first(triangles.size() / 3 * 3);
    const Ref<Light> key = material->lit && shown->normals.Count() == count ? Light::Key() : nullptr;
    const Mat4 localToWorld = OwnerObject().LocalToWorld();
    // A mesh that bends or takes shapes changes as it moves: its hull is sent whole rather than its rim found anew.
    const float hullWidth = shown == mesh.Get() ? HullWidth(materials, part, *shown, localToWorld) : 0;
    t_hullWidth = hullWidth;
    t_namesOnlyVertices = false;
    t_foundBoxes = nullptr;
    t_partVersion = 0;
    if (DrawKept(out, part, *shown, triangles, key.Get(), *material))
        return;
    FoundBoxes* const known = t_foundBoxes;
    const uint64_t version = t_partVersion;

    // What cannot be seen, beyond the view or hidden by what was drawn before, is left out as the part kept leaves
    // it out: the part as a whole, by the box round all its faces, and each section by the box round its own.
    const Vec3* positions = shown->vertices.Data();
    if (!t_namesOnlyVertices)
        for (const int index : triangles)
            if (index < 0 || index >= count)
                throw Error(Format("A triangle names vertex {} of {}", index, count));
    // Triangles of a shape that is kept have the boxes that were found for them before, of the same positions; those
    // of a shape that bends are found from the vertices that they named at the last drawing, where they are the same.
    const bool boxesKnown = known && known->For(t_runs);
    if (boxesKnown)
        for (size_t at = 0; at < t_runs.size(); ++at)
            t_runs[at].bounds = known->runs[at].bounds;
    else if (known)
        *known = {true, false, BoundsWithRuns(positions, triangles, t_runs), t_runs};
    const bool bends = shown != mesh.Get();
    const uint64_t picture = out.PictureNumber();
    DrawnAnew fresh;
    DrawnAnew* const bent = bends && picture != 0 ? &DrawnAnewOf(InstanceId(), part, picture) : nullptr;
    const Bounds bounds = known ? known->bounds
                          : bends
                              ? BoundsWithNamedRuns(positions, triangles, t_runs, count, (bent ? *bent : fresh).named)
                              : BoundsWithRuns(positions, triangles, t_runs);
    if (out.IsOutOfView(bounds) || HullTooThin(out, *material, bounds))
        return;
    // A shape that bends is tested by its boxes alone: the balls round its sections, found anew at each drawing,
    // would cost more than they save.
    if (known && known->reached) {
        for (size_t at = 0; at < t_runs.size(); ++at)
            t_runs[at].reach = known->runs[at].reach;
    } else {
        for (SectionRun& run : t_runs) {
            run.reach =
                bends
                    ? 0
                    : ReachOf(run.bounds, [&](int at) { return positions[triangles[size_t(at)]]; }, run.first, run.end);
        }
        if (known) {
            known->runs = t_runs;
            known->reached = true;
        }
    }
    static thread_local std::vector<uint8_t> hiddenFaces;
    const bool anyHidden = HideSections(out, t_runs, triangles.size() / 3, hiddenFaces);

    // Only the vertices of the faces that this part shows are lit and projected: a model of many parts would
    // otherwise pay for all of its vertices in each of them, and for the faces that turn away.
    const bool frontsOnly = ShowsFrontsOnly(out, *material, bounds);
    const std::optional<Vec4> eye = material->cull == FaceCull::None && !frontsOnly ? std::nullopt : out.Viewpoint();
    const bool keepFronts = material->cull == FaceCull::Back || frontsOnly;
    // Of a hull, only the rim round its model, as the part kept finds it.
    const float margin = hullWidth > 0 ? RimMargin(out, eye, bounds, localToWorld, hullWidth) : -1;
    const bool rimOnly = margin >= 0;
    const std::shared_ptr<const HullRim> rim =
        rimOnly ? RimOf(*shown, triangles, hullWidth, out.PictureNumber()) : nullptr;
    const Vec3 seenFrom = eye ? Vec3{eye->x, eye->y, eye->z} : Vec3{};
    static thread_local std::vector<HullRim::Seen> seen;
    if (rim)
        rim->Look(seenFrom, margin, seen);
    // The corners of the faces shown, as the mesh numbers them.
    static thread_local std::vector<int> t_corners;
    if (t_corners.size() < triangles.size())
        t_corners.resize(triangles.size());
    int* written = t_corners.data();
    for (size_t first = 0; first < triangles.size(); first += 3) {
        const int* face = &triangles[first];
        if ((anyHidden && hiddenFaces[first / 3]) ||
            FillsNothing(positions[face[0]], positions[face[1]], positions[face[2]]))
            continue;
        if (eye) {
            const Vec4 plane = PlaneOf(positions[face[0]], positions[face[1]], positions[face[2]]);
            if (SeesFront(plane, *eye) != keepFronts ||
                (rim &&
                 rim->Hidden(seen, first / 3, seenFrom, positions[face[0]], positions[face[1]], positions[face[2]])))
                continue;
        }
        written[0] = face[0];
        written[1] = face[1];
        written[2] = face[2];
        written += 3;
    }
    const std::span<const int> corners(t_corners.data(), size_t(written - t_corners.data()));
    if (corners.empty())
        return;

    // The faces shown are those of the last drawing, mostly: then their vertices are taken in the same order.
    DrawnAnew& drawn = bent ? *bent : picture != 0 ? DrawnAnewOf(InstanceId(), part, picture) : fresh;
    const bool sameFaces = drawn.corners.size() == corners.size() &&
                           std::memcmp(drawn.corners.data(), corners.data(), corners.size() * sizeof(int)) == 0;
    if (!sameFaces) {
        drawn.corners.assign(corners.begin(), corners.end());
        // Where each of the mesh's vertices went in this part, if it was taken: kept between calls, and reset only
        // where it was written, since a model's parts each name a few of its many vertices.
        static thread_local std::vector<int> local;
        if (local.size() < size_t(count))
            local.resize(size_t(count), -1);
        drawn.taken.clear();
        drawn.indices.clear();
        for (const int index : corners) {
            int& at = local[size_t(index)];
            if (at < 0) {
                at = int(drawn.taken.size());
                drawn.taken.push_back(index);
            }
            drawn.indices.push_back(at);
        }
        for (const int index : drawn.taken)
            local[size_t(index)] = -1;
        drawn.vertices.reset();
    }
    // A long list of a large part's first drawing is not held for the rest of the run.
    if (t_corners.size() > 3 * 4096)
        std::vector<int>().swap(t_corners);
    const bool sameVertices = sameFaces && drawn.vertices && !bends && drawn.meshId == shown->InstanceId() &&
                              drawn.version == version && version != 0 && drawn.lit == (key != nullptr);
    if (!sameVertices) {
        const Vec2* uvs = withUvs ? source.uvs.Data() : nullptr;
        const Color* colors = withColors ? source.colors.Data() : nullptr;
        auto vertices = std::make_shared<std::vector<Vertex>>();
        vertices->reserve(drawn.taken.size());
        for (const int index : drawn.taken)
            vertices->push_back(
                {positions[index], uvs ? uvs[index] : Vec2{0, 0}, colors ? colors[index] : Color{1, 1, 1, 1}});
        drawn.normals.clear();
        if (key) {
            const Vec3* meshNormals = shown->normals.Data();
            drawn.normals.reserve(drawn.taken.size());
            for (const int index : drawn.taken)
                drawn.normals.push_back(meshNormals[index]);
        }
        drawn.vertices = std::move(vertices);
        drawn.meshId = shown->InstanceId();
        drawn.version = version;
        drawn.lit = key != nullptr;
    }
    // The faces were left out here already, as the part kept leaves them out. The rest goes as it would from what is
    // kept, so that it draws alike and may share a draw call with kept parts; the device picks each pixel's tone. The
    // coats are made anew, each with the colours of the one before where its vertices' are the same.
    KeptCoats coats;
    coats.coats = std::move(drawn.coats.coats);
    material->DrawKept(out, drawn.vertices, drawn.indices, 0, coats, eye.has_value(),
                       key ? TonesOf(drawn.normals, NormalTurnOf(localToWorld), *key) : nullptr, t_dissolveHeights);
    drawn.coats = std::move(coats);
    if (rim)
        CoverOutlines(out, *material, *rim);
    // A shape that bends leaves the balls where it was made.
    if (shown == mesh.Get() && ShowsShapesWhole(*material)) {
        std::optional<Bounds> whole;
        HoldBalls(out, *shown, materials, t_runs, anyHidden, hiddenFaces, [&] {
            if (!whole)
                whole = WholeBoundsOf(*shown, out.PictureNumber());
            return *whole;
        });
        static thread_local std::vector<Vec3> placed;
        HoldCorners(out, *shown, materials, t_runs, anyHidden, hiddenFaces, [&](size_t at) {
            placed.clear();
            PlaceCorners(*shown, t_runs[at], out.PictureNumber(), placed);
            return std::span<const Vec3>(placed);
        });
    }
}

namespace {

/// What a part is made of, taken from its mesh: the triangles that it shows and, once it is kept, its vertices and the
/// planes of its faces. It is shared by the parts of the copies of a model that show the same triangles of it, and
/// stays a part's while only its place or its light change, so it is never changed once taken but to be made.
struct KeptShape {
    int meshId = 0;           ///< The instance id of the mesh it was taken from.
    uint64_t meshVersion = 0; ///< Of that mesh's vertex lists, as VersionOf gave it.
    bool lit = false;
    std::vector<int> shown; ///< The mesh's triangles that it was taken from.
    uint64_t hash = 0;      ///< Of all the above, by which it is found (see ShapeOf).

    bool made = false; ///< What follows is of all the above.
    /// Shared with the coats of an unlit part.
    std::shared_ptr<std::vector<Vertex>> vertices = std::make_shared<std::vector<Vertex>>();
    std::vector<Vec3> normals; ///< Of a lit shape.
    std::vector<int> indices;  ///< The triangles in the shape's own vertices.
    /// Each triangle's front, as a normal and its distance from the origin along it, each number of them in a list of
    /// its own, so that many faces are looked at together.
    std::vector<float> planes[4];
    size_t faces = 0;
    std::vector<uint32_t> empty; ///< The faces that fill no pixel (see FillsNothing), never sent.
    Bounds bounds;               ///< Round the shape.
    /// Of a part that is drawn anew from the triangles, before the shape is made or while it is not used; made once
    /// one is, since most shapes are never drawn anew.
    std::unique_ptr<FoundBoxes> foundAnew;

    /// Whether it is of those triangles of that mesh, whose vertex lists are as they were (`version`).
    bool Of(const Mesh& mesh, uint64_t version, std::span<const int> shownTriangles, bool litNow) const {
        return meshId == mesh.InstanceId() && meshVersion == version && lit == litNow &&
               shownTriangles.size() == shown.size() &&
               (shown.empty() || std::memcmp(shown.data(), shownTriangles.data(), shown.size() * sizeof(int)) == 0);
    }

    /// Those triangles of the mesh as they are now. Its vertices are taken only once it is made, from the mesh as it
    /// stands then: a part that changes at every drawing is never made, and would only hold a copy of them until the
    /// next.
    static std::shared_ptr<KeptShape> Take(const Mesh& mesh, uint64_t version, std::span<const int> shownTriangles,
                                           bool lit) {
        auto taken = std::make_shared<KeptShape>();
        taken->meshId = mesh.InstanceId();
        taken->meshVersion = version;
        taken->lit = lit;
        taken->shown.assign(shownTriangles.begin(), shownTriangles.end());
        return taken;
    }

    /// Takes its vertices from the mesh, which it is still `Of`, with the texture coordinates and colours of `source`
    /// (see VersionOf), and finds the planes of its faces and its bounds, once it is kept.
    void Make(const Mesh& mesh, const Mesh& source) {
        const int count = mesh.vertices.Count();
        const bool withUvs = source.uvs.Count() == count, withColors = source.colors.Count() == count;
        std::vector<int> local(size_t(count), -1);
        std::vector<Vertex>& taken = *vertices;
        taken.clear();
        normals.clear();
        indices.clear();
        // Kept for as long as the shape stays the same, so held in no more room than they take.
        indices.reserve(shown.size());
        for (int index : shown) {
            int& at = local[size_t(index)];
            if (at < 0) {
                at = int(taken.size());
                taken.push_back({mesh.vertices[index], withUvs ? source.uvs[index] : Vec2{0, 0},
                                 withColors ? source.colors[index] : Color{1, 1, 1, 1}});
                if (lit)
                    normals.push_back(mesh.normals[index]);
            }
            indices.push_back(at);
        }
        taken.shrink_to_fit();
        normals.shrink_to_fit();
        faces = indices.size() / 3;
        for (std::vector<float>& numbers : planes) {
            numbers.clear();
            numbers.reserve(faces);
        }
        empty.clear();
        for (size_t first = 0; first + 2 < indices.size(); first += 3) {
            const Vec3 a = taken[size_t(indices[first])].position, b = taken[size_t(indices[first + 1])].position,
                       c = taken[size_t(indices[first + 2])].position;
            if (FillsNothing(a, b, c))
                empty.push_back(uint32_t(first / 3));
            const Vec4 plane = PlaneOf(a, b, c);
            planes[0].push_back(plane.x);
            planes[1].push_back(plane.y);
            planes[2].push_back(plane.z);
            planes[3].push_back(plane.w);
        }
        std::vector<Vec3> positions;
        positions.reserve(taken.size());
        for (const Vertex& vertex : taken)
            positions.push_back(vertex.position);
        bounds = BoundsOf(positions.data(), indices);
        empty.shrink_to_fit();
        made = true;
    }
};

/// Shapes taken, by a hash of their mesh, its version and the triangles, while some part holds them.
thread_local std::unordered_map<uint64_t, std::vector<std::weak_ptr<KeptShape>>> t_shapes;
thread_local size_t t_shapesTaken = 0;

/// The shape that those triangles of the mesh give now: one that a part holds already where there is one, so that
/// the copies of a model keep their vertices once.
std::shared_ptr<KeptShape> ShapeOf(const Mesh& mesh, uint64_t version, std::span<const int> shownTriangles, bool lit) {
    uint64_t hash = 1469598103934665603ull;
    const auto mix = [&](uint64_t value) { hash = (hash ^ value) * 1099511628211ull; };
    mix(uint64_t(uint32_t(mesh.InstanceId())));
    mix(version);
    mix(uint64_t(lit));
    for (const int index : shownTriangles)
        mix(uint32_t(index));
    std::vector<std::weak_ptr<KeptShape>>& found = t_shapes[hash];
    std::erase_if(found, [](const std::weak_ptr<KeptShape>& shape) { return shape.expired(); });
    for (const std::weak_ptr<KeptShape>& known : found)
        if (std::shared_ptr<KeptShape> shape = known.lock(); shape && shape->Of(mesh, version, shownTriangles, lit))
            return shape;
    std::shared_ptr<KeptShape> shape = KeptShape::Take(mesh, version, shownTriangles, lit);
    shape->hash = hash;
    found.push_back(shape);
    // Now and then, the hashes of shapes that no part holds any more go.
    if (++t_shapesTaken % 4096 == 0)
        std::erase_if(t_shapes, [](const auto& entry) {
            return std::ranges::all_of(entry.second, [](const auto& known) { return known.expired(); });
        });
    return shape;
}

/// Lets go of a part's shape, and where no other part holds it, of what finds it: a bent mesh is taken anew under a
/// new version whenever it has stood still for a picture, and its old shapes would wait for the sweep above, each
/// holding the room of a shape.
void LetGo(std::shared_ptr<KeptShape>& shape) {
    if (!shape)
        return;
    const bool last = shape.use_count() == 1;
    const uint64_t hash = shape->hash;
    shape.reset();
    if (!last)
        return;
    if (const auto found = t_shapes.find(hash); found != t_shapes.end()) {
        std::erase_if(found->second, [](const std::weak_ptr<KeptShape>& known) { return known.expired(); });
        if (found->second.empty())
            t_shapes.erase(found);
    }
}

}

/// What a part was made of, and, for a lit one, its tones: every triangle of the part, facing the camera or not, so
/// that it serves as the camera moves. Its vertices are the shape's, numbered as the triangles first name them.
struct MeshRenderer::KeptPart {
    std::shared_ptr<KeptShape> shape;
    bool lit = false;
    /// Of a lit part: where it was, and how that turned its normals, to which its tones hold.
    Mat4 localToWorld;
    NormalTurn turn{};
    Vec3 towardLight;
    Color keyColor, ambient;
    int tones = 0;
    /// Of a bent mesh, the version last looked at (see DrawKept).
    uint64_t lastVersion = 0;
    uint64_t picture = 0; ///< The last in which it was drawn.
    /// Of a part that two drawings show in one picture, each by its own camera at its own levels: what the drawing
    /// other than the last keeps.
    std::unique_ptr<KeptPart> other;

    bool made = false;                        ///< What follows is of all the above.
    uint64_t stamp = 0;                       ///< Of what was made.
    std::shared_ptr<const KeyTones> keyTones; ///< Of a lit part, where it stands in the light.
    KeptCoats coats;
    std::vector<SectionRun> runs; ///< Of the sections, with the boxes round them, as last drawn.
    /// The corners of the runs' convex shapes (see CornersOf), those of run n from `cornersFrom[n]` on.
    std::vector<Vec3> corners;
    std::vector<size_t> cornersFrom;
    std::shared_ptr<const HullRim> rim; ///< Of a hull, once found.
    /// Round the whole mesh as it was taken, once a ball that its shapes hold together needs it.
    std::optional<Bounds> whole;

    /// Whether the part is what it was taken from: the same triangles of the same mesh, whose vertex lists are as
    /// they were (`version`), and for a lit part the same light and a transform that turns its normals the same to
    /// the bit, so that its tones are those it had: one that has only moved, such as a tree going by, is still what
    /// it was. It then takes the new transform.
    bool Matches(const Mesh& mesh, uint64_t version, std::span<const int> shownTriangles, const Mat4& transform,
                 const Light* key) {
        if (!shape || lit != (key != nullptr))
            return false;
        if (key && (!SameBits(TowardLightOf(*key), towardLight) || !SameBits(key->color * key->intensity, keyColor) ||
                    !SameBits(RenderSettings::ambientLight.Get(), ambient) || RenderSettings::tones.Get() != tones))
            return false;
        if (key && !SameBits(transform, localToWorld)) {
            if (!SameBits(NormalTurnOf(transform), turn) || !shape->Of(mesh, version, shownTriangles, lit))
                return false;
            localToWorld = transform;
            return true;
        }
        return shape->Of(mesh, version, shownTriangles, lit);
    }

    /// Takes what the part is now, to be made if it is the same at the next drawing. A part that has only moved, or
    /// whose light has changed, keeps its shape.
    void Take(const Mesh& mesh, uint64_t version, std::span<const int> shownTriangles, const Mat4& transform,
              const Light* key) {
        lit = key != nullptr;
        if (key) {
            localToWorld = transform;
            turn = NormalTurnOf(transform);
            towardLight = TowardLightOf(*key);
            keyColor = key->color * key->intensity;
            ambient = RenderSettings::ambientLight.Get();
            tones = RenderSettings::tones.Get();
        }
        made = false;
        rim.reset();
        whole.reset();
        keyTones.reset();
        coats = {};
        if (!shape || !shape->Of(mesh, version, shownTriangles, lit)) {
            LetGo(shape);
            shape = ShapeOf(mesh, version, shownTriangles, lit);
        }
    }

    /// Makes its shape of `mesh`, which it still matches, unless that is done, and finds how a lit part's vertices
    /// face the key; the device then picks their tones.
    void Make(const Light* key, const Mesh& mesh, const Mesh& source) {
        static uint64_t last = 0;
        if (!shape->made)
            shape->Make(mesh, source);
        if (key)
            keyTones = TonesOf(shape->normals, turn, *key);
        runs.clear();
        made = true;
        stamp = ++last;
    }
};

MeshRenderer::KeptParts::KeptParts() = default;
MeshRenderer::KeptParts::KeptParts(const KeptParts&) {}
MeshRenderer::KeptParts& MeshRenderer::KeptParts::operator=(const KeptParts&) {
    parts.clear();
    boxes.clear();
    return *this;
}
MeshRenderer::KeptParts::~KeptParts() = default;

void MeshRenderer::OnDisable() {
    m_kept.parts.clear();
    m_kept.boxes.clear();
    m_kept.named.reset();
}

/// How many pictures what another drawing of a part keeps outlasts that drawing's last use of it: the targets that a
/// screen's cameras render into each count as a picture of their own.
constexpr uint64_t OTHER_KEPT_FOR = 16;

namespace {

/// Round the positions that the triangles of the mesh's sub-mesh for `part` name, those that name no vertex that
/// there is; none where there are none.
std::optional<Bounds> BoxOfPart(const Mesh& mesh, const PackedList<Vec3>& positions, int part) {
    const int count = positions.Count(), subMesh = std::min(part, mesh.SubMeshCount() - 1);
    int first = 0, size = mesh.triangles.Count();
    if (!mesh.subMeshes.Empty()) {
        first = mesh.subMeshes[subMesh].firstIndex;
        size = mesh.subMeshes[subMesh].indexCount;
        if (first < 0 || size < 0 || first > mesh.triangles.Count() - size)
            return std::nullopt;
    }
    bool any = false;
    Vec3 low, high;
    for (const int index : std::span(mesh.triangles.Data() + first, size_t(size))) {
        if (index < 0 || index >= count)
            continue;
        const Vec3 position = positions[index];
        low = any ? Vec3::Min(low, position) : position;
        high = any ? Vec3::Max(high, position) : position;
        any = true;
    }
    return any ? std::optional(Bounds::MinMax(low, high)) : std::nullopt;
}

/// The box round the positions of `vertices`, found as BoxOfPart finds it from triangles that name them, in the order
/// first named; none where there are none.
std::optional<Bounds> BoxOfNamed(const PackedList<Vec3>& positions, std::span<const int> vertices) {
    if (vertices.empty())
        return std::nullopt;
    const Vec3* at = positions.Data();
    Span4 span(at[vertices.front()]);
    for (const int index : vertices)
        span.Add(at[index]);
    return span.Box();
}

}

/// The vertices that the triangles of each sub-mesh of a mesh name, once each, in the order first named, leaving out
/// indices past its vertices: the box round a part of a mesh that bends is found from them at each bend, where its
/// triangles name each vertex some six times. Shared by the renderers that bend the same mesh, on whichever thread,
/// and found again where its triangles, its sub-meshes or its count of vertices are not what they were found from.
struct MeshRenderer::NamedVertices {
    int meshId = 0;
    int vertexCount = 0;
    ListDigest triangles;
    std::vector<SubMesh> subMeshes; ///< Their ranges alone.
    /// By sub-mesh, or the one of all the triangles; none where its range lies outside the triangles.
    std::vector<std::optional<std::vector<int>>> bySubMesh;
    /// The last round of bending in which its mesh's triangles were found to be what it was found from: nothing writes
    /// them within a round, so they are still, for every renderer that bends the mesh then.
    mutable std::atomic<uint64_t> checkedIn = 0;

    bool Of(const Mesh& mesh, int count) const {
        return meshId == mesh.InstanceId() && vertexCount == count &&
               std::ranges::equal(subMeshes, mesh.subMeshes, [](const SubMesh& a, const SubMesh& b) {
                   return a.firstIndex == b.firstIndex && a.indexCount == b.indexCount;
               });
    }
    bool Of(const Mesh& mesh, int count, const ListDigest& digest) const {
        return triangles == digest && Of(mesh, count);
    }
    bool CheckedIn(const Mesh& mesh, int count, uint64_t round) const {
        return round != 0 && checkedIn.load(std::memory_order_relaxed) == round && Of(mesh, count);
    }
    const NamedVertices& Checked(uint64_t round) const {
        if (round != 0)
            checkedIn.store(round, std::memory_order_relaxed);
        return *this;
    }

    /// Of `mesh` as it stands, where `count` vertices are bent from it in `round` (0 for none): `held` where that is
    /// still of it.
    static std::shared_ptr<const NamedVertices> Of(const Mesh& mesh, int count,
                                                   std::shared_ptr<const NamedVertices> held, uint64_t round) {
        if (held && held->CheckedIn(mesh, count, round))
            return held;
        static std::mutex lock;
        static std::unordered_map<int, std::weak_ptr<const NamedVertices>> shared;
        std::shared_ptr<const NamedVertices> known;
        {
            const std::lock_guard locked(lock);
            if (const auto found = shared.find(mesh.InstanceId()); found != shared.end())
                known = found->second.lock();
        }
        if (known && known->CheckedIn(mesh, count, round))
            return known;
        const ListDigest digest = DigestOf(mesh.triangles);
        if (held && held->Of(mesh, count, digest)) {
            held->Checked(round);
            return held;
        }
        if (known && known->Of(mesh, count, digest)) {
            known->Checked(round);
            return known;
        }
        auto made = std::make_shared<NamedVertices>();
        made->meshId = mesh.InstanceId();
        made->vertexCount = count;
        made->triangles = digest;
        made->checkedIn = round;
        made->subMeshes.assign(mesh.subMeshes.begin(), mesh.subMeshes.end());
        static thread_local std::vector<uint8_t> named;
        named.assign(size_t(count), 0);
        for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
            int first = 0, size = mesh.triangles.Count();
            if (!mesh.subMeshes.Empty()) {
                first = mesh.subMeshes[subMesh].firstIndex;
                size = mesh.subMeshes[subMesh].indexCount;
                if (first < 0 || size < 0 || first > mesh.triangles.Count() - size) {
                    made->bySubMesh.emplace_back();
                    continue;
                }
            }
            std::vector<int>& vertices = made->bySubMesh.emplace_back().emplace();
            for (const int index : std::span(mesh.triangles.Data() + first, size_t(size)))
                if (index >= 0 && index < count && !named[size_t(index)]) {
                    named[size_t(index)] = 1;
                    vertices.push_back(index);
                }
            for (const int index : vertices)
                named[size_t(index)] = 0;
            vertices.shrink_to_fit();
        }
        const std::lock_guard locked(lock);
        std::erase_if(shared, [](const auto& entry) { return entry.second.expired(); });
        shared[mesh.InstanceId()] = made;
        return made;
    }

    std::optional<Bounds> BoxOf(const PackedList<Vec3>& positions, int part) const {
        const std::optional<std::vector<int>>& vertices = bySubMesh[std::min(size_t(part), bySubMesh.size() - 1)];
        return vertices ? BoxOfNamed(positions, *vertices) : std::nullopt;
    }
};

void MeshRenderer::FindBox(int part, uint64_t version) {
    if (m_kept.boxes.size() <= size_t(part))
        m_kept.boxes.resize(size_t(part) + 1);
    m_kept.boxes[size_t(part)] = {mesh->InstanceId(), version, BoxOfPart(*mesh, mesh->vertices, part)};
}

void MeshRenderer::FindBentBoxes(const Mesh& shown, uint64_t round) {
    bool looked = false;
    for (size_t part = 0; part < m_kept.boxes.size() && part < size_t(materials.Count()); ++part) {
        if (!PartBent(int(part)))
            continue;
        KeptParts::Box& box = m_kept.boxes[part];
        if (box.meshId != 0 && (box.meshId != shown.InstanceId() || box.version != Bendings())) {
            if (!std::exchange(looked, true))
                m_kept.named = NamedVertices::Of(*mesh, shown.vertices.Count(), std::move(m_kept.named), round);
            box = {shown.InstanceId(), Bendings(), m_kept.named->BoxOf(shown.vertices, int(part))};
        }
    }
}

std::optional<Bounds> MeshRenderer::PartBounds(int part) {
    if (!mesh || part < 0 || part >= materials.Count())
        return std::nullopt;
    if (BendsItsMesh()) {
        // As it is bent now, which the part is drawn from next, found again once it has bent.
        const Mesh* shown = ShownMesh();
        if (!shown)
            return std::nullopt;
        if (!PartBent(part))
            return BoundsOfTheRest(part);
        if (m_kept.boxes.size() <= size_t(part))
            m_kept.boxes.resize(size_t(part) + 1);
        KeptParts::Box& box = m_kept.boxes[size_t(part)];
        if (box.meshId != shown->InstanceId() || box.version != Bendings()) {
            m_kept.named = NamedVertices::Of(*mesh, shown->vertices.Count(), std::move(m_kept.named), 0);
            box = {shown->InstanceId(), Bendings(), m_kept.named->BoxOf(shown->vertices, part)};
        }
        return box.bounds;
    }
    // Found as the part is drawn, for the version of the mesh that it draws; before that, as the mesh stands.
    if (m_kept.boxes.size() <= size_t(part) || m_kept.boxes[size_t(part)].meshId != mesh->InstanceId())
        FindBox(part, 0);
    return m_kept.boxes[size_t(part)].bounds;
}

bool MeshRenderer::IsHull(const Material& material) {
    const float* width = material.numbers.Find(HULL_WIDTH);
    return width && *width > 0 && material.cull == FaceCull::Front;
}

std::optional<Bounds> MeshRenderer::BoundsOfTheRest(int part) {
    std::optional<Bounds> rest;
    for (int other = 0; other < materials.Count(); ++other) {
        if (other == part || !materials[other] || IsHull(*materials[other]) || !PartBent(other))
            continue;
        if (const std::optional<Bounds> box = PartBounds(other)) {
            if (rest) {
                rest->Include(box->Min());
                rest->Include(box->Max());
            } else {
                rest = box;
            }
        }
    }
    const float* width = materials[part] ? materials[part]->numbers.Find(HULL_WIDTH) : nullptr;
    if (rest && width && *width > 0)
        rest->size += Vec3::ONE * (2 * *width * MeshUnit());
    return rest;
}

bool MeshRenderer::DrawKept(DrawList& out, int part, const Mesh& shown, std::span<const int> triangles,
                            const Light* key, const Material& material) {
    const float hullWidth = t_hullWidth;
    // A part is kept once it has been drawn twice the same, so that one that changes at every drawing, a bending
    // character's, costs only the look at what it was.
    if (m_kept.parts.size() <= size_t(part))
        m_kept.parts.resize(size_t(part) + 1);
    std::unique_ptr<KeptPart>& kept = m_kept.parts[size_t(part)];
    const Mat4 localToWorld = OwnerObject().LocalToWorld();
    if (!kept)
        kept = std::make_unique<KeptPart>();
    // Triangles that match what was taken name only vertices that the mesh has; others are looked at before they are
    // taken, and a part that names one that it lacks is drawn anew, which tells of it.
    // A renderer that bends its mesh tells when it has bent it anew, as it draws: the copy's vertices and normals are
    // not looked at, and its texture coordinates and colours are those of the mesh that it bends.
    const bool bends = &shown != mesh.Get();
    const uint64_t picture = out.PictureNumber();
    if (kept->other && kept->other->picture + OTHER_KEPT_FOR < picture) {
        LetGo(kept->other->shape);
        kept->other.reset();
    }
    if (bends) {
        const uint64_t paint = VersionOf(*mesh, out.PictureNumber(), Looked::PaintAlone);
        if (m_kept.bentVersion == 0 || m_kept.bendings != Bendings() || m_kept.paint != paint) {
            m_kept.bendings = Bendings();
            m_kept.paint = paint;
            m_kept.bentVersion = ++t_lastVersion;
        }
    }
    const uint64_t version = bends ? m_kept.bentVersion : VersionOf(shown, out.PictureNumber());
    t_partVersion = version;
    if (!bends && (m_kept.boxes.size() <= size_t(part) || m_kept.boxes[size_t(part)].version != version ||
                   m_kept.boxes[size_t(part)].meshId != shown.InstanceId()))
        FindBox(part, version);
    // Whether the part that is kept now matches, once it is known: a look gives the same until what it looks at
    // changes.
    std::optional<bool> matches;
    if (picture != 0) {
        matches = kept->Matches(shown, version, triangles, localToWorld, key);
        if (!*matches) {
            // Two cameras that show the part in one picture may each choose other levels for it: each drawing keeps
            // its own, else each would take the part anew after the other's, and the part would be drawn anew at
            // every picture, and known by other vertices at each.
            std::unique_ptr<KeptPart> other = std::move(kept->other);
            const bool otherMatches = other && other->Matches(shown, version, triangles, localToWorld, key);
            if (otherMatches || kept->picture == picture) {
                if (!other)
                    other = std::make_unique<KeptPart>();
                other->other = std::move(kept);
                kept = std::move(other);
                matches = otherMatches ? std::optional(true) : std::nullopt;
            } else {
                kept->other = std::move(other);
            }
        }
    }
    kept->picture = picture;
    if (!matches)
        matches = kept->Matches(shown, version, triangles, localToWorld, key);
    if (!*matches) {
        // Those of a bent part drawn anew were looked at as its boxes were last found, where they are the same.
        const bool named = bends && picture != 0 &&
                           DrawnAnewOf(InstanceId(), part, picture).named.Names(triangles, shown.vertices.Count());
        if (!named && !NamesOnly(triangles, shown.vertices.Count()))
            return false;
        t_namesOnlyVertices = true;
        // A bent mesh is taken only once it has stayed as it was since the picture before: a child that moves bends
        // at every picture, and what was taken of it would only be held until the next, a copy of its vertices each.
        if (bends && kept->lastVersion != version) {
            LetGo(kept->shape);
            std::unique_ptr<KeptPart> other = std::move(kept->other);
            *kept = {};
            kept->other = std::move(other);
            kept->lastVersion = version;
            kept->picture = picture;
            return false;
        }
        kept->Take(shown, version, triangles, localToWorld, key);
        if (!bends) {
            if (!kept->shape->foundAnew)
                kept->shape->foundAnew = std::make_unique<FoundBoxes>();
            t_foundBoxes = kept->shape->foundAnew.get();
        }
        return false;
    }
    if (!kept->made)
        kept->Make(key, shown, *mesh);

    // The faces that turn away are left out: in front of its plane, the eye sees a face's front. So is what cannot be
    // seen, as a part drawn anew leaves it out.
    if (out.IsOutOfView(kept->shape->bounds) || HullTooThin(out, material, kept->shape->bounds))
        return true;
    const bool sameRuns =
        kept->runs.size() == t_runs.size() &&
        std::ranges::equal(kept->runs, t_runs, [](const SectionRun& a, const SectionRun& b) {
            return a.first == b.first && a.end == b.end && a.section == b.section && a.level == b.level;
        });
    if (!sameRuns) {
        kept->runs = t_runs;
        // As a part drawn anew finds them, from the same positions.
        const std::vector<Vertex>& vertices = *kept->shape->vertices;
        for (SectionRun& run : kept->runs) {
            if (run.first >= run.end)
                continue;
            Vec3 low = vertices[size_t(kept->shape->indices[size_t(run.first)])].position, high = low;
            for (int at = run.first; at < run.end; ++at) {
                const Vec3 position = vertices[size_t(kept->shape->indices[size_t(at)])].position;
                low = Vec3::Min(low, position);
                high = Vec3::Max(high, position);
            }
            run.bounds = Bounds::MinMax(low, high);
            // As a part drawn anew finds it, which for a shape that bends is not at all.
            if (&shown == mesh.Get())
                run.reach = ReachOf(
                    run.bounds, [&](int at) { return vertices[size_t(kept->shape->indices[size_t(at)])].position; },
                    run.first, run.end);
            else
                run.reach = 0;
        }
        kept->corners.clear();
        kept->cornersFrom.assign(1, 0);
        for (const SectionRun& run : kept->runs) {
            if (&shown == mesh.Get() && IsConvexShape(shown, run))
                PlaceCorners(shown, run, out.PictureNumber(), kept->corners);
            kept->cornersFrom.push_back(kept->corners.size());
        }
    }
    static thread_local std::vector<uint8_t> hiddenFaces;
    const bool anyHidden = HideSections(out, kept->runs, kept->shape->faces, hiddenFaces);
    const bool frontsOnly = ShowsFrontsOnly(out, material, kept->shape->bounds);
    const std::optional<Vec4> eye = material.cull == FaceCull::None && !frontsOnly ? std::nullopt : out.Viewpoint();
    const bool keepFronts = material.cull == FaceCull::Back || frontsOnly;
    // Of a hull, only the rim round its model: found once for the part kept, from the same positions and normals as a
    // part drawn anew finds it.
    const float margin = hullWidth > 0 ? RimMargin(out, eye, kept->shape->bounds, localToWorld, hullWidth) : -1;
    const bool rimOnly = margin >= 0;
    if (rimOnly && (!kept->rim || !SameBits(kept->rim->width, hullWidth)))
        kept->rim = RimOf(shown, triangles, hullWidth, out.PictureNumber());
    const Vec3 seenFrom = eye ? Vec3{eye->x, eye->y, eye->z} : Vec3{};
    static thread_local std::vector<HullRim::Seen> seen;
    if (rimOnly)
        kept->rim->Look(seenFrom, margin, seen);
    const size_t faces = kept->shape->faces;
    static thread_local std::vector<uint8_t> shownFace;
    if (shownFace.size() < faces)
        shownFace.resize(faces);
    uint8_t* const shows = shownFace.data();
    if (eye) {
        // SeesFront, to the bit, for many faces at once.
        const Vec4 from = *eye;
        const float *x = kept->shape->planes[0].data(), *y = kept->shape->planes[1].data(),
                    *z = kept->shape->planes[2].data(), *w = kept->shape->planes[3].data();
        for (size_t face = 0; face < faces; ++face)
            shows[face] = (x[face] * from.x + y[face] * from.y + z[face] * from.z - w[face] * from.w > 0) == keepFronts;
    } else {
        std::fill(shows, shows + faces, uint8_t(1));
    }
    for (const uint32_t face : kept->shape->empty)
        shows[face] = 0;
    if (anyHidden)
        for (size_t face = 0; face < faces; ++face)
            shows[face] &= uint8_t(!hiddenFaces[face]);
    if (rimOnly) {
        // As HullRim::Hidden finds it, but each vertex looked at once: the ball of a face is the one that each of its
        // corners took, so whether the ray to a corner passes through it is the same in every face round it.
        const HullRim& rim = *kept->rim;
        const int* corners = kept->shape->indices.data();
        const Vertex* vertices = kept->shape->vertices->data();
        static thread_local std::vector<uint8_t> through;
        through.assign(kept->shape->vertices->size(), 0);
        const auto passes = [&](int ball, int vertex) {
            uint8_t& known = through[size_t(vertex)];
            if (!known)
                known = HullRim::Through(seen[size_t(ball)], seenFrom, vertices[vertex].position) ? 1 : 2;
            return known == 1;
        };
        for (size_t face = 0; face < faces; ++face) {
            const int ball = rim.faceBalls[face];
            if (shows[face] && ball >= 0 && passes(ball, corners[face * 3]) && passes(ball, corners[face * 3 + 1]) &&
                passes(ball, corners[face * 3 + 2]))
                shows[face] = 0;
        }
    }

    const std::vector<int>& shownIndices = kept->shape->indices;
    static thread_local std::vector<int> indices;
    if (indices.size() < shownIndices.size())
        indices.resize(shownIndices.size());
    // Faces shown, and faces not, come in runs: those of one side of a model, or of a section. Each run of the shown
    // is taken whole, looking at eight faces at once where it can.
    const int* from = shownIndices.data();
    int* written = indices.data();
    const auto eight = [&](size_t face) {
        uint64_t word;
        std::memcpy(&word, shows + face, sizeof word);
        return word;
    };
    constexpr uint64_t ALL = 0x0101010101010101;
    for (size_t face = 0; face < faces;) {
        while (face + 8 <= faces && eight(face) == 0)
            face += 8;
        while (face < faces && !shows[face])
            ++face;
        size_t end = face;
        while (end + 8 <= faces && eight(end) == ALL)
            end += 8;
        while (end < faces && shows[end])
            ++end;
        std::copy(from + face * 3, from + end * 3, written);
        written += (end - face) * 3;
        face = end;
    }
    const auto shownTriangles = std::span<const int>(indices.data(), size_t(written - indices.data()));
    if (shownTriangles.empty())
        return true;
    material.DrawKept(out, kept->shape->vertices, shownTriangles, kept->stamp, kept->coats, eye.has_value(),
                      kept->keyTones, t_dissolveHeights);
    if (rimOnly)
        CoverOutlines(out, material, *kept->rim);
    if (&shown == mesh.Get() && ShowsShapesWhole(material)) {
        HoldBalls(out, shown, materials, kept->runs, anyHidden, hiddenFaces, [&] {
            if (!kept->whole)
                kept->whole = shown.LocalBounds();
            return *kept->whole;
        });
        HoldCorners(out, shown, materials, kept->runs, anyHidden, hiddenFaces, [&](size_t at) {
            return std::span(kept->corners)
                .subspan(kept->cornersFrom[at], kept->cornersFrom[at + 1] - kept->cornersFrom[at]);
        });
    }
    return true;
}

void MeshRenderer::BeginLooksAhead(uint64_t picture) {
    t_looksAhead.Begin(picture);
}

void MeshRenderer::EndLooksAhead() {
    t_looksAhead.End();
}

std::optional<Bounds> MeshRenderer::DrawnBounds(int part) const {
    if (part < 0 || size_t(part) >= m_kept.parts.size() || !m_kept.parts[size_t(part)])
        return std::nullopt;
    const KeptPart& kept = *m_kept.parts[size_t(part)];
    if (!kept.shape || !kept.shape->made)
        return std::nullopt;
    return kept.shape->bounds;
}

bool MeshRenderer::IsSolid() const {
    return !materials.Empty() && materials[0] && materials[0]->solid;
}
}
