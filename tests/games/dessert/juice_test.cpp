/*
 * Plays the juice game through JuiceHands and checks the choice of fruits, the lever, the
 * decoration step and the tutorials. The hands bring a play to a known point, often the one where
 * the fruit buttons take taps, and the test makes the telling taps itself. A tap that is accepted
 * locks the buttons for a while, so the tests wait for FruitsReady before the next tap that should
 * count. The choices are read from the static record that the juice shares with the cupcake.
 */
#include "tests/games/dessert/juice_hands.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Quorbel::Testing {
namespace {

using namespace Dessert;

DessertRecord& Record() {
    return DessertGameCakeAndJuiceData::Data;
}

/// The juice that the machine shows, by its number; 0 when none is shown.
int ShownJuice(Play& play, const std::string& under) {
    // The number is what follows the first underscore in the name of the first active child, so a
    // name ending in "_4" gives 4. A shown child needs digits there, since std::stoi throws
    // without them.
    for (const auto& juice : play.Find(under)->Children()) {
        if (juice->IsActive())
            return std::stoi(juice->name.substr(juice->name.find('_') + 1));
    }
    return 0;
}

// The six cases are all the pairs that four fruits allow, three of them against the order of the
// fruits' indexes. The juice must not depend on that order, but the record must keep it.
TEST(Juice, EveryPairMakesItsJuiceWhicheverIsChosenFirst) {
    struct Case {
        const char* first;
        const char* second;
        int juice;
    };
    const Case cases[] = {{"strawberry", "lemon", 1}, {"kiwi", "strawberry", 2}, {"strawberry", "blueberry", 3},
                          {"lemon", "kiwi", 4},       {"blueberry", "lemon", 5}, {"blueberry", "kiwi", 6}};
    for (const Case& test : cases) {
        Play play("host:DESSERT/JUICE/DEFAULT");
        JuiceHands hands(play);
        hands.PlayUntil([&] { return hands.FruitsReady(); });
        hands.TapFruit(test.first);
        ASSERT_TRUE(play.WaitUntil([&] { return hands.FruitsReady(); }, 2));
        hands.TapFruit(test.second);
        ASSERT_TRUE(play.WaitUntil([&] { return hands.Game()->leverPressed; }, 2)) << test.first;
        // The juice is checked twice because the jar and the cup have pictures of their own: the
        // jar soon after the lever goes down, the cup once the pour is over.
        EXPECT_TRUE(play.WaitUntil([&] { return ShownJuice(play, "juice_machine_pos/jar/level") == test.juice; }, 2))
            << test.first << " and " << test.second;
        ASSERT_TRUE(play.WaitUntil([&] { return hands.Game()->game_step == 2 && hands.CheckShown(); }, 20));
        EXPECT_EQ(ShownJuice(play, "juice_parent/cup/level"), test.juice) << test.first << " and " << test.second;
        EXPECT_EQ(Record().juice_selected_FruitName_1, test.first);
        EXPECT_EQ(Record().juice_selected_FruitName_2, test.second);
    }
}

// The times bracket two delays. The lock still holds 0.5 s after a tap, and the lever pulls itself
// 1.23 s after the second fruit, so it must be up after 1.1 s and down 0.2 s later.
TEST(Juice, AThirdFruitFailsAndTheLeverPullsItselfAfterTheSecond) {
    Play play("host:DESSERT/JUICE/DEFAULT");
    JuiceHands hands(play);
    hands.PlayUntil([&] { return hands.FruitsReady(); });
    const auto game = hands.Game();
    hands.TapFruit("kiwi");
    play.Wait(0.5f);
    EXPECT_TRUE(game->IsTouchBen) << "a tap locks the buttons for a while";
    hands.TapFruit("lemon");
    EXPECT_EQ(game->selectedFruitCnt, 1) << "the lock holds the second tap back";
    ASSERT_TRUE(play.WaitUntil([&] { return hands.FruitsReady(); }, 2));
    hands.TapFruit("lemon");
    play.Wait(1.1f);
    EXPECT_FALSE(game->leverPressed);
    play.Wait(0.2f);
    EXPECT_TRUE(game->leverPressed) << "1.23 s after the second fruit";
    EXPECT_EQ(play.Heard("level"), 1);
    EXPECT_EQ(game->game_step, 1);
    // Once the lever is down, even a fruit that was not chosen is refused. Index 0 is the
    // strawberry, whose toggle has to stay off.
    hands.TapFruit("strawberry");
    EXPECT_EQ(game->selectedFruitCnt, 2);
    EXPECT_FALSE(game->listFruitToggle[0]);
}

TEST(Juice, AFruitTakenBackLeavesRoomAndTwoChosenRefuseAThird) {
    Play play("host:DESSERT/JUICE/DEFAULT");
    JuiceHands hands(play);
    hands.PlayUntil([&] { return hands.FruitsReady(); });
    const auto game = hands.Game();
    // A popup that stands when the lever would pull keeps it up.
    const Ref<SceneObject> popup = SceneObject::Create("hintPopup");
    hands.TapFruit("strawberry");
    ASSERT_TRUE(play.WaitUntil([&] { return hands.FruitsReady(); }, 2));
    hands.TapFruit("blueberry");
    ASSERT_TRUE(play.WaitUntil([&] { return hands.FruitsReady(); }, 2));
    play.Wait(0.5f);
    EXPECT_FALSE(game->leverPressed);

    hands.TapFruit("kiwi");
    EXPECT_EQ(play.Heard("fail"), 1);
    EXPECT_FALSE(game->IsTouchBen) << "a refused fruit sets no lock";
    EXPECT_EQ(game->selectedFruitCnt, 2);

    // Taking back the first fruit empties the first place and leaves the blueberry in the second.
    // The kiwi tapped later goes into the empty first place, and kiwi with blueberry makes juice
    // 6.
    hands.TapFruit("strawberry");
    EXPECT_EQ(game->selectedFruitCnt, 1);
    EXPECT_EQ(Record().juice_selected_FruitName_1, "");
    EXPECT_EQ(Record().juice_selected_FruitName_2, "blueberry");
    EXPECT_EQ(play.Heard("redofruits"), 1);

    popup->Destroy();
    ASSERT_TRUE(play.WaitUntil([&] { return hands.FruitsReady(); }, 2));
    hands.TapFruit("kiwi");
    ASSERT_TRUE(play.WaitUntil([&] { return game->leverPressed; }, 2));
    EXPECT_EQ(Record().juice_selected_FruitName_1, "kiwi");
    EXPECT_EQ(game->GetMixedFruitIndex(), 6);
}

TEST(Juice, TheGlowGoesOnWaitingWhenNoDecorationIsLeftToLight) {
    Play play("host:DESSERT/JUICE/DEFAULT");
    JuiceHands hands(play);
    hands.PlayUntil([&] { return hands.Game()->game_step == 2 && hands.CheckShown(); });
    // Every button looks taken, so that no pick can light one.
    for (const auto& deco : hands.Game()->objController->listDecoCtrl)
        deco->image->sprite = deco->emprySP;
    // A second of waiting must also bring a second's worth of frames. A search for an item to
    // light that never gave way to the next frame would hold the play here.
    const int before = Time::FrameCount();
    play.Wait(1);
    EXPECT_GE(Time::FrameCount() - before, Time::FRAMES_PER_SECOND);
    // No decoration has been chosen at this point, and the check still has to bring the play to
    // its end.
    play.Tap(play.Find("btn_next"));
    EXPECT_TRUE(play.WaitUntil([&] { return play.Ended(); }, 30));
}

TEST(Juice, TheTutorialsShowOnTheFirstGamesAlone) {
    // The three games share this folder, because the tutorials count across launches. The process
    // id keeps runs side by side apart, and the folder is cleared first in case an earlier run
    // stopped before removing it.
    const std::string dir =
        (std::filesystem::temp_directory_path() / Format("juice_tutorials_{}", ::getpid())).string();
    std::filesystem::remove_all(dir);
    struct Seen {
        bool buttons, lever, shelf;
    };
    std::vector<Seen> seen;
    for (int game = 0; game < 3; ++game) {
        Play play("host:DESSERT/JUICE/DEFAULT", {.dataDir = dir});
        JuiceHands hands(play);
        bool buttons = false;
        // The hand may be gone again by the time the buttons are ready, so the condition remembers
        // whether any check on the way saw it.
        hands.PlayUntil([&] {
            buttons = buttons || Scenes::Find("tutorial_hand");
            return hands.FruitsReady();
        });
        hands.TapFruit("lemon");
        ASSERT_TRUE(play.WaitUntil([&] { return hands.FruitsReady(); }, 2));
        hands.TapFruit("kiwi");
        play.Wait(0.2f);
        // Each tutorial is looked for while it is due: the lever's between the second fruit and
        // the pull, the finger 1.2 s into the decoration step.
        const bool lever = bool(Scenes::Find("tutorial_lever"));
        ASSERT_TRUE(play.WaitUntil([&] { return hands.Game()->game_step == 2 && hands.CheckShown(); }, 20));
        play.Wait(1.2f);
        seen.push_back({buttons, lever, bool(Scenes::Find("finger"))});
    }
    std::filesystem::remove_all(dir);
    ASSERT_EQ(seen.size(), 3u);
    // The lever's tutorial shows in two games, the other two in the first game alone.
    EXPECT_TRUE(seen[0].buttons && seen[0].lever && seen[0].shelf);
    EXPECT_TRUE(!seen[1].buttons && seen[1].lever && !seen[1].shelf);
    EXPECT_TRUE(!seen[2].buttons && !seen[2].lever && !seen[2].shelf);
}

}
}
