/*
 * Opens the game scene at once after a new download, or after a delay for content already there;
 * other states open nothing. Replay presses go on to SDKManager.
 */
#include "host/launch/kapo_game_scene_manager.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "host/launch/launch_constants.h"
#include "host/launch/sdk_manager.h"

namespace Quorbel {

void KapoGameSceneManager::LoadSceneAsyncWithTimeGap(const std::string&, float timeGap, int downlaodState) {
    Log::Info("download state {}", downlaodState);
    if (downlaodState == CommonConstant::ALREADY_DOWNLOADED) {
        Log::Info("download state {}: already downloaded", downlaodState);
        // A close during this wait calls CancelCalls on this component before it loads the unload
        // scene.
        CallAfter(timeGap, [this] { MoveScene(); });
    } else if (downlaodState == CommonConstant::NEW_DOWNLOADED) {
        MoveScene();
    }
}

void KapoGameSceneManager::MoveScene() {
    Scenes::LoadAsync(SCENENAME);
}

void KapoGameSceneManager::ReplayGame() {
    Log::Info("ReplayGame");
    SDKManager::Replay();
}

}
