/*
 * Drives the screens around the race: card selection, the start button and the results board. A
 * card click passes the type to the framework, and the start click changes the game state that the
 * framework is waiting on. Racers then report their finish through ReciveRankSignal, which fills
 * the hidden board row by row and ends the race at the last one. ReciveEndGame finally shows the
 * board.
 */
#include "games/running/tap_race/running_framework.h"

namespace Quorbel::TapRace {
namespace {

const List<std::string> CARD_NAMES = {"gorvanti", "whale", "crab"}; // By character type.
// The order matches the rows under "ending_score", because the index picks the row.
const List<std::string> LANES = {"ch_up", "ch_center", "ch_bottom"};

std::string ButtonSoundPath() {
    return QBListDataManager::GetResourceCommonBasePath(Util::ResourceTypes::SOUND) + "button";
}

void ShiftTagged(const char* tag, float x) {
    for (const Ref<SceneObject>& object : Scenes::FindAllWithTag(tag)) {
        const Ref<UiRect> rect = object->Get<UiRect>();
        rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2{x, 0});
    }
}

}

void UIActivityBase::OnCreate() {
    // A quarter of the width lost to cut-outs: 2400 pixels with a safe width of 2200 give 50. It
    // must be known before InitUI, which shifts the tagged rects by it.
    fSafeAreaOffset = Math::Max(0.0f, (float(Screen::Width()) - Screen::SafeArea().width) * 0.25f);
    InitUI();
}

void UIActivityBase::InitUI() {
    Get<Canvas>()->SetCamera(Scenes::Find("UICamera")->Get<Camera>());
    ShiftTagged("UICutoutLU", fSafeAreaOffset);
    ShiftTagged("UICutoutRD", -fSafeAreaOffset);
    InitUIObj();
    BindBtnCallback();
}

void UICommon::OnCreate() {
    if (const Ref<SceneObject> home = Scenes::Find("btn_home"))
        home->Get<Button>()->onClick.Add([] { QBSoundManager::Instance()->PlaySound(ButtonSoundPath()); });
}

void UICustomButton::OnPointerEnter(const PointerEvent& event) {
    Button::OnPointerEnter(event);
    // A pointer that enters without being held down leaves the look as it is.
    if (Input::MouseHeld())
        ShowPressedAtOnce(true);
}

void UICustomButton::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    ShowPressedAtOnce(false);
}

void UIRunning::InitUI() {
    UIActivityBase::InitUI();
    runningFramework = Scenes::FindComponent<RunningFramework>();
    btnStart = Scenes::Find("btn_start")->Get<Button>();
    btnStart->onClick.Add([this] { OnStartSignal(); });
    selectDim = Scenes::Find("character_select_dim");
    selectRoot = Scenes::Find("character_select_root");
    scoreRoot = Scenes::Find("ending_score");
    scoreRoot->SetActive(false);

    lstSelectCard = selectRoot->Find("character_card_group")->Children();
    for (const Ref<SceneObject>& card : lstSelectCard) {
        // The name of the card's first child gives its type. A card with an unlisted name gets no
        // click handler.
        if (const int type = CARD_NAMES.IndexOf(card->Child(0)->name); type >= 0)
            card->Get<Button>()->onClick.Add(
                [this, card, type] { OnCardSignal(card, RunningGameCharacterType(type)); });
    }
    AllowStart(false);
}

void UIRunning::SetGameData(Ref<RunningGameData> data) {
    m_gameData = data;
    m_lstPirzeTex = data->GetPrizeList();
}

void UIRunning::AllowStart(bool allowed) {
    btnStart->interactable = allowed;
    btnStart->Get<Image>()->color = allowed ? Color::WHITE : Color{0.5f, 0.5f, 0.5f, 1};
}

void UIRunning::OnCardSignal(const Ref<SceneObject>& card, RunningGameCharacterType type) {
    AllowStart(true);
    // The cards are all reset first, so that only the one picked now plays its touch animation.
    for (const Ref<SceneObject>& each : lstSelectCard)
        each->Get<Animator>()->Play("idle");
    QBSoundManager::Instance()->PlaySound(QBResourceLoader::Load<SoundClip>(ButtonSoundPath()));
    card->Get<Animator>()->Play("touch", 0);
    runningFramework->SetPlayerCharacter(type);
}

void UIRunning::OnStartSignal() {
    PlayEffect(m_soundData, SharkRunningSoundNames::SFX_START);
    // Releases the framework's wait, which then fills the lanes with the chosen types.
    runningFramework->gameState = RunnigGameState::RuntimeGame;
    selectDim->SetActive(false);
    selectRoot->SetActive(false);
}

// Calls have to come in finishing order, since the count is the place and picks the medal. Times
// of 14.8 and 14.9 seconds are shown as 14 and 15, as a later racer gets at least one second more
// than the one before.
void UIRunning::ReciveRankSignal(const std::string& laneName, float time) {
    ++nEndCount;
    // No two racers are shown with the same time.
    nPreRankTime = Math::Max(int(time), nPreRankTime + 1);

    // An unknown lane name gives -1 and ends up in the first row.
    const Ref<SceneObject> row = scoreRoot->Child(Math::Max(0, LANES.IndexOf(laneName)));
    const Ref<Image> medal = row->Find("medal")->Get<Image>();
    medal->sprite = Sprite::Whole(m_lstPirzeTex[nEndCount - 1]);
    medal->SetNativeSize();
    row->Find("score")->Get<Text>()->text = Format("{}\"", nPreRankTime);

    // With a row for each racer, this holds at the last finish. The state ends the framework's
    // loop, and the signal keeps the manager from starting it again.
    if (nEndCount == scoreRoot->ChildCount()) {
        runningFramework->gameState = RunnigGameState::Ending;
        runningFramework->GotFinishSignal();
    }
}

void UIRunning::ReciveEndGame() {
    PlayEffect(m_soundData, SharkRunningSoundNames::SFX_SCORE);
    scoreRoot->SetActive(true);
}

}
