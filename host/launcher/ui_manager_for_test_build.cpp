#include "host/launcher/ui_manager_for_test_build.h"

#include "engine/packages/built_in.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "framework/sound/sound_player.h"
#include "host/launch/sdk_manager.h"
#include "host/scene_names.h"

namespace Quorbel {

void UiManagerForTestBuild::OnCreate() {
    if (Scenes::FindComponents<UiManagerForTestBuild>().Count() > 1)
        return Owner()->Destroy();
    Scenes::KeepAcrossLoads(this);
    Scenes::Loaded().Add(this, [this](const std::string& scene) { OnSceneLoaded(scene); });
}

void UiManagerForTestBuild::OnSceneLoaded(const std::string& scene) {
    if (scene == SceneNames::ACTIVITY) {
        const Ref<SceneObject> canvas = BuiltIn::Load<SceneObject>(CANVAS_PATH)->Copy();
        canvas->Child(0)->Get<Button>()->onClick.Add(this, [this] { ClickBackButton(); });
    } else if (scene == SceneNames::UNLOAD && SDKManager::Instance) {
        SDKManager::Instance->UnloadSceneTest();
    }
}

void UiManagerForTestBuild::ClickBackButton() {
    const Ref<SoundPlayer> sounds = SoundPlayer::Instance();
    sounds->PauseAll();
    sounds->StopBGM();
    sounds->StopAll();
    Tween::CancelAll();
    Scenes::Load(SceneNames::START);
}

}
