/*
 * Checks how the claw machine treats misses, fun capsules, wrong words and the hint, and how it
 * draws its words. The fixture gives each test a fresh play, waits until the machine takes input
 * and grabs unwanted capsules on request. The last test starts its own plays, one for each seed.
 */
#include "tests/games/words_and_toys/claw_hands.h"

#include <gmock/gmock.h>
#include <set>

namespace Quorbel::Testing {
namespace {

using namespace ClawMachine;

class Claw : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(play.Errors(), testing::IsEmpty()); }

    void AwaitInput() {
        play.Wait(0.2f);
        // The end of the play also ends the wait, so a last grab that finishes the game isn't
        // taken for a failure.
        ASSERT_TRUE(play.WaitUntil([&] { return !game->nowGrab || play.Ended(); }));
    }
    void Catch(bool fun) {
        GrabCapsule(play, play.All<ClawMachineCapsule>().Find([&](const auto& capsule) {
            const std::string& name = capsule->myObjectStr;
            // Balloon and paint are the fun capsules; with fun false another wrong word is taken,
            // but never the right one.
            return name != game->_correctString && (name == "balloon" || name == "paint") == fun;
        }));
        AwaitInput();
    }

    // This has to stay above game, which is looked up in it while the members are initialised in
    // order.
    Play play{"entry:ClawMachine_English"};
    Ref<ClawMachineGameManager> game = play.The<ClawMachineGameManager>();
};

TEST_F(Claw, MissesAndFunCapsulesDoNotCountButWrongWordsDo) {
    AwaitInput();
    const std::string word = game->_correctString;
    // The claw hasn't been steered yet, so this grab misses and the word has to stay.
    play.Tap(play.Find("btn_grab"));
    AwaitInput();
    EXPECT_EQ(game->_correctString, word);
    EXPECT_EQ(play.Heard("exit"), 0);

    Catch(true);
    EXPECT_EQ(game->gameClear, 0);
    EXPECT_EQ(play.Heard("balloon") + play.Heard("paint"), 1);
    EXPECT_EQ(play.All<ClawMachineCapsule>().Count(), 5);
    EXPECT_EQ(game->crane->Position().x, -6.55f);

    Catch(false);
    // The miss and the fun capsule didn't count, so it takes this second wrong word to end the
    // play, and the ending is still a success.
    Catch(false);
    EXPECT_EQ(play.Heard("wrong"), 2);
    EXPECT_EQ(play.Ending(), Outcome::Success);
}

TEST_F(Claw, TheHintLocksTheControlsAndTheRailHasAnEnd) {
    AwaitInput();
    play.Wait(5.2f);
    EXPECT_TRUE(game->tutorialObject->IsActive());
    play.Tap(play.Find("btn_hint"));
    // With the hint open, neither steering nor grabbing may work, so the crane stays at its start
    // of -6.55.
    play.Hold(play.Find("btn_R"), 0.5f);
    play.Tap(play.Find("btn_grab"));
    EXPECT_FALSE(game->nowGrab || game->tutorialObject->IsActive());
    EXPECT_EQ(game->crane->Position().x, -6.55f);

    play.Wait(1.5f);
    EXPECT_EQ(PictureOf(*play.Find("hint/picture"))->name, game->_correctString);
    play.Tap(play.Find("btn_close"));
    play.Hold(play.Find("btn_R"), 7);
    EXPECT_NEAR(game->crane->Position().x, 6.53f, 0.03f);
}

TEST_F(Claw, EachTurnHasANewWordInExactlyOneCapsule) {
    const auto& pictures = game->clawMachineGameData->m_defaultData;
    pictures.Last()->name = "quackquack";
    for (int turn = 0; turn < 5000; ++turn) {
        const std::string before = game->_correctString;
        game->CorrestSetting();
        const std::string word = game->_correctString;
        ASSERT_NE(word, before);
        ASSERT_EQ(play.All<ClawMachineCapsule>().CountIf([&](const auto& capsule) {
            // For duck, a capsule named quackquack counts as well, so a turn that showed both
            // would give 2 and fail.
            return capsule->myObjectStr == word || (word == "duck" && capsule->myObjectStr == "quackquack");
        }),
                  1)
            << word;
    }
}

TEST(ClawFirstWord, NoPlayBeginsWithApple) {
    std::set<std::string> firsts;
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        Play play("entry:ClawMachine_English", {.seed = seed});
        firsts.insert(play.The<ClawMachineGameManager>()->_correctString);
    }
    EXPECT_FALSE(firsts.contains("apple"));
    EXPECT_GT(firsts.size(), 15u) << "each seed draws its own first word";
}

}
}
