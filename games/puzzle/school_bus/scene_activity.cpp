/*
 * Supplies the frame around an activity: loading, music, the wait for the end and the callbacks
 * that link the two. StartScene copies the template and hooks in; the copy's OnStart calls back,
 * and Activity_OnStart then sets the camera and starts the main process. When that process reports
 * completion, isGameEnd is set and OnGameLoop returns.
 */
#include "games/puzzle/school_bus/scene_activity.h"

namespace Quorbel::Com::Grimbly::Core {

Task<> SceneBase::SetAddressableBundle() {
    m_data = co_await LoadGameData<CountingZooData>(DataKey::ByResKey());
    soundData = m_data->GetSoundData();
    locSoundData = m_data->GetLocSoundData();
}

void SceneBase::InitGame() {
    touchEventSystem = Get<TouchEventSystem>();
    SoundPlayer::Instance()->PlayBGM(soundData->GetBGMClip(Sound::CountingZooSoundNames::BGM), 1);
}

Routine SceneBase::OnGameLoop() {
    while (!isGameEnd)
        co_await NextFrame();
}

Routine SceneBase::OnGameEnding() {
    co_await Seconds(1);
    ShowEnding(true);
}

void SceneBase::OnQuit() {
    Engine::RequestUnload();
}

// Calling an empty std::function throws, so the check is what makes a listener optional.
void ActivityBase::OnStart() {
    if (onStart)
        onStart();
}

void ActivityBase::DoEnd() const {
    if (onEnd)
        onEnd();
}

void ActivityBase::DoComplete() const {
    if (onCompleted)
        onCompleted();
}

void ActivityBase::Pause() {
    for (const Ref<SoundSource>& source : GetAllInChildren<SoundSource>())
        source->Stop();
    StopAllRoutines();
}

}

namespace Quorbel::Com::Grimbly::Scenes {

Routine SceneActivity::StartScene() {
    _activity = _activityTemplate->Copy(Owner());
    // Hooked up before the first wait, since OnStart skips the announcement when nobody listens.
    Activity()->onStart = [this] { Activity_OnStart(); };
    Activity()->onEnd = [this] { Activity_OnEnd(); };
    co_await NextFrame();
}

void SceneActivity::Activity_OnStart() {
    Activity()->onCompleted = [this] { Activity_OnCompleted(); };
    SetCameraToCanvas(_cam);
    Activity()->DoEnter();
}

void SceneActivity::SetCameraToCanvas(const Ref<Camera>& cam) {
    _activity->GetInChildren<Canvas>()->SetCamera(cam);
}

}
