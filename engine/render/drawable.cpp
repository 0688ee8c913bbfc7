/*
 * Ranks sorting layers by exact name and supplies the defaults for drawables of one part.
 */
#include "engine/render/drawable.h"

#include "engine/render/camera.h"

namespace Quorbel {

int SortingLayerRank(std::string_view name) {
    static constexpr std::pair<std::string_view, int> LAYERS[] = {
        {"Default", 0}, {"Background", -1}, {"Playable", 1}, {"Foreground", 2}, {"FX", 3}, {"UI", 4}};
    for (const auto& [layer, rank] : LAYERS)
        if (layer == name)
            return rank;
    return 0;
}

Ref<Camera> Drawable::OnlyCamera() const {
    return {};
}

int Drawable::RenderQueue(int) const {
    return IsSolid() ? 2000 : 3000;
}

// Ignores the part: with PartCount above 1, each part would draw everything unless this is
// overridden.
void Drawable::DrawPart(DrawList& out, int) {
    Draw(out);
}

}
