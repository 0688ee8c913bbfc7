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

/// Switches on or off with each click.
class Toggle : public Control {
public:
    Ref<Graphic> mark; ///< Optional: enabled while the toggle is on.
    Event<bool> onValueChanged;

    bool IsOn() const { return m_isOn; }
    /// Raises `onValueChanged` when that is a change.
    void SetOn(bool on);
    void SetOnQuietly(bool on);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    bool m_isOn = false;

public:
    CONTENT_FIELDS(Toggle, mark, onValueChanged, m_isOn)
};

}
