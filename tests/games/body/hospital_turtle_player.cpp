#include "tests/games/body/hospital_shared.h"

namespace Quorbel::Testing {

using namespace Hospital;
using HospitalPlay::Offered;
using HospitalPlay::ToolHand;

namespace {

/// Holds the tweezers' tip on the straw until it comes out.
void PullStraw(Play& play, const Ref<TurtleTweezersCtrl>& tweezers) {
    const Ref<SceneObject> tip = tweezers->Owner()->Find("tweezersCenterNode");
    const Ref<TurtleStrawTrigger> straw = play.The<TurtleStrawTrigger>();
    ToolHand hand(play, tweezers);
    hand.PickUp();
    play.Shot("tweezers");
    hand.Bring(tip, straw->Get<Collider2D>()->InnerPoint());
    play.WaitUntil([&] { return !tweezers->IsActive(); }, 1);
}

/// Brings the water onto each germ in turn, and holds it there until the germ is hit.
void SprayGerms(Play& play, const TurtleGameManager& game) {
    const Ref<TurtleSprayCtrl> spray = game.sprayCtrl;
    const Ref<SceneObject> water = spray->Get<TurtleSprayAnimationEvent>()->waterObj;
    ToolHand hand(play, spray);
    hand.PickUp();
    for (const Ref<TurtleGerm>& germ : game.germList) {
        if (!germ->IsActive() || germ->curDesCount >= germ->totalDesCount)
            continue;
        // Away first, so that the water comes onto the germ anew.
        hand.Bring(water, germ->Position() + Vec3(0, 2.6f, 0));
        hand.Bring(water, germ->Position());
        play.WaitUntil([&] { return germ->curDesCount >= germ->totalDesCount; }, 1.5f);
    }
}

/// Holds the swab's tip on each sore spot until it has had all its cream.
void SmearSpots(Play& play, const Ref<TurtleSwabCtrl>& swab) {
    ToolHand hand(play, swab);
    hand.PickUp();
    for (const Ref<TurtlePain>& spot : play.All<TurtlePain>()) {
        if (spot->currentStep >= spot->pauseTimeList.Count())
            continue;
        hand.Bring(swab->pillTrigger, spot->Position());
        play.Shot("swab");
        play.WaitUntil([&] { return spot->currentStep >= spot->pauseTimeList.Count(); }, 4);
    }
}

}

/// Pulls the straw with the tweezers, sprays every germ with water, and smears cream on every sore spot.
PLAYER("lb_hospital_turtle", Outcome::Success) {
    const auto game = play.The<TurtleGameManager>();
    bool healedShot = false;
    while (!play.Ended()) {
        const auto tweezers = game->tweezersObj->Get<TurtleTweezersCtrl>();
        if (Offered(tweezers))
            PullStraw(play, tweezers);
        else if (Offered(game->sprayCtrl))
            SprayGerms(play, *game);
        else if (Offered(game->swabCtrl))
            SmearSpots(play, game->swabCtrl);
        else if (game->endingAnimator->IsActive() && !std::exchange(healedShot, true))
            play.Wait(0.6f), play.Shot("healed");
        else
            play.Wait(0.25f);
    }
}

}
