/*
 * Tests the audio manager of the taco game against a small bank of tone clips, half a second or a
 * second long. The fixture starts an engine, gives a taco game manager its sound data and takes
 * the shared audio manager, which finds clips by name through that game. The tests then request
 * sounds, step the engine frame by frame and read which sources play. Sixty frames make one
 * second, so frame counts stand for clip lengths.
 */
#include "games/cooking/taco/audio_mgr.h"
#include "games/cooking/taco/taco_flow.h"

#include "engine/core/frame.h"
#include "tests/support/paths.h"
#include "tests/support/test_clips.h"

#include <gtest/gtest.h>

#include <set>

namespace Quorbel::Cooking {
namespace {

class TacoAudio : public testing::Test {
protected:
    TacoAudio() {
        const Ref<TacoGameData> data = Make<TacoGameData>();
        data->m_soundData = Make<SoundData>();
        data->m_soundData->m_lstSFX = {ToneClip("chop", 1), ToneClip("pop", 0.5f), ToneClip("bgm", 0.5f)};
        data->m_locSoundData = Make<LocSoundData>();
        data->m_locSoundData->m_lstEN = {ToneClip("hello", 1), ToneClip("again", 0.5f), ToneClip("bye", 0.5f)};
        game = SceneObject::Create("Taco")->Add<TacoBaseGameManager>();
        game->m_GameData = data;
        audio = AudioMgr::Instance();
    }

    void Frames(int count) {
        for (int index = 0; index < count; ++index)
            Engine::Step();
    }
    List<Ref<SoundSource>> Playing(const std::string& clip) const {
        return audio->effectSources.Where(
            [&](const Ref<SoundSource>& source) { return source->IsPlaying() && source->Clip()->name == clip; });
    }
    std::string Voice() const {
        return audio->voiceSource && audio->voiceSource->IsPlaying() ? audio->voiceSource->Clip()->name : "";
    }

    // Built in this order and torn down in reverse: the log is there before the engine starts, and
    // the engine runs before the constructor's body makes any object and until both references are
    // gone.
    LogCapture log;
    Engine engine{{.width = 320, .height = 240, .builtinPath = Testing::BuildDir() + "/builtin.zip"}};
    Ref<TacoBaseGameManager> game;
    Ref<AudioMgr> audio;
};

TEST_F(TacoAudio, EffectsTakeAFreeSourceAndThePoolGrowsOnlyWhenAllPlay) {
    audio->PlayEffect("chop");
    audio->PlayEffect("chop", true);
    ASSERT_EQ(audio->effectSources.Count(), 2);
    EXPECT_FALSE(audio->effectSources[0]->loop);
    EXPECT_TRUE(audio->effectSources[1]->loop);
    Frames(10);
    audio->PlayEffect("pop");
    EXPECT_EQ(audio->effectSources.Count(), 3);
    EXPECT_EQ(audio->effectSources[2]->volume, AudioMgr::effectVolume);

    // The first is free once its second has passed; the loop and the pop go on.
    Frames(55);
    // 65 frames have passed since the first chop, which needed 60, so source 0 is taken again and
    // the count stays at 3.
    audio->PlayEffect("pop");
    EXPECT_EQ(audio->effectSources.Count(), 3);
    EXPECT_EQ(audio->effectSources[0]->Clip()->name, "pop");

    // Only the first of a name is stopped, and is free again.
    audio->StopEffect("chop");
    EXPECT_FALSE(audio->effectSources[1]->Clip());
    // Source 1 is free and comes first, so this chop takes it and the next goes to source 2. The
    // stop by name then ends source 1 alone, and the stop by clip ends the other.
    audio->PlayEffect(std::string("chop"));
    audio->PlayEffect("chop");
    audio->StopEffect("chop");
    EXPECT_EQ(Playing("chop"), List<Ref<SoundSource>>{audio->effectSources[2]});
    audio->StopEffect(audio->effectSources[2]->Clip());
    EXPECT_TRUE(Playing("chop").Empty());

    // By kind, the name of the kind.
    audio->PlayEffect("bgm");
    audio->StopEffect(SoundType::bgm);
    EXPECT_TRUE(Playing("bgm").Empty());
}

TEST_F(TacoAudio, AnUpdatingEffectIsDroppedUntilItsClipHasPlayedWhole) {
    int starts = 0, restarts = 0;
    for (int frame = 0; frame < 120; ++frame) {
        audio->PlayUpdatingEffect("chop");
        // Read before the step, a time of zero marks a clip started by this frame's request; one
        // already under way has moved on.
        starts += Playing("chop").CountIf([](const Ref<SoundSource>& source) { return source->Time() == 0; });
        Engine::Step();
    }
    EXPECT_EQ(starts, 2); // back to back, at frames 0 and 60, on the source that the first has freed
    EXPECT_EQ(audio->effectSources.Count(), 1);

    // The other form starts the wait again at each request, and plays each time.
    for (int frame = 0; frame < 30; ++frame) {
        audio->PlayUpdatingEffectAndStop("pop");
        restarts += Playing("pop").CountIf([](const Ref<SoundSource>& source) { return source->Time() == 0; });
        Engine::Step();
    }
    EXPECT_EQ(restarts, 30);

    // Forgetting the wait lets the next request through at once; a missing clip waits for nothing.
    audio->PlayUpdatingEffect("chop");
    audio->SetGetUpdatingEffectCorNull();
    audio->PlayUpdatingEffect("chop");
    EXPECT_EQ(Playing("chop").Count(), 2);
    // Without this the second chop's wait would still be running, and the check below would fail.
    audio->SetGetUpdatingEffectCorNull();
    audio->PlayUpdatingEffect("missing");
    EXPECT_FALSE(audio->GetUpdatingEffectCor.IsRunning());
}

TEST_F(TacoAudio, OneVoiceLineAtATime) {
    audio->PlayVoice("hello");
    Frames(5);
    EXPECT_EQ(Voice(), "hello");
    EXPECT_EQ(audio->voiceSource->volume, AudioMgr::voiceVolume);
    audio->PlayVoice("again", true);
    EXPECT_EQ(Voice(), "again");
    EXPECT_FALSE(audio->voiceSource->loop);
    EXPECT_TRUE(audio->IsSameClip(audio->voiceSource->Clip()));

    // A list waits for each line's end.
    audio->PlayVoiceList({"hello", "bye"});
    // The first line lasts 60 frames: at 59 it still sounds, at 61 the second has begun, and 40
    // more outlast that one's 30.
    Frames(59);
    EXPECT_EQ(Voice(), "hello");
    Frames(2);
    EXPECT_EQ(Voice(), "bye");
    Frames(40);
    EXPECT_EQ(Voice(), "");

    audio->PlayVoice("hello");
    audio->DeleteVoice("bye");
    EXPECT_EQ(Voice(), "hello");
    audio->DeleteVoice("hello");
    EXPECT_FALSE(audio->voiceSource->Clip());
    EXPECT_FALSE(audio->IsVoicePlaying());
}

TEST_F(TacoAudio, RandomFormsShuffleTheCallersListAndTakeItsFirst) {
    List<std::string> none;
    audio->PlayRandomVoice(none);
    audio->PlayRandomEffect(none);
    EXPECT_FALSE(audio->voiceSource);
    EXPECT_TRUE(audio->effectSources.Empty());
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"audioNames count is zero", "audioNames count is zero"}));

    std::set<std::string> firsts;
    // With an even shuffle, thirty rounds miss one of the three names about once in sixty thousand
    // runs.
    for (int round = 0; round < 30; ++round) {
        List<std::string> names{"hello", "again", "bye"};
        audio->PlayRandomVoice(names);
        EXPECT_EQ(Voice(), names[0]);
        firsts.insert(names[0]);
    }
    EXPECT_EQ(firsts.size(), 3);

    List<std::string> lines{"again", "bye"};
    bool ended = false;
    // The lambda captures nothing: a coroutine's captures live in the closure, here a temporary
    // gone before the routine resumes. Parameters are kept in its frame, and the two references
    // point at locals of the test.
    game->StartRoutine([](Ref<AudioMgr> audio, List<std::string>& lines, bool& ended) -> Routine {
        co_await audio->PlayRandomVoiceAwait(lines);
        ended = true;
    }(audio, lines, ended));
    // Both lines last 30 frames, so the bounds of 29 and 32 hold whichever is drawn.
    Frames(29);
    EXPECT_FALSE(ended);
    Frames(3);
    EXPECT_TRUE(ended);
}

TEST_F(TacoAudio, WithoutATacoNothingIsFound) {
    game->Owner()->DestroyNow();
    audio->PlayEffect("chop");
    audio->PlayVoice("hello");
    // A source is made even though no clip is found, so index 0 exists but stays silent.
    EXPECT_FALSE(audio->effectSources[0]->IsPlaying());
    EXPECT_FALSE(audio->IsVoicePlaying());
    EXPECT_TRUE(log.Has("[AudioMgr] No taco game to find the effect chop"));
    EXPECT_TRUE(log.Has("[AudioMgr] No taco game to find the voice hello"));
}

}
}
