/*
 * Plays the arrow game to its end by tapping targets that carry the wanted index, then checks that
 * at least as many correct sounds were heard as taps were made.
 */
#include "games/words_and_toys/arrow/game_shoot_arrow.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using namespace Archery;

PLAYER("lb_arrow", Outcome::Success) {
    const auto game = play.The<GameShootArrow>();
    if (Scenes::Find("character") && play.WaitUntil([] { return bool(Scenes::Find("tutorial")); }, 5)) {
        play.Wait(2);
        play.Shot("letter");
    }
    int shots = 0;
    while (!game->IsGameEnd()) {
        const auto target = play.FirstTouchable<Arrow_TargetController>([&](const auto& candidate) {
            // Targets 300 units or more from the centre are passed over: one at x = 350 waits for
            // a later look.
            return candidate->TargetIdx() == game->TargetIndex() && std::abs(candidate->Position().x) < 300;
        });
        if (target) {
            play.Tap(target);
            ++shots;
        }
        play.Wait(0.3f);
    }
    play.Wait(2);
    play.Shot("result");
    play.Expect(play.Heard(ArrowSoundNames::CORRECT) >= shots, "every shot hits");
    play.WaitUntil([&] { return play.Ended(); });
}

}
