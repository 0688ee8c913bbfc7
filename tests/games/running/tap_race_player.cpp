/*
 * Plays the race to its end: it picks the second card if the race opens on the character choice,
 * then taps four times a second until the running state is over.
 */
#include "games/running/tap_race/running_framework.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using namespace TapRace;

PLAYER("running_shark_1", Outcome::Success) {
    const auto race = play.The<RunningFramework>();
    if (race->gameState == RunnigGameState::CharacterSelect) {
        play.Wait(1);
        play.Tap(play.Find("character_card_group")->Child(1));
        play.Wait(1);
        play.Shot("chosen");
        play.Tap(play.Find("btn_start"));
    }
    while (race->gameState == RunnigGameState::RuntimeGame) {
        play.Tap(Aim::Share({0.75f, 0.4f}));
        play.Wait(0.25f);
    }
    play.Wait(1);
    play.Shot("results");
    play.WaitUntil([&] { return play.Ended(); });
}

}
