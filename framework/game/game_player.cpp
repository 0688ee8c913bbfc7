/*
 * Brings one game into the scene and plays it through once. The run settings choose between two
 * loaders, and both hand the loaded controller to `Play`, which copies it into the scene and goes
 * on through `LoadGame` and `RunGame` to the routine of the game's stages. A failure to load, to
 * find the game component or to set the game up is reported to the host where it happens.
 */
#include "framework/game/game_player.h"

#include "engine/device/device.h"
#include "engine/packages/built_in.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "framework/game/ending_screen.h"
#include "framework/game/game_host.h"
#include "framework/game/run_game_setting.h"

namespace Quorbel::Dev {
namespace {

constexpr const char* NO_GAME_COMPONENT = "[Exception] game framework is null";

// Hidden cameras count too, so a game that shows its main camera only later still replaces the
// scene's.
bool HasMainCamera(const Ref<SceneObject>& controller) {
    return std::ranges::any_of(controller->GetAllInChildren<Camera>(Hidden::Include),
                               [](const Ref<Camera>& camera) { return camera->Tag() == Camera::MAIN_TAG; });
}

/// Without this the host would wait for good, or believe that the game runs.
void ReportNoGame() {
    if (GameHost::Current)
        GameHost::Current->OnGameError(GameHost::RESOURCE_NOT_FOUND_MESSAGE, GameHost::RESOURCE_NOT_FOUND_CODE);
}

}

void GamePlayer::OnCreate() {
    Device::AutoRotate(false);
}

// Neither load is awaited here: the rest of the start-up goes on while the controller loads.
void GamePlayer::OnStart() {
    if (RunGameSetting::GameResourceLoadWay == 0)
        LoadBuiltInGame();
    else
        LoadGameBundleUsingAdressable();
}

void GamePlayer::OnDestroy() {
    Log::Info("[GamePlayer] Destroy and value reset");
    // Before the game's objects go, so that no tween is left working on them.
    Tween::CancelAll();
    Device::AutoRotate(true);
    Packages::ReleaseInstance(m_gameRoot);
}

Task<> GamePlayer::LoadBuiltInGame() {
    // Type "talking" with label "lb_talking" gives "Activity/Games/talking/lb_talking".
    std::string path = Format("Activity/Games/{}/{}", *RunGameSetting::GameType, *RunGameSetting::GameLabel);
    Log::Info(path);
    if (Ref<SceneObject> controller = co_await BuiltIn::LoadAsync<SceneObject>(path))
        Play(controller);
    else
        ReportNoGame();
}

Task<> GamePlayer::LoadGameBundleUsingAdressable() {
    Log::Info("Address Key: {}", *RunGameSetting::GameLabel);
    Ref<SceneObject> controller;
    try {
        controller = co_await Packages::Load<SceneObject>(GetAdressableGameKey());
    } catch (...) {
        // The host hears of the failure, and whoever holds the task still gets the exception.
        ReportNoGame();
        throw;
    }
    // Kept outside the `try`: `LoadGame` and `RunGame` report their own failures, and the host
    // would hear of them twice.
    Play(controller);
}

std::string GamePlayer::GetAdressableGameKey() {
    // Label "lb_talking" gives "gamecontroller_lb_talking".
    return GAME_CONTROLLER_KEY + *RunGameSetting::GameLabel;
}

void GamePlayer::Play(const Ref<SceneObject>& controller) {
    // The scene's camera is for the games that bring none.
    if (Camera::Main() && HasMainCamera(controller))
        Camera::Main()->Owner()->DestroyNow();
    // Has to come before `LoadGame`, which searches the scene and finds the game component on this
    // copy.
    m_gameRoot = controller->CopyAt(Vec3::ZERO);
    LoadGame(true);
}

void GamePlayer::LoadGame(bool isRunGameImmediately) {
    m_gameFramework = Scenes::FindComponent<BaseGameFramework>();
    if (!m_gameFramework) {
        ReportNoGame();
        throw Error(NO_GAME_COMPONENT);
    }
    if (!isRunGameImmediately)
        return;

    // Runs as far as its first real wait. If it is done by then, `Result` passes on its failure;
    // if it is still loading, the host is told at once that the game is up, and a later failure
    // reaches it through the report in `RunGame`.
    Task<> run = RunGame();
    if (run.IsDone())
        run.Result(); // A game that has failed already is not announced as loaded.
    Log::Info("[Debug] isRunGameImmediately");
    if (GameHost::Current)
        GameHost::Current->OnGameLoaded(*RunGameSetting::GameType != "talking");
}

Task<> GamePlayer::RunGame() {
    try {
        if (!m_gameFramework)
            throw Error(NO_GAME_COMPONENT);
        co_await m_gameFramework->SetAddressableBundle();
        Log::Info("[Debug] run game player cor");
        m_gameFramework->InitGame();
        // While the game still loads, so that its ending does not stop it for a moment.
        m_endings = EndingScreen::LoadAll();
    } catch (...) {
        ReportNoGame();
        throw;
    }
    // A second call starts the game over instead of playing two sets of stages side by side.
    // `HasBegun` goes by this handle, so it is set only once the set-up has succeeded.
    StopRoutine(m_gameCoroutine);
    m_gameCoroutine = StartRoutine(CorRunGame());
}

// Each stage waits for the one before, so `OnGameLoop` must end for the outro and the ending to
// come.
Routine GamePlayer::CorRunGame() {
    Log::Info("[GamePlayer] CorRunGame");
    co_await m_gameFramework->OnGameIntro();
    co_await m_gameFramework->OnGameLoop();
    co_await m_gameFramework->OnGameOutro();
    co_await m_gameFramework->OnGameEnding();
    co_await NextFrame();
}

}
