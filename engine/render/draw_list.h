#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Quorbel {

class Camera;
class Sprite;
class Texture;

struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color color = {1, 1, 1, 1}; ///< Straight alpha; multiplies the texture.
};

enum class BlendMode { Alpha, Additive, Multiply };

/// How a picture covers a rectangle.
enum class SpriteFit {
    Stretched,
    Sliced, ///< The borders keep their size and the rest stretches.
    Tiled,  ///< The borders keep their size and the rest repeats.
};

/// Triangles and the vertices that they use.
struct TriangleSet {
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

/// The key light's flat tones on a model's vertices: how square each vertex faces the key (0 edge on, 1 facing it),
/// which runs straight across each triangle, and the edges where the tone changes as it crosses them, so that each
/// tone has a sharp edge. The tones multiply the vertices' colours: tone b lies from `edges[b - 1]` up to `edges[b]`.
struct KeyTones {
    static constexpr size_t MOST = 3; ///< The device picks among at most this many.

    std::vector<float> facing; ///< One a vertex.
    std::vector<float> edges;  ///< Rising; one fewer than the tones.
    std::vector<Color> tones;

    /// Where a vertex's facing lies among the edges, as the device takes it: below 0 under the first edge, 1 or more
    /// over the second, and between them between. It runs straight across a triangle as the facing does, and crosses
    /// 0 and 1 where the facing crosses the edges. Where there is no second edge, it stays below 1.
    float Between(size_t vertex) const {
        const float at = facing[vertex];
        if (edges.empty())
            return -1;
        // The facing lies within -1 to 1, and a quarter is exact.
        return edges.size() == 1 ? (at - edges[0]) * 0.25f : (at - edges[0]) / (edges[1] - edges[0]);
    }
};

/// Vertices that stay as they are from one picture to the next, so that the device may keep them between pictures
/// rather than be handed them anew each time: a still model's. Whoever keeps them calls Set before they are first
/// handed to a picture, and for a change after that makes new ones, or sets them only once the device is done with
/// them (after a capture): it may read them on its own thread once a picture is planned, also one not drawn. The stamp
/// tells one content from another. The vertices may be shared, each coat of a model drawing the same ones in its own
/// tint, which multiplies their colours: only their colours as the device takes them are held for each.
class KeptVertices {
public:
    void Set(std::vector<Vertex> vertices);
    /// The vertices stay unchanged for as long as they are kept, and so do their tones, if they are lit: then each
    /// vertex has a colour for each tone, and the device picks the tone at each pixel. Where `like` holds as many
    /// vertices of the same colours, in the same tint and the same colours of tones, its colours are taken.
    void Set(std::shared_ptr<const std::vector<Vertex>> vertices, Color tint = {1, 1, 1, 1},
             std::shared_ptr<const KeyTones> tones = nullptr, const KeptVertices* like = nullptr);
    /// Before the tint: their positions are the ones drawn.
    const std::vector<Vertex>& Vertices() const { return *m_vertices; }
    Color Tint() const { return m_tint; }
    /// As drawn, with the tint.
    std::vector<Vertex> Tinted() const;
    /// Of lit vertices; none for others.
    const KeyTones* Tones() const { return m_tones.get(); }
    /// How many colours each vertex has: one for each tone, or one.
    size_t ColoursEach() const { return m_tones ? m_tones->tones.size() : 1; }
    /// The triangles as they are drawn, tinted and, if they are lit, cut along the edges of their tones into
    /// triangles of one tone each, for whoever cannot pick the tone at each pixel.
    void Cut(std::span<const int> indices, TriangleSet& out) const;
    /// No two sets of vertices have had the same; a later set has a greater one.
    uint64_t Stamp() const { return m_stamp; }
    /// The stamp of the last vertices set, anywhere.
    static uint64_t NewestStamp();
    /// Round every vertex, in their own space.
    Bounds LocalBounds() const;
    /// The least and the greatest of each coordinate over the vertices, exactly.
    Vec3 Lowest() const { return m_lowest; }
    Vec3 Highest() const { return m_highest; }
    /// No vertex is translucent, or none can be seen.
    bool Opaque() const { return m_opaque; }
    bool Invisible() const { return m_invisible; }
    /// Each vertex's colour as the device takes it, tinted and multiplied by alpha, a byte a channel, red lowest:
    /// vertices of the same colour there have the same number. Lit vertices have ColoursEach in turn, in each tone.
    const std::vector<uint32_t>& Colours() const { return m_colours; }
    /// Every vertex has the same Colours as the first: each triangle is of one colour at its corners in each tone.
    bool OneColour() const { return m_oneColour; }

private:
    /// Whether `like` gives these vertices, as set, the colours that they would be given: as many vertices of the same
    /// colours, the same tint and tones of the same colours.
    bool SameColoursAs(const KeptVertices& like) const;

    std::shared_ptr<const std::vector<Vertex>> m_vertices = std::make_shared<const std::vector<Vertex>>();
    std::shared_ptr<const KeyTones> m_tones;
    Color m_tint = {1, 1, 1, 1};
    bool m_tinted = false;
    std::vector<uint32_t> m_colours;
    uint64_t m_stamp = 0;
    Vec3 m_lowest, m_highest;
    bool m_opaque = true, m_invisible = true, m_oneColour = true;
};

/// Which faces of triangles are left out. A front face is clockwise on the screen.
enum class FaceCull { None, Back, Front };

/// How the sprite masks in reach act on a drawable.
enum class MaskInteraction { None, VisibleInside, VisibleOutside };

/// What triangles are filled with. The textures need only last until the picture is made.
struct Paint {
    Paint(const Texture* texture = nullptr, BlendMode blend = BlendMode::Alpha) : texture(texture), blend(blend) {}

    const Texture* texture; ///< None is plain white.
    BlendMode blend;
    const Texture* alphaMap = nullptr; ///< Its alpha, at the same texture coordinate, multiplies the result.
    bool invertAlphaMap = false;
    bool solid = false; ///< Writes depth, so it hides what lies behind it whatever the order of drawing.
    FaceCull cull = FaceCull::None;
    /// Each triangle is left out where what was planned before it hides all of it, as a part or a section is: for a
    /// solid part, and for a hull drawn from behind, many of whose faces lie behind its model or what stands before
    /// it, seldom all.
    bool eachHidden = false;
};

/// Takes the triangles of a Drawable, back to front. Both faces of a triangle are drawn, unless the paint culls one.
class DrawList {
public:
    /// The camera that is drawing; absent for an overlay.
    virtual Ref<Camera> CurrentCamera() const = 0;
    /// Tells one picture from another, each later one a greater number; 0 where it is not known. While one picture is
    /// made nothing changes a mesh but the renderer that bends its own copy as it adds itself, so what a drawable
    /// finds of a mesh that it does not bend holds for the rest of the picture.
    virtual uint64_t PictureNumber() const { return 0; }
    /// The local-to-world transform of everything added from now on.
    virtual void SetTransform(const Mat4& localToWorld) = 0;
    /// Where the camera sees from, in the space of that transform: a point (w 1), or for an orthographic camera the
    /// direction towards it (w 0). A triangle whose front, clockwise as the kit's models are, turns away from it is a
    /// back face. Absent where there is no camera; then nothing may be left out early.
    virtual std::optional<Vec4> Viewpoint() const { return std::nullopt; }
    /// True when everything within these bounds of that space lies wholly beyond one edge of the view.
    virtual bool IsOutOfView(const Bounds& local) const { return false; }
    /// The same for what lies within the ball of `center` and `radius` of that space too, which may tell more: what
    /// is drawn there is seen only where the ball is.
    virtual bool IsOutOfView(const Bounds& local, Vec3 center, float radius) const { return IsOutOfView(local); }
    /// The most pixels of the screen that one unit of that space spans anywhere within a ball of it: more where it is
    /// nearer. Infinite where it is not known, or where the ball reaches the eye.
    virtual float PixelsPerUnit(Vec3 center, float radius) const { return std::numeric_limits<float>::infinity(); }
    /// Says that what this drawable has added, or adds in this picture, holds closed shapes within `box` whose faces
    /// look out, each that the eye may see added whole and solid, and that together they hold the ball of `center`
    /// and `radius` wholly, all in the space of the transform: wherever the ball is seen, one of them is seen in
    /// front of it, so what lies behind may be left out.
    virtual void HoldsBall(const Bounds& box, Vec3 center, float radius) {}
    /// Says that what this drawable has added in this picture, with what it adds, covers every pixel that sees the
    /// ball of `center` and `radius`, and every pixel within the outline of `points` on the screen, with faces no
    /// farther than the farthest point of `box`, all in the space of the transform: as the back faces of a closed
    /// shape in the box do round what lies inside it, where those not added lie behind other faces that are. A radius
    /// of 0, or fewer than three points, says nothing of that.
    virtual void CoversOutline(const Bounds& box, Vec3 center, float radius, std::span<const Vec3> points) {}
    /// Says that what this drawable has added in this picture, with what it adds, is a closed convex shape within
    /// `box` whose faces look out, each that the eye may see added whole and solid, and that `corners` are corners of
    /// it, all in the space of the transform. Whatever corners are taken, the shape holds their hull: so a pixel within
    /// the outline of some of them on the screen sees one of its faces no farther than the farthest of those.
    virtual void HoldsCorners(const Bounds& box, std::span<const Vec3> corners) {}

    /// Three indices a triangle. Throws for an index past the vertices.
    virtual void Triangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const int> indices) = 0;
    /// The same with vertices that are kept: the device may keep them, transformed into the world, while neither
    /// they nor the transform change, so that only the indices go to it each time.
    virtual void KeptTriangles(const Paint& paint, const std::shared_ptr<const KeptVertices>& vertices,
                               std::span<const int> indices) {
        TriangleSet drawn;
        vertices->Cut(indices, drawn);
        Triangles(paint, drawn.vertices, drawn.indices);
    }
    /// Four vertices a quad, in order around it.
    void Quads(const Paint& paint, std::span<const Vertex> vertices);
    /// A rectangle at z 0.
    void Quad(const Paint& paint, Rect area, Rect uv, Color color);
    /// A sprite over `area`. `unitsPerPixel` is the size of a sprite pixel in borders and tiles.
    void Picture(const Sprite& sprite, Rect area, Color color, SpriteFit fit = SpriteFit::Stretched,
                 float unitsPerPixel = 1, BlendMode blend = BlendMode::Alpha);

    /// Until PopClip, nothing shows outside the screen rectangle around `area`. Clips nest, and cost less than masks.
    virtual void PushClip(Rect area) = 0;
    virtual void PopClip() = 0;

    /// What is added between BeginMask and EndMask is not shown: its pixels with an alpha of `cutoff` or more become a
    /// mask for all that follows, until PopMask. Masks nest, seven deep.
    virtual void BeginMask(float cutoff = 0.5f) = 0;
    virtual void EndMask() = 0;
    virtual void PopMask() = 0;
    /// While true, the innermost mask shows what lies outside it. Does nothing without a mask.
    virtual void InvertMask(bool inverted) = 0;
    /// While true, what is added ignores the masks and clips pushed so far, as if drawn straight on the screen.
    virtual void IgnoreMasks(bool ignored) = 0;
    /// Lets the sprite masks in reach act on the rest of this drawable. Call it before adding anything.
    virtual void UseSpriteMasks(MaskInteraction interaction) = 0;

protected:
    ~DrawList() = default;
};

}
