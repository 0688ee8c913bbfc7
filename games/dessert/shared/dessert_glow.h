#pragma once

#include "framework/framework.h"

#include <functional>

namespace Quorbel::Dessert {

/// The hints that the dessert steps share: a glow that wanders over a row of buttons, and a shelf's scroll sound that
/// rings at most once in a while.
struct DessertGlow {
    static constexpr const char* STATE = "02_glow";
    static constexpr float SCROLL_SOUND_SECONDS = 2.85f;

    /// Each round draws a button of `choices`, lights its glow for `seconds` and draws again. A draw of the button lit
    /// last, or of one that `usable` refuses, waits a frame, so that a row with nothing left to light cannot hold the
    /// frame up. `current` is where the owner keeps the button lit last, which two rows may share.
    static Routine CorWander(List<Ref<Animator>> glows, int choices, std::function<bool(int)> usable, int* current,
                             float seconds);
    /// Whether a shelf item shows its pressed picture, which it takes once chosen.
    static bool ShowsPressed(const Ref<Image>& image);

    /// Rings the sound unless it rang less than SCROLL_SOUND_SECONDS ago; `playing` is the owner's flag for that.
    static void PlayScrollSoundOnce(Component& owner, bool& playing, std::function<void()> ring);

    /// Hides the step's tutorial of that name, and the hint finger with its canvas.
    static void HideTutorial(const char* tutorial);
    /// Hides the hint finger and, when it is there, `obj` with it.
    static void HideHint(const Ref<SceneObject>& obj);
    /// Stops a shelf's scroll hint: its animation, and its finger and button.
    static void StopScrollHint(const Ref<Animator>& scroll, const Ref<SceneObject>& finger,
                               const Ref<SceneObject>& button);

private:
    static Routine CorScrollSound(bool* playing, std::function<void()> ring);
};

}
