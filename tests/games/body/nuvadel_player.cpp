#include "games/body/nuvadel/qvx_game_teeth.h"
#include "games/body/nuvadel/tooth_virus.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {
namespace {

using namespace Dev;

/// A germ or a crumb that the brush can still sweep off.
Ref<ToothVirusManager> StillThere(Play& play) {
    return play.All<ToothVirusManager>().Find(
        [](const Ref<ToothVirusManager>& germ) { return germ->collider && germ->collider->IsEnabled(); });
}

/// Scrubs to and fro across the germ, in and out of it each time, until it is gone.
void ScrubAway(Play& play, const Ref<ToothVirusManager>& germ) {
    using Box = NuvadelToothBrushManager;
    const Vec3 at = germ->Position();
    const float y = Math::Clamp(at.y, Box::MIN_Y, Box::MAX_Y);
    // Far enough on each side to leave it, but inside the box that the brush keeps to where there is room.
    const float left = std::max(at.x - 0.08f, Box::MIN_X), right = std::min(at.x + 0.08f, Box::MAX_X);
    play.Press(Aim::World({at.x, y, at.z}));
    for (int stroke = 0; stroke < 30 && germ && germ->collider->IsEnabled(); ++stroke)
        play.MoveTo(Aim::World({stroke % 2 ? left : right, y, at.z}), 0.12f);
    play.Release();
}

}

/// Brushes the germs and crumbs off the toddler's teeth one after the other, as they come, until it smiles.
PLAYER("lb_teeth_qvx", Outcome::Success) {
    // The opening is a clip to watch.
    if (play.WaitUntil([&] { return play.All<VideoPlayer>().Any([](const auto& film) { return film->Time() > 3.2; }); },
                       10))
        play.Shot("opening");
    while (!play.Ended()) {
        const Ref<NuvadelToothBrushManager> brushing = Scenes::FindComponent<NuvadelToothBrushManager>();
        if (!brushing || brushing->isGameEnd) {
            play.Wait(0.3f);
            continue;
        }
        if (const Ref<ToothVirusManager> germ = StillThere(play)) {
            ScrubAway(play, germ);
        } else if (*NuvadelToothBrushParameters::NumberOfKillVirus >= *NuvadelToothBrushParameters::MaxNumberOfVirus) {
            // The last went while no finger was down: the toddler notices at the next touch.
            play.Tap(Aim::World({0.325f, 1.4f, -0.8f}));
        } else {
            play.Wait(0.2f);
        }
    }
}

}
