/*
 * Loads the data of the fruit game, plays its intro and then waits in OnGameLoop until IsGameEnd
 * is set. The play itself runs in the shelf and the fruits, which call back here for StartTracing
 * and the sounds. SetAddressableBundle has to finish before InitGame and the sounds, which read
 * what it stores.
 */
#include "games/tracing/fruit/game_tracing_habit.h"

#include "host/launch/sdk_manager.h"

namespace Quorbel::FruitTracing {

void GameTracingHabit::OnCreate() {
    TracingGameManager::OnCreate();
    instance = Ref<GameTracingHabit>(this);
    introTolloAnim = Child(2)->Child(0)->Get<Animator>();
    introTolloAnim->SetEnabled(false);
}

Task<> GameTracingHabit::SetAddressableBundle() {
    m_tracingData = co_await LoadGameData<TracingHabitFruitData>(DataKey::ByResKey());
    m_soundData = m_tracingData->GetSoundData();
    m_locSoundData = m_tracingData->GetLocSoundData();
}

void GameTracingHabit::InitGame() {
    SDKManager::MarkGameOver();
    m_listTracingObj = m_tracingData->GetTracingObjList();
}

// The shelf appears about 5.8 s in: 0.5 + 2.8 + 1 + 0.533 + 1.
Routine GameTracingHabit::OnGameIntro() {
    SoundPlayer::Instance()->PlayBGM(m_soundData->GetBGMClip(Names::BGM));
    introTolloAnim->SetEnabled(true);
    co_await Seconds(0.5f);
    PlayVoice(Names::OPEN);
    co_await Seconds(2.8f);
    PlaySound_Trans();
    co_await Seconds(1);
    Child(3)->SetActive(true);
    co_await Seconds(0.533f);
    Child(2)->Destroy();
    co_await Seconds(1);
    Child(2)->Destroy(); // The transition, which has moved up.

    const Ref<SceneObject> shelf = Child(Owner()->ChildCount() - 1);
    shelf->SetActive(true);
    m_tutorialCor = StartRoutine(CorTutorial(shelf->Get<TracingHabitSelectionObjContainer>()));
}

Routine GameTracingHabit::CorTutorial(Ref<TracingHabitSelectionObjContainer> shelf) {
    co_await Seconds(1.75f);
    IsTouchBan = false;
    // From here on OnStep leaves the fruits alone, and picking the apple clears the flag.
    // PlayTutorial is still needed, because the bodies move by their own velocity.
    isTutorial = true;
    shelf->PlayTutorial();
}

Routine GameTracingHabit::OnGameLoop() {
    while (!IsGameEnd)
        co_await NextFrame();
}

void GameTracingHabit::PlaySound_Start() {
    const int number = Random::Int(1, 3);
    // The number is padded to two digits, so 1 asks for START followed by "01".
    const std::string name = Format("{}{:02}", Names::START, number);
    if (number == 1)
        SoundPlayer::Instance()->PlayWithMixer(m_locSoundData->GetLocAudioClip(name), 12.5f);
    else
        PlayVoice(name);
}

// Needs a fruit from StartTracing. Its soundIndex is drawn in its OnStart, so its cuts share one
// sound: 2 gives TRACING_TOUCH followed by "02".
void GameTracingHabit::PlaySound_TracingTouch() {
    PlayEffect(Format("{}{:02}", Names::TRACING_TOUCH, m_curTracingObj->soundIndex));
}

void GameTracingHabit::PlayEffect(const std::string& name) const {
    SoundPlayer::Instance()->Play(m_soundData->GetSFXClip(name));
}
void GameTracingHabit::PlayVoice(const std::string& name) const {
    SoundPlayer::Instance()->Play(m_locSoundData->GetLocAudioClip(name));
}

}
