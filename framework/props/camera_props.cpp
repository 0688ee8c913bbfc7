#include "framework/props/camera_props.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "framework/util/html_color.h"

#include <cmath>

namespace Quorbel {

void CameraKeepsWidth::OnResolutionChanged() {
    const Ref<Camera> camera = Get<Camera>();
    if (camera->orthographic) {
        camera->orthographicSize = Math::Max(halfHeight, halfWidth / camera->Aspect());
        return;
    }
    if (fieldOfView <= 0)
        fieldOfView = camera->fieldOfView;
    const float wide = std::tan(fieldOfView * Math::DEG_TO_RAD / 2);
    const float needed = wide * halfWidth / halfHeight / camera->Aspect();
    camera->fieldOfView = 2 * std::atan(Math::Max(wide, needed)) * Math::RAD_TO_DEG;
}

void CameraController::OnFrame() {
    constexpr float AXIS_A_NOTCH = 0.1f;
    const float size = mainCamera->orthographicSize - Input::Wheel().y * AXIS_A_NOTCH * zoomSpeed;
    mainCamera->orthographicSize = Math::Clamp(size, minOrthographicSize, maxOrthographicSize);
}

void BackdropBeyondSides::Fit() {
    const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>();
    const Ref<Camera> camera = Camera::Main();
    if (!renderer || !renderer->sprite || !camera || std::abs(renderer->sprite->pivot.x - 0.5f) > 1e-3f)
        return;
    // The view's edges at the picture's depth, in the picture's own units.
    const float depth = camera->WorldToViewport(Position()).z;
    const auto seen = [&](Vec2 viewport) { return Vec2(Owner()->ToLocal(camera->ViewportToWorld({viewport, depth}))); };
    const Vec2 size = renderer->sprite->Size();
    if (!m_restScale)
        m_restScale = Owner()->LocalScale();
    if (m_restScale->y == 0)
        return;
    // Measured as if at rest. Over every camera, a canvas's units are the screen's pixels, and what the camera sees
    // says nothing of them. Only a picture grown here is let shrink back: a game may scale its backdrop too.
    const float grown = Owner()->LocalScale().y / m_restScale->y;
    const float top = seen({0.5f, 1}).y * grown, bottom = seen({0.5f, 0}).y * grown;
    const Ref<Canvas> canvas = Canvas::Of(Owner());
    const bool taller = std::abs(top - bottom) > size.y * 1.001f && !(canvas && canvas->IsOverlay());
    const float cover = taller ? std::max(std::abs(top), std::abs(bottom)) / (size.y / 2) : 1;
    if ((taller || m_cover != 1) && std::abs(cover - grown) > 1e-4f)
        Owner()->SetLocalScale(*m_restScale * cover);
    m_cover = cover;
    const float left = seen({0, 0.5f}).x;
    const float right = seen({1, 0.5f}).x;
    const bool beyond = std::min(left, right) < -size.x / 2 || std::max(left, right) > size.x / 2;
    // Three pictures side by side, the middle one where the one picture lies.
    renderer->fit = beyond ? SpriteFit::Tiled : SpriteFit::Stretched;
    renderer->size = beyond ? Vec2{3 * size.x, size.y} : Vec2{1, 1};
}

void UICameraColorDetector::DecteCameraColor() {
    const Ref<SceneObject> named = Scenes::FindWithTag("BGColorCode");
    if (!named) {
        Log::Info("[Exception] can't find color code obj");
        Camera::Main()->backgroundColor = Color::BLACK;
        return;
    }
    const std::string code = "#" + named->name;
    Get<Camera>()->backgroundColor = ParseHtmlColor(code).value_or(Color::BLACK);
    Log::Info("change camera color form code obj : " + code);
}

}
