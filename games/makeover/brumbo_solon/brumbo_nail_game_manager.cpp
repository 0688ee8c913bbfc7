/*
 * Runs the nail makeover by extending Makeover_NailFramework stage by stage. Most overrides call
 * the framework's version and then adjust what it left behind, such as the current stage, the
 * nails and the main character. Greeting, item choices and the final show are handed to
 * BrumboShowOff, which gets this manager as its argument. NextProcess picks what follows each
 * stage and swaps in the ending character after Stage02.
 */
#include "games/makeover/brumbo_solon/brumbo_nail_game_manager.h"

namespace Quorbel::Dev {
namespace {

using Names = MakeoverGame_BrumboSoundName;

}

void Brumbo_Nail_GameManager::InitGame() {
    BrumboShowOff::SetUpCharacter(*this);
    Makeover_NailFramework::InitGame();
}

void Brumbo_Nail_GameManager::CharacterSpwanEvent() {
    BrumboShowOff::PlaceForGreeting(*this);
}

void Brumbo_Nail_GameManager::AwakeStage03() {
    m_showOff.m_colorChoiceCount = 0;
    m_speechCor = StartRoutine(Stage03Speech());
    Makeover_NailFramework::AwakeStage03();
    BrumboShowOff::PutOnUiLayer(m_currentStage);
    m_mainCharater->SetLocalPosition({-144, -125, 0});
    // m_sprites is written by nail index, so it needs at least as many entries as there are nails.
    for (int i = 0; i < m_touchRecievers.Count(); ++i) {
        const Ref<TouchReciever> nail = m_touchRecievers[i];
        m_sprites[i] = nail->Get<SpriteRenderer>();
        // There may be fewer lines than nails: with six nails and four lines, nails 4 and 5 get
        // none.
        if (i < m_lines.Count())
            m_lines[i] = nail->Parent()->Child(1);
    }
    for (int i = 0; i < m_isChanged.Count(); ++i)
        m_isChanged[i] = false;
    // The dinosaur holds its hands still while its nails are painted.
    m_anim_1->speed = 0;
    StartRoutine(Step03Tutorial(2, 3));
    m_tutorialCor_2 = StartRoutine(m_TTouch->ClickTutorial({-450, -100, 0}, 3, 0.35f));
}

Routine Brumbo_Nail_GameManager::Stage03Speech() {
    // Waits for the time the first call returns, so the second line does not start before then.
    co_await Seconds(PlaySpeechRamdon(Names::Stage03Tutorial, 2));
    PlaySpeechOrder(Names::Stage03Tutorial, 3, 1);
}

void Brumbo_Nail_GameManager::OnColorButton(Ref<ButtonInfo> btn) {
    Makeover_NailFramework::OnColorButton(btn);
    m_showOff.ColorChosen(*this);
}

void Brumbo_Nail_GameManager::AwakeStage04() {
    Makeover_NailFramework::AwakeStage04();
    BrumboShowOff::PutOnUiLayer(m_currentStage);
    for (const Ref<SceneObject>& line : m_lines) {
        // An entry can be empty, because stage 03 fills no more lines than there are nails.
        if (line)
            line->SetActive(false);
    }
    m_preLoadNextCharater = m_mainCharater_ending;
}

void Brumbo_Nail_GameManager::ItemBtnAction(Ref<ButtonInfo> btn) {
    m_showOff.ItemChosen(*this, btn);
}

void Brumbo_Nail_GameManager::NextProcess() {
    Makeover_NailFramework::NextProcess();
    NextButton->SetActive(false);
    // Read after the framework's NextProcess, so the choice rests on the stage as that call leaves
    // it.
    switch (m_currentMakeoverStage) {
    case MakeoverStage::Ending:
        StartRoutine(CorPlayEndingSequence());
        break;
    case MakeoverStage::Stage02:
        // Hide the old character before the handle moves on, since afterwards m_mainCharater no
        // longer leads to it.
        m_mainCharater->SetActive(false);
        m_mainCharater = m_mainCharater_ending;
        m_mainCharater->SetActive(true);
        m_corShowAds = StartRoutine(CorStagePause(1));
        break;
    case MakeoverStage::Stage01:
        // Forgotten, not hidden: the next stage takes the character of its own key.
        m_mainCharater = {};
        m_corShowAds = StartRoutine(CorStagePause(0));
        break;
    default:
        NextMakeoverStage();
        break;
    }
}

void Brumbo_Nail_GameManager::Ending() {
    m_showOff.ShowOff(*this, m_mainCharater_ending, true);
}

}
