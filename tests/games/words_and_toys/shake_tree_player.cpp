/*
 * Plays the tree shaking game to success with random drags and taps. The game's shared flags say
 * when the tree takes input; in between, the loop waits and photographs the fallen characters.
 */
#include "games/words_and_toys/shake_tree/shake_tree_game_framework.h"
#include "games/words_and_toys/shake_tree/shake_tree_game_manager.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using namespace Kapo::ShakeTree;

PLAYER("lb_shaking", Outcome::Success) {
    // Its own stream, so that each seed drags and taps in its own way.
    RandomStream whim(Engine::Settings().seed.value_or(0));
    const auto manager = play.The<ShakeTreeGameManager>();
    const auto crown = play.Find("crown area"), trunk = play.Find("trunk area");
    int shots = 0;
    while (!play.Ended()) {
        if (!*ShakeTreeData::isGameStart || !*ShakeTreeData::isShakeTree) {
            // The count of shots trails the count of falls, so each character is photographed at
            // most once.
            if (const auto fallen = manager->FallenCharacter();
                fallen && fallen->IsActive() && shots < manager->chStep) {
                play.Wait(0.6f);
                play.Shot(Format("fallen {}", ++shots));
            }
            play.Wait(0.2f);
            continue;
        }
        // Taps are tried only once the tap mode is open, as before that they drop nothing.
        if (*DragTree::isTouch && whim.Int(0, 2) == 0) {
            play.Tap(trunk);
        } else {
            const float side = whim.Int(0, 2) == 0 ? -1.0f : 1.0f;
            const Vec3 middle = crown->Position();
            // Starts 1.5 units to one side and swipes towards the other, across the crown.
            play.Swipe(Aim::World(middle + Vec3{-side * 1.5f, whim.Float(-1.5f, 1.5f), 0}), {side * 0.4f, 0}, 0.3f);
        }
        play.Wait(0.3f);
    }
}

}
