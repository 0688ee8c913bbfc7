/*
 * Sends each notification to the host's activity by method name, through CallHost, and picks the
 * application ids for the current shop.
 */
#include "host/bridge/kapo_android.h"

#include "engine/core/log.h"
#include "engine/device/native_bridge.h"
#include "host/launch/sdk_manager.h"

namespace Quorbel {
namespace {

void CallHost(const char* method, const NativeArguments& arguments = {}) {
    // Covers both finding the activity and calling it, so a missing activity is logged like a
    // failed call and does not stop the game.
    try {
        NativeBridge::StaticField(KapoAndroid::ACTIVITY_CLASS, KapoAndroid::ACTIVITY_FIELD).Call(method, arguments);
    } catch (const std::exception& failure) {
        Log::Info("error message{}", failure.what());
    }
}

// Without an SDKManager the answer is false, and the Google ids are used.
bool IsAmazon() {
    const Ref<SDKManager>& manager = *SDKManager::Instance;
    return manager && manager->isAmazon;
}

}

void KapoAndroid::GameDownloadError(const std::string& errorMessage, int ErrorCode) {
    // The order and types here must match the callback's parameters, text first and then an int.
    CallHost("occurredErrorGame", {errorMessage, ErrorCode});
}

void KapoAndroid::NotifyGameDownloadStatus(bool downloadStatus) {
    // The flag reaches the host as `needNextButton`; it does not report whether a download
    // succeeded.
    CallHost("notifyZentroDownloadStatus", {downloadStatus});
}

void KapoAndroid::NotifyZentroPopupStatus(int status) {
    CallHost("notifyZentroPopupStatus", {status});
}

void KapoAndroid::ClickedReplayAction(int nextAction) {
    CallHost("clickedReplayAction", {nextAction});
}

void KapoAndroid::StartedZentro() {
    CallHost("startedZentro");
}

std::string KapoAndroid::GetAppID() {
    return IsAmazon() ? KAPO_ANDROID_AMAZON_APPID() : KAPO_ANDROID_GOOGLE_APPID();
}

std::string KapoAndroid::GetCMSID() {
    return IsAmazon() ? KAPO_ANDROID_AMAZON_CMSID() : KAPO_ANDROID_GOOGLE_CMSID();
}

}
