#include "content/kit/pack.h"

namespace Quorbel::Kit {
namespace {

// The materials that steer the painting kit's kernels. The kit sets every property before each use.
RECIPE(Pack::BUILT_IN) {
    for (const char* path :
         {"Quorbel.Painter.PaintMain", "Quorbel.Painter.Effective.GrabArea", "Quorbel.Painter.MergeTexture"})
        pack.Asset<Material>(path);
}

}
}
