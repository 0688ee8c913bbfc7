#pragma once

#include "framework/singleton/persistent_singleton.h"
#include "framework/sound/source_queue.h"

namespace Quorbel::Kapo::BubbleTap {

/// The effect player of the bubble game and some body games. It has sources of its own, and no mixer.
class SoundManager : public PersistentSingleton<SoundManager> {
public:
    static inline PerRun<Ref<SceneObject>> soundObj;
    CONTENT_FIELDS(SoundManager)

    void PlaySound(Ref<SoundClip> clip, float volume = 1) { StartRoutine(PlaySoundOnce(clip, volume)); }
    /// Lasts a frame longer than the sound.
    Routine PlaySoundOnce(Ref<SoundClip> clip, float volume = 1) { return CorPlay(clip, volume, false); }
    /// Loops until `PauseSound`.
    void PlaySoundLoop(Ref<SoundClip> clip, float volume = 1) { StartRoutine(PlaySound2(clip, volume)); }
    Routine PlaySound2(Ref<SoundClip> clip, float volume = 1) { return CorPlay(clip, volume, true); }

    /// Ends every sound of this player for good.
    void PauseSound() { StartRoutine(PauseSoundEnum()); }
    Routine PauseSoundEnum();

    Ref<SoundSource> PopFromPool() { return audiosPool.Pop(*soundObj); }
    void PushToPool(Ref<SoundSource> audioSource) { audiosPool.Push(audioSource); }

protected:
    void OnCreate() override { soundObj = Owner(); }

private:
    Routine CorPlay(Ref<SoundClip> clip, float volume, bool loop);

    SourceQueue audiosPool;
};

}
