#pragma once

#include "games/cooking/taco/taco_scene_manager.h"
#include "tests/support/play/play.h"

namespace Quorbel::Cooking::TacoHands {

/// What a child does next on one page of the taco. It is called over and over while that page's step lasts, and
/// should make one useful gesture, or wait a little, each time.
using Hand = void (*)(Testing::Play& play, const Ref<TacoSceneManager>& game);

/// Each page's hands register themselves; the taco's player calls those of the step shown.
bool Register(TacoStepType step, Hand hand);

/// The page of the step shown now.
Ref<SceneObject> CurrentPage(const Ref<TacoSceneManager>& game);
/// The one component of its kind on the page shown now, or none.
template <class T>
Ref<T> OnPage(const Ref<TacoSceneManager>& game) {
    const Ref<SceneObject> page = CurrentPage(game);
    return page ? page->GetInChildren<T>(Hidden::Include) : nullptr;
}
/// Presses the check button when it is shown; false when it is not.
bool PressCheck(Testing::Play& play, const Ref<TacoSceneManager>& game);
/// Points that go `turns` times round an ellipse on the screen, from its right.
List<Testing::Aim> Round(Vec2 middle, Vec2 radii, int turns);

}

#define TACO_HAND(step) QUORBEL_TACO_HAND_AT(__LINE__, step)
#define QUORBEL_TACO_HAND_AT(line, step) QUORBEL_TACO_HAND_NAMED(line, step)
#define QUORBEL_TACO_HAND_NAMED(line, step)                                                                            \
    static void TacoHand##line(::Quorbel::Testing::Play& play, const ::Quorbel::Ref<TacoSceneManager>& game);          \
    static const bool tacoHand##line = ::Quorbel::Cooking::TacoHands::Register(step, TacoHand##line);                  \
    static void TacoHand##line(::Quorbel::Testing::Play& play, const ::Quorbel::Ref<TacoSceneManager>& game)
