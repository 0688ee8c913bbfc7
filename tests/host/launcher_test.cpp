/*
 * Opens the launcher's list of games and uses it as a player would: scrolling, pressing cards and
 * going back. The Launcher fixture has the list up before each of its tests and drives it through
 * run, with content from a TestSite whose fault may change in the middle of a run.
 * LauncherInAWindow adds a window, to check that an idle list stops running frames. The last test
 * opens games by entry or label, without the list.
 */
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "framework/game/base_game_framework.h"
#include "framework/sound/audio_source_container.h"
#include "host/launcher/game_start_mgr.h"
#include "host/launcher/sample_test_helper.h"
#include "host/launcher/test_ani_ui.h"
#include "tests/host/test_site.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace Quorbel {
namespace {

using Fault = TestSite::Fault;

// The order of the members matters: run takes its settings from site, and at the end it goes
// first, while the servers are still up.
class Launcher : public testing::Test {
protected:
    void SetUp() override {
        run.library.OpenLauncher();
        // Six frames let the list come up before a test looks for its objects.
        run.Wait(0.1f);
    }

    static Ref<ScrollView> GameList() { return Scenes::FindComponent<ScrollView>(); }

    TestSite site;
    LogCapture log;
    TestRun run{site.Settings()};
};

TEST_F(Launcher, ListsEveryEntryOnceWithAPictureAndANameAndScrollsByWheelAndDrag) {
    // A multiset keeps duplicates, so its size matching that of a set made from it shows that no
    // game is listed twice.
    std::multiset<GameInfos> games;
    for (const Ref<GameStartMgr>& button : Scenes::FindComponents<GameStartMgr>()) {
        games.insert(button->m_game);
        const Ref<SceneObject> card = button->Owner();
        EXPECT_TRUE(card->Find("Picture").IsSet()) << card->name;
        const Ref<SceneObject> title = card->Find("Title");
        ASSERT_TRUE(title) << card->name;
        const std::string& words = title->GetInChildren<Text>()->text;
        // A title has to be made for reading: not empty, not the card's own name and without an
        // underscore.
        EXPECT_TRUE(!words.empty() && words != card->name && words.find('_') == std::string::npos) << card->name;
    }
    EXPECT_EQ(games.size(), 221u);
    EXPECT_EQ(std::set(games.begin(), games.end()).size(), 221u);

    // 1 is the top of the list, and the value falls on the way down.
    EXPECT_NEAR(GameList()->NormalizedPosition().y, 1, 1e-4);
    // The wheel turns what lies under the pointer, so the pointer is put over the list first.
    InputFeed::MouseMove({640, 360});
    InputFeed::TurnWheel({0, -3});
    run.Wait(0.5f);
    const float wheeled = GameList()->NormalizedPosition().y;
    EXPECT_LT(wheeled, 0.99f);

    InputFeed::FingerDown(1, {640, 200}); // upwards: screen positions count from the bottom
    // Eleven moves, one a frame, take the finger from 200 to 600, so the list sees a drag and not
    // a single jump.
    for (float y = 200; y <= 600; y += 40) {
        InputFeed::FingerMove(1, {640, y});
        run.Wait(1 / 60.f);
    }
    InputFeed::FingerUp(1, {640, 600});
    run.Wait(1);
    EXPECT_LT(GameList()->NormalizedPosition().y, wheeled - 0.01f);
    EXPECT_EQ(Scenes::ActiveName(), "StartScene") << "a drag presses no card";
}

TEST_F(Launcher, AButtonOpensItsGameAndTheBackButtonReturnsToTheSamePlace) {
    for (const float place : {0.995f, 0.3f}) {
        GameList()->SetVerticalPosition(place);
        // Leaves only this pass's lines in the log, so the label can be counted below.
        log.Clear();
        if (place > 0.9f) {
            run.Tap(TestSite::ENTRY);
        } else {
            // With the list at 0.3 the click is called directly instead of tapped, and twice in a
            // row: the label must still be loaded once and only one back button made.
            for (int press = 0; press < 2; ++press)
                Scenes::Find(TestSite::ENTRY)->Get<Button>()->onClick();
        }
        run.Wait(1);
        EXPECT_EQ(std::ranges::count(log.Lines(), "LABLE: lb_flipcard", &LogCapture::Line::text), 1);
        ASSERT_TRUE(Scenes::Find("BtnGameEnd"));
        EXPECT_EQ(Scenes::FindAllWhere([](SceneObject& object) { return object.name == "BtnBack"; }).Count(), 1);

        run.Tap("BtnBack");
        run.Wait(0.2f);
        ASSERT_EQ(Scenes::ActiveName(), "StartScene");
        EXPECT_NEAR(GameList()->NormalizedPosition().y, place, 1e-3);
        EXPECT_EQ(log.Errors(), Lines());
    }
    EXPECT_TRUE(run.Close());
    // Playing from the list tells the host nothing and posts no records.
    EXPECT_EQ(run.heard, Lines());
    EXPECT_EQ(site.TakeRecords(), Lines());
}

TEST_F(Launcher, AnUpdateFoundLaterInTheRunThatCanNotBeHadLeavesTheLastGoodContentToPlay) {
    // Gives false if the game is not up after a second. On true it has gone back to the list,
    // ready for another call.
    const auto openTheGame = [&] {
        Scenes::Find(TestSite::ENTRY)->Get<Button>()->onClick();
        run.Wait(1);
        if (!Scenes::Find("BtnGameEnd"))
            return false;
        run.Tap("BtnBack");
        run.Wait(0.2f);
        return true;
    };
    ASSERT_TRUE(openTheGame());
    EXPECT_EQ(site.packageRequests, 1);

    // The server now lists a newer archive of the label, which can't be fetched.
    site.fault = Fault::CatalogUpdated;
    EXPECT_TRUE(openTheGame());
    EXPECT_TRUE(log.Has("the last good one is used"));
    EXPECT_FALSE(log.Has("FailedGameDownload"));

    // The old archive was kept, so going back to it downloads nothing.
    site.fault = Fault::None;
    EXPECT_TRUE(openTheGame());
    EXPECT_EQ(site.packageRequests, 1);
    EXPECT_EQ(Scenes::ActiveName(), "StartScene");
}

TEST_F(Launcher, TheBackButtonLeavesAFinishedGame) {
    run.Tap(TestSite::ENTRY);
    ASSERT_TRUE(run.Until([] { return Scenes::FindComponent<Dev::BaseGameFramework>().IsSet(); }));
    // Ends the game directly, without playing it, so that the ending screen is up when the back
    // button is tapped.
    Scenes::FindComponent<Dev::BaseGameFramework>()->ShowEnding(true);
    run.Wait(1);
    run.Tap("BtnBack");
    run.Wait(0.2f);
    EXPECT_EQ(Scenes::ActiveName(), "StartScene") << "the ending screen lies over the back button";
}

TEST_F(Launcher, AGameWithoutContentLeavesTheListAsItWas) {
    const Ref<SceneObject> overlay = Scenes::Find("Canvas_Overlay");
    const Ref<GameStartMgr> button = Scenes::Find("Toycar_Run")->Get<GameStartMgr>();
    button->GoToScene();
    // Progress is told by hand, so the text can be checked without a download: 0.425 shows as
    // 42.50% below the name.
    button->ProgressedGameDownload(0.425f);
    EXPECT_TRUE(overlay->Child(0)->IsActive());
    EXPECT_EQ(overlay->Child(1)->Get<Text>()->text, "Toycar_Run\n42.50%");

    run.Wait(1);
    EXPECT_TRUE(log.Has("Error There is no adressable key"));
    // Both parts of the overlay have to be hidden after the failure, or they would stay over the
    // list.
    EXPECT_FALSE(overlay->Child(0)->IsActive() || overlay->Child(1)->IsActive());
    EXPECT_EQ(Scenes::ActiveName(), "StartScene");

    // Another entry still opens and comes back, so the failure has left the list working.
    Scenes::Find("Lettering")->Get<Button>()->onClick();
    run.Wait(0.1f);
    EXPECT_EQ(Scenes::ActiveName(), "TestLettering");
    run.Tap("BtnBack");
    run.Wait(0.1f);
    EXPECT_EQ(Scenes::ActiveName(), "StartScene");
}

TEST_F(Launcher, TheTestPanelPlaysAndFreezesStatesByButtonName) {
    const Ref<SceneObject> panel = SceneObject::Create("panel");
    // The button and its label are in place before TestAniUI is added. The button's name serves
    // twice: it becomes the label's text and picks the state to play.
    const Ref<Button> button = SceneObject::Create("wave", SceneObject::Create("PlayBtnCanvas", panel))->Add<Button>();
    const Ref<Text> label = SceneObject::Create("Text", button->Owner())->Add<Text>();
    const Ref<TestAniUI> ui = panel->Add<TestAniUI>();
    ui->PlayerAnimator = SceneObject::Create("actor")->Add<Animator>();
    ui->PlayerAnimator->states.Add({.name = "wave"});
    run.Wait(0.1f);
    EXPECT_EQ(label->text, "wave");

    button->onClick();
    run.Wait(0.5f);
    EXPECT_NEAR(ui->PlayerAnimator->NormalizedTime(), 0.5f, 0.05f);
    ui->OnClickStopBtn();
    // Stopping sets the state back to its start and holds it there: half a second later it is
    // still at 0, where a playing state would have moved on.
    run.Wait(0.5f);
    EXPECT_TRUE(ui->PlayerAnimator->IsInState("wave"));
    EXPECT_EQ(ui->PlayerAnimator->NormalizedTime(), 0);
}

/// The frames that ran: over a rest the clock counts those that it let pass too.
int ranFrames = 0;
// The hook counts through all tests and the counter is never set back, so Rests compares two
// readings instead of using the value itself.
const FrameHook countFrames(Phase::Late, [] { ++ranFrames; });

/// The launcher in a window of the offscreen driver, as the desktop host shows it.
class LauncherInAWindow : public Launcher {
protected:
    // The base with its run is built before this body and SetUp comes after it, so the window is
    // open when the launcher opens. The old driver is copied, because setenv may spoil the pointer
    // that getenv gave.
    LauncherInAWindow() {
        const char* driver = getenv("SDL_VIDEODRIVER");
        m_driver = driver ? driver : "";
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Display::OpenWindow("test");
    }
    ~LauncherInAWindow() override {
        // The members of the base are destroyed after this body, so the window closes while run
        // still lives.
        Display::Close();
        m_driver.empty() ? unsetenv("SDL_VIDEODRIVER") : setenv("SDL_VIDEODRIVER", m_driver.c_str(), 1);
    }

    /// Whether, within two seconds of turns, ten turns in a row run no frame.
    bool Rests() {
        // A frame sets the count back to 0: nine still turns, a frame and ten more still turns
        // make 20 turns in all. Turn is used because it can pass without running a frame.
        int still = 0;
        for (int turn = 0; turn < 120 && still < 10; ++turn) {
            const int frame = ranFrames;
            run.library.Turn();
            still = ranFrames == frame ? still + 1 : 0;
        }
        return still == 10;
    }

private:
    // Empty if the variable was not set, in which case the destructor removes it.
    std::string m_driver;
};

TEST_F(LauncherInAWindow, RestsAgainAfterAGameWhoseSoundsOutliveIt) {
    // Shows that the list rests before a game has run, so a failure after the game is the game's
    // doing.
    EXPECT_TRUE(Rests());
    run.Tap(TestSite::ENTRY);
    ASSERT_TRUE(run.Until([] { return Scenes::Find("BtnGameEnd").IsSet(); }));
    run.Wait(1);
    run.Tap("BtnBack");
    ASSERT_TRUE(run.Until([] { return Scenes::ActiveName() == "StartScene"; }));
    // The pool of the game's sounds stays for the next game, and looks at its sources in every frame.
    ASSERT_TRUE(Scenes::FindComponent<AudioSourceContainer>());
    EXPECT_TRUE(Rests());
    EXPECT_EQ(log.Errors(), Lines());
}

// An unknown entry is refused at once with an exception, while an unknown label is looked for in
// the catalogue and told to the host some frames later.
TEST(LaunchWithoutTheList, OpensAnEntryOrALabelAndTellsOfAMissingOne) {
    TestSite site;
    {
        TestRun run(site.Settings());
        EXPECT_THROW(run.library.LaunchEntry("NoSuchGame"), Error);
        run.library.LaunchEntry(TestSite::ENTRY);
        run.Wait(1);
        EXPECT_TRUE(Scenes::Find("BtnGameEnd"));
        EXPECT_EQ(RunSettings::Current().topic, "nuvadel");
    }
    // The first run ended with its block, so the label is launched by a fresh library.
    TestRun run(site.Settings());
    run.library.LaunchLabel({.label = "lb_missing"});
    run.Wait(1);
    EXPECT_EQ(run.heard, Lines{"402 There is no adressable key"});
}

}
}
