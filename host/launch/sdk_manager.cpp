/*
 * Keeps one component alive across scene loads as the link between the host and the games.
 * OnCreate registers it and creates the host's implementation; OnStart then finds its partners in
 * the scene and watches for the game scene. Calls from games are forwarded to the implementation
 * and do nothing while there is none.
 */
#include "host/launch/sdk_manager.h"

#include "engine/core/log.h"
#include "engine/device/native_bridge.h"
#include "engine/scene/scenes.h"
#include "host/bridge/kapo_sdk.h"
#include "host/choice/version_checker.h"
#include "host/launch/launch_constants.h"
#include "host/loading/loading_manager.h"

namespace Quorbel {
namespace {

constexpr int REPLAY_ACTION = 3;

std::string HostPackageName() {
    // A failed call, or a result that is not a text, gives an empty name, and isAmazon then stays
    // false.
    try {
        return std::get<std::string>(NativeBridge::CurrentActivity().Call("getPackageName"));
    } catch (const std::exception& failure) {
        Log::Info("error message{}", failure.what());
        return {};
    }
}

template <class T>
Ref<T> FindOn(std::string_view objectName) {
    const Ref<SceneObject> object = Scenes::Find(objectName);
    // Null when the object is missing; callers check m_loadingManager before using it.
    return object ? object->Get<T>() : nullptr;
}

}

void SDKManager::OnCreate() {
    // A second copy destroys itself before it registers anything, so the first one keeps its
    // state.
    if (Instance)
        return Owner()->Destroy();
    Instance = this;
    GameHost::Current = static_cast<GameHost*>(this);
    Scenes::KeepAcrossLoads(this);

    Implementation = KapoSDKFactory::GetKapoSDKImpl();
    Implementation->SetupAudioSessionSetting(CommonConstant::TURN_ON_AUDIO);

    const std::string packageName = HostPackageName();
    Log::Info("Package name is: {}", packageName);
    isAmazon = packageName.find("amazon") != std::string::npos;
}

void SDKManager::OnStart() {
    // Keeps a rejected copy from announcing the start to the host again.
    if (*Instance != this)
        return;
    Implementation->StartedZentro();
    sceneManager = FindOn<KapoGameSceneManager>("SDKManager");
    m_loadingManager = FindOn<LoadingManager>("LoadingManager");
    Scenes::Loaded().Add(this, [this](const std::string& scene) {
        // Once the game scene is up, the same label may be requested again.
        if (scene == SceneNames::ACTIVITY)
            m_labelUnderWay.reset();
    });
}

void SDKManager::OnDestroy() {
    calledByNative = false;
    // Cleared only by the component that is registered, so a rejected copy does not disconnect the
    // real host.
    if (*GameHost::Current == static_cast<GameHost*>(this))
        GameHost::Current = nullptr;
}

void SDKManager::OccuredErrorFromGame(const std::string& errorMessage, int errorCode) {
    if (!Implementation)
        return;
    Log::Info("OccuredErrorFromGame");
    Implementation->GameDownloadError(errorMessage, errorCode);
}

void SDKManager::LoadedGame(bool needNextButton) {
    if (Implementation)
        Implementation->NotifyGameDownloadStatus(needNextButton);
}

void SDKManager::NotifyPopupStatus(int status) {
    if (Implementation)
        Implementation->NotifyZentroPopupStatus(status);
}

void SDKManager::Replay() {
    if (Implementation)
        Implementation->ClickedReplayAction(REPLAY_ACTION);
}

void SDKManager::MarkGameOver() {
    // Without an instance, as in the developer launcher, there is no play to mark.
    if (Instance)
        Instance->Game_over(1);
}

}
