#pragma once

#include "games/body/brain_maze/brain_maze_manager.h"
#include "games/body/brain_maze/my_body_brain_maze_data.h"

namespace Quorbel::Dev {

/// The brain maze as a game of the library: it loads the data, looks up the clips, places the scene and waits until
/// the light bulb is on.
class MybodyBrainMazeFramework : public BaseGameFramework {
public:
    Ref<MyBody::MyBodyBrainMazeData> m_MybodyBrainMazeData;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    Ref<SceneObject> mainGameCanvas;
    Ref<SoundClip> currentBGM, introClip, didItClip, wrongClip;
    Ref<MyBody::BrainMazeManager> brainMazeManager;
    bool IsGameEnd = false;
    CONTENT_FIELDS(MybodyBrainMazeFramework)

    /// The running game: the first of its kind to be created.
    static Ref<MybodyBrainMazeFramework> Instance() { return *instance; }

    Task<> SetAddressableBundle() override;
    void SetupforBaseDatas();
    void GetMainSceneObject();
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

protected:
    void OnCreate() override;

private:
    static inline PerRun<Ref<MybodyBrainMazeFramework>> instance;
};

}
