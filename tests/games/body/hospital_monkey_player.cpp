#include "games/body/hospital/monkey_game_manager.h"
#include "tests/games/body/hospital_shared.h"

namespace Quorbel::Testing {

using namespace Hospital;
using HospitalPlay::Offered;
using HospitalPlay::ToolHand;

namespace {

/// Rubs the swab's tip on each germ, off and on, until it is gone.
void RubGerms(Play& play, const MonkeyGameManager& game) {
    const Ref<TurtleSwabCtrl> swab = game.ActiveSwabCtrl();
    ToolHand hand(play, swab);
    hand.PickUp();
    for (const Ref<MonkeyGerm>& germ : game.germList) {
        for (int rub = 0; rub < 6 && germ->curDesCount < germ->totalDesCount; ++rub) {
            hand.Bring(swab->pillTrigger, germ->Position() + Vec3(0, 1.6f, 0));
            hand.Bring(swab->pillTrigger, germ->Position(), [&] { return germ->IsSpraying(); });
            play.Wait(0.3f);
        }
    }
}

/// Carries a bandage or the ice pack onto the monkey's bottom, where it is taken at the first touch.
void Place(Play& play, const Ref<SceneObject>& item, const std::string& target) {
    ToolHand hand(play, item->Get<Drag>());
    hand.PickUp();
    hand.Bring(item, play.Find(target)->Position(), [&] { return !item->IsActive(); });
    play.Wait(0.2f);
}

}

/// Rubs the germs off with the swab, sticks the bandage on, puts the ice pack on and taps the monkey's balloon.
PLAYER("lb_hospital_thirdmonkey", Outcome::Success) {
    const auto game = play.The<MonkeyGameManager>();
    while (!play.Ended()) {
        const Ref<SceneObject> band = game->ActiveBandObj(), icepack = game->ActiveIcepackObj();
        const Ref<SceneObject> balloon = game->ActiveTalkBalloon();
        if (Offered(game->ActiveSwabCtrl()))
            RubGerms(play, *game);
        else if (band->IsActive() && Offered(band->Get<Drag>()))
            Place(play, band, "band_target"), play.Shot("bandage");
        else if (icepack->IsActive() && Offered(icepack->Get<Drag>()))
            Place(play, icepack, "icepack_target");
        else if (balloon->IsActive() && play.CanTouch(balloon))
            play.Shot("balloon"), play.Tap(balloon), play.Wait(1);
        else
            play.Wait(0.25f);
    }
}

}
