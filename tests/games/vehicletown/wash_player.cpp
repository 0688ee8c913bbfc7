#include "engine/render/camera.h"
#include "games/vehicletown/wash/wash_game_manager.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {
namespace {

using namespace VehicleTown;

/// Far enough to each side of a bubble that the tool leaves it between strokes.
constexpr float STROKE_REACH = 2.2f;

/// Strokes from side to side across the bubble, as a child rubs one spot, within the screen.
void RubAcross(Play& play, const Ref<Bubble>& bubble, int strokes) {
    constexpr float MARGIN = 0.3f;
    const Vec3 middle = bubble->Position();
    const Vec2 low = Camera::Main()->ScreenToWorld(Vec3()),
               high = Camera::Main()->ScreenToWorld(Vec3(Screen::Size(), 0));
    const auto at = [&](float dx) {
        return Aim::World({Math::Clamp(middle.x + dx, low.x + MARGIN, high.x - MARGIN), middle.y, 0});
    };
    play.Press(at(-STROKE_REACH));
    for (int i = 0; i < strokes; ++i)
        play.MoveTo(at(i % 2 ? -STROKE_REACH : STROKE_REACH), 0.12f);
    play.Release();
    play.Frame();
}

/// Rubs the soap over each hidden bubble until all are out, then the sponge over each one still there.
void WashTheVehicle(Play& play) {
    play.WaitUntil([] { return WashGameManager::Instance && WashGameManager::Instance->car; });
    const auto wash = *WashGameManager::Instance;
    while (!play.Ended() && !wash->isGameEnd) {
        const bool soaping = wash->soap && wash->soap->IsActive();
        const auto left = play.All<Bubble>().Find([&](const Ref<Bubble>& bubble) {
            return soaping ? !bubble->upState : bubble->spongeCollideCnt < bubble->spongeMaxColideCnt;
        });
        if (left && (soaping || wash->sponge->IsActive()))
            RubAcross(play, left, 8);
        else
            play.Wait(0.2f);
    }
    play.Shot("clean");
    play.WaitUntil([&] { return play.Ended(); });
}

}

PLAYER("lb_motorvale_ambulance_wash", Outcome::Success) {
    WashTheVehicle(play);
}
PLAYER("lb_motorvale_bulldozer_wash", Outcome::Success) {
    WashTheVehicle(play);
}
PLAYER("lb_motorvale_car_wash", Outcome::Success) {
    WashTheVehicle(play);
}
PLAYER("lb_motorvale_excavator_wash", Outcome::Success) {
    WashTheVehicle(play);
}
PLAYER("lb_motorvale_fireTruck_wash", Outcome::Success) {
    WashTheVehicle(play);
}
PLAYER("lb_motorvale_garbageTruck_wash", Outcome::Success) {
    WashTheVehicle(play);
}
PLAYER("lb_motorvale_helicopter_wash", Outcome::Success) {
    WashTheVehicle(play);
}
PLAYER("lb_motorvale_mailTruck_wash", Outcome::Success) {
    WashTheVehicle(play);
}
PLAYER("lb_motorvale_policeCar_wash", Outcome::Success) {
    WashTheVehicle(play);
}
PLAYER("lb_motorvale_schoolBus_wash", Outcome::Success) {
    WashTheVehicle(play);
}

}
