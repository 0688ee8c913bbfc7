// SDKManager: from the host's request, through the download, to the close.

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "framework/game/run_game_setting.h"
#include "host/bridge/kapo_sdk.h"
#include "host/choice/game_chooser.h"
#include "host/choice/version_checker.h"
#include "host/download/download_listener.h"
#include "host/launch/error_constant.h"
#include "host/launch/launch_constants.h"
#include "host/launch/sdk_manager.h"
#include "host/loading/loading_manager.h"

namespace Quorbel {

using Message = ErrorConstant::ErrorMessage;
using ErrorCode = ErrorConstant::ErrorCode;

// Runs the whole launch: guard, parse, loading picture, logger, choice, version check, download.
// The guard is raised by the first call, even if that request is then refused, so later calls
// return at once until OnDestroy lowers it.
void SDKManager::SetupForZentroLibrary(const std::string& jsonString) {
    if (CheckOverlapAction() || m_closing)
        return;
    m_dataManager = ParseOrRefuse(jsonString);
    if (!m_dataManager)
        return;
    const GameData& request = m_dataManager->GameData;
    if (m_loadingManager)
        m_loadingManager->ApplyLoadingEffect(request.ImageIndex());
    // Needs m_dataManager, and comes before the download because its callbacks send records
    // through this logger.
    InitLogger();
    if (!SetupForGame(request))
        return;
    // SetupForGame has confirmed that the three texts are present, so they can be dereferenced
    // here.
    if (VersionChecker::CheckGameVersion(*request.GameType(), *request.GameTopic(), *gameData,
                                         *request.GameResourceKey()))
        SetupDownloader();
    else
        Implementation->GameDownloadError(Message::GAME_WRAPPER_NOGAME, ErrorCode::GAME_WRAPPER_NOGAME);
}

void SDKManager::CheckDownloadStatus(const std::string& jsonString) {
    Log::Info("CheckDownloadStatus{}", jsonString);
    if (m_closing)
        return;
    // The request stays local and m_dataManager is not touched. Without an earlier
    // SetupForZentroLibrary, SendActionLog therefore finds no request and sends nothing.
    const std::optional<GameDataMaker> parsed = ParseOrRefuse(jsonString);
    if (parsed && SetupForGame(parsed->GameData))
        SetupDownloader();
}

bool SDKManager::CheckOverlapAction() {
    // The exchange raises the flag and returns its former value: false for the first call, true
    // for later ones.
    const bool called = std::exchange(*calledByNative, true);
    Log::Info("{}{}", called ? "SetupForZentroLibrary true case " : "SetupForZentroLibrary false case ",
              FlagText(called));
    return called;
}

std::optional<GameDataMaker> SDKManager::ParseOrRefuse(const std::string& jsonString) {
    try {
        // An empty text skips the parser and ends in the same refusal as a text that throws.
        if (!jsonString.empty())
            return GameDataMaker(jsonString);
    } catch (const Error& error) {
        Log::Warning("The launch request was refused: {}", error.what());
    }
    Implementation->GameDownloadError(Message::GAME_WRAPPER_JSON_PARSING_FAILURE,
                                      ErrorCode::GAME_WRAPPER_JSON_PARSING_FAILURE);
    return std::nullopt;
}

bool SDKManager::SetupForGame(const GameData& request) {
    if (!request.NamesAGame()) {
        Implementation->GameDownloadError(Message::GAME_WRAPPER_NOGAME, ErrorCode::GAME_WRAPPER_NOGAME);
        return false;
    }
    m_gameChooser =
        std::make_shared<GameChooser>(*request.GameType(), *request.GameTopic(), *request.GameResourceKey());
    return true;
}

void SDKManager::SetupDownloader() {
    if (!m_gameChooser->CompletedBasicGame()) {
        return Implementation->GameDownloadError(Message::GAME_DOWNLOAD_ADRESSABLE_LABELING_FAILURE,
                                                 ErrorCode::GAME_DOWNLOAD_ADRESSABLE_LABELING_FAILURE);
    }
    // Asked again for the game that is on its way, the host hears of it once: when it is up, or why it is not.
    if (m_labelUnderWay == *RunGameSetting::GameLabel)
        return Log::Info("The download of {} is under way already", *m_labelUnderWay);
    // Set before StartDownload, so that a failure reported from within that call clears this label
    // instead of being overwritten by it. The values below start afresh for the same reason.
    m_labelUnderWay = *RunGameSetting::GameLabel;
    m_gameDownloader = MakeDownloaderFor(this);
    downloadStartTime = Time::Now();
    downloadValue = 0;
    timeOut = false;
    m_downloadSucceeded = false;
    m_gameDownloader->StartDownload();
}

// A download outlives the close by as long as the last record takes. It must not open a game or add records then.

void SDKManager::ProgressedGameDownload(float progress) {
    if (m_closing)
        return;
    if (m_loadingManager)
        m_loadingManager->loadingBar->SetValue(progress);
    downloadValue = progress;
    Log::Info("ProgressedGameDownload ");
    DownloadTimeOutCheck();
}

void SDKManager::DownloadTimeOutCheck() {
    // Reports at most once for each download. With a start at 10 seconds, the first progress after
    // 70 sends the report, and timeOut silences the later ones.
    if (timeOut || Time::Now() <= downloadStartTime + DOWNLOAD_TIMEOUT_SECONDS)
        return;
    timeOut = true;
    FailedGameDownload(Message::GAME_DOWNLOAD_ADRESSABLE_TIMEOUT, ErrorCode::GAME_DOWNLOAD_ADRESSABLE_TIMEOUT);
}

void SDKManager::FailedGameDownload(const std::string& errorMessage, int errorCode) {
    if (m_closing)
        return;
    // After these two the download goes on.
    if (errorCode != ErrorCode::GAME_DOWNLOAD_ADRESSABLE_CATALOG &&
        errorCode != ErrorCode::GAME_DOWNLOAD_ADRESSABLE_TIMEOUT)
        m_labelUnderWay.reset();
    // The record sent next reads this flag: a failure reported by the downloader is not a
    // cancellation by the user.
    userCancelledDownload = false;
    SendActionLog(CommonConstant::SEND_DOWNLOAD_FAIL);
    Implementation->GameDownloadError(errorMessage, errorCode);
}

void SDKManager::CompletedGameDownload(int downloadState) {
    if (m_closing)
        return;
    // Decides which record the close sends: an end record from here on, a download failure before.
    m_downloadSucceeded = true;
    downloadValue = 1; // cached content may have reported no progress at all
    if (m_loadingManager)
        m_loadingManager->DownLoadingValue(1);
    sceneManager->LoadSceneAsyncWithTimeGap(SceneNames::ACTIVITY, CommonConstant::TIME_GAP, downloadState);
    // The record does not wait for the scene, which may open only after TIME_GAP.
    SendActionLog(CommonConstant::SEND_START_LOG);
}

void SDKManager::OnPause(bool paused) {
    if (m_closing)
        return;
    if (paused) {
        // The end record of a pause must not be marked as the last one, since play may resume.
        unloadCheck = false;
        isPaused = true;
        SendActionLog(CommonConstant::SEND_END_LOG);
    } else if (std::exchange(isPaused, false)) {
        SendActionLog(CommonConstant::SEND_START_LOG);
    }
}

void SDKManager::UnloadWithSendLog() {
    // The first call raises the flag for good, and a repeated one returns. From then on the
    // download callbacks, OnPause and both launch requests return early as well.
    if (std::exchange(m_closing, true))
        return;
    // Drops a scene change still waiting for TIME_GAP, which would otherwise open the game over
    // the unload scene.
    if (sceneManager)
        sceneManager->CancelCalls();
    // Added before the load is requested, so that the event cannot be missed.
    Scenes::Loaded().Add(this, [this](const std::string& scene) { UnloadSceneLoaded(scene); });
    Scenes::Load(SceneNames::UNLOAD);
}

void SDKManager::UnloadSceneLoaded(const std::string& scene) {
    // A game scene whose loading had already begun may still arrive first; it is passed over.
    if (scene != SceneNames::UNLOAD)
        return;
    Scenes::Loaded().RemoveAllOf(this);
    // Both flags are read while the record is built, so they are set before SendActionLog.
    unloadCheck = true;
    userCancelledDownload = true;
    // Not the progress alone: every byte of a package that is then refused has arrived.
    if (!SendActionLog(m_downloadSucceeded ? CommonConstant::SEND_END_LOG : CommonConstant::SEND_DOWNLOAD_FAIL))
        Engine::RequestUnload();
}

void SDKManager::UnloadSceneTest() {
    CallAfter(0.1f, [this] { GoToStartScene(); });
}

void SDKManager::GoToStartScene() {
    Scenes::Load(SceneNames::START);
}

}
