#include "host/loading/loading_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/scene/scenes.h"
#include "framework/util/qb_language_manager.h"
#include "host/launch/launch_constants.h"
#include "host/loading/loading_scene_language_data.h"

namespace Quorbel {
namespace {

constexpr float SPOKEN_GAP_SECONDS = 4.3f;
constexpr float SILENT_GAP_SECONDS = 0.5f;

}

void LoadingManager::ApplyLoadingEffect(int) {
    DownLoadingValue(0);
    LoadingTextSetting();
    loadingMotionParent->Child(Random::Int(0, MOTION_COUNT))->SetActive(true);
    loadingBar->SetActive(true);
    loadingText->SetActive(true);

    const Language language = Device::SystemLanguage();
    const bool speaks = language == Language::English || language == Language::Spanish;
    CommonConstant::TIME_GAP = speaks ? SPOKEN_GAP_SECONDS : SILENT_GAP_SECONDS;
    if (speaks)
        PlayRandomVoiceFromLocal();
}

void LoadingManager::LoadingTextSetting() {
    const std::string code = Util::QBLanguageManager::GetLanguageCode(Device::SystemLanguage());
    const std::string name =
        Format("loading_{0}_{1}", code, Random::Int(1, LoadingSceneLanguageData::LINES_A_LANGUAGE + 1));
    if (const char* text = LoadingSceneLanguageData::Find(name)) {
        loadingText->text = text;
        Log::Info("[LoadingText] {}", text);
    } else {
        Log::Warning("Field '{}' not found in LoadingSceneLanguageData", name);
        loadingText->text = "Are you ready to play?";
    }
}

void LoadingManager::PlayRandomVoiceFromLocal() {
    const auto& voices = Device::SystemLanguage() == Language::Spanish ? loadingSounds_es : loadingSounds_en;
    Scenes::Find("Audio Source")->Get<SoundSource>()->PlayOnce(voices[Random::Int(0, VOICE_COUNT)]);
}

}
