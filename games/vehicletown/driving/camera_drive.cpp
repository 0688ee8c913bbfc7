/*
 * Runs one drive from the loading of its data to the ending. SetAddressableBundle fetches the
 * DriveData, InitGame unpacks it and makes this object the current DriveHost, and SetObjects lays
 * the road and starts the music. The first press on the start button sets isGameStart, after which
 * OnGameLoop moves the camera every frame until GameEnd sets isEnd. InitGame reads m_driveData
 * without a test, so the load has to be finished by then.
 */
#include "games/vehicletown/driving/camera_drive.h"

#include "engine/store/store.h"
#include "games/vehicletown/shared/motor_vale_game_data.h"

namespace Quorbel::VehicleTown {
namespace {

// Returns the field whether or not it is set. A missing one is logged and handed on as null, so
// InitGame tests each object before it copies it.
template <class T>
T Logged(const T& field, const char* message) {
    if (!field)
        Log::Info(message);
    return field;
}

List<Ref<SceneObject>> LoggedList(const List<Ref<SceneObject>>& list, const char* message) {
    if (list.Empty())
        Log::Info(message);
    return list;
}

constexpr const char* FX_MISSING = "[Exception] drive fx particle data is null";

}

Ref<SoundData> DriveData::GetSoundData() const {
    return Logged(m_soundData, "[Exception] drive sound data is null");
}
Ref<LocSoundData> DriveData::GetLocSoundData() const {
    return Logged(m_locSoundData, "[Exception] drive loc sound data is null");
}
Ref<SceneObject> DriveData::GetPlayer() const {
    return Logged(m_player, "[Exception] drive player data is null");
}
Ref<SceneObject> DriveData::GetRoad() const {
    return Logged(m_road, "[Exception] drive road data is null");
}
Ref<SceneObject> DriveData::GetDestination() const {
    return Logged(m_destination, "[Exception] drive destination data is null");
}
Ref<SceneObject> DriveData::GetTutorialObj() const {
    return Logged(m_tutorialObj, "[Exception] drive tutorial object data is null");
}
List<Ref<SceneObject>> DriveData::GetListRightObj() const {
    return LoggedList(m_rightObj, "[Exception] drive Right object list data is null");
}
List<Ref<SceneObject>> DriveData::GetListLeftObj() const {
    return LoggedList(m_leftObj, "[Exception] drive Left object list data is null");
}
Ref<SceneObject> DriveData::GetFxParticle() const {
    return Logged(m_fx_particle, FX_MISSING);
}
Ref<SceneObject> DriveData::GetStampUI() const {
    return Logged(m_stamp_ui, FX_MISSING);
}

Ref<GameDrive> GameDrive::Instance() {
    if (!*s_instance)
        s_instance = Scenes::FindComponent<GameDrive>();
    return s_instance;
}

// Each reference is cleared only while it still points at this object. If a second drive has
// already run InitGame, destroying the first leaves the second one registered.
void GameDrive::OnDestroy() {
    if (*s_instance == this)
        s_instance = nullptr;
    if (*DriveHost::Current == this)
        DriveHost::Current = nullptr;
    BaseGameFramework::OnDestroy();
}

Task<> GameDrive::SetAddressableBundle() {
    m_driveData = co_await LoadGameData<DriveData>(DataKey::ByIndex().Released());
    MotorValeGameData::curDriveIdx = m_driveData->GetMotorValeIndex();
}

Ref<SoundClip> GameDrive::SfxClip(const char* name) const {
    return m_soundData ? m_soundData->GetSFXClip(name) : Ref<SoundClip>();
}

void GameDrive::PlaySound(Ref<SoundClip> clip) {
    SoundPlayer::Instance()->Play(clip, 1);
}

// The vehicle and the stamp board are copied into the scene here, while the road, the roadside
// objects, the destination and the hint are only kept for later steps to copy. m_soundData must be
// set before SfxClip is asked for the two clips at the end.
void GameDrive::InitGame() {
    s_instance = this;
    DriveHost::Current = Ref<DriveHost>(this);
    m_soundData = m_driveData->GetSoundData();
    m_locSoundData = m_driveData->GetLocSoundData();
    if (const Ref<SceneObject> vehicle = m_driveData->GetPlayer())
        player = vehicle->Copy(Parent());
    playerUI = Scenes::Find("PlayerUI");
    m_road = m_driveData->GetRoad();
    m_Destination = m_driveData->GetDestination();
    RightObj = m_driveData->GetListRightObj();
    LeftObj = m_driveData->GetListLeftObj();
    m_tutorialObj = m_driveData->GetTutorialObj();
    // The data holds the effect as a template: it shows only once a copy stands in the scene.
    if (const Ref<SceneObject> effect = m_driveData->GetFxParticle())
        m_fx_particle = effect->IsInert() ? effect->CopyAt(Vec3::ZERO) : effect;
    if (const Ref<SceneObject> board = m_driveData->GetStampUI())
        stampUI = board->Copy(Parent());
    SetupForStampUI();
    accelerateClip = SfxClip(DriveSoundName::SFX_ACCELERATE);
    starClip = SfxClip(DriveSoundName::SFX_STAR);
    isEnd = false;
}

void GameDrive::SetupForStampUI() {
    if (!stampUI)
        return;
    if (const auto canvas = stampUI->Get<Canvas>()) {
        canvas->mode = CanvasMode::Camera;
        canvas->SetCamera(Camera::Main());
        canvas->SetPlaneDistance(STAMP_DISTANCE);
    }
    const Ref<SceneObject> holder = Scenes::FindWithTag("anis");
    const auto board = holder ? holder->Get<StampAniCon>() : Ref<StampAniCon>();
    if (!board)
        return;
    stampAnis = board->anis;
    stampSpriteConverter.Clear();
    // Every stamp adds an entry, with no filtering, so an index here means the same slot as in the
    // board's own list.
    for (const Ref<StampSlot>& slot : board->stamps)
        stampSpriteConverter.Add(slot.As<StampSpriteConverter>());
}

Routine GameDrive::OnGameIntro() {
    mainCam = Scenes::FindComponent<DriveCamController>();
    SetObjects();
    co_await NextFrame();
}

void GameDrive::SetObjects() {
    if (OwnerObject().ChildCount() > 0)
        endingCam = Child(0)->Get<Camera>();

    const Ref<SceneObject> holder = SceneObject::Create("arrow");
    holder->Add<UiRect>();
    arrow = Scenes::Find("img_arrow");
    if (arrow)
        arrow->SetParent(holder, Keep::LocalPose);
    if (const Ref<SceneObject> start = Scenes::Find("Start")) {
        if (const auto button = start->Get<Button>())
            button->onClick.Add(this, [this] { DoGameStart(); });
        holder->SetParent(start, Keep::LocalPose);
    }
    // Set after the holder has gone under the start button, so ARROW_AT counts from the button.
    // Without a Start object the holder has no parent and the same numbers place it in the scene.
    holder->SetLocalPosition(ARROW_AT);
    holder->SetLocalScale(Vec3::ONE);

    if (m_soundData)
        SoundPlayer::Instance()->PlayBGM(m_soundData->GetBGMClip(DriveSoundName::BGM), 1);
    isDoGameEnd = false;
    m_objContainer = Scenes::Find("ObjContainer");
    MakeMaps();
    // The rows are made first: each character has chosen its own greeting before the police car's is known.
    ChooseVehicleSounds();
    StartRoutine(corStart());
}

// The tail positions go in by reference: LayRoad fills them and ReInstantiate carries on from
// them, so this must run before anything is moved ahead. With 15 tiles set 25 apart, the first and
// the last stand 14 * 25 = 350 apart.
void GameDrive::MakeMaps() {
    LayRoad(RightObj, LeftObj, m_road, ROAD_TILES, {SIDE_X, SIDE_Y}, zDistance, zRoadDistance, m_objContainer,
            {rightTailPos, leftTailPos, roadTailPos});
}

// The vehicle is recognised by its object's name alone. A copy called "police(Clone)" loses the
// seven characters of the suffix and matches "police". With another name, or no vehicle, the plain
// mission sound is used and arriveClip is left untouched.
void GameDrive::ChooseVehicleSounds() {
    std::string name = player ? player->name : std::string();
    if (const size_t clone = name.find("(Clone)"); clone != std::string::npos)
        name.erase(clone, 7);
    if (name == "police") {
        arriveClip = SfxClip(DriveSoundName::SFX_ARRIVE_POLICE);
        const bool dontMove = Random::Int(0, 2) == 1;
        missionClip = GetLocSound(dontMove ? DriveSoundName::LOC_DONTMOVE : DriveSoundName::LOC_GOTCHA);
    } else {
        missionClip = SfxClip(DriveSoundName::SFX_MISSION);
    }
}

// The siren callbacks made by the wiring keep a reference to sirenIdx, which is why it is a field
// and not a local of this routine.
Routine GameDrive::corStart() {
    co_await NextFrame();
    WireDrivePanels({.turnSignal = SfxClip(DriveSoundName::SFX_SIGNAL),
                     .walkieTalkie = SfxClip(DriveSoundName::SFX_PHONE),
                     .speedometer = SfxClip(DriveSoundName::SFX_SPEEDOMETER)},
                    sirenIdx);
}

void GameDrive::DoGameStart() {
    PlaySound(SfxClip(DriveSoundName::SFX_START));
    if (isGameStart)
        return;
    // Reached once only, since the test above turns later presses away. That also keeps a second
    // tutorial routine from being started.
    if (arrow)
        arrow->SetActive(false);
    isGameStart = true;
    if (!Store::HasKey(TUTO_KEY))
        StartRoutine(corTutorialCheck());
}

// With both tutorial times at 5 s, the hint can appear 5 s after the first press and is gone by
// about 10 s.
Routine GameDrive::corTutorialCheck() {
    co_await Seconds(TUTORIAL_AFTER);
    co_await ShowRoadHint(m_tutorialObj);
}

Routine GameDrive::OnGameLoop() {
    while (!isEnd) {
        if (isGameStart && mainCam) {
            // A touch that holds the handle is not also read as a touch on the road. DoMove runs
            // either way.
            if (!*NewHandle::handleTouch)
                mainCam->TouchMove();
            mainCam->DoMove();
        }
        co_await NextFrame();
    }
}

void GameDrive::ReInstantiate(Ref<SceneObject> object, int type) {
    MoveAhead(object, type, zDistance, zRoadDistance, {rightTailPos, leftTailPos, roadTailPos});
}

// isDoGameEnd is set before the test for a destination, so the drive counts as ending even when
// there is nothing to place. The spot is measured from the camera at the moment of the call: with
// the camera at z 1000, the destination stands at z 1180.
void GameDrive::DoGameEnd() {
    if (const auto handle = Scenes::Find("Handle"))
        handle->SetLocalRotation(Quat());
    isDoGameEnd = true;
    if (!m_Destination || !mainCam)
        return;
    const Vec3 at = DESTINATION_AT + Vec3{0, 0, mainCam->Position().z};
    const Ref<SceneObject> destination = m_Destination->CopyAt(at, {}, m_objContainer);
    destination->SetLocalScale(DESTINATION_SCALE);
}

void GameDrive::PlayCompleteSound() {
    PlaySound(SfxClip(DriveSoundName::SFX_MISSIONCOMPLETE));
}

void GameDrive::GameEnd() {
    Log::Info("GameEnd!");
    isEnd = true;
}

Routine GameDrive::OnGameOutro() {
    co_await NextFrame();
}

// The trumpet is played out before the ending appears; without a clip the wait is 0 s. ShowEnding
// has to come before `ending` is tested. The player's UI then gets the same camera and layer as
// the ending, so that the two are shown together.
Routine GameDrive::OnGameEnding() {
    if (const Ref<SceneObject> tutorial = Scenes::Find("TutorialRoot(Clone)"))
        tutorial->Destroy();
    const Ref<SoundClip> trumpet = SfxClip(DriveSoundName::SFX_TRUMPET);
    PlaySound(trumpet);
    co_await Seconds(trumpet ? trumpet->Length() : 0);
    ShowEnding(true);
    if (!ending) {
        Log::Info("[Exception] Ending object is null");
        co_return;
    }
    const Ref<SceneObject> view = endingCam ? endingCam->Owner() : Ref<SceneObject>();
    ending->SetParent(view, Keep::LocalPose);
    if (const auto canvas = ending->Get<Canvas>())
        canvas->SetCamera(endingCam);
    ChangeLayersRecursively(ending, ENDING_LAYER);
    if (playerUI) {
        if (const auto canvas = playerUI->Get<Canvas>()) {
            canvas->mode = CanvasMode::Camera;
            canvas->SetCamera(endingCam);
        }
        ChangeLayersRecursively(playerUI, ENDING_LAYER);
    }
}

Ref<SoundClip> GameDrive::GetLocSound(const std::string& name) const {
    return m_locSoundData ? m_locSoundData->GetLocAudioClip(name) : Ref<SoundClip>();
}

Ref<SoundClip> GameDrive::GetSound() const {
    return GetLocSound(DriveSoundName::SFX_ARRIVE);
}

void GameDrive::ChangeLayer(const Ref<SceneObject>& object, const std::string& layerName) {
    ChangeLayersRecursively(object, layerName);
}

// A layer name that Layers::Named answers with a negative number changes nothing. Otherwise the
// object takes the layer first and then its whole tree below, and a null object ends the call.
void GameDrive::ChangeLayersRecursively(const Ref<SceneObject>& object, const std::string& layerName) {
    const int layer = Layers::Named(layerName);
    if (!object || layer < 0)
        return;
    object->layer = layer;
    for (const Ref<SceneObject>& child : object->Children())
        ChangeLayersRecursively(child, layerName);
}

}
