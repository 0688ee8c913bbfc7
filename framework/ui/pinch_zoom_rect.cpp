#include "framework/ui/pinch_zoom_rect.h"

#include "engine/core/settings.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "framework/touch/touch_input.h"
#include "framework/util/ui_util.h"

#include <cmath>

namespace Quorbel {
namespace {

/// The place and the scale that the picture settles at.
constexpr Vec3 REST = Vec3::ONE;

}

void PinchZoomBase::OnCreate() {
    rectTransform = UiRect::Of(this);
    GetInParents<CanvasScaler>()->scaling = CanvasScaling::ConstantPixels;
    rectTransform->SetPivot(Align::CENTER);
    rectTransform->SetAnchors(Align::BOTTOM_LEFT, Align::TOP_RIGHT);
    rectTransform->SetSizeDelta(Vec2::ZERO);
}

void PinchZoomBase::OnFrame() {
    if (!isActive)
        return;
    const List<Touch> touches = Touches();
    if (touches.Count() != 2) {
        Zooming() = false;
        return;
    }
    const auto onPicture = [this](const Touch& touch) {
        return rectTransform->ContainsScreenPoint(touch.position, Camera::Main());
    };
    if (!touches.All(onPicture))
        return;
    Zooming() = true;
    Pinch(touches[0], touches[1]);
}

void PinchZoomBase::Pinch(const Touch& first, const Touch& second) {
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

void PinchZoomBase::OnLateFrame() {
    if (!isActive)
        return;
    if (rectTransform->Pivot() != Align::CENTER)
        UIUtil::SetPivot(rectTransform, Align::CENTER);
    if (!Zooming())
        Settle();
    targetRect->SetLocalPosition(LocalPosition());
    targetRect->SetLocalScale(LocalScale());
}

void PinchZoomBase::Settle() {
    const Vec3 scale = LocalScale();
    const bool nearRest = Vec2::Distance(scale, REST) < autoScaleSensitivity &&
                          Vec2::Distance(LocalPosition(), REST) < rectTransform->Width() * autoPositionSensitivity;
    if (scale.x == 1 || (scale.x > 1 && !nearRest)) {
        // Only fingers on the picture can move it, and a child paints all of it: so a picture that fits on the screen
        // comes back until it is whole there, and a larger one until it covers the screen, on each axis.
        const Rect shown = targetRect->ScreenRect();
        const Vec2 screen = Screen::Size();
        Vec2 shift;
        for (const int axis : {0, 1}) {
            const float intoView = -shown.Min()[axis], keepingEnd = screen[axis] - shown.Max()[axis];
            shift[axis] = Math::Clamp(0.0f, Math::Min(intoView, keepingEnd), Math::Max(intoView, keepingEnd));
        }
        // A hundredth of a pixel is there already, and glides are finished from half a pixel on.
        if (const float away = Math::Max(std::abs(shift.x), std::abs(shift.y)); away > 0.01f) {
            const Vec2 place = LocalPosition(), inReach = place + shift / Canvas::Of(Owner())->ScaleFactor();
            SetLocalPosition(away > 0.5f ? Vec2::Lerp(place, inReach, autoSpeed) : inReach);
        }
        return;
    }
    const bool arrived = Math::Approximately(scale.x, 1);
    SetLocalPosition(arrived ? REST : Vec3::Lerp(LocalPosition(), REST, autoSpeed));
    SetLocalScale(arrived ? REST : Vec3::Lerp(scale, REST, autoSpeed));
}

List<Touch> PinchZoomRect::Touches() const {
    return InteractiveCore::Utils::Input::touches();
}

}
