/*
 * Plays the taco game step by step until the play ends, with one hand, a function, for each step
 * that needs more than the check button. Register fills a table keyed by step, and the loop at the
 * end reads the current step anew each round and calls its hand. A hand does a single action and
 * returns, so the game may change step between rounds. Steps without a hand press the check button
 * when it is active and otherwise wait.
 */
#include "games/cooking/taco/taco_chopper.h"
#include "games/cooking/taco/taco_dough.h"
#include "games/cooking/taco/taco_fold.h"
#include "tests/games/cooking/taco_hands.h"

#include <cmath>
#include <map>

namespace Quorbel::Cooking {
namespace TacoHands {
namespace {

using namespace Testing;

std::map<TacoStepType, Hand>& Hands() {
    // Built at the first call, so Register may run during static initialization in whatever order
    // the source files come.
    static std::map<TacoStepType, Hand> hands;
    return hands;
}

}

bool Register(TacoStepType step, Hand hand) {
    // emplace leaves an existing entry alone and reports false, so a second hand for a step throws
    // instead of silently replacing the first.
    if (!Hands().emplace(step, hand).second)
        throw Error(Format("two hands for the taco's step {}", int(step)));
    return true;
}

Ref<SceneObject> CurrentPage(const Ref<TacoSceneManager>& game) {
    // During Ingredients the page is found by name and curStepObj is not read.
    if (*TacoBaseGameManager::curStep == TacoStepType::Ingredients)
        return Scenes::Find("Step1");
    return game->curStepObj;
}

bool PressCheck(Play& play, const Ref<TacoSceneManager>& game) {
    if (!game->checkBtn || !game->checkBtn->IsActive())
        return false;
    play.Tap(game->checkBtn->Find("CheckBtn"));
    play.Wait(0.5f);
    return true;
}

List<Aim> Round(Vec2 middle, Vec2 radii, int turns) {
    List<Aim> places;
    constexpr int STEPS = 16;
    // Both ends are included: two turns give 33 places, the last back on the first, so the path
    // closes.
    for (int step = 0; step <= turns * STEPS; ++step) {
        const float angle = 2 * 3.14159265f * float(step) / STEPS;
        places.Add(Aim::Pixel(middle + Vec2(radii.x * std::cos(angle), radii.y * std::sin(angle))));
    }
    return places;
}

}

namespace {

using namespace Testing;
using namespace TacoHands;

TACO_HAND(TacoStepType::Mix) {
    const Ref<Stick> pin = OnPage<Stick>(game);
    if (pin && pin->IsActive()) {
        // Round and round the dough with the pin.
        play.Shot(Format("dough{}", pin->centerPoint->Get<dough>()->curActivateDough));
        // Within the pin's grip, which covers the dough.
        const Ref<SceneObject> grip = pin->Owner()->Find("picture/grip");
        const Vec2 middle = Vec2(pin->centerPoint->Position());
        // Half the grip's width, taken through world space so that scaling counts. A circle at 0.6
        // of it keeps the finger inside the grip.
        const float reach = (Vec2(grip->ToWorld(Vec3(UiRect::Of(grip)->Size().x / 2, 0, 0))) - middle).Length();
        play.Trace(Round(middle, {reach * 0.6f, reach * 0.6f}, 2), 1.2f);
        play.Wait(0.3f);
        return;
    }
    if (game->checkBtn->IsActive())
        play.Shot("tortilla");
    if (!PressCheck(play, game))
        play.Wait(0.5f);
}

void Chop(Play& play, const Ref<TacoSceneManager>& game) {
    const Ref<StirVegetablesMgr> chopper = OnPage<StirVegetablesMgr>(game);
    if (!chopper || !chopper->IsActive()) {
        play.Wait(0.3f);
        return;
    }
    // The search is held to the current page because two steps share this function and each has
    // its own page.
    const Ref<VegetableDragOrBack> vegetable = play.FirstTouchable<VegetableDragOrBack>(
        [&](const Ref<VegetableDragOrBack>& candidate) { return candidate->Owner()->IsWithin(CurrentPage(game)); });
    if (vegetable) {
        play.Shot(vegetable->Owner()->name);
        play.Drag(vegetable, CurrentPage(game)->Find("chopper_mouth"), 0.6f);
        play.Wait(2.2f);
        return;
    }
    if (chopper->isClick) {
        // Hold the cord's handle and pull it to the right.
        const Ref<SceneObject> handle = chopper->pullLink->Find("line/handle");
        play.Press(handle);
        // The pull is a share of the screen's height: on a screen 240 pixels high the handle moves
        // 72 pixels.
        play.MoveTo(Aim::Pixel(Aim(handle).Place() + Vec2(float(Screen::Height()) * 0.3f, 0)), 0.4f);
        play.Release();
        // Outlasts the 2.6 s after a pull in which the chopper takes no other.
        play.Wait(2.8f);
        play.Shot(Format("pull{}", chopper->stirCount));
        return;
    }
    if (!PressCheck(play, game))
        play.Wait(0.4f);
}

TACO_HAND(TacoStepType::StirOnionAndTomato) {
    Chop(play, game);
}

TACO_HAND(TacoStepType::StirVegetable) {
    Chop(play, game);
}

TACO_HAND(TacoStepType::Reaction) {
    const Ref<TacoToppingDough> fold = play.The<TacoToppingDough>();
    if (fold->isRoll) {
        play.Wait(0.5f);
        return;
    }
    play.Shot("filled");
    const Vec2 middle = Aim(fold->tacoSkeleton->Owner()).Place();
    // Starts 0.15 of the screen's height below the taco's middle and rises 0.35, so it ends 0.2
    // above it.
    play.Swipe(Aim::Pixel(middle + Vec2(0, -0.15f) * float(Screen::Height())), {0, 0.35f}, 0.3f);
    play.Wait(1);
    play.Shot("folded");
}

TACO_HAND(TacoStepType::End) {
    play.Wait(0.8f);
    if (!play.Ended())
        play.Shot("reaction");
}

}

PLAYER("lb_taco_taco", Outcome::Success) {
    const Ref<TacoSceneManager> game = play.The<TacoSceneManager>();
    while (!play.Ended()) {
        const auto hand = TacoHands::Hands().find(*TacoBaseGameManager::curStep);
        if (hand != TacoHands::Hands().end())
            hand->second(play, game);
        else if (!PressCheck(play, game))
            play.Wait(0.5f);
    }
}

}
