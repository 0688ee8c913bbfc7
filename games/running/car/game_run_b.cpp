/*
 * Runs a driving game in three lanes, where the car has to meet the target shown on it, by shape
 * or by colour. After a tutorial, StartGame takes the next target from a shuffled list; SuccessCar
 * decorates the car and leads back to StartGame, while WrongCar drains the gauge and ends the game
 * when it is empty. Two flags steer everything: isPlaying says that the drive is on, canMove that
 * a swipe is accepted. OnGameLoop waits for isGameEnd with isPlaying off, which both a finished
 * list and an empty gauge bring about.
 */
#include "games/running/car/game_run_b.h"

namespace Quorbel::RunB {
namespace {

using Names = RunBSoundNames;

constexpr int TUTORIAL_TARGET = 2;
constexpr float LEAST_SWIPE = 3, LANE_GAP = 3.5f;
// From a full gauge of 1 with nothing gained, five bumps leave 0.24 and the sixth leaves 0.088.
// The limit lies a trace above that, so that rounding does not grant a seventh.
constexpr float BUMP_COST = 0.152f, EMPTY_GAUGE = 0.08800006f;

// Indices 0 to 4 have a paint of their own; any other, such as 5 or -1, gets the last colour.
Color PaintOf(int index) {
    constexpr Color PAINTS[] = {Color::Bytes(29, 167, 255), Color::Bytes(7, 227, 43), Color::Bytes(255, 126, 0),
                                Color::Bytes(250, 58, 186), Color::Bytes(175, 74, 255)};
    return index >= 0 && index < std::ssize(PAINTS) ? PAINTS[index] : Color::Bytes(247, 46, 50);
}

// Takes its arguments by value, as it outlives the caller's temporaries. With seconds at 0 the
// object does not move at all.
Routine Glide(Ref<SceneObject> object, Vec3 to, float seconds) {
    const Vec3 from = object->Position();
    for (float time = 0; time < seconds;) {
        time += Time::Delta();
        object->SetPosition(Vec3::Lerp(from, to, time / seconds));
        co_await NextFrame();
    }
}

}

void RunB_CarController::SetFxColor(Color color) {
    for (const auto& renderer : listFxSR)
        renderer->color = color;
}

// Looks for an instance in the scene before it creates one, and keeps the result for later calls.
Ref<GameRunB> GameRunB::Instance() {
    if (!instance)
        instance = Scenes::FindComponent<GameRunB>();
    if (!instance)
        instance = SceneObject::Create("RunB")->Add<GameRunB>();
    return *instance;
}

Task<> GameRunB::SetAddressableBundle() {
    const DataKey key = DataKey::ByResKey();
    m_runBData = co_await LoadGameData<RunBData>(key);
    m_soundData = m_runBData->GetSoundData();
    m_locSoundData = m_runBData->GetLocSoundData();
    // Any key other than the shape one plays the colour version. It is settled here because
    // InitScenery already depends on it.
    currentType = key.Text() == GAME_TYPE_SHAPE ? GAME_TYPE_SHAPE : GAME_TYPE_COLOR;
}

void GameRunB::InitGame() {
    mainCam = Camera::Main();
    InitScenery();

    gaugeBarHolder = Scenes::Find("GaugeBar");
    gaugeBarBg = gaugeBarHolder->Child(0);
    gaugeBarImage = gaugeBarBg->Child(0)->Get<Image>();

    InitCar();
    InitTouch();

    m_listTarget = m_runBData->GetListTarget();
    // Lists each index below TARGET_NUMBER once and shuffles them, so that no target comes twice;
    // StartGame walks through the list with curSeq.
    if (targetIndex == -1) {
        for (int index = 0; index < TARGET_NUMBER; ++index)
            listTargetSeq.Add(index);
        Random::Shuffle(listTargetSeq);
    }
    spawner = Scenes::Find("Spawner")->Get<RunB_Spawner>();
}

void GameRunB::InitScenery() {
    listBgObj = m_runBData->GetBgObjList();
    listBgBack = m_runBData->GetBgBackObjList();
    listBgFloor = m_runBData->GetBgFloorObjList();
    listBgCloud = m_runBData->GetBgCloudObjList();
    listBgCloudTop = m_runBData->GetBgCloudTopObjList();
    listBgCloserange = m_runBData->GetBgCloserangeList();
    if (IsShapeVersion())
        listBgDistant = m_runBData->GetBgDistantList();

    bgController = Scenes::FindComponent<RunB_BgController>();
    m_runBData->GetBgRoadObj()->Copy(bgController->Owner());
    bgController->SpawnStartObj();
    bgController->StartSpawn(IsShapeVersion());
    m_runBData->GetEndingPrefab()->Copy(bgController->Owner());
}

void GameRunB::InitCar() {
    car = m_runBData->GetCar()->Copy();
    carAnim = car->Get<Animator>();
    carColl = car->Get<BoxCollider2D>();
    carController = car->Get<RunB_CarController>();
    carSG = car->Get<SortingGroup>();
    carQuiz = car->Child(0);
    carQuizItem = carQuiz->Child(0)->Get<SpriteRenderer>();

    m_listQuizItem = m_runBData->GetCarQuizItem();
    m_listQuizItemPopup = m_runBData->GetListQuizItemPopup();
    m_listSticker = m_runBData->GetListCarSticker();

    // The further right the safe area reaches, the further left the car starts: an edge at world x
    // 12 gives 10 - 12 = -2.
    carStartPos = {10 - mainCam->ScreenToWorld({Screen::SafeArea().width, 0, 0}).x, 0};
    car->SetPosition(carStartPos);
}

void GameRunB::InitTouch() {
    Scenes::Find("TouchPad")
        ->Get<TouchReciever>()
        ->SetOnTouchBegin([this](Touch) { touchFirst = mainCam->ScreenToWorld(Input::MousePosition()); })
        ->SetOnTouchDrag([this](Touch) { OnSwipe(); })
        ->SetOnTouchEnd([this](Touch) { touchFirst = touchSecond = {}; });
}

// Acts during the drag, as soon as the finger is LEAST_SWIPE away in height from where it began,
// without waiting for it to lift.
void GameRunB::OnSwipe() {
    if (!canMove)
        return;
    touchSecond = mainCam->ScreenToWorld(Input::MousePosition());
    if (std::abs(touchSecond.y - touchFirst.y) < LEAST_SWIPE)
        return;

    const bool up = touchSecond.y >= touchFirst.y;
    // The tutorial takes an upward swipe only. It leaves moveCnt alone, because OnGameIntro puts
    // the car back in the middle lane afterwards.
    if (isTutorial) {
        if (!up)
            return;
        Tip()->SetActive(false);
        StartRoutine(CorMoveCar(up));
        isPlaying = true;
        carAnim->Play("car_run");
    } else {
        const int step = up ? 1 : -1;
        // moveCnt is the lane, from -1 to 1. In the top lane a swipe up would give 2 and is
        // ignored.
        if (std::abs(moveCnt + step) > 1)
            return;
        moveCnt += step;
        // A car further up the road is drawn behind what is lower, so the order falls as the lane
        // rises.
        carSG->sortingOrder -= step;
        StartRoutine(CorMoveCar(up));
    }
    // Locks swipes until CorMoveCar unlocks them. It does so only while isPlaying is set, so after
    // the end of the game, when that is off, the lock must not be taken.
    if (!isGameEnd)
        canMove = false;
    touchFirst = touchSecond = {};
}

Routine GameRunB::CorMoveCar(bool up) {
    // Off during the glide, so that the car hits nothing between two lanes.
    carColl->SetEnabled(false);
    const Vec3 from = car->Position();
    co_await Glide(car, {from.x, from.y + (up ? LANE_GAP : -LANE_GAP), 0}, 0.15f);
    carColl->SetEnabled(true);
    // A bump or a success during the glide has switched isPlaying off, and their own routines
    // decide when swipes count again. The same test follows the pause below, for a hit in that
    // time.
    if (!isPlaying || isTutorial)
        co_return;
    co_await Seconds(0.2f);
    if (isPlaying)
        canMove = true;
}

Routine GameRunB::OnGameIntro() {
    SoundPlayer::Instance()->PlayBGM(m_soundData->GetBGMClip(Names::BGM), 1);
    co_await Seconds(0.5f);

    const char* guide = IsShapeVersion() ? Names::DRIVE_OPENING__SHAPE_GUIDE : Names::DRIVE_OPENING__COLOR_GUIDE;
    SoundPlayer::Instance()->Play(m_locSoundData->GetLocAudioClip(guide), 1);
    isTutorial = true;
    // Set before CorSetCarQuizImg, which picks the picture by targetIndex.
    targetIndex = TUTORIAL_TARGET;
    spawner->SpawnTutorial();
    StartRoutine(CorSetCarQuizImg(true));
    co_await Seconds(1);

    carAnim->Play("car_run");
    isPlaying = true;
    co_await Seconds(1);
    carAnim->Play("car_idle");
    isPlaying = false;
    co_await Seconds(0.25f);

    // The car stands still with swipes allowed; the swipe itself sets isPlaying and drives on.
    // EndTutorial then clears isTutorial and ends the wait below.
    canMove = true;
    Tip()->SetActive(true);
    co_await While([this] { return isTutorial; });
    co_await Seconds(1);

    const Ref<SceneObject> cloud = m_runBData->GetCloud()->Copy();
    co_await Seconds(1.5f);
    StartRoutine(CorSetCarQuizImg(false));
    spawner->DestroyAllTarget();
    carAnim->Play("car_idle");
    car->SetPosition(carStartPos);
    // The car stays in the back layer while the cloud is up, and returns to its own once the cloud
    // is destroyed.
    carSG->sortingLayer = "Background";
    co_await Seconds(1.2f);

    cloud->Destroy();
    carSG->sortingLayer = "Default";
    carAnim->Play("car_start");
    PlayEffect(Names::BEEP);
    co_await Seconds(1.75f);
    StartGame();
}

void GameRunB::EndTutorial() {
    isTutorial = isPlaying = false;
    carAnim->Play("car_jump");
}

// Showing plays the sound and waits 0.2 seconds before the picture appears; hiding takes effect
// without a wait.
Routine GameRunB::CorSetCarQuizImg(bool show) {
    if (show) {
        carQuizItem->sprite = m_listQuizItem[targetIndex];
        PlayEffect(Names::POP);
        co_await Seconds(0.2f);
    }
    carQuiz->SetActive(show);
}

void GameRunB::StartGame() {
    // Reached after the last success too, since CorSuccess calls StartGame each time; with the
    // list used up it starts the finale instead of a round.
    if (curSeq >= listTargetSeq.Count()) {
        bgController->StopBgSpawn();
        StartRoutine(CorEndGame());
        return;
    }
    targetIndex = listTargetSeq[curSeq++];
    isPlaying = canMove = true;
    carAnim->Play("car_run");
    gaugeBarBg->SetActive(true);
    StartRoutine(CorSetCarQuizImg(true));
    spawner->StartSpawn();
}

void GameRunB::SuccessCar() {
    PlayEffect(Names::CORRECT);
    carAnim->Play("car_idle");
    // Switched off before the routines start, so that neither a swipe nor a lane change under way
    // moves the game on during the celebration.
    isPlaying = canMove = false;
    spawner->ClearTarget(true);
    StartRoutine(CorSetCarQuizImg(false));
    StartRoutine(CorSuccess());
}

Routine GameRunB::CorSuccess() {
    const Ref<SceneObject> popup = m_listQuizItemPopup[targetIndex]->Copy();
    popup->SetPosition(popup->Position().WithZ(-20));
    StartRoutine(CorPopupMove(popup));
    const Ref<SoundClip> voice = m_locSoundData->GetLocAudioClip(Names::GetShapeSound(targetIndex));
    if (IsShapeVersion())
        SoundPlayer::Instance()->PlayWithMixer(voice, 7.5f, 1);
    else
        SoundPlayer::Instance()->Play(voice, 1);
    co_await Seconds(1.75f);

    PlayEffect(Names::STICKER);
    co_await Seconds(0.25f);
    // Comes 1.75 + 0.25 = 2 seconds in, just as the popup reaches the car after its 1.5 seconds of
    // rest and 0.5 of gliding in CorPopupMove.
    ChangeCar();
    co_await Seconds(1);
    StartGame();
}

Routine GameRunB::CorPopupMove(Ref<SceneObject> popup) {
    co_await Seconds(1.5f);
    co_await Glide(popup, car->Position().WithZ(0), 0.5f);
    popup->Destroy();
}

void GameRunB::ChangeCar() {
    if (IsShapeVersion()) {
        if (!carSticker)
            carSticker = car->Child(1)->FindDeep("sticker")->Get<SpriteRenderer>();
        carSticker->sprite = m_listSticker[targetIndex];
        return;
    }
    if (!colorCarGroup1) {
        const Ref<SceneObject> paintwork = car->Child(1)->Child(0)->Child(0);
        colorCarGroup1 = paintwork->Find("color_group_01");
        colorCarGroup2 = paintwork->Find("color_group_02");
    }
    carController->SetFxColor(PaintOf(targetIndex));
    for (const Ref<SceneObject>& group : {colorCarGroup1, colorCarGroup2}) {
        // Takes off the earlier coat but leaves children with "white" in their names as they are.
        // The children must stand in the order of the targets, as the new coat is picked by
        // targetIndex.
        for (const Ref<SceneObject>& coat : group->Children()) {
            if (coat->name.find("white") == std::string::npos)
                coat->SetActive(false);
        }
        group->Child(targetIndex)->SetActive(true);
    }
}

void GameRunB::WrongCar() {
    gaugeBarImage->SetFillAmount(gaugeBarImage->FillAmount() - BUMP_COST);
    spawner->ClearTarget(false);
    canMove = isPlaying = false;
    carAnim->Play("car_bump");
    // Whether the gauge is empty is settled now, at the bump, and handed on; the routine acts on
    // it after the car has recovered.
    StartRoutine(CorRecover(gaugeBarImage->FillAmount() <= EMPTY_GAUGE));
}

Routine GameRunB::CorRecover(bool gaugeEmpty) {
    co_await Seconds(1.75f);
    if (gaugeEmpty) {
        // isPlaying stays off after WrongCar, which together with isGameEnd lets OnGameLoop
        // finish.
        isGameOver = isGameEnd = true;
        co_return;
    }
    canMove = isPlaying = true;
    carAnim->Play("car_run");
}

void GameRunB::IncreaseGauge() {
    gaugeBarImage->SetFillAmount(gaugeBarImage->FillAmount() + GAUGE_GAP);
}

Routine GameRunB::CorEndGame() {
    carAnim->Play("car_jump");
    co_await Seconds(carAnim->StateLength());

    // All that is left on the road slides away with the first child.
    const Ref<SceneObject> backgrounds = Scenes::Find("Backgrounds"), sliding = backgrounds->Child(0);
    // Each child that moves away brings the next one to place 1, so the same index is taken until
    // the first child alone is left.
    while (backgrounds->ChildCount() > 1)
        backgrounds->Child(1)->SetParent(sliding);
    if (const auto leftover = Scenes::FindComponent<RunB_TargetController>()) {
        leftover->Owner()->SetParent(sliding);
        leftover->Get<SortingGroup>()->sortingOrder = 10;
    }
    bgController->Get<Animator>()->SetEnabled(true);
    carAnim->Play("car_boost");
    // Ends the game while swipes still work: the child can go on changing lanes until OnGameLoop
    // clears canMove two seconds later.
    isGameEnd = canMove = true;
    spawner->ClearTarget(true);
}

Routine GameRunB::OnGameLoop() {
    co_await Until([this] { return isGameEnd && !isPlaying; });
    co_await Seconds(2);
    // A lost game skips the closing sound and the jump, and OnGameEnding then shows its ending
    // after a single frame instead of three more seconds.
    if (isGameOver)
        co_return;
    PlayEffect(Names::END);
    carAnim->Play("car_jump");
    canMove = false;
}

Routine GameRunB::OnGameEnding() {
    co_await NextFrame();
    if (!isGameOver)
        co_await Seconds(3);
    ShowEnding(!isGameOver);
}

void GameRunB::PlayEffect(const std::string& name) const {
    SoundPlayer::Instance()->Play(m_soundData->GetSFXClip(name), 1);
}

}
