/*
 * Carries the road puzzle from loading to its ending, one stage at a time. The intro stores stage
 * 0 and creates a manager, which reads that number when it starts, copies the board and plays the
 * music. Right answers add up in DoCorrect until the third starts corGameEnd. That routine either
 * stores the next stage and has a new manager made, or sets IsGameEnd, which lets OnGameLoop
 * finish.
 */
#include "games/puzzle/road/road_game.h"

#include "framework/util/text.h"
#include "host/choice/puzzle_tables.h"

namespace Quorbel::RoadPuzzle {
namespace {

using Names = FindingRoadPuzzleSoundNames;

constexpr int LAST_STAGE = 2;

int StoredStage() {
    return ParseInt(*PuzzleGameContant::findRoadPuzzleIdx).value();
}

}

void GameFindingRoadPuzzle::OnCreate() {
    if (!Instance)
        Instance = this;
}

Task<> GameFindingRoadPuzzle::SetAddressableBundle() {
    m_findingRoadData = co_await LoadGameData<FindingRoadPuzzleData>(DataKey::ByResKey());
    m_soundData = m_findingRoadData->GetSoundData();
    m_locSoundData = m_findingRoadData->GetLocSoundData();
}

void GameFindingRoadPuzzle::InitGame() {
    listFindingRoadPrefabs = m_findingRoadData->GetListRoadPrefab();
    correctParticle = m_findingRoadData->GetCorrectParticle();
}

Routine GameFindingRoadPuzzle::OnGameIntro() {
    co_await NextFrame();
    DoGetDirectionScene("0");
}

Routine GameFindingRoadPuzzle::OnGameLoop() {
    while (!IsGameEnd)
        co_await NextFrame();
}

Routine GameFindingRoadPuzzle::OnGameOutro() {
    co_await NextFrame();
}

Routine GameFindingRoadPuzzle::OnGameEnding() {
    co_await NextFrame();
    ShowEnding(true);
}

// The stage is stored before the manager is made, because the new manager's OnStart reads it back.
void GameFindingRoadPuzzle::DoGetDirectionScene(const std::string& idx) {
    *PuzzleGameContant::findRoadPuzzleIdx = idx;
    SetGameAndStart();
}

// The old manager goes with its object, and its count of right answers goes with it.
void GameFindingRoadPuzzle::SetGameAndStart() {
    if (puzzleGameManager)
        puzzleGameManager->Owner()->Destroy();
    puzzleGameManager = SceneObject::Create("GetDirectionPuzzleGameManager")->Add<GetDirectionPuzzleGameManager>();
}

void GameFindingRoadPuzzle::PlayEffect(const std::string& name) const {
    SoundPlayer::Instance()->Play(m_soundData->GetSFXClip(name), 1);
}

void GetDirectionPuzzleGameManager::OnStart() {
    Instance = this;
    const Ref<GameFindingRoadPuzzle> game = *GameFindingRoadPuzzle::Instance;
    m_gameIndex = StoredStage();
    findingRoadObj = game->listFindingRoadPrefabs[m_gameIndex]->Copy();
    findingRoadObj->Get<Canvas>()->SetCamera(Camera::Main());
    m_endingSource = Owner()->Add<SoundSource>();

    SoundPlayer::Instance()->PlayBGM(game->m_soundData->GetBGMClip(Names::GetBGMName(m_gameIndex)), 1);
    SoundPlayer::Instance()->FadeBGM(0, 1, 1);

    const Ref<SceneObject> characters = findingRoadObj->Child(0);
    // The animator is looked up under the last child of the board's first child, so adding a child
    // after that one changes which animator is driven.
    animGVT = characters->Child(characters->ChildCount() - 1)->Child(0)->Get<Animator>();
    if (const Ref<SceneObject> second = Scenes::FindWithTag("GrandFather"))
        animgrandFather = second->Get<Animator>();
    else
        Log::Info("Anim Father 없음");
}

void GetDirectionPuzzleGameManager::DoCorrect(Ref<SceneObject> tile) {
    GameFindingRoadPuzzle::Instance->PlayEffect(Names::RIGHT);
    // The copy is parented to the tile, so the zero position below puts it on the tile itself.
    const Ref<SceneObject> particle = GameFindingRoadPuzzle::Instance->correctParticle->Copy(tile);
    particle->SetLocalPosition(Vec3::ZERO);
    particle->SetLocalScale(1);
    particle->Destroy(2.5f);
    Log::Info("정답!");
    ++correctCnt;
    DeActivateShadow(tile->Get<TilePuzzle>());
    Log::Info("{}", correctCnt);
    if (correctCnt >= FindingRoad::TRAY_SLOTS)
        StartRoutine(corGameEnd());
    else
        TriggerCharacters("Right");
}

void GetDirectionPuzzleGameManager::DoWrong() {
    GameFindingRoadPuzzle::Instance->PlayEffect(Names::WRONG);
    TriggerCharacters("Wrong");
}

void GetDirectionPuzzleGameManager::DeActivateShadow(Ref<TilePuzzle> tile) {
    Log::Info("idx : {}", tile->GetIdx());
    // The shadows follow the three slots, so the tile with index 1 switches off child 4.
    Scenes::Find("group_road_tile_fallen")->Child(tile->GetIdx() + FindingRoad::TRAY_SLOTS)->SetActive(false);
}

Routine GetDirectionPuzzleGameManager::corGameEnd() {
    const Ref<GameFindingRoadPuzzle> game = *GameFindingRoadPuzzle::Instance;
    TriggerCharacters("Ending");
    // Gives the trigger time to act before the loop below starts reading the animation's progress.
    co_await Seconds(0.2f);
    m_endingSource->PlayOnce(game->m_soundData->GetSFXClip(Names::GetEndingName(m_gameIndex)));
    while (animGVT->NormalizedTime() < 1)
        co_await NextFrame();
    Log::Info("게임종료");

    // Earlier stages fade the music for a second and so wait two seconds in all; the last stage
    // waits one and leaves its music playing.
    if (m_gameIndex != LAST_STAGE) {
        SoundPlayer::Instance()->FadeBGM(1, 0, 1);
        co_await Seconds(1);
    }
    co_await Seconds(1);

    if (StoredStage() >= LAST_STAGE) {
        game->IsGameEnd = true;
    } else {
        // The board is an object of its own and would outlive the manager, so it is destroyed
        // here. The next call destroys this manager while its routine is still running, so nothing
        // may follow it.
        findingRoadObj->Destroy();
        game->DoGetDirectionScene(std::to_string(StoredStage() + 1));
    }
}

void GetDirectionPuzzleGameManager::TouchPuzzlColActivateSetting(int idx) {
    findingRoadObj->Get<FindingRoad>()->TouchPuzzlColActivateSetting(idx);
}

void GetDirectionPuzzleGameManager::RefreshPuzzleColActivateSetting() {
    findingRoadObj->Get<FindingRoad>()->RefreshPuzzleColActivateSetting();
}

void GetDirectionPuzzleGameManager::TriggerCharacters(const std::string& trigger) {
    animGVT->SetTrigger(trigger);
    if (animgrandFather)
        animgrandFather->SetTrigger(trigger);
}

}
