#pragma once

#include "engine/core/packed_list.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Quorbel {

class Light;

/// A run of a mesh's triangles that one material draws.
struct SubMesh {
    std::string name;
    int firstIndex = 0; ///< Into Mesh::triangles; a multiple of 3.
    int indexCount = 0;
    RECORD_FIELDS(SubMesh, name, firstIndex, indexCount)
};

/// A shape within a sub-mesh that takes its level of detail on its own, by how large it is on the screen: a wheel of
/// a car, say, or the rim of outline round it.
struct MeshSection {
    int subMesh = 0;
    int firstIndex = 0; ///< Into Mesh::triangles, within the sub-mesh's own; a multiple of 3.
    int indexCount = 0;
    Vec3 center; ///< A ball round the shape, in the mesh's units, that tells how near it is; kept as made.
    float radius = 0;
    /// A ball that the shape holds wholly at each of its levels, where it is closed and its faces look out, so that
    /// the shape hides whatever lies behind the ball; a radius of 0 says nothing of it. One that reaches out of the
    /// shape's box is held with the mesh's other closed shapes, as walls and a roof hold one together, and hides only
    /// where each sub-mesh but the hulls round them (see HULL_WIDTH) is drawn solid and whole.
    Vec3 solidCenter;
    float solidRadius = 0;
    RECORD_FIELDS(MeshSection, subMesh, firstIndex, indexCount, center, radius, solidCenter, solidRadius)
};

/// A section's triangles at a coarser level.
struct SectionLevel {
    int firstIndex = 0; ///< Into MeshLevel::triangles.
    int indexCount = 0;
    float deviation = 0; ///< How far at most its surface lies from the mesh's own, in the mesh's units.
    RECORD_FIELDS(SectionLevel, firstIndex, indexCount, deviation)
};

/// A coarser form of a mesh's sections, over its own vertex lists.
struct MeshLevel {
    PackedList<int> triangles;   ///< Three vertex indices each, as Mesh::triangles.
    List<SectionLevel> sections; ///< One for each of the mesh's, in its order.
    RECORD_FIELDS(MeshLevel, triangles, sections)
};

/// Triangles in an object's own space. The vertex lists are plain data that may be rewritten at any time, say by a
/// skinning step each frame: drawing and colliders read them as they stand. Packages keep them as blobs of bytes.
class Mesh : public Asset {
public:
    PackedList<Vec3> vertices;
    PackedList<Vec3> normals; ///< One a vertex, length 1, or none; only a mesh with normals can be lit.
    PackedList<Vec2> uvs;     ///< One a vertex, or none.
    PackedList<Color> colors; ///< One a vertex, or none.
    /// Three vertex indices each, clockwise seen from the front: all the sub-meshes in order.
    PackedList<int> triangles;
    List<SubMesh> subMeshes; ///< None makes all the triangles one sub-mesh.
    /// In order, none overlapping. A sub-mesh's triangles outside them are drawn as they are.
    List<MeshSection> sections;
    /// Coarser and coarser forms of the sections, whose triangles may name vertices that the mesh's own do not. The
    /// mesh's own triangles are its shape: what is hit, and what is drawn near.
    List<MeshLevel> levels;
    CONTENT_FIELDS(Mesh, vertices, normals, uvs, colors, triangles, subMeshes, sections, levels)

    /// A section is drawn at a coarser level where that level's deviation spans at most this many pixels on the
    /// screen; a small one, as much as SMALL_PIXELS.
    static constexpr float LEVEL_PIXELS = 0.5f;
    /// A section whose ball spans at most SMALL_ACROSS pixels may lie SMALL_PIXELS off; a larger one less, in
    /// proportion to its size, down to LEVEL_PIXELS.
    static constexpr float SMALL_PIXELS = 1, SMALL_ACROSS = 32;
    /// As SMALL_ACROSS, for a section that no other shape of its mesh runs close alongside, by more than twice the
    /// level's deviation (see LevelFor): nothing then shows through it, nor it through another, but along its edges.
    static constexpr float CLEAR_ACROSS = 64;
    /// A clear section smaller than SMALL_ACROSS may lie off by as much more as it is smaller, up to TINY_PIXELS at
    /// half that size: on a shape a few pixels across only its outline moves, by a pixel or two, as a far tree's
    /// balls take their coarsest form.
    static constexpr float TINY_PIXELS = 2;

    /// A rectangle about the origin that faces a camera looking along +z, with the whole texture on it.
    static Ref<Mesh> Quad(Vec2 size = {1, 1});

    Bounds LocalBounds() const;
    int SubMeshCount() const { return subMeshes.Empty() ? 1 : subMeshes.Count(); }
    /// The indices of one sub-mesh. Throws for a bad index.
    std::span<const int> SubMeshTriangles(int index) const;
    /// The indices of a section at a level, 0 being the mesh's own. Throws for a bad index.
    std::span<const int> SectionTriangles(int level, int section) const;
    /// How many levels a section can be drawn at, its own included: from the first level that lacks it, none counts.
    int LevelCount(int section) const;
    /// The coarsest level of a section whose deviation, where one unit of the mesh spans `pixelsPerUnit` pixels on
    /// the screen, is at most what LevelPixels allows it; or what it allows a clear section, where the deviation is
    /// at most half of `clearance`: how near, in the mesh's units, another shape runs alongside the section's surface.
    int LevelFor(int section, float pixelsPerUnit, float clearance = 0) const;
    /// How many pixels a shape that spans `across` pixels may lie off at a coarser level: SMALL_PIXELS up to
    /// SMALL_ACROSS, or CLEAR_ACROSS where `clear`, then in proportion to how small it is, but never less than
    /// LEVEL_PIXELS; where `clear`, below SMALL_ACROSS as much more as it is smaller, up to TINY_PIXELS.
    static float LevelPixels(float across, bool clear = false);
    /// The index of the sub-mesh of that name; -1 when there is none.
    int FindSubMesh(const std::string& name) const;
    /// Appends triangles as a sub-mesh of their own. The triangles already there become the first, unnamed, if they
    /// were not in one.
    void AddSubMesh(const std::string& name, std::span<const int> indices);
    /// Smooth normals from the faces around each vertex; vertices that are not shared keep the edges sharp.
    void RecalculateNormals();
};

/// A material's number of this name says that the part it draws from both sides is an open shell laid over a closed
/// shape, as clothes and hair are over a body: its backs show only through the gap between its rim and what it
/// covers, which is at most that wide, in the mesh's units. Where that gap spans less than
/// MeshRenderer::SHELL_GAP_PIXELS on the screen, the part is drawn as if its backs were culled.
inline constexpr const char* SHELL_GAP = "_Shell_Gap";

/// Shows a mesh. Material n draws sub-mesh n; materials beyond the last sub-mesh draw it again, each over the last.
/// Each section of a part is drawn at the coarsest of the mesh's levels whose deviation no one can see, where it is
/// nearest to the camera (see Mesh::LevelFor).
class MeshRenderer : public Drawable {
public:
    Ref<Mesh> mesh;
    List<Ref<Material>> materials; ///< Shared with whatever else uses them: change them through OwnMaterials.
    CONTENT_FIELDS(MeshRenderer, mesh, materials)

    /// Of an open shell (see SHELL_GAP), the pixels that the gap at its rim must span where the part lies nearest for
    /// its backs to be sent: through a narrower one they would show as a broken line at most.
    static constexpr float SHELL_GAP_PIXELS = 1;
    /// An outline's hull (see HULL_WIDTH) whose band spans less than this where the part lies nearest is not sent: it
    /// would darken a pixel here and there along the model's edge.
    static constexpr float HULL_PIXELS = 0.25f;

    /// Replaces each shared material by a copy named with " (Instance)", once, and returns `materials`.
    List<Ref<Material>>& OwnMaterials();
    /// The first of OwnMaterials; absent when there is none.
    Ref<Material> OwnMaterial();
    Bounds WorldBounds() const;
    /// Round what the part drew at the last picture, in the space of its object, where it drew from what it keeps.
    std::optional<Bounds> DrawnBounds(int part) const;
    /// Round the part's sub-mesh as the mesh's own triangles give it, whatever levels it is drawn at, in the space of
    /// its object: as the mesh stood when the part was last drawn, or as it stands where it has not been drawn since
    /// it was put away; of a renderer that bends its mesh, as it is bent now. None for a part with no triangles. What
    /// is solid is planned nearest first by it, so the order is the same however often a picture is planned with
    /// nothing moved.
    std::optional<Bounds> PartBounds(int part);

    /// The picture `picture` is being planned on this thread: the meshes that the picture before looked at, to tell
    /// whether they have changed, are looked at on the helper threads ahead of the planning, where they are many. The
    /// planning takes each look as it comes to the mesh, if its lists still stand where they stood; nothing that is
    /// drawn may write the lists of a mesh that something else draws, but for a renderer's own bent copy.
    static void BeginLooksAhead(uint64_t picture);
    /// Its planning has ended: the helpers let go of the meshes.
    static void EndLooksAhead();

    void Draw(DrawList& out) override;
    bool IsSolid() const override;
    int PartCount() const override { return materials.Count(); }
    int RenderQueue(int part) const override;
    void DrawPart(DrawList& out, int part) override;
    /// What was kept of its parts goes, since nothing draws it: a scene put away while another stands, as a game's
    /// room is while its car wash stands, held all of its own for as long. It is made again once drawn again.
    void OnDisable() override;

protected:
    /// The mesh's vertices and normals as drawn: a renderer that bends them gives its own; the rest is always `mesh`'s.
    virtual const Mesh* ShownMesh() const { return mesh.Get(); }
    /// Of a renderer that bends its mesh, a number that changes whenever ShownMesh gives vertices or normals other
    /// than it gave before.
    virtual uint64_t Bendings() const { return 0; }
    /// Whether ShownMesh gives a copy of its own, bent, rather than `mesh`.
    virtual bool BendsItsMesh() const { return false; }
    /// How many units of this object's space one unit of the mesh spans at most as ShownMesh shows it, as bones that
    /// scale it give it: an outline's band, whose width its material gives in the mesh's units, is that much wider.
    virtual float MeshUnit() const { return 1; }
    /// Of a renderer that bends its mesh: whether the vertices of the part stand bent in ShownMesh. The vertices that
    /// only an outline's hull names may be left as they were while the hull is too thin to be sent; BendPart bends
    /// them, and NoteHullSent says whether the hull was sent, so that the next bend may leave them.
    virtual bool PartBent(int part) const { return true; }
    virtual void BendPart(int part) {}
    virtual void NoteHullSent(bool sent) {}
    /// Of a renderer that bends its mesh, once it has bent it into `shown`: finds the boxes of the parts that
    /// PartBounds was asked for before, as it would find them, where they are not of the mesh as it stands. It reads
    /// the mesh and writes nothing but this renderer's own. Renderers bent in one `round` (0 for none), in which
    /// nothing writes the meshes that they bend, look at the triangles of each mesh once between them.
    void FindBentBoxes(const Mesh& shown, uint64_t round = 0);

private:
    struct KeptPart;
    struct NamedVertices;
    /// What each part was made of, and for a lit one how its vertices face the key, kept while it stays the same, so
    /// that the device may keep it too. A copy starts without.
    struct KeptParts {
        std::vector<std::unique_ptr<KeptPart>> parts;
        /// Of a renderer that bends its mesh: its Bendings and the version of its mesh's texture coordinates and
        /// colours when last looked at, and the version that its bent lists were given then.
        uint64_t bendings = 0, paint = 0, bentVersion = 0;
        /// Of each part, for PartBounds: the mesh and its version (0 where it was found before the part was drawn)
        /// that the box was found for.
        struct Box {
            int meshId = 0;
            uint64_t version = 0;
            std::optional<Bounds> bounds;
        };
        std::vector<Box> boxes;
        /// Of a renderer that bends its mesh: the vertices that each sub-mesh names, which its boxes are found from.
        std::shared_ptr<const NamedVertices> named;
        KeptParts();
        KeptParts(const KeptParts&);
        KeptParts& operator=(const KeptParts&);
        ~KeptParts();
    };

    /// A sub-mesh's triangles, each section at its level by how large it is on the screen; `gathered` holds them
    /// where they are not the sub-mesh's own.
    static std::span<const int> ChooseLevels(const DrawList& out, const Mesh& shown, int subMesh,
                                             std::vector<int>& gathered);
    /// Draws a part from what was kept of it, lit by `key` if any; false when there was none to use, which the part
    /// then draws itself.
    bool DrawKept(DrawList& out, int part, const Mesh& shown, std::span<const int> triangles, const Light* key,
                  const Material& material);
    /// Finds the part's box for PartBounds, of `mesh` at `version`.
    void FindBox(int part, uint64_t version);
    /// Whether the material draws an outline's hull (see HULL_WIDTH) from behind.
    static bool IsHull(const Material& material);
    /// Of a renderer that bends its mesh: round the other parts that are not hulls, as bent, grown by the band of the
    /// part's hull where it is one.
    std::optional<Bounds> BoundsOfTheRest(int part);

    List<Ref<Material>> m_owned;
    KeptParts m_kept;
};

}
