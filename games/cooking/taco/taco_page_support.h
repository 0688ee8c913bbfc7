#pragma once

#include "games/cooking/shared/finger_hints.h"
#include "games/cooking/taco/taco_flow.h"

/// What the taco's pages reach often: the running flow, the finger, and objects that content may leave out.
namespace Quorbel::Cooking::TacoPage {

inline Ref<TacoBaseGameManager> Game() {
    return *TacoBaseGameManager::Instance;
}

/// The finger stops, and comes back by itself after a still while.
inline void PauseHint() {
    if (PastaTutorial::Instance)
        PastaTutorial::Instance->StopTutorial(false);
}

/// The finger stops, and forgets its hint.
inline void EndHint() {
    if (PastaTutorial::Instance)
        PastaTutorial::Instance->StopTutorial(true);
}

inline void Show(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

/// Shows an effect's animator and fires one of its triggers.
inline void Trigger(const Ref<Animator>& animator, const std::string& trigger) {
    if (!animator)
        return;
    animator->Owner()->SetActive(true);
    animator->SetTrigger(trigger);
}

}
