/*
 * Runs the scrolling column of pieces: it sizes the content, lends a piece to the canvas and takes
 * it back, and sounds a long scroll. TakeOut stops layout and scrolling until Unfreeze, so the two
 * calls belong together.
 */
#include "games/puzzle/shared/puzzle_tray.h"

#include "framework/util/text.h"

namespace Quorbel {

void PuzzleTray::PuzzleParentSetting(float _height) {
    const Ref<VerticalLayout> layout = TrayLayout();
    layout->padding.top = float(top);
    layout->padding.right = float(right);
    layout->spacing = spacing;
    puzzleParent->SetHeight(float(top) + _height);
}

void PuzzleTray::ShrinkBy(float pieceHeight) {
    // PuzzleParentSetting adds `top` again, so it is taken off here. With a height of 500, top 20,
    // spacing 10 and a piece of 100, it is given 370 and sets 390.
    PuzzleParentSetting(puzzleParent->Height() - pieceHeight - spacing - float(top));
}

void PuzzleTray::TakeOut(const Ref<SceneObject>& piece) {
    piece->SetParent(canvas);
    TrayLayout()->SetEnabled(false);
    scrollRect->vertical = false;
}

void PuzzleTray::PutBack(const Ref<SceneObject>& piece, int slot, float scale, float degrees) {
    piece->SetParent(puzzleParent->Owner());
    piece->SetSiblingIndex(slot);
    piece->SetLocalScale(scale);
    piece->SetLocalEuler({0, 0, degrees});
}

void PuzzleTray::Unfreeze() {
    TrayLayout()->SetEnabled(true);
    scrollRect->vertical = true;
}

void PuzzleTray::BeginDrag() {
    oldParantPositionY = puzzleParent->LocalPosition().y;
}

void PuzzleTray::Drag() {
    constexpr float AUDIBLE_SCROLL = 50;
    const float moved = oldParantPositionY - puzzleParent->LocalPosition().y;
    // The && skips the exchange until the distance is passed, so short moves do not use up the
    // gesture's one sound.
    if (std::abs(moved) > AUDIBLE_SCROLL && std::exchange(dragSoundState, false))
        QBSoundManager::Instance()->PlaySound(moved < 0 ? scrollDownClip : scrollUpClip);
}

int ResKeyAsNumber() {
    const std::optional<int> number = ParseInt(*RunGameSetting::ResKey);
    return number ? *number : throw Error(Format("The resource key \"{}\" is not a number", *RunGameSetting::ResKey));
}

}
