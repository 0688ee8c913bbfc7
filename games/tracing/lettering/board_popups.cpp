/*
 * Drives the menus around the tracing boards: the button that opens the current board's list, the
 * lists themselves, and a start screen's choices. The button learns its board from the shared
 * `popupIndex`, the lists read saved progress from `Store`, and a chosen step goes on to
 * `LetterManager`.
 */
#include "games/tracing/lettering/board_popups.h"

#include "games/tracing/lettering/letter_manager.h"
#include "host/scene_names.h"

namespace Quorbel::Lettering {
namespace {

// Written alpha first: "#FF000000" is opaque black, and "#FFFFFFFF" opaque white.
constexpr Color VISITED_TINT = Color::Hex(0x000000);
constexpr Color DONE_TINT = Color::Hex(0xffffff);

void ToggleShown(const Ref<SceneObject>& object) {
    object->SetActive(!object->IsActiveSelf());
}

}

void LetteringTracingBoardBtnManager::OnStart() {
    // The index is read at each click and not when the listener is added, so `SetPopupIndex` may
    // run after this.
    boardBtn->onClick.Add(this, [this] { ToggleShown(boardPopups[*popupIndex]); });
}

void LetteringTracingBoardBtnManager::SetBoardBtn(Ref<Texture> texture) const {
    boardBtn->Get<Image>()->sprite = GraphicUtil::ConvertTextureToSprite(texture, {0.5f, 0.5f}, 1);
}

void LetteringTracingBoardBtnManager::GoToOtherTracingGame(int step) {
    if (*popupIndex == Board::UPPER && BOARDS[Board::UPPER].IsDone(step))
        boardPopups[Board::UPPER]->Child(step / 2)->Child(0)->Get<Image>()->color = VISITED_TINT;
    LetterManager::Find()->GoToTheTracing(step);
}

void TracePopupManager::OnCreate() {
    popupCancelBtn->onClick.Add(this, [this] { SetActive(false); });
}

// Runs whenever the list is shown, so items finished since the last time light up too. An `ltype`
// that is no board's gives null, and the loop then does nothing.
void TracePopupManager::OnEnable() {
    const Board* board = Board::At(ltype);
    for (int item = 0; board && item < Owner()->ChildCount(); ++item) {
        if (!board->IsDone(item))
            continue;
        Child(item)->Child(0)->Get<Image>()->color = DONE_TINT;
        // A button at rest has the colour of its own image.
        Child(item)->Get<Image>()->color = DONE_TINT;
    }
}

void CoreUI::ShowTracingBoard() {
    // Indexed by `TracingType`, so the rows must keep the enum's order: Number is 3 and picks the
    // fourth row. None has no popup, hence the check before `SetActive`.
    const List<std::pair<const char*, Ref<SceneObject>>> popups = {
        {"None", nullptr},
        {"UpperAlphabet", upperAlphabetPopup},
        {"LowerAlphabet", lowerAlphabetPopup},
        {"Number", numberPopup},
        {"Animal", animalPopup},
        {"Shape", shapePopup},
    };
    const auto& [typeName, popup] = popups[static_cast<int>(tracingType)];
    Log::Info("ShowTracingBoard : {}", typeName);
    ToggleShown(boardpopup);
    if (tracingType != TracingType::None)
        popup->SetActive(true);
}

void CoreUI::CloseStartUI() {
    StartUIObj->SetActive(false);
    mainCamera->SetActive(false);
}

void CoreUI::LoadMain() {
    Log::Info("Load Main");
    SoundPlayer::Instance()->StopBGM();
    SoundPlayer::Instance()->StopAll();
    Scenes::Load(SceneNames::START);
    Tween::CancelAll();
}

}
