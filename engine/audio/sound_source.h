#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_mixer.h"
#include "engine/scene/component.h"

#include <vector>

namespace Quorbel {

struct Playback;

/// Plays a clip. Its state and time move with the frames, whatever the time scale and with or without a sound device.
/// Disabling or hiding it stops it, and it ignores `Play` until it is back.
class SoundSource : public EngineComponent {
public:
    float volume = 1; ///< 0 to 1.
    float pitch = 1;  ///< 2 is an octave up and twice as fast; 0 to 3.
    bool loop = false;
    bool mute = false;
    bool playOnEnable = true;
    Ref<MixerGroup> group; ///< Without one, no mixer level applies.

    Ref<SoundClip> Clip() const { return m_clip; }
    /// Stops the clip that was playing, and rewinds.
    void SetClip(Ref<SoundClip> clip);

    /// Goes on from a pause or from a `Seek` made at rest; otherwise starts from the beginning.
    void Play();
    /// Sets the clip and plays it from the beginning.
    void Play(Ref<SoundClip> clip);
    /// Plays another clip once over whatever is playing, at `volumeScale` times the volume. An absent clip is ignored.
    void PlayOnce(Ref<SoundClip> clip, float volumeScale = 1);
    void Pause();
    /// Undoes a pause; does nothing otherwise.
    void Resume();
    /// Rewinds, and ends what `PlayOnce` started too.
    void Stop();

    /// Whether the clip or anything from `PlayOnce` is running.
    bool IsPlaying() const;
    /// Whether a clip of that kind is running and not muted, the clip or one from `PlayOnce`.
    bool IsPlaying(SoundKind kind) const;
    /// Whether one is running in any source.
    static bool AnyPlaying(SoundKind kind);
    /// Whether all that plays is its own clip going round, which a device plays on by itself.
    bool GoesRoundAlone() const;
    /// Seconds into the clip: its whole length once it has finished, 0 after `Stop`.
    float Time() const { return static_cast<float>(m_main.time); }
    void Seek(float seconds);

    /// The frame loop's step: lists what sounds now, where asked, and moves on.
    void Advance(float seconds, std::vector<Playback>* playing);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused, Finished };

    struct Run {
        Ref<SoundClip> clip;
        State state = State::Stopped;
        double time = 0;
        float volumeScale = 1;
        std::uint64_t id = 0;
    };

    void ChangeState(State from, State to);

    Ref<SoundClip> m_clip;
    Run m_main;
    std::vector<Run> m_oneShots;

public:
    CONTENT_FIELDS(SoundSource, m_clip, volume, pitch, loop, mute, playOnEnable, group)
};

}
