#pragma once

#include "framework/framework.h"

namespace Quorbel {

/// Base of the managers whose pieces wait in a scrolling column.
class PuzzleTray : public Component {
public:
    Ref<UiRect> puzzleParent; ///< The tray's content, with a vertical layout.
    Ref<ScrollView> scrollRect;
    Ref<SceneObject> canvas; ///< A held piece hangs under it.
    CONTENT_FIELDS(PuzzleTray, puzzleParent, scrollRect, canvas)
    CONTENT_METHODS(PuzzleTray, BeginDrag, Drag, EndDrag)

    int curCorrectCnt = 0;
    int top = 0, right = 0;
    float spacing = 0;
    float oldParantPositionY = 0;
    bool dragSoundState = true;
    Ref<SoundClip> scrollDownClip, scrollUpClip;

    /// Applies the margins and the spacing, and makes the content `top` higher than `_height`.
    void PuzzleParentSetting(float _height);
    /// Hangs the piece under the canvas, and holds the other pieces still around its gap.
    void TakeOut(const Ref<SceneObject>& piece);
    void PutBack(const Ref<SceneObject>& piece, int slot, float scale, float degrees);
    /// Lets the tray lay out and scroll again.
    void Unfreeze();
    Ref<VerticalLayout> TrayLayout() const { return puzzleParent->Get<VerticalLayout>(); }

    // A scroll gesture sounds once at most.
    void BeginDrag();
    void Drag();
    void EndDrag() { dragSoundState = true; }

protected:
    void ShrinkBy(float pieceHeight);
};

/// The key of a launch as a number; throws `Error` when it is none.
int ResKeyAsNumber();

}
