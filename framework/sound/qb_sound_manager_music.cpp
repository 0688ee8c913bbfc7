/*
 * Runs the service's music and its loops. The front source of a queue is the current music:
 * PlayBGM reuses it for a new clip, while a fade puts a new source in its place. Loops are kept in
 * a map by clip name, on a child object made when first needed.
 */
#include "framework/sound/qb_sound_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Quorbel::Util {
namespace {

Ref<SoundSource> StartSource(const Ref<SceneObject>& carrier, Ref<SoundClip> clip, bool loop) {
    const Ref<SoundSource> source = AddSilentSource(carrier);
    source->loop = loop;
    source->Play(clip);
    return source;
}

void Discard(const Ref<SoundSource>& source) {
    if (!source)
        return;
    source->SetClip({});
    source->DestroyComponent();
}

}

Ref<SoundSource> QBSoundManager::MusicSource() const {
    return audioBGMPool.empty() ? Ref<SoundSource>() : audioBGMPool.front();
}

void QBSoundManager::PlayBGM(Ref<SoundClip> clip) {
    if (!clip)
        return;
    const Ref<SoundSource> music = MusicSource();
    // The first clip gets a looping source; later clips of another name play on that same source.
    if (!music)
        audioBGMPool.push_back(StartSource(Owner(), clip, true));
    else if (!music->Clip() || music->Clip()->name != clip->name)
        music->Play(clip);
}

void QBSoundManager::PlayBGM(const std::string& path) {
    PlayBGM(RememberedClip(path));
}

void QBSoundManager::PauseBGM() {
    if (const Ref<SoundSource> music = MusicSource())
        music->Pause();
}

void QBSoundManager::ResumeBGM() {
    if (const Ref<SoundSource> music = MusicSource())
        music->Resume();
}

void QBSoundManager::StopBGM() {
    for (const Ref<SoundSource>& source : audioBGMPool)
        Discard(source);
    audioBGMPool.clear();
}

void QBSoundManager::MuteBGM(bool _flag) {
    if (const Ref<SoundSource> music = MusicSource())
        music->mute = _flag;
    Log::Info("Mute : {}", FlagText(_flag));
}

std::string QBSoundManager::GetNameBGM() const {
    try {
        // An Error raised here, where there may be no music or no clip, is logged and gives the
        // empty text.
        return MusicSource()->Clip()->name;
    } catch (const Error& failure) {
        Log::Info(failure.what());
        return {};
    }
}

Routine QBSoundManager::CorSoundFadeInOut(std::string path, bool isBGM) {
    const Ref<SoundSource> outgoing = MusicSource();
    // The old source leaves the queue before the new music enters, so pausing or stopping during
    // the fade no longer reaches it. This routine holds on to it and discards it at the end.
    if (!audioBGMPool.empty())
        audioBGMPool.pop_front();
    const Ref<SoundSource> incoming = StartSource(Owner(), RememberedClip(path), isBGM);
    (isBGM ? audioBGMPool : audiosPool.idle).push_back(incoming);
    // With frames of a quarter second, t takes 0, 0.25, 0.5, 0.75 and 1, and 1.25 ends the loop.
    for (float t = 0; t <= 1;) {
        // Both handles are tested in every frame, since a source may be destroyed during the wait,
        // as StopBGM does with the new music.
        if (outgoing)
            outgoing->volume = 1 - t;
        if (incoming)
            incoming->volume = t;
        t += Time::Delta();
        co_await NextFrame();
    }
    Discard(outgoing);
    co_await NextFrame();
}

std::string QBSoundManager::PlayLoop(Ref<SoundClip> clip) {
    if (!clip) {
        Log::Warning("PlayLoop: clip is null");
        return {};
    }
    if (!loopObj)
        loopObj = SceneObject::Create("LoopAudioObject", Owner());
    // Clips that share a name count as one loop: while it plays, the second is not started.
    const Ref<SoundSource> source = _loopSourcesByClipName.GetOr(clip->name);
    if (!source) {
        _loopSourcesByClipName.Set(clip->name, StartSource(loopObj, clip, true));
    } else if (source->IsPlaying()) {
        Log::Info("이미 재생중인 클립입니다");
    } else {
        source->loop = true;
        source->Play(clip);
    }
    return clip->name;
}

void QBSoundManager::StopLoop(Ref<SoundClip> clip) {
    if (clip)
        StopLoop(clip->name);
}

void QBSoundManager::StopLoop(const std::string& clipName) {
    if (clipName.empty() || !_loopSourcesByClipName.Contains(clipName))
        return;
    // Discarded before the entry is removed, since the source is reached through the map.
    Discard(_loopSourcesByClipName[clipName]);
    _loopSourcesByClipName.Remove(clipName);
}

void QBSoundManager::StopAllLoops() {
    for (const auto& [clipName, source] : _loopSourcesByClipName)
        Discard(source);
    _loopSourcesByClipName.Clear();
}

}
