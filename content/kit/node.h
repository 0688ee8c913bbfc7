#pragma once

#include "content/kit/backdrops/backdrop.h"
#include "engine/engine.h"

namespace Quorbel::Kit {

class Pack;

/// An inert object that a recipe is building. Its verbs return the node, so that they chain:
///
///     game->m_basket = root.Child("basket").Picture("basket", 3).At(0, -3).Trigger();
///
/// It turns into a handle to its object, or to any component that it has. Lengths are world units (the usual camera
/// shows 10 from bottom to top), or on a canvas its units (1080).
class Node {
public:
    Node(Pack& pack, Ref<SceneObject> object) : m_pack(&pack), m_object(std::move(object)) {}

    Pack& GetPack() const { return *m_pack; }
    const Ref<SceneObject>& Object() const { return m_object; }
    SceneObject* operator->() const { return m_object.operator->(); }
    /// Throws when it has no such component.
    template <class T>
    operator Ref<T>() const {
        if constexpr (std::is_same_v<T, SceneObject> || std::is_same_v<T, Quorbel::Object>)
            return m_object;
        else
            return Get<T>();
    }

    // The tree.

    /// A new last child, on the same layer. It has a UI rectangle if this node has.
    Node Child(const std::string& name) const;
    /// What is there already, at a path such as "body/tail" or an index. Throws when there is none.
    Node Find(const std::string& path) const;
    Node operator[](int index) const { return {*m_pack, m_object->Child(index)}; }
    Node Parent() const { return {*m_pack, m_object->Parent()}; }
    /// A new last child that is a copy of `original`, and has its name.
    Node CopyIn(const Node& original) const;

    Node At(float x, float y) const { return At({x, y}); }
    /// Its place in its parent; with a UI rectangle, from its anchors.
    Node At(Vec2 place) const;
    /// Greater is further from the camera.
    Node Depth(float z) const;
    Node Scaled(float factor) const { return Scaled({factor, factor}); }
    Node Scaled(Vec2 factors) const;
    /// Anticlockwise.
    Node Turned(float degrees) const;
    Node Hidden(bool hidden = true) const;
    Node Named(const std::string& name) const;
    Node Tag(const std::string& tag) const;
    /// With all that is below it.
    Node Layer(int layer) const;
    Node Layer(const std::string& name) const;

    // Components.

    template <class T>
    Ref<T> Add() const {
        return m_object->Add<T>();
    }
    /// Adds it and goes on with the node; `setUp(T&)` may set its fields.
    template <class T>
    Node With() const {
        return Add<T>(), *this;
    }
    template <class T>
    Node With(auto setUp) const {
        return setUp(*Add<T>()), *this;
    }
    /// Throws when it has none.
    template <class T>
    Ref<T> Get() const {
        const Ref<T> component = m_object->Get<T>();
        if (!component)
            throw Error(Format("\"{}\" has no {}", m_object->Path(), TypeName<T>()));
        return component;
    }

    // Pictures. On or below a canvas they make UI images, and sizes are in its units.

    bool OnCanvas() const;
    /// `size` is the longer side of the picture's frame; 0 keeps the picture's own units. The sprite takes `name`, or
    /// else the node's.
    Node Picture(const Art& art, float size = 0, const std::string& name = {}) const;
    Node Picture(const Ref<Sprite>& sprite) const;
    /// Adds a child "Backdrop" that fills any screen behind everything else, and returns that child.
    Node Backdrop(Theme theme) const;
    Node Backdrop(const Art& art) const;
    /// Multiplies the colours of the node's picture.
    Node Tint(Ink ink) const;
    /// Higher is in front, for the node's picture or character. Among equals, later nodes are in front.
    Node Order(int order, const std::string& sortingLayer = {}) const;

    // Cameras, sorting and masks.

    /// An orthographic camera at z -10 that shows `halfHeight` units above and below its place, and is found as the
    /// main one unless another came first.
    Node MainCamera(float halfHeight = 5, Color background = Color::BLACK) const;
    /// The same without the tag, drawing the layers of `cullingMask` over the cameras of a lower `depth`.
    Node TopCamera(int cullingMask, float halfHeight = 5, float depth = 1) const;
    /// These mirror its sprite only, not its children or colliders.
    Node FlipX(bool flipped = true) const;
    Node FlipY(bool flipped = true) const;
    /// Makes its sprite add light, or darken what lies behind.
    Node Blend(BlendMode blend) const;
    /// It and all below it sort as one thing, and the masks among them act on nothing else.
    Node Group(int order = 0, const std::string& sortingLayer = "Default") const;
    /// An unseen shape for the sprites and lines that are Masked.
    Node MaskShape(const Ref<Quorbel::Sprite>& shape) const;
    Node Masked(MaskInteraction interaction = MaskInteraction::VisibleInside) const;
    /// A flat mesh about its origin, with the whole texture on it.
    Node Quad(Vec2 size, const Ref<Material>& material) const;
    /// A line with round ends through points of its own space. Without points, one that a game fills in world space.
    Node Line(float width, Color color, const List<Vec3>& points = {}) const;

    // User interface.

    // Motion.

    // Touch and physics.

    // Sound.

private:
    Pack* m_pack;
    Ref<SceneObject> m_object;
};

/// `count` places spread evenly from the first to the last; a single one lies halfway.
List<Vec2> Row(int count, Vec2 first, Vec2 last);
/// Row by row from the top left, around `center`.
List<Vec2> Grid(int columns, int rows, Vec2 spacing, Vec2 center = {});
/// Anticlockwise around an ellipse, from `firstDegrees` (90 is the top).
List<Vec2> Around(int count, Vec2 center, Vec2 radii, float firstDegrees = 90);

}
