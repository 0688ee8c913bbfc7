/*
 * Checks the setup over several seeds, one piece's wrong and right drops, a whole game drop by
 * drop, and what a topping leaves behind. A piece and its cone are matched by name through
 * ConeFor, because the pieces change places between steps. Places records where they all are, so
 * that two moments can be compared.
 */
#include "games/park/icecream/ice_cream_game.h"
#include "tests/games/park/shared.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace IceCreamCone;
using Game = IceCreamGame;
using Piece = IceCreamTouchSystem;

constexpr const char* ICE_CREAM = "entry:ShapesColors_IceCream";

// The cone's name has to occur within the piece's name, not equal it.
Ref<SceneObject> ConeFor(const Ref<Game>& game, const Ref<Piece>& piece) {
    for (int i = 0; i < Game::CONE_COUNT; ++i) {
        if (Park::NameHas(piece, game->Cone(i)->name))
            return game->Cone(i);
    }
    return {};
}

List<Vec3> Places(const Ref<Game>& game) {
    List<Vec3> places;
    for (int j = 0; j < Game::CONE_COUNT; ++j)
        places.Add(game->Piece(j)->Position());
    return places;
}

TEST(IceCream, EachPieceHasOneConeOfItsShapeOnTheChosenBackground) {
    std::set<int> backgrounds;
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        Play play(ICE_CREAM, {.seed = seed});
        const auto game = play.The<Game>();
        // Looks at each background's own switch, of which exactly one may be on.
        const auto shown = game->BgParent->Children().Where([](const auto& it) { return it->IsActiveSelf(); });
        ASSERT_EQ(shown.Count(), 1);
        backgrounds.insert(shown[0]->SiblingIndex());
        for (int j = 0; j < Game::CONE_COUNT; ++j) {
            const auto piece = game->Piece(j);
            const auto cone = ConeFor(game, piece);
            ASSERT_TRUE(cone);
            EXPECT_EQ(Park::PictureOf(cone->Child(0)->Child(0))->sprite->name, "topping_" + cone->name);
            EXPECT_EQ(piece->_spriteRenderer->sprite->name, "lower_" + piece->Name());
        }
    }
    // Six seeds must bring up two different backgrounds between them.
    EXPECT_EQ(backgrounds.size(), 2u);
}

TEST(IceCream, AWrongDropBoingsHomeAndARightOneFillsTheConeInSilence) {
    Play play(ICE_CREAM);
    const auto game = play.The<Game>();
    const auto piece = AwaitPiece<Piece>(play);
    const auto cone = ConeFor(game, piece);
    // Any cone but the right one will do: cone 1 if the right one is 0, otherwise cone 0.
    const auto other = game->Cone(cone->Parent()->SiblingIndex() == 0 ? 1 : 0);
    const Vec3 home = piece->Position();
    // The second number is the running count of boings, so both the miss and the wrong cone add
    // one.
    for (const auto& [place, boings] : {std::pair{Nowhere(), 1}, {Aim(other), 2}}) {
        play.Drag(piece, place);
        EXPECT_LT(Vec2::Distance(piece->Position(), home), 0.01f);
        EXPECT_EQ(play.Heard("boing"), boings);
        EXPECT_EQ(piece->Get<SortingGroup>()->sortingOrder, Piece::RETURNED_ORDER);
    }
    EXPECT_TRUE(Park::AnimatorOf(other)->IsInState("waiting"));

    play.Drag(piece, cone);
    // The piece is switched off, not destroyed, because the next step brings it back.
    EXPECT_FALSE(piece->IsActiveSelf());
    // The right drop adds no boing, while "mover" has sounded for all three drags.
    EXPECT_EQ(play.Heard("boing"), 2);
    EXPECT_EQ(play.Heard("star_dling"), 1);
    EXPECT_EQ(play.Heard("mover"), 3);
    EXPECT_TRUE(Park::AnimatorOf(cone)->IsInState(IceCreamGameAnimNames::ICECREAM_0));
    EXPECT_LT(Vec2::Distance(game->Particle->Position(), cone->Position()), 0.01f);
    EXPECT_EQ(game->CorrectCount, 1);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(IceCream, ThreeDropsAStepMovePiecesOnAndTheToppingsEndIt) {
    Play play(ICE_CREAM, {.seed = 5});
    const auto game = play.The<Game>();
    // GameStep and CorrectCount after each of the nine drops. The third drop of a step raises the
    // step and sets the count back to 0, except at the end, where it stays at 3.
    const List<std::pair<int, int>> after = {{0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {3, 3}};
    for (int drop = 0; drop < after.Count(); ++drop) {
        SCOPED_TRACE(drop);
        // Taken before the drop, since the drop itself may move the game on to the next step.
        const int step = game->GameStep;
        const List<Vec3> before = Places(game);
        const auto piece = AwaitPiece<Piece>(play);
        const auto cone = ConeFor(game, piece);
        play.Drag(piece, cone);
        EXPECT_EQ(std::pair(game->GameStep, game->CorrectCount), after[drop]);
        if (step == 1)
            EXPECT_NEAR(game->Particle->Position().y, Game::UPPER_SCOOP_Y, 0.01f);
        // In the last step the cone plays a state that bears its own name.
        if (step == 2)
            EXPECT_TRUE(Park::AnimatorOf(cone)->IsInState(cone->name));

        const List<Vec3> now = Places(game);
        // Within a step, and after the last one, the pieces must stay where they were; only a new
        // step deals the places again.
        if (game->GameStep == step || game->GameStep > Game::LAST_STEP) {
            EXPECT_EQ(now, before);
            continue;
        }
        for (int j = 0; j < Game::CONE_COUNT; ++j) {
            EXPECT_TRUE(game->Piece(j)->IsActiveSelf());
            // The place to return to has to move along, or a wrong drop would send the piece to
            // its place of the step before.
            EXPECT_EQ(game->Piece(j)->ReturnBackPos, now[j]);
            // No piece may keep its place: from A, B, C the order B, C, A passes, but A, C, B
            // fails because the first has stayed.
            EXPECT_NE(now[j], before[j]) << "every piece takes another's place";
            EXPECT_TRUE(before.Contains(now[j]));
        }
    }
    for (int j = 0; j < Game::CONE_COUNT; ++j)
        EXPECT_FALSE(game->Piece(j)->IsActiveSelf());
    // Nine right drops in all, so none of these three clips sounds at every drop.
    EXPECT_EQ(play.Heard("rainbow2"), 3);
    EXPECT_EQ(play.Heard("star_dling"), 6);
    EXPECT_EQ(play.Heard("item"), 6);
    EXPECT_EQ(play.Heard("boing"), 0);
    EXPECT_EQ(play.Finish(), Outcome::Success);
    EXPECT_EQ(play.Heard("ending_game7"), 1);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(IceCream, AToppingLeavesItsDishAndAShadowBehindOnce) {
    Play play(ICE_CREAM, {.seed = 2});
    const auto game = play.The<Game>();
    // Plays the scoops away until the toppings are on offer.
    while (game->GameStep < Game::LAST_STEP) {
        const auto piece = AwaitPiece<Piece>(play);
        play.Drag(piece, ConeFor(game, piece));
    }
    const auto piece = AwaitPiece<Piece>(play);
    const Ref<SceneObject> dish = Park::Descendant(piece, {0, 0});
    const Vec3 dishAt = dish->Position();
    EXPECT_TRUE(dish->IsActiveSelf());
    // Dragged twice, because the dish and the shadow may be left behind only the first time.
    for (int i = 0; i < 2; ++i)
        play.Drag(piece, Nowhere());
    // The dish now hangs beside the pieces and no longer follows the topping, which is why the
    // topping's first child has nothing under it.
    EXPECT_EQ(dish->Parent(), game->DragObjectParent);
    EXPECT_LT(Vec2::Distance(dish->Position(), dishAt), 0.01f);
    EXPECT_EQ(piece->Child(0)->ChildCount(), 0);
    EXPECT_FALSE(piece->Child(1)->IsActiveSelf());
    // With no ShadowObj the topping has no shadow of its own to show again when it returns.
    EXPECT_FALSE(piece->ShadowObj);

    const auto left = game->DragObjectParent->Children();
    // The pieces, one dish and one shadow; if the second drag left another pair, there would be
    // two more.
    ASSERT_EQ(left.Count(), Game::CONE_COUNT + 2);
    EXPECT_TRUE(left.Last()->IsActiveSelf()) << "the shadow that stays is seen";
    // The shadow left behind lies where the topping's own, now switched off, would be.
    EXPECT_LT(Vec2::Distance(left.Last()->Position(), piece->Child(1)->Position()), 0.01f);
    EXPECT_EQ(play.Heard("boing"), 2);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

}
}
