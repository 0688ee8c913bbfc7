/*
 * Fills the screen with bubbles. LoadResources lays out the row of points and must run before
 * Init, which starts an endless sweep: at each point a draw against fRate decides whether SpawnObj
 * copies a prefab there and sets its speed, range and sounds. The octopus variant first narrows
 * the choice by colour. A shared count rises with each bubble made and falls as bubbles retire,
 * which tells the manager when the screen is empty.
 */
#include "games/words_and_toys/bubble/bubble_spawn_controller.h"

#include "games/words_and_toys/bubble/bubble_tap_interactive.h"

namespace Quorbel::Kapo::BubbleTap {

void BubbleSpawnController::SetNSpawnBubbleCount(int count) {
    const std::lock_guard lock(_syncBubbleCount);
    _nSpawnBubbleCount = count;
}

void BubbleSpawnController::LoadResources(const List<Ref<SceneObject>>& bubblePrefabs, BubbleType variant,
                                          Ref<SoundData> soundList, Ref<LocSoundData> locSoundData) {
    const bool sparse = variant != BubbleType::gorvanti && bubbleType != BubbleType::rode;
    if (sparse) {
        fRate = 0.4f;
        fSpawnTime = 0.5f;
    }
    // Prefabs and points are added to what is there, so a second call would double them.
    lstSpawnRes.AddAll(bubblePrefabs);
    _soundList = soundList;
    m_locSoundData = locSoundData;

    const auto camera = Camera::Main();
    // With the edge at world x 9.6 and 2 units kept free this is 7. The dense row then has 15
    // points, from 7 down to -7 in steps of 1; the sparse one has 8 over the same width in steps
    // of 2.
    nScreenXOffset = int(camera->ScreenToWorld({Screen::SafeArea().width - 128, 0, 0}).x) - nExceptCount;
    nPointCount = nScreenXOffset * (sparse ? 1 : 2) + 1;
    // A camera at z -50 gives -40, which PointPlace negates to put the points at z 40.
    nCameraPlaneDistance = int(camera->Position().z) + 10;
    for (int i = 0; i < nPointCount; ++i) {
        const auto point = SceneObject::Create("Point", Owner());
        point->SetLocalPosition(PointPlace(variant, i, sparse ? 2 : 1));
        lstSpawnPoint.Add(point);
    }
}

Vec3 BubbleSpawnController::PointPlace(BubbleType variant, int index, int step) const {
    Vec3 place{float(nScreenXOffset - step * index), -6, float(-nCameraPlaneDistance)};
    if (variant == BubbleType::habit)
        place.y = -7;
    else if (variant == BubbleType::alphabet)
        place.y = spawnTargetTransform->Position().y - 10;
    else if (variant == BubbleType::rode)
        place.z = float(40 + index);
    return place;
}

void BubbleSpawnController::Init() {
    RestartSweep();
    if (bubbleType == BubbleType::rode)
        octopusController = Scenes::FindComponent<Bubble_Octopus_Controller>();
}

void BubbleSpawnController::StartSpawn() {
    // Other variants sweep from Init alone, so this call does not bring them back after StopSpawn.
    if (bubbleType == BubbleType::gorvanti)
        RestartSweep();
}

void BubbleSpawnController::StopSpawn() {
    StopRoutine(corSpawn);
    corSpawn = {};
}

void BubbleSpawnController::RestartSweep() {
    StopSpawn();
    // The index range is fixed here, from the prefabs loaded so far.
    corSpawn = StartRoutine(CorSpawnObj(0, lstSpawnRes.Count() - 1));
}

Routine BubbleSpawnController::CorSpawnObj(int startIndex, int endIndex) {
    while (true) {
        for (int point = 0; point < lstSpawnPoint.Count(); ++point) {
            // At fRate 1 the left side is 100 and each draw passes; at 0.4 only draws up to 40 do.
            if (fRate * 100 >= float(Random::Int(1, 100))) {
                if (bubbleType == BubbleType::rode)
                    co_await CorCheckAndSpawnPossibleRes(point);
                else
                    SpawnObj(Random::Int(startIndex, endIndex + 1), point);
            }
            // Passed even when no bubble was made, so a sweep over 15 points takes at least 3
            // seconds before the pause between sweeps.
            co_await Seconds(0.2f);
        }
        co_await Seconds(fSpawnTime);
    }
}

Routine BubbleSpawnController::CorCheckAndSpawnPossibleRes(int rootIdx) {
    listPossibleForRode = lstSpawnRes;
    // The sweep's first point is reached before Init has found the octopus.
    for (int i = listPossibleForRode.Count() - 1; octopusController && i >= 0; --i) {
        // Leaves out the prefab in the octopus's present colour, "bubble_red" while it is red, so
        // that the draw favours a change.
        if (listPossibleForRode[i]->name.find(octopusController->GetColor()) != std::string::npos) {
            listPossibleForRode.RemoveAt(i);
            break;
        }
    }
    co_await NextFrame();
    // The 0 picks nothing: for this variant SpawnObj draws from listPossibleForRode, and the voice
    // goes by name.
    SpawnObj(0, rootIdx);
}

void BubbleSpawnController::SpawnObj(int index, int rootIndex) {
    const bool rode = bubbleType == BubbleType::rode;
    const bool fast = bubbleType == BubbleType::alphabet || bubbleType == BubbleType::habit;
    const int order = nLayerSortingOrder--;
    const int offset = Random::Int(1, 5);
    const int sign = Random::Int(0, 2) == 0 ? -1 : 1;

    const auto point = lstSpawnPoint[rootIndex];
    const auto copy = (rode ? Random::Pick(listPossibleForRode) : lstSpawnRes[index])->Copy(point);
    if (rode)
        copy->SetLocalScale(Random::Float(0.25f, 0.4f));
    copy->SetLocalPosition({float(offset * sign) * 0.1f, 0, float(-(order & nCameraPlaneDistance))});

    // With the 1 added below, fast bubbles get 2.5 to 5.5 units a second and the others 1 to 4, so
    // even a draw of 0 moves.
    const float speed = fast ? float(Random::Int(10, 31)) * 0.15f : float(Random::Int(0, 31)) * 0.1f;
    const auto bubble = copy->Get<BubbleTapInteractive>();
    bubble->SetUtility(_soundList, m_locSoundData, m_bubbleSoundNames);
    bubble->SetMaxMoveDistance(fast ? 20 : 12);
    bubble->InitObj(speed + 1, index);

    const auto group = copy->GetOrAdd<SortingGroup>();
    group->sortingOrder = rode ? int(point->Position().z) : order;
    // Undoes the sideways scatter and the point's depth: a point at z 43 gives order 43 and a
    // local z of -43.
    if (rode)
        copy->SetLocalPosition({0, 0, float(-group->sortingOrder)});

    // Matched by the decrement in the bubble's OnDisable; the manager waits for the count to reach
    // zero before it ends the game.
    ++*_nSpawnBubbleCount;
    // Orders run from 100 down to 1 and then start again.
    if (nLayerSortingOrder <= 0)
        nLayerSortingOrder = nMaxSpriteSortingOrder;
}

}
