#pragma once

#include "engine/core/per_run.h"
#include "framework/game/game_host.h"
#include "host/launch/game_data_maker.h"
#include "host/launch/kapo_game_scene_manager.h"

#include <memory>

namespace Quorbel {

class GameChooser;
class GameDownloader;
class IKapoSDK;
class LoadingManager;
class VantorData;

/// The one component through which the host drives the library, and through which games talk to the host. It takes one
/// launch a run, from the request to the last play record.
class SDKManager : public Component, private GameHost {
public:
    /// Absent in the developer launcher.
    static inline PerRun<Ref<SDKManager>> Instance;

    static constexpr std::string_view LOG_PATH = "/app-logs";
    /// The production and the test endpoints of the play records; the services' addresses are settings.
    static std::string LOG_URL();
    static std::string LOG_URL_TEST();

    Ref<VantorData> gameData;
    bool isAmazon = false;
    CONTENT_FIELDS(SDKManager, gameData)
    CONTENT_METHODS(SDKManager, SetupForZentroLibrary, CheckDownloadStatus, UnloadWithSendLog, UnloadSceneTest)

    // For games. Without a host they do nothing.
    static void OccuredErrorFromGame(const std::string& errorMessage, int errorCode);
    static void LoadedGame(bool needNextButton);
    /// 0 when a pop-up opens, 1 when it closes.
    static void NotifyPopupStatus(int status);
    static void Replay();
    /// Counts the play as finished, for a game that shows no ending.
    static void MarkGameOver();
    void Game_over(int value) { game_over = value; }

    // The host's messages.
    void SetupForZentroLibrary(const std::string& jsonString);
    /// Chooses, downloads and opens, with no guard, version check, loading screen or records of its own.
    void CheckDownloadStatus(const std::string& jsonString);
    void UnloadWithSendLog();
    /// Back to the developer launcher.
    void UnloadSceneTest();

    bool IsClosing() const { return m_closing; }

    // What the downloader reports.
    void CompletedGameDownload(int downloadState);
    void FailedGameDownload(const std::string& errorMessage, int errorCode);
    void ProgressedGameDownload(float progress);
    void NotifyGameDownloadStatus(bool) {}

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

private:
    static constexpr float DOWNLOAD_TIMEOUT_SECONDS = 60;

    void OnGameLoaded(bool needNextButton) override { LoadedGame(needNextButton); }
    void OnGameError(const std::string& message, int code) override { OccuredErrorFromGame(message, code); }
    void OnGameOver() override { Game_over(1); }

    // The launch: launch_flow.cpp.
    static bool CheckOverlapAction();
    static std::optional<GameDataMaker> ParseOrRefuse(const std::string& jsonString);
    bool SetupForGame(const GameData& request);
    void SetupDownloader();
    void DownloadTimeOutCheck();
    void UnloadSceneLoaded(const std::string& scene);
    void GoToStartScene();

    // The play records: launch_records.cpp.
    void InitLogger();
    std::string GetLogURL() const;
    static void SucceedLogEvent(const std::string& result);
    static void OccuredErrorLogEvent(const std::string& error);
    /// False when this launch sends no records.
    bool SendActionLog(int logFlag);
    void SendLog_PlayStartRaw();
    void SendLog_PlayEndRaw();
    void SendLog_DownloadFailRaw();

    static inline PerRun<std::shared_ptr<IKapoSDK>> Implementation;
    static inline PerRun<bool> calledByNative;

    std::optional<GameDataMaker> m_dataManager;
    std::shared_ptr<GameChooser> m_gameChooser;
    Ref<GameDownloader> m_gameDownloader;
    Ref<KapoGameSceneManager> sceneManager;
    Ref<LoadingManager> m_loadingManager;
    float downloadStartTime = -1;
    float downloadValue = -1;
    int game_over = 0;
    bool userCancelledDownload = false;
    bool timeOut = false;
    bool unloadCheck = false;
    bool isPaused = false;
    bool m_downloadSucceeded = false;
    bool m_closing = false;
    /// The label being downloaded, or opened once it has been, until its scene is up or the download has failed.
    std::optional<std::string> m_labelUnderWay;
};

}
