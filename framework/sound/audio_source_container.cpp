/*
 * Lends sound sources from a growing pool and takes them back by itself. Take marks an entry as in
 * use; a routine started in OnCreate looks at each entry once a frame and frees the unreserved
 * ones whose clip is missing or over. Borrowers give nothing back, but must set a clip before the
 * next pass.
 */
#include "framework/sound/audio_source_container.h"

namespace Quorbel {

AudioSourceData::AudioSourceData(Ref<SoundSource> source) : m_audioSource(std::move(source)) {
    ResetAudioSourceData();
}

void AudioSourceData::ResetAudioSourceData() {
    m_audioSource->SetClip({});
    m_audioSource->group = {};
    // A reserved entry loses its clip and group too, but stays in use.
    m_isActive = !m_isReserved;
}

void AudioSourceData::UpdateAudioSourceData() {
    if (!m_audioSource)
        return;
    const Ref<SoundClip> clip = m_audioSource->Clip();
    // In the last test below, the flags are equal when an unreserved entry is still marked as in
    // use: both are false.
    if (clip && m_audioSource->Time() < clip->Length())
        SetDisabled();
    else if (clip || m_audioSource->group || m_isActive == m_isReserved)
        ResetAudioSourceData(); // A source that is back already has nothing to clear.
}

void AudioSourceContainer::OnCreate() {
    m_corUpdate = StartRoutine(CorUpdateAudioPool());
}

Ref<SoundSource> AudioSourceContainer::GetActiveAudioSource() {
    return Take().GetAudioSource();
}

Ref<SoundSource> AudioSourceContainer::ReserveAudioSource() {
    AudioSourceData& entry = Take();
    entry.Reserve();
    return entry.GetAudioSource();
}

AudioSourceData& AudioSourceContainer::Take() {
    for (AudioSourceData& entry : m_lstAudioSourcePool) {
        if (entry.IsActive() && entry.GetAudioSource()) {
            entry.SetDisabled();
            return entry;
        }
    }
    m_lstAudioSourcePool.Add(CreateAudioSourceData());
    // The new entry starts free, so the second search finds it.
    return Take();
}

AudioSourceData AudioSourceContainer::CreateAudioSourceData() {
    return AudioSourceData(Owner()->Add<SoundSource>());
}

void AudioSourceContainer::UpdateAudioPool() {
    for (AudioSourceData& entry : m_lstAudioSourcePool)
        entry.UpdateAudioSourceData();
}

Routine AudioSourceContainer::CorUpdateAudioPool() {
    while (true) {
        UpdateAudioPool();
        co_await NextFrame();
    }
}

}
