#include "games/dessert/shop/bubble_game.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using namespace Dessert;

// The shop's bonus has no launch path of its own. It ends by going back to the shop's main scene, which this library
// does not hold: the player stops when the bonus has shown its ending, and rough hands may have got there first.
PLAYER("extra:dessert_bubbles", Outcome::FreePlay, .launch = {"dessert", "lb_dessert_bubbles", "bubbles"},
       .errors = {{"there is no scene \"MainScene\"",
                   "the bonus goes back to the shop's main scene, which is not part of this library"}}) {
    const auto game = play.The<BubbleGameManager>();
    if (!game->IsGameEnd)
        play.ExpectSoon([&] { return !play.All<BubbleCtrl>().Empty(); }, "bubbles rise");
    bool shot = false;
    while (!game->endingPrefab->IsActive()) {
        const auto bubble = play.FirstTouchable<BubbleCtrl>([](const auto& candidate) {
            return !candidate->isTouched && candidate->Position().y > -4 && candidate->Position().y < 7;
        });
        if (!bubble) {
            play.Wait(0.1f);
            continue;
        }
        const float before = game->curGaugeCnt;
        play.Tap(bubble);
        play.Expect(game->curGaugeCnt == before + 1 && bubble->isTouched, "a touched bubble pops and fills the gauge");
        if (!shot && game->curGaugeCnt >= 6) {
            shot = true;
            play.Shot("popping");
        }
        play.Wait(0.15f);
    }
    play.Expect(game->IsGameEnd && game->curGaugeCnt >= BubbleGameManager::MAX_GAUGE_CNT &&
                    game->gaugeBar->FillAmount() == 1,
                "fifteen pops fill the gauge and end the bonus");
    play.Wait(0.5f);
    play.Shot("ending");
}

}
