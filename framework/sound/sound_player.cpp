/*
 * Plays sounds on sources lent by an AudioSourceContainer and passes SoundSetting's levels on to
 * the mixer. Effects and voices go through TakeSource, which lends a source already set up, and
 * the caller starts it. Music stays on one reserved source, fetched by MusicSource at first need
 * and shared by the BGM methods and the fade routine. OnCreate has to come first, since it
 * provides the container and the mixer groups.
 */
#include "framework/sound/sound_player.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/packages/built_in.h"
#include "framework/sound/loc_sound_data.h"

namespace Quorbel {
namespace {

// A source may have served another sound before, so loop and volume are written anew each time.
void SetUp(SoundSource& source, Ref<SoundClip> clip, bool loop, float volume) {
    source.loop = loop;
    source.playOnEnable = false;
    source.volume = volume;
    source.SetClip(std::move(clip));
}

}

void SoundPlayer::OnCreate() {
    PersistentSingleton::OnCreate();
    m_audioMixer = BuiltIn::Load<SoundMixer>(MIXER_PATH);
    if (!m_audioSourceContainer)
        m_audioSourceContainer = SceneObject::Create("AudioSourceContainer", Owner())->Add<AudioSourceContainer>();
    // Without the mixer everything is still heard, at its own volume.
    if (!m_audioMixer)
        return;
    for (const Ref<MixerGroup>& group : m_audioMixer->FindGroups(MASTER_GROUP))
        m_diMixerGroups.Add(group->name, group);
    // Added only after the mixer check, because each listener ends in SetMixerGroupVolume, which
    // needs the mixer.
    SoundSetting::onChangeMasterVol->Add(this, [this](float volume) { OnChangeMasterVol(volume); });
    SoundSetting::onChangeBGMVol->Add(this, [this](float volume) { OnChangeBGMVol(volume); });
    SoundSetting::onChangeSFXVol->Add(this, [this](float volume) { OnChangeSFXVol(volume); });
}

// Stops short of playing, so that PlayWithMixer can still set the group before the sound starts.
// The result is empty without a container or a clip, and callers must test it.
Ref<SoundSource> SoundPlayer::TakeSource(Ref<SoundClip> clip, bool loop, float volume) {
    if (!m_audioSourceContainer) {
        Log::Info("[Exception] Audio source container is null");
        return {};
    }
    if (!clip)
        return {};
    const Ref<SoundSource> source = m_audioSourceContainer->GetActiveAudioSource();
    SetUp(*source, clip, loop, volume);
    return source;
}

Ref<SoundSource> SoundPlayer::Play(Ref<SoundClip> playClip, bool loop, float volume) {
    const Ref<SoundSource> source = TakeSource(playClip, loop, volume);
    if (source)
        source->Play();
    return source;
}

Ref<SoundSource> SoundPlayer::PlaySFX(const Ref<ClipLists>& data, const std::string& name, float volume) {
    return Play(data ? data->GetSFXClip(name) : nullptr, volume);
}

Ref<SoundSource> SoundPlayer::PlayVoice(const Ref<LocSoundData>& data, const std::string& name, float volume) {
    return Play(data ? data->GetLocAudioClip(name) : nullptr, volume);
}

void SoundPlayer::PlayBGM(const Ref<ClipLists>& data, const std::string& name, float volume) {
    PlayBGM(data ? data->GetBGMClip(name) : nullptr, volume);
}

Ref<SoundSource> SoundPlayer::PlayWithMixer(Ref<SoundClip> playClip, float mixerDb, float volume) {
    const Ref<SoundSource> source = TakeSource(playClip, false, volume);
    if (!source)
        return {};
    // Raising the event directly, and not through SetSFXVolume, leaves the stored SFXVolume() as
    // it was and mixerDb unclamped. It follows the source check, so an absent clip does not change
    // the group's level.
    SoundSetting::onChangeSFXVol->Invoke(mixerDb);
    source->group = m_diMixerGroups.GetOr(SFX_GROUP);
    source->Play();
    return source;
}

Routine SoundPlayer::PlayAsync(Ref<SoundClip> playClip, float volume) {
    const Ref<SoundSource> source = Play(playClip, volume);
    while (source && source->IsPlaying())
        co_await NextFrame();
}

// Taken by value, so the suspended routine holds its own reference between frames.
Routine SoundPlayer::PlayAsync(Ref<SoundSource> asyncSource) {
    while (asyncSource && asyncSource->IsPlaying())
        co_await NextFrame();
}

void SoundPlayer::Pause(Ref<SoundSource> source) {
    if (source)
        source->Pause();
}

void SoundPlayer::Stop(Ref<SoundSource> source) {
    if (!source)
        return;
    source->Stop();
    // Without a clip the source is also passed over by SourcesInUse.
    source->SetClip({});
}

// Matches any part of the clip's name, case included: "ig" finds "right", "Ri" does not. The
// result is a list of its own, so StopSFX can drop clips while walking it.
List<Ref<SoundSource>> SoundPlayer::SourcesInUse(const std::string& namePart) const {
    List<Ref<SoundSource>> sources;
    for (const AudioSourceData& entry : m_audioSourceContainer->GetAllAudioSoucre()) {
        const Ref<SoundSource> source = entry.GetAudioSource();
        if (!entry.IsActive() && source && source->Clip() && source->Clip()->name.find(namePart) != std::string::npos)
            sources.Add(source);
    }
    return sources;
}

void SoundPlayer::PauseAll() {
    PauseSFX("");
}

void SoundPlayer::StopAll() {
    StopSFX("");
}

void SoundPlayer::PauseSFX(const std::string& SFXName) {
    for (const Ref<SoundSource>& source : SourcesInUse(SFXName))
        Pause(source);
}

void SoundPlayer::StopSFX(const std::string& SFXName) {
    for (const Ref<SoundSource>& source : SourcesInUse(SFXName))
        Stop(source);
}

Ref<SoundSource> SoundPlayer::MusicSource() {
    if (!m_bgmAudioSource)
        m_bgmAudioSource = m_audioSourceContainer->ReserveAudioSource();
    return m_bgmAudioSource;
}

void SoundPlayer::PlayBGM(Ref<SoundClip> playClip, float volume) {
    SetUp(*MusicSource(), playClip, true, volume);
    m_bgmAudioSource->Play();
}

void SoundPlayer::ResumeBGM() {
    if (m_bgmAudioSource && !m_bgmAudioSource->IsPlaying())
        m_bgmAudioSource->Play();
}

void SoundPlayer::PauseBGM() {
    Pause(m_bgmAudioSource);
}

void SoundPlayer::StopBGM() {
    // Not done through Stop, which would drop the clip that ResumeBGM plays again.
    if (m_bgmAudioSource)
        m_bgmAudioSource->Stop();
}

void SoundPlayer::FadeBGM(float startVolume, float endVolume, float duration) {
    // A fade may come before any music, and CorFade writes to the source without a test.
    MusicSource();
    // The earlier fade must end first, or both routines would write the volume every frame.
    StopRoutine(fadeCoroutine);
    fadeCoroutine = StartRoutine(CorFade(startVolume, endVolume, duration));
}

// Each pass adds the frame's time and sets the volume for the share that has elapsed. From 1 to 0
// over 2 seconds, frames of 0.5 give 0.75, 0.5, 0.25 and 0. The cap makes a long last frame land
// on endVolume: 2.25 seconds of 2 count as 1. With a duration of 0 the volume is not touched.
Routine SoundPlayer::CorFade(float startVolume, float endVolume, float duration) {
    // Summed in double precision, or a fade of whole frames would take one frame more.
    for (double elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        m_bgmAudioSource->volume =
            std::lerp(startVolume, endVolume, std::min(static_cast<float>(elapsed / duration), 1.0f));
        co_await NextFrame();
    }
}

void SoundPlayer::SetMixerGroupVolume(const std::string& groupName, float volume) {
    // The mixer's parameter is the group's name with a suffix: "SFX" sets "SFXVolume".
    m_audioMixer->SetLevel(m_diMixerGroups[groupName]->name + "Volume", volume);
}

}
