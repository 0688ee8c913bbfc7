/*
 * Keeps a rectangle's size and its object's position in step with the parent's rectangle, and
 * carries points between the screen, the world and the rectangle. Changes of anchors, pivot or
 * size delta end in `Resolve`, which places the pivot and goes on to the children when the size
 * has changed. Setting the anchored position moves the object alone. The object's local position
 * is the truth that `AnchoredPosition` reads, so moves made elsewhere are picked up.
 */
#include "engine/ui/ui_rect.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/lookup.h"

#include <algorithm>
#include <cmath>

namespace Quorbel {
namespace {

// A canvas without a view camera gives null, which the callers take as pixels being world units.
// An object outside any canvas falls back to a camera that shows it.
Ref<Camera> OrCanvasCamera(Ref<Camera> camera, Ref<SceneObject> object) {
    if (camera)
        return camera;
    const Ref<Canvas> canvas = Canvas::Of(object);
    return canvas ? canvas->ViewCamera() : Camera::Showing(object);
}

}

Ref<UiRect> UiRect::Of(AnyObject object) {
    if (UiRect* rect = FindOn<UiRect>(*object))
        return rect;
    Ref<UiRect> rect = object->Add<UiRect>();
    // Rectangles already below the object had an empty parent rectangle until now.
    rect->ResolveChildren();
    return rect;
}

Vec2 UiRect::AnchoredPosition() const {
    const Vec3 local = LocalPosition();
    const Vec2 asSet = m_anchorPoint + m_anchored;
    // Decided for each axis. With the anchor point at 50, an object moved to 80 by its local
    // position reads as 30; one still where it was put gives the stored number, free of rounding.
    return {local.x == asSet.x ? m_anchored.x : local.x - m_anchorPoint.x,
            local.y == asSet.y ? m_anchored.y : local.y - m_anchorPoint.y};
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    m_anchored = position;
    const Vec2 place = m_anchorPoint + position;
    const Vec3 local = LocalPosition();
    if (local.x != place.x || local.y != place.y)
        SetLocalPosition({place.x, place.y, local.z});
}

void UiRect::SetSizeDelta(Vec2 sizeDelta) {
    m_sizeDelta = sizeDelta;
    Resolve(AnchoredPosition());
}

void UiRect::SetSize(Vec2 size) {
    // In a parent 400 wide with anchors at 0.25 and 0.75, a width of 300 needs a delta of 100.
    SetSizeDelta(size - ParentRect().Size() * (m_anchorMax - m_anchorMin));
}

void UiRect::SetWidth(float width) {
    SetSizeDelta({width - ParentRect().width * (m_anchorMax.x - m_anchorMin.x), m_sizeDelta.y});
}

void UiRect::SetHeight(float height) {
    SetSizeDelta({m_sizeDelta.x, height - ParentRect().height * (m_anchorMax.y - m_anchorMin.y)});
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    m_anchorMin = min;
    m_anchorMax = max;
    // The argument is worked out against the old anchor point before `Resolve` replaces it, which
    // is what keeps the anchored position.
    Resolve(AnchoredPosition());
}

void UiRect::SetPivot(Vec2 pivot) {
    m_pivot = pivot;
    Resolve(AnchoredPosition());
    // The pivot shifts the origin of the local rectangle even when the size stays, and `Resolve`
    // passes on only a change of size.
    ResolveChildren();
}

Vec2 UiRect::OffsetMin() const {
    // With the anchors together, a width of 100, the pivot in the middle and an anchored position
    // of 20, the offsets are -30 and 70.
    return AnchoredPosition() - m_sizeDelta * m_pivot;
}

Vec2 UiRect::OffsetMax() const {
    return OffsetMin() + m_sizeDelta;
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
    m_sizeDelta = max - min;
    Resolve(min + m_sizeDelta * m_pivot);
}

void UiRect::Stretch(Vec2 margin) {
    m_anchorMin = Align::BOTTOM_LEFT;
    m_anchorMax = Align::TOP_RIGHT;
    // A margin of 10 makes the size delta -20, so a parent 200 wide leaves 180.
    SetOffsets(margin, -margin);
}

Rect UiRect::LocalRect() const {
    return {-m_size * m_pivot, m_size};
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
    const Rect area = LocalRect();
    const auto corner = [&](Vec2 place) { return Owner()->ToWorld(Vec3(area.Min() + area.Size() * place)); };
    return {corner(Align::BOTTOM_LEFT), corner(Align::TOP_LEFT), corner(Align::TOP_RIGHT), corner(Align::BOTTOM_RIGHT)};
}

Vec3 UiRect::WorldCenter() const {
    return Owner()->ToWorld(Vec3(LocalRect().Center()));
}

// Solves pivot + x * right + y * up = a point on the ray by Cramer's rule. The axes carry the
// object's scale, so x and y come out in local units. `volume` is 0 when the ray runs along the
// plane or an axis has no length.
std::optional<Vec2> UiRect::RayToLocal(const Ray& ray) const {
    // Solved against the rectangle's own two axes, so that a depth scale of 0 does no harm.
    const Mat4& toWorld = OwnerObject().LocalToWorld();
    const Vec3 right = toWorld.Column(0);
    const Vec3 up = toWorld.Column(1);
    const Vec3 fromPivot = ray.origin - toWorld.Column(3);
    const Vec3 acrossUp = Vec3::Cross(up, ray.direction);
    const float volume = Vec3::Dot(right, acrossUp);
    if (std::abs(volume) < 1e-20f)
        return std::nullopt;
    return Vec2{Vec3::Dot(fromPivot, acrossUp) / volume,
                Vec3::Dot(fromPivot, Vec3::Cross(ray.direction, right)) / volume};
}

std::optional<Vec2> UiRect::ScreenToLocal(Vec2 screenPoint, Ref<Camera> camera) const {
    camera = OrCanvasCamera(camera, Owner());
    // Without a camera the pixel itself is the world position, looked at along z.
    return RayToLocal(camera ? camera->ScreenRay(screenPoint) : Ray{Vec3(screenPoint), {0, 0, 1}});
}

std::optional<Vec3> UiRect::ScreenToWorld(Vec2 screenPoint, Ref<Camera> camera) const {
    if (const auto local = ScreenToLocal(screenPoint, camera))
        return Owner()->ToWorld(Vec3(*local));
    return std::nullopt;
}

bool UiRect::ContainsScreenPoint(Vec2 screenPoint, Ref<Camera> camera) const {
    const auto local = ScreenToLocal(screenPoint, camera);
    return local && LocalRect().Contains(*local);
}

Vec2 UiRect::LocalToScreen(Vec2 localPoint, Ref<Camera> camera) const {
    camera = OrCanvasCamera(camera, Owner());
    const Vec3 world = Owner()->ToWorld(Vec3(localPoint));
    return Vec2(camera ? camera->WorldToScreen(world) : world);
}

Vec2 UiRect::ScreenCenter() const {
    return LocalToScreen(LocalRect().Center());
}

Rect UiRect::ScreenRect() const {
    const Rect area = LocalRect();
    Vec2 low = LocalToScreen(area.Min());
    Vec2 high = low;
    // All four corners are needed, since a turned rectangle may have its extremes at any of them.
    for (Vec2 place : {Align::TOP_LEFT, Align::TOP_RIGHT, Align::BOTTOM_RIGHT}) {
        const Vec2 corner = LocalToScreen(area.Min() + area.Size() * place);
        low = Vec2::Min(low, corner);
        high = Vec2::Max(high, corner);
    }
    return Rect::MinMax(low, high);
}

void UiRect::OnAttached() {
    // Only notes the anchor point and moves nothing, so the place where the object already stands
    // reads as its anchored position.
    m_anchorPoint = AnchorPoint(ParentRect());
}

void UiRect::OnCreate() {
    Resolve(AnchoredPosition());
    ResolveChildren();
}

void UiRect::OnParentChanged(Keep keep) {
    ++m_parentChanges;
    // Taking the new anchor point first makes the local position be read against the new parent,
    // and `Resolve` then leaves the object there. Otherwise the anchored position is read against
    // the old one and carried over to the new parent.
    if (keep == Keep::WorldPose)
        m_anchorPoint = AnchorPoint(ParentRect());
    Resolve(AnchoredPosition());
}

void UiRect::Resolve(Vec2 anchoredPosition) {
    const Rect parent = ParentRect();
    // Must come before the position is set, which counts from it.
    m_anchorPoint = AnchorPoint(parent);
    SetAnchoredPosition(anchoredPosition);
    const Vec2 size = parent.Size() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
    // Children depend on this size and pivot but not on the position, so a mere move stops here.
    if (size.x != m_size.x || size.y != m_size.y) {
        m_size = size;
        ResolveChildren();
    }
}

void UiRect::ResolveChildren() {
    for (SceneObject* child : OwnerObject().RawChildren())
        if (UiRect* rect = FindOn<UiRect>(*child))
            rect->Resolve(rect->AnchoredPosition());
}

Rect UiRect::ParentRect() const {
    const SceneObject* parent = OwnerObject().RawParent();
    const UiRect* rect = parent ? FindOn<UiRect>(*parent) : nullptr;
    // With no rectangle above, the anchors fall on the parent's origin and the size delta is the
    // whole size.
    return rect ? rect->LocalRect() : Rect{};
}

Vec2 UiRect::AnchorPoint(const Rect& parent) const {
    // The pivot's share of the way between the anchors: in a parent from -200 to 200, anchors 0
    // and 0.5 with pivot 0.5 give -100.
    return parent.Min() + parent.Size() * (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot);
}

}
