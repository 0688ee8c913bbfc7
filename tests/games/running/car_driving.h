/*
 * Steers the car for both the player and the tests: the helpers look for an item ahead, compare
 * its lane with the car's and swipe or let a frame pass.
 */
#pragma once

#include "games/running/car/game_run_b.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

// The default length is just enough to change lanes; 0.14 is too short. A swipe up starts lower in
// the view than a swipe down, which leaves room for both.
inline void SwipeLane(Play& play, bool up, float distance = 0.16f) {
    play.Swipe(Aim::Share({0.6f, up ? 0.2f : 0.38f}), {0, up ? distance : -distance}, 0.05f);
}

/// A frame or a swipe on the way to the lane of the nearest item ahead that passes `test`.
inline void SteerFor(Play& play, const std::function<bool(const RunB::RunB_TargetController&)>& test) {
    const auto game = play.The<RunB::GameRunB>();
    const Vec3 car = play.The<RunB::RunB_CarController>()->Position();
    const auto goal = play.All<RunB::RunB_TargetController>().Find([&](const auto& item) {
        return item->template Get<Collider2D>()->IsEnabled() && item->Position().x > car.x && test(*item);
    });
    // A difference of more than 1 in height means another lane, as the lanes are 3.5 apart. While
    // the car cannot move, no swipe is spent and time simply goes on.
    if (goal && game->CanMove() && std::abs(goal->Position().y - car.y) > 1)
        SwipeLane(play, goal->Position().y > car.y);
    else
        play.Frame();
}

inline void SteerForWanted(Play& play) {
    const int wanted = play.The<RunB::GameRunB>()->TargetIndex();
    SteerFor(play, [=](const auto& item) {
        return item.targetType == RunB::ENUM_TARGET_TYPE::item && item.targetIndex == wanted;
    });
}

}
