/*
 * Takes the child through a list of shapes, each copied from its template, until none is left.
 * Loading has to finish before `InitGame`, which reads the list and starts the first shape. From
 * then on `SetNextLevel` brings each following one, and `CorNextLevel` ends `OnGameLoop` through
 * `isGameEnd` when the list has run out.
 */
#include "games/tracing/shapes/game_tracing.h"

namespace Quorbel::ShapeTracing {

Ref<GameTracing> GameTracing::Instance() {
    if (!instance)
        instance = Scenes::FindComponent<GameTracing>();
    if (!instance)
        instance = SceneObject::Create("GameTracing")->Add<GameTracing>();
    return *instance;
}

Task<> GameTracing::SetAddressableBundle() {
    m_tracingData = co_await LoadGameData<TracingData>(DataKey::ByResKey());
    m_soundData = m_tracingData->GetSoundData();
    m_locSoundData = m_tracingData->GetLocSoundData();
}

void GameTracing::InitGame() {
    m_listShape = m_tracingData->GetShapeList();
    SetNextLevel();
}

Routine GameTracing::OnGameIntro() {
    SoundPlayer::Instance()->PlayBGM(m_soundData->GetBGMClip(TracingSoundNames::BGM));
    co_await NextFrame();
}

Routine GameTracing::OnGameLoop() {
    while (!isGameEnd)
        co_await NextFrame();
    co_await NextFrame();
}

Routine GameTracing::OnGameEnding() {
    co_await Seconds(3);
    ShowEnding(true);
}

void GameTracing::SetNextLevel() {
    // Raised before the routine starts and lowered by the shape's `SetTracing`, so it also covers
    // the waits in between.
    isChanged = true;
    StartRoutine(CorNextLevel());
}

Routine GameTracing::CorNextLevel() {
    // With three templates, the first three calls take 0, 1 and 2; the fourth finds 3 and ends the
    // game, leaving the last shape in place.
    if (currentLevel >= m_listShape.Count()) {
        isGameEnd = true;
        co_return;
    }
    if (curShape) {
        co_await Seconds(1);
        curShape->Owner()->Destroy();
        co_await Seconds(1);
    } else {
        co_await NextFrame();
    }
    curShape = CopyOf(m_listShape[currentLevel++]);
    curShapeAnim = curShape->Get<Animator>();
    PlayEffect(TracingSoundNames::GVT_APPEAR);
}

Routine GameTracing::CorChangeShape(std::function<void()> completion) {
    PlayEffect(TracingSoundNames::GVT_APPEAR);
    curShapeAnim->SetEnabled(true);
    // The state is named after the template, without the copy's suffix: "Star(Clone)" plays
    // "Star_disappear".
    curShapeAnim->Play(curShape->Name().substr(0, curShape->Name().find("(Clone)")) + "_disappear");
    co_await Seconds(curShapeAnim->StateLength());
    completion();
}

void GameTracing::PlayEffect(const std::string& name) const {
    SoundPlayer::Instance()->Play(m_soundData->GetSFXClip(name));
}
void GameTracing::PlayVoice(const std::string& name) const {
    SoundPlayer::Instance()->Play(m_locSoundData->GetLocAudioClip(name));
}

}
