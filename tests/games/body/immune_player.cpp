/*
 * Drags the hero onto the first germ that is active with its collider on, stays there a while and
 * lets go, over and over until the play ends.
 */
#include "games/body/immune/game_immune.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using Dev::GameImmune;

/// Carries the hero from germ to germ, resting on each until it is knocked out.
PLAYER("lb_immune", Outcome::Success) {
    const auto game = play.The<GameImmune>();
    while (!play.Ended()) {
        const auto hero = game->m_hero ? game->m_hero->Owner() : nullptr;
        const auto germ = game->lstEnemy.Find([](const GameImmune::EnemyInfo& enemy) {
            const auto collider = enemy.obj->Get<Collider2D>();
            return enemy.obj->IsActive() && collider && collider->IsEnabled();
        });
        // An entry with a null obj means no germ can be hit now; the wait lets time pass.
        if (game->isAniDrop || game->isEndGame || !hero || !germ.obj) {
            play.Wait(0.2f);
            continue;
        }
        play.Press(Aim::World(hero->Position()));
        play.MoveTo(Aim::World(germ.obj->Position()), 0.4f);
        play.Wait(0.9f);
        play.Release();
        play.Wait(0.2f);
    }
}

}
