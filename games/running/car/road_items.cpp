/*
 * Sends items down the lanes and decides what it means when the car touches one. The spawner
 * copies templates from the game's target list into its pool; from then on each copy moves and
 * removes itself, and reports its hit to the game. StartSpawn needs the wanted index to be set
 * already, because it shapes both the waves and the list of other templates.
 */
#include "games/running/car/game_run_b.h"

namespace Quorbel::RunB {

void RunB_TargetController::OnFrame() {
    if (!GameRunB::Instance()->IsPlaying())
        return;
    // Moves in world space, so a turned item still travels left. A frame of 0.02 s moves it 0.3
    // units.
    Owner()->Translate(Vec3::RIGHT * (-TARGET_MOVE_SPEED * Time::Delta()), Space::World);
    if (Position().x <= -20)
        Owner()->Destroy();
}

// The order of the cases matters. During the tutorial a touched item of whatever type ends it, and
// a bonus must be caught before the index is compared, since it is a copy of the wanted item and
// would otherwise count as the answer.
void RunB_TargetController::OnOverlapBegin(Ref<Collider2D> other) {
    const Ref<GameRunB> game = GameRunB::Instance();
    if (other->Tag() != "Player" || !game->IsPlaying())
        return;

    if (game->IsTutorial()) {
        game->PlayEffect(RunBSoundNames::CORRECT);
        game->EndTutorial();
    } else if (targetType == ENUM_TARGET_TYPE::rainbow) {
        game->IncreaseGauge();
        game->PlayEffect(RunBSoundNames::CORRECT);
        Owner()->Destroy();
    } else if (targetType != ENUM_TARGET_TYPE::item) {
        SoundPlayer::Instance()->PlayWithMixer(game->SoundData()->GetSFXClip(RunBSoundNames::WATER), 5, 1);
        // Lifts the splash above the lanes, whose orders go no higher than 3; the item stays for
        // 1.75 s so that the clip can be seen.
        Get<SortingGroup>()->sortingOrder = 30;
        Child(0)->Get<Animator>()->Play("fx_water_splash");
        Owner()->Destroy(1.75f);
        game->WrongCar();
    } else if (targetIndex == game->TargetIndex()) {
        ShowFx();
        game->SuccessCar();
        Owner()->Destroy();
    } else {
        game->PlayEffect(RunBSoundNames::WRONG);
        game->WrongCar();
        Owner()->Destroy();
    }
}

void RunB_TargetController::ShowFx() {
    GameRunB::Instance()->fx_item->CopyAt(Position())->Destroy(1);
}

// Keeps the lanes' heights and moves them past the right edge. It has to run before items are
// sent, as the lane list is filled here.
void RunB_Spawner::OnStart() {
    spawnPosX = BeyondRightEdge();
    for (const Ref<SceneObject>& lane : Owner()->Children()) {
        lane->SetPosition({spawnPosX, lane->Position().y, -20});
        listTargetSpawnPos.Add(lane);
    }
}

Ref<SortingGroup> RunB_Spawner::Send(int templateIndex, const Ref<SceneObject>& lane) {
    return poolTargetObj.Add(GameRunB::Instance()->ListTarget()[templateIndex]->CopyAt(lane->Position()))
        ->Get<SortingGroup>();
}

void RunB_Spawner::SpawnTutorial() {
    // Two wanted items with an obstacle or bonus between them. Order grows with the lane, 1 to 3,
    // so a lower lane is drawn over the one above it.
    constexpr int TEMPLATES[] = {2, 6, 4};
    for (int lane = 0; lane < std::ssize(TEMPLATES); ++lane)
        Send(TEMPLATES[lane], listTargetSpawnPos[lane])->sortingOrder = lane + 1;
}

// Expects an empty index list, as ClearTarget(true) and DestroyAllTarget leave it; otherwise the
// entries would pile up. With item 2 wanted, the list becomes 0, 1, 3, 4, 5, 6, 7.
void RunB_Spawner::StartSpawn() {
    for (int index = 0; index < TOTAL_ITEM_CNT; ++index)
        listTargetIndex.Add(index);
    listTargetIndex.Remove(GameRunB::Instance()->TargetIndex());
    spawnCoroutine = StartRoutine(CorSpawnWaves());
}

Routine RunB_Spawner::CorSpawnWaves() {
    while (true) {
        co_await Seconds(1);
        // Forgets the previous wave without destroying it, so the clearing methods act on the
        // latest wave alone.
        poolTargetObj.Clear();
        List<Ref<SceneObject>> freeLanes = listTargetSpawnPos;
        for (const bool wanted : {true, false}) {
            const int lane = Random::Int(0, freeLanes.Count());
            // The last template is never drawn.
            const int index = wanted ? GameRunB::Instance()->TargetIndex()
                                     : listTargetIndex[Random::Int(0, listTargetIndex.Count() - 1)];
            // TakeAt removes the lane from the free ones, so the two items of a wave cannot share
            // a lane.
            const Ref<SortingGroup> sent = Send(index, freeLanes.TakeAt(lane));
            sent->sortingOrder = sent->Name().find("fx") == std::string::npos ? lane + 1 : lane;
        }
        co_await SecondsOfPlay(SPAWN_GAP);
    }
}

List<Ref<SceneObject>> RunB_Spawner::LiveTargets() const {
    return poolTargetObj.Where([](const Ref<SceneObject>& target) { return bool(target); });
}

// With their colliders off, the items roll on past the car and leave the screen by themselves,
// whereas DestroyAllTarget makes them vanish at once.
void RunB_Spawner::ClearTarget(bool allClear) {
    for (const Ref<SceneObject>& target : LiveTargets())
        target->Get<BoxCollider2D>()->SetEnabled(false);
    if (allClear) {
        listTargetIndex.Clear();
        StopRoutine(spawnCoroutine);
    }
    poolTargetObj.Clear();
}

void RunB_Spawner::DestroyAllTarget() {
    for (const Ref<SceneObject>& target : LiveTargets())
        target->Destroy();
    listTargetIndex.Clear();
    StopRoutine(spawnCoroutine);
    poolTargetObj.Clear();
}

// The six stand 3 units apart, so the last trails the first by 15 units, or one second at item
// speed. They do not enter the pool, so clearing the targets leaves them alone.
void RunB_Spawner::SpawnBonus() {
    const Ref<GameRunB> game = GameRunB::Instance();
    const Vec3 first = Child(1)->Position();
    for (int i = 0; i < 6; ++i) {
        const auto bonus = game->ListTarget()[game->TargetIndex()]->CopyAt({first.x + 3 * float(i), first.y, 0});
        bonus->Get<RunB_TargetController>()->SetTargetType(ENUM_TARGET_TYPE::rainbow);
    }
}

void RunB_Spawner::ClearTargetCol() {
    for (const Ref<SceneObject>& target : LiveTargets())
        target->Get<RunB_TargetController>()->Col2D->SetEnabled(false);
}

}
