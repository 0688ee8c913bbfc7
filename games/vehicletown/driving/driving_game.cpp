/*
 * Runs a drive through three cooperating objects. DrivingGameFramework loads the data and steps
 * through the phases, DriveGameController takes the clips from it and wires the dashboard, and
 * NewDriveGameManager lays the road and serves the vehicle as the current DriveHost. Setup runs in
 * that order, starting from SetAddressableBundle. The end travels the other way: the manager's
 * GameEnd sets IsGameEnd, which releases the framework's loop.
 */
#include "games/vehicletown/driving/driving_game.h"

#include "engine/store/store.h"
#include "games/vehicletown/driving/driving_vehicle.h"

namespace Quorbel::VehicleTown {
namespace {

constexpr const char* SFX_EMPTY = "[Exception] SFX list is null or empty";

// An empty list is logged and answered with a new empty one, so callers can loop over the result
// without a test.
List<Ref<SoundClip>> Checked(const List<Ref<SoundClip>>& list) {
    if (list.Empty()) {
        Log::Info(SFX_EMPTY);
        return {};
    }
    return list;
}

}

List<Ref<SoundClip>> DrivingSoundData::GetTrmpfetList() const {
    return Checked(m_lstTrumpet);
}
List<Ref<SoundClip>> DrivingSoundData::GetSFXList() const {
    return Checked(m_lstSFX);
}
List<Ref<SoundClip>> DrivingSoundData::GetNorList() const {
    return Checked(m_lstAudioClip);
}
List<Ref<SoundClip>> DrivingSoundData::GetPRSList() const {
    return Checked(m_lstPRS);
}

Ref<SoundClip> DrivingSoundData::GetTrumpetSounds(const std::string& clipName) {
    if (m_lstTrumpet.Empty()) {
        Log::Info("[Exception] BGN list is null or empty");
        return {};
    }
    return FindClipInList(m_lstTrumpet, clipName);
}

Ref<SoundClip> DrivingSoundData::GetSFXClip(const std::string& clipName) {
    if (m_lstSFX.Empty()) {
        Log::Info(SFX_EMPTY);
        return {};
    }
    return FindClipInList(m_lstSFX, clipName);
}

Ref<SoundClip> DrivingSoundData::GetCommonClip(const std::string& clipName) {
    if (m_lstAudioClip.Empty()) {
        Log::Info("[Exception] Common clip list is null or empty");
        return {};
    }
    return FindClipInList(m_lstAudioClip, clipName);
}

// Clips are remembered by name alone, in one cache that serves all three lists, so a name should
// stand for the same clip wherever it occurs. A miss is not remembered: asking again searches the
// list and logs again.
Ref<SoundClip> DrivingSoundData::FindClipInList(const List<Ref<SoundClip>>& list, const std::string& clipName) {
    if (!m_lstAudioClip.Empty()) {
        if (const Ref<SoundClip>* cached = m_diCachingAudioClip.Find(clipName))
            return *cached;
    }
    for (const Ref<SoundClip>& clip : list) {
        if (clip && clip->name == clipName) {
            m_diCachingAudioClip.Set(clipName, clip);
            return clip;
        }
    }
    Log::Info("[Exception] Not find clip in list");
    return {};
}

// The first framework created stays the Instance. The controller is looked up here by its tag
// because SetAddressableBundle hands the loaded data on to it.
void DrivingGameFramework::OnCreate() {
    if (!*Instance)
        Instance = this;
    if (const auto controller = Scenes::FindWithTag("gamecontroller"))
        driveGameController = controller->Get<DriveGameController>();
}

void DrivingGameFramework::OnDestroy() {
    if (*Instance == this)
        Instance = nullptr;
    BaseGameFramework::OnDestroy();
}

// The order matters: SetupData copies the clip lists and the star out of this object, and goes on
// to start the music from bgmClip. Called before SetupforBaseDatas, it would pass on empty fields.
Task<> DrivingGameFramework::SetAddressableBundle() {
    m_DrivingGameData = co_await LoadGameData<DrivingGameData>(DataKey::ByIndex());
    SetupforBaseDatas();
    if (driveGameController)
        driveGameController->SetupData();
}

void DrivingGameFramework::SetupforBaseDatas() {
    const Ref<DrivingSoundData> sounds = m_DrivingGameData->m_soudData;
    if (sounds) {
        trumpetClipList = sounds->GetTrmpfetList();
        othersClipList = sounds->GetSFXList();
        bgmClip = sounds->m_bgm;
        startClip = sounds->m_startClip;
    }
    loadStar = m_DrivingGameData->m_loadStar;
    // The data holds the effect as a template: it shows only once a copy stands in the scene.
    if (const Ref<SceneObject> effect = m_DrivingGameData->m_fxparticle)
        particleObj = effect->IsInert() ? effect->CopyAt(Vec3::ZERO) : effect;
    locSoundList = m_DrivingGameData->m_loc_sounds;
}

Routine DrivingGameFramework::OnGameIntro() {
    co_await NextFrame();
    if (driveGameController)
        driveGameController->OnGameIntro();
}

// Has no work of its own. It waits for NewDriveGameManager::GameEnd to set the flag from outside.
Routine DrivingGameFramework::OnGameLoop() {
    while (!IsGameEnd)
        co_await NextFrame();
}

Routine DrivingGameFramework::OnGameOutro() {
    co_await NextFrame();
}

Routine DrivingGameFramework::OnGameEnding() {
    co_await NextFrame();
    DoDrivingEnding();
}

// The drive's UI and the ending are put at the same plane distance. ShowEnding must run before
// `ending` is read.
void DrivingGameFramework::DoDrivingEnding() {
    if (driveGameController)
        driveGameController->OnGameEnding();
    if (const auto manager = *NewDriveGameManager::Instance; manager && manager->driveUI) {
        manager->driveUI->SetCamera(Camera::Main());
        manager->driveUI->SetPlaneDistance(float(ENDING_DISTANCE));
    }
    ShowEnding(true);
    if (ending) {
        if (const auto canvas = ending->Get<Canvas>())
            canvas->SetPlaneDistance(float(ENDING_DISTANCE));
    }
}

void DriveGameController::OnCreate() {
    if (!*Instance)
        Instance = this;
}

void DriveGameController::OnGameIntro() {
    Log::Info("OnGameIntro");
}

// othersClip has to be filled before SetDrivehandle, which picks the dashboard's sounds from it by
// position. The road comes last, through the manager.
void DriveGameController::SetupData() {
    const auto game = *DrivingGameFramework::Instance;
    if (game) {
        trumpetClip = game->trumpetClipList;
        othersClip = game->othersClipList;
        loadStar = game->loadStar;
    }
    // The wiring also makes the klaxon button sound its panel, once.
    SetDrivehandle();
    if (newDriveGameManager)
        newDriveGameManager->SetupMaps();
}

// The order of the effects list is fixed by these positions: 0 is the turn signal, 1 the phone and
// 3 the speedometer. A list that is too short yields no clip for that panel; with three entries,
// only the speedometer goes without.
DriveKlaxon DriveGameController::SetDrivehandle() {
    const auto clip = [&](int index) { return index < othersClip.Count() ? othersClip[index] : Ref<SoundClip>(); };
    return WireDrivePanels({.turnSignal = clip(0), .walkieTalkie = clip(1), .speedometer = clip(3)}, sirenIdx);
}

// Slots whose index is in `array` get "Stop" and the others "Idle". With 0 and 2 in it and four
// animators, the triggers are Stop, Idle, Stop, Idle. An empty place is skipped but still counts
// as an index.
void DriveGameController::DoStampAni() {
    for (int index = 0; index < stampsAnimator.Count(); ++index) {
        if (stampsAnimator[index])
            stampsAnimator[index]->SetTrigger(array->Contains(index) ? "Stop" : "Idle");
    }
}

// Only the first manager becomes the Instance and the current drive; a further one leaves both as
// they are.
void NewDriveGameManager::OnCreate() {
    if (!*Instance) {
        Instance = this;
        DriveHost::Current = Ref<DriveHost>(this);
    }
    isDoGameEnd = false;
}

void NewDriveGameManager::OnDestroy() {
    if (*DriveHost::Current == this)
        DriveHost::Current = nullptr;
}

// Like the getters below, this asks the singleton afresh on each call and gives an empty result
// while there is none, so the vehicle's parts must cope with a missing clip or object.
Ref<SoundClip> NewDriveGameManager::AccelerateClip() const {
    const auto controller = *DriveGameController::Instance;
    return controller ? controller->accelerateClip : Ref<SoundClip>();
}

Ref<SoundClip> NewDriveGameManager::StarClip() const {
    const auto game = *DrivingGameFramework::Instance;
    return game ? game->startClip : Ref<SoundClip>();
}

Ref<LocSoundData> NewDriveGameManager::LocSounds() const {
    const auto game = *DrivingGameFramework::Instance;
    return game ? game->locSoundList : Ref<LocSoundData>();
}

Ref<SceneObject> NewDriveGameManager::Particle() const {
    const auto game = *DrivingGameFramework::Instance;
    return game ? game->particleObj : Ref<SceneObject>();
}

Ref<SceneObject> NewDriveGameManager::LoadStar() const {
    const auto game = *DrivingGameFramework::Instance;
    return game ? game->loadStar : Ref<SceneObject>();
}

List<Ref<Animator>> NewDriveGameManager::StampAnis() const {
    const auto controller = *DriveGameController::Instance;
    return controller ? controller->stampsAnimator : List<Ref<Animator>>();
}

List<Ref<StampSpriteConverter>> NewDriveGameManager::StampSlots() const {
    const auto controller = *DriveGameController::Instance;
    return controller ? controller->stampSpriteConverter : List<Ref<StampSpriteConverter>>();
}

// Lets go of the objects that the road and the destination are copied from. A DoGameEnd after this
// still marks the end but places nothing.
void NewDriveGameManager::OnDisable() {
    endGameObj = nullptr;
    road = nullptr;
    RightObj.Clear();
    LeftObj.Clear();
    if (const auto sounds = QBSoundManager::Instance())
        sounds->StopAllSound();
}

void NewDriveGameManager::SetupMaps() {
    SetupGuideArrow();
    if (const auto game = *DrivingGameFramework::Instance)
        QBSoundManager::Instance()->PlayBGM(game->bgmClip);
    MakeMaps();
}

void NewDriveGameManager::SetupGuideArrow() {
    const Ref<SceneObject> start = Scenes::Find("Start");
    const Ref<SceneObject> holder = SceneObject::Create("arrow", start);
    holder->Add<UiRect>();
    if (arrow)
        arrow->SetParent(holder, Keep::LocalPose);
    // Counted from the start button, under which the holder was created.
    holder->SetLocalPosition(ARROW_AT);
    holder->SetLocalScale(Vec3::ONE);
}

// Fills the tail positions that ReInstantiate later moves on from, so it must come first. No
// container is given for the copies.
void NewDriveGameManager::MakeMaps() {
    LayRoad(RightObj, LeftObj, road, ROAD_TILES, {SIDE_X, SIDE_Y}, zDistance, zRoadDistance, {},
            {rightTailPos, leftTailPos, roadTailPos});
}

void NewDriveGameManager::ReInstantiate(Ref<SceneObject> object, int type) {
    MoveAhead(object, type, zDistance, zRoadDistance, {rightTailPos, leftTailPos, roadTailPos});
}

// Setting isGameStart is what makes DriveHost::Driving true for the parts that ask it. Once
// DriveTutoObj has stored its key, the hint is not scheduled.
void NewDriveGameManager::DoGameStart() {
    QBSoundManager::Instance()->PlaySound(startClip);
    if (arrow)
        arrow->SetActive(false);
    isGameStart = true;
    if (!Store::HasKey(DriveTutoObj::KEY))
        StartRoutine(corTutorialCheck());
}

// The controller is looked up after the wait, not before it, so one that has gone in the meantime
// just means no hint.
Routine NewDriveGameManager::corTutorialCheck() {
    co_await Seconds(TUTORIAL_AFTER);
    if (const auto controller = *DriveGameController::Instance)
        co_await ShowRoadHint(controller->tutorialObj);
}

// The destination is placed ahead of the car's position at this moment, so the call must come
// while NewCarMove still exists. The flag is set even if nothing can be placed.
void NewDriveGameManager::DoGameEnd() {
    if (const auto handle = Scenes::Find("Handle"))
        handle->SetLocalRotation(Quat());
    isDoGameEnd = true;
    if (!endGameObj || !*NewCarMove::Instance)
        return;
    const Vec3 at = DESTINATION_AT + Vec3{0, 0, NewCarMove::Instance->Position().z};
    const Ref<SceneObject> destination = endGameObj->CopyAt(at);
    destination->SetLocalScale(DESTINATION_SCALE);
}

// Starts the closing sounds and then releases the framework's loop, so the two run side by side:
// the ending phase does not wait for corGameEnd.
void NewDriveGameManager::GameEnd() {
    Log::Info("GameEnd!");
    StartRoutine(corGameEnd());
    if (const auto game = *DrivingGameFramework::Instance)
        game->IsGameEnd = true;
}

Routine NewDriveGameManager::corGameEnd() {
    QBBaseFramework::isTouchBen = true;
    const auto sounds = QBSoundManager::Instance();
    sounds->PlaySound(endingClip);
    const auto game = *DrivingGameFramework::Instance;
    if (game) {
        const int trumpet = Random::Int(0, 3);
        // The draw is checked against the list, so a short list sometimes gives no trumpet: with
        // one clip, a draw of 2 plays none.
        if (trumpet < game->trumpetClipList.Count())
            sounds->PlaySound(game->trumpetClipList[trumpet]);
        const int voice = Random::Int(2, 5);
        if (game->locSoundList)
            sounds->PlaySound(game->locSoundList->GetLocAudioClip(voice));
    }
    // Stars with a NewDriveObjStar show their pop before they go; other objects with the tag are
    // just removed.
    for (const Ref<SceneObject>& star : Scenes::FindAllWithTag("star")) {
        if (const auto popped = star->Get<NewDriveObjStar>())
            popped->ParticleAnimSet("pop");
        star->Destroy();
    }
    co_await Seconds(4.5f);
}

// A touch puts the hint away for good, unless it is on the handle or already moves the car. The
// key is saved before the object is destroyed, and DoGameStart reads it on the next drive.
void DriveTutoObj::OnStep() {
    const auto car = *NewCarMove::Instance;
    if (Input::TouchCount() == 0 || *NewHandle::handleTouch || (car && car->isTouchMove))
        return;
    Store::SetInt(KEY, 1);
    Store::Save();
    OwnerObject().Destroy();
}

}
