#include "engine/render/skinned_mesh.h"

#include "engine/core/helper_threads.h"
#include "engine/core/log.h"
#include "engine/render/hull_rim.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace Quorbel {
namespace {

/// Depth first, the object itself first.
Ref<SceneObject> FindNamed(const Ref<SceneObject>& object, const std::string& name) {
    if (object->name == name)
        return object;
    for (SceneObject* child : object->RawChildren())
        if (Ref<SceneObject> found = FindNamed(Ref<SceneObject>(child), name))
            return found;
    return {};
}

/// Four numbers worked on at once, where the processor can.
using Four = float __attribute__((vector_size(16)));

/// A matrix's columns, four numbers each: a point or a way is turned by the same sums, in the same order, as
/// Mat4::TransformPoint and Mat4::TransformVector give it one number at a time, so to the bit.
struct Columns {
    Four at[4];

    explicit Columns(const Mat4& matrix) { std::memcpy(at, matrix.m, sizeof at); }
    Vec3 Point(Vec3 p) const {
        const Four turned = at[0] * p.x + at[1] * p.y + at[2] * p.z + at[3];
        return {turned[0], turned[1], turned[2]};
    }
    Vec3 Way(Vec3 v) const {
        const Four turned = at[0] * v.x + at[1] * v.y + at[2] * v.z;
        return {turned[0], turned[1], turned[2]};
    }
};

void AddScaled(Mat4& sum, const Mat4& matrix, float weight) {
    for (int index = 0; index < 16; ++index)
        sum.m[index] += matrix.m[index] * weight;
}

/// Each BendAll's own number, never taken again.
std::atomic<uint64_t> g_rounds{0};
/// The round whose renderers stand bent for the picture planned on this thread; 0 for none.
thread_local uint64_t t_bentRound = 0;

}

int SkinnedMesh::BlendShapeIndex(std::string_view name) const {
    for (int index = 0; index < blendShapes.Count(); ++index)
        if (blendShapes[index].name == name)
            return index;
    return -1;
}

Ref<SkinnedMesh> SkinnedMeshRenderer::SharedMesh() const {
    return mesh ? mesh.As<SkinnedMesh>() : Ref<SkinnedMesh>();
}

int SkinnedMeshRenderer::BlendShapeCount() const {
    const Ref<SkinnedMesh> shared = SharedMesh();
    return shared ? shared->blendShapes.Count() : 0;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || index >= BlendShapeCount())
        throw Error(Format("{} has no blend shape {}", OwnerObject().Path(), index));
    return blendWeights.HasIndex(index) ? blendWeights[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= BlendShapeCount())
        throw Error(Format("{} has no blend shape {}", OwnerObject().Path(), index));
    if (!blendWeights.HasIndex(index))
        blendWeights.Resize(index + 1);
    blendWeights[index] = weight;
}

std::string SkinnedMeshRenderer::BoneName(int index) const {
    if (bones.HasIndex(index) && bones[index])
        return bones[index]->name;
    const Ref<SkinnedMesh> shared = SharedMesh();
    return shared && shared->boneNames.HasIndex(index) ? shared->boneNames[index] : std::string();
}

bool SkinnedMeshRenderer::BindBones(const Ref<SceneObject>& root) {
    const Ref<SkinnedMesh> shared = SharedMesh();
    const int count = shared ? shared->boneNames.Count() : 0;
    List<Ref<SceneObject>> found;
    bool all = true;
    for (int index = 0; index < count; ++index) {
        found.Add(FindNamed(root, shared->boneNames[index]));
        all = all && found.Last();
    }
    bones = found;
    if (!rootBone || !rootBone->IsWithin(root))
        rootBone = count > 0 ? found[0] : Ref<SceneObject>();
    return all;
}

void SkinnedMeshRenderer::CaptureBindPoses() {
    const Ref<SkinnedMesh> shared = SharedMesh();
    if (!shared)
        throw Error(Format("{} has no skinned mesh", OwnerObject().Path()));
    const Mat4 meshToWorld = OwnerObject().LocalToWorld();
    shared->boneNames.Clear();
    shared->bindPoses.Clear();
    for (const Ref<SceneObject>& bone : bones) {
        shared->boneNames.Add(bone->name);
        shared->bindPoses.Add(bone->LocalToWorld().Inverse() * meshToWorld);
    }
}

const Mesh& SkinnedMeshRenderer::Deformed() const {
    // Bent for the picture being planned, in which nothing moves: its pose was looked at as it was bent.
    if (t_bentRound != 0 && m_bentFor == t_bentRound && m_deformed && m_source == mesh)
        return *m_deformed;
    if (const SkinnedMesh* shared = DueToBend())
        Bend(*shared);
    else if (!m_tailBent && SharedMesh())
        Bend(*SharedMesh(), TailFrom());
    return *m_deformed;
}

int SkinnedMeshRenderer::TailFrom() const {
    // Read without a handle of its own: the helpers ask for it as they bend, beside the thread that plans, which takes
    // and lets go of handles to the same mesh, and a handle's count is not guarded against two threads.
    const auto* shared = dynamic_cast<const SkinnedMesh*>(mesh.GetObject());
    if (!shared)
        return -1;
    if (m_tailOf == shared->InstanceId() && m_tailMaterials == materials.Count())
        return m_tail;
    m_tailOf = shared->InstanceId();
    m_tailMaterials = materials.Count();
    m_tail = -1;
    m_tailSubMeshes = 0;
    const SkinnedMesh& source = *shared;
    const int subMeshes = source.SubMeshCount();
    if (materials.Count() != subMeshes || subMeshes > 64)
        return m_tail;
    // The hulls' sub-meshes, each drawn by an outline's material of its own, and the vertices that they and the rest
    // name, at every level.
    uint64_t hulls = 0;
    for (int part = 0; part < subMeshes; ++part) {
        const Material* material = materials[part].Get();
        const float* width = material ? material->numbers.Find(HULL_WIDTH) : nullptr;
        if (width && *width > 0 && material->cull == FaceCull::Front)
            hulls |= uint64_t(1) << part;
    }
    if (hulls == 0)
        return m_tail;
    int lowest = source.vertices.Count(), highestOther = -1;
    const auto name = [&](int subMesh, std::span<const int> triangles) {
        for (const int vertex : triangles)
            if (hulls >> subMesh & 1)
                lowest = std::min(lowest, vertex);
            else
                highestOther = std::max(highestOther, vertex);
    };
    for (int subMesh = 0; subMesh < subMeshes; ++subMesh)
        name(subMesh, source.SubMeshTriangles(subMesh));
    for (int section = 0; section < source.sections.Count(); ++section)
        for (int level = 1; level < source.LevelCount(section); ++level)
            name(std::clamp(source.sections[section].subMesh, 0, subMeshes - 1),
                 source.SectionTriangles(level, section));
    for (const BlendShape& shape : source.blendShapes)
        for (const int vertex : shape.indices)
            highestOther = std::max(highestOther, vertex);
    if (lowest > highestOther && lowest < source.vertices.Count()) {
        m_tail = lowest;
        m_tailSubMeshes = hulls;
    }
    return m_tail;
}

bool SkinnedMeshRenderer::PartBent(int part) const {
    if (m_tailBent || TailFrom() < 0)
        return true;
    const int subMesh = mesh ? std::min(part, mesh->SubMeshCount() - 1) : 0;
    return !(m_tailSubMeshes >> subMesh & 1);
}

void SkinnedMeshRenderer::BendPart(int part) {
    if (!PartBent(part))
        Bend(*SharedMesh(), TailFrom());
}

const SkinnedMesh* SkinnedMeshRenderer::DueToBend() const {
    const Ref<SkinnedMesh> shared = SharedMesh();
    if (!m_deformed || m_source != mesh) {
        // Only the vertices and normals bend: the shared mesh's triangles, levels, texture coordinates and colours
        // are drawn from where they are, and its bones and shapes are read from there as it bends.
        m_deformed = Make<Mesh>();
        if (mesh) {
            m_deformed->name = mesh->name + "(Clone)";
            m_deformed->vertices = mesh->vertices;
            m_deformed->normals = mesh->normals;
        }
        m_source = mesh;
        m_bent = false;
        ++m_bendings;
    }
    // The pose is looked at in any case, so that the next look tells a change since this one.
    const bool posed = shared && PoseChanged();
    return shared && (posed || !m_bent || m_deformed->vertices.Count() != shared->vertices.Count()) ? shared.Get()
                                                                                                    : nullptr;
}

SkinnedMeshRenderer::Bent::~Bent() {
    if (t_bentRound == m_round)
        t_bentRound = 0;
}

SkinnedMeshRenderer::Bent SkinnedMeshRenderer::BendAll(std::span<SkinnedMeshRenderer* const> renderers) {
    // The poses are found here, as the bones' places are; only the bending and the boxes, which read the shared mesh
    // and write the renderer's own copy, count and boxes, are shared out. A thread that has not begun by the time this
    // one has taken the last is not waited for.
    struct Due {
        SkinnedMeshRenderer* renderer;
        const SkinnedMesh* source;
        int from, end; ///< The vertices to bend (see Bend).
    };
    // The helpers are handed this thread's list, which naming it on theirs would not give them.
    static thread_local std::vector<Due> t_due;
    std::vector<Due>& due = t_due;
    due.clear();
    size_t bytes = 0;
    const uint64_t round = ++g_rounds;
    for (SkinnedMeshRenderer* renderer : renderers) {
        renderer->m_bentFor = round;
        // A hull left out at the last picture, as too thin, is left unbent until it is drawn again.
        const int tail = renderer->m_hullWanted ? -1 : renderer->TailFrom();
        if (const SkinnedMesh* source = renderer->DueToBend()) {
            due.push_back({renderer, source, 0, tail});
            bytes += size_t(tail >= 0 ? tail : source->vertices.Count()) * (2 * sizeof(Vec3) + sizeof(BoneWeight));
        } else if (!renderer->m_tailBent && renderer->m_hullWanted && renderer->TailFrom() >= 0) {
            const int from = renderer->TailFrom();
            due.push_back({renderer, renderer->SharedMesh().Get(), from, -1});
            bytes += size_t(renderer->SharedMesh()->vertices.Count() - from) * (2 * sizeof(Vec3) + sizeof(BoneWeight));
        }
    }
    std::atomic<size_t> next = 0;
    const auto bend = [&] {
        for (size_t at; (at = next.fetch_add(1)) < due.size();) {
            SkinnedMeshRenderer& renderer = *due[at].renderer;
            renderer.Bend(*due[at].source, due[at].from, due[at].end);
            renderer.FindBentBoxes(*renderer.m_deformed, round);
        }
    };
    HelperThreads::Started started;
    if (due.size() > 1 && bytes >= HelperThreads::LeastBytes().load())
        HelperThreads::Start(bend, started);
    bend();
    HelperThreads::Withdraw(started);
    t_bentRound = round;
    return Bent(round);
}

bool SkinnedMeshRenderer::PoseChanged() const {
    const Ref<SkinnedMesh> shared = SharedMesh();
    // The skinning follows from where this object and its bones stand and from the bind poses alone: where all of them
    // are what they were at the last look, to the bit, so is it, and it is not found again.
    const int bound = shared->boneWeights.Empty() ? 0 : shared->bindPoses.Count();
    const auto same = [](const Mat4& a, const Mat4& b) { return std::memcmp(&a, &b, sizeof(Mat4)) == 0; };
    bool moved = m_posedFrom.size() != size_t(bound > 0 ? 1 + 2 * bound : 0) || m_posedPresent.size() != size_t(bound);
    // Every place is read, as finding the skinning reads it, whatever the first that differs.
    const Mat4 meshToWorld = bound > 0 ? OwnerObject().LocalToWorld() : Mat4{};
    moved = moved || (bound > 0 && !same(meshToWorld, m_posedFrom[0]));
    for (int index = 0; index < bound && !moved; ++index) {
        const bool there = bones.HasIndex(index) && bones[index];
        moved = there != bool(m_posedPresent[size_t(index)]) ||
                !same(there ? bones[index]->LocalToWorld() : Mat4{}, m_posedFrom[size_t(1 + 2 * index)]) ||
                !same(shared->bindPoses[index], m_posedFrom[size_t(2 + 2 * index)]);
    }
    bool changed = false;
    if (moved) {
        m_posedFrom.clear();
        m_posedPresent.clear();
        static thread_local std::vector<Mat4> t_skinning;
        std::vector<Mat4>& skinning = t_skinning;
        skinning.clear();
        if (bound > 0) {
            m_posedFrom.push_back(meshToWorld);
            for (int index = 0; index < bound; ++index) {
                const bool there = bones.HasIndex(index) && bones[index];
                m_posedPresent.push_back(there);
                m_posedFrom.push_back(there ? bones[index]->LocalToWorld() : Mat4{});
                m_posedFrom.push_back(shared->bindPoses[index]);
            }
            // The meshes of one figure mostly stand where it stands, follow the same bones and share their bind
            // poses: the skinning follows from those alone, so where they are the last found's to the bit, so is it.
            static thread_local std::vector<Mat4> t_lastFrom, t_lastSkinning;
            static thread_local std::vector<uint8_t> t_lastPresent;
            if (t_lastFrom.size() == m_posedFrom.size() && t_lastPresent == m_posedPresent &&
                std::memcmp(t_lastFrom.data(), m_posedFrom.data(), m_posedFrom.size() * sizeof(Mat4)) == 0) {
                skinning = t_lastSkinning;
            } else {
                const Mat4 worldToMesh = meshToWorld.Inverse();
                skinning.resize(size_t(bound));
                for (int index = 0; index < bound; ++index)
                    if (m_posedPresent[size_t(index)])
                        skinning[size_t(index)] =
                            worldToMesh * m_posedFrom[size_t(1 + 2 * index)] * m_posedFrom[size_t(2 + 2 * index)];
                t_lastFrom = m_posedFrom;
                t_lastPresent = m_posedPresent;
                t_lastSkinning = skinning;
            }
        }
        changed = skinning != m_skinning;
        skinning.swap(m_skinning);
        float unit = 0;
        for (size_t index = 0; index < m_skinning.size(); ++index)
            if (m_posedPresent[index])
                for (int axis = 0; axis < 3; ++axis)
                    unit = std::max(unit, m_skinning[index].Column(axis).Length());
        m_unit = unit > 0 ? unit : 1;
    }
    const int shapes = shared->blendShapes.Count(), weighed = std::min(blendWeights.Count(), shapes);
    bool sameWeights = m_weights.size() == size_t(shapes);
    for (int index = 0; index < shapes && sameWeights; ++index)
        sameWeights = m_weights[size_t(index)] == (index < weighed ? blendWeights[index] : 0.0f);
    // Taken as they are, to the bit, as the bending reads them.
    m_weights.resize(size_t(shapes));
    for (int index = 0; index < shapes; ++index)
        m_weights[size_t(index)] = index < weighed ? blendWeights[index] : 0.0f;
    return changed || !sameWeights;
}

void SkinnedMeshRenderer::Bend(const SkinnedMesh& source, int from, int end) const {
    const int count = source.vertices.Count();
    const bool withNormals = source.normals.Count() == count;
    const bool sized =
        m_deformed->vertices.Count() == count &&
        (withNormals ? m_deformed->normals.Count() == count : source.normals.Empty() && m_deformed->normals.Empty());
    // A copy of another size is bent whole; what follows the first vertex of the hull takes no shape.
    end = end < 0 || end > count || !sized ? count : end;
    from = sized ? std::clamp(from, 0, end) : 0;
    bool shaped = false;
    for (size_t shape = 0; shape < m_weights.size() && !shaped && from == 0; ++shape)
        shaped = m_weights[shape] / 100 != 0 && shape < size_t(source.blendShapes.Count());
    // Each vertex is bent from the shared mesh's straight into the copy, and told apart from what the copy held by its
    // bits as it goes: a pose that moves only bones that none of its vertices follow changes nothing, and what draws
    // the copy tells a change by Bendings alone.
    const bool inPlace = sized;
    // Else, as when the copy is first made, bent beside it, and the copy takes the new lists where they differ.
    static thread_local PackedList<Vec3> t_vertices, t_normals;
    PackedList<Vec3>& vertices = t_vertices;
    PackedList<Vec3>& normals = t_normals;
    // Bent in place, the shapes at a weight move a few vertices, the marks of a face: those alone are summed, each
    // in a slot of its own, in the same order and so to the same bits as over a copy of the whole lists.
    static thread_local std::vector<int> t_slots;
    static thread_local std::vector<int> t_shapedIndices;
    static thread_local std::vector<Vec3> t_shapedPlaces, t_shapedTurns;
    std::vector<int>& slots = t_slots;
    std::vector<int>& shapedIndices = t_shapedIndices;
    std::vector<Vec3>& shapedPlaces = t_shapedPlaces;
    std::vector<Vec3>& shapedTurns = t_shapedTurns;
    shapedIndices.clear();
    shapedPlaces.clear();
    shapedTurns.clear();
    if (shaped && inPlace && slots.size() < size_t(count))
        slots.resize(size_t(count), -1);
    const auto slotOf = [&](int index) {
        int& slot = slots[size_t(index)];
        if (slot < 0) {
            slot = int(shapedIndices.size());
            shapedIndices.push_back(index);
            shapedPlaces.push_back(source.vertices[index]);
            shapedTurns.push_back(withNormals ? source.normals[index] : Vec3{});
        }
        return size_t(slot);
    };
    bool turned = false;
    if (!inPlace) {
        vertices = source.vertices;
        normals = source.normals;
    }
    if (shaped || !inPlace) {
        for (size_t shape = 0; shape < m_weights.size(); ++shape) {
            const float share = m_weights[shape] / 100;
            if (share == 0)
                continue;
            const BlendShape& blend = source.blendShapes[std::ptrdiff_t(shape)];
            const int count = std::min(blend.indices.Count(), blend.offsets.Count());
            // Adds the shape's moves of one list: into the slots of the vertices moved where bent in place, or else
            // into the copy of the whole list.
            const auto add = [&](const PackedList<Vec3>& from, PackedList<Vec3>& copy, std::vector<Vec3>& slotted,
                                 const auto& moves) {
                for (int index = 0; index < count; ++index) {
                    const int vertex = blend.indices[index];
                    if (!(inPlace ? from : copy).HasIndex(vertex))
                        continue;
                    if (inPlace)
                        slotted[slotOf(vertex)] += moves[index] * share;
                    else
                        copy[vertex] += moves[index] * share;
                }
            };
            add(source.vertices, vertices, shapedPlaces, blend.offsets);
            turned = turned || (withNormals && blend.turnings.Count() == count && count > 0);
            if (withNormals && blend.turnings.Count() == count)
                add(source.normals, normals, shapedTurns, blend.turnings);
        }
    }

    const int bent = m_skinning.empty() ? 0 : std::min(source.boneWeights.Count(), count);
    // Each bone's matrix four numbers at a time, the same sums as Mat4 gives one at a time.
    static thread_local std::vector<Columns> t_columns;
    std::vector<Columns>& columns = t_columns;
    columns.clear();
    for (const Mat4& bone : m_skinning)
        columns.emplace_back(bone);
    static const Columns IDENTITY{Mat4{}};
    const Columns* const bones = columns.data();
    const size_t boneCount = columns.size();
    const auto matrix = [&](int bone) -> const Columns* {
        return size_t(unsigned(bone)) < boneCount ? &bones[size_t(bone)] : nullptr;
    };
    const auto matrixOf = [&](int bone) -> const Mat4* {
        static const Mat4 NONE;
        return bone >= 0 && size_t(bone) < m_skinning.size() ? &m_skinning[size_t(bone)] : &NONE;
    };
    // A normal keeps its length through a bone that does not scale, and needs making length 1 again only after one
    // that does, or after several blended.
    bool scaled = false;
    for (const Mat4& bone : m_skinning)
        for (int axis = 0; axis < 3; ++axis)
            scaled = scaled || std::abs(bone.Column(axis).SqrLength() - 1) > 1e-4f;
    const BoneWeight* weights = source.boneWeights.Data();
    const Vec3* fromPlaces = inPlace ? source.vertices.Data() : vertices.Data();
    const Vec3* fromTurns = !withNormals ? nullptr : inPlace ? source.normals.Data() : normals.Data();
    Vec3* places = inPlace ? m_deformed->vertices.Data() : vertices.Data();
    Vec3* turns = !withNormals ? nullptr : inPlace ? m_deformed->normals.Data() : normals.Data();
    // Whether the copy differs from what it held, bit for bit, where it is bent in place.
    bool changed = !m_bent || from > 0;
    const auto put = [&](Vec3* into, int index, Vec3 value) {
        if (inPlace && !changed)
            changed = std::memcmp(&into[index], &value, sizeof value) != 0;
        into[index] = value;
    };
    // Vertices side by side, as round a limb, mostly share their bones and weights, and so their blend.
    Columns blended{Mat4{}};
    const BoneWeight* blendedOf = nullptr;
    bool blends = false;
    // Where a vertex starts from, with the shapes that move it, and after shapes that turn normals, every normal made
    // length 1 again as it is bent: a loop of its own where shapes weigh, so that one without pays nothing for them.
    const auto bendEach = [&](auto withShapes) {
        constexpr bool SHAPED = decltype(withShapes)::value;
        const int* const shapedSlots = slots.data();
        const auto placeOf = [&](int index) {
            if constexpr (SHAPED)
                if (const int slot = shapedSlots[index]; slot >= 0)
                    return shapedPlaces[size_t(slot)];
            return fromPlaces[index];
        };
        const auto turnOf = [&](int index) {
            if constexpr (SHAPED)
                if (const int slot = shapedSlots[index]; slot >= 0)
                    return shapedTurns[size_t(slot)];
            return fromTurns[index];
        };
        const auto turnedOnce = [&](Vec3 normal) {
            if constexpr (SHAPED)
                if (turned && normal.SqrLength() > 0)
                    return normal.Normalized();
            return normal;
        };
        for (int index = from; index < end; ++index) {
            const Columns* only = nullptr;
            if (index < bent) {
                const BoneWeight& weight = weights[index];
                if (weight.weight1 == 0 && weight.weight2 == 0 && weight.weight3 == 0) {
                    // Most vertices follow one bone alone.
                    if (weight.weight0 > 0) {
                        only = matrix(weight.bone0);
                        only = only ? only : &IDENTITY;
                    }
                } else {
                    if (!blendedOf || std::memcmp(blendedOf, &weight, sizeof weight) != 0) {
                        blendedOf = &weight;
                        Mat4 sum;
                        std::fill(std::begin(sum.m), std::end(sum.m), 0.0f);
                        const std::pair<int, float> shares[] = {{weight.bone0, weight.weight0},
                                                                {weight.bone1, weight.weight1},
                                                                {weight.bone2, weight.weight2},
                                                                {weight.bone3, weight.weight3}};
                        float total = 0;
                        for (const auto& [bone, share] : shares) {
                            if (share == 0)
                                continue;
                            AddScaled(sum, *matrixOf(bone), share);
                            total += share;
                        }
                        blends = total > 0;
                        if (blends)
                            for (float& entry : sum.m)
                                entry /= total;
                        blended = Columns(sum);
                    }
                    if (blends)
                        only = &blended;
                }
            }
            if (!only) {
                // Not bent: as the shared mesh holds it.
                if (inPlace) {
                    put(places, index, placeOf(index));
                    if (turns)
                        put(turns, index, turnedOnce(turnOf(index)));
                }
                continue;
            }
            put(places, index, only->Point(placeOf(index)));
            // Bones turn and move, and scale only evenly, so a normal turns with the same matrix.
            if (!turns)
                continue;
            Vec3 normal = only->Way(turnOf(index));
            if (scaled || only == &blended)
                if (const float length = std::sqrt(normal.SqrLength()); length > 0)
                    normal = normal / length;
            put(turns, index, turnedOnce(normal));
        }
    };
    if (inPlace && (turned || !shapedIndices.empty()))
        bendEach(std::true_type{});
    else
        bendEach(std::false_type{});
    for (const int index : shapedIndices)
        slots[size_t(index)] = -1;
    if (from == 0)
        m_tailBent = end == count;
    else if (end == count)
        m_tailBent = true;
    if (inPlace) {
        if (changed)
            ++m_bendings;
        m_bent = true;
        return;
    }
    if (turned)
        for (Vec3& normal : normals)
            if (normal.SqrLength() > 0)
                normal = normal.Normalized();
    const auto same = [](const PackedList<Vec3>& a, const PackedList<Vec3>& b) {
        return a.Count() == b.Count() && (a.Empty() || std::memcmp(a.Data(), b.Data(), a.size() * sizeof(Vec3)) == 0);
    };
    if (!m_bent || !same(vertices, m_deformed->vertices) || !same(normals, m_deformed->normals)) {
        // Copied rather than swapped, so that each copy keeps room for its own vertices alone.
        m_deformed->vertices = vertices;
        m_deformed->normals = normals;
        ++m_bendings;
    }
    m_bent = true;
}

}
