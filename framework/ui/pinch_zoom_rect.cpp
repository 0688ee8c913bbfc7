#include "framework/ui/pinch_zoom_rect.h"

#include "engine/core/settings.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "framework/touch/touch_input.h"
#include "framework/util/ui_util.h"

namespace Quorbel {
namespace {

using TouchInput = InteractiveCore::Utils::Input;

/// The place and the scale that the picture settles at.
constexpr Vec3 REST = Vec3::ONE;

}

void PinchZoomRect::OnCreate() {
    rectTransform = UiRect::Of(this);
    GetInParents<CanvasScaler>()->scaling = CanvasScaling::ConstantPixels;
    rectTransform->SetPivot(Align::CENTER);
    rectTransform->SetAnchors(Align::BOTTOM_LEFT, Align::TOP_RIGHT);
    rectTransform->SetSizeDelta(Vec2::ZERO);
}

void PinchZoomRect::OnFrame() {
    if (!isActive)
        return;
    if (TouchInput::touchCount() != 2) {
        isZooming = false;
        return;
    }
    const auto onPicture = [this](const Touch& touch) {
        return rectTransform->ContainsScreenPoint(touch.position, Camera::Main());
    };
    if (!TouchInput::touches().All(onPicture))
        return;
    isZooming = true;
    Pinch(TouchInput::GetTouch(0), TouchInput::GetTouch(1));
}

void PinchZoomRect::Pinch(const Touch& first, const Touch& second) {
    const Vec2 place = LocalPosition() + (first.delta + second.delta) / 2;
    SetLocalPosition(place);

    const Vec2 size = rectTransform->Size();
    const Vec2 shownSize = size * Vec2(LocalScale());
    const Vec2 spread = first.position - second.position;
    UIUtil::SetPivot(rectTransform, (place - (spread - Screen::Size()) / 2) / shownSize);

    const Vec2 change = first.delta - second.delta;
    const int axis = std::abs(change.x) > std::abs(change.y) ? 0 : 1;
    const float growth = std::abs(spread[axis]) - std::abs(spread[axis] - change[axis]);
    SetLocalScale(Math::Clamp((growth * 2 + shownSize[axis]) / size[axis], minScale, maxScale));
}

void PinchZoomRect::OnLateFrame() {
    if (!isActive)
        return;
    if (rectTransform->Pivot() != Align::CENTER)
        UIUtil::SetPivot(rectTransform, Align::CENTER);
    if (!*isZooming)
        Settle();
    targetRect->SetLocalPosition(LocalPosition());
    targetRect->SetLocalScale(LocalScale());
}

void PinchZoomRect::Settle() {
    const Vec3 scale = LocalScale();
    const bool nearRest = Vec2::Distance(scale, REST) < autoScaleSensitivity &&
                          Vec2::Distance(LocalPosition(), REST) < rectTransform->Width() * autoPositionSensitivity;
    if (scale.x == 1 || (scale.x > 1 && !nearRest))
        return;
    const bool arrived = Math::Approximately(scale.x, 1);
    SetLocalPosition(arrived ? REST : Vec3::Lerp(LocalPosition(), REST, autoSpeed));
    SetLocalScale(arrived ? REST : Vec3::Lerp(scale, REST, autoSpeed));
}

}
