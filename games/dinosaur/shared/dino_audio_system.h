#pragma once

#include "framework/framework.h"

namespace Quorbel::Dev {

class DinoAudioSourceData;

using ZentroEventAudioSourceData = Event<Ref<DinoAudioSourceData>>;

/// One play of a clip on a pooled source, handed to the caller; a new one for every play. The setters return the
/// record, so that they chain.
class DinoAudioSourceData : public Object {
public:
    using Handle = Ref<DinoAudioSourceData>;
    using Listener = ZentroEventAudioSourceData::Listener;

    explicit DinoAudioSourceData(Ref<SoundSource> source);

    Ref<SoundSource> source; ///< The caller may set its loop flag.
    int id;                  ///< The source's instance id: a later play on the same source has the same.
    ZentroEventAudioSourceData resumedEvent, pausedEvent, stoppedEvent, completedEvent;
    RoutineHandle onPlay; ///< The watch that tells of the end.

    bool isPlaying() const { return source && source->IsPlaying(); }

    Handle Play(Ref<SoundClip> clip);
    /// Ends the watch and tells the stop listeners; the system's listener then releases the record.
    Handle Stop();
    Handle Pause();
    /// Goes on where it paused, with a new watch.
    Handle Resume();
    Handle SetClip(Ref<SoundClip> clip);
    /// 0 to 1.
    Handle SetVolume(float volume);
    Handle SetLoop(bool loop);
    // Each adds to the listeners before.
    Handle SetOnStop(Listener listener);
    Handle SetOnComplete(Listener listener);
    Handle SetOnPause(Listener listener);
    Handle SetOnResume(Listener listener);
    void OnComplete();

private:
    static Routine WatchCompletion(Handle data);
};

/// Plays clips on sources that it reuses, one record a play. It makes itself in the scene on first use, and goes with
/// that scene, taking its watches with it.
class DinoAudioSystem : public Component {
public:
    CONTENT_FIELDS(DinoAudioSystem)

    /// Idle sources, disabled, oldest first.
    std::deque<Ref<SoundSource>> audioSourcePool;
    /// The plays in progress, in order of creation.
    List<Ref<DinoAudioSourceData>> activeDataList;

    /// The system of the scene now open, made on first use.
    static Ref<DinoAudioSystem> current();

    Ref<DinoAudioSourceData> Play(Ref<SoundClip> clip);
    /// A built-in resource.
    Ref<DinoAudioSourceData> Play(const std::string& path);
    /// A play that outlives a change of scene, on a source of its own.
    static Ref<DinoAudioSourceData> PlayInterScene(Ref<SoundClip> clip);
    static Ref<DinoAudioSourceData> PlayInterScene(const std::string& path);

    // Nothing happens for an id that no play in progress has.
    static void Stop(int id);
    static void Pause(int id);
    static void Resume(int id);
    static void StopAll();
    static void PauseAll();
    static void ResumeAll();
    static bool IsPlaying(int id);
    /// The first play in progress with that id; absent when there is none.
    static Ref<DinoAudioSourceData> GetData(int id);

    Ref<DinoAudioSourceData> PopDataFromPool();
    /// Silences the source and pools it. A record that has been released already is left alone, so that its source
    /// never enters the pool twice.
    void ClearData(Ref<DinoAudioSourceData> data);

private:
    static inline PerRun<Ref<DinoAudioSystem>> instance;
};

/// Holds the routine of a play that outlives its scene.
class DinoInterSceneAudio : public Component {
public:
    CONTENT_FIELDS(DinoInterSceneAudio)

    static Routine Watch(Ref<DinoAudioSourceData> data, Ref<DinoAudioSystem> system);
};

}
