/*
 * Turns clicks into events and keeps the toggles of a group exclusive. A group stores no list: it
 * searches the roster of enabled toggles for those that name it. A toggle that turns on has its
 * group turn the others off through SetOn, which does not call the group again for a toggle
 * turning off.
 */
#include "engine/ui/button.h"

#include "engine/scene/roster.h"

namespace Quorbel {

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable())
        onClick.Invoke();
}

void Toggle::SetOn(bool on) {
    if (on == m_isOn)
        return;
    // The state changes first and the others turn off next, so listeners to this toggle's event
    // find the group settled.
    SetOnQuietly(on);
    if (on && group && IsEnabled())
        group->TurnedOn(*this);
    onValueChanged.Invoke(on);
}

void Toggle::SetOnQuietly(bool on) {
    m_isOn = on;
    if (mark)
        mark->SetEnabled(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable() || (m_isOn && group && !group->allowSwitchOff))
        return;
    SetOn(!m_isOn);
}

void Toggle::OnEnable() {
    Roster<Toggle>::Add(this);
    SetOnQuietly(m_isOn);
    // One that comes switched on wins over one that was on already.
    if (m_isOn && group)
        group->TurnedOn(*this);
}

void Toggle::OnDisable() {
    Control::OnDisable();
    Roster<Toggle>::Remove(this);
}

List<Ref<Toggle>> ToggleGroup::ActiveToggles() const {
    List<Ref<Toggle>> on;
    Roster<Toggle>::ForEach([&](Toggle& toggle) {
        if (toggle.group.Get() == this && toggle.IsOn())
            on.Add(&toggle);
    });
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    // ActiveToggles returns a list of its own, so listeners may change the roster during the loop.
    for (const Ref<Toggle>& toggle : ActiveToggles())
        toggle->SetOn(false);
}

void ToggleGroup::TurnedOn(Toggle& toggle) {
    for (const Ref<Toggle>& other : ActiveToggles())
        if (other.Get() != &toggle)
            other->SetOn(false);
}

}
