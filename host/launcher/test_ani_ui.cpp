#include "host/launcher/test_ani_ui.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace Quorbel {

void TestAniUI::OnStart() {
    if (!PlayerAnimator)
        Log::Info("[Debug] player animator is null");
    for (const Ref<Canvas>& canvas : Scenes::FindComponents<Canvas>())
        canvas->camera = Camera::Main();
    for (const Ref<SceneObject>& button : Owner()->Find("PlayBtnCanvas")->Children()) {
        button->Get<Button>()->onClick.Add(this, [this, state = button->name] { OnClickBtn(state); });
        button->Find("Text")->Get<Text>()->text = button->name;
    }
}

void TestAniUI::OnClickBtn(const std::string& stateName) {
    m_currentPlayState = stateName;
    PlayerAnimator->speed = 1;
    PlayerAnimator->Play(m_currentPlayState, 0);
}

void TestAniUI::OnClickStopBtn() {
    PlayerAnimator->speed = 0;
    PlayerAnimator->Play(m_currentPlayState, 0);
}

}
