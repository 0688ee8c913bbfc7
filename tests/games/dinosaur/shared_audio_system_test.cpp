/*
 * Steps engine time by hand and checks which sources the audio system lends, when they return to
 * its pool and when listeners fire. The fixture gives each test its own folder, engine, log
 * capture and two tones, of 0.5 and 1 second; Counted ties a play to the two counters that the
 * tests read. The expected counts follow from the step lengths set against those tones, so a
 * change to either means working them out again. An error left in the log fails the test in
 * TearDown.
 */
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "games/dinosaur/shared/dino_audio_system.h"
#include "tests/support/paths.h"
#include "tests/support/test_clips.h"
#include "tests/support/test_content.h"

#include <gtest/gtest.h>

namespace Quorbel::Dev {
namespace {

struct DinoAudio : testing::Test {
    // Declared before the engine, which takes its path from it; destruction runs in reverse, so
    // the engine goes first.
    Testing::TempDir folder;
    Engine engine{{.builtinPath = folder / "builtin.zip"}};
    LogCapture log;
    Ref<SoundClip> shortClip = ToneClip("short", 0.5f), longClip = ToneClip("long", 1);
    int completed = 0, stopped = 0;

    DinoAudio() {
        Files::Write(folder / "builtin.zip", Testing::ArchiveOf({{"Sounds/clean", ToneClip("clean", 0.5f)}}));
    }

    void TearDown() override { EXPECT_EQ(log.Errors(), std::vector<std::string>{}); }

    // The listeners go on after Play has returned, so an end that comes inside Play is not
    // counted.
    Ref<DinoAudioSourceData> Counted(Ref<DinoAudioSourceData> data) {
        return data->SetOnComplete([this](auto) { ++completed; })->SetOnStop([this](auto) { ++stopped; });
    }
    static int Pooled() { return int(DinoAudioSystem::current()->audioSourcePool.size()); }
};

TEST_F(DinoAudio, OverlappingPlaysTakeTwoSourcesAndTheFirstReleasedIsLentFirst) {
    const auto system = DinoAudioSystem::current();
    const auto first = Counted(system->Play(longClip)), second = Counted(system->Play(shortClip));
    EXPECT_NE(first->source, second->source);
    EXPECT_EQ(system->activeDataList.Count(), 2);

    // 1.2 seconds pass both ends, the short tone's at 0.5 and the long one's at 1.
    Engine::StepSeconds(1.2f);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(Pooled(), 2);
    EXPECT_TRUE(system->activeDataList.Empty());
    EXPECT_FALSE(second->source->IsEnabled());

    const auto third = system->Play(shortClip);
    EXPECT_EQ(third->source, second->source) << "the short one ended first";
    EXPECT_EQ(third->id, second->id);
    EXPECT_EQ(DinoAudioSystem::GetData(third->id), third);
    EXPECT_TRUE(third->source->IsEnabled() && !third->source->loop && third->source->volume == 1);
}

TEST_F(DinoAudio, ALoopPlaysUntilStoppedAndAStopAfterTheEndPoolsNothingTwice) {
    const auto system = DinoAudioSystem::current();
    const auto loop = Counted(system->Play(shortClip)->SetLoop(true));
    // Four lengths of the 0.5 second tone, so only a loop can still be playing.
    Engine::StepSeconds(2);
    EXPECT_TRUE(DinoAudioSystem::IsPlaying(loop->id));
    DinoAudioSystem::Stop(loop->id);
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(DinoAudioSystem::IsPlaying(loop->id));
    EXPECT_EQ(Pooled(), 1);

    const auto once = Counted(system->Play(shortClip));
    Engine::StepSeconds(1);
    EXPECT_EQ(completed, 1);
    once->Stop();
    loop->Stop();
    // The stop listener fires even for a play that is already over: one from the first stop, then
    // one for each of the two late ones.
    EXPECT_EQ(stopped, 3);
    EXPECT_EQ(Pooled(), 1) << "a finished play went back to the pool again";
    // If the pool held one source twice, these two plays would share it.
    const auto a = system->Play(longClip), b = system->Play(longClip);
    EXPECT_NE(a->source, b->source);
}

TEST_F(DinoAudio, APausedPlayCompletesOnlyAfterItsResumedEnd) {
    const auto data = Counted(DinoAudioSystem::current()->Play(longClip));
    // Half of the 1 second tone is played before the pause. The 2 paused seconds must not count,
    // so the next steps bring it to 0.8 and then 1.2.
    Engine::StepSeconds(0.5f);
    DinoAudioSystem::PauseAll();
    Engine::StepSeconds(2);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(data->isPlaying());
    DinoAudioSystem::ResumeAll();
    Engine::StepSeconds(0.3f);
    EXPECT_EQ(completed, 0);
    Engine::StepSeconds(0.4f);
    EXPECT_EQ(completed, 1);
}

TEST_F(DinoAudio, AMissingClipCompletesBeforePlayReturns) {
    const auto data = Counted(DinoAudioSystem::current()->Play(std::string("Sounds/none")));
    EXPECT_EQ(completed, 0) << "its listener came after the play";
    EXPECT_TRUE(DinoAudioSystem::current()->activeDataList.Empty());
    EXPECT_FALSE(DinoAudioSystem::IsPlaying(data->id));
    EXPECT_TRUE(DinoAudioSystem::current()->Play(std::string("Sounds/clean"))->isPlaying());
}

TEST_F(DinoAudio, AnInterScenePlayOutlivesTheSceneAndItsSystem) {
    // The former source is kept so that it can be put back at the end; until then any scene name
    // loads.
    const Scenes::Source usual =
        Scenes::SetSource([](const std::string& name) { return SceneObject::CreateInert(name); });
    const auto system = DinoAudioSystem::current();
    system->Play(shortClip);
    const auto lasting = DinoAudioSystem::PlayInterScene(longClip);
    EXPECT_FALSE(system->activeDataList.Contains(lasting));

    Scenes::Load("next");
    Engine::Step(2);
    EXPECT_FALSE(system) << "the system outlived its scene";
    EXPECT_TRUE(lasting->isPlaying());
    ASSERT_TRUE(Scenes::Find("~TempAudio"));
    const auto fresh = DinoAudioSystem::current();
    EXPECT_EQ(fresh->Owner()->name, "Audio System");
    // Pooled asks for the current system at each call, so this is the new system's pool.
    EXPECT_EQ(Pooled(), 0);

    Engine::StepSeconds(1.1f);
    EXPECT_FALSE(Scenes::Find("~TempAudio"));
    Scenes::SetSource(usual);
}

TEST_F(DinoAudio, PausingAnInterScenePlayEndsIt) {
    const auto lasting = DinoAudioSystem::PlayInterScene(longClip);
    lasting->Pause();
    Engine::Step(2);
    EXPECT_FALSE(Scenes::Find("~TempAudio"));
}

}
}
