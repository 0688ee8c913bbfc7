/*
 * Plays the capsule machine by its current step: a coin is dragged to the machine, the lever is
 * tapped through steps 1 to 3, and then letters are dragged to the slots named after them.
 */
#include "games/words_and_toys/capsule/gacha_english_game_manager.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using namespace Gacha;

PLAYER("lb_gacha_english", Outcome::Success) {
    const auto game = play.The<GachaEnglishGameManager>();
    while (!play.Ended()) {
        if (game->gameStep == 0) {
            play.Drag(play.FirstTouchable<GachaEnglishCoin>(), play.Find("machine_R"));
        } else if (game->gameStep <= 3) {
            play.Tap(play.Find("body/lever"));
        } else if (const auto letter = play.FirstTouchable<GachaEnglishWord>()) {
            play.Drag(letter, play.Find("slots/" + letter->correctStr));
            play.Shot("spelling");
        }
        play.Wait(0.5f);
    }
}

}
