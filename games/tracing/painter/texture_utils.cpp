#include "games/tracing/painter/texture_utils.h"

#include "games/tracing/painter/kernels.h"

namespace Quorbel::Painter {

void TextureUtils::MergeTexture(const Ref<RenderTexture>& dest, const Ref<Texture>& target) {
    const Ref<Material> material = Kernels::LoadMaterial(Kernels::MERGE_TEXTURE);
    material->SetTexture(Kernels::DRAW_TEX, target);
    Kernels::Merge(*material, *dest);
}

}
