/*
 * Treats the road as a queue of tiles: when the car gets close enough to the end, one tile is laid
 * in front and the oldest is taken away. `usedIndex` and `activeTiles` run in parallel and must
 * change together, while `zSpawn` is where the next tile goes. `obstacleSpawnCnt` runs on across
 * tiles and decides whether a tile gets obstacles, coins or the finish.
 */
#include "games/rescue/toycar_run/toycar_run_tiles.h"

#include "games/rescue/toycar_run/toycar_run_game_manager.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Quorbel::ToyCarRun {
namespace {

constexpr int ROWS_CHILD = 2;
constexpr int MIDDLE = 1;
constexpr int COIN_ROWS = 3;
/// How far ahead of the car the road reaches before the next tile is laid.
constexpr float LAY_AHEAD = 80;

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

}

bool ToyCarRunGameTileManager::IsHammer(const SceneObject& obstacle) {
    return Contains(obstacle.name, "ham");
}

void ToyCarRunGameTileManager::OnStart() {
    // Sorting the numbers 1 to 11 by random keys shuffles them, so the first three are distinct
    // rows without any redrawing.
    std::vector<std::pair<float, int>> keyed;
    for (int number = 1; number <= LAST_OBSTACLE_ROW; ++number)
        keyed.emplace_back(Random::Float(), number);
    std::ranges::stable_sort(keyed, {}, &std::pair<float, int>::first);
    selectedNumbers.Clear();
    for (int index = 0; index < COIN_ROWS; ++index)
        selectedNumbers.Add(keyed[index].second);

    // Tiles 0 to 3 are laid right here with the default of four, so the next one to lay is 4.
    tileIndex = numberOfTiles;
    activeTiles.Clear();
    for (int index = 0; index < numberOfTiles; ++index)
        SpawnTile(index);
    // Looked up just once: if no player is found, `OnFrame` returns early and the road stays at
    // its first tiles.
    playerTransform = Scenes::FindWithTag("Player");
    setCars = false;
}

void ToyCarRunGameTileManager::OnFrame() {
    if (!playerTransform || remainIndex.Empty())
        return;
    // With the default values `zSpawn` is -180 after the first four tiles, so the next is laid
    // once the car reaches z -300: -300 - 80 equals -180 - 200. That moves `zSpawn` to -130 and
    // the next threshold to -250, one tile length on.
    if (playerTransform->Position().z - LAY_AHEAD < zSpawn - tileLength * float(numberOfTiles))
        return;
    SpawnTile(tileIndex);
    // Wrapping to 1 keeps the start tile out of the cycle: seven tiles go 4, 5, 6, 1, 2 and so on.
    if (++tileIndex == tilePrefabs.Count())
        tileIndex = 1;
    DeleteTile();
}

void ToyCarRunGameTileManager::SpawnTile(int index) {
    usedIndex.Add(index);
    remainIndex.Remove(index);
    const Ref<SceneObject> tile = tilePrefabs[index];
    // The tile must stand in its place before `SetObstacle`, which puts obstacles at the current
    // positions of its slots.
    tile->SetPosition({0, 0, zSpawn});
    tile->SetRotation(Quat());
    SetObstacle(tile);
    tile->SetActive(true);
    activeTiles.Add(tile);
    zSpawn += tileLength;
}

void ToyCarRunGameTileManager::DeleteTile() {
    if (usedIndex.Empty())
        return;
    const int index = usedIndex.TakeAt(0);
    if (index != 0)
        remainIndex.Add(index);
    const Ref<SceneObject> tile = activeTiles.First();
    tile->SetActive(false);
    // Obstacles and coins were moved out of their pools into the slots, so destroying them here
    // uses them up; the pools are not refilled.
    if (Contains(tile->name, "1")) {
        const Ref<SceneObject> rows = tile->Child(ROWS_CHILD);
        for (int row = 0; row < rows->ChildCount(); ++row)
            for (int slot = 0; slot < rows->Child(row)->ChildCount(); ++slot)
                if (const Ref<SceneObject> lane = rows->Child(row)->Child(slot); lane->ChildCount() > 0)
                    lane->Child(0)->Destroy();
    }
    activeTiles.RemoveAt(0);
}

void ToyCarRunGameTileManager::SetObstacle(Ref<SceneObject> tile) {
    // An empty pool leaves the rows bare, but the rows are still counted, so the finish comes all the same.
    if (Contains(tile->name, "0"))
        return;
    // The count is checked between tiles, so a tile begun at 11 or less is still filled to its
    // last row. With four rows a tile it reads 4, 8, 12; at exactly 12 the next tile stays bare
    // and makes it 13, and the one after gets the finish. A count already above 12 gets the finish
    // at once.
    if (obstacleSpawnCnt > LAST_OBSTACLE_ROW) {
        if (obstacleSpawnCnt != LAST_OBSTACLE_ROW + 1 && !setCars)
            SetFriendCars(tile);
        ++obstacleSpawnCnt;
        return;
    }
    const Ref<SceneObject> rows = tile->Child(ROWS_CHILD);
    for (int row = 0; row < rows->ChildCount(); ++row)
        FillRow(rows->Child(row));
}

void ToyCarRunGameTileManager::FillRow(const Ref<SceneObject>& row) {
    ++obstacleSpawnCnt;
    List<int> free{0, 1, 2};
    // A second draw equal to the first is dropped, so a third of the rows get one obstacle and the
    // rest two. At least one lane stays open, which the coin below relies on.
    List<int> picks{Random::Int(0, 3)};
    if (const int second = Random::Int(0, 3); second != picks.First())
        picks.Add(second);
    for (int p : picks) {
        if (ObstaclePool->ChildCount() == 0)
            break;
        const Ref<SceneObject> obstacle = ObstaclePool->Child(Random::Int(0, ObstaclePool->ChildCount()));
        const bool hammer = IsHammer(*obstacle);
        if (p == MIDDLE && hammer) {
            // With two picks the hammer goes to the lane that neither pick names: 1 and 0 send it
            // to 2, 1 and 2 send it to 0. The two obstacles therefore never share a slot.
            if (picks.Count() == 2)
                p = picks.Contains(0) ? 2 : 0;
            else
                p = Random::Int(0, 2) == 0 ? 2 : 0;
        }
        if (hammer && p == 0)
            obstacle->SetLocalRotation(Quat::Euler({0, 180, 0}));
        const Ref<SceneObject> slot = row->Child(p);
        obstacle->SetPosition(slot->Position());
        // Moving the obstacle under the slot also takes it out of the pool, so a later draw can't
        // pick it again.
        obstacle->SetParent(slot);
        obstacle->SetActive(true);
        free.Remove(p);
    }
    // The count was raised on entry, so rows are numbered from 1, like the chosen numbers.
    if (selectedNumbers.Contains(obstacleSpawnCnt) && CoinPool->ChildCount() > 0) {
        const Ref<SceneObject> slot = row->Child(free[Random::Int(0, free.Count())]);
        const Ref<SceneObject> coin = CoinPool->Child(0);
        coin->SetPosition(slot->Position());
        coin->SetActive(true);
        coin->SetParent(slot);
    }
}

void ToyCarRunGameTileManager::SetFriendCars(Ref<SceneObject> tile) {
    // Set first and never cleared while tiles are laid, so the single finish group is not moved on
    // to a later tile.
    setCars = true;
    const Ref<SceneObject> finish = ToyCarRunGameManager::Instance->EndingObjs;
    const Ref<SceneObject> firstRow = tile->Child(ROWS_CHILD)->Child(0);
    finish->SetPosition(firstRow->Position());
    finish->SetParent(firstRow);
    finish->SetActive(true);
}

void MaskObject::OnStart() {
    for (const Ref<SceneObject>& object : maskObj)
        if (const Ref<MeshRenderer> renderer = object->Get<MeshRenderer>())
            if (const Ref<Material> material = renderer->OwnMaterial())
                material->renderQueue = LATE_QUEUE;
}

}
