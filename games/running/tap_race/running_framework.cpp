/*
 * Runs the race from character selection to the results. InitGame collects the scene's objects,
 * then CorGameFirstLogic waits for the start button, fills the lanes and counts down. CorGameLogic
 * moves the player, camera, scenery and rivals frame by frame until the UI sets the state to
 * Ending. Beside it, CorSpeedDecay punishes an idle player. Taps arrive through TouchBeginAction,
 * which the touch ban holds off until the countdown is over.
 */
#include "games/running/tap_race/running_framework.h"

#include "games/running/tap_race/shark_running_manager.h"

namespace Quorbel::TapRace {
namespace {

using Type = RunningGameCharacterType;

constexpr int PLAYER_ENTRY = 2;
// The camera waits until the player is 4 units along and then stays 4 behind: at distance 10 its x
// is 6.
constexpr float CAMERA_LAG = 4;
constexpr float CHANCE_TAP_SECONDS = 2;

Ref<RunningInteractive> RacerOf(const char* lane) {
    return Scenes::Find(lane)->Get<RunningInteractive>();
}

}

void RunningFramework::InitGame() {
    lstBGScroll = Scenes::FindComponents<RunningBGScroll>();
    traceCamera = Scenes::Find("UICamera");
    traceCamera->SetPosition({0, 0, -10});
    for (const Ref<SceneObject>& rock : Scenes::Find("bg_front_rock_group")->Children()) {
        const int shift = Random::Int(0, 5);
        rock->Translate(Vec3::RIGHT * float(Random::Int(0, 2) == 0 ? shift : -shift));
        lstRocks.Add(rock);
    }
    lstCharacter = {RacerOf("ch_up"), RacerOf("ch_bottom")};
    player = RacerOf("ch_center");
    // Selection takes one finger at a time; CorGameLogic raises the limit for the race.
    nMaxTouchCount = 1;

    effectSpawnController = Scenes::FindComponent<EffectSpawnController>();
    turtorialRoot = Scenes::Find("TutorialRoot");
    uIRunning = Scenes::FindComponent<UIRunning>();
    m_soundData = m_gameData->GetSoundData();
    uIRunning->SetGameData(m_gameData);
    uIRunning->SetUtility(m_soundData);

    const auto& characters = m_gameData->GetListCharactor();
    lstPreLoadCharacter = {characters[0], characters[1], characters[2]};
    lstCharacterTypes = List<Type>::Filled(3, Type::Shark);
}

// The row is the player's type, and the random index only decides which lane gets which rival. For
// a Whale with first = 1, entry 1 becomes Shark and entry 0 Crab.
void RunningFramework::SetPlayerCharacter(Type type) {
    constexpr Type RIVALS[][2] = {{Type::Whale, Type::Crab}, {Type::Shark, Type::Crab}, {Type::Whale, Type::Shark}};
    const int first = Random::Int(0, 2);
    lstCharacterTypes[PLAYER_ENTRY] = type;
    lstCharacterTypes[first] = RIVALS[int(type)][0];
    lstCharacterTypes[1 - first] = RIVALS[int(type)][1];
}

// InitObj must come first: it destroys the racer's previous character, and after SetGameCharacter
// that would be the new one.
void RunningFramework::Enter(const Ref<RunningInteractive>& racer, Type type) {
    racer->InitObj(type, m_soundData);
    racer->SetGameCharacter(lstPreLoadCharacter[int(type)]);
}

Routine RunningFramework::CorGameFirstLogic() {
    m_soundManager = QBSoundManager::Instance();
    m_soundManager->PlayBGM(m_soundData->GetBGMClip(SharkRunningSoundNames::BGM));
    isTouchBen = true;
    const Ref<SceneObject> numbers = Scenes::Find("start_numbers");
    numbers->SetActive(false);
    turtorialRoot->SetActive(false);
    // The start button ends this wait. It stays disabled until a card is picked, so the three
    // types are settled before the lanes are filled.
    co_await While([this] { return gameState == RunnigGameState::CharacterSelect; });

    for (int i = 0; i < lstCharacter.Count(); ++i)
        Enter(lstCharacter[i], lstCharacterTypes[i]);
    Enter(player, lstCharacterTypes[PLAYER_ENTRY]);
    // Not awaited, so the tutorial shows while the countdown runs.
    StartRoutine(CorTutorial());

    PlayEffect(m_soundData, SharkRunningSoundNames::SFX_COUNTDOWN);
    numbers->SetActive(true);
    for (const Ref<SceneObject>& number : numbers->Children()) {
        number->SetActive(true);
        Tween::Scale(number, 1, 0.5f);
        co_await Seconds(1);
        number->SetActive(false);
    }
    co_await Seconds(0.5f);
}

Routine RunningFramework::CorTutorial() {
    if (QBListDataManager::IsGameFirstRun()) {
        turtorialRoot->SetActive(true);
        QBListDataManager::SetGameFirstRun();
        // Goes after 3 seconds or at a press. The press is read straight from the input, so the
        // touch ban does not block it.
        for (float shown = 0; shown <= 3 && !Input::MousePressed(); shown += Time::Delta())
            co_await NextFrame();
    }
    turtorialRoot->SetActive(false);
    turtorialRoot->Destroy(0.2f);
}

Routine RunningFramework::CorGameLogic() {
    isTouchBen = false;
    StartRoutine(CorSpeedDecay());
    nMaxTouchCount = 5;

    float distance = 0, chanceTimer = 0;
    while (gameState == RunnigGameState::RuntimeGame) {
        const float seconds = Time::Delta();
        // Read before the player moves, so the scenery uses the speed of the previous frame, which
        // is 0 in the first.
        fPlayerSpeed = player->GetSpeed();
        chanceTimer += seconds;
        if (distance <= fMaxMoveDistance) {
            for (const auto& strip : lstBGScroll)
                strip->UpdateMove(seconds * fPlayerSpeed);
        }

        player->UpdateMove(seconds);
        distance = player->GetMoveDistance();
        if (distance >= CAMERA_LAG && distance <= fMaxMoveDistance)
            traceCamera->SetPosition({distance - CAMERA_LAG, 0, -10});

        // Decided once for both rivals, and the timer is reset after the loop, so that they get
        // their chance in the same frame. Each draws for itself, with 2 winning numbers out of 11.
        const bool chance = chanceTimer >= CHANCE_TAP_SECONDS;
        for (const auto& rival : lstCharacter) {
            if (chance && Random::Int(0, 11) < 2)
                rival->TouchBeginEvent();
            rival->UpdateMove(seconds);
        }
        if (chance)
            chanceTimer = 0;
        co_await NextFrame();
    }
}

// Checks fixed windows of 2 seconds, not the gap between taps: touches at 0.1 and 3.9 seconds fall
// into separate windows and keep the speed. The loop has no end of its own; OnDestroy stops it.
Routine RunningFramework::CorSpeedDecay() {
    while (true) {
        isTouchInput = false;
        co_await Seconds(2);
        if (!isTouchInput)
            player->DecreaseSpeed();
    }
}

void RunningFramework::TouchBeginAction(const Touch&) {
    // Set before the tests below, so a tap that comes too soon to add speed still prevents the
    // decay.
    isTouchInput = true;
    if (gameState != RunnigGameState::RuntimeGame)
        return;
    // Must be asked before TouchBeginEvent, which starts the delay itself; asked afterwards, no
    // tap would show its effect.
    if (!player->IsTouchDelay()) {
        // The touch point comes from the main camera, so the place of the moving camera is added
        // to it.
        const Vec3 at = traceCamera->LocalPosition() + Vec3(*curTouchPos);
        for (int copy = 0; copy < 2; ++copy)
            effectSpawnController->ShowEffect(at.x, at.y, at.z, 0, 1);
    }
    player->TouchBeginEvent();
}

// Ends the manager's loop, which would otherwise await OnGameLoop again.
void RunningFramework::GotFinishSignal() {
    (*SharkRunningManager::Instance)->IsGameEnd = true;
}

Routine RunningFramework::CorGameEnding() {
    uIRunning->ReciveEndGame();
    co_return;
}

void RunningFramework::OnDestroy() {
    StopAllRoutines();
    // Asking for the instance here would make a new one in a scene that is closing.
    if (m_soundManager)
        m_soundManager->StopAllSound();
}

}
