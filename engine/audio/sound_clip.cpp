#include "engine/audio/sound_clip.h"

#include "engine/audio/sound_file.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"

#include <condition_variable>
#include <deque>
#include <thread>

namespace Quorbel {
namespace {

/// Decodes the clips that were loaded, one after another, on a thread of its own.
class Decoder {
public:
    ~Decoder() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_one();
        if (m_thread.joinable())
            m_thread.join();
    }

    void Add(const std::shared_ptr<ClipSamples>& samples) {
        {
            const std::lock_guard lock(m_mutex);
            m_waiting.push_back(samples);
            if (!m_thread.joinable())
                m_thread = std::thread([this] { Work(); });
        }
        m_wake.notify_one();
    }

private:
    void Work() {
        std::unique_lock lock(m_mutex);
        while (true) {
            m_wake.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
            if (m_stopping)
                return;
            // A clip that is gone before its turn is not decoded.
            const std::shared_ptr<ClipSamples> next = m_waiting.front().lock();
            m_waiting.pop_front();
            lock.unlock();
            if (next)
                next->Prepare();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::weak_ptr<ClipSamples>> m_waiting;
    bool m_stopping = false;
    std::thread m_thread;
};

Decoder& TheDecoder() {
    static Decoder decoder;
    return decoder;
}

}

const std::optional<Samples>& ClipSamples::Get() {
    const std::lock_guard lock(m_mutex);
    if (!std::exchange(m_decoded, true))
        m_samples = SoundFile::Decode(m_file.Bytes());
    return m_samples;
}

void ClipSamples::Prepare() {
    const std::lock_guard lock(m_mutex);
    if (!m_forgotten && !std::exchange(m_decoded, true))
        m_samples = SoundFile::Decode(m_file.Bytes());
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
    return m_samples ? m_samples : std::make_shared<ClipSamples>(m_file);
}

void SoundClip::OnFieldsLoaded() {
    // Without a device, the limiter reads a clip a block at a time as it plays, and needs none of this.
    if (Engine::Settings().headless || Length() > LONGEST_DECODED_AT_ONCE || m_file.Bytes().empty())
        return;
    m_samples = std::make_shared<ClipSamples>(m_file);
    TheDecoder().Add(m_samples);
}

}
