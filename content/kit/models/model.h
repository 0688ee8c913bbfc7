#pragma once

#include "content/kit/art/ink.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

#include <optional>
#include <string>
#include <vector>

namespace Quorbel::Kit {

/// A 3D shape in the kit's look: rounded and low in corners, each named part of one ink. Units are world units, y is up
/// and the front faces the usual camera, which looks along +z. A model is a value: the verbs give a changed copy, so
/// that a vehicle reads as one expression:
///
///     Model car = Model::RoundedBox({3.6f, 1, 1.8f}, Inks::RED, "body")
///                     .With(Model::Wheel(0.9f, 0.4f).At({-1.1f, -0.5f, -0.9f}))
///                     .With(Model::Wheel(0.9f, 0.4f).At({1.1f, -0.5f, -0.9f}));
///
/// Parts of the same name become one sub-mesh of the mesh, in the order they first came; Node::Model3D gives each its
/// material, so a game finds them by index or by name.
///
/// What a game moves on its own, a rotor or a digger's arm, is a piece: a model of its own that turns about its pivot.
/// Node::Model3D puts each on a child object of its name, standing at the pivot and unturned, so that the game turns
/// or raises it by that child's transform:
///
///     Model helicopter = cabin.With(blades.AsPiece("rotor", {0, 2.8f, 0}));
///     ... node.Find("rotor")->SetLocalEuler({0, angle, 0});
///
/// The verbs that move, turn, scale, join, name or paint a model do the same to its pieces.
///
/// The round shapes are also made in fewer segments, and boxes with fewer steps round their corners: the model's
/// levels, which MakeMesh keeps in the mesh, so that the renderer draws a part that is small on the screen in fewer
/// triangles. Each level has the same parts, and each part knows how far at most it lies from the model's own.
class Model {
public:
    /// How many coarser forms the kit's round shapes and boxes have.
    static constexpr int LEVELS = 4;

    /// Round a part, in the model's units.
    struct Ball {
        Vec3 center;
        float radius = 0;
    };
    struct Part {
        std::string name;
        Ink ink;
        std::vector<int> indices; ///< Three vertices a triangle, clockwise seen from outside.
        float deviation = 0;      ///< In a level: how far at most this part lies from the model's own.
        /// What a part takes its level by where not the ball round its own faces: a hull's, the ball round the part
        /// it outlines, and one that lost its buried faces, the ball round it whole; so that they take the same.
        std::optional<Ball> outlines;
        /// Of a closed shape that is convex at every level, a sphere, a capsule, a cylinder, a cone or a rounded box:
        /// a ball that it holds wholly at each, alone or with the model's other closed shapes (see Holding), so that
        /// the mesh's section tells the renderer what the shape hides.
        std::optional<Ball> holds;
        /// Whether the outline's hull takes it in: not where it is laid into another part's face (see Inlaid).
        bool outlined = true;
    };
    struct Piece;

    /// Its corners are rounded with `corner`; a negative one is a fifth of the shortest side.
    static Model RoundedBox(Vec3 size, Ink ink, const std::string& part = "body", float corner = -1);
    /// The same box rounded only along its edges that run along z, with its two ends flat and sharp: bars laid end
    /// to end, as a road's kerbs from one tile to the next, meet face to face with no notch across them, and each end
    /// is a few triangles round its rim.
    static Model RoundedBar(Vec3 size, Ink ink, const std::string& part = "body", float corner = -1);
    static Model Sphere(float diameter, Ink ink, const std::string& part = "body");
    /// A ball of few vertices, `rows` from pole to pole and `sides` round: for the small things that blend or come many
    /// times, a germ, a drop or an eyelid.
    static Model Bead(float diameter, Ink ink, const std::string& part = "body", int rows = 6, int sides = 12);
    /// Upright: `height` is the whole length, ends included.
    static Model Capsule(float diameter, float height, Ink ink, const std::string& part = "body");
    /// Upright, with softly rounded rims, each turned in `rimSteps` steps: one makes a bevel, as on a small or far
    /// disc that is seen face on.
    static Model Cylinder(float diameter, float height, Ink ink, const std::string& part = "body", int rimSteps = 2);
    /// Upright, its point at the top.
    static Model Cone(float diameter, float height, Ink ink, const std::string& part = "body");
    /// Lying flat about the y axis: `diameter` across the outside, `thickness` of the ring.
    static Model Torus(float diameter, float thickness, Ink ink, const std::string& part = "body");
    /// Turns a profile about the y axis: points of (distance from the axis, height), from the bottom up. An end on the
    /// axis closes it; a `closed` profile joins its last point to its first, as a ring does. Corners sharper than a
    /// third of a right angle stay sharp; the rest is smooth.
    static Model Lathe(const std::vector<Vec2>& profile, Ink ink, const std::string& part = "body", bool closed = false,
                       int sides = 20);
    /// An outline in the xy plane (either way round), `depth` thick along z about 0. Its coarser forms keep fewer of
    /// the outline's corners.
    static Model Extrusion(const std::vector<Vec2>& outline, float depth, Ink ink, const std::string& part = "body");
    /// One of the kit's own outlines (see Outline2D), `size` across its longer side, extruded.
    static Model Extrusion(const std::string& shape, float size, float depth, Ink ink,
                           const std::string& part = "body");
    /// A tyre with a hub, lying along x as a car's wheel does: parts "tyre" and "hub".
    static Model Wheel(float diameter, float width, Ink tyre = 0x3b3946, Ink hub = 0xd9dce3);

    /// Moved, turned (Euler degrees, as objects are) and scaled about the origin; normals follow.
    Model At(Vec3 offset) const;
    Model Turned(Vec3 degrees) const;
    Model Scaled(Vec3 factors) const;
    Model Scaled(float factor) const;
    /// The other model's parts join these, and its pieces these pieces.
    Model With(const Model& other) const;
    /// Every part takes the name, or the ink.
    Model Named(const std::string& part) const;
    Model Painted(Ink ink) const;
    /// Laid into another part's face, as an eye, a badge or a window band is: the outline leaves it out, since its
    /// hull, pushed out of the face around it, would show there as a ring or a line apart from it rather than round the
    /// model. The larger part's outline still rings the model where the part reaches its edge.
    Model Inlaid() const;
    /// Its texture coordinates squeezed into the rectangle from `low` to `high` of the texture, so that parts of one
    /// material can each show their own share of one picture.
    Model Mapped(Vec2 low, Vec2 high) const;
    /// The parts of these names alone, with their coarser forms, and the pieces that keep some of them: so that one
    /// of the kit's models can be shown in several objects, a part to each.
    Model Only(const std::vector<std::string>& parts) const;
    /// A model whose one piece, `name`, is this one where it stands, turning about `pivot`.
    Model AsPiece(const std::string& name, Vec3 pivot) const;
    /// Every piece joined in where it rests, as parts of one mesh.
    Model Flat() const;
    /// The same, saying that its convex parts of that name, which hold a ball of their own, hold `ball` wholly at each
    /// level together with the model's other closed shapes: so that a shape of several parts, such as walls under a
    /// roof, hides what lies behind the seams between them too.
    Model Holding(const std::string& part, Ball ball) const;

    /// The parts that do not move.
    const std::vector<Part>& Parts() const { return m_parts; }
    const std::vector<Piece>& Pieces() const { return m_pieces; }
    /// The parts with those of one name and ink joined, in the order they first came: the sub-meshes of MakeMesh.
    std::vector<Part> Merged() const;
    /// The model as it is, without coarser forms, for a shape that bends, which they would not follow; its pieces keep
    /// theirs.
    Model WithoutLevels() const;
    /// The coarser forms, coarser and coarser, without pieces: none, or LEVELS. A shape with no coarser form, as an
    /// extrusion of a straight-sided outline, has none of its own, but joined to a model that has them it is the same
    /// in each.
    const std::vector<Model>& Levels() const { return m_levels; }
    /// Round the pieces too, where they rest.
    Bounds LocalBounds() const;
    /// A mesh of the parts, without the pieces: one sub-mesh a part name, in order, and normals, texture coordinates
    /// and no vertex colours. Each part that has coarser forms is a section of its sub-mesh, which takes its level by
    /// the ball round it; the levels' vertices follow the model's own, which they share where they are the same.
    Ref<Mesh> MakeMesh() const;
    /// Without the faces that lie wholly inside another of its closed convex shapes (a sphere, a capsule, a cylinder,
    /// a cone or a rounded box) at every level of that shape, each level of a part on its own: a face that no eye
    /// outside can see while the model is drawn opaque, such as a window band's inside the body or a trunk's top
    /// inside the leaves. The pieces, which move, are left as they are: each is a model of its own.
    Model WithoutBuriedFaces() const;
    /// Also without the faces that lie on a face of another of those shapes, turned against it and within it, at
    /// every level of that shape: where two shapes meet face to face, as stripes laid end to end, neither face shows.
    /// For a model that is shown without an outline and that nothing shows through, such as a game's own road.
    Model WithoutHiddenFaces() const;
    /// The parts pushed out by `width` along normals shared where vertices meet: drawn from behind, it outlines them.
    /// The pieces are left out; each level has the hull of its own parts.
    Model Hull(float width) const;
    /// The hull as Model3D outlines the model with it: without the faces that lie wholly inside another of the model's
    /// solid shapes at every level, but of the parts that are round, whose ball held is at least half the ball round
    /// them, unless a quarter of them lies so. Those are seen from behind only through the model, but leaving them out
    /// opens the hull's piece, of which the renderer then sends every back face rather than its rim, which hides most
    /// of a round shape's.
    Model OutlineHull(float width) const;

private:
    friend class ModelMaker;

    /// Without the faces of each part that lie wholly inside a closed convex shape of another part of `solid`, whose
    /// parts and levels are these', its pieces left as they are; of a part of `solid` whose ball held is at least
    /// `round` times the ball round it, only where at least `share` of its own faces lie so. With `against`, also
    /// those that lie on a face of such a shape, turned against it, within it.
    Model WithoutFacesInside(const Model& solid, float round, float share, bool against = false) const;
    /// For each part of Merged, the parts that it joins.
    std::vector<std::vector<size_t>> MergedGroups() const;

    std::vector<Vec3> m_positions, m_normals;
    std::vector<Vec2> m_uvs;
    std::vector<Part> m_parts;
    std::vector<Piece> m_pieces;
    std::vector<Model> m_levels;
};

struct Model::Piece {
    std::string name;
    Vec3 pivot;  ///< In the model's space: where its object stands, and so what it turns about.
    Model model; ///< Its shape about the pivot; it may have pieces of its own.
};

inline Model Model::Scaled(float factor) const {
    return Scaled({factor, factor, factor});
}

/// The kit's look for 3D things, one material a part: solid and lit in the key light's flat tones, seen from outside
/// only unless `cull` says otherwise; its ink multiplies the vertices' colours.
Ref<Material> ModelSurface(const std::string& name, Ink ink, FaceCull cull = FaceCull::Back);
/// The outline round a model: drawn only from behind, on a hull a little outside it, so that its rim shows round the
/// silhouette.
Ref<Material> ModelOutline(Ink ink);

/// The kit's flat shapes as outlines, anticlockwise, about (0, 0) and 1 across their longer side: "circle", "oval",
/// "square", "rectangle", "triangle", "diamond", "pentagon", "hexagon", "octagon", "star", "heart", "cross", "arrow",
/// "drop", "semicircle" and "cloud". Throws on another.
std::vector<Vec2> Outline2D(const std::string& shape);

}
