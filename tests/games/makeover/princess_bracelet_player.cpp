/*
 * Plays the bracelet game by dragging jewels that are still wanted onto the bracelet until the
 * play ends.
 */
#include "games/makeover/princess/princess_bracelet_game.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using namespace PrincessBracelet;

namespace {

/// The bracelet that takes the jewels now: the last one shown.
Ref<SceneObject> ShownBracelet(const PrincessBraceletGame& game) {
    Ref<SceneObject> shown;
    // The loop runs on after a hit, so the last active child wins; with none active the result is
    // null and the caller drags nothing.
    for (const Ref<SceneObject>& bracelet : game.gameStpes[2]->Child(1)->Children()) {
        if (bracelet->IsActive())
            shown = bracelet;
    }
    return shown;
}

}

PLAYER("lb_princess_bracelet", Outcome::Success) {
    const auto game = play.The<PrincessBraceletGame>();
    bool shot = false;
    while (!play.Ended()) {
        const Ref<SceneObject> bracelet = ShownBracelet(*game);
        const List<int> wanted = game->selectedCorrectIndexListForProcess;
        const auto jewel = play.FirstTouchable<PrincessBraceletTouchSystem>(
            [&](const Ref<PrincessBraceletTouchSystem>& it) { return wanted.Contains(it->correctIndex); });
        if (bracelet && jewel && !game->doubleCheckPrevent) {
            // The exchange returns the old value, so the shot is taken once, before the first
            // drag.
            if (!std::exchange(shot, true))
                play.Shot("board");
            play.Drag(jewel, bracelet);
        }
        play.Wait(0.3f);
    }
}

}
