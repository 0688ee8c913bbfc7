#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/component.h"
#include "host/records/logger_data.h"

#include <deque>

namespace Quorbel {

/// Posts the play records, one request each, in the order given. Nothing is tried again or kept for later.
class Logger : public Component {
public:
    using OnLogSucceedEvent = std::function<void(const std::string& result)>;
    using OnLogErrorEvent = std::function<void(const std::string& result)>;

    /// The longest that the last record may keep the host waiting for the library to unload.
    static constexpr float UNLOAD_PATIENCE_SECONDS = 3;
    /// The longest that any other record may take.
    static constexpr float RECORD_PATIENCE_SECONDS = 30;
    /// Records on their way at once, so that they arrive in order. The others wait their turn, except the last, which
    /// goes at once.
    static constexpr int MAX_SENDING = 1;
    /// Records that may wait. One more makes the oldest waiting record of its kind give way.
    static constexpr size_t MAX_WAITING = 32;

    CONTENT_FIELDS(Logger)

    /// Found in the scene, or made; it survives scene loads.
    static Ref<Logger> Instance();

    void Init(MaybeText appId, MaybeText cmsId, MaybeText gameDataAppVersion, MaybeText gameDataCountry,
              MaybeText deviceName, MaybeText deviceId);
    /// With the device's own facts in place of the host's values.
    void Init(MaybeText appId, MaybeText cmsId);
    void SetCallback(OnLogSucceedEvent succeeded, OnLogErrorEvent failed);
    void SetupTestMode(bool testMode) { isTestMode = testMode; }
    /// With an empty address no record leaves the machine.
    void SetupURL(std::string url) { URL = std::move(url); }

    /// With `unload`, the library unloads when the request has ended, well or badly.
    void SendLog_Post(const std::string& eventName, PlayRecord dic, bool unload);
    Routine Cor_SendLog_Post(std::string jsonData, bool unload);
    static void ErrorStartTimeNotSet();

protected:
    void OnCreate() override;

private:
    struct Waiting {
        std::string eventName;
        std::string body;
    };

    static inline PerRun<Ref<Logger>> instance;

    void Queue(std::string eventName, std::string body);
    /// Sends what waits, one record after another, as one of the `MAX_SENDING`.
    Routine CorSendWaiting();

    OnLogSucceedEvent logSendCompleteEvent;
    OnLogErrorEvent logSendErrorEvent;
    std::optional<LoggerData> data;
    std::string URL;
    bool isTestMode = false;
    std::deque<Waiting> m_waiting;
    int m_sending = 0;
    bool m_toldOfCrowd = false;
};

}
