#pragma once

#include "engine/scene/component.h"
#include "host/launcher/game_infos.h"

namespace Quorbel {

class GameDownloader;
class Slider;
class Text;

/// A button of the developer launcher: it starts its game with no host, loading screen or records. It takes one press,
/// so after a failed download it does nothing until the list is opened again.
class GameStartMgr : public Component {
public:
    GameInfos m_game = GameInfos::Lettering;
    CONTENT_FIELDS(GameStartMgr, m_game)

    void GoToScene();
    /// Writes the entry's run settings.
    static void SettingGame(GameInfos game);

    // What the downloader reports.
    void CompletedGameDownload(int downloadState);
    void FailedGameDownload(const std::string& message, int code);
    void ProgressedGameDownload(float progress);
    void NotifyGameDownloadStatus(bool) {}

protected:
    void OnStart() override;

private:
    void ShowProgress(bool shown);

    Ref<GameDownloader> m_gameDownloader;
    bool m_doubleClickPrevent = false;
    Ref<Slider> m_slider;
    Ref<Text> m_text;
};

}
