#include "engine/audio/sound_clip.h"

#include "engine/audio/clip_loudness.h"
#include "engine/audio/sound_file.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/worker_thread.h"

namespace Quorbel {
namespace {

/// Decodes the clips that were loaded, one after another. Those not begun when the process ends are left.
WorkerThread& TheDecoder() {
    static WorkerThread decoder(WorkerThread::AtStop::Drop);
    return decoder;
}

}

const std::optional<Samples>& ClipSamples::Get() {
    const std::lock_guard lock(m_mutex);
    if (!std::exchange(m_decoded, true))
        Decode();
    return m_samples;
}

void ClipSamples::Prepare() {
    const std::lock_guard lock(m_mutex);
    if (!m_forgotten && !std::exchange(m_decoded, true))
        Decode();
}

void ClipSamples::Decode() {
    m_samples = SoundFile::Decode(m_file.Bytes());
    if (m_samples && !m_loudness)
        m_loudness = std::make_shared<const ClipLoudness>(*m_samples);
}

void ClipSamples::Forget() {
    const std::lock_guard lock(m_mutex);
    m_forgotten = true;
    m_decoded = false;
    m_samples.reset();
}

bool ClipSamples::IsDecoded() const {
    const std::lock_guard lock(m_mutex);
    return m_decoded;
}

std::shared_ptr<const ClipLoudness> ClipSamples::Loudness() const {
    // Not while another thread decodes them: the limiter reads the clip itself meanwhile, and finds the same.
    const std::unique_lock lock(m_mutex, std::try_to_lock);
    return lock.owns_lock() ? m_loudness : nullptr;
}

Ref<SoundClip> SoundClip::FromFile(std::string name, Blob file, SoundKind kind) {
    Ref<SoundClip> clip = Make<SoundClip>();
    clip->name = std::move(name);
    clip->m_file = std::move(file);
    clip->m_kind = kind;
    const std::optional<float> length = SoundFile::Length(clip->m_file.Bytes());
    if (!length)
        throw Error(Format("\"{}\" is not a sound file", clip->name));
    clip->m_length = *length;
    clip->OnFieldsLoaded();
    return clip;
}

Ref<SoundClip> SoundClip::FromSamples(std::string name, std::span<const float> samples, int rate, SoundKind kind) {
    return FromFile(std::move(name), Blob(SoundFile::Encode(samples, rate, SoundFile::Encoding::Wav)), kind);
}

std::shared_ptr<ClipSamples> SoundClip::Decoding() const {
    if (m_samples)
        return m_samples;
    std::shared_ptr<ClipSamples> samples = std::make_shared<ClipSamples>(m_file);
    m_decoding = samples;
    return samples;
}

std::shared_ptr<const ClipLoudness> SoundClip::Loudness() const {
    if (!m_loudness) {
        // Where an output has decoded the clip, the limiter reads it no more.
        const std::shared_ptr<ClipSamples> decoded = m_samples ? m_samples : m_decoding.lock();
        if (decoded)
            m_loudness = decoded->Loudness();
    }
    return m_loudness;
}

void SoundClip::KeepLoudness(std::shared_ptr<const ClipLoudness> loudness) const {
    m_loudness = std::move(loudness);
}

void SoundClip::OnFieldsLoaded() {
    // Without a device, the limiter reads a clip a block at a time as it plays, and needs none of this.
    if (Engine::Settings().headless || Length() > LONGEST_DECODED_AT_ONCE || m_file.Bytes().empty())
        return;
    m_samples = std::make_shared<ClipSamples>(m_file);
    // A clip that is gone before its turn is not decoded.
    TheDecoder().Add([samples = std::weak_ptr(m_samples)] {
        if (const std::shared_ptr<ClipSamples> next = samples.lock())
            next->Prepare();
    });
}

}
