/*
 * Draws a canvas's tree into a draw list, parents before children. Draw gathers the tint and
 * squeeze of everything above the canvas, then DrawTree walks down with a Look passed by value, so
 * one branch cannot affect its siblings. A nested canvas is drawn by this walk unless it overrides
 * sorting, in which case its own Draw does it.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/lookup.h"
#include "engine/ui/mask.h"

#include <optional>

namespace Quorbel {
namespace {

/// What the groups and controls above a graphic make of it.
struct Look {
    Color tint = {1, 1, 1, 1};
    std::optional<Mat4> squeeze; ///< In world space.

    void Include(SceneObject& object) {
        if (const auto group = EnabledOn<CanvasGroup>(object))
            tint.a *= group->Alpha();
        const auto control = EnabledOn<Control>(object);
        if (!control)
            return;
        tint = tint * control->LookTint();
        const Ref<UiRect> rect = object.Get<UiRect>();
        if (const float scale = control->LookScale(); scale != 1 && rect) {
            // Scales about the centre: at 0.9 a centre at 100 is moved by 10, and 90 + 10 is 100
            // again.
            const Mat4 aboutCenter = Mat4::Compose(rect->WorldCenter() * (1 - scale), {}, {scale, scale, scale});
            // The inner squeeze applies first, because its centre was measured without the outer
            // one.
            squeeze = squeeze ? *squeeze * aboutCenter : aboutCenter;
        }
    }

    Mat4 Place(const SceneObject& object) const {
        return squeeze ? *squeeze * object.LocalToWorld() : object.LocalToWorld();
    }
};

void DrawOwnGraphic(DrawList& out, Graphic& graphic, Color tint) {
    tint = tint * graphic.color;
    if (tint.a <= 0)
        return;
    const Ref<Material> material = graphic.DrawMaterial();
    const bool outside =
        graphic.invertMask || (material && material->GetFloat(Graphic::MASK_TEST) == Graphic::OUTSIDE_MASK);
    if (outside)
        out.InvertMask(true);
    if (!graphic.maskable)
        out.IgnoreMasks(true);
    graphic.DrawGraphic(out, tint);
    if (!graphic.maskable)
        out.IgnoreMasks(false);
    if (outside)
        out.InvertMask(false);
}

void DrawTree(DrawList& out, SceneObject& object, Look look) {
    look.Include(object);
    // Nothing below can become visible again, as alphas multiply, so the whole branch is left out,
    // masks included.
    if (look.tint.a <= 0)
        return;

    const auto graphic = EnabledOn<Graphic>(object);
    // A mask takes its shape from the graphic beside it, and without one it does nothing.
    const Mask* mask = graphic ? EnabledOn<Mask>(object) : nullptr;
    const UiRect* clip = EnabledOn<RectMask>(object) ? FindOn<UiRect>(object) : nullptr;
    if (graphic || clip)
        out.SetTransform(look.Place(object));
    // Drawn before the mask and the clip begin, so neither cuts the object's own graphic.
    if (graphic && (!mask || mask->showGraphic))
        DrawOwnGraphic(out, *graphic, look.tint);
    if (mask) {
        out.BeginMask();
        // White and opaque, so that neither the graphic's colour nor a fade above it changes the
        // mask.
        graphic->DrawGraphic(out, {1, 1, 1, 1});
        out.EndMask();
    }
    if (clip)
        out.PushClip(clip->LocalRect());

    for (SceneObject* child : object.RawChildren()) {
        if (!child->IsActiveSelf())
            continue;
        const Canvas* nested = FindOn<Canvas>(*child);
        if (!nested || (nested->IsEnabled() && !nested->overrideSorting))
            DrawTree(out, *child, look);
    }

    // Undone in the reverse of the order in which they were begun.
    if (clip)
        out.PopClip();
    if (mask)
        out.PopMask();
}

/// Takes in `object` and those above it, outermost first. False when a disabled canvas there hides all below it.
bool IncludeAncestors(Look& look, Ref<SceneObject> object) {
    if (!object)
        return true;
    const Ref<Canvas> canvas = object->Get<Canvas>();
    // The parents are included before this object, as the order of squeezes in Look requires.
    if ((canvas && !canvas->IsEnabled()) || !IncludeAncestors(look, object->Parent()))
        return false;
    look.Include(*object);
    return true;
}

}

void Canvas::Draw(DrawList& out) {
    const Ref<SceneObject> parent = Parent();
    // The canvas above draws this one in its own walk, so drawing here would double it.
    if (!overrideSorting && Of(parent))
        return;
    if (Look look; IncludeAncestors(look, parent))
        DrawTree(out, *Owner(), look);
}

}
