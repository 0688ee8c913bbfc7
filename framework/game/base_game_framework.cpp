#include "framework/game/base_game_framework.h"

#include "engine/core/time.h"
#include "engine/packages/built_in.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "framework/game/ending_screen.h"
#include "framework/game/game_host.h"
#include "framework/game/run_game_setting.h"
#include "framework/sound/sound_player.h"

namespace Quorbel::Dev {
namespace {

constexpr float FAILURE_GAIN_DB = 15;
/// The longest that the ending's sound waits for the game's last line.
constexpr int LINE_WAITED_FOR_FRAMES = 3 * Time::FRAMES_PER_SECOND;

Ref<Camera> EndingCamera() {
    if (RunGameSetting::GameLabel->find("lb_nuvadel_b") != std::string::npos)
        return Scenes::Find("UICameraCanvas_0")->Get<Camera>();
    return Camera::Main();
}

}

Task<> BaseGameFramework::SetAddressableBundle() {
    co_await NextFrame();
}

void BaseGameFramework::ShowEnding(bool isCompleted) {
    std::string name = EndingScreen::ChooseName(isCompleted);
    auto screen = BuiltIn::Load<SceneObject>(EndingScreen::TemplatePath(name));
    auto clip = BuiltIn::Load<SoundClip>(EndingScreen::SoundPath(name));
    if (!screen)
        return Log::Info("[Debug] endingObj is null");

    ending = screen->Copy();
    Ref<Canvas> canvas = ending->Get<Canvas>();
    if (!canvas)
        return Log::Info("[Debug] endingCanvas is null");

    StartRoutine(PlayEndingSound(clip, isCompleted));

    canvas->camera = EndingCamera();
    canvas->sortingLayer = "UI";
    canvas->Refresh();
    // The ending's pictures come while the game's scene still stands: the frames over it are drawn one at a time, so
    // that the driver holds the triangles of one of them and not two.
    Display::DrawOneFrameAtATime(true);
    if (GameHost::Current)
        GameHost::Current->OnGameOver();
}

Routine BaseGameFramework::PlayEndingSound(Ref<SoundClip> clip, bool isCompleted) {
    for (int frame = 0; frame < LINE_WAITED_FOR_FRAMES && SoundSource::AnyPlaying(SoundKind::Voice); ++frame)
        co_await NextFrame();
    if (isCompleted)
        SoundPlayer::Instance()->Play(clip, 1);
    else
        SoundPlayer::Instance()->PlayWithMixer(clip, FAILURE_GAIN_DB, 1);
}

void BaseGameFramework::OnDestroy() {
    Display::DrawOneFrameAtATime(false);
    Log::Info("onDestroy");
    if (!gameDataHandle.IsValid())
        return;
    Log::Info("gameDataHandle is Valid");
    gameDataHandle.Release();
    Log::Info("gameDataHandle is released");
}

}
