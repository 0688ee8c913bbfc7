/*
 * Plays clips on sound sources that are reused, with a new record for every play.
 * DinoAudioSystem::Play takes an idle source or adds one, wraps it in a record on the active list
 * and starts a watch that polls it frame by frame. The end of the clip or a Stop fires an event of
 * the record, whose release listener calls ClearData to disable and pool the source and drop the
 * record. The calls by id search that active list. PlayInterScene goes round pool and list: its
 * source and its watch live on an object that is kept across scene loads.
 */
#include "games/dinosaur/shared/dino_audio_system.h"

namespace Quorbel::Dev {

using Handle = DinoAudioSourceData::Handle;

DinoAudioSourceData::DinoAudioSourceData(Ref<SoundSource> source) : source(std::move(source)) {
    id = this->source->InstanceId();
}

Handle DinoAudioSourceData::Play(Ref<SoundClip> clip) {
    source->Play(std::move(clip));
    onPlay = DinoAudioSystem::current()->StartRoutine(WatchCompletion(this));
    return this;
}

Routine DinoAudioSourceData::WatchCompletion(Handle data) {
    while (data->isPlaying())
        co_await NextFrame();
    data->OnComplete();
}

// The source itself is not touched here; the release listener that DinoAudioSystem::Play adds is
// what disables it. The watch ends first, so that a stopped play does not report completion as
// well.
Handle DinoAudioSourceData::Stop() {
    // Holds the record through the event, because the release listener takes it off the active
    // list while the call is still running.
    const Handle self = this;
    onPlay.Stop();
    stoppedEvent.Invoke(self);
    return self;
}

Handle DinoAudioSourceData::Pause() {
    // Ended before the source pauses, or the watch could take the silence for the end of the clip
    // and have the record released.
    onPlay.Stop();
    source->Pause();
    pausedEvent.Invoke(this);
    return this;
}

Handle DinoAudioSourceData::Resume() {
    // A resume with no pause before it would otherwise leave two watches on one play, and so two
    // completions.
    onPlay.Stop();
    source->Resume();
    onPlay = DinoAudioSystem::current()->StartRoutine(WatchCompletion(this));
    resumedEvent.Invoke(this);
    return this;
}

Handle DinoAudioSourceData::SetClip(Ref<SoundClip> clip) {
    source->SetClip(std::move(clip));
    return this;
}

Handle DinoAudioSourceData::SetVolume(float volume) {
    // Out of range values are pulled to the nearer end: 1.5 becomes 1, -0.2 becomes 0.
    source->volume = Math::Clamp01(volume);
    return this;
}

Handle DinoAudioSourceData::SetLoop(bool loop) {
    source->loop = loop;
    return this;
}

Handle DinoAudioSourceData::SetOnStop(Listener listener) {
    stoppedEvent.Add(std::move(listener));
    return this;
}

Handle DinoAudioSourceData::SetOnComplete(Listener listener) {
    completedEvent.Add(std::move(listener));
    return this;
}

Handle DinoAudioSourceData::SetOnPause(Listener listener) {
    pausedEvent.Add(std::move(listener));
    return this;
}

Handle DinoAudioSourceData::SetOnResume(Listener listener) {
    resumedEvent.Add(std::move(listener));
    return this;
}

void DinoAudioSourceData::OnComplete() {
    completedEvent.Invoke(this);
}

Ref<DinoAudioSystem> DinoAudioSystem::current() {
    if (!*instance)
        instance = SceneObject::Create("Audio System")->Add<DinoAudioSystem>();
    return *instance;
}

Handle DinoAudioSystem::PopDataFromPool() {
    Ref<SoundSource> source;
    if (!audioSourcePool.empty()) {
        source = audioSourcePool.front();
        audioSourcePool.pop_front();
    }
    // An empty pool and an empty reference taken from it both lead to a new source.
    if (!source) {
        source = Owner()->Add<SoundSource>();
    } else {
        // A pooled source still has the settings of its last play. Without this reset, one that
        // had looped a brushing sound would loop the next clip too.
        source->SetEnabled(true);
        source->SetClip({});
        source->loop = false;
        source->volume = 1;
    }
    source->playOnEnable = false;
    return activeDataList.Add(Make<DinoAudioSourceData>(source));
}

void DinoAudioSystem::ClearData(Handle data) {
    if (!activeDataList.Contains(data))
        return;
    data->source->SetEnabled(false);
    audioSourcePool.push_back(data->source);
    activeDataList.Remove(data);
}

Handle DinoAudioSystem::Play(Ref<SoundClip> clip) {
    const Handle data = PopDataFromPool();
    // The same listener serves both ways a play can end, and it is in place before the clip
    // starts.
    const auto release = [system = Ref(this)](Handle played) {
        if (system)
            system->ClearData(played);
    };
    data->SetOnComplete(release)->SetOnStop(release);
    return data->Play(std::move(clip));
}

Handle DinoAudioSystem::Play(const std::string& path) {
    return Play(BuiltIn::Load<SoundClip>(path));
}

Handle DinoAudioSystem::PlayInterScene(Ref<SoundClip> clip) {
    const Ref<SceneObject> holder = SceneObject::Create("~TempAudio");
    Scenes::KeepAcrossLoads(holder);
    const Ref<SoundSource> source = holder->Add<SoundSource>();
    source->playOnEnable = false;
    const Ref<DinoInterSceneAudio> host = holder->Add<DinoInterSceneAudio>();
    const Handle data = Make<DinoAudioSourceData>(source);
    data->SetClip(std::move(clip));
    // Started on the source directly: the record's own Play would put the watch on the scene's
    // system, and the watch would go with that scene.
    source->Play();
    host->StartRoutine(DinoInterSceneAudio::Watch(data, current()));
    return data;
}

Handle DinoAudioSystem::PlayInterScene(const std::string& path) {
    return PlayInterScene(BuiltIn::Load<SoundClip>(path));
}

Routine DinoInterSceneAudio::Watch(Ref<DinoAudioSourceData> data, Ref<DinoAudioSystem> system) {
    while (data->isPlaying())
        co_await NextFrame();
    // The record was never among the system's plays, so its source is silenced here, and goes with its object.
    if (system)
        system->ClearData(data);
    data->source->SetEnabled(false);
    // Comes last, since the object also hosts this routine.
    data->source->Owner()->Destroy();
}

void DinoAudioSystem::Stop(int id) {
    if (const Handle data = GetData(id))
        data->Stop();
}

void DinoAudioSystem::Pause(int id) {
    if (const Handle data = GetData(id))
        data->Pause();
}

void DinoAudioSystem::Resume(int id) {
    if (const Handle data = GetData(id))
        data->Resume();
}

void DinoAudioSystem::StopAll() {
    // Stopping takes a record off the list.
    for (const Handle& data : List(current()->activeDataList))
        data->Stop();
}

void DinoAudioSystem::PauseAll() {
    // Walks a copy, so that a pause listener may stop plays, which shortens the list.
    for (const Handle& data : List(current()->activeDataList))
        data->Pause();
}

void DinoAudioSystem::ResumeAll() {
    for (const Handle& data : List(current()->activeDataList))
        data->Resume();
}

bool DinoAudioSystem::IsPlaying(int id) {
    const Handle data = GetData(id);
    return data && data->isPlaying();
}

// An id belongs to a source, so a kept one can find a later play: if source 12 is reused, 12 then
// means the new record. The lookup also makes the system when there is none yet.
Handle DinoAudioSystem::GetData(int id) {
    return current()->activeDataList.Find([id](const Handle& data) { return data->id == id; });
}

}
