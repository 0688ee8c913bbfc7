#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/plan/hiding.h"
#include "engine/render/plan/plan.h"

#include <functional>

namespace Quorbel {

class Drawable;
class SpriteMask;

namespace Drawing {

/// The DrawList that writes a Plan. What cannot be seen is left out as it arrives.
class Recorder final : public DrawList {
public:
    /// `target` is the texture that the plan is for, if any: it cannot be shown inside itself.
    explicit Recorder(Plan& plan, const Texture* target = nullptr);

    /// What follows is seen through `worldToClip`, in `viewport` (pixels of the surface).
    void BeginView(Ref<Camera> camera, const Mat4& worldToClip, Rect viewport);
    /// Replaces the view's pixels.
    void ClearColor(Color color);
    void ClearDepth();
    /// Has the drawable add itself. An error in it is logged, and ends that drawable only.
    void Add(Drawable& drawable, int part, std::span<SpriteMask* const> masksInScope);
    /// Tells each piece from the pieces of other plans. Call it once everything has been added.
    void Finish();
    /// How many pieces the plan holds.
    size_t PieceCount() const { return m_plan.pieces.size(); }
    /// Puts the pieces from `first` on in the order of `ranks`, one for each, those of one rank as they were.
    void OrderPieces(size_t first, std::span<const uint32_t> ranks);
    /// Told, while solid parts planned nearest first are not yet put in their order of drawing, of each run of them
    /// from the first in that order that is planned whole: where they begin among the pieces, the pieces of that run
    /// in their order, whether it holds all of them, and from the world to the clip space of the surface, the view
    /// that they are seen through.
    using SolidsPlanned = std::function<void(const Plan& plan, size_t first, std::span<const uint32_t> ordered,
                                             bool whole, const Mat4& view)>;
    void TellOfSolids(SolidsPlanned told) { m_solidsPlanned = std::move(told); }
    void SolidsPlannedSoFar(size_t first, std::span<const uint32_t> ordered, bool whole) const {
        if (m_solidsPlanned)
            m_solidsPlanned(m_plan, first, ordered, whole, m_worldToClip);
    }

    Ref<Camera> CurrentCamera() const override;
    uint64_t PictureNumber() const override { return m_picture; }
    void SetTransform(const Mat4& localToWorld) override;
    /// For what is placed by the camera's rays alone, as the sky: `viewToWorld` stands it in the world, and
    /// `viewToClip` places it on the screen straight, not through the world, so that a camera that moves without
    /// turning places it on the same pixels to the last bit.
    void SetViewTransform(const Mat4& viewToWorld, const Mat4& viewToClip);
    std::optional<Vec4> Viewpoint() const override;
    bool IsOutOfView(const Bounds& local) const override;
    bool IsOutOfView(const Bounds& local, Vec3 center, float radius) const override;
    float PixelsPerUnit(Vec3 center, float radius) const override;
    void HoldsBall(const Bounds& box, Vec3 center, float radius) override;
    void CoversOutline(const Bounds& box, Vec3 center, float radius, std::span<const Vec3> points) override;
    void HoldsCorners(const Bounds& box, std::span<const Vec3> corners) override;
    void Triangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const int> indices) override;
    /// As Triangles, for what lies behind all else in the view, the sky: it notes nothing of what it hides, since what
    /// is planned after it and lies behind it fails the depth test there all the same. Where `fillsView`, its
    /// triangles reach every pixel of the view, as a grid across the camera's view at one depth does.
    void Background(const Paint& paint, std::span<const Vertex> vertices, std::span<const int> indices,
                    bool fillsView = false);
    void KeptTriangles(const Paint& paint, const std::shared_ptr<const KeptVertices>& vertices,
                       std::span<const int> indices) override;
    void PushClip(Rect area) override;
    void PopClip() override;
    void BeginMask(float cutoff) override;
    void EndMask() override;
    void PopMask() override;
    void InvertMask(bool inverted) override;
    void IgnoreMasks(bool ignored) override { m_unmasked = ignored; }
    void UseSpriteMasks(MaskInteraction interaction) override;

private:
    struct Mask {
        uint8_t bit = 0;
        float cutoff = 0;
        PixelRect bounds; ///< Of what has been written.
        bool used = true, inverted = false;
    };

    PlanVertex Project(const Vertex& vertex, BlendMode blend) const;
    bool IsCulled(FaceCull cull, const PlanVertex& a, const PlanVertex& b, const PlanVertex& c) const;
    /// Whether every point of the box, in its own space, lies in front of the eye and within the depths of the view,
    /// by a margin that rounding cannot cross: then none is behind the eye, cut off by the view, or broken.
    bool IsWithinDepths(Vec3 lowest, Vec3 highest) const;
    /// Takes the corners divided by w; a corner behind the eye is NaN.
    bool MissesEveryPixel(const Vec2& a, const Vec2& b, const Vec2& c) const;
    /// Sets the stencil test for the masks in use, and returns the part of `bounds` that they may let through.
    PixelRect ApplyMasks(PieceState& state, PixelRect bounds) const;
    /// Completes a piece from the vertices and indices added after it began, or takes them back.
    void Commit(Piece piece, bool opaqueColors);
    Piece BeginPiece() const;
    /// Sets the piece's blending and depth for the paint.
    void SetUp(Piece& piece, const Paint& paint) const;
    /// Drops the piece's vertices that no triangle names any more.
    void KeepUsedVertices(const Piece& piece);
    /// True when depth and stencil are blank, so that an opaque piece makes everything before it needless.
    bool NothingPending() const;
    void Fill(PixelRect area, PieceState state, Color color);
    /// Whether a piece hides whatever lies behind it wherever it fills.
    bool Hides(const Piece& piece) const;
    /// Notes what a piece's triangles hide once it is drawn, if it hides whatever lies behind it wherever it fills:
    /// `onScreen` holds its vertices divided by w, and `depthOf` gives each one's z over w. `large`, if given, holds
    /// where each triangle begins in `indices` that spans a cell and a margin each way, in order; the others cannot
    /// hide a cell.
    template <class DepthOf>
    void NoteHiding(const Piece& piece, std::span<const uint32_t> indices, std::span<const Vec2> onScreen,
                    const DepthOf& depthOf, const std::vector<uint32_t>* large = nullptr);
    /// Notes `depth` in the cells, between the rows of pixels `lowY` and `highY`, whose pixels all see the ball of
    /// `center` and `radius` in the space of the transform, and half a pixel round them.
    void NoteBall(Vec3 center, float radius, float depth, float lowY, float highY);
    /// Notes `depth` in the cells that the convex hull of the points of `m_outline`, in pixels, covers, with half a
    /// pixel round them; `m_outline` is then used up. `partly`, also the pixels of the cells along its edge that it
    /// covers only in part.
    void NoteOutline(float depth, bool partly = false);
    /// Whether the solid things planned so far hide every pixel of `area` from depths beyond `nearest` (z over w).
    bool IsHidden(PixelRect area, float nearest) const;
    /// Whether what was planned before is noted nearer than the triangle wherever the device may fill it.
    bool IsTriangleHidden(const PlanVertex& a, const PlanVertex& b, const PlanVertex& c) const;
    /// As IsHidden goes on from the cell at `row` and `column`, the first that is not noted nearer than `behind`,
    /// where the area may hold only some of a cell's pixels.
    bool IsHiddenFrom(PixelRect area, float behind, int row, int column) const;
    /// Whether the things planned so far together cover, from depths beyond `behind`, the pixels of the cell from
    /// `fromX` to `toX` and `fromY` to `toY`; for a cell some of whose pixels are covered, that is not noted.
    bool ArePixelsHidden(int column, int row, int fromX, int toX, int fromY, int toY, float behind) const;
    /// What the outlines note of the cells that they cover only in part.
    PartlyCovered Parts();
    /// Where the box goes on the screen, a pixel more all round and within the view, and the least depth of its
    /// points: false where it lies wholly beyond an edge of the view. The area is empty where nothing is known of it.
    bool PlaceBox(const Bounds& local, PixelRect& area, float& nearest) const;
    /// Whether the solid things planned so far hide, from depths beyond `nearest` and the least depth of the ball of
    /// `center` and `radius`, every cell of `area` where the pixels that see the ball lie, and half a pixel round them.
    bool IsBallHidden(PixelRect area, float nearest, Vec3 center, float radius) const;
    void ForgetHiding();
    void Erase(Mask& mask);
    void WriteSpriteMasks(std::vector<SpriteMask*> masks);

    Plan& m_plan;
    const Texture* m_target;
    SolidsPlanned m_solidsPlanned;
    uint64_t m_picture;
    std::vector<int> m_renumbered;
    std::vector<Vec2> m_onScreen;
    /// For kept vertices: in which of their placings each was last placed on the screen.
    std::vector<uint32_t> m_placedAt;
    std::vector<Vec4> m_clip;     ///< Where each was placed, in clip space.
    std::vector<uint8_t> m_facts; ///< What BoundsMeasure takes of each beside its place.
    /// Of vertices whose triangles are each tested against what hides them: the depth of each, z over w, or minus
    /// infinity where its cell is not hidden from there, so that no triangle of it is.
    std::vector<float> m_depthOf;
    std::vector<uint32_t> m_sent;         ///< The triangles sent, as they are chosen.
    std::vector<TriangleBox> m_sentBoxes; ///< Round each of them.
    std::vector<uint32_t> m_large;        ///< Of the triangles sent, those that may hide a cell.
    std::vector<Vec2> m_outline;          ///< Points on the screen, as their outline is found, and that outline.
    std::vector<Vec2> m_hull;
    std::vector<Vec4> m_corners; ///< Corners of a shape on the screen, in pixels, their depths and their w.
    /// Where vertices first shown are known by what each would be if handed over anew: in which placing each was
    /// so known, and as what.
    std::vector<uint32_t> m_digestedAt;
    std::vector<uint64_t> m_digests;
    uint32_t m_placing = 0;
    /// Kept vertices of a stamp above this were set since the last plan for the same surface began: that plan may
    /// have shown their triangles in other vertices, in a view that drew them anew while another view set them.
    uint64_t m_shownStamps = 0;
    /// What the solid, opaque things planned so far hide, by cells of the surface: for each, the farthest depth (z
    /// over w) of a triangle that covers all of it, the least of those; infinite where none does.
    std::vector<float> m_hiding;
    int m_hidingColumns = 0, m_hidingRows = 0;
    bool m_anyHiding = false;
    /// What the things noted so far cover together of the cells that none of them covers whole.
    std::vector<uint16_t> m_coveredPixels;
    std::unique_ptr<float[]> m_coveredDepths;
    std::vector<uint32_t> m_partlyCovered; ///< The cells whose pixels were covered in part since they were cleared.
    /// Something that the drawable being added has added hides what lies behind it.
    bool m_addedHiding = false;
    bool m_background = false; ///< What is planned lies behind all else.
    bool m_fillsView = false;  ///< And its triangles reach every pixel of the view.
    PixelRect m_viewInside;    ///< The pixels of the view whose middles lie inside it.
    Ref<Camera> m_camera;
    Mat4 m_worldToClip, m_localToWorld, m_localToClip;
    Mat4 m_toViewport;              ///< From the camera's clip space to the surface's, where its viewport lies.
    int m_view = -1;                ///< Of the plan's views, once kept vertices are seen through this one.
    bool m_mirrored = false;        ///< The transform turns front faces into back faces.
    std::vector<PixelRect> m_clips; ///< The first is the viewport.
    bool m_depthWritten = false;

    std::vector<Mask> m_masks;
    Mask* m_writing = nullptr;
    bool m_unmasked = false; ///< The masks and clips wait until this is false again.

    const Drawable* m_drawable = nullptr;
    std::span<SpriteMask* const> m_masksInScope;
    /// The sprite masks stay in the stencil until a drawable needs another set of them.
    std::vector<SpriteMask*> m_spriteMasks;
    Mask m_spriteMask{.bit = 0x80, .used = false};
};

}
}
