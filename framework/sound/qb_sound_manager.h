#pragma once

#include "engine/core/per_run.h"
#include "framework/sound/source_queue.h"

namespace Quorbel::Util {

/// One playback slot of `QBSoundManager::TryPlaySound`.
class SoundRuntimeData {
public:
    Ref<SoundSource> source;
    RoutineHandle cor;
    bool isDone = true;

    /// Silences and frees the slot. The caller stops the routine.
    RoutineHandle Stop();
};

/// The older sound service: effects, its own music, and loops by clip name. Paths name built-in resources, and absent
/// clips are ignored.
class QBSoundManager : public Component {
public:
    /// The common button click, from the frame after the first `Instance`.
    Ref<SoundClip> buttonClip;
    CONTENT_FIELDS(QBSoundManager)

    static Ref<QBSoundManager> Instance();

    /// Plays through `SoundPlayer` at 0.7, whatever the volume.
    void PlaySound(Ref<SoundClip> clip, float volume = 1);
    /// Plays through `SoundPlayer` at 1, whatever the volume.
    void PlaySoundForPuzzle(Ref<SoundClip> clip, float volume = 1);
    void PlaySound(const std::string& path, float volume = 1);
    /// These three last a frame longer than the sound.
    Routine PlaySoundOnce(Ref<SoundClip> clip, float volume = 1);
    Routine PlaySoundASync(Ref<SoundClip> clip);
    Routine PlaySoundASync(std::string path);
    /// Forgets what the path loaded, or failed to.
    void UnLoadSound(const std::string& path);
    /// Silences what `PlaySoundOnce` is playing, except a clip named "btn".
    void StopAllEffectSound();
    Ref<SoundSource> PopFromPool() { return audiosPool.Pop(Owner()); }
    void PushToPool(Ref<SoundSource> audio) { audiosPool.Push(audio); }

    /// Plays on a slot, in place of the same clip if that is still sounding.
    Ref<SoundSource> PlaySoundAndReturn(Ref<SoundClip> _clip, float volume = 1);
    Ref<SoundSource> TryPlaySound(Ref<SoundClip> _clip, float volume, bool ignoreClipSame);

    /// Does nothing when the music already has a clip of that name, even a paused one.
    void PlayBGM(Ref<SoundClip> clip);
    void PlayBGM(const std::string& path);
    void PauseBGM();
    void ResumeBGM();
    void StopBGM();
    void StopAllBGM() { StopBGM(); }
    void MuteBGM(bool _flag);
    std::string GetNameBGM() const;
    /// The front one is the current music.
    const std::deque<Ref<SoundSource>>& AudioBGMPool() const { return audioBGMPool; }
    /// Fades the music out and the path's clip in, over one second.
    void PlayFadeIO(const std::string& path, bool isBGM) { StartRoutine(CorSoundFadeInOut(path, isBGM)); }
    Routine CorSoundFadeInOut(std::string path, bool isBGM);

    /// The music and the effects of `PlaySoundOnce`; not the slots, the loops or `SoundPlayer`.
    void StopAllSound();
    /// The music and the idle effect sources; not those that are playing.
    void MuteAllSound(bool isMute);

    /// Gives the clip's name, by which the loop is known. A clip that loops already goes on.
    std::string PlayLoop(Ref<SoundClip> clip);
    void StopLoop(Ref<SoundClip> clip);
    void StopLoop(const std::string& clipName);
    void StopAllLoops();

protected:
    void OnStart() override;

private:
    Ref<SoundClip> RememberedClip(const std::string& path);
    Ref<SoundSource> MusicSource() const;
    Routine CorPlayOnSlot(int slot, Ref<SoundClip> clip, float volume);

    static inline PerRun<Ref<SceneObject>> soundObj;
    static inline PerRun<Ref<QBSoundManager>> instane;

    Map<std::string, Ref<SoundClip>> memorizedClip;
    Map<std::string, Ref<SoundSource>> _loopSourcesByClipName;
    Ref<SceneObject> loopObj;
    std::deque<Ref<SoundSource>> audioBGMPool;
    SourceQueue audiosPool;
    List<Ref<SoundSource>> activateAudioPool;
    List<SoundRuntimeData> listSoundRuntimeData;
};

}

namespace Quorbel {

using Util::QBSoundManager;

}
