#include "engine/physics/collider_3d.h"
#include "games/rescue/toycar_wash/toycar_wash_stations.h"
#include "games/rescue/toycar_wash/toycar_wash_tools.h"
#include "tests/support/play/play.h"
#include "tests/support/play/player.h"

namespace Quorbel::Testing {

using namespace ToycarWash;

namespace {

bool Ready(const Ref<SceneObject>& object) {
    if (!object || !object->IsActive())
        return false;
    const Ref<BoxCollider3D> box = object->Get<BoxCollider3D>();
    return box && box->IsEnabled();
}

/// The station of this step while its tool or lever waits for the child.
Ref<ToycarWashStation> Waiting(const ToycarWashGameManager& game) {
    if (game.gameStep < 1 || game.gameStep > 4)
        return nullptr;
    for (const Ref<ToycarWashStation>& station : Scenes::FindComponents<ToycarWashStation>())
        if (station->gameStep == game.gameStep && station->showTutoral)
            return station;
    return nullptr;
}

/// Takes the brush and scrubs back and forth over the car's side, top to bottom, for that long.
void Scrub(Play& play, const Ref<SceneObject>& brush, Vec3 middle, float seconds) {
    play.Press(brush);
    play.Wait(0.1f);
    const int strokes = std::max(2, int(seconds / 0.25f));
    for (int stroke = 0; stroke < strokes && brush && brush->IsActive(); ++stroke) {
        const float across = stroke % 2 ? 1.2f : -1.2f;
        const float down = 0.5f - float(stroke % 5) * 0.25f;
        play.MoveTo(Aim::World(middle + Vec3{across, down, 0}), 0.25f);
    }
    play.Release();
}

/// Holds the water bar and sweeps it past both ends of the band, and back, until the rinse is done.
void Rinse(Play& play, const ToycarWashGameManager& game, const Ref<ToycarWashWaterBar>& bar) {
    const int step = game.gameStep;
    const Vec3 at = bar->Position();
    play.Press(Aim::World(at + Vec3{0, 0.6f, 0}));
    play.Wait(0.1f);
    for (int sweep = 0; sweep < 8 && game.gameStep == step && !bar->stepDone; ++sweep) {
        const float x = sweep % 2 ? ToycarWashWaterBar::RIGHT_END + 0.5f : ToycarWashWaterBar::LEFT_END - 0.6f;
        play.MoveTo(Aim::World({x, at.y + 0.6f, at.z}), 0.6f);
    }
    play.Release();
}

}

/// Picks a car, pulls the lever and scrubs the foam on, sweeps the water bar to rinse it off, rubs the big brush
/// until the car shines, and pulls the dryers' lever.
PLAYER("lb_toycar_wash", Outcome::Success) {
    const auto game = play.The<ToycarWashGameManager>();
    bool endingShot = false;
    while (!play.Ended()) {
        if (game->gameStep == 0 && !game->_hasSelectedObject) {
            // The car that has just hopped, as a child would; the first one before any has.
            const List<Ref<TouchReciever3D>> cars = game->_home->Child(0)->GetAllInChildren<TouchReciever3D>();
            Ref<TouchReciever3D> pick = cars.Empty() ? nullptr : cars[0];
            for (const Ref<TouchReciever3D>& car : cars)
                if (const Ref<Animator> hops = car->Get<Animator>();
                    hops &&
                    (hops->IsInState(ToycarWashGameNames::JUMP0) || hops->IsInState(ToycarWashGameNames::JUMP1)))
                    pick = car;
            if (play.Heard(ToycarWashGameNames::BOING1) > 0 && pick && play.CanTouch(pick)) {
                play.Shot("toy_room");
                play.Tap(pick);
            }
            play.Wait(0.3f);
            continue;
        }
        const Ref<ToycarWashStation> station = Waiting(*game);
        const auto bubble = station.As<ToycarWashBubbleStation>();
        if (bubble && Ready(bubble->controller->Owner())) {
            play.Shot(Format("lever_{}", game->gameStep));
            play.Tap(bubble->controller->Owner());
            play.Wait(0.5f);
        } else if (const auto brush = play.All<ToycarWashBrush>().Find([](const auto& b) { return Ready(b->Owner()); });
                   brush && !brush->stepDone) {
            play.Shot("foam");
            Scrub(play, brush->Owner(), game->playableCar->Position() + Vec3{0, 1.2f, -1.4f}, 3);
            play.Shot("scrubbed");
            play.Wait(0.2f);
        } else if (const auto big =
                       play.All<ToycarWashBigBrush>().Find([](const auto& b) { return Ready(b->Owner()); });
                   big && !big->stepDone) {
            play.Shot("polish");
            play.Press(big->Owner());
            for (int stroke = 0; stroke < 10; ++stroke)
                play.MoveTo(
                    Aim::World(big->Position() + Vec3{stroke % 2 ? 0.3f : -0.3f, 0.4f - 0.1f * float(stroke), -0.6f}),
                    0.3f);
            play.Shot("polishing");
            play.Release();
            play.Wait(0.2f);
        } else if (const auto bar = play.All<ToycarWashWaterBar>().Find([](const auto&) { return true; });
                   bar && station && !bar->stepDone && game->gameStep == 2) {
            play.Shot("rinse");
            Rinse(play, *game, bar);
            play.Wait(0.2f);
        } else if (game->_home->Child(1)->IsActive() && !std::exchange(endingShot, true)) {
            play.Wait(3.5f);
            play.Shot("ending_stage");
        } else {
            play.Wait(0.25f);
        }
    }
}

}
