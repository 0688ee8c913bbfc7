/*
 * Gives a node colliders, a physics body and touch handling. Each shape method adds one more
 * collider, as a trigger, and the methods that refine a collider work on the last one, so they
 * belong right after the shape they are meant for. If the node has no collider yet, they first add
 * a box sized from what the node shows, which needs its pictures to be in place.
 */
#include "content/kit/node.h"
#include "framework/touch/touch_event_system.h"

namespace Quorbel::Kit {
namespace {

/// What the node shows, in its own space.
Rect ShownArea(const Node& node) {
    if (const Ref<UiRect> area = node->Get<UiRect>())
        return area->LocalRect();
    if (const Ref<SpriteRenderer> picture = node->Get<SpriteRenderer>(); picture && picture->sprite)
        return picture->LocalRect();

    std::optional<Bounds> all;
    for (const Ref<SpriteRenderer>& picture : node->GetAllInChildren<SpriteRenderer>(Hidden::Include)) {
        // Built up from the local poses, since the node itself may start scaled to nothing.
        Mat4 toNode;
        bool shown = static_cast<bool>(picture->sprite);
        // Climbs from the picture up to, but not including, the node, putting each parent's pose
        // on the left, so the result maps into the node's own space. The node's own active flag is
        // not looked at, so a hidden node can still be measured.
        for (Ref<SceneObject> part = picture->Owner(); part != node.Object(); part = part->Parent()) {
            toNode = Mat4::Compose(part->LocalPosition(), part->LocalRotation(), part->LocalScale()) * toNode;
            shown = shown && part->IsActiveSelf();
        }
        if (!shown)
            continue;
        const Bounds box = Bounds::MinMax(picture->LocalRect().Min(), picture->LocalRect().Max()).Transformed(toNode);
        // Starts from the first box itself. Starting from an empty box at the origin would stretch
        // the area to the origin.
        all = all.value_or(box);
        all->Include(box.Min());
        all->Include(box.Max());
    }
    if (!all)
        throw Error(Format("\"{}\" shows no picture yet to size a trigger from", node->Path()));
    return Rect::MinMax(all->Min(), all->Max());
}

template <class T>
Ref<T> AddTrigger(const Node& node, Vec2 offset = {}) {
    const Ref<T> collider = node.Add<T>();
    collider->isTrigger = true;
    collider->offset = offset;
    return collider;
}

Ref<Collider2D> LastCollider(const Node& node) {
    if (!node->Get<Collider2D>())
        node.Trigger();
    return node->GetAll<Collider2D>().Last();
}

int LayerNamed(const std::string& name) {
    const int layer = Layers::Named(name);
    if (layer < 0)
        throw Error(Format("there is no layer \"{}\"", name));
    return layer;
}

}

Node Node::Trigger(float share) const {
    const Rect area = ShownArea(*this);
    // The share scales about the centre: 1.5 on a picture of 2 by 1 gives 3 by 1.5 in the same
    // place.
    return Trigger(area.Size() * share, area.Center());
}

Node Node::Trigger(Vec2 size, Vec2 offset) const {
    AddTrigger<BoxCollider2D>(*this, offset)->size = size;
    return *this;
}

Node Node::CircleTrigger(float radius, Vec2 offset) const {
    // A radius of 0 or less asks for one measured from the picture. An area of 4 by 2 gives radius
    // 2, which spans the longer side but leaves the corners, about 2.24 from the centre, outside.
    // The given offset is then added to the picture's centre.
    if (radius <= 0) {
        const Rect area = ShownArea(*this);
        radius = Math::Max(area.width, area.height) / 2;
        offset += area.Center();
    }
    AddTrigger<CircleCollider2D>(*this, offset)->radius = radius;
    return *this;
}

Node Node::PolygonTrigger(const List<Vec2>& corners) const {
    AddTrigger<PolygonCollider2D>(*this)->points = corners;
    return *this;
}

Node Node::EdgeTrigger(const List<Vec2>& points, float radius) const {
    const Ref<EdgeCollider2D> edge = AddTrigger<EdgeCollider2D>(*this);
    edge->points = points;
    edge->edgeRadius = radius;
    return *this;
}

Node Node::Blocking(float bounciness, float friction) const {
    const Ref<Collider2D> collider = LastCollider(*this);
    collider->isTrigger = false;
    collider->bounciness = bounciness;
    collider->friction = friction;
    return *this;
}

Node Node::TouchOnly() const {
    LastCollider(*this)->makesContacts = false;
    return *this;
}

Node Node::Body(float gravityScale, BodyType type) const {
    const Ref<Body2D> body = m_object->GetOrAdd<Body2D>();
    body->gravityScale = gravityScale;
    body->type = type;
    return *this;
}

Node Node::KeepLayersApart(const std::string& first, const std::string& second) const {
    const Ref<LayersApart> rule = Add<LayersApart>();
    // Names are resolved here, so an unknown layer throws while the node is being built.
    rule->firstLayer = LayerNamed(first);
    rule->secondLayer = LayerNamed(second);
    return *this;
}

Node Node::MeshTarget() const {
    // Takes the mesh the renderer has now, so Quad goes first, and a later Quad on the node does
    // not change this collider's mesh.
    Add<MeshCollider3D>()->mesh = Get<MeshRenderer>()->mesh;
    return *this;
}

Node Node::Touches(bool multiTouch) const {
    m_object->GetOrAdd<TouchEventSystem>()->enableMultiTouch = multiTouch;
    return *this;
}

Node Node::Touchable() const {
    // Called only for its side effect of adding a trigger if the node has no collider.
    LastCollider(*this);
    m_object->GetOrAdd<TouchReciever>();
    return *this;
}

}
