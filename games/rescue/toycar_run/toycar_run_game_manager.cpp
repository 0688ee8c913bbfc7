/*
 * Drives one round of the lane runner through countdown, run, cheering and ending. The phases
 * share plain flags: the countdown raises `isGameStarted`, the run lasts until `gameOver` or
 * `gameClear` is seen, and the pause after it goes on to the cheering just when `gameClear` is
 * set. `InitGame` has to come before anything that looks the game up through `Instance`, and it
 * needs the sound data loaded by then to have music.
 */
#include "games/rescue/toycar_run/toycar_run_game_manager.h"

#include "engine/ui/canvas.h"
#include "games/rescue/toycar_run/toycar_run_car.h"
#include "host/launcher/sample_test_helper.h"

namespace Quorbel::ToyCarRun {
namespace {

using Names = ToyCarRunGameSoundNames;

constexpr int COUNT_DOWN_BEATS = 3;
constexpr float BEAT_SECONDS = 1;
constexpr float GO_SECONDS = 1.5f;
constexpr float OUTRO_PAUSE = 0.5f;
constexpr float CHEER_SECONDS = 3;
constexpr const char* HAPPY = "ending_happy";
constexpr float ENDING_PLANE_DISTANCE = 2;

}

void ToyCarRunGameManager::OnCreate() {
    skybox = *RenderSettings::skybox;
    gameClear = false;
    if (characterPrefabs)
        player = characterPrefabs->CopyAt(Position(), Quat(), Owner()->Parent());
}

void ToyCarRunGameManager::OnDestroy() {
    // A manager that has been replaced in `Instance` leaves the slot, the reset hook and the time
    // scale to its successor.
    if (*Instance == this) {
        Instance = nullptr;
        SampleTestHelper::ResetToyCarRunner = nullptr;
        // The runner speeds game time up as it goes; what is played next runs at the usual pace.
        Time::SetScale(1);
    }
    BaseGameFramework::OnDestroy();
}

Task<> ToyCarRunGameManager::SetAddressableBundle() {
    soundData = co_await LoadGameData<SoundData>(DataKey::ByIndex().Released());
}

void ToyCarRunGameManager::InitGame() {
    Instance = Ref(this);
    // The hook captures nothing and looks the game up when it is called, so it never holds a
    // pointer to a destroyed manager.
    SampleTestHelper::ResetToyCarRunner = [] {
        if (const Ref<ToyCarRunGameManager> game = *Instance) {
            game->isGameStarted = false;
            game->gameOver = false;
        }
    };
    Time::SetScale(1);
    if (const Ref<ToyCarRunSwipeManager> swipes = Scenes::FindComponent<ToyCarRunSwipeManager>())
        swipes->SwipeManagerSetting();
    isGameStarted = false;
    gameOver = false;
    QBSoundManager::Instance()->PlayBGM(soundData ? soundData->GetBGMClip(Names::BGM) : nullptr);
}

Ref<SoundClip> ToyCarRunGameManager::Sfx(const std::string& name) const {
    return soundData ? soundData->GetSFXClip(name) : nullptr;
}

void ToyCarRunGameManager::PlaySfx(const std::string& name) const {
    QBSoundManager::Instance()->PlaySound(Sfx(name));
}

Routine ToyCarRunGameManager::OnGameIntro() {
    co_await NextFrame();
    startingText->SetActive(true);
    PlaySfx(Names::ENGINE_START);
    // Three beats of 1 second and the 1.5 seconds of the go signal put the start 4.5 seconds after
    // the first beat.
    for (int beat = 0; beat < COUNT_DOWN_BEATS; ++beat) {
        PlaySfx(Names::COUNT_DOWN);
        co_await Seconds(BEAT_SECONDS);
    }
    PlaySfx(Names::COUNT_DOWN_GO);
    co_await Seconds(GO_SECONDS);
    isGameStarted = true;
    startingText->SetActive(false);
}

Routine ToyCarRunGameManager::OnGameLoop() {
    const Ref<SoundSource> engine = Get<SoundSource>();
    engine->SetClip(Sfx(Names::DRIVE));
    engine->Play();
    while (true) {
        // A lost and a won run stop the car the same way. `player` is null when there was no
        // template, and then just the engine sound stops.
        if (gameOver || gameClear) {
            if (const Ref<ToyCarRunGamePlayerController> car =
                    player ? player->Get<ToyCarRunGamePlayerController>() : nullptr) {
                car->maxSpeed = 0;
                car->forwardSpeed = 0;
            }
            engine->Stop();
            co_return;
        }
        co_await NextFrame();
    }
}

Routine ToyCarRunGameManager::OnGameOutro() {
    co_await Seconds(OUTRO_PAUSE);
    if (gameClear) {
        for (int index = 0; index < EndingObjs->ChildCount(); ++index) {
            const Ref<SceneObject> friendCar = EndingObjs->Child(index);
            // A friend car without a model child or an animator still appears; it just doesn't
            // cheer.
            if (friendCar->ChildCount() > 0)
                if (const Ref<Animator> animator = friendCar->Child(0)->Get<Animator>())
                    animator->Play(HAPPY, 0);
            if (!friendCar->IsActiveSelf())
                friendCar->SetActive(true);
        }
        PlaySfx(Names::ENDING);
        // A won run thus spends 3.5 seconds here, a lost one the opening half second, each plus
        // one frame.
        co_await Seconds(CHEER_SECONDS);
    }
    co_await NextFrame();
}

Routine ToyCarRunGameManager::OnGameEnding() {
    ShowEnding(true);
    if (ending)
        if (const Ref<Canvas> canvas = ending->Get<Canvas>()) {
            // The manager's first child has to carry the camera that draws the ending.
            canvas->SetCamera(Owner()->Child(0)->Get<Camera>());
            // In front of the road and the cars, which lie well within the usual distance.
            canvas->SetPlaneDistance(ENDING_PLANE_DISTANCE);
        }
    co_await NextFrame();
}

}
