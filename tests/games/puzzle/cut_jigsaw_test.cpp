/*
 * Checks where the board sits on narrow screens and how a piece grows, returns or settles. The
 * fixture opens the game and takes the first sorted piece with its holder in the tray.
 */
#include "games/puzzle/cut_jigsaw/game_puzzle.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace CutJigsaw;

TEST(CutJigsaw, NarrowScreensLowerTheBoard) {
    // At height 900 the shift is the same for 900 and 1200, smaller at 1440 and gone at 1520.
    for (const auto& [width, shift] : {std::pair{900, -61.05f}, {1200, -61.05f}, {1440, -50.875f}, {1520, 0.0f}}) {
        Play play("extra:cut_jigsaw", {.width = width, .height = 900});
        EXPECT_NEAR(play.The<GamePuzzle>()->uiHolder->AnchoredPosition().y, shift, 0.01f) << width;
    }
}

struct CutJigsawPiece : testing::Test {
    CutJigsawPiece() { play.Wait(2); }

    // The offset is in pieceTarget's own units, as it is added before the change to world space.
    Aim Beside(Vec2 offset) const {
        return Aim::World(game->pieceTarget->ToWorld(game->m_targetPositions[piece] + offset));
    }

    // Must stay the first member: the others are set from it in the order of declaration, all
    // before the constructor waits.
    Play play{"extra:cut_jigsaw"};
    Ref<GamePuzzle> game = play.The<GamePuzzle>();
    Ref<UiRect> piece = game->m_sortedPieces[0];
    Ref<SceneObject> holder = piece->Parent();
};

TEST_F(CutJigsawPiece, GrowsNearItsPlaceAndReturnsTiltedFromAnywhereElse) {
    const float tilt = piece->Owner()->Euler().z, reach = game->correctDistance * 10;
    // The limit is exclusive: a piece exactly at this distance is not yet right.
    EXPECT_FALSE(game->IsCorrectPiece({}, {reach, 0}));
    play.Press(piece);
    play.MoveTo(Beside({reach - 10, 0}), 0.4f);
    EXPECT_FLOAT_EQ(piece->LocalScale().x, 1);
    play.MoveTo(Beside({reach + 10, 0}), 0.1f);
    EXPECT_FLOAT_EQ(piece->LocalScale().x, 0.9f);
    play.Release();
    // Both must be off while the piece flies back: it cannot be caught and the tray cannot be
    // scrolled.
    EXPECT_FALSE(play.CanTouch(piece) || game->scrollRect->IsEnabled());

    // Wherever the tray has got to by then.
    game->scrollRect->content->SetAnchoredPosition({0, 40});
    play.Wait(0.3f);
    EXPECT_TRUE(play.CanTouch(piece) && game->scrollRect->IsEnabled());
    // The way back ends at the holder, not at a fixed spot, so moving the tray meanwhile does no
    // harm.
    EXPECT_EQ(piece->Parent(), holder);
    EXPECT_EQ(piece->LocalPosition(), Vec3::ZERO);
    EXPECT_NEAR(piece->Owner()->Euler().z, tilt, 0.01f);
}

TEST_F(CutJigsawPiece, FlickedHomeLiesStraightAtFullSizeAndTheTrayClosesUp) {
    const float height = game->scrollRect->content->Height();
    play.Press(piece);
    // Released 30 off on both axes, about 42 away, the piece must still settle exactly on its
    // target.
    play.MoveTo(Beside({30, 30}));
    play.Release();
    play.Wait(0.6f);
    EXPECT_EQ(Vec2(piece->LocalPosition()), game->m_targetPositions[piece]);
    EXPECT_FLOAT_EQ(piece->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(piece->Owner()->Euler().z, 0);
    EXPECT_FALSE(play.CanTouch(piece));
    // The tray loses the height of the emptied holder and one gap.
    EXPECT_NEAR(height - game->scrollRect->content->Height(),
                holder->Get<UiRect>()->Height() + game->m_verticalLayoutGroup->spacing, 0.01f);
    EXPECT_EQ(game->m_sortedPieces.Count(), 8);
    EXPECT_LE(game->m_sortedPieces[0]->ScreenRect().Max().y, Screen::Size().y);
}

}
}
