/*
 * Plays the lettering boards by hand, one move at a time, until the play ends. Each pass looks at
 * the screen afresh, so a popup that opens between two strokes is dealt with first.
 */
#include "games/tracing/lettering/board_popups.h"
#include "tests/games/tracing/lettering_hands.h"

namespace Quorbel::Testing {
namespace {

using namespace Lettering;

void PlayBoard(Play& play) {
    const auto manager = play.The<LetterManager>();
    while (!play.Ended()) {
        // gameType is read on every pass.
        const Board& board = BOARDS[manager->gameType];
        const auto stroke = OfferedStroke();
        // letterIndex counts steps, not items: with two steps to an item, steps 6 and 7 both ask
        // about item 3.
        if (const auto popup = Scenes::FindComponent<TracePopupManager>())
            play.Tap(popup->popupCancelBtn);
        else if (!stroke.Empty() && board.IsDone(manager->letterIndex / board.stepsPerItem))
            SwipeBackground(play, -2, 2);
        else if (!stroke.Empty())
            TraceGuides(play, stroke);
        play.Wait(0.1f);
    }
}

}

PLAYER("lb_lettering", Outcome::Success) {
    PlayBoard(play);
}

PLAYER("entry:Lettering", Outcome::Success, .keepOff = {"BtnBack"}) {
    if (const auto card = Scenes::Find("LetteringNumber"); card && RunGameSetting::GameLabel->empty())
        play.Tap(card);
    play.ExpectSoon([] { return bool(Scenes::FindComponent<LetterUIManager>()); }, "a board opens");
    PlayBoard(play);
}

}
