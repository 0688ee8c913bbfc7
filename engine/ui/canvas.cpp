/*
 * Fits screen canvases to the screen or to a camera's view. Refresh divides the view's pixels by
 * ScaleFactor to get the size in units, then poses the object so that those units fill the view
 * again. Mode, camera and scale are read from the outermost canvas, so nested ones agree with it.
 */
#include "engine/ui/canvas.h"

#include "engine/core/settings.h"
#include "engine/render/camera.h"
#include "engine/scene/roster.h"
#include "engine/ui/lookup.h"

#include <algorithm>
#include <cmath>

namespace Quorbel {
namespace {

/// The pixels that a canvas seen through `camera` fills.
Vec2 ViewSize(Ref<Camera> camera) {
    return camera ? camera->ScreenRect().Size() : Screen::Size();
}

float WorldHeight(const Camera& camera, float distance) {
    return 2 * camera.HalfHeight(distance);
}

/// Writes only what differs, so that an unmoved canvas leaves its tree's transforms cached.
void Pose(SceneObject& object, Vec3 position, Quat rotation, float scale) {
    Vec3 localScale{scale, scale, scale};
    if (const Ref<SceneObject> parent = object.Parent()) {
        const Vec3 outer = parent->WorldScale();
        // No local scale can make up for a flattened parent, so the whole pose is left as it is.
        if (outer.x == 0 || outer.y == 0)
            return;
        // Cancels the parent's scale: 0.5 wanted under a parent of 2 is written as 0.25.
        localScale = {scale / outer.x, scale / outer.y, outer.z == 0 ? scale : scale / outer.z};
    }
    const Vec3 present = object.LocalScale();
    if (present.x != localScale.x || present.y != localScale.y || present.z != localScale.z)
        object.SetLocalScale(localScale);
    if (Quat::Angle(object.Rotation(), rotation) > 0)
        object.SetRotation(rotation);
    if (object.Position() != position)
        object.SetPosition(position);
}

}

Ref<Canvas> Canvas::Of(AnyObject object) {
    return FindAbove<Canvas>(object.Get());
}

Ref<Canvas> Canvas::Root() const {
    const Canvas* outer = FindAbove<Canvas>(OwnerObject().RawParent());
    return outer ? outer->Root() : const_cast<Canvas*>(this);
}

void Canvas::SetCamera(Ref<Camera> through) {
    mode = CanvasMode::Camera;
    camera = through;
    Refresh();
}

void Canvas::SetPlaneDistance(float distance) {
    planeDistance = distance;
    Refresh();
}

void Canvas::Refresh() {
    if (mode == CanvasMode::World || Of(Parent()))
        return;
    const Ref<Camera> through = ViewCamera();
    const Vec2 pixels = ViewSize(through);
    // A view without pixels would give a size of zero, by which the scale below is divided.
    if (pixels.x <= 0 || pixels.y <= 0)
        return;

    const float factor = ScaleFactor();
    // 960 by 540 pixels at a factor of 0.5 make a canvas of 1920 by 1080 units.
    const Vec2 size = pixels / factor;
    const Ref<UiRect> rect = UiRect::Of(Owner());
    // Pose places the object at the middle of the view, so its pivot has to be there too.
    if (rect->Pivot() != Align::CENTER)
        rect->SetPivot(Align::CENTER);
    if (rect->Size() != size)
        rect->SetSize(size);
    if (!through)
        return Pose(*Owner(), Vec3(pixels / 2), {}, factor);
    const Ref<SceneObject> eye = through->Owner();
    // The view's height at that distance is shared out among the units: 10.8 world units over 1080
    // make a scale of 0.01.
    Pose(*Owner(), eye->Position() + eye->Forward() * planeDistance, eye->Rotation(),
         WorldHeight(*through, planeDistance) / size.y);
}

Ref<Camera> Canvas::ViewCamera() const {
    const Ref<Canvas> root = Root();
    if (root->mode == CanvasMode::Overlay)
        return {};
    return root->camera ? root->camera : Camera::Main();
}

float Canvas::ScaleFactor() const {
    const Ref<Canvas> root = Root();
    const Ref<CanvasScaler> scaler = root->Owner()->Get<CanvasScaler>();
    if (!scaler || !scaler->IsEnabled() || root->mode == CanvasMode::World)
        return 1;
    return scaler->FactorFor(ViewSize(root->ViewCamera()));
}

Vec2 Canvas::Size() const {
    return UiRect::Of(Owner())->Size();
}

Rect Canvas::SafeArea() const {
    const Rect whole = UiRect::Of(Root()->Owner())->LocalRect();
    const Rect safe = Screen::SafeArea();
    // If 960 pixels span 1920 units, a pixel is 2 units, and a safe area that starts 30 pixels in
    // starts 60 units from the canvas's left edge.
    const Vec2 unitsPerPixel = whole.Size() / Screen::Size();
    return {whole.Min() + safe.Min() * unitsPerPixel, safe.Size() * unitsPerPixel};
}

bool Canvas::IsOverlay() const {
    // A canvas in camera mode that finds no camera counts as an overlay too.
    return Root()->mode != CanvasMode::World && !ViewCamera();
}

Ref<Camera> Canvas::OnlyCamera() const {
    return Root()->mode == CanvasMode::Camera ? ViewCamera() : Ref<Camera>();
}

void Canvas::OnCreate() {
    UiRect::Of(Owner());
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    Roster<Canvas>::Add(this);
    Refresh();
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    Roster<Canvas>::Remove(this);
}

void Canvas::OnParentChanged(Keep) {
    // A new parent can put it under another canvas or free it from one, which decides whether it
    // is fitted.
    if (IsActive())
        Refresh();
}

float CanvasScaler::FactorFor(Vec2 screenSize) const {
    const Vec2 ratio = screenSize / referenceSize;
    float factor = scaleFactor;
    // Match blends by powers, so that opposite ratios cancel out: 2 across and 0.5 down with a
    // `match` of 0.5 give 1. Expand takes the smaller ratio, which leaves more units on the other
    // axis.
    if (scaling == CanvasScaling::Match)
        factor = std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
    else if (scaling == CanvasScaling::Expand)
        factor = std::min(ratio.x, ratio.y);
    else if (scaling == CanvasScaling::Shrink)
        factor = std::max(ratio.x, ratio.y);
    // A reference side of zero leads to infinity or no number at all, and falls back to a pixel a
    // unit.
    return std::isfinite(factor) && factor > 0 ? factor : 1;
}

void CanvasGroup::SetAlpha(float alpha) {
    m_alpha = Math::Clamp01(alpha);
}

}
