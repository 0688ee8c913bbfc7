#include "games/body/digestion/digestion_game_framework.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using namespace MyBody;
using Game = DigestionGameFramework;

namespace {

/// The organ that waits for its tap: the one whose collider is on, the large intestine first.
Ref<SceneObject> OrganToTap(const Game& game) {
    for (const int index : {Game::INT_L, Game::STO, Game::ESO, Game::MOUTH}) {
        const Ref<SceneObject> organ = game.diAniList[index].value->Owner();
        const Ref<Collider2D> collider = organ->Get<Collider2D>();
        if (organ->IsActive() && collider && collider->IsEnabled())
            return organ;
    }
    return nullptr;
}

}

/// Carries the food to the mouth once the guide has shown the way, then taps each organ as its stage waits.
PLAYER("lb_digestion", Outcome::Success) {
    const auto game = play.The<Game>();
    while (!play.Ended()) {
        const Ref<SceneObject> food = game->lstFoods[Game::FOOD_0];
        switch (game->sceneState) {
        case SceneState::Ready:
        case SceneState::Normal:
            if (game->isAniDrop || !food->IsActive()) {
                play.Wait(0.2f);
                break;
            }
            play.Drag(food, game->diAniList[Game::MOUTH].value->Owner(), 0.6f);
            play.Wait(0.3f);
            break;
        case SceneState::Sub: {
            const Ref<SceneObject> organ = game->isTap ? nullptr : OrganToTap(*game);
            if (organ) {
                // A moment to let its hint come, as a child would.
                play.Wait(0.25f);
                play.Shot(organ->name);
                play.Tap(organ);
            }
            play.Wait(0.3f);
            break;
        }
        default:
            play.Wait(0.2f);
        }
    }
}

}
