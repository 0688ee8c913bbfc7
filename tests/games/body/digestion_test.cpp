/*
 * Plays the digestion game stage by stage: the guide, the drag of the food into the mouth, then a
 * tap on each organ in turn. `sceneState` goes from Ready over Normal to Sub, and within Sub a
 * cleared `isTap` means that the current stage waits for its tap. Which organ is next shows in
 * whose collider is enabled. The tests therefore wait on these flags rather than on fixed times
 * wherever an animation runs between two steps.
 */
#include "games/body/digestion/digestion_game_framework.h"
#include "games/body/shared/my_body_adapters.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace MyBody;
using Game = DigestionGameFramework;

class Digestion : public testing::Test {
protected:
    Ref<SceneObject> Part(int index) const { return game->diAniList[index].value->Owner(); }
    Ref<SceneObject> Food() const { return game->lstFoods[Game::FOOD_0]; }
    // An accepted tap sets `isTap`, and it clears when the next stage is ready; false means that
    // 20 seconds were not enough.
    bool WaitsForTap() {
        return play.WaitUntil([&] { return !game->isTap; }, 20);
    }
    void FeedTheMouth() {
        ASSERT_TRUE(play.WaitUntil([&] { return !game->isAniDrop; }, 3));
        play.Drag(Food(), Part(Game::MOUTH));
        ASSERT_EQ(game->sceneState, SceneState::Sub);
    }
    // A place near the left edge, for touches that must hit neither food nor organ.
    static Aim Nothing() { return Aim::Share({0.05f, 0.9f}); }

    Play play{"entry:Mybody_Digestion"};
    Ref<Game> game = play.The<Game>();
};

TEST_F(Digestion, TheGuideHoldsTouchesForItsFirstSecondThenAnyTouchSendsItAway) {
    const Ref<SceneObject> guide = play.Find("Guide");
    play.Wait(0.5f);
    play.Tap(Nothing());
    EXPECT_EQ(game->sceneState, SceneState::Ready);
    // Half a second was refused; 0.5 + 0.6 puts the second tap just past the first second.
    play.Wait(0.6f);
    play.Tap(Nothing());
    EXPECT_EQ(game->sceneState, SceneState::Normal);
    EXPECT_TRUE(play.WaitUntil([&] { return !guide->IsActive(); }, 1));
}

TEST_F(Digestion, UntouchedTheGuideMakesFourPassesAndThenLetsTheFoodBeDragged) {
    const Ref<SceneObject> guide = play.Find("Guide");
    const Vec3 start = guide->Position();
    const auto atStart = [&](Vec3 at) { return Vec3::Distance(at, start) < 0.0001f; };
    int passes = 0;
    Vec3 last = start;
    // The limit of 600 frames lets a guide that never finishes fail the checks below instead of
    // hanging the test.
    while (game->sceneState == SceneState::Ready && play.Frames() < 10 * 60) {
        play.Frame();
        // Counts arrivals, not frames at rest: the guide must be at its start now and have been
        // away a frame ago. Four passes give three such returns.
        if (atStart(guide->Position()) && !atStart(last))
            ++passes;
        last = guide->Position();
    }
    EXPECT_EQ(passes, Game::GUIDE_PASSES - 1) << "the first pass begins where the guide stands";
    EXPECT_EQ(game->sceneState, SceneState::Normal);
}

TEST_F(Digestion, AFoodLetGoOutsideTheMouthSlidesHomeThoughATouchComesMeanwhile) {
    const Vec3 home = Food()->Position();
    ASSERT_TRUE(play.WaitUntil([&] { return !game->isAniDrop; }, 3));
    play.Press(Food());
    play.MoveTo(Aim::World(home + Vec3{0, 3, 0}), 0.2f);
    play.Release();
    // Makes sure that the slide is still running, or the tap below would prove nothing.
    ASSERT_TRUE(game->isAniDrop);
    // A touch during the slide finds no food under it, and empties the dragged object.
    play.Tap(Nothing());
    EXPECT_FALSE(game->dragObj);
    play.Wait(0.4f);
    EXPECT_FALSE(game->isAniDrop);
    EXPECT_LT(Vec3::Distance(Food()->Position(), home), 0.001f);
    EXPECT_EQ(game->sceneState, SceneState::Normal);
}

TEST_F(Digestion, EachOrganTakesOnlyAFreshTapOnceItsStageWaits) {
    FeedTheMouth();
    // The mouth is chewing: a tap now is not remembered.
    play.Tap(Part(Game::MOUTH));
    // Gives a remembered tap one frame in which to show itself by switching on the next collider.
    play.Frame();
    EXPECT_FALSE(Part(Game::ESO)->Get<Collider2D>()->IsEnabled());
    ASSERT_TRUE(WaitsForTap());
    EXPECT_FALSE(Food()->IsActive());

    {
        // Captures just this one tap, which must log its miss without an error and leave the stage
        // waiting.
        const LogCapture heard;
        play.Tap(Nothing());
        EXPECT_TRUE(heard.Has("[DigestionGameFramework] dragobj : "));
        EXPECT_TRUE(heard.Errors().empty());
        EXPECT_FALSE(game->isTap);
    }
    const struct {
        int organ;
        int next; ///< Whose collider the tap switches on.
    } stages[] = {{Game::MOUTH, Game::ESO}, {Game::ESO, Game::STO}};
    for (const auto& stage : stages) {
        play.Tap(Part(stage.organ));
        ASSERT_TRUE(game->isTap);
        ASSERT_TRUE(WaitsForTap());
        ASSERT_TRUE(Part(stage.next)->Get<Collider2D>()->IsEnabled()) << stage.next;
    }
    // The stomach's stage begins to wait only after its idle animation has run this long.
    EXPECT_GE(game->diAniList[Game::STO].value->NormalizedTime(), Game::STO_IDLE_RUNS);
    EXPECT_FALSE(Part(Game::ESO)->Get<Collider2D>()->IsEnabled());

    play.Tap(Part(Game::STO));
    ASSERT_TRUE(WaitsForTap());
    EXPECT_TRUE(Part(Game::INT_L)->Get<Collider2D>()->IsEnabled());
    // The tummy still takes the last tap as well as the large intestine.
    play.Tap(Part(Game::STO));
    EXPECT_FALSE(Part(Game::INT_L)->Get<Collider2D>()->IsEnabled());
    EXPECT_FALSE(*Dev::MyBodyDigestGameFramework::isGameEnd);
    // The end comes in two steps: first the flag, once the last animations are over, then the end
    // of the play itself.
    ASSERT_TRUE(play.WaitUntil([&] { return *Dev::MyBodyDigestGameFramework::isGameEnd; }, 10));
    EXPECT_TRUE(play.WaitUntil([&] { return play.Ended(); }, 1.2f));
    EXPECT_EQ(play.Ending(), Outcome::Success);
    EXPECT_TRUE(play.Errors().empty());
}

}
}
