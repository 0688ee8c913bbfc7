#pragma once

#include "engine/ui/control.h"
#include "engine/ui/graphic.h"

namespace Quorbel {

/// Is clicked by a finger that comes down and lifts on a graphic on or below its object.
class Button : public Control {
public:
    Event<> onClick;
    CONTENT_FIELDS(Button, onClick)

    void OnPointerClick(const PointerEvent& event) override;
};

class ToggleGroup;

/// Switches on or off with each click.
class Toggle : public Control {
public:
    Ref<Graphic> mark;      ///< Optional: enabled while the toggle is on.
    Ref<ToggleGroup> group; ///< Optional: the others in it turn off as this one turns on.
    Event<bool> onValueChanged;

    bool IsOn() const { return m_isOn; }
    /// Raises `onValueChanged` when that is a change.
    void SetOn(bool on);
    void SetOnQuietly(bool on);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_isOn = false;

public:
    CONTENT_FIELDS(Toggle, mark, group, onValueChanged, m_isOn)
};

/// Keeps at most one of the enabled toggles that name it on, as tabs do.
class ToggleGroup : public EngineComponent {
public:
    bool allowSwitchOff = false; ///< Whether a click may turn off the one that is on, leaving none.
    CONTENT_FIELDS(ToggleGroup, allowSwitchOff)

    /// The enabled toggles that name it and are on, in the order they were enabled.
    List<Ref<Toggle>> ActiveToggles() const;
    bool AnyTogglesOn() const { return ActiveToggles().Count() > 0; }
    /// Turns them all off, whatever `allowSwitchOff` says.
    void SetAllTogglesOff();

private:
    friend class Toggle;

    /// Turns the others off, each with its event.
    void TurnedOn(Toggle& toggle);
};

}
