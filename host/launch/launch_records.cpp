// SDKManager: the three play records.

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/game/run_game_setting.h"
#include "framework/util/string_utils.h"
#include "host/bridge/kapo_sdk.h"
#include "host/host_settings.h"
#include "host/launch/launch_constants.h"
#include "host/launch/sdk_manager.h"
#include "host/records/logger.h"
#include "host/records/logger_helper.h"
#include "host/records/logger_timer.h"

namespace Quorbel {
namespace {

/// `own` between the keys that every record begins and ends with.
PlayRecord RecordOf(const GameData& request, const PlayRecord& own) {
    // The result keeps a fixed order: these five keys, then the caller's own, then the game key
    // and the model.
    PlayRecord record = {
        {"subscribed", std::to_string(request.Subscribed())},
        {"signin", request.SignIn()},
        {"raw_id", request.RawId()},
        {"raw_code", LoggerHelper::GetRawCode()},
        {"from", LoggerHelper::GetFromZentro()},
    };
    record.insert(record.end(), own.begin(), own.end());
    // Uses the game held in RunGameSetting rather than the names in the request.
    record.emplace_back("game_key",
                        StringUtils::CombinStringSplitToken(
                            '_', {*RunGameSetting::GameType, *RunGameSetting::GameTopic, *RunGameSetting::ResKey}));
    record.emplace_back("model", LoggerHelper::GetDeviceModel());
    return record;
}

}

// Requires m_dataManager to be set, as do GetLogURL and the SendLog methods, which dereference it
// without a check.
void SDKManager::InitLogger() {
    const GameData& request = m_dataManager->GameData;
    const Ref<Logger> logger = Logger::Instance();
    logger->SetupTestMode(request.TurnOnTest());
    logger->SetupURL(GetLogURL());
    logger->Init(Implementation->GetAppID(), Implementation->GetCMSID(), request.AppVersion(), request.Country(),
                 request.Device(), request.DeviceId());
    logger->SetCallback(SucceedLogEvent, OccuredErrorLogEvent);
    LoggerTimer::SetStartTime();
}

std::string SDKManager::LOG_URL() {
    // Without a configured address Endpoint gives an empty text, so the path is never used alone.
    return HostSettings::Endpoint(HostSettings::Current->logUrl, LOG_PATH);
}

std::string SDKManager::LOG_URL_TEST() {
    return HostSettings::Endpoint(HostSettings::Current->testLogUrl, LOG_PATH);
}

std::string SDKManager::GetLogURL() const {
    return m_dataManager->GameData.TurnOnTest() ? LOG_URL_TEST() : LOG_URL();
}

void SDKManager::SucceedLogEvent(const std::string& result) {
    Log::Info("SucceedLogEvent : {}", result);
}

void SDKManager::OccuredErrorLogEvent(const std::string& error) {
    Log::Info("OccuredErrorLogEvent{}", error);
}

// Checks that this launch may send records and picks the one for the flag. UnloadSceneLoaded acts
// on the result: false means that no record will go out, so it requests the unload itself.
bool SDKManager::SendActionLog(int logFlag) {
    if (!m_dataManager)
        return false;
    // Only a null version stops the records; an empty one passes.
    if (!m_dataManager->GameData.AppVersion()) {
        Log::Info("Invalid Data");
        return false;
    }
    switch (logFlag) {
    case CommonConstant::SEND_START_LOG:
        SendLog_PlayStartRaw();
        return true;
    case CommonConstant::SEND_END_LOG:
        SendLog_PlayEndRaw();
        return true;
    case CommonConstant::SEND_DOWNLOAD_FAIL:
        SendLog_DownloadFailRaw();
        return true;
    default:
        return false;
    }
}

void SDKManager::SendLog_PlayStartRaw() {
    const GameData& request = m_dataManager->GameData;
    const PlayRecord own = {
        {"source_action", LoggerHelper::GetSourceFromUiAction(request.UIAction())},
        {"download_time", Format("{}", Time::Now() - downloadStartTime)},
        {"download_state", "success"},
    };
    // The last argument is fixed at false: a start record is never the one that accompanies the
    // close.
    Logger::Instance()->SendLog_Post(LoggerConstant::PLAY_START_RAW, RecordOf(request, own), false);
}

void SDKManager::SendLog_PlayEndRaw() {
    const PlayRecord own = {
        {"play_time", std::to_string(LoggerTimer::GetPlayTime())},
        {"game_over", std::to_string(game_over)},
    };
    // unloadCheck is false when a pause sends this record and true when the close does.
    Logger::Instance()->SendLog_Post(LoggerConstant::PLAY_END_RAW, RecordOf(m_dataManager->GameData, own), unloadCheck);
}

// Serves a reported failure, a timeout, and a close before the download succeeded.
// user_cancelled_download sets the close apart: it is true there and false for the other two.
void SDKManager::SendLog_DownloadFailRaw() {
    const PlayRecord own = {
        {"fail_time", Format("{}", Time::Now() - downloadStartTime)},
        {"download_value", Format("{}", downloadValue)},
        {"download_state", "fail"},
        {"user_cancelled_download", FlagText(userCancelledDownload)},
    };
    Logger::Instance()->SendLog_Post(LoggerConstant::DOWNLOAD_FAIL_RAW, RecordOf(m_dataManager->GameData, own),
                                     unloadCheck);
}

}
