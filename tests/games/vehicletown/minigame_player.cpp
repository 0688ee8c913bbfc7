/*
 * Plays whichever vehicle mini-game the scene brings up until the play ends. The player waits
 * until one of three singletons is set, then hands the Play to the loop for that game. Each loop
 * reads the state of its game afresh on every turn, so it keeps no record of what it has already
 * done.
 */
#include "games/vehicletown/minigame/bulldozer.h"
#include "games/vehicletown/minigame/garbage_truck.h"
#include "games/vehicletown/minigame/number_path.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {
namespace {

using namespace VehicleTown::MiniGames;

/// Taps the bulldozer whenever it listens.
void PushTheDirt(Play& play) {
    while (!play.Ended()) {
        const Ref<Bulldozer> bulldozer = *Bulldozer::Instance;
        // While touchBen is set, during the drive in and the runs, a tap does not count, so the
        // turn only waits.
        if (bulldozer && !bulldozer->touchBen && play.CanTouch(bulldozer->_touch))
            play.Tap(bulldozer->_touch);
        play.Wait(0.12f);
    }
}

/// Holds the truck and drives it to and fro over the nearest piece of rubbish until it is gone.
void SweepTheStreet(Play& play) {
    while (!play.Ended()) {
        const Ref<GarbageTruck> truck = *GarbageTruck::Instance;
        const Vec3 at = truck->Position();
        // Built anew each turn because pieces vanish; one whose isCollide is set is passed over.
        const List<Ref<Trash>> left =
            play.All<Trash>().Where([](const Ref<Trash>& piece) { return !piece->isCollide; });
        if (left.Empty()) {
            play.Wait(0.3f);
            continue;
        }
        Ref<Trash> nearest = left[0];
        for (const Ref<Trash>& piece : left)
            if (Vec3::Distance(piece->Position(), at) < Vec3::Distance(nearest->Position(), at))
                nearest = piece;
        // Copied before the strokes, since nearest turns empty once its piece is destroyed.
        const Vec3 piece = nearest->Position();
        // Far enough off that the truck leaves the piece, on the side that the truck may go.
        const Vec3 away = piece + Vec3(0, piece.y > 0 ? -1.9f : 1.9f, 0);
        play.Press(truck->_touch);
        // A piece takes three or four contacts, so five passes leave one to spare; the loop stops
        // early when the reference goes empty.
        for (int pass = 0; pass < 5 && nearest; ++pass) {
            play.MoveTo(Aim::World(piece), 0.25f);
            play.MoveTo(Aim::World(away), 0.25f);
        }
        play.Release();
        play.Wait(0.1f);
        if (play.Ended())
            break;
    }
}

/// Taps the box whose turn it is.
void FollowTheNumbers(Play& play) {
    while (!play.Ended()) {
        const Ref<Car> car = *Car::Instance;
        // Without a car, or while touchBen is set, box stays empty. With curMoveIdx at 2, only the
        // box whose boxIdx is 2 will do.
        const Ref<CarGameBox> box = car && !*CarGameBox::touchBen
                                        ? play.FirstTouchable<CarGameBox>([&](const Ref<CarGameBox>& candidate) {
                                              return candidate->boxIdx == car->curMoveIdx;
                                          })
                                        : Ref<CarGameBox>();
        if (box)
            play.Tap(box);
        play.Wait(0.3f);
    }
}

}

PLAYER("lb_motorvale_game", Outcome::Success) {
    play.ExpectSoon([] { return *Bulldozer::Instance || *GarbageTruck::Instance || *Car::Instance; },
                    "a mini-game has come");
    if (*Bulldozer::Instance)
        PushTheDirt(play);
    else if (*GarbageTruck::Instance)
        SweepTheStreet(play);
    else
        FollowTheNumbers(play);
}

}
