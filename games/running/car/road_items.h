#pragma once

#include "framework/framework.h"

namespace Quorbel::RunB {

enum class ENUM_TARGET_TYPE { item, thunder, puddle, rainbow };

/// Something that comes down a lane towards the car.
class RunB_TargetController : public Component {
public:
    static constexpr float TARGET_MOVE_SPEED = 15; ///< World units a second.

    ENUM_TARGET_TYPE targetType = ENUM_TARGET_TYPE::item;
    int targetIndex = 0; ///< Which wanted item an `item` is.
    CONTENT_FIELDS(RunB_TargetController, targetType, targetIndex)

    Ref<BoxCollider2D> Col2D;

    void SetTargetType(ENUM_TARGET_TYPE type) { targetType = type; }
    void ShowFx();
    void OnOverlapBegin(Ref<Collider2D> other) override;

protected:
    void OnStart() override { Col2D = Get<BoxCollider2D>(); }
    void OnFrame() override;
};

/// Sends the items in waves of two. Its children mark the lanes, from the upper to the lower.
class RunB_Spawner : public Component {
public:
    static constexpr int TOTAL_ITEM_CNT = 8;
    static constexpr int THUNDER_SPAWN_CNT = 2;
    static constexpr float SPAWN_GAP = 2; ///< Seconds of play.
    CONTENT_FIELDS(RunB_Spawner)

    void SpawnTutorial();
    void StartSpawn();
    /// Makes the last wave harmless; `allClear` also stops the waves.
    void ClearTarget(bool allClear);
    void DestroyAllTarget();
    /// A row of six bonuses in the middle lane, which look like the wanted item.
    void SpawnBonus();
    void ClearTargetCol();
    CONTENT_METHODS(RunB_Spawner, SpawnBonus, ClearTargetCol)

protected:
    void OnStart() override;

private:
    Routine CorSpawnWaves();
    Ref<SortingGroup> Send(int templateIndex, const Ref<SceneObject>& lane);
    /// The pool without what has been taken or has left the screen.
    List<Ref<SceneObject>> LiveTargets() const;

    List<int> listTargetIndex; ///< The templates that may come beside the wanted item.
    List<Ref<SceneObject>> listTargetSpawnPos;
    List<Ref<SceneObject>> poolTargetObj;
    float spawnPosX = 0;
    RoutineHandle spawnCoroutine;
};

}
