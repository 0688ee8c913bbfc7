#pragma once

#include "engine/render/mesh.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quorbel {

class SceneObject;

/// Up to four bones that move one vertex. Weights of a vertex add up to 1; a weight of 0 leaves its bone out.
struct BoneWeight {
    int bone0 = 0, bone1 = 0, bone2 = 0, bone3 = 0; ///< Indices into the mesh's bones.
    float weight0 = 1, weight1 = 0, weight2 = 0, weight3 = 0;
    RECORD_FIELDS(BoneWeight, bone0, bone1, bone2, bone3, weight0, weight1, weight2, weight3)
};

/// A change of shape, such as an open mouth, as offsets of the vertices it moves at full weight (100).
struct BlendShape {
    std::string name;
    PackedList<int> indices;   ///< The vertices it moves.
    PackedList<Vec3> offsets;  ///< One an index, in the mesh's space.
    PackedList<Vec3> turnings; ///< Of the normals, one an index; or none.
    RECORD_FIELDS(BlendShape, name, indices, offsets, turnings)
};

/// A mesh that bones bend and blend shapes change. Its vertices are the rest pose.
///
/// A part made apart, such as a costume's shirt, is a skinned mesh whose `boneNames` are those of the character that
/// wears it: bound by name, it follows that character's bones.
class SkinnedMesh : public Mesh {
public:
    List<std::string> boneNames; ///< By bone index.
    /// By bone index: from the mesh's space at rest to the bone's own space at rest, the inverse of where the bone
    /// was, seen from the mesh.
    PackedList<Mat4> bindPoses;
    PackedList<BoneWeight> boneWeights; ///< One a vertex, or none for a mesh that only blends.
    List<BlendShape> blendShapes;       ///< By index.
    CONTENT_FIELDS(SkinnedMesh, boneNames, bindPoses, boneWeights, blendShapes)

    /// -1 when there is none of that name.
    int BlendShapeIndex(std::string_view name) const;
};

/// Draws a skinned mesh in the pose of its bones, with its blend shapes at their weights.
///
/// Bent vertices are placed in the world by the bones alone, so the renderer's own object may sit anywhere: a part made
/// apart works wherever it is put under the character. The bending is done on the processor, only when a picture is
/// made and the pose or a weight has changed since the last.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    List<Ref<SceneObject>> bones; ///< By bone index; an absent one holds its vertices where they were at rest.
    Ref<SceneObject> rootBone;    ///< Where the skeleton starts; the renderer's own object when absent.
    List<float> blendWeights;     ///< By blend shape index, 0 to 100; missing ones are 0.
    CONTENT_FIELDS(SkinnedMeshRenderer, bones, rootBone, blendWeights)

    /// `mesh` as a skinned mesh; absent when it is plain or missing.
    Ref<SkinnedMesh> SharedMesh() const;
    int BlendShapeCount() const;
    /// These throw on an index that the mesh has no shape for.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    /// The bone's object's name, or the name the mesh gives it while it is absent.
    std::string BoneName(int index) const;
    /// Takes each bone from the first object at or below `root` named as the mesh names it, so that a part made apart
    /// follows that skeleton. Bones it finds no object for become absent. Returns whether it found them all.
    bool BindBones(const Ref<SceneObject>& root);
    /// Sets `boneNames` and `bindPoses` of the mesh from the bones' pose now, the mesh being where this object is.
    void CaptureBindPoses();

    /// The vertices and normals as they are drawn now, in this object's space; the rest of what is drawn, its
    /// triangles, levels, texture coordinates and colours, is the shared mesh's own.
    const Mesh& Deformed() const;
    /// While it lives, the renderers that BendAll was given on this thread stand bent for the picture planned there:
    /// nothing moves while a picture is planned, so each part drawn, and each box asked for, takes the copy without
    /// looking at the pose again. Once it goes, the next look at a renderer's mesh looks at its pose as before.
    class [[nodiscard]] Bent {
    public:
        explicit Bent(uint64_t round) : m_round(round) {}
        ~Bent();
        Bent(const Bent&) = delete;
        Bent& operator=(const Bent&) = delete;

    private:
        uint64_t m_round;
    };
    /// Bends the meshes of these renderers whose pose has changed since they were last bent, and finds the boxes of
    /// their parts anew (see PartBounds), several at once on the helper threads where they are many, so that Deformed
    /// then finds each bent as it would have bent it. Nothing else may use the renderers meanwhile; each is named once.
    /// Nothing may move them, their bones or their blend weights while what it gives lives.
    static Bent BendAll(std::span<SkinnedMeshRenderer* const> renderers);

protected:
    const Mesh* ShownMesh() const override { return mesh ? &Deformed() : nullptr; }
    uint64_t Bendings() const override { return m_bendings; }
    bool BendsItsMesh() const override { return bool(mesh); }
    float MeshUnit() const override { return m_unit; }
    bool PartBent(int part) const override;
    void BendPart(int part) override;
    void NoteHullSent(bool sent) override { m_hullWanted = sent; }

private:
    /// Makes the copy where there is none of the mesh, and gives the mesh to bend it from where its pose has changed
    /// since it was last bent; none where it stands bent as it is.
    const SkinnedMesh* DueToBend() const;
    bool PoseChanged() const;
    /// Bends the vertices from `from` up to `end` (-1 for all): from 0, with the shapes that weigh; from the hull's
    /// first (see TailFrom), which no shape moves, straight from the shared mesh.
    void Bend(const SkinnedMesh& source, int from = 0, int end = -1) const;
    /// The first of the vertices that only the sub-meshes of the outline's hulls name, the last of the mesh's, which
    /// are bent only while a hull is sent; -1 where there are none such.
    int TailFrom() const;

    // What was last drawn, kept while nothing changes.
    mutable Ref<Mesh> m_deformed;
    mutable Ref<Mesh> m_source;           ///< What `m_deformed` was copied from.
    mutable std::vector<Mat4> m_skinning; ///< By bone, from the mesh's space to this object's.
    /// What `m_skinning` was found from: this object's place in the world, then each bone's and its bind pose in turn,
    /// with which bones there were.
    mutable std::vector<Mat4> m_posedFrom;
    mutable std::vector<uint8_t> m_posedPresent;
    mutable std::vector<float> m_weights;
    mutable float m_unit = 1; ///< The most that a bone of `m_skinning` scales.
    /// Of TailFrom, for the mesh and the count of materials that it was found for, and the sub-meshes within it.
    mutable int m_tailOf = 0, m_tailMaterials = -1, m_tail = -1;
    mutable uint64_t m_tailSubMeshes = 0;
    mutable bool m_tailBent = true; ///< Whether the copy's vertices from TailFrom on are bent as the rest is.
    bool m_hullWanted = true;       ///< Whether its hull was sent at the last picture that drew it.
    mutable bool m_bent = false;
    uint64_t m_bentFor = 0;          ///< The round of BendAll that last looked at its pose (see Bent).
    mutable uint64_t m_bendings = 0; ///< Counts the copies' changes (see Bendings).
};

}
