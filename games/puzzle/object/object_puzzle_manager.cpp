/*
 * Builds the chosen picture, counts the parts put in place and brings the ending. Parts and
 * outlines are linked by their place among their siblings: a touched ObjectPuzzle passes its index
 * to SelectPuzzle, and a fitting one to DoCorrect. When the count is full, corGameEnd swaps the
 * board for the ending canvas.
 */
#include "games/puzzle/object/object_puzzle_manager.h"

#include "host/choice/puzzle_tables.h"

namespace Quorbel::ObjectParts {
namespace {

using Keys = PuzzleObjCommon;

struct Picture {
    std::string_view key;
    const char* sound;
};

// An entry's place is the picture's index, which also selects both canvases. The order must
// therefore match the canvas lists in ObjPuzzleData, with the animals ahead of FIRST_VEHICLE.
constexpr Picture PICTURES[] = {
    {Keys::Puzzle_Obj_Lion, "fx_lion"},
    {Keys::Puzzle_Obj_Alligator, "fx_alligator"},
    {Keys::Puzzle_Obj_Rabbit, "fx_rabbit"},
    {Keys::Puzzle_Obj_Elephant, "fx_elephant"},
    {Keys::Puzzle_Obj_Penguin, "fx_penguin"},
    {Keys::Puzzle_Obj_Bus, "fx_bus"},
    {Keys::Puzzle_Obj_Helicopter, "fx_helicopter"},
    {Keys::Puzzle_Obj_PoliceCar, "fx_police car"},
    {Keys::Puzzle_Obj_Excavator, "fx_excavator"},
    {Keys::Puzzle_Obj_FireTruck, "fx_fire truck"},
};
constexpr int FIRST_VEHICLE = 5;

}

void ObjectPuzzleManager::OnCreate() {
    if (!Instance)
        Instance = this;
}

Task<> ObjectPuzzleManager::SetAddressableBundle() {
    m_ObjPuzzleData = co_await LoadGameData<ObjPuzzleData>(DataKey::ByIndex());
    // The order is fixed: the first step sets m_gameIndex through SoundInit, PuzzleInit copies the
    // canvases of that index, and ManagerSetting searches the copy.
    SetupForBaseDatas();
    PuzzleInit();
    ManagerSetting();
}

int ObjectPuzzleManager::ChangeResKeyToInt() {
    for (const Picture& picture : PICTURES) {
        // The loop variable refers into the table itself, so the pointer difference is the index,
        // for example 5 for the bus. A copied entry would break this.
        if (picture.key == *RunGameSetting::ResKey)
            return int(&picture - PICTURES);
    }
    return 0;
}

void ObjectPuzzleManager::SetupForBaseDatas() {
    m_soundData = m_ObjPuzzleData->GetSoundData();
    wrongClip = m_soundData->GetSFXClip("wrong");
    rightClip = m_soundData->GetSFXClip("right");
    puzzleClip = m_soundData->GetSFXClip("puzzle");
    SoundInit(ChangeResKeyToInt());
}

void ObjectPuzzleManager::SoundInit(int idx) {
    SoundPlayer::Instance()->PlayBGM(idx < FIRST_VEHICLE ? bgm_animal : bgm_vehicle, 1);
    m_gameIndex = idx;
    // An index outside the table still chooses the music and sets m_gameIndex, but assigns no
    // fx_clip.
    if (idx < 0 || idx >= std::ssize(PICTURES))
        return;
    if (idx >= FIRST_VEHICLE)
        particleObj = particleObjChange;
    fx_clip = m_soundData->GetSFXClip(PICTURES[idx].sound);
}

void ObjectPuzzleManager::PuzzleInit() {
    mainGameCanvas = m_ObjPuzzleData->GetGameCanvasPrefab(m_gameIndex)->Copy();
    mainGameCanvas->Get<Canvas>()->SetCamera(Camera::Main());
    logo = mainGameCanvas->FindDeep("logo");
    board = mainGameCanvas->FindDeep("board");
    logo->Get<Image>()->sprite = QBLanguageManager::ContentsLanguage() == Language::Korean ? board_Ko : board_En;

    endingObj = m_ObjPuzzleData->GetGameEndingCanvasPrefab(m_gameIndex)->Copy();
    endingObj->SetActive(false);
    endingObj->Get<Canvas>()->SetCamera(Camera::Main());
}

// SelectPuzzle and DoCorrect use the index as a position in targetPuzzleList, so the outlines have
// to be added in sibling order, each of them with its component.
void ObjectPuzzleManager::ManagerSetting() {
    for (const Ref<SceneObject>& outline : mainGameCanvas->FindDeep("targets")->Children())
        targetPuzzleList.Add(outline->Get<TargetPuzzle>())->SetTagetIdx(outline->SiblingIndex());
    for (const Ref<SceneObject>& part : mainGameCanvas->FindDeep("objects")->Children())
        objectPuzzleList.Add(part->Get<ObjectPuzzle>())->SetPuzzleIdx(part->SiblingIndex());
    correctCnt = objectPuzzleList.Count();
    titleObj->SetActive(true);
}

void ObjectPuzzleManager::SelectPuzzle(int idx) {
    // The others go off first, so that just the held part's outline can be overlapped.
    DeActivateTargetPuzzle();
    targetPuzzleList[idx]->boxCol->SetEnabled(true);
}

void ObjectPuzzleManager::DeActivateTargetPuzzle() {
    for (const Ref<TargetPuzzle>& target : targetPuzzleList)
        target->boxCol->SetEnabled(false);
}

void ObjectPuzzleManager::DoCorrect(int idx) {
    const Ref<TargetPuzzle> target = targetPuzzleList[idx];
    // The part destroys itself after this call, so its outline, now opaque, takes its place in the
    // picture.
    target->Get<Image>()->color = Color::WHITE;
    target->SetIsCorrect(true);

    const Ref<SceneObject> effect = particleObj->Copy(target->Owner());
    effect->SetLocalPosition(Vec3::ZERO);
    effect->SetLocalScale({76.8f, 76.8f, 1});
    effect->Destroy(2);
    // The count equals the total only at the last part, so the ending is started once.
    if (++curCorrectCnt == correctCnt)
        StartRoutine(corGameEnd());
}

Routine ObjectPuzzleManager::corGameEnd() {
    co_await Seconds(1.5f);
    titleObj->SetActive(false);
    DeActiveObj();
    endingObj->SetActive(true);
    QBSoundManager::Instance()->PlaySound(fx_clip);
    // A clip of 2.5 seconds gives a wait of 3.5, no clip a wait of 1.
    co_await Seconds((fx_clip ? fx_clip->Length() : 0) + 1);
    Log::Info("게임 종료");
    ShowEnding(true);
}

void ObjectPuzzleManager::DeActiveObj() {
    for (const Ref<TargetPuzzle>& target : targetPuzzleList)
        target->SetActive(false);
    logo->SetActive(false);
    board->SetActive(false);
}

void ObjectPuzzleManager::DoHint() {
    QBSoundManager::Instance()->PlaySound(moverClip);
    // The list is empty until ManagerSetting has run, and logo may not be set before then either.
    if (targetPuzzleList.Empty())
        return;
    const bool on = HintBtn->IsOn();
    glowObj->SetActive(!on);
    logo->SetActive(!on);
    for (const Ref<TargetPuzzle>& target : targetPuzzleList) {
        // Placed outlines are left out, or switching the hint would fade them along with the open
        // ones.
        if (!target->GetIsCorrect())
            target->Get<Image>()->color = {1, 1, 1, on ? 0.2f : 0.0f};
    }
}

void ObjectPuzzleManager::DoHomeBtn() {
    QBSoundManager::Instance()->PlaySound(moverClip);
    RunGameSetting::ResKey = std::string();
    Scenes::Load("SubObjectPuzzleScene");
}

}
