/*
 * Narrows each dispatcher to its own family of pieces, so a piece reads the finger position kept
 * by the dispatcher that found it. The jigsaw's also passes on a touch's beginning only when
 * HeldBy accepts it.
 */
#include "games/puzzle/shared/puzzle_touch.h"

#include "engine/core/log.h"

namespace Quorbel {

void PuzzleTouchHelper::TouchBeginAction(const Touch& touch) {
    if (HeldBy(touch))
        FirstTouchDispatcher::TouchBeginAction(touch);
    else
        Log::Info("Pass");
}

Ref<TapInteractive> PuzzleTouchHelper::TouchableOn(const Ref<SceneObject>& object) const {
    return object->Get<QBPuzzleBaseInteractive>();
}

Ref<TapInteractive> TollivexPuzzleFramework::TouchableOn(const Ref<SceneObject>& object) const {
    return object->Get<TollivexBaseInterative>();
}

void TollivexBaseInterative::DoSound() {
    Log::Info("DoSound");
}

}
