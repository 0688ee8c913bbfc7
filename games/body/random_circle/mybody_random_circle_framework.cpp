/*
 * Loads the wheel's data, looks its sounds up by name into fields and copies its scene, then
 * starts the music and hands over to the board manager in that scene. The sound fields are filled
 * before the scene is copied, and the wheel's other classes read them through the instance.
 */
#include "games/body/random_circle/mybody_random_circle_framework.h"

namespace Quorbel::Dev {

Task<> MybodyRandomCircleFramework::SetAddressableBundle() {
    m_MybodyCircleData = co_await LoadGameData<MyBody::MyBodyRandomCicleData>(DataKey::ByIndex());
    SetupforBaseDatas();
}

void MybodyRandomCircleFramework::SetupforBaseDatas() {
    TakeSounds(m_MybodyCircleData);
    const Ref<SoundData>& sounds = Instance()->m_soundData;
    turnClip = sounds->GetSFXClip("turn");
    touchClip = sounds->GetSFXClip("03.touch");
    upClip = sounds->GetSFXClip("up");
    wrongClip = sounds->GetSFXClip("wrong");
    rightClip = sounds->GetSFXClip("correct puzzle");
    stopClip = sounds->GetSFXClip("stop");
    currentBGM = sounds->GetBGMClip("mybody_randomcircle_bgm");
    nose_sniff_Clip = sounds->GetSFXClip("sniff");
    eye_dingling_Clip = sounds->GetSFXClip("dingling");
    skin_hehe_Clip = sounds->GetSFXClip("hehe");
    ear_trumpet_Clip = sounds->GetSFXClip("trumpet");
    tough_eat_Clip = sounds->GetSFXClip("eat");
    GetMainSceneObject();
}

void MybodyRandomCircleFramework::GetMainSceneObject() {
    CopyScene(m_MybodyCircleData);
}

void MybodyRandomCircleFramework::InitGame() {
    SoundPlayer::Instance()->PlayBGM(currentBGM, 1);
    // The board is looked up by its tag in the copied scene, so SetupforBaseDatas must have run
    // before this.
    randomCircleManager = Scenes::FindWithTag("mybody_randomCircle")->Get<MyBody::RandomCircleBoardManager>();
    randomCircleManager->InitGame();
}

Routine MybodyRandomCircleFramework::OnGameIntro() {
    co_await NextFrame();
}

}
