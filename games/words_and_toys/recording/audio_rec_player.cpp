/*
 * Plays one recorded stretch at a time through a mixer. SetPlayInfo stores the clip, start, length
 * and gain, and PlayClip starts the source and a routine that stops it when the stretch is over.
 * The clip is then dropped, so a further playback needs a new SetPlayInfo.
 */
#include "games/words_and_toys/recording/audio_rec_player.h"

namespace Quorbel::Recording {

Ref<AudioRecPlayer> AudioRecPlayer::Instance() {
    const std::lock_guard lock(s_syncObj);
    if (!s_instance)
        s_instance = SceneObject::Create("AudioRecPlayer")->Add<AudioRecPlayer>();
    return *s_instance;
}

void AudioRecPlayer::ReleaseInstance() {
    // OnDestroy comes here too, when the owner is already on its way out and must not be destroyed
    // again.
    if (!Owner()->IsBeingDestroyed())
        Owner()->Destroy();
    s_instance = nullptr;
}

void AudioRecPlayer::OnCreate() {
    if (!m_audioSource)
        m_audioSource = Owner()->GetOrAdd<SoundSource>();
    SetAudioMixer("Common/AudioMixer");
}

void AudioRecPlayer::SetAudioMixer(const std::string& mixerPath) {
    SetAudioMixer(BuiltIn::Load<SoundMixer>(mixerPath));
}

void AudioRecPlayer::SetAudioMixer(Ref<SoundMixer> mixer) {
    m_audioMixer = std::move(mixer);
    m_diMixerGroups.Clear();
    for (const Ref<MixerGroup>& group : m_audioMixer->FindGroups("Master"))
        m_diMixerGroups.Add(group->name, group);
    SetPlayProfileFromType(AudioPlayType::Master);
}

void AudioRecPlayer::SetPlayProfileFromType(AudioPlayType type) {
    // In the order of AudioPlayType: High, for one, is index 2 and finds HighPitch. An index
    // outside the list falls back to Master.
    static const List<std::string> GROUPS = {"Master", "Normal", "HighPitch", "LowPitch", "AutoTune"};
    const int index = static_cast<int>(type);
    if (const Ref<MixerGroup> group = m_diMixerGroups.GetOr(GROUPS[GROUPS.HasIndex(index) ? index : 0]))
        m_audioSource->group = group;
    else
        Log::Info("[Debug] please check mixer name or group");
}

void AudioRecPlayer::SetPlayInfo(const std::optional<AudioPlayInfo>& playInfo) {
    if (!playInfo)
        return Log::Info("[Debug] setting clip is null");
    m_audioSource->SetClip(playInfo->PlayAudioClip());
    m_playStartTime = playInfo->PlayStartTime();
    m_playEndTime = playInfo->PlayEndTime();
    SetPlayProfileFromType(AudioPlayType::Master);
    m_audioMixer->SetLevel("Volume", playInfo->AmpleDecibel());
}

void AudioRecPlayer::PlayClip() {
    if (!m_audioSource->Clip())
        return Log::Info("[Debug] play clip is null");
    if (m_audioSource->IsPlaying() || m_corPlay)
        return;
    m_audioSource->Seek(m_playStartTime);
    m_audioSource->volume = 1;
    m_audioSource->loop = false;
    m_audioSource->Play();
    onStartPlayClip();
    m_corPlay = StartRoutine(CorPlay());
}

Routine AudioRecPlayer::CorPlay() {
    // The end is kept at least a second short of the clip's. In a clip of 180 seconds, a stretch
    // of 4 from 3 ends at 7, and one of 5 from 177 at 179.
    const float end = std::max(0.0f, std::min(m_playStartTime + m_playEndTime, m_audioSource->Clip()->Length() - 1));
    Log::Info("[Debug] playLength:{}/{}", m_playStartTime, end);
    for (double time = m_audioSource->Time(); time <= end; time += Time::Delta()) {
        onChangPlayPitch(0);
        co_await NextFrame();
    }
    Log::Info("[Debug] play end");
    // Listeners are called while m_corPlay is still set, so a PlayClip from one of them returns at
    // once.
    onEndClip();
    m_audioSource->Stop();
    m_audioSource->SetClip({});
    m_corPlay = nullptr;
}

}
