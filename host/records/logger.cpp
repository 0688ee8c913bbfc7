#include "host/records/logger.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/net/net.h"
#include "engine/scene/scenes.h"
#include "host/launch/sdk_manager.h"
#include "host/records/logger_helper.h"

#include <algorithm>

namespace Quorbel {
namespace {

Transfer Post(const std::string& url, std::string body, bool unload) {
    NetRequest request{.url = url, .body = std::move(body), .headers = {{"Content-Type", "application/json"}}};
    request.maxBytes = 1 << 20;
    // In lockstep every request holds up the frames, and so the close too.
    const bool holdsUp = unload || Engine::Settings().lockstep;
    request.totalTimeout = holdsUp ? Logger::UNLOAD_PATIENCE_SECONDS : Logger::RECORD_PATIENCE_SECONDS;
    return Net::Start(std::move(request));
}

/// Keeps count of the routines that send, however they end.
class Sending {
public:
    explicit Sending(int& count) : m_count(count) { ++m_count; }
    ~Sending() { --m_count; }
    Sending(const Sending&) = delete;

private:
    int& m_count;
};

}

Ref<Logger> Logger::Instance() {
    if (!instance)
        instance = Scenes::FindComponent<Logger>();
    if (!instance)
        instance = SceneObject::Create("Logger")->Add<Logger>();
    return instance.Get();
}

void Logger::OnCreate() {
    if (instance && *instance != this)
        return Owner()->Destroy();
    instance = this;
    URL = SDKManager::LOG_URL();
    Scenes::KeepAcrossLoads(this);
}

void Logger::Init(MaybeText appId, MaybeText cmsId, MaybeText gameDataAppVersion, MaybeText gameDataCountry,
                  MaybeText deviceName, MaybeText deviceId) {
    data = LoggerDataBuilder()
               .setAppVersion(gameDataAppVersion)
               .setCountry(gameDataCountry)
               .setCmsId(cmsId)
               .setAppId(appId)
               .setOs(LoggerHelper::GetOS())
               .setVariant(LoggerHelper::GetDeviceVariant())
               .setLanguage(LoggerHelper::GetDeviceLanguage())
               .setOsVersion(LoggerHelper::GetOSVersion())
               .setTimeZone(LoggerHelper::GetDeviceTimezone())
               .setDeviceName(deviceName)
               .setDeviceId(deviceId)
               .Build();
}

void Logger::Init(MaybeText appId, MaybeText cmsId) {
    Init(appId, cmsId, LoggerHelper::GetAppVersion(), LoggerHelper::GetDeviceCountry(), LoggerHelper::GetDeviceName(),
         LoggerHelper::GetDeviceID());
}

void Logger::SetCallback(OnLogSucceedEvent succeeded, OnLogErrorEvent failed) {
    logSendCompleteEvent = std::move(succeeded);
    logSendErrorEvent = std::move(failed);
}

void Logger::SendLog_Post(const std::string& eventName, PlayRecord dic, bool unload) {
    if (dic.empty())
        return Log::Info("[Log Exception] {}", LoggerConstant::ERROR_DIC_NULL_OR_EMPTY);
    if (!data)
        return Log::Info("[Log Exception] {}", LoggerConstant::ERROR_DATA_NULL);
    dic.emplace_back("event", eventName);
    dic.emplace_back("log_ver", "v2");
    data->log = {std::move(dic)};
    std::string body = LoggerSendData{data->ToJson()}.ToJson();
    // The last record may not keep the host waiting behind the others.
    if (unload)
        StartRoutine(Cor_SendLog_Post(std::move(body), true));
    else
        Queue(eventName, std::move(body));
}

void Logger::Queue(std::string eventName, std::string body) {
    if (m_waiting.size() >= MAX_WAITING) {
        auto givesWay = std::ranges::find(m_waiting, eventName, &Waiting::eventName);
        m_waiting.erase(givesWay == m_waiting.end() ? m_waiting.begin() : givesWay);
        if (!std::exchange(m_toldOfCrowd, true))
            Log::Warning("[Log] The play records come faster than they can be sent: the oldest waiting ones give way");
    }
    m_waiting.push_back({std::move(eventName), std::move(body)});
    while (m_sending < MAX_SENDING && !m_waiting.empty())
        StartRoutine(CorSendWaiting());
}

Routine Logger::CorSendWaiting() {
    const Sending sending(m_sending);
    while (!m_waiting.empty()) {
        std::string body = std::move(m_waiting.front().body);
        m_waiting.pop_front();
        co_await Cor_SendLog_Post(std::move(body), false);
    }
}

Routine Logger::Cor_SendLog_Post(std::string jsonData, bool unload) {
    Log::Info("[Log] TEST MODE: {}", FlagText(isTestMode));
    Log::Info("[Log] URL: {}", Net::WithoutLogin(URL));
    if (jsonData.empty())
        Log::Info("[Log Exception] {}", LoggerConstant::ERROR_JSON_NULL_OR_EMPTY);
    else
        Log::Info("[Log] DATA: {}", jsonData);

    if (!jsonData.empty() && !URL.empty()) {
        const Transfer transfer = Post(URL, std::move(jsonData), unload);
        co_await Until([=] { return transfer.IsDone(); });

        if (transfer.Succeeded() && logSendCompleteEvent)
            logSendCompleteEvent(NameOf(transfer.Response().result));
        if (!transfer.Succeeded() && logSendErrorEvent)
            logSendErrorEvent(transfer.Response().error);
    }
    if (unload)
        Engine::RequestUnload();
}

void Logger::ErrorStartTimeNotSet() {
    Log::Info("[Log Exceiption] {}", LoggerConstant::ERROR_START_TIME_NOT_SET);
}

}
