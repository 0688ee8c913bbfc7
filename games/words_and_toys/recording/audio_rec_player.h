#pragma once

#include "framework/framework.h"
#include "games/words_and_toys/recording/audio_rec_info.h"

#include <mutex>

namespace Quorbel::Recording {

enum class AudioPlayType { Master, Normal, High, Low, AutoTune };

/// Plays a recorded stretch back, plainly or in another pitch.
class AudioRecPlayer : public Component {
public:
    Ref<SoundSource> m_audioSource;
    CONTENT_FIELDS(AudioRecPlayer, m_audioSource)

    Event<float> onChangPlayPitch; ///< In each frame of playing, always with 0.
    Event<> onStartPlayClip, onEndClip;

    /// Made on first use, and gone with its scene. A player that a scene brings is never this one.
    static Ref<AudioRecPlayer> Instance();
    void ReleaseInstance();

    /// By its built-in path.
    void SetAudioMixer(const std::string& mixerPath);
    void SetAudioMixer(Ref<SoundMixer> mixer);
    /// Goes back to `Master`, so choose a profile after this and before `PlayClip`.
    void SetPlayInfo(const std::optional<AudioPlayInfo>& playInfo);
    void SetPlayProfileFromType(AudioPlayType type);
    /// Plays the stretch once; the clip is let go afterwards.
    void PlayClip();
    Ref<SoundSource> GetAudioSource() const { return m_audioSource; }

protected:
    void OnCreate() override;
    void OnDestroy() override { ReleaseInstance(); }

private:
    Routine CorPlay();

    static inline PerRun<Ref<AudioRecPlayer>> s_instance;
    static inline std::mutex s_syncObj;

    Ref<SoundMixer> m_audioMixer;
    Map<std::string, Ref<MixerGroup>> m_diMixerGroups;
    RoutineHandle m_corPlay;
    float m_playStartTime = 0;
    float m_playEndTime = 0; ///< The length of the stretch.
};

}
