#pragma once

#include "content/kit/art/icons.h"
#include "content/kit/backdrops/backdrop.h"
#include "content/kit/characters/acting.h"
#include "content/kit/characters/rigged_child.h"
#include "content/kit/models/vehicles.h"
#include "content/kit/motion.h"
#include "content/kit/sound/sound.h"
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

    // Characters.

    /// Builds one of the cast, `height` high around the node, below a child "rig". It blinks by itself.
    Node Character(const Figure& figure, float height) const;
    /// Any picture as a character: acts move it as a whole. With a `faceWidth`, it gets living eyes and a mouth at
    /// `faceAt`; both are shares of `size`.
    Node Puppet(const Art& art, float size, float faceWidth = 0, Vec2 faceAt = {}) const;
    /// Animator states: `Acts({{"ani_idle", Act::Idle}, {"ani_good", Act::Cheer}})`. It starts in the first.
    Node Acts(const std::vector<Role>& roles) const;
    /// As Acts, but a trigger of its name also starts each, and those that play once lead back to the first.
    Node Reacts(const std::vector<Role>& roles) const;
    /// As Acts, as the animations of a Skeleton.
    Node SkeletonActs(const std::vector<Role>& roles) const;
    /// The rigged child of 3D scenes, with its feet at the node and `height` tall (0 keeps its own 1.05).
    Node RiggedChild(const ChildLooks& looks = {}, float height = 0) const;
    /// On the rigged child: puts a part on, bound to its bones.
    Node Dress(const ChildPart& part) const;
    /// On the rigged child: the face of that mood, now.
    Node Looking(Mood mood) const;
    /// A part made apart, with a skeleton of its own, for a game to put on the rigged child and bind by name.
    Node PartToWear(const ChildPart& part) const;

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

    // Perspective scenes: models lit by a key light in two or three flat tones, as the pictures are drawn.

    /// Shows a model: a mesh with a sub-mesh and a material for each part, and an outline `width` wide (a share of
    /// the model's longest side) as its last sub-mesh, "outline". Inks::NONE leaves the outline off. Each piece of the
    /// model is a child of its name, standing at its pivot, with a mesh and outline of its own.
    Node Model3D(const Model& model, Ink outline = MODEL_OUTLINE, float width = 0.015f) const;
    /// A model whose shape blend shapes change, on a SkinnedMeshRenderer without bones: each of `shapes` is a name
    /// and the same model in another pose, made by the same verbs so that its vertices match one for one, and the
    /// outline follows. Shape n is blend shape n; its pieces are shown as Model3D shows them, unchanged.
    Node BlendedModel3D(const Model& model, const std::vector<std::pair<std::string, Model>>& shapes,
                        Ink outline = MODEL_OUTLINE, float width = 0.015f) const;
    /// The very mesh and materials that another node shows with Model3D, its pieces left out: a thing shown many
    /// times is stored once.
    Node SameModel3D(const Node& shown) const;
    /// A 3D collider that fits the node's model: a box round it and its pieces as they stand now, or its very triangles
    /// without the outline, each piece with its own, which moves with it.
    Node ModelCollider(bool exact = false) const;
    /// A small town along both sides of a road that runs along z through `middle`, `length` long: children "house",
    /// "tree", "fir" and "lamp_post" (the kit's own models), each with a box collider, none nearer the road's middle
    /// than `clearance`. The same arguments give the same town.
    Node Town(float length, float clearance, Vec3 middle = {}) const;
    /// A camera at `from` that looks at `at` in perspective, over a sky that shades from `sky` above through `horizon`
    /// to `ground`. It is found as the main one unless another came first.
    Node PerspectiveCamera(Vec3 from, Vec3 at, float fieldOfView = 40, Ink sky = 0x8fd6ff, Ink horizon = 0xfff4dc,
                           Ink ground = 0xb7e38f) const;
    /// The key light, shining along `direction`; the usual one comes from above, behind the left shoulder.
    Node KeyLight(Vec3 direction = {0.45f, -0.8f, 0.4f}) const;

    static constexpr Ink MODEL_OUTLINE = 0x3a3550;

    // User interface. Children of a canvas have rectangles, `At` counts from their anchors, and `Picture` and
    // `Backdrop` make images.

    /// Makes it a canvas over every camera. At least 1920 by 1080 units show on any screen.
    Node OverlayCanvas(int order = 0) const;
    /// The same in the main camera's world, `distance` in front of it, sorted among the sprites.
    Node CameraCanvas(int order = 0, float distance = 10) const;
    /// A canvas that lies in the world like a sprite, `width` by `height` of its units, 108 of them to a world unit
    /// (as `ByHeight`). A camera that moves or zooms passes over it, and its buttons stay where they are.
    Node WorldCanvas(float width, float height, int order = 0) const;
    /// Keeps a canvas 1080 high, so that it stays in step with sprites. A 4:3 screen then shows only 1440 across.
    /// Given a `width`, a screen narrower than that shows it whole: the canvas grows taller instead, and all on it
    /// shrinks alike, as the sprites do under a camera that keeps `width / 216` on each side (`CameraKeepsWidth`).
    Node ByHeight(float width = 0) const;

    Node Size(float width, float height) const;
    /// A place in the parent's rectangle, such as Align::TOP_LEFT. It keeps what `At` gave.
    Node Anchor(Vec2 place) const;
    Node Pivot(Vec2 place) const;
    /// Fills the parent, less a margin on each side.
    Node Stretch(Vec2 margin = {}) const;

    /// Plain colour over its rectangle: a veil, a fade.
    Node Wash(Ink ink) const;
    /// A rounded panel whose corners keep their shape at any size.
    Node Panel(float width, float height, Ink ink = Inks::CREAM) const;
    /// Bold, centred and untouchable. Unless it has been given a rectangle, it does not wrap.
    Node Label(const std::string& text, float size, Ink ink = Inks::BLACK, Ink edge = Inks::NONE) const;
    /// Unseen, but hit by pointers over its rectangle.
    Node TouchArea() const;
    /// Lets pointers through the graphics now on and below it.
    Node Untouchable() const;
    /// Adds a canvas group.
    Node Opacity(float alpha) const;

    /// Makes it a button that calls a content method. Pictures on and below it take the press.
    Node OnClick(Ref<Quorbel::Object> target, const std::string& method, Value argument = {}) const;
    /// A round button with a sign or a picture on it.
    Node IconButton(Icon icon, float size = 170) const;
    Node PictureButton(const Art& picture, float size = 170, Ink ink = Inks::CREAM) const;
    /// A Slider from 0 to 1 that takes no touches. Its child "Fill" is a filled image.
    Node FillBar(float width, float height, Ink ink = Inks::GREEN, float value = 0) const;

    // Layouts of its children, centred in its rectangle.
    Node InRow(float spacing = 20) const;
    Node InColumn(float spacing = 20) const;
    Node InGrid(int columns, Vec2 cellSize, Vec2 spacing = {20, 20}) const;
    /// Makes it a scroll view, and returns its "Viewport/Content": a column (or a row) that grows with its children.
    Node ScrollColumn(float width, float height, float spacing = 20) const;
    Node ScrollRow(float width, float height, float spacing = 20) const;
    Node ScrollGrid(float width, float height, int columns, Vec2 cellSize, Vec2 spacing = {20, 20}) const;

    // Motion. These add an Animator, Skeleton or AmbientMotion when the node has none; see motion.h.

    /// An animator state. A second one of the same name replaces the first.
    Node State(const std::string& name, const Motion& motion, int layer = 0) const;
    Node States(const List<std::string>& names, const Motion& motion) const;
    /// The state that the animator is in whenever the object is shown. Without one it begins at rest.
    Node StartState(const std::string& name, const Motion& motion, int layer = 0) const;
    /// Goes on to `to` ("" is the rest pose) when `from` has played `exitTime` rounds.
    Node Transition(const std::string& from, const std::string& to, float exitTime = 1) const;
    /// Goes to a state when a parameter says so: from any state, or only from the one named.
    Node OnTrigger(const std::string& trigger, const std::string& to, const std::string& from = {}) const;
    Node OnBool(const std::string& flag, bool value, const std::string& to, const std::string& from = {}) const;
    Node OnInteger(const std::string& number, int value, const std::string& to, const std::string& from = {}) const;
    /// A state, entered by `Play` or by the trigger of its name, that goes back to the start state (declare that
    /// first).
    Node Reaction(const std::string& name, const Motion& motion) const;
    /// Loops for ever, on top of whatever else moves the node, and unseen by the game.
    Node Idle(const Motion& motion, float startSeconds = 0) const;
    /// A skeleton's animation. Whether it loops is the game's choice.
    Node Animation(const std::string& name, const Motion& motion) const;
    Node Animations(const List<std::string>& names, const Motion& motion) const;
    /// An animation that also plays until the game sets another.
    Node StartAnimation(const std::string& name, const Motion& motion, bool loop = true) const;
    /// A skin is the motion's last pose, usually `Swap`, `Show` and `Hide`. The first is worn from the start.
    Node Skin(const std::string& name, const Motion& motion) const;

    // Particles. Each makes the node a ParticleEmitter that plays whenever it is shown. `size` multiplies the usual
    // size, in the world and on a canvas alike; areas are in the units of `At`.

    // Once:
    Node Sparkles(float size = 1) const;
    Node Confetti(float size = 1) const;
    Node Hearts(float size = 1) const;
    Node Puff(Ink ink = Inks::WHITE, float size = 1) const;
    Node Splash(Ink ink = Inks::SKY, float size = 1) const;
    Node Firework(float size = 1) const;
    /// Throws pictures out, to fall under their weight: crumbs, coins, leaves.
    Node Burst(const List<Art>& pictures, float size = 1, int count = 12) const;
    // Until stopped:
    Node Glitter(Vec2 area, float size = 1) const;
    Node Trail(float size = 1) const; ///< Stays behind when the node moves.
    Node Bubbles(Vec2 area, float size = 1) const;
    Node Smoke(Ink ink = Inks::WHITE, float size = 1) const;
    Node Spray(float degrees, Ink ink = Inks::SKY, float size = 1) const; ///< 0 is to the right, 90 up.
    /// Snow, leaves or petals over an area around the node.
    Node Falling(const List<Art>& pictures, Vec2 area, float size = 1) const;
    Node ConfettiRain(Vec2 area, float size = 1) const;
    /// The emitter waits for `Play`.
    Node OnCue() const;

    // Touch and physics. Sizes and points are in the node's own space.

    /// A box that makes contacts and that touches find. It covers the node's UI rectangle, else its picture, else the
    /// pictures below it, times `share`. So it comes after them.
    Node Trigger(float share = 1) const;
    Node Trigger(Vec2 size, Vec2 offset = {}) const;
    /// Without a radius, across the longer side of what Trigger() would cover.
    Node CircleTrigger(float radius = 0, Vec2 offset = {}) const;
    Node PolygonTrigger(const List<Vec2>& corners) const;
    Node EdgeTrigger(const List<Vec2>& points, float radius = 0) const;
    /// Makes the last collider one that dynamic bodies bump into, in place of a trigger.
    Node Blocking(float bounciness = 0, float friction = 0.4f) const;
    /// Keeps the last collider out of contacts: for a touch area that dragged things must not take for a target.
    Node TouchOnly() const;
    Node Body(float gravityScale = 1, BodyType type = BodyType::Dynamic) const;
    /// While this node is active, colliders of the two layers pass through each other unnoticed.
    Node KeepLayersApart(const std::string& first, const std::string& second) const;
    /// Lets 3D rays hit the node's mesh, and tell where on its texture.
    Node MeshTarget() const;

    /// The dispatcher that feeds every Touchable. One is needed, on the controller.
    Node Touches(bool multiTouch = false) const;
    /// A TouchReciever, and a Trigger() unless it has a 2D collider.
    Node Touchable() const;
    /// Touchable, with the component that drags it: usually a TouchFramework.
    template <class T>
    Node Draggable() const {
        return Touchable().With<T>();
    }

    // Sound.

    /// A source that waits for the game to play it, with a clip or without.
    Node Source(Ref<SoundClip> clip = {}, bool loop = false) const;
    Node Source(const Sound& sound, bool loop = false) const;
    /// A source that plays once whenever the node is shown.
    Node Plays(Ref<SoundClip> clip) const;
    Node Plays(const Sound& sound) const;
    /// A source that loops for as long as the node is shown.
    Node Loops(Ref<SoundClip> clip) const;
    Node Loops(const Sound& sound) const;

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
