#pragma once

#include "engine/ui/pointers.h"

namespace Quorbel {

enum class ControlLook { Normal, Pressed, Locked };

/// The base of buttons, toggles and sliders. Its look tints and squeezes all that is drawn on and below its object,
/// and leaves their colours and transforms as they are.
class Control : public EngineComponent, public PressHandler, public HoverHandler {
public:
    bool interactable = true;
    Color pressedTint = {0.86f, 0.86f, 0.86f, 1};
    Color lockedTint = {0.78f, 0.78f, 0.78f, 0.6f};
    float pressedScale = 0.9f;
    CONTENT_FIELDS(Control, interactable, pressedTint, lockedTint, pressedScale)

    /// False also under a canvas group that is not interactable.
    bool IsInteractable() const;
    /// Whether a finger that came down on it is still down.
    bool IsPressed() const { return m_presses > 0; }
    ControlLook Look() const;
    /// Shows it pressed or not without the usual easing, until the next press or release.
    void ShowPressedAtOnce(bool pressed);

    /// What the look does to the drawing just now.
    Color LookTint() const;
    float LookScale() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    /// 0 at rest to 1 fully pressed.
    float Depth() const;
    void ShowPressed(bool pressed);

    int m_presses = 0;
    bool m_shownPressed = false;
    float m_startDepth = 0;
    float m_startTime = 0;
};

}
