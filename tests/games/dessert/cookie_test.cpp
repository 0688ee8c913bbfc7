/*
 * Checks the cookie game from rolling the dough to the last bite, along with its screen layout and
 * its spoken language. Tests of a later stage let CookieHands play up to it, then make the
 * decisive gestures themselves and read the game's public fields, its scene objects and the sounds
 * heard. Each test starts its own Play, so the order of the tests does not matter to the steps
 * inside them.
 */
#include "tests/games/dessert/cookie_hands.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace CookieCutter;

constexpr const char* COOKIE = "host:COOKIE/CUTTER/DEFAULT";

/// Holds the pin and moves it to each height in turn, then lets go.
void RollThrough(Play& play, const List<float>& heights) {
    // The pin stays held through all the heights, so one call can make several strokes; letting go
    // sends it back to its place at the top.
    play.Press(play.The<CookieCutterDoughTouchSystem>());
    for (const float y : heights)
        play.MoveTo(Aim::World({0, y, 0}), 0.25f);
    play.Release();
    play.Wait(0.1f);
}

TEST(CookieCutter, TheDoughTakesThreeStrokesAndThenSevenAndOnlyTheSecondStageGoesOn) {
    Play play(COOKIE);
    CookieHands hands(play);
    ASSERT_TRUE(play.WaitUntil([&] { return hands.PageShown(1); }, 15));
    const auto pin = play.The<CookieCutterDoughTouchSystem>();
    // From the top, 0 crosses the upper line and -2.8 the lower one: one stroke each.
    RollThrough(play, {0, -2.8f});
    EXPECT_EQ(pin->doughCount, 2);
    EXPECT_EQ(pin->Position().y, 2.9f) << "let go, the pin goes back";
    // The pin starts from 2.9 again, so going down to 0 crosses the upper line once more. That is
    // the third stroke: it ends the first stage, sets the count back to 0 and raises the maximum
    // to 7.
    RollThrough(play, {0});
    EXPECT_EQ(pin->doughStep, 1);
    EXPECT_EQ(pin->doughCount, 0);
    EXPECT_EQ(pin->dougMaxCount, 7);
    // Each of the six moves crosses one line, the upper or the lower, which makes six strokes of
    // seven. GameStep must still be 0 here, one stroke short.
    RollThrough(play, {0, -2.8f, 0, 2.6f, 0, -2.8f});
    EXPECT_EQ(pin->doughCount, 6);
    EXPECT_EQ(hands.Game()->GameStep, 0);
    // The seventh stroke, again from the top. Only now may the second page come and GameStep
    // become 1.
    RollThrough(play, {0});
    EXPECT_EQ(pin->doughStep, 2);
    EXPECT_TRUE(play.WaitUntil([&] { return hands.PageShown(2); }, 5));
    EXPECT_EQ(hands.Game()->GameStep, 1);
    EXPECT_GE(play.Heard("spread"), 4);
    EXPECT_EQ(play.Heard("done spreading"), 1);
}

TEST(CookieCutter, ALaterStampWinsWithoutCountingAndACutterOnACutterGoesHome) {
    Play play(COOKIE);
    CookieHands hands(play);
    hands.PlayUntil([&] { return hands.Game()->GameStep == 1 && hands.PageShown(2); });
    const auto game = hands.Game();
    const auto data = game->cookieCutterGameData;
    const Vec3 home = game->touchMolds[0]->Position();

    play.Drag(game->touchMolds[0], game->touchMolds[1], 0.4f);
    play.Wait(0.2f);
    // Compared exactly: the cutter must be back on the place it was taken from, not merely near
    // it.
    EXPECT_EQ(game->touchMolds[0]->Position(), home);
    EXPECT_TRUE(game->cuttingCookieIndex.Empty());
    EXPECT_EQ(play.Heard("stamp"), 0);

    hands.Stamp(0, 1);
    // Cutter 2 lands where cutter 0 has just stamped. Place 1 stays in the list once, while its
    // cookie and both its sprites must now be those of cutter 2. The sound is still expected for
    // both stamps.
    hands.Stamp(2, 1);
    EXPECT_EQ(game->cuttingCookieIndex, List<int>{1});
    // selectedIndex leads from a cutter to its shape, so the data is asked for selectedIndex[2]
    // and not for 2.
    EXPECT_EQ(game->moldedCookies[1], data->GetCookieObjcet(game->selectedIndex[2]));
    EXPECT_EQ(hands.Target(1)->Child(2)->Get<SpriteRenderer>()->sprite, data->GetBasicSprite(game->selectedIndex[2]));
    EXPECT_EQ(game->changeSpriteParents[1]->Child(1)->Child(0)->Get<SpriteRenderer>()->sprite,
              data->GetBakeSprite(game->selectedIndex[2]));
    EXPECT_FALSE(game->changeSpriteParents[1]->Child(0)->IsActiveSelf());
    EXPECT_EQ(play.Heard("stamp"), 2);

    // The third place stamped ends the cutting by itself.
    hands.Stamp(1, 0);
    // Cutter 1 serves two places, as a cutter is not used up by stamping.
    hands.Stamp(1, 2);
    EXPECT_TRUE(play.WaitUntil([&] { return game->GameStep == 2; }, 2));
    // The places stand in the order they were first stamped, not sorted: 1, then 0, then 2.
    EXPECT_EQ(game->cuttingCookieIndex, (List<int>{1, 0, 2}));
    EXPECT_FALSE(game->Interface()->Child(1)->IsActive());
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(CookieCutter, ThreeDifferentShapesAndAHeldCutterPassesTheGlowOn) {
    Play play(COOKIE, {.seed = 11});
    CookieHands hands(play);
    hands.PlayUntil([&] { return hands.Game()->GameStep == 1 && hands.PageShown(2); });
    const auto game = hands.Game();
    List<int> shapes = game->selectedIndex;
    std::ranges::sort(shapes);
    // adjacent_find compares neighbours only, hence the sorting before it: 4, 1, 4 would pass
    // unsorted, while 1, 4, 4 is caught.
    EXPECT_EQ(std::ranges::adjacent_find(shapes), shapes.end());
    EXPECT_EQ(game->spriteIndex.Count(), 3);

    // While one is held, the hint goes on among the others, and never starts again on the held one once a glow that
    // had begun before the press is over.
    const auto held = game->touchMolds[0];
    // Tells whether the glow began again since the last call, seen by its normalized time falling:
    // 0.9 followed by 0.1 is a start. Outside the glow the time is taken as -1, so coming in from
    // another state, -1 followed by 0, is not. Each cutter needs its own last, carried over from
    // frame to frame.
    const auto glowStarts = [](const Ref<CookieCutterCutterTouchSystem>& cutter, float& last) {
        const bool in = cutter->thisAnimator->IsInState("ani_mold_glow");
        const float time = in ? cutter->thisAnimator->NormalizedTime() : -1;
        const bool started = in && time < last;
        last = time;
        return started;
    };
    play.Press(held);
    // Time for a glow that was already running at the press to finish, before the counting begins.
    play.Wait(2.5f);
    std::array<float, 3> last = {-1, -1, -1};
    int glows = 0;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        play.Frame();
        EXPECT_FALSE(glowStarts(held, last[0])) << frame;
        for (int k = 1; k < 3; ++k)
            glows += glowStarts(game->touchMolds[k], last[k]) ? 1 : 0;
    }
    play.Release();
    EXPECT_GT(glows, 0);

    // With every cutter held, the hint has nowhere to rest: it goes round from one to the next, a frame at a time,
    // and the game goes on.
    for (const auto& cutter : game->touchMolds)
        cutter->nowTouch = true;
    // Started by hand while all the flags are set, so that the hint finds no free cutter from its
    // very first look.
    game->touchMolds[0]->StartGlowCor();
    const int before = Time::FrameCount();
    play.Wait(1);
    // A hint that searched on within a single frame would never let the wait return; the frame
    // count shows that a full second of frames went by.
    EXPECT_GE(Time::FrameCount() - before, Time::FRAMES_PER_SECOND);
    for (const auto& cutter : game->touchMolds)
        cutter->nowTouch = false;
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(CookieCutter, EachCookieTakesThreeBitesAndTheLastShowsTheEmptyPlates) {
    Play play(COOKIE);
    CookieHands hands(play);
    hands.PlayUntil([&] { return hands.PageShown(4); });
    play.Wait(1);
    const auto game = hands.Game();
    EXPECT_EQ(game->maxEatCount, 9);
    const auto slot = game->endingCookies[1];
    // Five taps on a cookie of three bites: the last two must change neither the counts nor the
    // sounds. Three bites are expected as two "cookie" and one "done eating".
    for (int bite = 0; bite < 5; ++bite) {
        play.Tap(slot);
        play.Wait(0.4f);
    }
    EXPECT_EQ(game->endingCookieCount, (List<int>{0, 3, 0}));
    EXPECT_EQ(game->eatCount, 3);
    EXPECT_EQ(play.Heard("done eating"), 1);
    EXPECT_EQ(play.Heard("cookie"), 2);
    EXPECT_TRUE(slot->Owner()->Child(2)->Get<Animator>()->IsInState("cookie_bite03"));

    const Ref<SceneObject> allEaten = slot->Owner()->Parent()->Child(CookieCutterGame::ALL_EATEN);
    // The other two cookies take the remaining six bites, 3 + 6 = 9 = maxEatCount. The empty
    // plates are looked for before each tap, so they must still be hidden just before the ninth.
    for (const int i : {0, 2}) {
        for (int bite = 0; bite < 3; ++bite) {
            EXPECT_FALSE(allEaten->IsActiveSelf());
            play.Tap(game->endingCookies[i]);
            play.Wait(0.4f);
        }
    }
    EXPECT_TRUE(allEaten->IsActiveSelf());
    EXPECT_EQ(play.Heard("done eating"), 3);
    EXPECT_EQ(play.Finish(), Outcome::Success);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(CookieCutter, OnlyAScreenWiderThanSixteenByNineIsWide) {
    // The third value is true for a pad, a screen narrower than 16:9. Exactly 16:9 is not one:
    // 1280 x 9 equals 720 x 16, both 11520. One pixel less in width gives 11511, and the layout
    // changes.
    const std::tuple<int, int, bool> cases[] = {{1280, 720, false}, {1920, 1080, false}, {2400, 1080, false},
                                                {1024, 768, true},  {1080, 1080, true},  {2048, 1536, true},
                                                {1279, 720, true}};
    for (const auto& [width, height, pad] : cases)
        EXPECT_EQ(CookieCutterGame::IsPadLayout(width, height), pad) << width << "x" << height;

    // The same choice seen in a running game: 1024 x 768 must reach both the device suffix and the
    // height of the tray.
    Play play(COOKIE, {.width = 1024, .height = 768});
    const auto game = play.The<CookieCutterGame>();
    EXPECT_EQ(game->device, "_pad");
    EXPECT_EQ(game->TrayHolder()->Position(), Vec3(0, 1.45f, 0));
}

TEST(CookieCutter, OnlyAnEnglishDeviceHearsGrandmaAsk) {
    // Two sounds under one name are expected in English, and one of them drops out in Spanish.
    for (const auto& [language, heard] : {std::pair{"en", 2}, {"es", 1}}) {
        Play play(COOKIE, {.language = language});
        CookieHands hands(play);
        ASSERT_TRUE(play.WaitUntil([&] { return hands.PageShown(1); }, 15));
        // The effect and the voice have the same name.
        EXPECT_EQ(play.Heard("lets help grandma"), heard) << language;
    }
}

}
}
