#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

#include <string>
#include <string_view>

namespace Quorbel {

/// Where a sorting layer lies, back to front: "Background", "Default" (0), "Playable", "Foreground", "FX", "UI".
/// Any other name counts as "Default".
int SortingLayerRank(std::string_view name);

/// A component that hands triangles to the cameras: sprites, meshes, lines, canvases, particles.
///
/// A drawable may be drawn in several parts, as a mesh is once a material, and each part has a render queue. Parts up
/// to queue 2500 are drawn first; then the rest, back to front: by sorting layer, then sorting order, then queue, then
/// distance from the camera, and last by their place in the hierarchy. One is drawn while it is enabled and its object
/// is active, by each camera whose culling mask holds the object's layer.
class Drawable : public EngineComponent {
public:
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    CONTENT_FIELDS(Drawable, sortingLayer, sortingOrder)

    /// Adds the triangles, back to front. `out` starts with this object's local-to-world transform, and no mask or
    /// clip. Called only when a picture is made, so it must change nothing that play depends on.
    virtual void Draw(DrawList& out) = 0;

    /// True to be drawn by no camera but over all of them, with world x and y taken as screen pixels.
    virtual bool IsOverlay() const { return false; }
    /// The one camera that draws this, whatever its culling mask; absent leaves it to the culling masks.
    virtual Ref<Camera> OnlyCamera() const;
    /// True to be drawn before everything that is not, because it writes depth.
    virtual bool IsSolid() const { return false; }

    virtual int PartCount() const { return 1; }
    /// 2000 for what is solid and 3000 for the rest, unless the part says otherwise.
    virtual int RenderQueue(int part) const;
    /// Adds one part's triangles, as Draw does all of them.
    virtual void DrawPart(DrawList& out, int part);
};

/// Makes the drawables on and below its object sort as one: among themselves as usual, and against everything else by
/// the group's layer, order and position. Sprite masks inside a group act only inside it. Disabled, it has no effect.
class SortingGroup : public EngineComponent {
public:
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    CONTENT_FIELDS(SortingGroup, sortingLayer, sortingOrder)
};

}
