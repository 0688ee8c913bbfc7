#include "games/rescue/toycar_run/toycar_run_car.h"
#include "games/rescue/toycar_run/toycar_run_game_manager.h"
#include "games/rescue/toycar_run/toycar_run_tiles.h"
#include "tests/support/play/play.h"

#include <cmath>

namespace Quorbel::Testing {

using namespace ToyCarRun;

namespace {

/// What lies in a row of the road: whether each lane is blocked, and where a coin waits.
struct Row {
    float z = 0;
    bool blocked[3] = {};
    int coin = -1;
};

/// The nearest row that still holds something and that the car has not yet left behind, or none.
std::optional<Row> NextRow(const Ref<ToyCarRunGameTileManager>& road, float carZ) {
    std::optional<Row> nearest;
    for (const Ref<SceneObject>& tile : road->activeTiles) {
        const Ref<SceneObject> rows = tile->Child(2);
        for (int index = 0; index < rows->ChildCount(); ++index) {
            const Ref<SceneObject> row = rows->Child(index);
            const float z = row->Position().z;
            if (z < carZ || (nearest && z >= nearest->z))
                continue;
            Row seen{.z = z};
            bool holds = false;
            for (int lane = 0; lane < 3; ++lane)
                for (int child = 0; child < row->Child(lane)->ChildCount(); ++child) {
                    const Ref<SceneObject> thing = row->Child(lane)->Child(child);
                    if (!thing->IsActiveSelf())
                        continue;
                    holds = true;
                    if (thing->tag == "Obstacle")
                        seen.blocked[lane] = true;
                    else if (thing->name.find("coin") != std::string::npos)
                        seen.coin = lane;
                }
            if (holds)
                nearest = seen;
        }
    }
    return nearest;
}

/// The free lane the car should take for the row: a coin's if it is free, else the free one nearest its lane.
int LaneFor(const Row& row, int lane) {
    if (row.coin >= 0 && !row.blocked[row.coin])
        return row.coin;
    int best = lane;
    for (int distance = 0; distance < 3; ++distance)
        for (const int candidate : {lane - distance, lane + distance})
            if (candidate >= 0 && candidate < 3 && !row.blocked[candidate])
                return candidate;
    return best;
}

}

PLAYER("lb_toycar_run", Outcome::Success) {
    const auto game = play.The<ToyCarRunGameManager>();
    const auto road = play.The<ToyCarRunGameTileManager>();
    bool shotCoin = false, shotFinish = false;
    play.WaitUntil([&] { return game->isGameStarted || play.Ended(); });
    const Aim middle = Aim::Share({0.5f, 0.45f});
    while (!play.Ended()) {
        const Ref<SceneObject> player = game->player;
        if (!player || game->gameClear || game->gameOver || game->isHit) {
            play.Wait(0.1f);
            continue;
        }
        const auto car = player->Get<ToyCarRunGamePlayerController>();
        if (car->fixMiddleLine) {
            if (!shotFinish) {
                shotFinish = true;
                play.Shot("finish");
            }
            play.Wait(0.1f);
            continue;
        }
        // A row stays in the way until the car's back is past it.
        const auto row = NextRow(road, player->Position().z - 2.8f);
        if (row && row->coin >= 0 && !shotCoin && row->z - player->Position().z < 25) {
            shotCoin = true;
            play.Shot("coin_ahead");
        }
        const int lane = row ? LaneFor(*row, car->desiredLane) : 1;
        if (lane != car->desiredLane) {
            play.Swipe(middle, {lane > car->desiredLane ? 0.3f : -0.3f, 0}, 0.12f);
            play.Wait(0.1f);
        } else {
            play.Wait(0.05f);
        }
    }
}

}
