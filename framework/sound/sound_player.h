#pragma once

#include "framework/singleton/persistent_singleton.h"
#include "framework/sound/audio_source_container.h"
#include "framework/sound/sound_setting.h"

namespace Quorbel {

class ClipLists;
class LocSoundData;

/// Effects, voices and music for every game. Volumes run from 0 to 1, and absent clips and sources are ignored.
/// A returned source belongs to the pool: it is the caller's only until its sound has ended.
///
///     SoundPlayer::Instance()->Play(m_soundData->GetSFXClip("right"), 1);
///     SoundPlayer::Instance()->PlaySFX(m_soundData, "right");
class SoundPlayer : public PersistentSingleton<SoundPlayer> {
public:
    static constexpr const char* MASTER_GROUP = "Master";
    static constexpr const char* BGM_GROUP = "BGM";
    static constexpr const char* SFX_GROUP = "SFX";
    static constexpr const char* MIXER_PATH = "Common/SoundMixer";

    Ref<SoundMixer> m_audioMixer;
    Ref<AudioSourceContainer> m_audioSourceContainer;
    CONTENT_FIELDS(SoundPlayer, m_audioSourceContainer)

    Ref<SoundSource> Play(Ref<SoundClip> playClip, float volume = 1) { return Play(playClip, false, volume); }
    Ref<SoundSource> Play(Ref<SoundClip> playClip, bool loop, float volume);
    /// An effect, a line in the device's language, or the music, by its name in a game's data. Without the data, or
    /// with a name that it lacks, nothing plays.
    Ref<SoundSource> PlaySFX(const Ref<ClipLists>& data, const std::string& name, float volume = 1);
    Ref<SoundSource> PlayVoice(const Ref<LocSoundData>& data, const std::string& name, float volume = 1);
    void PlayBGM(const Ref<ClipLists>& data, const std::string& name, float volume = 1);
    /// Plays through the effect group, and leaves that group at `mixerDb` decibels.
    Ref<SoundSource> PlayWithMixer(Ref<SoundClip> playClip, float mixerDb, float volume = 1);
    /// Plays, and lasts as long as the sound.
    Routine PlayAsync(Ref<SoundClip> playClip, float volume = 1);
    /// Lasts as long as the source plays.
    Routine PlayAsync(Ref<SoundSource> asyncSource);

    void Pause(Ref<SoundSource> source);
    /// The source goes back to the pool at its next pass.
    void Stop(Ref<SoundSource> source);
    /// These four take in the music too; the last two go by clips whose name contains the text.
    void PauseAll();
    void StopAll();
    void PauseSFX(const std::string& SFXName);
    void StopSFX(const std::string& SFXName);

    /// Loops the clip from its beginning, in place of the music before.
    void PlayBGM(Ref<SoundClip> playClip, float volume = 1);
    void ResumeBGM();
    void PauseBGM();
    /// The clip stays, so `ResumeBGM` starts it over.
    void StopBGM();
    void FadeBGM(float startVolume, float endVolume, float duration);
    /// Absent until the first `PlayBGM` or `FadeBGM`.
    Ref<SoundSource> bgmAudioSource() const { return m_bgmAudioSource; }

    void OnChangeMasterVol(float volume) { SetMixerGroupVolume(MASTER_GROUP, volume); }
    void OnChangeBGMVol(float volume) { SetMixerGroupVolume(BGM_GROUP, volume); }
    void OnChangeSFXVol(float volume) { SetMixerGroupVolume(SFX_GROUP, volume); }
    /// In decibels. Throws for an unknown group.
    void SetMixerGroupVolume(const std::string& groupName, float volume);

protected:
    void OnCreate() override;

private:
    Ref<SoundSource> TakeSource(Ref<SoundClip> clip, bool loop, float volume);
    Ref<SoundSource> MusicSource();
    List<Ref<SoundSource>> SourcesInUse(const std::string& namePart) const;
    Routine CorFade(float startVolume, float endVolume, float duration);

    Map<std::string, Ref<MixerGroup>> m_diMixerGroups;
    Ref<SoundSource> m_bgmAudioSource;
    RoutineHandle fadeCoroutine;
};

}
