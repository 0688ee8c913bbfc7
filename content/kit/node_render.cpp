/*
 * Sets up cameras and the way a node's sprites, meshes and lines are drawn. Flipping and blending
 * change a sprite renderer that is already there, so Picture has to come before them, while
 * groups, masks, quads and lines add the component they need.
 */
#include "content/kit/node.h"

namespace Quorbel::Kit {
namespace {

constexpr float CAMERA_Z = -10;

Ref<Camera> AddCamera(const Node& node, float halfHeight) {
    const Ref<Camera> camera = node.Depth(CAMERA_Z).Add<Camera>();
    // Half of the visible height: 5 shows 10 units, the default view height of the pack.
    camera->orthographicSize = halfHeight;
    return camera;
}

}

Node Node::MainCamera(float halfHeight, Color background) const {
    AddCamera(*this, halfHeight)->backgroundColor = background;
    return Tag(Quorbel::Camera::MAIN_TAG);
}

Node Node::TopCamera(int cullingMask, float halfHeight, float depth) const {
    const auto camera = AddCamera(*this, halfHeight);
    // Clears depth but not colour, so this camera draws over what earlier cameras have left.
    camera->clear = CameraClear::Depth;
    camera->cullingMask = cullingMask;
    camera->depth = depth;
    return *this;
}

Node Node::FlipX(bool flipped) const {
    Get<SpriteRenderer>()->flipX = flipped;
    return *this;
}

Node Node::FlipY(bool flipped) const {
    Get<SpriteRenderer>()->flipY = flipped;
    return *this;
}

Node Node::Blend(BlendMode blend) const {
    // A new material for each call, so the blend mode does not spread to other sprites.
    const auto material = Material::Create();
    material->coats[0].blend = blend;
    Get<SpriteRenderer>()->material = material;
    return *this;
}

Node Node::Group(int order, const std::string& sortingLayer) const {
    const auto group = m_object->GetOrAdd<SortingGroup>();
    group->sortingOrder = order;
    // Unlike Order, this writes the layer even when the name is empty.
    group->sortingLayer = sortingLayer;
    return *this;
}

Node Node::MaskShape(const Ref<Quorbel::Sprite>& shape) const {
    m_object->GetOrAdd<SpriteMask>()->sprite = shape;
    return *this;
}

Node Node::Masked(MaskInteraction interaction) const {
    if (const auto line = m_object->Get<LineRenderer>())
        line->maskInteraction = interaction;
    else
        Get<SpriteRenderer>()->maskInteraction = interaction;
    return *this;
}

Node Node::Quad(Vec2 size, const Ref<Material>& material) const {
    const auto renderer = m_object->GetOrAdd<MeshRenderer>();
    renderer->mesh = Mesh::Quad(size);
    renderer->materials = {material};
    return *this;
}

Node Node::Line(float width, Color color, const List<Vec3>& points) const {
    const auto line = m_object->GetOrAdd<LineRenderer>();
    line->points = points;
    // Points given here are relative to the node. With none given, the line expects them later, in
    // world space.
    line->worldSpace = points.Empty();
    line->startWidth = line->endWidth = width;
    line->startColor = line->endColor = color;
    return *this;
}

}
