#include "games/cooking/taco/taco_chopper.h"
#include "games/cooking/taco/taco_mix.h"
#include "games/cooking/taco/taco_plate.h"
#include "games/cooking/taco/taco_sauce.h"
#include "games/cooking/taco/taco_stir.h"
#include "tests/games/cooking/taco_hands.h"

#include <cmath>

namespace Quorbel::Cooking {
namespace {

using namespace Testing;
using namespace TacoHands;

/// A length in screen pixels, given in canvas units: at least 1920 by 1080 of them fill the screen.
float Units(float length) {
    return length * std::min(float(Screen::Width()) / 1920, float(Screen::Height()) / 1080);
}

/// Holds the thing and takes it round an ellipse about `middle`.
void Circle(Play& play, const Ref<SceneObject>& thing, Vec2 middle, Vec2 radii, int turns) {
    play.Press(thing);
    play.MoveTo(Aim::Pixel(middle + Vec2(radii.x, 0)), 0.3f);
    for (const Aim& place : Round(middle, radii, turns))
        play.MoveTo(place, 0.04f);
    play.Release();
}

/// A point in the bowl that the ingredient can come straight down to, clear of the others, some of which rough hands
/// may have left lying in the bowl: touching one on the way in would undo the drop.
Vec2 ClearSpot(const Ref<SceneObject>& page, const Ref<Step1FoodMoveOrClick>& food, float fromY) {
    const Ref<SceneObject> bowl = page->Find("bowl_in");
    const Vec2 middle = Vec2(bowl->Position()), half = UiRect::Of(bowl)->Size() * bowl->WorldScale().x / 2;
    Vec2 best = middle;
    float clearest = -1;
    for (const float share : {0.0f, -0.6f, 0.6f, -0.3f, 0.3f}) {
        const Vec2 spot = middle + Vec2(share * half.x, 0);
        float nearest = 1e9f;
        for (const Ref<Step1FoodMoveOrClick>& other : page->GetAllInChildren<Step1FoodMoveOrClick>(Hidden::Include)) {
            if (other != food && other->Owner()->Position().y < fromY)
                nearest = std::min(nearest, std::abs(other->Owner()->Position().x - spot.x));
        }
        if (nearest > clearest) {
            clearest = nearest;
            best = spot;
        }
    }
    return best;
}

/// Whether a finger reaches it. An ingredient's button goes off at a tap, or at a drag that ends back on its place,
/// and the ingredient still drags: a finger need not wait for the button.
bool Reachable(const Ref<SceneObject>& object) {
    try {
        Aim(object).TouchPoint();
        return true;
    } catch (const Error&) {
        return false;
    }
}

TACO_HAND(TacoStepType::Ingredients) {
    const Ref<SceneObject> page = CurrentPage(game);
    const Ref<Step1FoodMoveOrClick> food =
        play.All<Step1FoodMoveOrClick>().Find([](const Ref<Step1FoodMoveOrClick>& candidate) {
            return candidate->IsActiveAndEnabled() && Reachable(candidate->Owner());
        });
    if (food) {
        // By way of its own place on the shelf: one left lying over the bowl must come into it anew to count.
        play.Shot(Format("ingredient{}", food->index));
        const Vec2 home = Vec2(page->Find("glows")->Child(food->index)->Position());
        play.Press(food);
        play.MoveTo(Aim::Pixel(home), 0.3f);
        const Vec2 spot = ClearSpot(page, food, home.y);
        play.MoveTo(Aim::Pixel({spot.x, home.y}), 0.2f);
        play.MoveTo(Aim::Pixel(spot), 0.4f);
        play.Release();
        play.Wait(0.4f);
        return;
    }
    const Ref<ToolObj> whisk = play.All<ToolObj>().Find([&](const auto&) { return true; });
    if (whisk && whisk->IsActive() && play.CanTouch(whisk->Owner())) {
        play.Shot("mixing");
        const Vec2 middle = Aim(page->Find("bowl_area")).Place();
        Circle(play, whisk->Owner(), middle, {Units(180), Units(95)}, 2);
        play.Wait(0.3f);
        return;
    }
    if (!PressCheck(play, game))
        play.Wait(0.4f);
}

TACO_HAND(TacoStepType::ChooseTopping) {
    const Ref<ChooseTopping> choose = OnPage<ChooseTopping>(game);
    if (!choose || choose->isClick) {
        play.Wait(0.3f);
        return;
    }
    play.Shot("fillings");
    const Ref<SceneObject> choice = choose->selectObjs[Random::Int(0, 3)]->Parent()->Find("picture");
    if (play.CanTouch(choice))
        play.Tap(choice);
    play.Wait(0.8f);
}

TACO_HAND(TacoStepType::Cook) {
    const Ref<StirManager> stir = OnPage<StirManager>(game);
    const Ref<ShovelObj> spatula = OnPage<ShovelObj>(game);
    if (stir && spatula && spatula->IsActive() && play.CanTouch(spatula->Owner())) {
        play.Shot(Format("stir{}", int(stir->sliderImg->FillAmount() * 10)));
        const Ref<SceneObject> pan = stir->Owner()->Find("Flooring/Gas stove/pan/mask");
        Circle(play, spatula->Owner(), Aim(pan).Place(), {Units(170), Units(70)}, 3);
        play.Wait(0.2f);
        return;
    }
    if (stir && stir->isEnd && !game->checkBtn->IsActive()) {
        play.Wait(0.4f);
        return;
    }
    if (game->checkBtn->IsActive())
        play.Shot("cooked");
    if (!PressCheck(play, game))
        play.Wait(0.4f);
}

TACO_HAND(TacoStepType::Placing) {
    const Ref<PlacingManager> placing = OnPage<PlacingManager>(game);
    if (placing && placing->placing->IsActive() && !Tween::IsTweening(placing->plate) &&
        play.CanTouch(placing->placing->Owner())) {
        play.Shot(Format("plate{}", placing->index));
        play.Drag(placing->placing->Owner(), CurrentPage(game)->Find("tortilla_drop"), 0.6f);
        play.Wait(0.8f);
        return;
    }
    if (!PressCheck(play, game))
        play.Wait(0.4f);
}

TACO_HAND(TacoStepType::Source) {
    const Ref<TacoSourceManager> sauce = OnPage<TacoSourceManager>(game);
    if (!sauce) {
        play.Wait(0.3f);
        return;
    }
    // One sauce or two, a few strokes of each, and now and then a stroke taken back.
    if (!sauce->saurceChoiceFlag || Random::Int(0, 3) == 0) {
        play.Tap(sauce->sourceButtons->Child(Random::Int(0, 8)));
        play.Wait(0.6f);
        const Ref<SceneObject> surface = sauce->paintManager->Owner();
        const Vec2 middle = Aim(surface).Place();
        const float reach = Units(220);
        for (int stroke = 0; stroke < 3; ++stroke) {
            const float y = reach * (0.6f - 0.6f * float(stroke));
            play.Drag(Aim::Pixel(middle + Vec2(-reach, y)), Aim::Pixel(middle + Vec2(reach, y - reach * 0.2f)), 0.5f);
        }
        if (Random::Int(0, 3) == 0 && sauce->undoBtn->IsActive())
            play.Tap(sauce->undoBtn);
        play.Wait(0.5f);
        play.Shot(Format("sauce{}", sauce->curActivateIdx));
        return;
    }
    if (!PressCheck(play, game))
        play.Wait(0.4f);
}

}
}
