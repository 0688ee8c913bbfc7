#include "framework/props/camera_props.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "framework/util/html_color.h"

namespace Quorbel {

void CameraController::OnFrame() {
    constexpr float AXIS_A_NOTCH = 0.1f;
    const float size = mainCamera->orthographicSize - Input::Wheel().y * AXIS_A_NOTCH * zoomSpeed;
    mainCamera->orthographicSize = Math::Clamp(size, minOrthographicSize, maxOrthographicSize);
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
