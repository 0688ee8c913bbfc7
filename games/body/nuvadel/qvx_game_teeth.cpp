/*
 * Runs the toddler game from loading to the ending screen, mostly through the parts it copies into
 * the scene. SetAddressableBundle must finish before InitGame, which builds the opening and the
 * playing part from the loaded data. The intro plays the opening clip, destroys its copy and swaps
 * the roots; after that each phase goes to the brush manager, and the ending screen follows the
 * manager's own ending.
 */
#include "games/body/nuvadel/qvx_game_teeth.h"

namespace Quorbel::Dev {

int GameIntroManager::ClipIndex(float ratio) {
    // A 1024 by 768 screen gives 1.33 and clip 0, 1920 by 1080 gives 1.78 and clip 1, and 2520 by
    // 1080 gives 2.33 and clip 2.
    if (ratio <= clipRatio_0)
        return 0;
    if (ratio >= clipRatio_2)
        return 2;
    return 1;
}

void GameIntroManager::InitVideo() {
    // Both sizes become floats first; whole-number division would turn 1920 / 1080 into 1 and pick
    // clip 0.
    const int index = ClipIndex(static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()));
    // A list too short for the index sets no clip, and PlayVideo then skips the playback.
    if (videoPlayer)
        videoPlayer->SetClip(index < introClip.Count() ? introClip[index] : nullptr);
}

Routine GameIntroManager::PlayVideo() {
    InitVideo();
    co_await NextFrame();
    if (!videoPlayer)
        co_return;
    // Without a clip, or with one that can't be read, there is nothing to wait for.
    if (videoPlayer->Clip()) {
        videoPlayer->Prepare();
        while (!videoPlayer->IsPrepared() && !videoPlayer->HasFailed())
            co_await NextFrame();
        if (!videoPlayer->HasFailed()) {
            videoPlayer->Play();
            while (videoPlayer->IsPlaying())
                co_await NextFrame();
        }
    }
    if (videoCamera)
        videoCamera->backgroundColor = AFTER_COLOR;
    videoPlayer->Stop();
}

void GameIntroManager::OnDestroy() {
    if (!videoPlayer)
        return;
    videoPlayer->Stop();
    videoPlayer->SetClip(nullptr);
    videoPlayer = nullptr;
}

void QVXMainCameraManager::OnStart() {
    SetLocalPosition(LocalPosition().WithY(HEIGHT));
}

void NuvadelAnimationEvent::StartToWait() {
    if (_qmBubbleParticleObj)
        _qmBubbleParticleObj->SetActive(true);
}

void NuvadelAnimationEvent::WillEndToWait() {
    if (_qmBubbleParticleObj)
        _qmBubbleParticleObj->SetActive(false);
}

Task<> QVXGameTeeth::SetAddressableBundle() {
    m_teethData = co_await LoadGameData<TeethData>(DataKey::ByIndex().Unlogged());
    m_soundData = m_teethData->GetSoundData();
    m_locSoundData = m_teethData->GetLocSoundData();
}

void QVXGameTeeth::InitGame() {
    if (const Ref<SceneObject> opening = m_teethData->GetOpeningObj()) {
        m_intro = opening->Copy(openingRoot);
        gameIntroManager = m_intro->GetInChildren<GameIntroManager>(Hidden::Include);
    }
    if (const Ref<SceneObject> playable = m_teethData->GetGameObj())
        nuvadelToothBrushManager =
            playable->Copy(playableRoot)->GetInChildren<NuvadelToothBrushManager>(Hidden::Include);
    nuvadelToothBrushManager->InitGame(m_teethData, m_soundData, m_locSoundData);
}

Routine QVXGameTeeth::OnGameIntro() {
    openingRoot->SetActive(true);
    // Kept hidden during the clip; the brush manager's intro runs after the swap, so its music and
    // its wait timer don't start behind the opening.
    playableRoot->SetActive(false);
    if (gameIntroManager)
        co_await gameIntroManager->PlayVideo();
    if (m_intro)
        m_intro->Destroy();
    openingRoot->SetActive(false);
    playableRoot->SetActive(true);
    co_await nuvadelToothBrushManager->OnGameIntro();
}

Routine QVXGameTeeth::OnGameLoop() {
    co_await nuvadelToothBrushManager->OnGameLoop();
}

Routine QVXGameTeeth::OnGameOutro() {
    co_await nuvadelToothBrushManager->OnGameOutro();
}

Routine QVXGameTeeth::OnGameEnding() {
    co_await nuvadelToothBrushManager->OnGameEnding();
    ShowEnding(true);
    if (ending)
        if (const Ref<Canvas> canvas = ending->GetInChildren<Canvas>(Hidden::Include))
            if (const Ref<SceneObject> camera = Scenes::Find(UI_CAMERA))
                canvas->SetCamera(camera->Get<Camera>());
}

void QVXGameTeeth::OnDestroy() {
    BaseGameFramework::OnDestroy();
    // The music begun by the brush manager's intro stops here, provided the sound manager still
    // exists.
    if (QBSoundManager::Instance())
        QBSoundManager::Instance()->StopBGM();
}

}
