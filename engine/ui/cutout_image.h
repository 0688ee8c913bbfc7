#pragma once

#include "engine/ui/image.h"

#include <vector>

namespace Quorbel {

/// Shows only what lies within an outline of the picture stretched over its rectangle. Unlike masked images, any
/// number of cut-outs of one picture are a single draw call.
class CutoutImage : public Image {
public:
    /// The corners in the object's own space, either way round. It may be concave, but must not cross itself.
    List<Vec2> outline;
    /// The picture is shaded this far to either side of the outline, which also smooths it.
    float rimWidth = 0;
    Color rimTint = {0.25f, 0.2f, 0.3f, 1};
    CONTENT_FIELDS(CutoutImage, outline, rimWidth, rimTint)

    void DrawGraphic(DrawList& out, Color tint) override;

private:
    List<Vec2> m_cutOutline; ///< What the triangles were made for.
    std::vector<int> m_triangles;
};

/// Three indexes into `corners` for each triangle of a simple polygon. One that crosses itself is covered only in part.
std::vector<int> Triangulate(const List<Vec2>& corners);

}
