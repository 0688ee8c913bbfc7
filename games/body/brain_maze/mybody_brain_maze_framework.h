#pragma once

#include "games/body/brain_maze/brain_maze_manager.h"
#include "games/body/brain_maze/my_body_brain_maze_data.h"
#include "games/body/shared/my_body_scene_game.h"

namespace Quorbel::Dev {

/// The brain maze as a game of the library: it loads the data, looks up the clips, places the scene and waits until
/// the light bulb is on.
class MybodyBrainMazeFramework : public MyBodySceneGameOf<MybodyBrainMazeFramework> {
public:
    Ref<MyBody::MyBodyBrainMazeData> m_MybodyBrainMazeData;
    Ref<SoundClip> currentBGM, introClip, didItClip, wrongClip;
    Ref<MyBody::BrainMazeManager> brainMazeManager;
    CONTENT_FIELDS(MybodyBrainMazeFramework)

    Task<> SetAddressableBundle() override;
    void SetupforBaseDatas();
    void GetMainSceneObject();
    void InitGame() override;
    Routine OnGameIntro() override;
};

}
