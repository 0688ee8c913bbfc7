/*
 * Cuts out the piece of a picture that a stamp would cover. The arguments go into one material
 * kept between calls, Kernels::Grab reads them back to build a bitmap of the clip texture's size,
 * and that bitmap is copied into `dst`.
 */
#include "games/tracing/painter/grab_area.h"

#include "engine/core/per_run.h"
#include "games/tracing/painter/kernels.h"

namespace Quorbel::Painter {

void GrabArea::Clip(const Ref<Texture>& clipTexture, float clipScale, const Ref<Texture>& grabTargetTexture,
                    Vec2 targetUV, float rotateAngle, GrabTextureWrapMode wrapMode, const Ref<RenderTexture>& dst,
                    bool replaceAlpha) {
    using namespace Kernels;
    static constexpr const char* WRAP_KEYWORDS[] = {WRAP_MODE_CLAMP, WRAP_MODE_REPEAT, WRAP_MODE_CLIP};
    static PerRun<Ref<Material>> material;
    if (!material)
        material = LoadMaterial(GRAB_AREA);

    material->SetTexture(CLIP_TEX, clipTexture);
    material->SetTexture(TARGET_TEX, grabTargetTexture);
    material->SetFloat(CLIP_SCALE, clipScale);
    material->SetFloat(ROTATE, rotateAngle);
    material->SetVector(CLIP_UV, {targetUV.x, targetUV.y, 0, 0});
    material->keywords.Clear();
    // A value outside the enum enables no keyword, and Grab then clamps.
    if (std::size_t(wrapMode) < std::size(WRAP_KEYWORDS))
        material->EnableKeyword(WRAP_KEYWORDS[std::size_t(wrapMode)]);
    material->EnableKeyword(replaceAlpha ? ALPHA_REPLACE : ALPHA_NOT_REPLACE);

    dst->CopyFrom(*Texture::FromBitmap(Grab(**material)));
    // The material outlives the call and would otherwise hold on to both textures.
    material->textures.Clear();
}

}
