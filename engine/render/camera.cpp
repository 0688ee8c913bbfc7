/*
 * Keeps the enabled cameras in a roster, puts them in drawing order and converts points between
 * screen, viewport and world. ScreenRect gives the picture's place in pixels and HalfView its
 * extent in the world; the conversions, rays and projection all build on these two, so a change to
 * either moves them together. An overlay takes its target and rectangle from the camera that Base
 * finds.
 */
#include "engine/render/camera.h"

#include "engine/core/settings.h"
#include "engine/render/drawable.h"
#include "engine/scene/roster.h"

#include <cmath>

namespace Quorbel {
namespace {

/// Half of what the camera sees, across and up, at a distance.
Vec2 HalfView(const Camera& camera, float distance) {
    const float up = camera.HalfHeight(distance);
    return {up * camera.Aspect(), up};
}

// A whole of 0 arises for a picture without size, or in perspective for a point level with the
// camera, where the view has shrunk to nothing.
float Share(float part, float whole) {
    return whole == 0 ? 0 : part / whole;
}

}

void Camera::OnEnable() {
    // Taken anew each time the camera is enabled. While it is still 0, HalfHeight widens nothing.
    m_enabledScreenAspect = Screen::Aspect();
    Roster<Camera>::Add(this);
}

void Camera::OnDisable() {
    Roster<Camera>::Remove(this);
}

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    Roster<Camera>::ForEach([&](Camera& camera) {
        if (!main && camera.Tag() == MAIN_TAG)
            main = &camera;
    });
    return main;
}

List<Ref<Camera>> Camera::All() {
    List<Ref<Camera>> bases = Roster<Camera>::All(), cameras;
    bases.Sort([](const auto& a, const auto& b) { return a->depth < b->depth; });
    for (const Ref<Camera>& base : bases) {
        // Overlays are in the roster too, but enter the list only through a stack.
        if (base->overlay)
            continue;
        cameras.Add(base);
        // With base A at depth 1 stacking O, and base B at depth 0, the result is B, A, O. An
        // overlay in several stacks is listed only after the first of them.
        for (const Ref<Camera>& stacked : base->stack)
            if (stacked && stacked->overlay && stacked->IsActiveAndEnabled() && !cameras.Contains(stacked))
                cameras.Add(stacked);
    }
    return cameras;
}

Ref<Camera> Camera::Base() const {
    if (!overlay)
        return const_cast<Camera*>(this);
    // Must come before the search: the base that Render draws for may be disabled and so absent
    // from the roster.
    if (m_rendering)
        return m_rendering;
    Ref<Camera> found;
    Roster<Camera>::ForEach([&](Camera& camera) {
        if (!found && !camera.overlay && camera.stack.Contains(const_cast<Camera*>(this)))
            found = &camera;
    });
    return found;
}

Ref<RenderTexture> Camera::Target() const {
    const Ref<Camera> base = Base();
    // An overlay in no stack falls back on its own target.
    return base ? base->targetTexture : targetTexture;
}

Ref<Camera> Camera::Showing(const AnyObject& object) {
    // Goes from the object up through its parents. The first drawable that is an overlay or names
    // a camera decides; others leave the search going.
    for (Ref<SceneObject> holder = object; holder; holder = holder->Parent()) {
        for (Ref<Drawable> drawable : holder->GetAll<Drawable>()) {
            if (drawable->IsOverlay())
                return {};
            if (Ref<Camera> only = drawable->OnlyCamera())
                return only;
        }
    }
    // All is in drawing order, so the last match is the one drawn on top. Cameras with a target
    // texture don't reach the screen.
    Ref<Camera> last;
    for (Ref<Camera> camera : All())
        if (!camera->Target() && camera->SeesLayer(object->layer))
            last = camera;
    return last;
}

Rect Camera::ScreenRect() const {
    const Ref<Camera> base = overlay ? Base() : Ref<Camera>();
    const Camera& framing = base ? *base : *this;
    const Ref<RenderTexture> target = framing.targetTexture;
    const Vec2 size = target ? target->Size() : Screen::Size();
    const Rect share = framing.viewport;
    // A viewport of {0.5, 0, 0.5, 1} on a screen of 800 by 600 gives {400, 0, 400, 600}.
    return {share.x * size.x, share.y * size.y, share.width * size.x, share.height * size.y};
}

float Camera::Aspect() const {
    const Rect area = ScreenRect();
    return area.height > 0 ? area.width / area.height : 1;
}

float Camera::HalfHeight(float distance) const {
    const float up = orthographic ? orthographicSize : distance * std::tan(fieldOfView * 0.5f * Math::DEG_TO_RAD);
    // A game lays its scene out for the screen that it starts on; a window made narrower in play would cut off its
    // sides, and with them what is to be touched there.
    const float now = Screen::Aspect();
    // A texture's shape doesn't follow the window, and a wider window simply shows more at the
    // sides.
    if (Target() || m_enabledScreenAspect <= 0 || now >= m_enabledScreenAspect)
        return up;
    // Keeps the width: enabled at an aspect of 2 and now at 1, a half height of 5 becomes 10, and
    // the half width stays 10 for a full viewport.
    return up * m_enabledScreenAspect / now;
}

Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const {
    return ViewportToWorld(ScreenToViewport(screenPoint));
}

Vec3 Camera::WorldToScreen(Vec3 worldPoint) const {
    return ViewportToScreen(WorldToViewport(worldPoint));
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec2 half = HalfView(*this, point.z);
    // Maps 0 to 1 onto -1 to 1 around the middle: x = 0.75 with a half width of 8 lies 4 to the
    // right.
    const Vec3 seen{(2 * point.x - 1) * half.x, (2 * point.y - 1) * half.y, point.z};
    return Position() + OwnerObject().Rotation() * seen;
}

Vec3 Camera::WorldToViewport(Vec3 worldPoint) const {
    // Undoes ViewportToWorld in reverse order, position first and then rotation.
    const Vec3 seen = OwnerObject().Rotation().Inverse() * (worldPoint - Position());
    const Vec2 half = HalfView(*this, seen.z);
    // Behind a perspective camera the half view is negative, so x and y come out mirrored; a
    // negative z tells such points apart.
    return {0.5f + 0.5f * Share(seen.x, half.x), 0.5f + 0.5f * Share(seen.y, half.y), seen.z};
}

Vec3 Camera::ScreenToViewport(Vec3 point) const {
    const Rect area = ScreenRect();
    return {Share(point.x - area.x, area.width), Share(point.y - area.y, area.height), point.z};
}

Vec3 Camera::ViewportToScreen(Vec3 point) const {
    const Rect area = ScreenRect();
    return {area.x + point.x * area.width, area.y + point.y * area.height, point.z};
}

Ray Camera::ScreenRay(Vec2 screenPoint) const {
    const Vec3 point = ScreenToViewport({screenPoint.x, screenPoint.y, 0});
    return ViewportRay({point.x, point.y});
}

Ray Camera::ViewportRay(Vec2 point) const {
    // Orthographic rays all run straight ahead and differ only in where they start. In perspective
    // they fan out by the view's extent at distance 1.
    const Vec2 spread = orthographic ? Vec2{0, 0} : HalfView(*this, 1);
    const Vec3 direction{(2 * point.x - 1) * spread.x, (2 * point.y - 1) * spread.y, 1};
    return {ViewportToWorld({point.x, point.y, nearClip}), OwnerObject().Rotation() * direction.Normalized()};
}

Mat4 Camera::ViewMatrix() const {
    // The right factor applies first: the world is moved so that the camera is at the origin, then
    // turned against its rotation.
    return Mat4::Compose({}, OwnerObject().Rotation().Inverse()) * Mat4::Compose(-Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfView(*this, 1);
    // The clip distances must differ, as every depth term is divided by this.
    const float range = farClip - nearClip;
    Mat4 matrix;
    matrix.At(0, 0) = 1 / half.x;
    matrix.At(1, 1) = 1 / half.y;
    if (orthographic) {
        matrix.At(2, 2) = 2 / range;
        matrix.At(2, 3) = -(farClip + nearClip) / range;
    } else {
        // With near 1 and far 3, depth becomes 2z - 3, which after the division by z is -1 at the
        // near plane and 1 at the far one.
        matrix.At(2, 2) = (farClip + nearClip) / range;
        matrix.At(2, 3) = -2 * farClip * nearClip / range;
        // Puts z into w, so that the division by w shrinks things with distance.
        matrix.At(3, 2) = 1;
        matrix.At(3, 3) = 0;
    }
    return matrix;
}

}
