#include "games/vehicletown/driving/camera_drive.h"
#include "games/vehicletown/driving/driving_game.h"
#include "games/vehicletown/driving/driving_vehicle.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {
namespace {

using namespace VehicleTown;

/// The side of the road, -1 or 1, of the nearest character ahead whose zone the vehicle has not reached yet.
float NextSide(const Play& play, float carZ) {
    float side = 0, nearest = 1e9f;
    for (const Ref<NewDriveObjTrigger>& zone : play.All<NewDriveObjTrigger>()) {
        const Vec3 at = zone->Position();
        if (at.z > carZ + 12 && at.z - carZ < nearest) {
            nearest = at.z - carZ;
            side = at.x < 0 ? -1.0f : 1.0f;
        }
    }
    return side;
}

/// Presses the start button, then steers towards each character in turn, now with the wheel, now with a finger on
/// the upper half of the screen, plays with the dashboard on the way and drives on to the destination.
void Drive(Play& play) {
    const auto started = [] { return DriveHost::Driving(); };
    const auto placed = [] { return *DriveHost::Current && DriveHost::Current->IsDoGameEnd(); };
    if (!started()) {
        play.Shot("start");
        play.Tap(play.Find("Start"));
    }
    const Ref<SceneObject> wheel = play.Find("Handle");
    int turn = 0;
    while (!play.Ended()) {
        const auto car = *NewCarMove::Instance;
        if (!car || !started() || placed()) {
            play.Wait(0.5f);
            continue;
        }
        const float side = NextSide(play, car->Position().z);
        const bool far = side != 0 && std::abs(side * 3 - car->Position().x) > 0.8f;
        if (far && turn % 2 == 0 && play.CanTouch(wheel)) {
            const Vec2 at = Aim(wheel).Place();
            const float reach = side * 3 > car->Position().x ? 140.0f : -140.0f;
            play.Press(wheel);
            play.MoveTo(Aim::Pixel(at + Vec2{reach, 0}), 0.3f);
            play.Wait(0.4f);
            play.Release();
        } else if (far) {
            const float x = side * 3 > car->Position().x ? 0.85f : 0.15f;
            play.Hold(Aim::Share({x, 0.7f}), 0.4f);
        } else if (turn % 5 == 1) {
            for (const char* toy : {"Klaxon", "img_speedometer", "Pedal", "Siren", "img_toy"}) {
                if (const auto found = play.Find(toy); found && play.CanTouch(found)) {
                    play.Tap(found);
                    break;
                }
            }
        }
        if (turn == 6)
            play.Shot("driving");
        ++turn;
        play.Wait(0.3f);
    }
}

}

PLAYER("lb_driving", Outcome::Success) {
    Drive(play);
}

PLAYER("lb_driving_pre", Outcome::Success) {
    Drive(play);
}

PLAYER("lb_drive", Outcome::Success) {
    Drive(play);
}

}
