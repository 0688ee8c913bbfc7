/*
 * Covers a cookie's wrong and right drops, the dealing of shapes over several seeds, and a
 * friend's answer to taps before and after the last cookie. FriendOf turns a cookie's _correctStr
 * into the friend to aim at, and Eaten counts the bites whichever clip they played.
 */
#include "games/park/cookie/cookie_game.h"
#include "tests/games/park/shared.h"

#include <gmock/gmock.h>
#include <set>

namespace Quorbel::Testing {
namespace {

using namespace CookieFeeding;
using Game = ShapesColorsCookieGame;

constexpr const char* COOKIE = "entry:ShapesColors_Cookie";

/// The friend that eats the cookies of that shape, or else the first that does not.
Ref<SceneObject> FriendOf(const Ref<Game>& game, const std::string& shape, bool eats = true) {
    for (const auto& place : game->_shapesParent->Children())
        if (Park::NameHas(place->Child(0), shape) == eats)
            return place->Child(0);
    return {};
}

// A bite plays one of three clips and the tests do not know which, so only the sum can be checked.
int Eaten(const Play& play) {
    return play.Heard("bite_2") + play.Heard("cookie_1") + play.Heard("cookie_2");
}

TEST(CookieFeeding, AWrongFriendSaysNoAndTheRightOneEats) {
    Play play(COOKIE);
    const auto game = play.The<Game>();
    const auto cookie = AwaitPiece<CookieTouchSystem>(play);
    const std::string shape = cookie->_correctStr;
    const Vec3 home = cookie->Position();
    const auto other = FriendOf(game, shape, false);

    int boings = 0;
    for (const Aim& wrong : {Aim(other), Nowhere()}) {
        play.Drag(cookie, wrong);
        // A drop on nothing boings just as a wrong friend does, so the count goes to 1 and then 2.
        EXPECT_EQ(play.Heard("boing1"), ++boings);
        EXPECT_LT(Vec2::Distance(cookie->Position(), home), 0.01f);
        EXPECT_TRUE(cookie->ShadowObj->IsActive());
    }
    EXPECT_TRUE(other->Get<Animator>()->IsInState("wrong"));
    // Two drags so far, and each has named the shape and played "mover" once, however it ended.
    EXPECT_EQ(play.Heard(shape), 2);
    EXPECT_EQ(play.Heard("mover"), 2);

    const auto eater = FriendOf(game, shape);
    play.Drag(cookie, eater);
    // The Ref turns false once its object is gone: an eaten cookie is destroyed, not hidden.
    EXPECT_FALSE(cookie);
    EXPECT_TRUE(eater->Get<Animator>()->IsInState("eat"));
    EXPECT_EQ(play.Heard("star_dling2"), 1);
    EXPECT_EQ(Eaten(play), 1);
    EXPECT_EQ(play.Heard("boing1"), 2);
    EXPECT_EQ(game->CorrectCount, 1);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(CookieFeeding, EachShapeIsOnTwoCookiesInAnOrderOfChance) {
    std::set<std::string> orders;
    // Each seed starts a fresh game; the order is written down as a string so that the set keeps
    // only the different ones.
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        Play play(COOKIE, {.seed = seed});
        const auto game = play.The<Game>();
        std::string order;
        Map<std::string, int> cookies;
        for (const auto& cookie : game->_cookiesParent->Children()) {
            const std::string shape = cookie->Get<CookieTouchSystem>()->_correctStr;
            ++cookies.GetOrAdd(shape);
            order += shape + " ";
            EXPECT_EQ(Park::PictureOf(cookie)->sprite->name, "img_cookie_" + shape);
        }
        // FRIEND_COUNT shapes with two cookies each; a shape dealt three times would fail here
        // even if the total were right.
        EXPECT_EQ(cookies.Count(), Game::FRIEND_COUNT) << order;
        for (const auto& [shape, count] : cookies) {
            EXPECT_EQ(count, 2) << shape;
            EXPECT_TRUE(FriendOf(game, shape)) << "nobody eats " << shape;
        }
        orders.insert(order);
    }
    // Two seeds may deal the same order by chance, so six different ones are not demanded.
    EXPECT_GE(orders.size(), 4u);
}

TEST(CookieFeeding, AFriendLaughsOnceATouchAndNotAfterTheSixthCookie) {
    Play play(COOKIE);
    const auto game = play.The<Game>();
    const auto friendly = game->_shapesParent->Child(0)->Child(0);
    // Named "ch_SHAPE(Clone)".
    const std::string line = "like_" + friendly->name.substr(3, friendly->name.find('(') - 3);
    play.Tap(friendly);
    play.Wait(0.2f);
    play.Tap(friendly);
    EXPECT_TRUE(friendly->Get<Animator>()->IsInState("touch"));
    // For a friend named "ch_star(Clone)" the line is "like_star": the 4 characters from index 3
    // up to the bracket at index 7. The second tap falls into the "touch" state and adds no second
    // laugh.
    EXPECT_EQ(play.Heard(line), 1);

    while (game->CorrectCount < Game::COOKIE_COUNT) {
        const auto cookie = AwaitPiece<CookieTouchSystem>(play);
        play.Drag(cookie, FriendOf(game, cookie->_correctStr));
    }
    // All cookies are eaten, so the friend is in "ending" and a tap must not pull it out of that.
    play.Tap(friendly);
    EXPECT_FALSE(friendly->Get<Animator>()->IsInState("touch"));
    EXPECT_TRUE(friendly->Get<Animator>()->IsInState("ending"));
    EXPECT_EQ(Eaten(play), Game::COOKIE_COUNT);
    EXPECT_EQ(play.Finish(), Outcome::Success);
    EXPECT_EQ(play.Heard("ending_game5"), 1);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

}
}
