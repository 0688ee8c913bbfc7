#pragma once

#include "games/words_and_toys/bubble/bubble_scene.h"

#include <mutex>

namespace Quorbel::Kapo::BubbleTap {

/// Lays a row of points across the screen and sweeps along it, making bubbles.
class BubbleSpawnController : public Component {
public:
    static constexpr int nMaxSpriteSortingOrder = 100;

    BubbleType bubbleType = BubbleType::gorvanti;
    float fRate = 1;                       ///< The chance that a point gets a bubble in a sweep.
    float fSpawnTime = 1;                  ///< Seconds between sweeps.
    int nExceptCount = 2;                  ///< World units kept free at each side.
    Ref<SceneObject> spawnTargetTransform; ///< The alphabet's points lie 10 below it.
    CONTENT_FIELDS(BubbleSpawnController, bubbleType, fRate, fSpawnTime, nExceptCount, spawnTargetTransform)

    List<Ref<SceneObject>> lstSpawnPoint, lstSpawnRes;
    RoutineHandle corSpawn;

    /// Bubbles that have not retired yet.
    static int NSpawnBubbleCount() { return *_nSpawnBubbleCount; }
    static void SetNSpawnBubbleCount(int count);
    static std::string GetResourceContentsPath(const std::string& resourceType) {
        return "Activity/Games/BubbleTap/" + resourceType + "/";
    }

    void LoadResources(const List<Ref<SceneObject>>& bubblePrefabs, BubbleType variant, Ref<SoundData> soundList,
                       Ref<LocSoundData> locSoundData);
    void Init();
    void StartSpawn();
    void StopSpawn();
    /// Despite its name, true while bubbles remain.
    bool IsEmptySpawnObj() const { return NSpawnBubbleCount() > 0; }
    Ref<Bubble_Octopus_Controller> OctopusController() const { return octopusController; }

    void SpawnObj(int index, int rootIndex);
    /// Both indexes are included.
    Routine CorSpawnObj(int startIndex, int endIndex);
    Routine CorCheckAndSpawnPossibleRes(int rootIdx);

private:
    void RestartSweep();
    Vec3 PointPlace(BubbleType variant, int index, int step) const;

    static inline std::mutex _syncBubbleCount;
    static inline PerRun<int> _nSpawnBubbleCount;

    int nLayerSortingOrder = nMaxSpriteSortingOrder;
    int nCameraPlaneDistance = 0;
    int nScreenXOffset = 0;
    int nPointCount = 0;
    BubbleSoundNames m_bubbleSoundNames;
    Ref<SoundData> _soundList;
    Ref<LocSoundData> m_locSoundData;
    Ref<Bubble_Octopus_Controller> octopusController;
    List<Ref<SceneObject>> listPossibleForRode;
};

}
