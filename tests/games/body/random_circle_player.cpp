/*
 * Plays the circle game to its end by polling the manager's state: it taps the wheel when Ready
 * and the right card at AnswerTime, and takes pictures of the results as they show.
 */
#include "games/body/random_circle/mybody_random_circle_framework.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using namespace MyBody;

/// The card of the round's target that is on the tray; absent while there is none.
Ref<SceneObject> RightCard(const RandomCircleBoardManager& manager) {
    const int target = manager.nTargetBoardIndex;
    if (target < 0)
        return nullptr;
    for (const auto& card : {manager.lstAnswerObjsL[target], manager.lstAnswerObjsR[target]}) {
        if (card->IsActive())
            return card;
    }
    return nullptr;
}

PLAYER("lb_randomcircle", Outcome::Success) {
    const auto manager = play.The<RandomCircleBoardManager>();
    int shown = 0;
    while (!play.Ended()) {
        const bool showing = manager->lstAnswerResults.Any([](const auto& result) { return result->IsActive(); });
        // With ROUNDS at 3, a gameCount of 3 allows one picture in total and 2 allows two, so a
        // result that stays up over several passes is not shot again.
        if (showing && shown < RandomCircleBoardManager::ROUNDS - manager->gameCount + 1) {
            play.Wait(1.5f);
            play.Shot(Format("result {}", ++shown));
        }
        // The wheel is Ready under the ending too, so the count keeps the player from tapping on.
        if (manager->sceneState == SceneState::Ready && manager->gameCount > 0) {
            play.Tap(manager->circleBoard);
        } else if (manager->sceneState == SceneState::AnswerTime) {
            if (const auto card = RightCard(*manager)) {
                play.Wait(0.3f);
                play.Tap(card);
            }
        }
        play.Wait(0.3f);
    }
}

}
