/*
 * Supplies the parts of wiping a cover away: an erasing brush, its movements, the painting, and
 * the timing of dust and progress checks. Nothing is stored here; counters and the check texture
 * live in the caller's CoverBrushState, which Measure must fill before CheckDue is used.
 */
#include "games/dinosaur/shared/cover_brush.h"

namespace Quorbel::Dev::CoverBrush {

Painter::Brush MakeBrush(const Ref<Texture>& texture, float scale, float alpha) {
    Painter::Brush brush(texture, scale, Color(1, 1, 1, alpha));
    brush.colorBlendType = Painter::ColorBlendType::EraseByAlpha;
    return brush;
}

// Call this before the first stroke, as the alpha read here is the whole that CheckDue divides by:
// 0.8 now and 0.2 later means 0.25 is left.
void Measure(CoverBrushState& state, const Ref<Material>& material) {
    state.alphaCheckRenderTexture = material->GetTexture("_AlphaCheck").As<RenderTexture>();
    state.originalAlpha = Painter::TexturePixelData::GetAverageAlpha(state.alphaCheckRenderTexture);
    state.frameCount = 0;
    state.particleFrameInterval = 0;
    state.firstTouched = false;
    state.isClear = false;
}

void IdlePulse(const Ref<SceneObject>& brush, float scale, float seconds) {
    Tween::Scale(brush, scale, seconds).Eased(Ease::InQuad).PingPong(Tween::FOREVER);
}

void Rock(const Ref<SceneObject>& brush, float degrees, float swingSeconds) {
    // The endless pulse would otherwise go on changing the scale during the swing.
    Tween::CancelOn(brush);
    brush->SetLocalScale({1, 1, 1});
    brush->SetLocalEuler({0, 0, -degrees});
    Tween::RotateLocalZ(brush, degrees, swingSeconds).Eased(Ease::InOutQuad).PingPong(Tween::FOREVER);
}

void Straighten(const Ref<SceneObject>& brush) {
    Tween::CancelOn(brush);
    brush->SetLocalScale({1, 1, 1});
    brush->SetLocalEuler({0, 0, 0});
}

Vec3 WorldPoint(Vec2 screen) {
    return Camera::Main()->ScreenToWorld({screen, 0});
}

void Follow(const Ref<SceneObject>& holder, Vec2 screen) {
    holder->SetPosition(WorldPoint(screen).WithZ(holder->Position().z));
}

bool DustDue(CoverBrushState& state, int interval) {
    // The old count is compared, so an interval of 10 gives dust on every twelfth call.
    if (state.particleFrameInterval++ <= interval)
        return false;
    state.particleFrameInterval = 0;
    return true;
}

void Paint(const Painter::Brush& brush, Vec2 screen) {
    for (const Hit3D& hit : Physics3D::RaycastAll(Camera::Main()->ScreenRay(screen)))
        for (const Ref<Painter::InkCanvas>& canvas : hit.collider->Owner()->GetAll<Painter::InkCanvas>())
            canvas->Paint(brush, hit);
}

std::optional<float> CheckDue(CoverBrushState& state, int interval) {
    // The new count is compared, so an interval of 30 measures on every 31st call.
    if (++state.frameCount <= interval)
        return std::nullopt;
    state.frameCount = 0;
    return Painter::TexturePixelData::GetAverageAlpha(state.alphaCheckRenderTexture) / state.originalAlpha;
}

}
