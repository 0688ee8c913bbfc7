// The playthrough runner and its hands, on the template game.

#include "engine/json/json.h"
#include "tests/host/child_process.h"
#include "tests/support/paths.h"
#include "tests/support/play/play.h"
#include "tests/support/test_content.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace Quorbel::Testing {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Hands, ATargetThatIsHiddenCoveredOrOffTheScreenFailsTheGesture) {
    Play play("extra:demo");
    const Ref<SceneObject> button = play.Find("BtnGameEnd");
    const Ref<UiRect> rect = button->Get<UiRect>();
    const Vec2 place = rect->AnchoredPosition();

    // The copy goes under the same parent and comes to lie over the button, which is itself still
    // shown and in place.
    const Ref<SceneObject> cover = button->Copy(button->Parent());
    play.Frame();
    EXPECT_FALSE(play.CanTouch(button));
    EXPECT_THAT(ErrorOf([&] { play.Tap(button); }), AllOf(HasSubstr("can't touch"), HasSubstr("covered by")));
    cover->Destroy();

    button->SetActive(false);
    play.Frame();
    EXPECT_THAT(ErrorOf([&] { play.Tap(button); }), HasSubstr("hidden"));

    button->SetActive(true);
    // The shift of 5000 is far more than the default width of 1280, so no part of the button stays
    // in view.
    rect->SetAnchoredPosition(place + Vec2(5000, 0));
    play.Frame();
    EXPECT_FALSE(play.CanTouch(button));
    EXPECT_THAT(ErrorOf([&] { play.Tap(button); }), HasSubstr("off the screen"));
    EXPECT_THAT(ErrorOf([&] { play.Tap(Aim::Share({1.5f, 0.5f})); }), HasSubstr("off the screen"));

    // None of those touches reached the game; one that can does.
    rect->SetAnchoredPosition(place);
    // Eight seconds without an ending show that no earlier tap went through late. The same button
    // then has to end the game, which proves that it was the refusals that held it back.
    play.Wait(8);
    EXPECT_FALSE(play.Ended());
    play.Tap(button);
    EXPECT_TRUE(play.WaitUntil([&] { return play.Ended(); }, 20));
}

// Nine minutes stay under the limit of ten and the next two cross it. The frame that throws has
// already been counted, hence the one above the limit.
TEST(Hands, APlayWithNoEndInTenGameMinutesIsStuck) {
    Play play("extra:demo");
    play.Wait(9 * 60);
    EXPECT_THROW(play.Wait(2 * 60), Stuck);
    EXPECT_EQ(play.Frames(), Play::FRAME_LIMIT + 1);
}

/// The ids of the processes that `parent` has started. Other processes come and go while it reads: one that has gone
/// by the time its line is read is left out.
std::vector<pid_t> ChildrenOf(pid_t parent) {
    std::vector<pid_t> children;
    std::error_code failure;
    // With an error code the iterator reports a failure instead of throwing, and the loop then
    // ends with what it has found so far.
    for (std::filesystem::directory_iterator entries("/proc", failure), end; !failure && entries != end;
         entries.increment(failure)) {
        const auto& entry = *entries;
        const std::string id = entry.path().filename();
        // Only entries of /proc named by digits alone are processes.
        if (!std::ranges::all_of(id, [](char letter) { return std::isdigit(static_cast<unsigned char>(letter)); }))
            continue;
        std::ifstream stat(entry.path() / "stat");
        // A process that has gone leaves this text empty, so no bracket is found and it is passed
        // over.
        std::string text((std::istreambuf_iterator<char>(stat)), {});
        // pid (name) state ppid ...
        if (const size_t close = text.rfind(')'); close != text.npos && close + 2 <= text.size()) {
            // The name may hold spaces and brackets of its own, so the search runs from the end.
            // In "42 (a) b) S 7" the last bracket closes the name, and skipping it and the space
            // leaves "S 7": state S, parent 7.
            std::istringstream rest(text.substr(close + 2));
            char state;
            pid_t parentId = 0;
            if (rest >> state >> parentId && parentId == parent)
                children.push_back(std::stoi(id));
        }
    }
    // The directory comes in no promised order.
    std::ranges::sort(children);
    return children;
}

TEST(Runner, ACrashOrAnEndlessFrameFailsThatPlayAloneAndTellsHowToRepeatIt) {
    const std::string runner = BuildDir() + "/playthrough";
    // `exec` puts the runner in the shell's place, so that `run.Id()` is the runner's own id and
    // its children are the plays. Both output streams are joined, so a line from either can be
    // read below.
    ChildProcess run({"sh", "-c", "exec " + runner + " --draw --seed 7 extra:demo extra:demo extra:demo 2>&1"});

    std::vector<pid_t> plays;
    // Looks every 10 ms and gives up after 30 seconds of waiting. All three plays must be running
    // at once, or there would be nothing to send the signals to.
    for (int waited = 0; plays.size() < 3 && waited < 30'000; waited += 10) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        plays = ChildrenOf(run.Id());
    }
    ASSERT_EQ(plays.size(), 3u);
    kill(plays[0], SIGKILL); // ends it as a crash would, with no core file left
    kill(plays[1], SIGALRM); // as the runner's own alarm does when a frame does not end

    std::vector<Json> results;
    std::vector<std::string> repeats, lines;
    // An empty line ends the reading, so the last line kept must be the summary.
    for (std::string line; !(line = run.ReadLine()).empty();) {
        lines.push_back(line);
        if (line.starts_with("{"))
            results.push_back(Json::Parse(line));
        else if (line.starts_with("to repeat: "))
            repeats.push_back(line);
    }
    EXPECT_EQ(run.Wait(), 1);
    ASSERT_EQ(results.size(), 3u);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "1 passed, 2 failed");

    std::vector<std::string> failures;
    for (const Json& result : results) {
        if (result["passed"].AsBool()) {
            EXPECT_EQ(result["outcome"].AsText(), "success");
            std::vector<std::string> fields;
            for (const Json::Member& member : result.Members())
                fields.push_back(member.key);
            // Checks the names of the fields and their order, so adding or moving one in the
            // runner's output means changing this list.
            EXPECT_THAT(fields, ElementsAre("name", "passed", "outcome", "frames", "errors", "hash", "step_ms_mean",
                                            "step_ms_max", "draw_ms_mean", "draw_calls_max"));
            EXPECT_GT(result["frames"].AsInteger(), 0);
        } else {
            EXPECT_EQ(result["outcome"].AsText(), "error");
            failures.push_back(result["errors"].Items().front().AsText());
        }
    }
    // The plays may finish in any order, so the failures are sorted before they are compared.
    std::ranges::sort(failures);
    EXPECT_THAT(failures, ElementsAre("an endless frame", "crashed: Killed"));
    // The command spells out the options that were left at their defaults, and names one play
    // rather than three. Both failed plays are the same game with the same seed, so both lines are
    // equal.
    const std::string repeat =
        "to repeat: " + runner + " --seed 7 --size 1280x720 --lang en --rough 0 --draw extra:demo";
    EXPECT_THAT(repeats, ElementsAre(repeat, repeat));
}

TEST(Runner, WritesAPlaysSoundWithItsLevelsAndGivesItsFigures) {
    // The process id keeps test processes that run at the same time out of each other's folders.
    const std::string folder = testing::TempDir() + "quorbel_sounds_" + std::to_string(getpid());
    ChildProcess run({BuildDir() + "/playthrough", "--sounds", folder, "extra:demo"});
    const Json line = Json::Parse(run.ReadLine());
    EXPECT_EQ(run.ReadLine(), "1 passed, 0 failed");
    EXPECT_EQ(run.Wait(), 0);

    // The demo's ending speaks, over no music.
    EXPECT_TRUE(line["passed"].AsBool());
    EXPECT_LT(line["sound_peak_db"].AsNumber(), -1);
    EXPECT_GT(line["sound_peak_db"].AsNumber(), -20);
    EXPECT_EQ(line["clipped_samples"].AsInteger(), 0);
    EXPECT_EQ(line["limited_db"].AsNumber(), 0);
    EXPECT_GT(line["voices_s"].AsNumber(), 1);
    // Null rather than a number, because there was no music under the voice to measure it against.
    EXPECT_TRUE(line["voice_over_music_db"].IsNull());
    // The colon of the play's name becomes an underscore in the file names.
    std::ifstream report(folder + "/extra_demo.txt"), levels(folder + "/extra_demo.levels.txt");
    const std::string text{std::istreambuf_iterator<char>(report), {}};
    EXPECT_THAT(text, AllOf(HasSubstr("clipped samples: 0\n"), HasSubstr("voices over music: never heard together\n"),
                            HasSubstr("\nvoice Ending_")));
    std::string heading;
    std::getline(levels, heading);
    EXPECT_EQ(heading, "seconds voices effects music all limiter");
    EXPECT_GT(std::filesystem::file_size(folder + "/extra_demo.wav"), 48000u);
    // Reached even when an expectation above has failed, since EXPECT checks let the test go on.
    std::filesystem::remove_all(folder);
}

TEST(Runner, SetsFramesHandedOverAsALoopDoesAgainstThemDrawnWhole) {
    // Each frame drawn again is set against itself drawn whole, however the frames are timed: the most pixels that
    // differed in what was drawn again is the same, as the second drawing of a frame with nothing changed draws none.
    const auto differing = [](bool loop) {
        // Where they differ, frame by frame, goes to the error stream, which is let go here.
        ChildProcess run({"sh", "-c",
                          "'" + BuildDir() + "/playthrough' --compare-whole --figures --size 640x360 extra:demo" +
                              (loop ? " --loop" : "") + " 2>/dev/null"});
        const Json line = Json::Parse(run.ReadLine());
        EXPECT_EQ(run.ReadLine(), "1 passed, 0 failed");
        EXPECT_EQ(run.Wait(), 0);
        return line["differing_drawn_max"].AsInteger();
    };
    // Asks only that both ways agree; the count itself need not be zero.
    EXPECT_EQ(differing(true), differing(false));
}

TEST(Runner, ListsThePlaysAndRefusesAnUnknownOne) {
    ChildProcess list({BuildDir() + "/playthrough", "--list"});
    std::vector<std::string> names;
    for (std::string line; !(line = list.ReadLine()).empty();)
        names.push_back(line);
    EXPECT_EQ(list.Wait(), 0);
    EXPECT_THAT(names, testing::Contains("extra:demo"));

    // An unknown name still yields a result line and a summary, and it counts as one failed play.
    // The hint in the message is the one that `PlaySetup::Named` throws.
    ChildProcess unknown({BuildDir() + "/playthrough", "extra:nothing"});
    const Json line = Json::Parse(unknown.ReadLine());
    EXPECT_THAT(line["errors"].Items().front().AsText(), HasSubstr("see --list"));
    EXPECT_EQ(unknown.ReadLine(), "0 passed, 1 failed");
    EXPECT_EQ(unknown.Wait(), 1);
}

}
}
