/*
 * Declares the data and the game phases around the bear's activity. The two sides meet in static
 * members: the activity reads the voices through Instance() and reports its end through isGameEnd,
 * while the framework never calls the activity directly.
 */
#pragma once

#include "framework/framework.h"

namespace Quorbel::RunningBear {

class RunGameDataContainer : public Asset {
public:
    Ref<SceneObject> m_sceneObject;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    CONTENT_FIELDS(RunGameDataContainer, m_sceneObject, m_soundData, m_locSoundData)

    CHECKED_GETTER(GetGameObj, m_sceneObject, "[Exception] Scene object is null")
    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] SoundData is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] pushpop loc sound data is null")
};

/// Runs the bear's activity, which plays by itself, as a game of the library.
class RunningBearGameFramework : public BaseGameFramework {
public:
    /// The activity sets it when it has finished.
    static inline PerRun<bool> isGameEnd;
    // InitGame fills it, so it is of use to objects created from then on.
    static Ref<RunningBearGameFramework> Instance() { return *_instance; }

    Ref<SceneObject> _gamePlayingPrefabParentObj;
    CONTENT_FIELDS(RunningBearGameFramework, _gamePlayingPrefabParentObj)

    Ref<LocSoundData> m_locSoundData;

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    // Has nothing to play, as the activity does its closing jumps before it sets isGameEnd.
    Routine OnGameOutro() override { co_await EndOfFrame(); }
    Routine OnGameEnding() override;

private:
    static inline PerRun<Ref<RunningBearGameFramework>> _instance;

    Ref<RunGameDataContainer> m_dataContainer;
    Ref<SoundData> m_soundData;
};

}
