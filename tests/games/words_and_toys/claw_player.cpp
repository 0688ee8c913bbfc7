/*
 * Plays the claw machine to its end: it closes an open window first, and otherwise grabs the
 * capsule with the current word whenever the controls aren't locked.
 */
#include "tests/games/words_and_toys/claw_hands.h"

namespace Quorbel::Testing {

using namespace ClawMachine;

PLAYER("lb_clawmachine_english", Outcome::Success) {
    const auto game = play.The<ClawMachineGameManager>();
    while (!play.Ended()) {
        play.Wait(0.3f);
        if (const auto close = Scenes::Find("btn_close")) {
            play.Tap(close);
        } else if (!game->IsLocked()) {
            GrabCapsule(play, play.All<ClawMachineCapsule>().Find(
                                  [&](const auto& capsule) { return capsule->myObjectStr == game->_correctString; }));
            play.Wait(1.5f);
            play.Shot("grab");
            // A grab can miss, so without a prize after six seconds the loop simply tries again.
            if (play.WaitUntil([&] { return game->correctObjects[0]->IsActive(); }, 6)) {
                play.Wait(3.2f);
                play.Shot("prize");
            }
        }
    }
}

}
