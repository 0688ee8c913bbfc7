/*
 * Runs the track to its goal by tapping for a jump on frames where an obstacle lies between 1 and
 * 2.8 units ahead of the runner.
 */
#include "games/running/track/game_run.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

PLAYER("lb_running", Outcome::Success) {
    const auto runner = play.Find("WorldObjects/Player");
    const auto colliders = play.All<Collider2D>();
    const auto isJustAhead = [&](const Ref<Collider2D>& collider) {
        // The colliders are gathered once before the run, so one that has gone since then must be
        // passed over here.
        if (!collider || collider->Name() != Running::GameRun::OBJECT_NAME_HUMBLE)
            return false;
        const float distance = collider->Position().x - runner->Position().x;
        return distance > 1 && distance < 2.8f;
    };
    const auto game = play.The<Running::GameRun>();
    while (game->m_currentLerpValue < 1) {
        if (std::ranges::any_of(colliders, isJustAhead))
            play.Tap(Aim::Share({0.6f, 0.4f}));
        play.Frame();
    }
    play.Wait(3);
    play.Shot("goal");
    play.WaitUntil([&] { return play.Ended(); });
}

}
