/*
 * Answers the back key from one endless routine, started by the single instance and kept across
 * scene loads. The routine waits while it loads the home scene, so it handles no further press
 * until that load is let through.
 */
#include "host/shell/escape_manager.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"

namespace Quorbel {
namespace {

constexpr float QUIT_WINDOW_SECONDS = 2;
constexpr float SHORTEST_LOAD_SECONDS = 1;

}

void EscapeManager::OnCreate() {
    // A second instance goes before it starts a routine, or one press would be answered twice.
    if (Instance)
        return Owner()->Destroy();
    Instance = this;
    StartRoutine(CorBackBtnUpdate());
    Scenes::KeepAcrossLoads(this);
}

Routine EscapeManager::CorBackBtnUpdate() {
    float quitWindowEnds = 0;
    while (true) {
        co_await Until([] { return Input::KeyReleased(Key::Back); });
        // Tested before the scene. The window starts at 0, so a first press can't quit.
        if (Time::Now() < quitWindowEnds) {
            Log::Info("앱 종료");
            Engine::RequestUnload();
        } else if (Scenes::ActiveName() == HOME_SCENE) {
            Log::Info("한번 더 누르면 앱 종료 됩니다.");
            quitWindowEnds = Time::Now() + QUIT_WINDOW_SECONDS;
        } else {
            co_await CorLoadingScene(HOME_SCENE);
        }
    }
}

Routine EscapeManager::CorLoadingScene(std::string sceneName) {
    _isLoading = true;
    const Ref<SceneLoad> load = Scenes::LoadAsync(sceneName);
    // The loaded scene is held back until the wait below is over.
    load->allowActivation = false;
    float elapsed = 0;
    while (load->progress < SceneLoad::READY && !load->isDone) {
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    // The wait is added to the load: 0.3 s of loading makes 1.3 s in all, while 1.5 s goes on at
    // once.
    if (elapsed <= SHORTEST_LOAD_SECONDS)
        co_await Seconds(SHORTEST_LOAD_SECONDS);
    load->allowActivation = true;
    _isLoading = false;
}

}
