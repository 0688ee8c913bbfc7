/*
 * Declares the bridge that reaches the host through a named activity and takes its application ids
 * from the current HostSettings.
 */
#pragma once

#include "host/bridge/kapo_sdk.h"
#include "host/host_settings.h"

namespace Quorbel {

/// Calls the host's activity through the engine's native bridge. A call that fails is only logged.
class KapoAndroid : public IKapoSDK {
public:
    // Together with ACTIVITY_FIELD this is the address of the activity. OfferHostActivity defines
    // its methods under the same pair, so both sides must go on using these constants.
    static constexpr const char* ACTIVITY_CLASS = "com.company.product.OverrideZentroActivity";
    static constexpr const char* ACTIVITY_FIELD = "instance";

    // The settings are read at each call, and the reference is into them, so copy the text if it
    // must outlast them.
    static const std::string& KAPO_ANDROID_GOOGLE_APPID() { return HostSettings::Current->googleAppId; }
    static const std::string& KAPO_ANDROID_GOOGLE_CMSID() { return HostSettings::Current->googleCmsId; }
    static const std::string& KAPO_ANDROID_AMAZON_APPID() { return HostSettings::Current->amazonAppId; }
    static const std::string& KAPO_ANDROID_AMAZON_CMSID() { return HostSettings::Current->amazonCmsId; }

    void GameDownloadError(const std::string& errorMessage, int ErrorCode) override;
    void NotifyGameDownloadStatus(bool downloadStatus) override;
    void NotifyZentroPopupStatus(int status) override;
    void ClickedReplayAction(int nextAction) override;
    void StartedZentro() override;
    // Has no counterpart among the activity's methods, so the option is dropped.
    void SetupAudioSessionSetting(int) override {}
    std::string GetAppID() override;
    std::string GetCMSID() override;
};

}
