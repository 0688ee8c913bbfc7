#pragma once

#include "engine/ui/control.h"
#include "engine/ui/ui_rect.h"

namespace Quorbel {

/// A number shown as a bar. While it is interactable, a finger sets it.
class Slider : public Control, public DragHandler {
public:
    Slider() { pressedScale = 1; }

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool vertical = false; ///< Grows upwards in place of to the right.
    /// Optional. An image with a fill method is filled; anything else is anchored over that share of its parent.
    Ref<UiRect> fill;
    Ref<UiRect> handle; ///< Optional: anchored at that share of its parent.
    Event<float> onValueChanged;

    float Value() const { return m_value; }
    /// Clamped to the range. Raises `onValueChanged` when that is a change.
    void SetValue(float value);
    void SetValueQuietly(float value);
    /// 0 at the least value to 1 at the greatest.
    float Share() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool TakesDrags() const override { return IsInteractable(); }

protected:
    void OnEnable() override;

private:
    float m_value = 0;

public:
    CONTENT_FIELDS(Slider, minValue, maxValue, wholeNumbers, vertical, fill, handle, onValueChanged, m_value)
};

}
