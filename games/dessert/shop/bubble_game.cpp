/*
 * Runs the bubble bonus from its intro to the return to the shop's main scene. The director awaits
 * the manager's phases in turn, and the intro starts the spawner, whose bubbles report each pop
 * back to the manager through Instance. `IsGameEnd`, set when the gauge is full, stops the spawner
 * and lets the loop phase finish once the bubbles are gone. The stars go into the
 * cupcake-and-juice record, which outlives the scene.
 */
#include "games/dessert/shop/bubble_game.h"

#include "games/dessert/shared/dessert_constants.h"
#include "games/dessert/shared/dessert_state.h"

namespace Quorbel::Dessert {
namespace {

using Names = DessertBubbleSoundNames;

constexpr float BGM_VOLUME = 0.35f;
constexpr float SLOWEST = 3, FASTEST = 7;

}

// The manager.

Ref<BubbleGameManager> BubbleGameManager::Instance() {
    if (!*instance)
        instance = Scenes::FindComponent<BubbleGameManager>();
    return *instance;
}

void BubbleGameManager::InitGame() {
    SoundPlayer::Instance()->PlayBGM(m_soundData->GetBGMClip(Names::BGM), BGM_VOLUME);
}

Routine BubbleGameManager::OnGameIntro() {
    SoundPlayer::Instance()->Play(m_locSoundData->GetLocAudioClip(Names::LOC_VOICE_INTRO), 1);
    co_await NextFrame();
    if (spawner)
        spawner->corSpawn = spawner->StartRoutine(spawner->CorSpawn());
}

Routine BubbleGameManager::OnGameLoop() {
    // A full gauge alone is not enough: the outro waits until no BubbleCtrl is left in the scene,
    // whether popped or risen past the top.
    while (!IsGameEnd || Scenes::FindComponent<BubbleCtrl>())
        co_await NextFrame();
}

Routine BubbleGameManager::OnGameOutro() {
    co_await NextFrame();
    SoundPlayer::Instance()->Play(m_soundData->GetSFXClip(Names::SFX_ENDING), 1);
    endingPrefab->SetActive(true);
}

// Only lifts a low count and never lowers one: a juice with 1 star gets 2, a cupcake with 2 gets
// 3, and 6 stays 6.
float BubbleGameManager::RaisedStars(int gameType, float stars) {
    return Math::Max(stars, gameType == 0 ? 2.0f : 3.0f);
}

Routine BubbleGameManager::OnGameEnding() {
    co_await Seconds(ENDING_SECONDS);
    DessertRecord& record = DessertGameCakeAndJuiceData::Data;
    // Written before the load, so that the main scene finds the raised stars in the record.
    record.main_getting_stars = RaisedStars(record.selected_game_type, record.main_getting_stars);
    Scenes::Load(Base_Dessert_iceCream::CommonConstant::DESSERT_MAIN_SCENE);
}

void BubbleGameManager::IncreaseGauge() {
    QBSoundManager::Instance()->PlaySound(m_soundData->GetSFXClip(Names::GetRandom()), 1);
    ++curGaugeCnt;
    // The count is a float, so this is no integer division: 3 pops fill 0.2. Bubbles still rising
    // can be popped after the fifteenth; the count then passes the maximum, and `IsGameEnd` stays
    // set.
    gaugeBar->SetFillAmount(curGaugeCnt / MAX_GAUGE_CNT);
    if (curGaugeCnt == MAX_GAUGE_CNT)
        IsGameEnd = true;
}

// The spawner.

void BubbleSpawner::Spawn() {
    corSpawn = StartRoutine(CorSpawn());
}

Routine BubbleSpawner::CorSpawn() {
    // The end is tested before the wait, so a wait already begun still sends its bubble.
    while (!BubbleGameManager::Instance()->IsGameEnd) {
        co_await Seconds(spawnTerm);
        const Ref<SceneObject> bubble = bubblePrefab->Copy(bubbleParent);
        bubble->SetLocalScale(Random::Float(minScale, maxScale));
        // `side` starts false, so the first bubble goes to the left half, between `leftPos` and 0.
        const float x = side ? Random::Float(0, rightPos) : Random::Float(leftPos, 0);
        bubble->SetLocalPosition({x, bottomPos, 0});
        side = !side;
        list_bubble.Add(bubble);
    }
}

// A bubble.

void BubbleCtrl::OnCreate() {
    anim_bubble = Get<Animator>();
    touchReciever = Get<TouchReciever>();
    if (touchReciever)
        touchReciever->SetOnTouchBegin([this](Touch) { OnTouch(); });
    speed = Random::Float(SLOWEST, FASTEST);
}

void BubbleCtrl::OnFrame() {
    // From a world height of -11 to TOP is 26 units: about 8.7 s at the slowest speed and 3.7 s at
    // the fastest.
    SetPosition(Position() + Vec3(0, speed * Time::Delta(), 0));
    if (Position().y >= TOP)
        DestroyBubble();
}

void BubbleCtrl::OnTouch() {
    // A popped bubble is not destroyed here and can be touched again while "pop" plays; the flag
    // makes it count once.
    if (std::exchange(isTouched, true))
        return;
    if (anim_bubble)
        anim_bubble->Play("pop");
    BubbleGameManager::Instance()->IncreaseGauge();
}

void BubbleCtrl::DestroyBubble() {
    Owner()->Destroy();
}

// The scene of its own.

void BubbleSceneDirector::OnStart() {
    if (const auto game = Scenes::FindComponent<BubbleGameManager>())
        StartRoutine(CorRunGame(game));
    else
        Log::Error("[Exception] The bubble scene has no game");
}

Routine BubbleSceneDirector::CorRunGame(Ref<BubbleGameManager> game) {
    // The manager loads no data; as for a game in "Activity", its set-up comes a frame later.
    co_await NextFrame();
    game->InitGame();
    co_await game->OnGameIntro();
    co_await game->OnGameLoop();
    co_await game->OnGameOutro();
    co_await game->OnGameEnding();
}

}
