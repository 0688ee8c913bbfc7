#include "host/launcher/game_start_mgr.h"

#include "engine/device/device.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/game/run_game_setting.h"
#include "framework/util/common_utils.h"
#include "host/download/download_listener.h"
#include "host/launcher/run_game_setting_helper.h"
#include "host/scene_names.h"

namespace Quorbel {
namespace {

struct Writer {
    std::string_view nameHolds;
    void (*write)(GameInfos);
};

/// The first that fits decides.
constexpr Writer WRITERS[] = {
    {"NormalPuzzle_", RunGameSettingHelper::SetupNormalPuzzleGame},
    {"PIECE_PUZZLE_", RunGameSettingHelper::SetupPIECEPuzzleGame},
    {"Dino_", RunGameSettingHelper::SetupDinoGame},
    {"Motorvale_ColoringCar", RunGameSettingHelper::SetUpMotorvale_ColoringCarGame},
    {"Motorvale_Car", RunGameSettingHelper::SetupMotorvale_WashGame},
    {"Puzzle_Obj_", RunGameSettingHelper::SetupPuzzleObjGame},
    {"Nuvadel_B", RunGameSettingHelper::SetupNuvadel_BirthdayGame},
    {"", RunGameSettingHelper::SetupGame},
};

}

void GameStartMgr::OnStart() {
    Device::AutoRotate(false);
    m_doubleClickPrevent = false;
    const Ref<Button> button = Get<Button>();
    button->onClick.Clear();
    button->onClick.Add(this, [this] { GoToScene(); });
    if (const Ref<SceneObject> overlay = Scenes::Find("Canvas_Overlay")) {
        m_slider = overlay->Child(0)->Get<Slider>();
        m_text = overlay->Child(1)->Get<Text>();
    }
}

void GameStartMgr::GoToScene() {
    if (std::exchange(m_doubleClickPrevent, true))
        return;
    if (m_game == GameInfos::Lettering)
        return Scenes::Load(SceneNames::TEST_LETTERING);

    SettingGame(m_game);
    Log::Info("TYPE: {}", *RunGameSetting::GameType);
    Log::Info("TOPIC: {}", *RunGameSetting::GameTopic);
    Log::Info("RES: {}", *RunGameSetting::ResKey);
    Log::Info("LABLE: {}", *RunGameSetting::GameLabel);

    m_gameDownloader = MakeDownloaderFor(this);
    m_gameDownloader->StartDownload();
    ShowProgress(true);
}

void GameStartMgr::SettingGame(GameInfos game) {
    for (const Writer& writer : WRITERS) {
        if (NameOf(game).find(writer.nameHolds) != std::string_view::npos)
            return writer.write(game);
    }
}

void GameStartMgr::CompletedGameDownload(int) {
    CommonUtils::LoadSceneAsync(SceneNames::ACTIVITY);
}

void GameStartMgr::FailedGameDownload(const std::string& message, int) {
    ShowProgress(false);
    Log::Info("FailedGameDownload ");
    Log::Warning("Error {}", message);
}

void GameStartMgr::ProgressedGameDownload(float progress) {
    if (m_slider) {
        m_slider->SetValue(progress);
        m_text->text = Format("{}\n{:.2f}%", NameOf(m_game), progress * 100);
    }
    Log::Info("ProgressedGameDownload ");
}

void GameStartMgr::ShowProgress(bool shown) {
    if (!m_slider)
        return;
    m_slider->SetActive(shown);
    m_text->SetActive(shown);
}

}
