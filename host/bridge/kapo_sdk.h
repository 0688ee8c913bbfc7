#pragma once

#include "engine/core/per_run.h"

#include <memory>
#include <string>

namespace Quorbel {

/// The library's only way to call the host application. Calls are synchronous and never fail.
class IKapoSDK {
public:
    virtual ~IKapoSDK() = default;

    virtual void GameDownloadError(const std::string& errorMessage, int ErrorCode) = 0;
    /// The game is up; the flag says whether the host should offer a next button.
    virtual void NotifyGameDownloadStatus(bool downloadStatus) = 0;
    /// 0 opened, 1 closed.
    virtual void NotifyZentroPopupStatus(int status) = 0;
    virtual void ClickedReplayAction(int nextAction) = 0;
    virtual void StartedZentro() = 0;
    virtual void SetupAudioSessionSetting(int option) = 0;
    virtual std::string GetAppID() = 0;
    virtual std::string GetCMSID() = 0;
};

/// For running without a host.
class KapoEditor : public IKapoSDK {
public:
    void GameDownloadError(const std::string&, int) override {}
    void NotifyGameDownloadStatus(bool) override {}
    void NotifyZentroPopupStatus(int) override {}
    void ClickedReplayAction(int) override {}
    void StartedZentro() override {}
    void SetupAudioSessionSetting(int) override {}
    std::string GetAppID() override { return "None"; }
    std::string GetCMSID() override { return "None"; }
};

struct KapoSDKFactory {
    /// The bridge made last.
    static inline PerRun<std::shared_ptr<IKapoSDK>> Implementation;

    /// Each makes a new `KapoAndroid`.
    static std::shared_ptr<IKapoSDK> GetKapoNative();
    static std::shared_ptr<IKapoSDK> GetKapoSDKImpl() { return GetKapoNative(); }
};

struct KapoSDKInternal {
    /// A bridge of its own, made on first use.
    static std::shared_ptr<IKapoSDK> Implementation();
};

}
