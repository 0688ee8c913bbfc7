/*
 * Holds what the cupcake and juice games share: loading their data, the phases from intro to
 * ending, and the lookup of sounds and effect templates. The two constructors at the end fill in
 * m_copy, whose values make the shared code behave differently for each game. The phases do not
 * drive the play; the loop only waits until a game sets IsGameEnd, after which the outro clears
 * the last step and the ending is shown. The ending controller plays its star sounds through
 * whichever game is running.
 */
#include "games/dessert/shared/dessert_cake_juice_framework.h"

namespace Quorbel::Dessert {
namespace {

using Constant = DessertCommonConstant;

constexpr float ENDING_ANIMATION_SECONDS = 2;
constexpr float ENDING_WAIT_SECONDS = 5;

constexpr std::array<const char*, 8> ALL_EFFECTS = {Constant::FX_CIRCLE,
                                                    Constant::FX_CIRCLE_TWINKLE,
                                                    Constant::FX_CIRCLE_TWINKLE_2,
                                                    Constant::FX_FIREWORKS,
                                                    Constant::FX_FIREWORKS_ONE,
                                                    Constant::FX_TWISTER,
                                                    Constant::FX_UP_L,
                                                    Constant::FX_UP_R};

}

Task<> DessertCakeAndJuiceFramework::SetAddressableBundle() {
    m_dessertData = co_await LoadGameData<DessertScriptableObject>(DataKey::ByTopic().Released());
}

void DessertCakeAndJuiceFramework::InitGame() {
    StartNewGame();
}

Routine DessertCakeAndJuiceFramework::OnGameIntro() {
    co_await NextFrame();
}

Routine DessertCakeAndJuiceFramework::OnGameLoop() {
    // Polls once a frame; the steps advance in the game's own routines meanwhile.
    while (!IsGameEnd)
        co_await NextFrame();
}

Routine DessertCakeAndJuiceFramework::OnGameOutro() {
    // Set for the cupcake only, so the juice leaves both buttons as they are. Each is looked up by
    // name and skipped when absent.
    if (m_copy.hidesButtonsLast) {
        for (const char* name : {"hintBtn", "homeBtn"}) {
            if (const auto object = Scenes::Find(name))
                object->SetActive(false);
        }
    }
    co_await NextFrame();
    if (currentStepObj)
        currentStepObj->SetActive(false);
}

Routine DessertCakeAndJuiceFramework::OnGameEnding() {
    CountEnding();
    endingPrefab->SetActive(true);
    // The animated child differs by game, 0 for the cupcake and 1 for the juice, while child 2 is
    // shown for both. The prefab's order of children must therefore be kept.
    const auto animator = endingPrefab->Child(m_copy.endingChild)->Get<Animator>();
    // With an animator the ending appears after about seven seconds, two for the clip and five of
    // waiting; without one, child 2 stays untouched and only the five remain.
    if (animator) {
        animator->SetActive(true);
        animator->Play("gvt_ending_great");
        endingPrefab->Child(2)->SetActive(true);
        co_await Seconds(ENDING_ANIMATION_SECONDS);
    }
    co_await NextFrame();
    co_await Seconds(ENDING_WAIT_SECONDS);
    ShowEnding(true);
}

void DessertCakeAndJuiceFramework::PlayScrollSound() {
    PlayEffect("scroll", 1);
}

Ref<SoundClip> DessertCakeAndJuiceFramework::GetSound(const std::string& name) const {
    // Gives null both before the data is loaded and when it has no sound set, so a caller must be
    // ready for a missing clip.
    const auto sounds = m_dessertData ? m_dessertData->GetSoundData() : nullptr;
    return sounds ? sounds->GetSFXClip(name) : nullptr;
}

Ref<SoundClip> DessertCakeAndJuiceFramework::GetLocalSound(const std::string& name) const {
    const auto voices = m_dessertData ? m_dessertData->GetLocSoundData() : nullptr;
    return voices ? voices->GetLocAudioClip(name) : nullptr;
}

Ref<SceneObject> DessertCakeAndJuiceFramework::EffectTemplate(const std::string& name) const {
    // The game's own list is asked first, so the juice gets null for the fireworks even though the
    // table below has a place for them. Its list fills two entries only, and the null check keeps
    // the empty ones out of the string comparison.
    if (std::none_of(m_copy.effects.begin(), m_copy.effects.end(),
                     [&](const char* effect) { return effect && name == effect; }))
        return nullptr;
    // Must keep the order of ALL_EFFECTS, because the place of the name there picks the template
    // here. A new effect has to be added to both at the same position.
    const Ref<SceneObject> templates[] = {glitters_circle,
                                          glitters_circle_twinkle,
                                          glitters_circle_twinkle_2,
                                          glitters_fireworks,
                                          glitters_fireworks_one,
                                          glitters_twister,
                                          glitters_up_L,
                                          glitters_up_R};
    for (std::size_t i = 0; i < ALL_EFFECTS.size(); ++i) {
        if (name == ALL_EFFECTS[i])
            return templates[i];
    }
    return nullptr;
}

Ref<DessertCakeAndJuiceFramework> DessertCakeAndJuiceFramework::Running() {
    // The cupcake is asked first; without it the result is the juice's instance, which is null
    // when neither game runs, so callers check it.
    if (const Ref<DessertCupCakeGameFramework> cupcake = DessertCupCakeGameFramework::instance)
        return cupcake;
    return Ref<DessertJuiceGameFramework>(DessertJuiceGameFramework::instance);
}

DessertCupCakeGameFramework::DessertCupCakeGameFramework()
    : DessertCakeAndJuiceFramework(
          {.steps = {.firstTransitionStep = 1,
                     .destroysLeftSteps = false,
                     .hidesHintFinger = true,
                     .ringsEffects = true,
                     .decoVoices = {"08.juice_cool", "08.juice_sweet", "08.juice_tasty", "08.juice_yay",
                                    "08.juice_yummy", "09.cupcake_good job", "09.cupcake_well done"},
                     .endingVoices = {"09.cupcake_delicious cupcake", "09.cupcake_well done",
                                      "09.cupcake_wow amazing"}},
           .endingChild = 0,
           .hidesButtonsLast = true,
           .effects = ALL_EFFECTS}) {}

// Unlike the cupcake, the juice does not set hidesHintFinger; its manager hides the finger itself
// when decoration begins. The voices and the ending child are its own as well.
DessertJuiceGameFramework::DessertJuiceGameFramework()
    : DessertCakeAndJuiceFramework(
          {.steps = {.firstTransitionStep = 1,
                     .destroysLeftSteps = false,
                     .hidesHintFinger = false,
                     .ringsEffects = true,
                     .decoVoices = {"08.juice_adorable", "08.juice_awesome", "08.juice_fantastic",
                                    "08.juice_so colorful", "08.juice_so cute", "08.juice_so unique",
                                    "08.juice_sparkling"},
                     .endingVoices = {"08.juice_pop pop juicy", "08.juice_such an icy", "08.juice_wow looks yummy"}},
           .endingChild = 1,
           .hidesButtonsLast = false,
           // The juice has templates of the two circles alone.
           .effects = {Constant::FX_CIRCLE, Constant::FX_CIRCLE_TWINKLE}}) {}

// Can sound many times, once for each call, until PlayLastStarSound sets playedSound; from then on
// both methods stay silent.
void CakeAndJuiceEndingController::PlayStarSound() {
    // The sounds come from whichever of the two games is running, the cupcake as well as the juice.
    if (const auto game = DessertCakeAndJuiceFramework::Running(); game && !playedSound)
        game->PlayEffect("star", 1);
}

void CakeAndJuiceEndingController::PlayLastStarSound() {
    if (playedSound)
        return;
    // Set before the running game is looked up, so the one chance is used up even when no game is
    // there to play the sound.
    playedSound = true;
    if (const auto game = DessertCakeAndJuiceFramework::Running())
        game->PlayEffect("last star", 1);
}

}
