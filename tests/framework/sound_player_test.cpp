/*
 * Plays short tones through the pooled sound player, an older manager and the bubble game's
 * manager, and checks which source plays what and for how long. The sources are children of their
 * player, so the tests count or compare them there. Stepping the engine moves the sounds on by 60
 * frames a second. Some sources become free again only after a frame, so the number of steps
 * between two plays matters.
 */
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "framework/sound/bubble_tap_sound_manager.h"
#include "framework/sound/loc_sound_data.h"
#include "framework/sound/qb_sound_manager.h"
#include "framework/sound/sound_data.h"
#include "framework/sound/sound_player.h"
#include "tests/support/paths.h"
#include "tests/support/test_clips.h"
#include "tests/support/test_content.h"

#include <gtest/gtest.h>

namespace Quorbel {
namespace {

// The order of the members counts: the engine is given a path inside the folder, and the clips are
// made after the engine.
struct Sounds : testing::Test {
    Testing::TempDir folder;
    Engine engine{{.builtinPath = folder / "builtin.zip"}};
    LogCapture log;
    Ref<SoundClip> pop = ToneClip("pop", 0.5f), tune = ToneClip("my_bgm", 2);

    Sounds() {
        const Ref<SoundMixer> mixer = Make<SoundMixer>();
        // The inner call runs first, so that SFX becomes a child of Master. The last argument is
        // the name under which a group's level is set and read.
        mixer->AddGroup("SFX", mixer->AddGroup("Master", {}, "MasterVolume"), "SFXVolume");
        // The engine was given this path before the file existed, so the archive has to be written
        // here, before a test loads from it.
        Files::Write(folder / "builtin.zip", Testing::ArchiveOf({{"Common/SoundMixer", mixer},
                                                                 {"Sounds/button", ToneClip("button")},
                                                                 {"Sounds/hello", ToneClip("plain")},
                                                                 {"Sounds/res-en/hello", ToneClip("english")}}));
    }

    // Comparing with an empty list prints the unexpected errors when it fails.
    void TearDown() override { EXPECT_EQ(log.Errors(), std::vector<std::string>{}); }

    static int Playing(const Ref<Component>& player) {
        return player->GetAllInChildren<SoundSource>().CountIf([](const auto& source) { return source->IsPlaying(); });
    }
};

TEST_F(Sounds, ThePoolLendsASourceAgainOnlyAfterAPassFindsItIdle) {
    const Ref<SoundPlayer> player = SoundPlayer::Instance();
    EXPECT_FALSE(player->Play({}, 1));
    const Ref<SoundSource> first = player->Play(pop, 1), paused = player->Play(pop, 1),
                           looping = player->Play(pop, true, 1);
    player->Stop(first);
    player->Pause(paused);
    // The first source was stopped but no frame has passed, so it is not lent yet and a fourth is
    // made.
    const Ref<SoundSource> fourth = player->Play(pop, 1);
    EXPECT_EQ(player->GetAllInChildren<SoundSource>().Count(), 4);

    // One second outlasts the 0.5 s clip. The pool now has the first and the fourth to lend. The
    // paused one and the looping one stay taken.
    Engine::StepSeconds(1);
    EXPECT_FALSE(fourth->Clip());
    EXPECT_EQ(player->Play(pop, 1), first);
    EXPECT_EQ(player->Play(pop, 1), fourth);
    EXPECT_TRUE(looping->IsPlaying());
}

TEST_F(Sounds, TheMusicSourceIsNeverLentToAnEffect) {
    const Ref<SoundPlayer> player = SoundPlayer::Instance();
    // Four ways to leave the music source silent. If the pool then lent it to an effect, the music
    // played next would replace that effect's clip.
    const std::function<void()> ways[] = {[&] { player->FadeBGM(0, 1, 0); }, [&] { player->StopAll(); },
                                          [&] { player->StopSFX("bgm"); }, [&] { player->PlayBGM({}, 1); }};
    for (const auto& silenceMusic : ways) {
        silenceMusic();
        // Gives the pool the frames it needs to collect idle sources.
        Engine::Step(2);
        EXPECT_FALSE(player->bgmAudioSource()->IsPlaying());
        const Ref<SoundSource> effect = player->Play(pop, 1);
        player->PlayBGM(tune, 1);
        EXPECT_EQ(effect->Clip(), pop);
    }
}

TEST_F(Sounds, AGameSoundPlaysByItsNameInTheData) {
    const Ref<SoundPlayer> player = SoundPlayer::Instance();
    const Ref<SoundData> data = Make<SoundData>();
    data->m_lstSFX.Add(pop);
    data->m_lstBGM.Add(tune);
    const Ref<LocSoundData> voices = Make<LocSoundData>();
    const Ref<SoundClip> line = ToneClip("hello");
    voices->m_lstEN.Add(line);

    EXPECT_EQ(player->PlaySFX(data, "pop")->Clip(), pop);
    EXPECT_EQ(player->PlayVoice(voices, "hello")->Clip(), line);
    player->PlayBGM(data, "my_bgm");
    EXPECT_EQ(player->bgmAudioSource()->Clip(), tune);
    EXPECT_FALSE(player->PlaySFX(data, "missing"));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"[Exception] Not find clip in list:missing"});
    log.Clear();
    // Without data there is no sound and no error either, or TearDown would fail.
    EXPECT_FALSE(player->PlaySFX(nullptr, "pop"));
    EXPECT_FALSE(player->PlayVoice(nullptr, "hello"));
    player->PlayBGM(Ref<SoundData>(), "my_bgm");
    EXPECT_FALSE(player->bgmAudioSource()->IsPlaying());
    // The effect and the voice from above are still playing. The music was stopped by the call
    // without data.
    EXPECT_EQ(Playing(player), 2);
}

TEST_F(Sounds, MusicPausesResumesAndFades) {
    const Ref<SoundPlayer> player = SoundPlayer::Instance();
    player->PlayBGM(tune, 1);
    const Ref<SoundSource> music = player->bgmAudioSource();
    Engine::Step(30);
    player->PauseAll();
    Engine::Step(30);
    player->ResumeBGM();
    // The 30 frames before the pause count as 0.5 s, and the 30 during it do not count.
    EXPECT_NEAR(music->Time(), 0.5f, 1e-4);
    player->PauseBGM();
    // Playing the same tune again starts it from the beginning and does not resume it.
    player->PlayBGM(tune, 1);
    EXPECT_EQ(music->Time(), 0);

    player->FadeBGM(0, 1, 10);
    // The second fade replaces the first. Its two seconds are over by the 119th step, and the ten
    // further frames show that the longer fade no longer raises the volume.
    player->FadeBGM(1, 0, 2);
    Engine::Step(118);
    EXPECT_GT(music->volume, 0);
    Engine::Step();
    EXPECT_EQ(music->volume, 0);
    Engine::Step(10);
    EXPECT_EQ(music->volume, 0);
}

TEST_F(Sounds, SettingsAreClampedButAMixerPlayIsNeitherClampedNorKept) {
    const Ref<SoundPlayer> player = SoundPlayer::Instance();
    const Ref<SoundMixer> mixer = player->m_audioMixer;
    // The settings keep levels between -80 and 20.
    SoundSetting::SetMasterVolume(-100);
    EXPECT_EQ(mixer->Level("MasterVolume"), -80);
    SoundSetting::SetSFXVolume(30);
    EXPECT_EQ(mixer->Level("SFXVolume"), 20);
    // The 25 reaches the mixer as it is, above that limit, and the stored setting stays at 20.
    const Ref<SoundSource> source = player->PlayWithMixer(pop, 25, 1);
    EXPECT_EQ(mixer->Level("SFXVolume"), 25);
    EXPECT_EQ(SoundSetting::SFXVolume(), 20);
    EXPECT_EQ(source->group->name, "SFX");
    Engine::StepSeconds(1);
    // The source leaves its mixer group when the sound is over, so its next user does not inherit
    // the group.
    EXPECT_FALSE(source->group);
    EXPECT_THROW(player->SetMixerGroupVolume("Voice", 0), Error);
}

TEST_F(Sounds, AWaitingPlayLastsAsLongAsItsSound) {
    const Ref<SoundPlayer> player = SoundPlayer::Instance();
    EXPECT_FALSE(player->StartRoutine(player->PlayAsync(Ref<SoundClip>(), 1)));
    const RoutineHandle wait = player->StartRoutine(player->PlayAsync(pop, 1));
    // The clip lasts 0.5 s, which is 30 frames. The wait is still on at that point and ends with
    // the next one.
    Engine::Step(30);
    EXPECT_TRUE(wait.IsRunning());
    Engine::Step();
    EXPECT_FALSE(wait.IsRunning());
}

TEST_F(Sounds, TheOlderManagerIgnoresTheVolumeAndSparesTheButton) {
    const Ref<QBSoundManager> manager = QBSoundManager::Instance();
    manager->PlaySound(pop, 0.2f);
    manager->PlaySoundForPuzzle(pop, 0.2f);
    const List<Ref<SoundSource>> sources = SoundPlayer::Instance()->GetAllInChildren<SoundSource>();
    // The first call plays at 0.7 and the second at 1, whatever volume was asked for.
    EXPECT_EQ(sources[0]->volume, 0.7f);
    EXPECT_EQ(sources[1]->volume, 1);

    manager->StartRoutine(manager->PlaySoundOnce(tune, 1));
    // The clip named btn is the one that goes on when all effects are stopped.
    manager->StartRoutine(manager->PlaySoundOnce(ToneClip("btn"), 1));
    manager->PlaySound("Sounds/none", 1);
    manager->StopAllEffectSound();
    Engine::Step(2);
    EXPECT_EQ(Playing(manager), 1);
    // The text must match the log exactly. A missing path is not logged as an error.
    EXPECT_TRUE(log.Has("Sounds/none 이(가) 존재하지 않습니다."));
}

TEST_F(Sounds, APathFindsTheEnglishCopyFirst) {
    const Ref<QBSoundManager> manager = QBSoundManager::Instance();
    // There is an English copy of hello, so that one is played. For button there is none, and the
    // plain path is used.
    for (auto [path, name] : {std::pair{"Sounds/hello", "english"}, {"Sounds/button", "button"}}) {
        manager->PlayBGM(path);
        EXPECT_EQ(manager->GetNameBGM(), name);
    }
    Engine::Step();
    EXPECT_EQ(manager->buttonClip->Length(), 1);
}

TEST_F(Sounds, ASlotReplayedIsNotCutShortByItsFirstPlay) {
    const Ref<QBSoundManager> manager = QBSoundManager::Instance();
    const Ref<SoundSource> slot = manager->PlaySoundAndReturn(pop, 1);
    Engine::Step(20);
    // The second play starts at frame 20 and lasts until 50. The first would have ended at 30, so
    // at 40 the slot must still be playing, and at 60 it is free for the tune.
    EXPECT_EQ(manager->PlaySoundAndReturn(pop, 1), slot);
    EXPECT_NE(manager->TryPlaySound(pop, 1, true), slot);
    Engine::Step(20);
    EXPECT_TRUE(slot->IsPlaying());
    Engine::Step(20);
    EXPECT_EQ(manager->PlaySoundAndReturn(tune, 1), slot);
}

TEST_F(Sounds, TheOlderManagersMusicAndLoopsGoByName) {
    const Ref<QBSoundManager> manager = QBSoundManager::Instance();
    EXPECT_EQ(manager->GetNameBGM(), "");
    manager->PlayBGM(tune);
    manager->PauseBGM();
    // A clip of the same name counts as the same music, so it neither starts nor ends the pause.
    manager->PlayBGM(ToneClip("my_bgm"));
    EXPECT_EQ(Playing(manager), 0);
    manager->PlayBGM(pop);
    EXPECT_EQ(manager->GetNameBGM(), "pop");

    EXPECT_EQ(manager->PlayLoop(tune), "my_bgm");
    manager->PlayLoop(tune);
    manager->StopLoop("never looped");
    // Three seconds outlast both clips, so what is still playing afterwards has to be looping.
    Engine::StepSeconds(3);
    EXPECT_EQ(Playing(manager), 2);
    manager->StopLoop(tune);

    // Taken before the fade, which brings in another source. The old one is at half volume after
    // 30 frames and destroyed by frame 63.
    const Ref<SoundSource> outgoing = manager->AudioBGMPool().front();
    manager->PlayFadeIO("Sounds/button", true);
    Engine::Step(30);
    EXPECT_NEAR(outgoing->volume, 0.5f, 0.02f);
    Engine::Step(33);
    EXPECT_FALSE(outgoing);
    EXPECT_EQ(manager->GetNameBGM(), "button");
    manager->StopAllSound();
    Engine::Step();
    EXPECT_TRUE(manager->GetAllInChildren<SoundSource>().Empty());
}

TEST_F(Sounds, TheBubblePlayerReusesItsSourcesOldestFirst) {
    const auto manager = Kapo::BubbleTap::SoundManager::Instance();
    manager->PlaySoundLoop(pop, 1);
    manager->PlaySound(pop, 1);
    Engine::StepSeconds(1);
    EXPECT_EQ(Playing(manager), 1);
    manager->PauseSound();
    EXPECT_EQ(Playing(manager), 0);
    Engine::Step();

    const List<Ref<SoundSource>> sources = manager->GetAllInChildren<SoundSource>();
    manager->PlaySound(tune, 1);
    manager->PlaySound(pop, 1);
    // The second source has been idle since its clip ended, the first just since the pause, so the
    // second is lent first.
    EXPECT_EQ(sources[1]->Clip(), tune);
    EXPECT_EQ(sources[0]->Clip(), pop);
    // The first source was looping before. The flag has to be reset, or the short sound would
    // repeat.
    EXPECT_FALSE(sources[0]->loop);
}

}
}
