/*
 * Takes a touch-play scene through intro, play and outro by polling flags on its actors. GameETC
 * loads the data, hands the sounds to the player beside it, copies the scene and gathers the
 * actors; then each phase starts them together or watches them frame by frame. The actors answer
 * through their flags, so a flag that stays unset holds the game in that phase.
 */
#include "games/rescue/work_vehicles/game_etc.h"

namespace Quorbel::Dev {

void TouchActionSoundPlayer::PlayBGM(const std::string& name) const {
    SoundPlayer::Instance()->PlayBGM(m_soundData, name);
}

void TouchActionSoundPlayer::PlayAudioClip(const std::string& name) const {
    SoundPlayer::Instance()->PlaySFX(m_soundData, name);
}

void TouchActionSoundPlayer::PlayLocAudioClip(const std::string& name) const {
    SoundPlayer::Instance()->PlayVoice(m_locSoundData, name);
}

// An actor.

void BaseObjTouchAction::OnCreate() {
    // A receiver set in the content is kept; the lookup on this object just fills a gap.
    if (!m_touchReciever)
        m_touchReciever = Get<TouchReciever>();
    if (m_touchReciever) {
        m_touchReciever->ClearAllEvents();
        m_touchReciever->SetOnTouchBegin([this](Touch touch) { ActionTouchBegin(touch); });
        m_touchReciever->SetOnTouchDrag([this](Touch touch) { ActionTouchDrag(touch); });
        m_touchReciever->SetOnTouchEnd([this](Touch touch) { ActionTouchEnd(touch); });
    }
    if (!m_touchActionSoundPlayer)
        m_touchActionSoundPlayer = Scenes::FindComponent<TouchActionSoundPlayer>(Hidden::Include);
}

// Lasts one frame. An override has to set m_isEndIntroFlag itself when it is done, since
// OnGameIntro waits for that flag on every actor.
Routine BaseObjTouchAction::CorIntro() {
    m_isEndIntroFlag = false;
    co_await NextFrame();
    m_isEndIntroFlag = true;
}

Routine BaseObjTouchAction::CorOutro() {
    m_isEndFlag = false;
    co_await NextFrame();
    m_isEndFlag = true;
}

// The started flags matter here: an actor hidden before a phase begins is not marked yet, and
// GameStartIntro or GameEndOutro marks it when it finds it inactive.
void BaseObjTouchAction::OnDisable() {
    if (m_introStarted)
        m_isEndIntroFlag = true;
    if (m_outroStarted)
        m_isEndFlag = true;
}

void BaseObjTouchAction::GameStartIntro() {
    // Set before the routine starts, so that OnDisable can tell a running intro from one that has
    // not begun.
    m_introStarted = true;
    if (IsActive())
        StartRoutine(CorIntro());
    else
        m_isEndIntroFlag = true;
}

void BaseObjTouchAction::GameEndOutro() {
    m_outroStarted = true;
    if (IsActive())
        StartRoutine(CorOutro());
    else
        m_isEndFlag = true;
}

void BaseObjTouchAction::PlayBGM(const std::string& name) const {
    if (m_touchActionSoundPlayer)
        m_touchActionSoundPlayer->PlayBGM(name);
}

void BaseObjTouchAction::PlayAudioClip(const std::string& name) const {
    if (m_touchActionSoundPlayer)
        m_touchActionSoundPlayer->PlayAudioClip(name);
}

void BaseObjTouchAction::PlayLocAudioClip(const std::string& name) const {
    if (m_touchActionSoundPlayer)
        m_touchActionSoundPlayer->PlayLocAudioClip(name);
}

// The frame.

Task<> GameETC::SetAddressableBundle() {
    m_etcGameData = co_await LoadGameData<ETCGameData>(DataKey::ByResKey());
}

void GameETC::InitGame() {
    m_touchActionSoundPlayer = Get<TouchActionSoundPlayer>();
    if (m_touchActionSoundPlayer) {
        m_touchActionSoundPlayer->SetSoundData(m_etcGameData->GetSoundData());
        m_touchActionSoundPlayer->SetLocSoundData(m_etcGameData->GetLocSoundData());
    }
    // The scene is copied before the search below, which could not find the scene's actors
    // otherwise.
    if (const Ref<SceneObject> root = m_etcGameData->GetGameRoot())
        m_gameRoot = root->Copy(Owner());
    for (const Ref<TouchReciever>& reciever : Scenes::FindComponents<TouchReciever>())
        if (const Ref<BaseObjTouchAction> action = reciever->Get<BaseObjTouchAction>())
            m_lstTouchAcion.Add(action);
}

bool GameETC::IsEndAllActionIntro() const {
    return m_lstTouchAcion.All([](const Ref<BaseObjTouchAction>& action) { return action->IsEndIntro(); });
}

// True while the game must go on: it holds as long as one actor is alive, and OnGameLoop runs on
// while it holds.
bool GameETC::CheckGameEndLogic() const {
    return m_lstTouchAcion.Any([](const Ref<BaseObjTouchAction>& action) { return action->IsAlive(); });
}

bool GameETC::IsEndAllActionOutro() const {
    return m_lstTouchAcion.All([](const Ref<BaseObjTouchAction>& action) { return action->IsEnd(); });
}

Routine GameETC::OnGameIntro() {
    // Every intro is started before the first wait, so they run side by side and the phase lasts
    // as long as the longest.
    for (const auto& action : m_lstTouchAcion)
        action->GameStartIntro();
    while (!IsEndAllActionIntro())
        co_await NextFrame();
}

Routine GameETC::OnGameLoop() {
    while (CheckGameEndLogic())
        co_await NextFrame();
}

Routine GameETC::OnGameOutro() {
    for (const auto& action : m_lstTouchAcion)
        action->GameEndOutro();
    while (!IsEndAllActionOutro())
        co_await NextFrame();
}

Routine GameETC::OnGameEnding() {
    co_await Seconds(3);
    ShowEnding(true);
}

}
