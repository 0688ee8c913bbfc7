#include "games/body/skeleton_puzzle/mb_skeleton_puzzle.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using MyBody::MBSkeletonPuzzle;

/// The empty place that fits this bone; absent when none does.
Ref<SceneObject> PlaceFor(const MBSkeletonPuzzle& game, const Ref<SceneObject>& bone) {
    for (const Ref<SceneObject>& holder : game.lstPuzzleTarget) {
        const Ref<SceneObject> place = holder->Child(0);
        if (place->name == bone->name && place->Get<BoxCollider2D>()->IsEnabled())
            return place;
    }
    return nullptr;
}

/// A bone of the list that shows on the screen, the highest first.
Ref<SceneObject> BoneInView(const MBSkeletonPuzzle& game) {
    for (const Ref<SceneObject>& slot : game.scroll->lstSlot) {
        if (!slot->IsActive())
            continue;
        const Ref<SceneObject> bone = slot->Child(0);
        if (Aim(bone).PlaceIfSeen() && std::abs(bone->Position().y) < 4.4f)
            return bone;
    }
    return nullptr;
}

/// Drags each bone in view onto its place; when none is in view, pulls the list up.
PLAYER("lb_skeletonpuzzle", Outcome::Success) {
    const auto game = play.The<MBSkeletonPuzzle>();
    if (game->_isAniDrop && game->_nPuzzleCount == game->lstPuzzleTarget.Count()) {
        play.Wait(1.8f); // the hand shows the way first
        play.Shot("hint");
    }
    while (!play.Ended()) {
        if (game->_isAniDrop || game->_nPuzzleCount == 0) {
            play.Wait(0.2f);
            continue;
        }
        const Ref<SceneObject> bone = BoneInView(*game);
        if (!bone) {
            const Vec3 list = game->scroll->Owner()->Position();
            play.Drag(Aim::World({list.x, -3.5f, 0}), Aim::World({list.x, 1.5f, 0}), 0.6f);
            continue;
        }
        const Ref<SceneObject> place = PlaceFor(*game, bone);
        play.Drag(bone, Aim::World(place->Position()), 0.6f);
        play.Wait(0.2f);
    }
}

}
