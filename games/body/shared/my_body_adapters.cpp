/*
 * Carries an adapter from loading to ending: the data comes first, then the instance and clip
 * lists, then the scene that uses them. After that the loop only watches the end flag.
 */
#include "games/body/shared/my_body_adapters.h"

namespace Quorbel::Dev {

Task<> MyBodyAdapter::SetAddressableBundle() {
    m_dataContainer = co_await LoadGameData<MyBody::MyBodyGameDataContainer>(DataKey::ByIndex());
    m_soundData = m_dataContainer->GetSoundData();
    if (HasVoiceList())
        m_locSoundData = m_dataContainer->GetLocSoundData();
}

void MyBodyAdapter::InitGame() {
    Log::Info("InitGame");
    BecomeInstance();
    // The flag belongs to the adapter's class, not to one object. Left raised by an earlier game,
    // it would end the loop after one frame.
    EndFlag() = false;
    if (m_soundData)
        m_lstSoundDataList = m_soundData->GetSFXList();
    if (HasVoiceList() && m_locSoundData)
        m_lstLocSoundDataList = m_locSoundData->GetList(Device::SystemLanguage());
    if (const Ref<SceneObject>& scene = m_dataContainer->GetGameObj())
        scene->Copy(_gamePlayingPrefabParentObj);
}

Routine MyBodyAdapter::OnGameIntro() {
    co_await EndOfFrame();
    if (!BGMName.empty())
        SoundPlayer::Instance()->PlayBGM(m_soundData->GetBGMClip(BGMName), 1);
    co_await NextFrame();
}

Routine MyBodyAdapter::OnGameLoop() {
    do
        co_await EndOfFrame();
    while (!EndFlag());
}

Routine MyBodyAdapter::OnGameOutro() {
    co_await EndOfFrame();
}

Routine MyBodyAdapter::OnGameEnding() {
    co_await Seconds(1);
    ShowEnding(true);
}

}
