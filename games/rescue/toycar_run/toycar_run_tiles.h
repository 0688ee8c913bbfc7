#pragma once

#include "framework/framework.h"

namespace Quorbel::ToyCarRun {

/// Lays the runner's road: a fixed set of tiles, end to end ahead of the car and recycled behind it. It fills the rows
/// of each tile with obstacles from its pool, puts a coin on three chosen rows, and after the last row of obstacles
/// places the game's finish group on the road.
///
/// A tile holds its rows in child 2, in road order; each row has three slots, one a lane, slot 1 the middle one. A tile
/// whose name contains "0" is the start tile and gets no obstacles; one whose name contains "1" loses its obstacles
/// and coins when it leaves the road. An obstacle whose name contains "ham" is a hammer, which never stands in the
/// middle lane and faces the other way in the left one.
class ToyCarRunGameTileManager : public Component {
public:
    /// Rows counted before the finish: coins go on three of them.
    static constexpr int LAST_OBSTACLE_ROW = 11;

    List<Ref<SceneObject>> tilePrefabs; ///< By index; tile 0 is the start tile, laid once.
    List<Ref<SceneObject>> activeTiles; ///< On the road, nearest first.
    List<int> remainIndex{0, 1, 2, 3, 4, 5, 6};
    List<int> usedIndex; ///< On the road, nearest first.
    Ref<SceneObject> ObstaclePool;
    Ref<SceneObject> CoinPool;
    float tileLength = 50;
    int numberOfTiles = 4;
    float zSpawn = -380;
    int tileIndex = 0;
    int totalNumOfTiles = 7;
    CONTENT_FIELDS(ToyCarRunGameTileManager, tilePrefabs, remainIndex, ObstaclePool, CoinPool, tileLength,
                   numberOfTiles, zSpawn, totalNumOfTiles)

    List<int> selectedNumbers; ///< The three rows that get a coin.
    int obstacleSpawnCnt = 0;
    Ref<SceneObject> playerTransform;
    bool setCars = false;

    void SpawnTile(int index);
    void DeleteTile();
    void SetObstacle(Ref<SceneObject> tile);
    void SetFriendCars(Ref<SceneObject> tile);

    static bool IsHammer(const SceneObject& obstacle);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void FillRow(const Ref<SceneObject>& row);
};

/// Gives the meshes of its objects a late render order, so that they draw after the translucent things.
class MaskObject : public Component {
public:
    static constexpr int LATE_QUEUE = 3002;

    List<Ref<SceneObject>> maskObj;
    CONTENT_FIELDS(MaskObject, maskObj)

protected:
    void OnStart() override;
};

}
