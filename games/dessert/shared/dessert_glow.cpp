/*
 * Runs the glow hints that wander over a game's choices, and clears away tutorials, hint fingers
 * and scroll sounds. The routines write through pointers to the caller's state, so that state has
 * to outlive them.
 */
#include "games/dessert/shared/dessert_glow.h"

namespace Quorbel::Dessert {

// Endless, so it runs until its owner stops it. `choices` must not exceed the number of glows, as
// the drawn number indexes the list.
Routine DessertGlow::CorWander(List<Ref<Animator>> glows, int choices, std::function<bool(int)> usable, int* current,
                               float seconds) {
    while (true) {
        const int index = Random::Int(0, choices);
        // With 1 as the current glow, a draw of 1 is refused and a draw of 2 is taken if usable.
        // Waiting a frame after a refusal keeps the game running when no other choice is usable.
        if (index == *current || !usable(index)) {
            co_await NextFrame();
            continue;
        }
        *current = index;
        const Ref<Animator> glow = glows[index];
        glow->SetEnabled(true);
        glow->Rebind();
        glow->Play(STATE, 0);
        co_await Seconds(seconds);
        glow->SetEnabled(false);
    }
}

bool DessertGlow::ShowsPressed(const Ref<Image>& image) {
    const Ref<Sprite> picture = image ? image->sprite : nullptr;
    // True for any sprite whose name contains "press" in lower case; a missing image or sprite
    // counts as not pressed.
    return picture && picture->name.find("press") != std::string::npos;
}

void DessertGlow::PlayScrollSoundOnce(Component& owner, bool& playing, std::function<void()> ring) {
    // Calls made while the flag is set are dropped, not queued.
    if (!playing)
        owner.StartRoutine(CorScrollSound(&playing, std::move(ring)));
}

void DessertGlow::HideTutorial(const char* tutorial) {
    if (const auto shown = Scenes::Find(tutorial))
        shown->SetActive(false);
    if (const auto hint = Scenes::Find("tutorial_hint")) {
        hint->SetActive(false);
        if (const auto canvas = Scenes::Find("HintCanvan"))
            canvas->SetActive(false);
    }
}

void DessertGlow::HideHint(const Ref<SceneObject>& obj) {
    // `obj` is hidden only if the hint is found.
    if (const auto hint = Scenes::Find("tutorial_hint")) {
        hint->SetActive(false);
        obj->SetActive(false);
    }
}

void DessertGlow::StopScrollHint(const Ref<Animator>& scroll, const Ref<SceneObject>& finger,
                                 const Ref<SceneObject>& button) {
    if (scroll)
        scroll->SetEnabled(false);
    for (const auto& part : {finger, button}) {
        if (part)
            part->SetActive(false);
    }
}

Routine DessertGlow::CorScrollSound(bool* playing, std::function<void()> ring) {
    *playing = true;
    ring();
    co_await Seconds(SCROLL_SOUND_SECONDS);
    *playing = false;
}

}
