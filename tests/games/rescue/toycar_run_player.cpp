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
    bool low[3] = {}; ///< Blocked by something that a jump clears: all but a hammer.
    bool banana[3] = {};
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
                    if (thing->tag == "Obstacle") {
                        seen.blocked[lane] = true;
                        seen.low[lane] = !ToyCarRunGameTileManager::IsHammer(*thing);
                        seen.banana[lane] = thing->name.starts_with("banana");
                    } else if (thing->name.find("coin") != std::string::npos)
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

/// Whether the car should jump the obstacle in its lane rather than go round it: a banana, or anything low when the
/// free lane is two lanes away.
bool JumpsOver(const Row& row, int lane) {
    if (!row.low[lane])
        return false;
    return std::abs(LaneFor(row, lane) - lane) == 2 || row.banana[lane];
}

/// Ahead of an obstacle, where a jump begun now lands beyond it: the car is highest about 0.58 s after it leaves the
/// ground, and the swipe takes a moment.
constexpr float JUMP_SECONDS_AHEAD = 0.68f;

}

PLAYER("lb_toycar_run", Outcome::Success) {
    const auto game = play.The<ToyCarRunGameManager>();
    const auto road = play.The<ToyCarRunGameTileManager>();
    bool shotCoin = false, shotFinish = false, shotJump = false, shotFriends = false;
    play.WaitUntil([&] { return game->isGameStarted || play.Ended(); });
    const Aim middle = Aim::Share({0.5f, 0.45f});
    while (!play.Ended()) {
        const Ref<SceneObject> player = game->player;
        if (game->gameClear && !shotFriends) {
            shotFriends = true;
            play.Wait(1.2f);
            play.Shot("friends");
            continue;
        }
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
        if (!car->isGrounded) {
            if (!shotJump) {
                shotJump = true;
                play.Shot("jump");
            }
            play.Wait(0.05f);
            continue;
        }
        if (row && row->blocked[car->desiredLane] && JumpsOver(*row, car->desiredLane)) {
            const float ahead = row->z - player->Position().z;
            if (ahead < car->forwardSpeed * JUMP_SECONDS_AHEAD + 0.3f)
                play.Swipe(Aim::Share({0.5f, 0.3f}), {0, 0.3f}, 0.05f);
            play.Wait(0.02f);
            continue;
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
