/*
 * Keeps a value within its limits and shows it through the handle and the fill. Presses and drags
 * turn the pointer's place on the track into a value for SetValue, which notifies; SetValueQuietly
 * does the limiting and the showing without an event.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"

#include <cmath>

namespace Quorbel {
namespace {

void AnchorAlong(UiRect& rect, int axis, float from, float to) {
    Vec2 min = rect.AnchorMin();
    Vec2 max = rect.AnchorMax();
    min[axis] = from;
    max[axis] = to;
    rect.SetAnchors(min, max);
}

}

void Slider::SetValue(float value) {
    const float before = m_value;
    SetValueQuietly(value);
    // Compared after rounding and limiting, so a drag within one step or beyond an end stays
    // silent.
    if (m_value != before)
        onValueChanged.Invoke(m_value);
}

void Slider::SetValueQuietly(float value) {
    // A value that is not a number becomes the minimum, because fmax ignores it.
    m_value = std::fmin(std::fmax(wholeNumbers ? std::round(value) : value, minValue), maxValue);
    // `vertical` serves as the axis index, 0 for x and 1 for y.
    if (handle)
        AnchorAlong(*handle, vertical, Share(), Share());
    if (!fill)
        return;
    if (const Ref<Image> image = fill->Owner()->Get<Image>(); image && image->fillMethod != FillMethod::None)
        image->SetFillAmount(Share());
    else
        AnchorAlong(*fill, vertical, 0, Share());
}

float Slider::Share() const {
    return maxValue > minValue ? Math::Clamp01((m_value - minValue) / (maxValue - minValue)) : 0;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable())
        return;
    const Ref<UiRect> moving = handle ? handle : fill;
    // The handle's anchors are shares of its parent, so the pointer is measured there too.
    const Ref<UiRect> track = UiRect::Of(moving && moving->Owner()->Parent() ? moving->Owner()->Parent() : Owner());
    const Rect area = track->LocalRect();
    if (const auto point = track->ScreenToLocal(event.position); point && area.Size()[vertical] > 0)
        SetValue(minValue + (maxValue - minValue) * (*point - area.Min())[vertical] / area.Size()[vertical]);
}

void Slider::OnEnable() {
    SetValueQuietly(m_value);
}

}
