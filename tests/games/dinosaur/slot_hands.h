#pragma once

#include "games/dinosaur/slot/game_slot.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

/// The pictures not matched yet: a matched one's result has come out onto the board.
inline List<int> Unmatched(const Ref<Fossara::Game::Slot::GameSlot>& game) {
    List<int> unmatched;
    for (int i = 0; i < game->matchResults.Count(); ++i)
        if (!game->matchResults[i]->Owner()->IsActiveSelf())
            unmatched.Add(i);
    return unmatched;
}

/// Drags one reel by at most one picture towards `index`, and holds still before letting go, so that it hardly glides.
inline void Nudge(Play& play, const Ref<Fossara::Game::Slot::SlotController>& reel, int index) {
    const Vec3 line = reel->Owner()->Position();
    const float away = reel->conatainerIndexMap[index]->Owner()->Position().y - line.y;
    const float step = Math::Clamp(-away, -reel->containerWorldHeight, reel->containerWorldHeight);
    play.Press(Aim::World(line));
    play.MoveTo(Aim::World(line + Vec3(0, step, 0)), 0.4f);
    play.Wait(0.3f);
    play.Release();
    play.Wait(0.2f);
}

/// Turns every reel until it rests on `index`.
inline void LineUp(Play& play, const Ref<Fossara::Game::Slot::GameSlot>& game, int index) {
    for (const auto& reel : game->slots) {
        for (int tries = 0; tries < 8 && reel->currentIndex() != index; ++tries) {
            Nudge(play, reel, index);
            play.WaitUntil([&] { return reel->currentIndex().has_value(); }, 3);
        }
    }
}

}
