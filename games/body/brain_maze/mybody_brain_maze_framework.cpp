/*
 * Loads the maze's data, takes the sounds from it, looks up the clips and copies the scene in,
 * then hands play to the manager found by its tag; the data has to come first because the setup
 * reads it.
 */
#include "games/body/brain_maze/mybody_brain_maze_framework.h"

namespace Quorbel::Dev {

Task<> MybodyBrainMazeFramework::SetAddressableBundle() {
    m_MybodyBrainMazeData = co_await LoadGameData<MyBody::MyBodyBrainMazeData>(DataKey::ByIndex());
    SetupforBaseDatas();
}

void MybodyBrainMazeFramework::SetupforBaseDatas() {
    TakeSounds(m_MybodyBrainMazeData);
    currentBGM = Instance()->m_soundData->GetBGMClip("brainmaze_bgm");
    wrongClip = Instance()->m_soundData->GetSFXClip("wrong");
    introClip = m_locSoundData->GetLocAudioClip("brain_intro");
    didItClip = m_locSoundData->GetLocAudioClip("did it");
    GetMainSceneObject();
}

void MybodyBrainMazeFramework::GetMainSceneObject() {
    CopyScene(m_MybodyBrainMazeData);
}

// OnGameIntro uses the manager found here, so this has to run first.
void MybodyBrainMazeFramework::InitGame() {
    SoundPlayer::Instance()->PlayBGM(currentBGM, 1);
    brainMazeManager = Scenes::FindWithTag("mybody_brainMazeManager")->Get<MyBody::BrainMazeManager>();
    brainMazeManager->InitGame();
}

Routine MybodyBrainMazeFramework::OnGameIntro() {
    co_await NextFrame();
    brainMazeManager->OnGameIntro();
}

}
