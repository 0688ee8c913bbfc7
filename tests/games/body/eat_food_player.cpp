#include "games/body/eat_food/mb_eat_food_manager.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using namespace MyBody;
using Game = MBEatFoodManager;

namespace {

bool HasCollider(const Ref<SceneObject>& object) {
    const Ref<Collider2D> collider = object->Get<Collider2D>();
    return object->IsActive() && collider && collider->IsEnabled();
}

}

/// Feeds the foods one by one, waiting while the mouth chews, then taps each germ once it has grown in.
PLAYER("lb_eatfood", Outcome::Success) {
    const auto game = play.The<Game>();
    while (!play.Ended()) {
        if (game->isAniDrop || game->sceneState == SceneState::Ready) {
            play.Wait(0.1f);
            continue;
        }
        if (game->sceneState == SceneState::Normal) {
            // A food that went back stays picked: the next touch takes it again, wherever it lands.
            const Ref<SceneObject> food =
                game->dragObj
                    ? game->dragObj
                    : game->lstFood.Find([](const Ref<SceneObject>& look) { return HasCollider(look->Parent()); })
                          ->Parent();
            if (game->isAni || !food) {
                play.Wait(0.2f);
                continue;
            }
            play.Drag(food, game->mouthObj, 0.5f);
            play.Wait(0.2f);
            continue;
        }
        const Ref<SceneObject> germ = game->lstEnemy.Find([](const Ref<SceneObject>& enemy) {
            return enemy->IsActive() && HasCollider(enemy->Child(0)) && enemy->LocalScale().x > 0.99f;
        });
        if (germ) {
            if (germ == game->lstEnemy[0])
                play.Shot("germs");
            play.Tap(germ->Child(0));
        }
        play.Wait(0.2f);
    }
}

}
