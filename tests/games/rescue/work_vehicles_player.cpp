/*
 * Plays three of the vehicle games to a successful end by reading the state of their actors and
 * tapping whatever can be touched next. Each loop lets game time pass on every round, as the
 * ending could not come otherwise, and takes a few pictures on the way.
 */
#include "games/rescue/work_vehicles/etc_actors.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using namespace Dev;

PLAYER("lb_excavator", Outcome::Success) {
    const auto digger = play.The<Excavator>();
    int shotMound = -1;
    while (!play.Ended()) {
        if (!digger->IsEndIntro() || digger->m_isTouchBen || digger->m_isDigging || !digger->IsAlive()) {
            play.Wait(0.2f);
            continue;
        }
        // The index starts at -1 so that mound 0 counts as new. It is remembered because the count
        // can stay at 2 for several rounds, and each mound is to give one picture.
        if (shotMound != digger->curSoilIdx && digger->clickCnt == 2) {
            shotMound = digger->curSoilIdx;
            play.Shot(Format("mound_{}", shotMound));
        }
        const Vec3 mound = digger->soils[digger->curSoilIdx]->Position();
        play.Tap(Aim::World({mound.x, Excavator::CAMERA_LOW - 2, 0}));
        play.Wait(0.1f);
    }
}

PLAYER("lb_fire", Outcome::Success) {
    const auto truck = play.The<FireTruckAction>();
    bool shot = false;
    while (!play.Ended()) {
        // Small fires go first; the truck is tapped only in rounds where no living small fire can
        // be touched.
        if (const auto fire = play.FirstTouchable<SmallFireAction>([](const auto& each) { return each->IsAlive(); })) {
            play.Tap(fire);
        } else if (truck->IsAlive() && !truck->m_isTouchBen && play.CanTouch(truck)) {
            // The picture waits until the big fire has shrunk below 0.7 of full scale, so that it
            // shows the spraying at work.
            if (!shot && truck->m_fireObj->LocalScale().x < 0.7f) {
                shot = true;
                play.Shot("spraying");
            }
            play.Tap(truck);
        }
        play.Wait(0.25f);
    }
}

PLAYER("lb_counting", Outcome::Success) {
    int tapped = 0;
    while (!play.Ended()) {
        if (const auto child =
                play.FirstTouchable<SchoolBusTouchAction>([](const auto& each) { return !each->m_isTouchBen; })) {
            play.Tap(child);
            if (++tapped == 5)
                play.Shot("half_counted");
        }
        play.Wait(0.4f);
    }
}

}
