#pragma once

#include "games/puzzle/cut_jigsaw/puzzle_data.h"

namespace Quorbel::CutJigsaw {

/// A jigsaw whose pieces are one picture seen through cut-outs. They wait, tilted, in a scrolling tray.
class GamePuzzle : public BaseGameFramework {
public:
    static constexpr float LAYOUT_SPACE = 50;
    static constexpr float RATIO_4_3_LOWER = -61.05f;

    float correctDistance = 1; ///< In tens of the board's units.
    Ref<Image> puzzleSprite;
    Ref<SceneObject> pieceTarget; ///< The pieces start below it, solved.
    Ref<ScrollView> scrollRect;
    List<Ref<UiRect>> pieces;
    Ref<Image> boardCover;
    Ref<SceneObject> boardHolder;
    Ref<UiRect> uiHolder;
    CONTENT_FIELDS(GamePuzzle, correctDistance, puzzleSprite, pieceTarget, scrollRect, pieces, boardCover, boardHolder,
                   uiHolder)

    Map<Ref<UiRect>, Vec2> m_targetPositions;
    List<Ref<UiRect>> m_sortedPieces; ///< Those not yet placed, in the tray's order.
    Ref<VerticalLayout> m_verticalLayoutGroup;
    Ref<PuzzleCommonData> m_puzzleCommonData;
    Ref<PuzzleData> m_puzzleData;

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override { co_return; }
    Routine OnGameEnding() override;

    void SetPieces();
    static void SetPieceImage(const Ref<SceneObject>& piece, const Ref<Texture>& image);
    static Vec2 GetRotatedRectSize(const Ref<UiRect>& rect);
    void UpdateScrollSize();
    bool IsCorrectPiece(Vec2 orgin, Vec2 target) const;

private:
    void LowerOnNarrowScreen();
    void PutInTray(const Ref<UiRect>& piece);
    void Listen(const Ref<UiRect>& piece);
    bool IsNearItsPlace(const Ref<UiRect>& piece) const;
    void PickUp(const Ref<UiRect>& piece);
    void Place(const Ref<UiRect>& piece, const Ref<SceneObject>& holder);
    void SendBack(const Ref<UiRect>& piece, const Ref<SceneObject>& holder, float tilt);
};

}
