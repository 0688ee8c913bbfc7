#pragma once

#include "engine/audio/sound_source.h"

namespace Quorbel {

/// One source of the pool.
class AudioSourceData {
public:
    explicit AudioSourceData(Ref<SoundSource> source);

    Ref<SoundSource> GetAudioSource() const { return m_audioSource; }
    /// True when it is free to be handed out.
    bool IsActive() const { return m_isActive; }
    /// Marks it as in use.
    void SetDisabled() { m_isActive = false; }
    /// Keeps it in use for good, whatever it plays.
    void Reserve() { m_isReserved = true; }

    void ResetAudioSourceData();
    /// Frees it when it has no clip or has played to the end.
    void UpdateAudioSourceData();

private:
    bool m_isActive = true;
    bool m_isReserved = false;
    Ref<SoundSource> m_audioSource;
};

/// The sources of `SoundPlayer`. The pool grows when all are in use, and never shrinks.
class AudioSourceContainer : public Component {
public:
    CONTENT_FIELDS(AudioSourceContainer)

    /// Lends the first free source, until a pass finds it idle.
    Ref<SoundSource> GetActiveAudioSource();
    /// Takes a source that is never lent again.
    Ref<SoundSource> ReserveAudioSource();
    AudioSourceData CreateAudioSourceData();
    const List<AudioSourceData>& GetAllAudioSoucre() const { return m_lstAudioSourcePool; }

    void UpdateAudioPool();
    Routine CorUpdateAudioPool();

protected:
    void OnCreate() override;

private:
    AudioSourceData& Take();

    RoutineHandle m_corUpdate;
    List<AudioSourceData> m_lstAudioSourcePool;
};

}
