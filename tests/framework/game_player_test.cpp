/*
 * Publishes small games to a temporary folder, plays them through GamePlayer and checks what
 * happened from a single list of events. The host and the toy game both write to that list, so it
 * shows their order relative to each other. Play() starts a new engine on the folder, puts the run
 * settings in place, adds the player and lets one second pass. The later tests take the finished
 * game from there and call ShowEnding() themselves to look at cameras, endings and sound.
 */
#include "engine/net/net.h"
#include "engine/render/display.h"
#include "engine/scene/roster.h"
#include "framework/framework.h"
#include "framework/game/ending_screen.h"
#include "framework/sound/sound_player.h"
#include "tests/support/paths.h"
#include "tests/support/test_clips.h"
#include "tests/support/test_content.h"

#include <gmock/gmock.h>

namespace Quorbel::GamePlayerTest {

using namespace Testing;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// What the game did and what its host heard, in order.
PerRun<std::vector<std::string>> events;

// Notes the error's code but not its message. The tests look for the message in the log.
struct Host : GameHost {
    void OnGameLoaded(bool needNextButton) override { events->push_back(Format("loaded {}", needNextButton)); }
    void OnGameError(const std::string&, int code) override { events->push_back(Format("error {}", code)); }
    void OnGameOver() override { events->push_back("over"); }
};

// The published data leaves m_toy null, so GetToy() has an error to log.
struct ToyData : BaseActivityData {
    Ref<SceneObject> m_toy;
    CONTENT_FIELDS(ToyData, m_toy)
    CHECKED_GETTER(GetToy, m_toy, "[Exception] toy is null")
};

// A game whose phases do nothing but write their names, 0.1 s apart.
struct ToyGame : BaseGameFramework {
    bool failsToInit = false;
    CONTENT_FIELDS(ToyGame, failsToInit)

    Weak<ToyData> data;

    // The key comes from the run settings: type toy, topic x and index 3 make toy_x_3. The game
    // keeps just a weak reference, so the data's lifetime is not in its hands.
    Task<> SetAddressableBundle() override { data = co_await LoadGameData<ToyData>(DataKey::ByIndex()); }
    void InitGame() override {
        // By now the host has been told that the game is loaded, so this failure shows up as an
        // error after "loaded".
        if (failsToInit)
            throw Error("no toys today");
        events->push_back("init");
    }
    Routine OnGameIntro() override { return Noting("intro"); }
    Routine OnGameLoop() override { return Noting("loop"); }
    Routine OnGameOutro() override { return Noting("outro"); }
    Routine OnGameEnding() override {
        co_await Noting("ending");
        // Showing the ending is what makes the host hear "over", so that comes after "ending" in
        // the list.
        ShowEnding(true);
    }

    // The phase is taken by value because the routine reads it after a wait, when a caller's
    // temporary string would be gone.
    Routine Noting(std::string phase) {
        co_await Seconds(0.1f);
        events->push_back(phase);
    }
};

Ref<SceneObject> Controller(bool failsToInit = false) {
    auto root = SceneObject::CreateInert("controller");
    // Any place but the origin will do: a test checks that the player puts the game at zero.
    root->SetLocalPosition({5, 5, 0});
    root->Add<ToyGame>()->failsToInit = failsToInit;
    return root;
}

Ref<SceneObject> Ending(const std::string& name) {
    auto root = SceneObject::CreateInert(name);
    root->Add<Canvas>();
    return root;
}

class GamePlaying : public testing::Test {
protected:
    // The published bundle holds a working game, one that throws, and one without a game
    // component, next to data for two keys. The built-in archive holds a game for load way 0 and
    // the three endings with their voices.
    GamePlaying() {
        ContentFolder(folder / "server")
            .Publish("lb_toy", {{"gamecontroller_lb_toy", Controller()},
                                {"gamecontroller_lb_broken", Controller(true)},
                                {"gamecontroller_lb_empty", SceneObject::CreateInert("empty")},
                                {"toy_x_3", Make<ToyData>()},
                                {"talking__3", Make<ToyData>()}});
        Keyed builtIn = {{"Activity/Games/toy/lb_inside", Controller()}};
        for (std::string name : {"Ending_01", "Ending_02", "Ending_fail"}) {
            builtIn["Activity/Ending/" + name] = Ending(name);
            builtIn[EndingScreen::SoundPath(name)] = ToneClip(name, 0.5f, 0.1f, SoundKind::Voice);
        }
        Files::Write(folder / "builtin.zip", ArchiveOf(builtIn));
    }

    Ref<GamePlayer> Play(const std::string& label, const std::string& type = "toy", const std::string& topic = "x",
                         int loadWay = 1) {
        // The old engine goes before the log is cleared, so lines from its shutdown do not count
        // for the new run.
        engine.reset();
        log.Clear();
        // The fixed seed makes the random draws the same in every run.
        engine.emplace(EngineSettings{.seed = 1,
                                      .lockstep = true,
                                      .contentUrl = Net::FileUrl(folder / "server"),
                                      .builtinPath = folder / "builtin.zip"});
        GameHost::Current = &host;
        // The settings have to be complete before the player is added, since it loads by them. The
        // 3 is the index that ends the data keys.
        RunGameSetting::SetGameRunInfo(label, topic, 3);
        RunGameSetting::GameType = type;
        RunGameSetting::GameResourceLoadWay = loadWay;
        auto player = SceneObject::Create("player")->Add<GamePlayer>();
        // The four phases take 0.4 s together, so one second leaves room for loading as well.
        Engine::StepSeconds(1);
        return player;
    }

    LogCapture log;
    TempDir folder;
    Host host;
    // Declared last, so it is destroyed first, while the log, the folder and the host it uses
    // still exist. It starts filled because the constructor needs an engine to build the content.
    std::optional<Engine> engine{std::in_place};
};

TEST_F(GamePlaying, TellsTheHostWhileTheDataLoadsAndThenRunsThePhases) {
    auto player = Play("lb_toy");
    EXPECT_THAT(*events, ElementsAre("loaded true", "init", "intro", "loop", "outro", "ending", "over"));
    EXPECT_TRUE(log.Has("Data Key: toy_x_3"));
    EXPECT_FALSE(Device::Display().rotateToPortrait);

    auto game = player->Game().As<ToyGame>();
    EXPECT_EQ(game->Position(), Vec3::ZERO);
    Weak<ToyData> data = game->data;
    // The toy is null. The getter still returns, and the complaint goes to the log.
    EXPECT_FALSE(data.Lock()->GetToy());
    EXPECT_THAT(log.Errors(), Contains("[Exception] toy is null"));

    // Destroy() takes effect later, so two frames pass before the game and its data are expected
    // to be gone and the display to be back in portrait.
    player->Owner()->Destroy();
    Engine::Step(2);
    EXPECT_FALSE(game || data);
    EXPECT_TRUE(Device::Display().rotateToPortrait);
}

TEST_F(GamePlaying, TheSettingsChooseTheSourceAndTheNextButton) {
    Play("lb_inside", "toy", "x", 0);
    EXPECT_THAT(*events, Contains("over"));
    // With an empty topic the key is talking__3: both underscores stay.
    Play("lb_toy", "talking", "", 2);
    EXPECT_EQ(events->front(), "loaded false");
    EXPECT_THAT(*events, Contains("over"));
}

TEST_F(GamePlaying, AGameThatCannotRunIsError300) {
    // The cases are sorted by how far a game gets. Without a controller, or without a game
    // component on it, the host hears just the error. When the data is missing or InitGame()
    // throws, it has already heard "loaded".
    const struct {
        const char* label;
        const char* topic;
        int loadWay;
        std::vector<std::string> events;
        const char* logged;
    } CASES[] = {
        {"lb_none", "x", 0, {"error 300"}, "Activity/Games/toy/lb_none"},
        {"lb_none", "x", 1, {"error 300"}, "\"gamecontroller_lb_none\""},
        {"lb_empty", "x", 1, {"error 300"}, "[Exception] game framework is null"},
        {"lb_toy", "y", 1, {"loaded true", "error 300"}, "\"toy_y_3\""},
        {"lb_broken", "x", 1, {"loaded true", "error 300"}, "no toys today"},
    };
    // The list starts empty with each new engine, so it needs no clearing between the cases.
    for (const auto& failure : CASES) {
        Play(failure.label, "toy", failure.topic, failure.loadWay);
        EXPECT_EQ(*events, failure.events) << failure.logged;
        EXPECT_TRUE(log.Has(failure.logged)) << failure.logged;
    }
}

TEST_F(GamePlaying, TheEndingIsDrawnAtRandomAndShownByTheRightCamera) {
    auto game = Play("lb_toy")->Game();
    auto main = SceneObject::Create("main")->Add<Camera>();
    main->Owner()->tag = Camera::MAIN_TAG;
    auto special = SceneObject::Create("UICameraCanvas_0")->Add<Camera>();

    std::set<std::string> names;
    RunGameSetting::GameLabel = "lb_nuvadel";
    // If both endings are equally likely, 20 draws miss one of them about twice in a million runs.
    // The set also proves that the failure ending is not drawn for a success.
    for (int round = 0; round < 20; round++) {
        game->ShowEnding(true);
        names.insert(game->ending->name);
    }
    EXPECT_THAT(names, ElementsAre("Ending_01(Clone)", "Ending_02(Clone)"));
    EXPECT_TRUE(game->ending->Get<Canvas>()->camera == main);

    // The rounds above have each told the host that the game is over.
    events->clear();
    RunGameSetting::GameLabel = "lb_nuvadel_b_balloon";
    game->ShowEnding(false);
    EXPECT_EQ(game->ending->name, "Ending_fail(Clone)");
    EXPECT_TRUE(game->ending->Get<Canvas>()->camera == special);
    EXPECT_EQ(game->ending->Get<Canvas>()->sortingLayer, "UI");
    EXPECT_THAT(*events, ElementsAre("over"));
}

TEST_F(GamePlaying, TheFramesOverTheEndingAreDrawnOneAtATimeUntilTheGameHasGone) {
    auto game = Play("lb_toy")->Game();
    EXPECT_THAT(*events, Contains("ending"));
    EXPECT_TRUE(Display::DrawsOneFrameAtATime());
    // The setting belongs to the game: it has to be undone when the game is destroyed.
    game->Owner()->DestroyNow();
    EXPECT_FALSE(Display::DrawsOneFrameAtATime());
}

/// Whether an ending's sound is heard.
bool EndingSpeaks() {
    bool speaks = false;
    Roster<SoundSource>::ForEach([&](SoundSource& source) {
        // A source may have no clip, so that is checked before its name is read.
        speaks = speaks || (source.IsPlaying() && source.Clip() && source.Clip()->name.starts_with("Ending_"));
    });
    return speaks;
}

TEST_F(GamePlaying, TheEndingSpeaksOnceTheGamesLastLineIsOverOrAfterThreeSeconds) {
    auto game = Play("lb_toy")->Game();
    // Play() has already shown an ending, whose voice would be mistaken for the one below.
    SoundPlayer::Instance()->StopAll();
    const auto line = SceneObject::Create("line")->Add<SoundSource>();
    line->Play(ToneClip("last line", 1, 0.1f, SoundKind::Voice));
    Engine::Step(10);
    game->ShowEnding(true);
    // The line lasts 60 frames and 10 have passed. After 45 more it is still speaking at frame 55,
    // and at 65 it is over.
    Engine::Step(45);
    EXPECT_FALSE(EndingSpeaks());
    Engine::Step(10);
    EXPECT_TRUE(EndingSpeaks());

    // Music and effects are not waited for.
    SoundPlayer::Instance()->StopAll();
    line->Play(ToneClip("music", 1, 0.1f, SoundKind::Music));
    game->ShowEnding(false);
    // No step in between: the ending speaks within the call itself.
    EXPECT_TRUE(EndingSpeaks());

    SoundPlayer::Instance()->StopAll();
    // A looping voice does not end, so just the limit can let the ending speak. Three seconds are
    // 180 frames: 175 are too few, 185 are enough.
    line->loop = true;
    line->Play(ToneClip("chatter", 1, 0.1f, SoundKind::Voice));
    game->ShowEnding(true);
    Engine::Step(175);
    EXPECT_FALSE(EndingSpeaks());
    Engine::Step(10);
    EXPECT_TRUE(EndingSpeaks());
}

TEST(DataKeys, JoinTheRunSettingsAndKeepEmptyParts) {
    Engine engine;
    RunGameSetting::GameType = "talking";
    // The topic is still empty and the index has its default of -1, which gives two underscores in
    // a row and then the minus sign.
    EXPECT_EQ(DataKey::ByIndex().Text(), "talking__-1");
    RunGameSetting::GameTopic = "x";
    RunGameSetting::ResKey = "r";
    EXPECT_EQ(DataKey::ByResKey().Text(), "talking_x_r");
    // The topic is set by now, but this key leaves it out. The one below leaves out the game type
    // instead.
    EXPECT_EQ(DataKey::ByType("9pieces").Text(), "talking_9pieces");
    EXPECT_EQ(DataKey::Prefixed("taco_").Text(), "taco_x");
}

}
