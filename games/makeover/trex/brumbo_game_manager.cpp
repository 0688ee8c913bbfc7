/*
 * Plays the wash and the nail drilling itself and hands the greeting, colours, items and final
 * show to BrumboShowOff. Drilling fills a bar row by row, and the full bar switches straight to
 * the ending stage. Ending depends on m_mainCharater being empty, which is why NextProcess clears
 * that reference as well as destroying the object.
 */
#include "games/makeover/trex/brumbo_game_manager.h"

namespace Quorbel::Dev {
void BrumboGameManager::InitGame() {
    BrumboShowOff::SetUpCharacter(*this);
    delay = 2.5f;
    MakeoverFramework::InitGame();
}

void BrumboGameManager::CharacterSpwanEvent() {
    BrumboShowOff::PlaceForGreeting(*this);
}

void BrumboGameManager::AwakeStage01() {
    MakeoverFramework::AwakeStage01();
    Required("gvt_desk")->Destroy();
    Required("tail")->SetActive(false);
    BrumboShowOff::PutOnUiLayer(m_currentStage);
}

Routine BrumboGameManager::StartMotion(Vec3) {
    Tween::Scale(m_mainCharater, Vec3{1, 1, 1}, 1);
    Tween::MoveLocal(m_mainCharater, {-362, -125, 0}, 1);
    co_await Seconds(1);
    const Ref<Container> parts = m_mainCharater->Get<Container>();
    // These two parts stay visible until WashStep01Exception hides them again.
    parts->objs[0]->SetActive(true);
    parts->objs[1]->SetActive(true);
    StartRoutine(StartWash({-290, 40, 0}));
}

Routine BrumboGameManager::StartWash(Vec3 pos) {
    // Names the base class to avoid landing in the override above, which would start this routine
    // again without end.
    co_await MakeoverFramework::StartMotion(pos);
}

void BrumboGameManager::WashStep01Exception() {
    const Ref<Container> parts = m_mainCharater->Get<Container>();
    parts->objs[0]->SetActive(false);
    parts->objs[1]->SetActive(false);
}

void BrumboGameManager::WashStep02Exception() {
    PlaySpeechOrder(MakeoverGameSoundName::Stage01Clear, 1);
    m_anim_1->Play(m_brumboHappy);
}

// The switch looks at the stage after the framework's own step. The second and fourth stages drop
// their character and go through a pause; the ending does nothing more, and any other stage moves
// on at once.
void BrumboGameManager::NextProcess() {
    MakeoverFramework::NextProcess();
    NextButton->SetActive(false);
    switch (m_currentMakeoverStage) {
    case MakeoverStage::Ending:
        break;
    case MakeoverStage::Stage04:
        if (m_mainCharater)
            m_mainCharater->Destroy();
        m_mainCharater = {};
        m_corShowAds = StartRoutine(CorStagePause(1));
        break;
    case MakeoverStage::Stage02:
        if (m_mainCharater)
            m_mainCharater->Destroy();
        // Destroying the object does not empty this reference, and Ending returns early while it
        // is set.
        m_mainCharater = {};
        m_corShowAds = StartRoutine(CorStagePause(0));
        break;
    default:
        NextMakeoverStage();
        break;
    }
}

void BrumboGameManager::AwakeStage02() {
    MakeoverFramework::AwakeStage02();
    m_step02Induce = "brumbo_drill_0";
    for (const Ref<DrilTrigger>& nail : Scenes::FindComponents<DrilTrigger>())
        nail->Get<BoxCollider2D>()->SetEnabled(true);
    BrumboShowOff::PutOnUiLayer(m_currentStage);
    Required("fx_bubble_group")->SetActive(false);
    m_anim_1->Play(m_idle);
    m_tutorialCor =
        StartRoutine(m_TTouch->DragTutorial(m_touchRecievers[1]->Owner()->LocalPosition(), {-290, 0, 0}, 1, 3));
}

void BrumboGameManager::Dril(std::string) {
    m_bar->SetValue(m_bar->Value() + 1.0f / ROWS);
    // Twelve steps of 1/12 may not add up to exactly 1 in floating point. The limit of 0.95 lies
    // between eleven rows, about 0.917, and twelve, so rounding cannot hold back the end.
    if (m_bar->Value() <= 0.95f || !m_touchRecievers[0]->Parent()->IsActive())
        return;
    StopLoopSound();
    m_touchRecievers[1]->SetActive(false);
    m_touchRecievers[0]->SetActive(false);
    m_bar->Owner()->SetActive(false);
    SetCurrentMakeoverStage(MakeoverStage::Ending);
}

void BrumboGameManager::OnColorButton(Ref<ButtonInfo> btn) {
    MakeoverFramework::OnColorButton(btn);
    m_showOff.ColorChosen(*this);
}

void BrumboGameManager::ItemBtnAction(Ref<ButtonInfo> btn) {
    m_showOff.ItemChosen(*this, btn);
}

void BrumboGameManager::Ending() {
    // Only once the character of the makeover has gone: the dinosaur that shows off is a fresh copy.
    if (m_mainCharater || !m_preLoadNextCharater)
        return;
    // The copy leaves the prepared character untouched. It also fills m_mainCharater, so a further
    // call stops at the test above and makes no second dinosaur.
    m_mainCharater = m_preLoadNextCharater->Copy(Owner());
    m_showOff.ShowOff(*this, m_mainCharater, false);
}

}
