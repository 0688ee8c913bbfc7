#pragma once

#include "framework/framework.h"

namespace Quorbel::Lettering {

/// The button that opens the list of the current board's items.
class LetteringTracingBoardBtnManager : public Component {
public:
    static inline PerRun<int> popupIndex;

    Ref<Button> boardBtn;
    List<Ref<SceneObject>> boardPopups; ///< One for each board.
    CONTENT_FIELDS(LetteringTracingBoardBtnManager, boardBtn, boardPopups)
    CONTENT_METHODS(LetteringTracingBoardBtnManager, GoToOtherTracingGame)

    void SetBoardBtn(Ref<Texture> texture) const;
    void SetPopupIndex(int board) const { popupIndex = board; }
    void GoToOtherTracingGame(int step);

protected:
    void OnStart() override;
};

/// A board's items, with those that are done lit up. Child i is the button of item i, and its first child the picture.
class TracePopupManager : public Component {
public:
    Ref<Button> popupCancelBtn;
    int ltype = 0; ///< A Board::Index.
    CONTENT_FIELDS(TracePopupManager, popupCancelBtn, ltype)

protected:
    void OnCreate() override;
    void OnEnable() override;
};

enum class TracingType { None, UpperAlphabet, LowerAlphabet, Number, Animal, Shape };

/// What the buttons of a start screen for the boards can do.
class CoreUI : public Component {
public:
    Ref<SceneObject> StartUIObj, mainCamera;
    TracingType tracingType = TracingType::None;
    Ref<SceneObject> boardpopup; ///< The frame around the popups.
    Ref<SceneObject> upperAlphabetPopup, lowerAlphabetPopup, numberPopup, animalPopup, shapePopup;
    CONTENT_FIELDS(CoreUI, StartUIObj, mainCamera, tracingType, boardpopup, upperAlphabetPopup, lowerAlphabetPopup,
                   numberPopup, animalPopup, shapePopup)
    CONTENT_METHODS(CoreUI, ShowTracingBoard, CloseStartUI, LoadMain)

    void ShowTracingBoard();
    void CloseStartUI();
    void LoadMain();
};

}
