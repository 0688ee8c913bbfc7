/*
 * Answers a tap with sound and animation, then closes canInteractive until a timer reopens it. The
 * flag gates taps alone, so a held object goes on following the finger during the cool-down.
 */
#include "framework/touch/tap_interactive.h"

#include "engine/scene/scene_object.h"

namespace Quorbel {

void TapInteractive::TouchBegenEvent() {
    if (!canInteractive)
        return;
    if (tapSound)
        DoSound();
    if (anim)
        DoAnim();
    InteractiveBen();
}

void TapInteractive::TouchMovedEvent() {
    SetPosition(FingerPosition());
}

void TapInteractive::DoAnim() {
    if (!animName.empty())
        anim->SetTrigger(animName);
}

void TapInteractive::InteractiveBen() {
    canInteractive = false;
    StartRoutine(corInteractiveTimer());
}

Routine TapInteractive::corInteractiveTimer() {
    co_await Seconds(touchBenTime);
    canInteractive = true;
}

}
