/*
 * Plays the sandwich game unattended, choosing the next gesture from the game's current step until
 * the play ends. Bread is picked, cut by knife drags and confirmed with the check button; then a
 * print may be picked and the lever is pulled. No progress is kept here: each turn of the loop
 * reads the game's state afresh and lets some time pass.
 */
#include "games/cooking/sandwich/sandwich_steps.h"
#include "tests/support/play/play.h"

namespace Quorbel::Cooking {
namespace {

using namespace Testing;

/// A point of a rectangle on an overlay canvas, whose world units are the screen's pixels: (1, 0) is the middle of its
/// right side in its own turned frame.
Aim Side(const Ref<SceneObject>& object, Vec2 share) {
    // A share of 1 lies on the edge and more lies outside: with a width of 200, 1.3 is 130 from
    // the middle, 30 past the side.
    const Vec2 half = UiRect::Of(object)->Size() / 2;
    return Aim::Pixel(Vec2(object->ToWorld(Vec3(half.x * share.x, half.y * share.y, 0))));
}

void PlayBread(Play& play, const Ref<SelectBread>& page) {
    if (page->curSelectIdx == -1) {
        play.Shot("choice");
        play.Tap(page->selectPanel->Child(Random::Int(0, 2)));
        play.Wait(0.5f);
        return;
    }
    const Ref<KnifeMove> knife = play.All<KnifeMove>().Find([](const auto&) { return true; });
    // While a cut loaf still falls apart isCutSuccess is false and another cut would not count, so
    // the turn ends in a short wait.
    if (knife && page->isCutSuccess && play.CanTouch(knife->Owner())) {
        // From the knife to beyond the track's end, along its slant.
        play.Drag(knife->Owner()->Find("area/Handle/knife"), Side(knife->Owner(), {1.3f, 0}), 0.6f);
        play.Wait(1);
        play.Shot(Format("cut{}", page->cutCount));
        return;
    }
    play.Wait(0.3f);
}

void PlayToast(Play& play, const Ref<ToastBreakManager>& page) {
    if (!page->slider->interactable) {
        play.Wait(0.5f);
        return;
    }
    // A draw of 0 skips the print, so some runs toast plain bread.
    if (page->curSelectIdx == 0 && Random::Int(0, 4) != 0) {
        play.Shot("prints");
        const Ref<SceneObject> options = page->selectable1->Parent()->Parent();
        play.Tap(options->Find(Format("option{}", Random::Int(1, 3))));
        play.Wait(0.8f);
    }
    const Ref<SceneObject> lever = page->slider->Owner();
    play.Drag(lever->Find("area/Handle/knob"), Side(lever, {0, 1.2f}), 0.6f);
    play.Wait(0.5f);
}

}

PLAYER("lb_taco_sandwich", Outcome::Success,
       .errors = {{"Load Game Data:", "the sandwich logs its data key as an error"}}) {
    const Ref<SandwichManager> game = play.The<SandwichManager>();
    while (!play.Ended()) {
        if (!game->checkBtn) {
            play.Wait(0.1f);
        } else if (game->checkBtn->IsActive() && game->curStep == SandwichStepType::SelectBread) {
            // Tested ahead of the bread page because curStep stays at SelectBread until this tap.
            play.Tap(game->checkBtn->Find("CheckBtn"));
            play.Wait(0.5f);
        } else if (game->curStep == SandwichStepType::SelectBread) {
            PlayBread(play, play.The<SelectBread>());
        } else if (game->curStep == SandwichStepType::Toast) {
            PlayToast(play, play.The<ToastBreakManager>());
        } else {
            play.Wait(0.5f);
        }
    }
}

}
