/*
 * Tests the germ game by pressing on the hero, dragging it onto germs and reading the game's own
 * fields and the sounds heard. The fixture starts the game and waits until isAniDrop is off, so
 * its tests begin when the hero can be grabbed. The last test starts a game of its own, because it
 * needs the moment before that.
 */
#include "games/body/immune/game_immune.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using Dev::GameImmune;

constexpr const char* GAME = "entry:Immune";

// The germ must have a Collider2D, which is used here without a null test.
bool Knockable(const Ref<SceneObject>& germ) {
    const auto collider = germ->Get<Collider2D>();
    return germ->IsActive() && collider->IsEnabled();
}

class Immune : public testing::Test {
protected:
    Immune() {
        // EXPECT and not ASSERT: a failed ASSERT returns from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(play.WaitUntil([&] { return !game->isAniDrop; }));
    }

    Ref<SceneObject> Hero() const { return game->m_hero->Owner(); }
    Ref<SceneObject> Germ(int index) const { return game->lstEnemy[index].obj; }

    /// Takes the hero onto the germ and keeps the finger down.
    void GrabOnto(const Ref<SceneObject>& germ) {
        play.Press(Aim::World(Hero()->Position()));
        play.MoveTo(Aim::World(germ->Position()), 0.2f);
    }

    // Declared before game, whose initialiser uses it: members are initialised in order of
    // declaration.
    Play play{GAME};
    Ref<GameImmune> game = play.The<GameImmune>();
};

TEST_F(Immune, APunchLocksForThreeQuartersOfASecondAndLiftingEndsIt) {
    GrabOnto(Germ(0));
    play.Frame();
    EXPECT_FALSE(Knockable(Germ(0)));
    EXPECT_TRUE(game->isPunch);
    EXPECT_TRUE(game->playerAttack->IsActive());
    EXPECT_EQ(game->nDelEnemyCount, 1);

    // Straight on to the next germ: it waits for the lock.
    play.MoveTo(Aim::World(Germ(1)->Position()), 0.2f);
    // Roughly 0.4 s after the first punch the lock still holds; the 0.5 s below brings it to about
    // 0.9 s, past the 0.75 s.
    play.Wait(0.2f);
    EXPECT_TRUE(Knockable(Germ(1)));
    play.Wait(0.5f);
    EXPECT_FALSE(Knockable(Germ(1)));

    play.Release();
    EXPECT_FALSE(game->isPunch);
    EXPECT_TRUE(game->player->IsActive());
    EXPECT_FALSE(game->playerAttack->IsActive());
    EXPECT_EQ(play.Heard("04.die"), 2);
}

TEST_F(Immune, LaterGermsGrowInWhereTheFirstWentAndCanBeHitOnlyOnceGrown) {
    const int count = game->lstEnemy.Count();
    // Without a germ beyond the first ones, the loop would check nothing and the index used for
    // the next germ would be out of range.
    ASSERT_GT(count, GameImmune::nFirstEnemyCount);
    for (int later = GameImmune::nFirstEnemyCount; later < count; ++later)
        EXPECT_FALSE(Germ(later)->IsActive());

    const int first = 3;
    const Vec3 place = Germ(first)->Position();
    GrabOnto(Germ(first));
    play.Release();
    const auto next = Germ(GameImmune::nFirstEnemyCount);
    ASSERT_TRUE(play.WaitUntil([&] { return next->IsActive(); }, 3));
    EXPECT_LT(Vec3::Distance(next->Position(), place), 0.01f);
    // The germ is active before its collider is on, so the two waits see two separate moments.
    EXPECT_FALSE(Knockable(next));
    ASSERT_TRUE(play.WaitUntil([&] { return Knockable(next); }, 3));
    EXPECT_NEAR(next->LocalScale().x, next->LocalScale().y, 0.001f);
    EXPECT_GT(next->LocalScale().x, 0.6f);
}

TEST_F(Immune, AGermInFrontOfTheHeroIsNotDraggedInItsPlace) {
    const Ref<SceneObject> germ = Germ(0);
    const Vec3 hero = Hero()->Position();
    // At the same x and y but one unit less in z, the germ covers the hero where the finger lands.
    germ->SetPosition({hero.x, hero.y, hero.z - 1});
    play.Frame();
    play.Press(Aim::World(hero));
    play.MoveTo(Aim::World(hero + Vec3{2, 0, 0}), 0.3f);
    EXPECT_FALSE(game->dragObj);
    EXPECT_LT(Vec3::Distance(germ->Position(), {hero.x, hero.y, hero.z - 1}), 0.01f);
    EXPECT_EQ(play.Heard("03.touch"), 0);
    play.Release();
}

TEST(ImmuneStart, AGrabInTheGuidesFirstSecondIsIgnoredAndEveryGermEndsTheGame) {
    Play play(GAME);
    const auto game = play.The<GameImmune>();
    // Makes sure that the press below really falls within the guide.
    ASSERT_TRUE(game->isAniDrop);
    play.Press(Aim::World(game->m_hero->Owner()->Position()));
    EXPECT_FALSE(game->dragObj);
    play.Release();
    EXPECT_EQ(play.Heard("03.touch"), 0);

    EXPECT_EQ(play.Finish(), Outcome::Success);
    EXPECT_EQ(game->nDelEnemyCount, game->lstEnemy.Count());
    EXPECT_EQ(play.Heard("05.last"), 1);
    EXPECT_EQ(play.Heard("06.victory"), 1);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

}
}
