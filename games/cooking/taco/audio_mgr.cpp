/*
 * Finds clips by name in the running taco's data and plays them on sources that it adds to its own
 * object as they are needed. Effects go through StartEffect onto a free pooled source, so several
 * can sound together, while voice lines share one source. The routines wait for the clip's length,
 * not for the source to fall silent, so a line that is cut short still holds its waiter for the
 * full time.
 */
#include "games/cooking/taco/audio_mgr.h"

#include "games/cooking/taco/taco_flow.h"

namespace Quorbel::Cooking {
namespace {

constexpr const char* NO_NAMES = "audioNames count is zero";

std::string_view NameOf(SoundType type) {
    switch (type) {
    case SoundType::click1:
        return "click1";
    case SoundType::bgm:
        return "bgm";
    case SoundType::back:
        return "back";
    }
    return {};
}

}

Ref<SoundClip> AudioMgr::Effect(const std::string& name) {
    if (!TacoBaseGameManager::Instance) {
        Log::Warning("[AudioMgr] No taco game to find the effect {}", name);
        return {};
    }
    return TacoBaseGameManager::Instance->GetSound(name);
}

Ref<SoundClip> AudioMgr::Voice(const std::string& name) {
    if (!TacoBaseGameManager::Instance) {
        Log::Warning("[AudioMgr] No taco game to find the voice {}", name);
        return {};
    }
    return TacoBaseGameManager::Instance->GetLocalSound(name);
}

Ref<SoundSource> AudioMgr::AddSource(bool loop, float volume) {
    const Ref<SoundSource> source = OwnerObject().Add<SoundSource>();
    source->playOnEnable = false;
    source->loop = loop;
    source->volume = volume;
    return source;
}

Ref<SoundSource> AudioMgr::GetBGM() {
    if (!bgmSource)
        bgmSource = AddSource(true, bgmVolume);
    return bgmSource;
}

Ref<SoundSource> AudioMgr::GetVoice() {
    if (!voiceSource)
        voiceSource = AddSource(false, voiceVolume);
    return voiceSource;
}

Ref<SoundSource> AudioMgr::GetEFFECT() {
    // A source whose effect has ended is taken again, so the pool grows only when every source in
    // it is busy.
    for (const Ref<SoundSource>& source : effectSources) {
        if (source && !source->IsPlaying())
            return source;
    }
    const Ref<SoundSource> source = AddSource(false, effectVolume);
    effectSources.Add(source);
    return source;
}

Ref<SoundSource> AudioMgr::StartEffect(Ref<SoundClip> clip, bool loop) {
    const Ref<SoundSource> source = GetEFFECT();
    source->SetClip(std::move(clip));
    // When the name found no clip nothing starts, and the source stays free for the next effect.
    if (source->Clip())
        source->Play();
    // Set at each start, because a pooled source still has the loop flag of the effect before.
    source->loop = loop;
    return source;
}

void AudioMgr::GetEffectClip(const std::string& clipName, bool loop) {
    StartEffect(Effect(clipName), loop);
}

void AudioMgr::PlayEffect(const std::string& name, bool loop) {
    GetEffectClip(name, loop);
}

void AudioMgr::PlayEffect(Ref<SoundClip> clip, bool loop) {
    StartEffect(std::move(clip), loop);
}

void AudioMgr::PlayRandomEffect(List<std::string>& names, float) {
    if (names.Empty()) {
        Log::Error(NO_NAMES);
        return;
    }
    Random::Shuffle(names);
    GetEffectClip(names[0], false);
}

void AudioMgr::PlayUpdatingEffect(const std::string& name, bool loop) {
    // With a clip of 1.5 seconds, requests 0.5 and 1.2 seconds after the first do nothing, and one
    // at 1.6 plays again.
    if (!GetUpdatingEffectCor.IsRunning())
        GetUpdatingEffectCor = StartRoutine(GetUpdatingEffect(name, loop));
}

Routine AudioMgr::GetUpdatingEffect(std::string name, bool loop) {
    const Ref<SoundClip> clip = Effect(name);
    StartEffect(clip, loop);
    if (clip)
        co_await Seconds(clip->Length());
    GetUpdatingEffectCor = {};
}

void AudioMgr::PlayUpdatingEffectAndStop(const std::string& name, bool loop) {
    // Stops only the wait. The effect already started plays on in its own source, so quick
    // requests can overlap.
    GetUpdatingEffectAndStopCor.Stop();
    GetUpdatingEffectAndStopCor = StartRoutine(GetUpdatingEffectAndStop(name, loop));
}

Routine AudioMgr::GetUpdatingEffectAndStop(std::string name, bool loop) {
    const Ref<SoundClip> clip = Effect(name);
    StartEffect(clip, loop);
    if (clip)
        co_await Seconds(clip->Length());
    GetUpdatingEffectAndStopCor = {};
}

void AudioMgr::SetGetUpdatingEffectCorNull() {
    // Only the handles are cleared; the sources are not touched, so effects that are sounding go
    // on.
    GetUpdatingEffectCor = {};
    GetUpdatingEffectAndStopCor = {};
}

void AudioMgr::StopFirst(const std::function<bool(const SoundSource&)>& matches) {
    for (const Ref<SoundSource>& source : effectSources) {
        if (source && matches(*source)) {
            source->Stop();
            // With its clip gone the source no longer matches that name, so a second call moves on
            // to the next source that holds it.
            source->SetClip({});
            return;
        }
    }
}

void AudioMgr::StopEffect(const Ref<SoundClip>& clip) {
    StopFirst([&](const SoundSource& source) { return source.Clip() == clip; });
}

void AudioMgr::StopEffect(const std::string& clipName) {
    StopFirst([&](const SoundSource& source) { return source.Clip() && source.Clip()->name == clipName; });
}

void AudioMgr::StopEffect(SoundType soundType) {
    StopFirst([&](const SoundSource& source) { return source.Clip() && source.Clip()->name == NameOf(soundType); });
}

void AudioMgr::PlayVoice(const std::string& name, bool) {
    StartRoutine(GetVoiceClip(name, false));
}

void AudioMgr::PlayVoice(Ref<SoundClip> clip) {
    // Uses the same source as the named lines, but gives the caller nothing to wait for.
    GetVoice()->Play(std::move(clip));
}

Routine AudioMgr::CorVoice(std::string clipName, bool loop) {
    const Ref<SoundClip> clip = Voice(clipName);
    const Ref<SoundSource> voice = GetVoice();
    // A new clip cuts whatever line was playing.
    voice->SetClip(clip);
    // The clip is set before this check, so an unknown name still cuts the line before, and
    // whoever waits goes on at once.
    if (!clip)
        co_return;
    voice->Play();
    voice->loop = loop;
    co_await Seconds(clip->Length());
}

Routine AudioMgr::GetVoiceClip(std::string clipName, bool loop) {
    return CorVoice(std::move(clipName), loop);
}

Routine AudioMgr::GetVoiceClipAwait(std::string clipName, bool loop) {
    return CorVoice(std::move(clipName), loop);
}

Routine AudioMgr::PlayVoiceWait(std::string name, bool) {
    return GetVoiceClipAwait(std::move(name), false);
}

void AudioMgr::PlayVoiceList(List<std::string> voices, bool loop) {
    StartRoutine(PlayVoiceListRoun(std::move(voices), loop));
}

// The list is taken by value, since the routine reads it between waits, long after the caller's
// own list may be gone. A name without a clip is passed over without a pause.
Routine AudioMgr::PlayVoiceListRoun(List<std::string> voices, bool) {
    for (const std::string& line : voices)
        co_await PlayVoiceWait(line, false);
}

void AudioMgr::PlayRandomVoice(List<std::string>& names, float) {
    if (names.Empty()) {
        Log::Error(NO_NAMES);
        return;
    }
    Random::Shuffle(names);
    StartRoutine(GetVoiceClip(names[0], false));
}

Routine AudioMgr::PlayRandomVoiceAwait(List<std::string>& names, float) {
    if (names.Empty()) {
        Log::Error(NO_NAMES);
        return {};
    }
    Random::Shuffle(names);
    return PlayVoiceWait(names[0], false);
}

void AudioMgr::StopAllVoices() {
    // A voice source that was never asked for is not made just to be stopped.
    if (voiceSource)
        voiceSource->Stop();
}

bool AudioMgr::IsVoicePlaying() const {
    return voiceSource && voiceSource->IsPlaying();
}

bool AudioMgr::IsSameClip(const Ref<SoundClip>& clip) const {
    // Compares the clip that the source holds, whether or not it is still being heard.
    return voiceSource && voiceSource->Clip() == clip;
}

void AudioMgr::DeleteVoice(const std::string& voiceName) {
    // Acts only while the named line is still the one held, so a late call leaves a newer line
    // alone.
    if (voiceSource && voiceSource->Clip() && voiceSource->Clip()->name == voiceName)
        voiceSource->SetClip({});
}

}
