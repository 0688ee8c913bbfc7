/*
 * Fits the shake-the-tree scene into the game library's fixed sequence of steps. The data
 * container must be loaded first, as `InitGame` copies the scene's root object out of it and the
 * intro takes its music from the sound data. After that, the scene and this adapter meet only
 * through per-run flags: the loop waits until `isGameEnd` is set, and each fallen character turns
 * `isShakeTree` back on as it leaves.
 */
#include "games/words_and_toys/shake_tree/shake_tree_game_framework.h"

namespace Quorbel::Dev {

using Kapo::ShakeTree::ShakeTreeData;

Task<> ShakeTreeGameFramework::SetAddressableBundle() {
    m_dataContainer = co_await LoadGameData<Kapo::ShakeTree::ShakeTreeDataContainer>(DataKey::ByIndex().Unlogged());
    m_soundData = m_dataContainer->GetSoundData();
}

void ShakeTreeGameFramework::InitGame() {
    // Set before the scene is copied in, so that components of the copy can reach the adapter
    // through `Instance()`.
    _instance = Ref(this);
    isGameEnd = false;
    m_dataContainer->GetGameObj()->Copy(_gamePlayingPrefabParentObj);
    ShakeTreeData::isGameStart = false;
    ShakeTreeData::isShakeTree = true;
    ShakeTreeData::treeDragCount = 0;
}

Routine ShakeTreeGameFramework::OnGameIntro() {
    Log::Info("[ShakeTreeGameFramework] OnGameIntro");
    SoundPlayer::Instance()->PlayBGM(m_soundData->GetBGMClip(ShakeTreeData::BGM), 1);
    co_await NextFrame();
    co_await EndOfFrame();
}

Routine ShakeTreeGameFramework::OnGameLoop() {
    Log::Info("[ShakeTreeGameFramework] OnGameLoop");
    // Waits before it tests, so the loop takes at least one frame.
    do
        co_await EndOfFrame();
    while (!*isGameEnd);
}

Routine ShakeTreeGameFramework::OnGameOutro() {
    Log::Info("[ShakeTreeGameFramework] OnGameOutro");
    co_await EndOfFrame();
}

Routine ShakeTreeGameFramework::OnGameEnding() {
    Log::Info("[ShakeTreeGameFramework] OnGameEnding");
    co_await Seconds(1);
    ShowEnding(true);
}

Ref<SoundSource> ShakeTreeGameFramework::PlaySFXClip(const std::string& clipname, bool loop) {
    const Ref<SoundClip> clip = m_soundData->GetSFXClip(clipname);
    if (!clip)
        return nullptr;
    return SoundPlayer::Instance()->Play(clip, loop, 1);
}

void ShakeTreeGameFramework::PauseClip(Ref<SoundSource> source) {
    if (source)
        SoundPlayer::Instance()->Pause(source);
}

}

namespace Quorbel::Kapo::ShakeTree {

void CharacterLifeManager::OnStart() {
    StartRoutine(CorWatchLife(GetInChildren<Animator>()));
}

Routine CharacterLifeManager::CorWatchLife(Ref<Animator> animator) {
    while (animator->NormalizedTime() <= 0.9f)
        co_await NextFrame();
    // A fall clears this flag. Until it is set again, drags do not count and taps drop nobody.
    ShakeTreeData::isShakeTree = true;
    SetActive(false);
}

}
