/*
 * Finds the graphics under a screen point and puts them in the order in which they are drawn,
 * foremost first. HitsAt goes through the roster of graphics, tests each candidate's rectangle
 * with Crosses, lets SortingCanvasReached rule out what is masked or blocked, and sorts what
 * MakeHit builds. The public queries all rest on that list, so they agree on what is hit.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/roster.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/lookup.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointers.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace Quorbel {
namespace {

/// A screen point as the graphics of one canvas see it.
struct Sight {
    const Canvas* canvas;
    Ref<Camera> camera;
    Ray ray;
};

/// Compares in the order of drawing.
struct Hit {
    // The defaulted comparison goes through the fields from top to bottom, so their order is the
    // sorting rule and moving one changes which graphic is in front.
    float cameraDepth;
    int layer;
    int order;
    float nearness;
    std::vector<int> canvasPlace;
    // Indices from the root down, compared as lists: {0, 2} comes before {0, 2, 1}, which comes
    // before {0, 3}. A child is therefore in front of its parent, and a later sibling in front of
    // an earlier one.
    std::vector<int> place;
    SceneObject* object;

    auto operator<=>(const Hit&) const = default;
};

std::vector<int> PlaceInHierarchy(const SceneObject* object) {
    std::vector<int> indices;
    for (; object; object = object->RawParent())
        indices.insert(indices.begin(), object->SiblingIndex());
    return indices;
}

bool Crosses(const Ray& ray, const SceneObject& object, float margin = 0) {
    const UiRect* rect = FindOn<UiRect>(object);
    const auto point = rect ? rect->RayToLocal(ray) : std::nullopt;
    // The margin goes on both sides, hence twice; a negative one shrinks the area.
    return point && Rect::Around(rect->LocalRect().Center(), rect->Size() + Vec2::ONE * (2 * margin)).Contains(*point);
}

/// The canvas that sorts the graphic; null when a group, a mask or a disabled canvas keeps the ray from it.
const Canvas* SortingCanvasReached(const Graphic& graphic, const Ray& ray) {
    const Canvas* sorting = nullptr;
    bool masked = true;
    bool skipsNextMask = graphic.invertMask;
    for (const SceneObject* object = &graphic.OwnerObject(); object; object = object->RawParent()) {
        if (const CanvasGroup* group = EnabledOn<CanvasGroup>(*object); group && !group->blocksRaycasts)
            return nullptr;
        // The order of the tests matters: the exchange runs only at an enabled mask above the
        // graphic, so an inverted graphic skips the nearest such mask and obeys those further up.
        const bool masks =
            EnabledOn<Mask>(*object) && object != &graphic.OwnerObject() && !std::exchange(skipsNextMask, false);
        if (masked && (masks || EnabledOn<RectMask>(*object)) && object != &graphic.OwnerObject() &&
            !Crosses(ray, *object))
            return nullptr;
        if (const Canvas* canvas = FindOn<Canvas>(*object)) {
            if (!canvas->IsEnabled())
                return nullptr;
            // Overwritten on the way up, so it ends as the topmost canvas, or as the nearest one
            // that overrides sorting. That one is recorded before `masked` is cleared. Above it
            // masks no longer count, but groups and disabled canvases still do.
            if (masked)
                sorting = canvas;
            masked &= !canvas->overrideSorting;
        }
    }
    return sorting;
}

Hit MakeHit(SceneObject& object, const Canvas& sorting, const Ref<Camera>& camera) {
    const float distance = camera ? Vec3::Dot(sorting.Position() - camera->Position(), camera->Owner()->Forward()) : 0;
    // Without a camera the depth is infinite, which puts an overlay in front of what any camera of
    // finite depth shows.
    return {camera ? camera->depth : std::numeric_limits<float>::infinity(),
            SortingLayerRank(sorting.sortingLayer),
            sorting.sortingOrder,
            -distance,
            PlaceInHierarchy(&sorting.OwnerObject()),
            PlaceInHierarchy(&object),
            &object};
}

std::vector<Hit> HitsAt(Vec2 screenPoint) {
    std::vector<Hit> hits;
    Sight sight{};
    Roster<Graphic>::ForEach([&](Graphic& graphic) {
        SceneObject& object = graphic.OwnerObject();
        const Canvas* canvas = graphic.raycastTarget ? FindAbove<Canvas>(&object) : nullptr;
        if (!canvas)
            return;
        // The ray is worked out again only when the canvas differs from the previous graphic's.
        // The null canvas at the start makes the first graphic fill it in.
        if (canvas != sight.canvas) {
            const Ref<Camera> camera = canvas->ViewCamera();
            sight = {canvas, camera, camera ? camera->ScreenRay(screenPoint) : Ray{screenPoint}};
        }
        if (!Crosses(sight.ray, object, graphic.raycastMargin))
            return;
        if (const Canvas* sorting = SortingCanvasReached(graphic, sight.ray))
            hits.push_back(MakeHit(object, *sorting, sight.camera));
    });
    // Sorting through reverse iterators leaves the greatest hit, the last one drawn, at the front.
    std::sort(hits.rbegin(), hits.rend());
    return hits;
}

}

List<Ref<SceneObject>> Pointers::Raycast(Vec2 screenPoint) {
    List<Ref<SceneObject>> objects;
    for (const Hit& hit : HitsAt(screenPoint))
        objects.Add(hit.object);
    return objects;
}

Ref<SceneObject> Pointers::Top(Vec2 screenPoint) {
    const std::vector<Hit> hits = HitsAt(screenPoint);
    return hits.empty() ? nullptr : hits.front().object;
}

bool Pointers::IsOverUi(Vec2 screenPoint) {
    return !HitsAt(screenPoint).empty();
}

bool Pointers::IsOverUi() {
    return IsOverUi(Input::MousePosition());
}

}
