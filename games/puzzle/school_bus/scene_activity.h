#pragma once

#include "games/puzzle/school_bus/zoo_data.h"

namespace Quorbel::Com::Grimbly::Core {

/// Loads the sounds, starts the music, and loops until `isGameEnd` is set.
class SceneBase : public BaseGameFramework {
public:
    Ref<TouchEventSystem> touchEventSystem;
    bool isGameEnd = false;
    CONTENT_FIELDS(SceneBase)

    Ref<Quorbel::SoundData> SoundData() const { return soundData; }
    Ref<Quorbel::LocSoundData> LocSoundData() const { return locSoundData; }

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override { co_await NextFrame(); }
    Routine OnGameLoop() override;
    Routine OnGameOutro() override { co_await NextFrame(); }
    Routine OnGameEnding() override;

protected:
    void OnStart() final { StartRoutine(StartScene()); }
    void OnQuit() override;
    virtual Routine StartScene() { co_await NextFrame(); }

private:
    Ref<CountingZooData> m_data;
    Ref<Quorbel::SoundData> soundData;
    Ref<Quorbel::LocSoundData> locSoundData;
};

/// One activity of the series. It announces its start, and whoever listens sets it going.
class ActivityBase : public Component {
public:
    std::function<void()> onStart, onEnd, onCompleted;
    CONTENT_FIELDS(ActivityBase)

    virtual Routine MainProcess() = 0;
    void DoEnter() { StartRoutine(MainProcess()); }
    void DoEnd() const;
    void DoComplete() const;
    /// Silences it and stops its routines. Nothing resumes them.
    void Pause();

protected:
    void OnStart() override;
};

}

namespace Quorbel::Com::Grimbly::Scenes {

/// Puts one activity into the scene, and ends the game when that is complete.
class SceneActivity : public Core::SceneBase {
public:
    Ref<Core::AppData> _appData;
    Ref<Core::ActivityData> _activityData;
    Ref<Camera> _cam;
    Ref<Core::AnimalData> _animalData;
    Ref<SceneObject> _activityTemplate;
    CONTENT_FIELDS(SceneActivity, _appData, _activityData, _cam, _animalData, _activityTemplate)

    void GoLobbyScene() { Activity()->Pause(); }
    void EndGame() {}
    CONTENT_METHODS(SceneActivity, GoLobbyScene, EndGame)

protected:
    Routine StartScene() override;

private:
    Ref<Core::ActivityBase> Activity() const { return _activity->Get<Core::ActivityBase>(); }
    void Activity_OnStart();
    void Activity_OnEnd() {}
    void Activity_OnCompleted() { isGameEnd = true; }
    void SetCameraToCanvas(const Ref<Camera>& cam);

    Ref<SceneObject> _activity;
};

}
