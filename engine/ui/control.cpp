/*
 * Works out how a control looks while it is pressed, locked or springing back. ShowPressed records
 * just a starting depth and time, and Depth derives the present state from them whenever the look
 * is read, so no update step is needed.
 */
#include "engine/ui/control.h"

#include "engine/core/rest.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/lookup.h"

namespace Quorbel {
namespace {

constexpr float PRESS_SECONDS = 0.05f;
constexpr float RELEASE_SECONDS = 0.12f;

/// As Time::Unscaled, which a control, read in every picture, does not count as work.
float UnscaledNow() {
    return static_cast<float>(Rest::FrameCount()) * Time::FRAME_SECONDS;
}

}

bool Control::IsInteractable() const {
    for (Ref<SceneObject> object = Owner(); interactable && object; object = object->Parent())
        if (const auto group = EnabledOn<CanvasGroup>(*object); group && !group->interactable)
            return false;
    return interactable;
}

ControlLook Control::Look() const {
    if (!IsInteractable())
        return ControlLook::Locked;
    return m_shownPressed ? ControlLook::Pressed : ControlLook::Normal;
}

void Control::ShowPressedAtOnce(bool pressed) {
    m_shownPressed = pressed;
    // Already at its end, so the clamp in Depth holds it there whatever `m_startTime` says.
    m_startDepth = pressed ? 1 : 0;
}

Color Control::LookTint() const {
    return IsInteractable() ? Color::Lerp({1, 1, 1, 1}, pressedTint, Depth()) : lockedTint;
}

float Control::LookScale() const {
    return 1 + (pressedScale - 1) * Depth();
}

void Control::OnPointerDown(const PointerEvent&) {
    ++m_presses;
    // A locked control still counts the finger, so that the lift finds its match.
    ShowPressed(IsInteractable());
}

void Control::OnPointerUp(const PointerEvent&) {
    // With two fingers down it springs back when the second lifts. A lift after OnDisable has
    // reset the count is ignored.
    if (m_presses > 0 && --m_presses == 0)
        ShowPressed(false);
}

void Control::OnDisable() {
    m_presses = 0;
    ShowPressedAtOnce(false);
}

float Control::Depth() const {
    const float elapsed = UnscaledNow() - m_startTime;
    // Released from 1, it is at 1 - 0.06 / 0.12 = 0.5 after 0.06 seconds.
    const float depth = Math::Clamp01(m_startDepth + elapsed / (m_shownPressed ? PRESS_SECONDS : -RELEASE_SECONDS));
    if (depth != (m_shownPressed ? 1.0f : 0.0f))
        Rest::Busy(); // Still on its way down or back.
    return depth;
}

void Control::ShowPressed(bool pressed) {
    // Even the shortest tap is seen to spring back from all the way down.
    m_startDepth = m_shownPressed ? 1 : Depth();
    // Set after Depth has been read above, which still needs the old time and direction.
    m_startTime = UnscaledNow();
    m_shownPressed = pressed;
}

}
