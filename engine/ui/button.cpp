#include "engine/ui/button.h"

namespace Quorbel {

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable())
        onClick.Invoke();
}

void Toggle::SetOn(bool on) {
    if (on == m_isOn)
        return;
    SetOnQuietly(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetOnQuietly(bool on) {
    m_isOn = on;
    if (mark)
        mark->SetEnabled(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable())
        SetOn(!m_isOn);
}

void Toggle::OnEnable() {
    SetOnQuietly(m_isOn);
}

}
