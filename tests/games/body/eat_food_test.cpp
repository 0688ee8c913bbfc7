/*
 * Feeds the child five foods, then taps away the germs that follow, checking the counters,
 * animation states and colliders along the way. `isAni` is set while the mouth chews and
 * `isAniDrop` while something slides or grows into place, and a bite counts only when the mouth is
 * free. The fifth bite moves the game from Normal to AnswerTime, where the germs come out. The
 * last germ brings the child back, and soon afterwards the play ends.
 */
#include "games/body/eat_food/mb_eat_food_manager.h"
#include "games/body/shared/my_body_adapters.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace MyBody;
using Game = MBEatFoodManager;

class EatFood : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(play.WaitUntil([&] { return game->sceneState == SceneState::Normal; }, 10));
    }
    /// The food to drag: the `i`th on the tray.
    Ref<SceneObject> Food(int i) const { return game->lstFood[i]->Parent(); }
    // Both flags must be clear in the same frame, as chewing can outlast the slide of a food.
    bool Idle() {
        return play.WaitUntil([&] { return !game->isAni && !game->isAniDrop; }, 5);
    }
    void Feed(int i) {
        ASSERT_TRUE(Idle());
        play.Drag(Food(i), game->mouthObj);
    }
    // Unlike `Feed`, this does not wait for the mouth, so a test can let go of a food in the
    // middle of a chew.
    void Drop(int i, const Aim& where) {
        play.Press(Food(i));
        play.MoveTo(where, 0.2f);
        play.Release();
    }
    static Aim Away() { return Aim::Share({0.12f, 0.5f}); }

    Play play{"entry:Mybody_Eatfood"};
    Ref<Game> game = play.The<Game>();
};

TEST_F(EatFood, EachBiteDirtiesTheMouthAndABiteWhileItChewsGoesBack) {
    // The dirt shows from the third bite on: `i` = 2 gives dirt01 and `i` = 4 gives dirt03.
    const struct {
        const char* state; ///< The mouth's, after this bite.
    } bites[] = {
        {"gm06_mouth_eat"}, {"gm06_mouth_eat"}, {"gm06_mouth_dirt01"}, {"gm06_mouth_dirt02"}, {"gm06_mouth_dirt03"}};
    for (int i = 0; i < 5; ++i) {
        Feed(i);
        EXPECT_EQ(game->nFoodCount, 4 - i);
        EXPECT_TRUE(game->mouthAni->IsInState(bites[i].state)) << i;
        EXPECT_FALSE(Food(i)->Get<Collider2D>()->IsEnabled());
        if (i == 0) {
            // Still chewing: the next food goes back home, uncounted.
            ASSERT_TRUE(play.WaitUntil([&] { return !game->isAniDrop; }, 2));
            // The slide is over but the chewing is not: this gap is where a second food can be
            // picked up and still be refused.
            ASSERT_TRUE(game->isAni);
            const Vec3 home = Food(1)->Position();
            Drop(1, game->mouthObj);
            EXPECT_EQ(game->nFoodCount, 4);
            ASSERT_TRUE(Idle());
            EXPECT_LT(Vec3::Distance(Food(1)->Position(), home), 0.001f);
        }
    }
    EXPECT_EQ(game->sceneState, SceneState::AnswerTime);
    EXPECT_FALSE(game->mouthObj->Get<Collider2D>()->IsEnabled());
}

TEST_F(EatFood, AFoodThatWentBackStaysPickedAndAnEatenOneNoLongerCounts) {
    Feed(0);
    ASSERT_TRUE(Idle());
    // The eaten food still lies in the mouth, but a drop elsewhere is no bite.
    Drop(1, Away());
    EXPECT_EQ(game->nFoodCount, 4);
    ASSERT_TRUE(Idle());
    // The food is home again, yet `dragObj` was not emptied; the next part builds on that.
    EXPECT_EQ(game->dragObj, Food(1));

    // The next touch picks up that same food, wherever it lands, and the finger pulls it along.
    play.Press(Food(3));
    EXPECT_EQ(game->dragState, DragState::Drag);
    EXPECT_TRUE(game->dragAni->IsInState("gm06_pie_out"));
    play.MoveTo(game->mouthObj, 0.3f);
    play.Release();
    EXPECT_EQ(game->nFoodCount, 3);
    // The colliders tell which food was eaten: number 1, still picked, and not number 3, which lay
    // under the finger.
    EXPECT_FALSE(Food(1)->Get<Collider2D>()->IsEnabled());
    EXPECT_TRUE(Food(3)->Get<Collider2D>()->IsEnabled());
}

TEST_F(EatFood, GermsComeOneByOneAndTheLastTapBringsTheChildBack) {
    for (int i = 0; i < 5; ++i)
        Feed(i);
    ASSERT_EQ(game->sceneState, SceneState::AnswerTime);
    // The mouth's collider is off by now, so this tap must not lower the count.
    play.Tap(game->mouthObj);
    EXPECT_EQ(game->nEnemyCount, 5) << "no germ is out yet";

    for (const Ref<SceneObject>& germ : game->lstEnemy) {
        // Relies on the germs coming out in list order, and waits until this one has finished
        // growing in.
        ASSERT_TRUE(play.WaitUntil([&] { return germ->IsActive() && !game->isAniDrop; }, 5));
        const int before = game->nEnemyCount;
        play.Tap(germ->Child(0));
        EXPECT_EQ(game->nEnemyCount, before - 1);
        EXPECT_FALSE(germ->Child(0)->Get<Collider2D>()->IsEnabled());
        // Left out after the last germ, when the mouth gives way to the child.
        if (game->nEnemyCount > 0)
            EXPECT_TRUE(game->mouthObj->IsActive());
    }
    EXPECT_EQ(play.Heard("germs"), 1);
    ASSERT_TRUE(play.WaitUntil([&] { return game->babyObj->IsActive(); }, 5));
    EXPECT_TRUE(game->babyAni->IsInState("gm06_ch_end"));
    EXPECT_FALSE(*Dev::MybodyEatFoodGameFramework::isGameEnd);
    ASSERT_TRUE(play.WaitUntil([&] { return *Dev::MybodyEatFoodGameFramework::isGameEnd; }, 5));
    EXPECT_TRUE(play.WaitUntil([&] { return play.Ended(); }, 1.2f));
    EXPECT_EQ(play.Ending(), Outcome::Success);
    EXPECT_TRUE(play.Errors().empty());
    // Takes the clip's name from the sound source on the child's own object, so the test need not
    // know how the clips are called.
    const auto heard = [&](const char* voice) {
        return play.Heard(game->babyObj->Find(voice)->Get<SoundSource>()->Clip()->name);
    };
    // Counted over the whole play, so a second playing when the child returns would make it 2.
    EXPECT_EQ(heard("hungry"), 1) << "the child is hungry only at the beginning";
    EXPECT_EQ(heard("thanks"), 1);
}

}
}
