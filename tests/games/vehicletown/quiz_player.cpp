/*
 * Solves the garage quiz by looking at its state on every turn and tapping only when the shadow is
 * fully visible and no car is moving. Turns that find nothing to tap just wait.
 */
#include "games/vehicletown/quiz/quiz_scene.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using namespace VehicleTown::GarageQuiz;

/// Waits for the shadow on the shutter, then taps the button of the vehicle that casts it.
PLAYER("lb_motorvale_quiz", Outcome::Success) {
    while (!play.Ended()) {
        const Ref<QuizSceneManager> manager = *QuizSceneManager::Instance;
        const Ref<QuizSceneActiveObj> round = manager ? manager->curActiveObj : Ref<QuizSceneActiveObj>();
        // A shadow still fading in has an alpha below 1 and does not count as shown.
        const bool shadowShown = round && round->shadowObj && round->shadowObj->IsActive() &&
                                 round->shadowObj->Get<SpriteRenderer>()->color.a >= 1;
        if (shadowShown && !*QuizSceneActiveObj::smallCarMove) {
            // The parent check keeps out buttons that belong to another round.
            const auto right = play.FirstTouchable<QuizSceneButton>([&](const Ref<QuizSceneButton>& button) {
                return button->isCorrect && !button->Answered() && button->Owner()->Parent() == round->Owner();
            });
            if (right) {
                if (manager->gameIdx == 1)
                    play.Shot("shadow");
                play.Tap(right);
            }
        }
        play.Wait(0.3f);
    }
}

}
