/*
 * Tests the tree shaking game through simulated touches, from the intro to the ending. Drags bend
 * the crown and trunk taps shake it; a character that falls locks the tree until it has played
 * out. Tests follow this through the game's shared flags: isGameStart is off during the intro and
 * the tap hint, and isShakeTree is off while a character falls. Times are measured by counting
 * frames, sixty to the second. Later tests check sounds, hints and a second launch.
 */
#include "games/words_and_toys/shake_tree/shake_tree_game_framework.h"
#include "games/words_and_toys/shake_tree/shake_tree_game_manager.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

#include <set>

namespace Quorbel::Testing {
namespace {

using namespace Kapo::ShakeTree;
using Dev::ShakeTreeGameFramework;

constexpr const char* GAME = "entry:ShakingTree";

// To be called after each launch and before the first gesture, since the tree ignores touches
// until the intro has ended.
Ref<ShakeTreeGameManager> Started(Play& play) {
    const bool started = play.WaitUntil([] { return *ShakeTreeData::isGameStart; }, 20);
    EXPECT_TRUE(started) << "the intro ends";
    return play.The<ShakeTreeGameManager>();
}

/// Presses on the crown, moves that many world units sideways, and lets go.
void Bend(Play& play, float sideways) {
    // Positive is to the right. The press always begins at the crown's middle, so `sideways` is
    // the whole distance that the finger travels.
    const Vec3 middle = play.Find("crown area")->Position();
    play.Press(Aim::World(middle));
    play.MoveTo(Aim::World(middle + Vec3{sideways, 0, 0}), 0.2f);
    play.Release();
}

void TapTrunk(Play& play) {
    play.Tap(play.Find("trunk area"));
}

/// Until the fallen character has played out, and the tree takes input again.
void WaitForTree(Play& play) {
    // Both flags are needed: isShakeTree returns as the character goes, but after the first fall
    // the tap hint still holds isGameStart off. A failed assertion leaves only this helper, and
    // the test goes on.
    ASSERT_TRUE(play.WaitUntil([] { return *ShakeTreeData::isShakeTree && *ShakeTreeData::isGameStart; }, 20));
}

// Finds the first source that is sounding the named clip, or null. Idle sources may still hold a
// clip, and others none, so both are checked before the name.
Ref<SoundSource> PlayingSource(const std::string& clip) {
    for (const auto& entry : SoundPlayer::Instance()->m_audioSourceContainer->GetAllAudioSoucre()) {
        const auto source = entry.GetAudioSource();
        if (source->IsPlaying() && source->Clip() && source->Clip()->name == clip)
            return source;
    }
    return nullptr;
}

TEST(ShakeTree, OnlyABendDropsACharacterAndTheFirstFallOpensTheTapMode) {
    Play play(GAME);
    const auto manager = Started(play);
    const auto tree = manager->treeDragAnimator;

    // A finger that moves 2 units or less bends nothing, but its release still counts.
    TapTrunk(play);
    // Before the first fall the tap mode is closed, so the trunk does not react.
    EXPECT_FALSE(tree->IsInState("tree_shake"));
    Bend(play, 1.5f);
    EXPECT_TRUE(tree->IsInState("tree_bounce_right"));
    EXPECT_EQ(*ShakeTreeData::treeDragCount, 1);
    Bend(play, -1.8f);
    EXPECT_EQ(*ShakeTreeData::treeDragCount, 2);
    // Two releases are counted and still nothing falls, as neither finger moved more than 2 units.
    EXPECT_EQ(manager->chStep, 0);
    EXPECT_EQ(play.Heard(ShakeTreeData::TREEDOING), 3); // the intro's bounce, and two releases

    // A real bend at last: its release drops the first character, sets the count back to 0 and
    // opens the tap mode.
    Bend(play, -3);
    EXPECT_TRUE(tree->IsInState("tree_bounce_left"));
    EXPECT_EQ(manager->chStep, 1);
    EXPECT_EQ(*ShakeTreeData::treeDragCount, 0);
    EXPECT_TRUE(*DragTree::isTouch);
    EXPECT_EQ(play.Heard(ShakeTreeData::DROPPEDALL), 1);

    // While the character plays out, the tree moves but counts and drops nothing.
    const auto fallen = manager->FallenCharacter();
    // chIndexList gives the characters in the order they fall, and its values are the indexes into
    // willFallenCh.
    const int first = manager->chIndexList[0];
    EXPECT_EQ(fallen, manager->willFallenCh[first]);
    Bend(play, 3);
    Bend(play, 3);
    TapTrunk(play);
    EXPECT_TRUE(tree->IsInState("tree_shake"));
    EXPECT_EQ(play.Heard(ShakeTreeData::TREESWING), 1);
    EXPECT_EQ(*ShakeTreeData::treeDragCount, 0);
    EXPECT_EQ(manager->chStep, 1);
    EXPECT_FALSE(*ShakeTreeData::isShakeTree);

    // Once it has gone, the tap hint shows for 2 s, and the tree ignores the child meanwhile.
    ASSERT_TRUE(play.WaitUntil([&] { return !fallen->IsActive(); }));
    EXPECT_TRUE(*ShakeTreeData::isShakeTree);
    // The hint begins a frame after the character has gone, so the flags are read on both sides of
    // this step.
    play.Frame();
    EXPECT_TRUE(manager->tipTouchObj->IsActive());
    EXPECT_FALSE(*ShakeTreeData::isGameStart);
    const int hintFrom = play.Frames();
    TapTrunk(play);
    EXPECT_EQ(manager->chStep, 1);
    WaitForTree(play);
    EXPECT_NEAR((play.Frames() - hintFrom) / 60.0, 2, 0.1);
    EXPECT_FALSE(manager->tipTouchObj->IsActive());

    // In the tap mode a single tap is enough for the next fall.
    TapTrunk(play);
    EXPECT_EQ(manager->chStep, 2);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(ShakeTree, ATouchThatNeverDragsKeepsTheLastBendsWay) {
    Play play(GAME);
    const auto manager = Started(play);
    Bend(play, -3);
    // One bend is not yet a fall; the release below is the second that counts.
    EXPECT_EQ(*ShakeTreeData::treeDragCount, 1);
    // Down and up again in the next frame: an end with no drag between.
    play.Press(play.Find("crown area"));
    play.Release();
    // The touch had no direction of its own, so the tree swings left, as the last bend did.
    EXPECT_TRUE(manager->treeDragAnimator->IsInState("tree_bounce_left"));
    EXPECT_EQ(manager->chStep, 1);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(ShakeTree, ThreeDifferentCharactersFallAndTheEndingFollowsTheThird) {
    Play play(GAME, {.seed = 5});
    const auto manager = Started(play);
    // A copy, so that the checks below do not depend on what the game does with its own list.
    const List<int> chosen = manager->chIndexList;
    ASSERT_EQ(chosen.Count(), 3);
    // A set drops duplicates, so a size of 3 means three different characters.
    EXPECT_EQ(std::set<int>(chosen.begin(), chosen.end()).size(), 3u);
    // Only the chosen characters show a sign of themselves in the tree beforehand; each sign goes
    // when its character falls.
    for (int index = 0; index < ShakeTreeGameManager::CHARACTER_COUNT; ++index)
        EXPECT_EQ(manager->willFallenChEvidance[index]->IsActiveSelf(), chosen.Contains(index)) << index;

    for (int fall = 0; fall < 3; ++fall) {
        Bend(play, 3);
        Bend(play, -3);
        const int index = chosen[fall];
        EXPECT_FALSE(manager->willFallenChEvidance[index]->IsActiveSelf());
        EXPECT_TRUE(manager->willFallenCh[index]->IsActiveSelf());
        EXPECT_EQ(manager->starParticleObj->LocalPosition(), manager->starParticleObjPosList[index]);

        // The tree stays locked until nine tenths of the fall have played.
        const auto animator = manager->willFallenCh[index]->GetInChildren<Animator>();
        float played = 0;
        while (!*ShakeTreeData::isShakeTree && played < 2) {
            // Read before each frame, so after the loop it holds the last progress seen while the
            // tree was locked. The limit of 2 ends the loop if the lock never opens.
            played = animator->NormalizedTime();
            play.Frame();
        }
        EXPECT_GT(played, 0.9f);
        EXPECT_LT(played, 0.91f);
        EXPECT_FALSE(manager->willFallenCh[index]->IsActiveSelf());
        // Only the first two falls give the tree back; after the third the game heads for its end.
        if (fall < 2) {
            EXPECT_FALSE(*ShakeTreeGameFramework::isGameEnd);
            WaitForTree(play);
        }
    }
    ASSERT_TRUE(play.WaitUntil([] { return *ShakeTreeGameFramework::isGameEnd; }, 1));
    const int over = play.Frames();
    ASSERT_TRUE(play.WaitUntil([&] { return play.Ended(); }, 3));
    // The ending is held for a second between the game's own end flag and the end of the play.
    EXPECT_NEAR((play.Frames() - over) / 60.0, 1, 0.1);
    EXPECT_EQ(play.Ending(), Outcome::Success);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(ShakeTree, ASecondLaunchStartsAfreshWhateverTheFirstLeft) {
    Play play(GAME);
    const auto first = Started(play);
    ASSERT_EQ(play.Finish(), Outcome::Success);
    // The shared flags outlive the scene; leave them as badly as can be.
    ShakeTreeData::isShakeTree = false;
    ShakeTreeData::treeDragCount = 5;
    // Keeps the first launch's instance to compare with, as the second must make its own.
    const auto adapter = ShakeTreeGameFramework::Instance();

    Scenes::Load("Activity");
    // Waits for the old manager to be gone as well as for one to exist; otherwise the search could
    // find the old one.
    ASSERT_TRUE(play.WaitUntil([&] { return !first && !play.All<ShakeTreeGameManager>().Empty(); }));
    EXPECT_NE(ShakeTreeGameFramework::Instance(), adapter);
    EXPECT_FALSE(*ShakeTreeGameFramework::isGameEnd);
    EXPECT_TRUE(*ShakeTreeData::isShakeTree);
    EXPECT_EQ(*ShakeTreeData::treeDragCount, 0);

    const auto manager = Started(play);
    Bend(play, 3);
    Bend(play, -3);
    // Two bends make exactly one fall, so the count of 5 left behind had no effect.
    EXPECT_EQ(manager->chStep, 1);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

struct Cue {
    std::string name;
    float after; ///< Of the fall's animation; 0 at its start.
};

// What one character should sound like: its cues in order, and the sound to be cut off when it
// goes, empty if there is none.
struct Script {
    int character;
    List<Cue> cues;
    std::string paused; ///< The leaving sound that must not outlast the character.
};

TEST(ShakeTree, EachCharacterSoundsAtItsPointOfTheFall) {
    const List<Script> scripts = {
        {0, {{"drop", 0}, {"appearing", 0.4f}, {"rolling", 0.7f}}, ""},
        {1, {{"drop", 0}, {"wingwing", 0.4f}}, ""},
        {2, {{"dotori", 0.17f}, {"squirrel leaving", 0.34f}}, "squirrel leaving"},
        {3, {{"tollivex dropped", 0}, {"tollivex waves", 0.15f}, {"monkey leaving", 0.4f}}, ""},
        {4, {{"worm dropped", 0}, {"worm leaving", 0.4f}}, "worm leaving"},
        {5, {{"spider", 0.2f}, {"spider leaving", 0.55f}}, ""},
        {6, {{"monkey dropped", 0.15f}, {"monkey leaving", 0.55f}}, ""},
    };
    // A play drops three characters, so seven scripts take three plays, starting at 0, 3 and 6.
    for (int from = 0; from < scripts.Count(); from += 3) {
        Play play(GAME);
        const auto manager = Started(play);
        // Replaces the random choice after the start and before the first bend, so the order of
        // the falls is known. In the last play the index stops at 6, so script 6 fills all three
        // places and is checked once.
        manager->chIndexList.Clear();
        for (int i = 0; i < 3; ++i)
            manager->chIndexList.Add(scripts[std::min(from + i, scripts.Count() - 1)].character);

        for (int i = from; i < std::min(from + 3, scripts.Count()); ++i) {
            const Script& script = scripts[i];
            SCOPED_TRACE(script.character);
            Map<std::string, int> heard;
            // Counts from before the fall, because characters share sounds: "drop" has already
            // been heard for character 0 when character 1 falls in the same play.
            for (const Cue& cue : script.cues)
                heard.Set(cue.name, play.Heard(cue.name));
            Bend(play, 3);
            Bend(play, 3);
            const int fell = play.Frames();
            const auto animator = manager->willFallenCh[script.character]->GetInChildren<Animator>();
            // The length of the animation in frames. With 120, a sound first heard 48 frames in
            // gives 0.4.
            const float frames = animator->StateLength() * 60;
            Map<std::string, float> at;
            while (!*ShakeTreeData::isShakeTree) {
                // Looked at before stepping on, so a sound that starts with the fall itself is
                // noted at 0. Only the first hearing is noted.
                for (const Cue& cue : script.cues) {
                    if (!at.Contains(cue.name) && play.Heard(cue.name) > heard[cue.name])
                        at.Set(cue.name, (play.Frames() - fell) / frames);
                }
                play.Frame();
            }
            for (const Cue& cue : script.cues) {
                ASSERT_TRUE(at.Contains(cue.name)) << cue.name;
                EXPECT_NEAR(at[cue.name], cue.after, 0.03f) << cue.name;
                // Exactly one more than before, so a cue that repeats during the fall fails.
                EXPECT_EQ(play.Heard(cue.name), heard[cue.name] + 1) << cue.name;
            }
            if (!script.paused.empty())
                EXPECT_FALSE(PlayingSource(script.paused)) << script.paused;
            WaitForTree(play);
        }
        EXPECT_THAT(play.Errors(), testing::IsEmpty());
    }
}

TEST(ShakeTree, ALeavingSoundThatHasEndedLeavesItsSourceToTheNextSound) {
    Play play(GAME);
    const auto manager = Started(play);
    // Character 3 has a leaving sound that runs out before it goes, which is the case wanted here.
    manager->chIndexList[0] = 3;
    Bend(play, 3);
    Bend(play, 3);
    ASSERT_TRUE(play.WaitUntil([] { return bool(PlayingSource(ShakeTreeData::MONKEYLEAVING)); }));
    // Holds the source itself, not its clip, to recognise it when it is lent again.
    const auto leaving = PlayingSource(ShakeTreeData::MONKEYLEAVING);
    ASSERT_TRUE(play.WaitUntil([&] { return !leaving->IsPlaying(); }));

    // The pool lends that source again, here to a looping sound, before the fox has gone.
    const auto animator = manager->willFallenCh[3]->GetInChildren<Animator>();
    // Late in the fall, but before the nine tenths at which the character goes.
    ASSERT_TRUE(play.WaitUntil([&] { return animator->NormalizedTime() > 0.8f; }));
    const auto clip = ShakeTreeGameFramework::Instance()->m_soundData->GetSFXClip(ShakeTreeData::TREESWING);
    List<Ref<SoundSource>> others;
    Ref<SoundSource> lent;
    // The looping sounds keep their sources busy, so each call must lend another, until the wanted
    // one comes round. The limit of 50 ends the search if it never does.
    while (!lent && others.Count() < 50) {
        const auto source = SoundPlayer::Instance()->Play(clip, true, 1);
        if (source == leaving)
            lent = source;
        else
            others.Add(source);
    }
    ASSERT_EQ(lent, leaving);
    // The extra loops are stopped so that only the borrowed source goes on playing.
    for (const auto& other : others)
        SoundPlayer::Instance()->Stop(other);
    ASSERT_TRUE(play.WaitUntil([] { return *ShakeTreeData::isShakeTree; }));
    // The character's going must not stop a source that has since passed to another sound.
    EXPECT_TRUE(lent->IsPlaying());
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(ShakeTree, TheDragHintComesAfterSevenIdleSecondsAndADragHidesIt) {
    Play play(GAME);
    const auto manager = Started(play);
    const auto hint = manager->tipObj;
    EXPECT_FALSE(hint->IsActive());
    int from = play.Frames();
    ASSERT_TRUE(play.WaitUntil([&] { return hint->IsActive(); }, 12));
    // Counted from the end of the intro, with about a second of slack.
    EXPECT_NEAR((play.Frames() - from) / 60.0, 7, 1.05);
    from = play.Frames();
    ASSERT_TRUE(play.WaitUntil([&] { return !hint->IsActive(); }, 3));
    // Left alone, the hint goes by itself after two seconds.
    EXPECT_NEAR((play.Frames() - from) / 60.0, 2, 0.05);

    ASSERT_TRUE(play.WaitUntil([&] { return hint->IsActive(); }, 12));
    // The press alone hides the hint within a frame, before the finger moves or lifts.
    play.Press(Aim::World(play.Find("crown area")->Position()));
    play.Frame();
    EXPECT_FALSE(hint->IsActive());
    play.Release();
}

TEST(ShakeTree, TheDataAssetNamesWhatItLacks) {
    LogCapture log;
    const auto data = Make<ShakeTreeDataContainer>();
    EXPECT_FALSE(data->GetGameObj());
    EXPECT_FALSE(data->GetSoundData());
    // In the order of the calls above: each getter returns nothing and logs its own error.
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("[Exception] ShakingTree is null"),
                                                   testing::HasSubstr("[Exception] SoundData is null")));
}

}
}
